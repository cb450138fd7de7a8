// The six prescription styles as their routines print the seeded medical
// record of 3 Chinese and 20 Western medicine lines on three pages, proven by
// band texts and page images against the reviewed files.

#include "printing/layouts/Recipes/Recipes.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/Register.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RecipeSeed.h"
#include "printing/support/RoutinePrints.h"
#include "printing/support/ShownPreviews.h"

#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace recipesgolden {

// Seeds the Drug database with the clinic's record, registers the routines and layouts, and sets
// the dialog's title and diagnosis, so each routine prints what the reviewed files hold.
class RecipesGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    RecipesGolden() : ServicesFixture(testdb::Group::Drug) {
        // Any text the seeder returns fails the test; success is an empty result.
        EXPECT_EQ(recipeseed::seedRecipes(database.copy.connection()), QString());
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        // A fixed working date keeps the printed dates equal to those in the reviewed files.
        TMVars::state().LoginDate = QDate(2024, 5, 1);
        printing::layouts::registerPrintLayouts();
        printing::recipes::RegisterRecipes();
        options.setText("eTitleRecipe", "专用处方");
        options.setText("eDiagnosis", "风热感冒");
    }
};

// Six runs over one record, each compared with its own reviewed files.
TEST_F(RecipesGolden, TheSixStylesOfTheRecord) {
    const struct {
        const char* routine;
        int style;
        const char* golden;
    } cases[] = {
        {"TZwVar.PrintRecipe", 1, "TRpt_C_F/Recipes-style1"},
        {"TZwVar.PrintRecipe", 2, "TRpt_C_F/Recipes-style2"},
        {"TZwVar.PrintOutpatientRecord", 0, "TRpt_C_F/Recipes-style3"},
        {"TZwVar.PrintRecipeSheet", 0, "TRpt_C_F/Recipes-style4"},
        {"TZwVar.PrintInjectionSheet", 0, "TRpt_C_F/Recipes-style5"},
        {"TZwVar.PrintRecipeWithDispenser", 0, "TRpt_C_F/Recipes-style6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        // Only PrintRecipe takes a style number; the other routines get a null extra.
        const QVariant extra = c.style ? QVariant(c.style) : QVariant();
        ASSERT_TRUE(printing::routines().run(c.routine, {options, {}, recipeseed::recordNo, extra}));
        const std::vector<shownpreviews::Shown> shown = shownpreviews::takePreviews();
        // Each run must show exactly one preview, titled 处方 and three pages long.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().title, "处方");
        EXPECT_EQ(shown.front().pages->pageCount(), 3);
        printgolden::expectBandText(*shown.front().pages, c.golden);
        printgolden::expectPageImages(*shown.front().pages, c.golden);
    }
}

} // namespace recipesgolden
