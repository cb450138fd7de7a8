#include "printing/layouts/Recipes/Recipes.h"

#include "printing/engine/Routines.h"

void TZwVar::PrintRecipe(const printing::PrintCall&) {}
void TZwVar::PrintOutpatientRecord(const printing::PrintCall&) {}
void TZwVar::PrintRecipeSheet(const printing::PrintCall&) {}
void TZwVar::PrintInjectionSheet(const printing::PrintCall&) {}
void TZwVar::PrintRecipeWithDispenser(const printing::PrintCall&) {}

namespace printing::recipes {

void RegisterRecipes() {
    routines().add(QStringLiteral("TZwVar.PrintRecipe"), TZwVar::PrintRecipe);
    routines().add(QStringLiteral("TZwVar.PrintOutpatientRecord"), TZwVar::PrintOutpatientRecord);
    routines().add(QStringLiteral("TZwVar.PrintRecipeSheet"), TZwVar::PrintRecipeSheet);
    routines().add(QStringLiteral("TZwVar.PrintInjectionSheet"), TZwVar::PrintInjectionSheet);
    routines().add(QStringLiteral("TZwVar.PrintRecipeWithDispenser"), TZwVar::PrintRecipeWithDispenser);
}

} // namespace printing::recipes
