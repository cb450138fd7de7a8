// The prescription sheet, the injection sheet and the prescription with the
// dispenser's signature on their installed layout files, fed by a small
// filler that does what their print routines do with the medicine lines:
// open them, page them ten to a page and prepare. The composed line texts
// are proven apart from any layout.

#include "printing/layouts/Rpt_C/RecipeLines.h"

#include "core/records/PrnInfor.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include "printing/support/InstalledLayouts.h"
#include "printing/support/MedicineRows.h"
#include "support/ServicesFixture.h"

#include <optional>
#include <variant>

#include <gtest/gtest.h>

namespace rptcrecipesheettest {

namespace sl = printing::layouts::recipelines;
using medicinerows::MedicineRow;

// Checks the composed line texts on plain values, with no layout or dataset involved.
TEST(SheetLines, ComposedLinesOfTheInjectionAndDispenserSheets) {
    // A Chinese line as the routines select it: the dose is the quantity and,
    // on the injection sheet, the total too, in grams. A Western line: its
    // total quantity, and on the injection sheet its dose in its own unit.
    const sl::Medicine chinese{"当归", "饮片", "克", 2, 0.35, {}, "水煎服", 2, "克"};
    // The members are in the same order lineOf fills them: name, pattern, unit, quantity, unit
    // price, a sixth left empty, usage, total and dose unit. The Western line's total 3 prints as
    // "3盒" on the injection line, and its quantity 2.5 with dose unit g prints as "sig: 2.5g". The
    // quotes in its usage are checked to come through unchanged.
    const sl::Medicine western{
        "阿莫西林胶囊", "0.25g×24粒", "盒", 2.5, 1234.5, {}, "口服，\"饭后\"'一'次", 3, "g"};
    const struct {
        const char* what;
        QString text;
        const char* expected;
    } cases[] = {
        {"injection, Chinese", sl::injectionLine(chinese), "当归 饮片   2克"},
        {"injection, Western", sl::injectionLine(western), "阿莫西林胶囊 0.25g×24粒   3盒"},
        {"dose, Chinese", sl::injectionDoseLine(chinese), "sig: 2克   水煎服 "},
        {"dose, Western", sl::injectionDoseLine(western), "sig: 2.5g   口服，\"饭后\"'一'次 "},
        {"dispenser, Chinese", sl::dispenserLine(chinese, true), "当归   饮片   2   0.35"},
        {"dispenser, Western", sl::dispenserLine(western, true), "阿莫西林胶囊   0.25g×24粒   2.5   1234.50"},
        {"dispenser, no price", sl::dispenserLine(western, false), "阿莫西林胶囊   0.25g×24粒   2.5"},
    };
    // Each case is tagged with its `what`, so a failure names the line style and the medicine.
    for (const auto& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected)) << c.what;
}

class RecipeSheets : public ServicesFixture {
  protected:
    RecipeSheets() {
        // Resets the job record so that a NoPrice flag left by an earlier test cannot change the
        // dispenser line's price. The destructor resets it again.
        TPrnInfor = TPrnInforRecord{};
        // The first folder is left empty and the second points at the installed layout files, so
        // the form loads the layouts as installed.
        printing::layouts::setLayoutFolders(QString(), installedlayouts::installedFolder());
        // Clears the form registry before registering, so that the create call below uses this
        // test's registrations only.
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        form = printing::layoutForms().create("TRpt_C_F");
    }
    ~RecipeSheets() override {
        // The form is destroyed before the registry it came from is cleared and the folders are
        // unset.
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TPrnInfor = TPrnInforRecord{};
    }

    // The lines opened and paged ten a page, as every prescription routine
    // pages them; the layout prepared.
    std::shared_ptr<const rpt::Document> print(const QString& layout, const std::vector<MedicineRow>& rows) {
        // The same form is fed again on every call, six times in the paging test, so the query is
        // closed before its SQL is replaced and it is reopened.
        db::Dataset& lines = form->query("ADOQuery1");
        lines.close();
        lines.setSql(medicinerows::rowsSql(rows));
        EXPECT_TRUE(lines.open()) << lines.lastError().toStdString();
        printing::FillerSteps::PageByRows(*form, lines.recordCount(), 10);
        // Rewinds to the first line, since the report walks the dataset from its current record.
        lines.first();
        return rpt::prepare(form->report(layout));
    }

    std::unique_ptr<printing::LayoutForm> form;
};

// The bands placed on the page before its footer: the header and the rows,
// blank rows that print nothing included.
int bandsBeforeFooter(const rpt::Document& pages, int page) {
    // Returns the footer's ordinal among the page's bands, which equals the number of bands placed
    // before it, or -1 if the page has no footer. A header plus ten rows gives 11.
    for (const rpt::BandText& band : rpt::bandTexts(pages, page))
        if (band.bandKind == "pageFooter")
            return band.bandOrdinal;
    return -1;
}

// Builds the composer's input from a sample row and leaves the sixth member empty, as the cases in
// SheetLines do.
sl::Medicine lineOf(const MedicineRow& row) {
    return {row.name, row.pattern, row.unit,  row.quantity, row.unitPrice,
            {},       row.usage,   row.total, row.doseUnit};
}

TEST_F(RecipeSheets, TenLinesAPageWithBlankRowsAfterTheLast) {
    const struct {
        const char* layout;
        const char* pageNumber;
        const char* cell;
        const char* secondCell;
        // The composer whose text the layout's first cell should show. The dispenser entry is a
        // captureless lambda that fixes the price on, and it converts to this function pointer.
        QString (*firstLine)(const sl::Medicine&);
    } layouts[] = {
        {"QuickRepReci_4", "QRSysData4", "lMateNameR4", nullptr, sl::patternLine},
        {"QuickRepReci_5", "QRSysData5", "lMateNameR5", "lDo_NumR5", sl::injectionLine},
        {"QuickRepReci_6", "QRSysDataR6", "lMateNameR6", nullptr,
         [](const sl::Medicine& line) { return sl::dispenserLine(line, true); }},
    };
    // 23 lines: three pages, the last with 3 lines and 7 blank rows. None:
    // one page of blank rows.
    const struct {
        int lines;
        int pages;
        int linesOnLastPage;
    } records[] = {{23, 3, 3}, {0, 1, 0}};
    for (const auto& layout : layouts)
        for (const auto& record : records) {
            // Names the layout and line count in any failure below, since one test body runs all
            // six combinations.
            SCOPED_TRACE(std::string(layout.layout) + ", " + std::to_string(record.lines) + " lines");
            const std::vector<MedicineRow> rows = medicinerows::sampleRows(record.lines);
            const auto pages = print(layout.layout, rows);
            // ASSERT_EQ stops the whole test at the first wrong page count, because the per-page
            // checks below would read pages that do not exist.
            ASSERT_EQ(pages->pageCount(), record.pages);
            for (int page = 1; page <= record.pages; ++page) {
                // Every page, including a last page that is partly filled or empty, carries the
                // header and ten rows. Blank rows pad the page even though they print no text.
                EXPECT_EQ(bandsBeforeFooter(*pages, page), 1 + 10) << "page " << page;
                EXPECT_EQ(rpt::itemText(*pages, page, layout.pageNumber),
                          QStringList{QString("第 %1 页").arg(page)});
            }
            // Blank rows leave no text, so the count of the cell's texts on the last page is its
            // printed lines: 23 lines give 23 − 20 = 3.
            const int lastLines = int(rpt::itemText(*pages, record.pages, layout.cell).size());
            EXPECT_EQ(lastLines, record.linesOnLastPage);
            // Only the injection sheet has a second cell, the dose line under each medicine, and
            // it must print once for every line.
            if (layout.secondCell) {
                EXPECT_EQ(rpt::itemText(*pages, record.pages, layout.secondCell).size(), lastLines);
            }
            // With no rows there is no first line to compare.
            if (!rows.empty()) {
                EXPECT_EQ(rpt::itemText(*pages, 1, layout.cell).first(),
                          layout.firstLine(lineOf(rows.front())));
            }
        }
}

TEST_F(RecipeSheets, InjectionSheetPrintsTheDoseUnderItsMedicine) {
    // The fourth sample row is the only Western one. Its line takes its total of 2 in 盒, and its
    // dose takes 0.5 in g.
    const auto pages = print("QuickRepReci_5", medicinerows::sampleRows(4));
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(rpt::itemText(*pages, 1, "lMateNameR5"),
              (QStringList{"中药1 饮片   10克", "中药2 饮片   10克", "中药3 饮片   10克",
                           "西药4 0.25g×24粒   2盒"}));
    EXPECT_EQ(rpt::itemText(*pages, 1, "lDo_NumR5"),
              (QStringList{"sig: 10克   水煎服 ", "sig: 10克   水煎服 ", "sig: 10克   水煎服 ",
                           "sig: 0.5g   口服，一日三次 "}));
}

TEST_F(RecipeSheets, DispenserSheetPriceFollowsTheDialogsTickAlone) {
    const struct {
        const char* what;
        std::optional<bool> ticked; // none: printed without the dialog
        bool jobNoPrice;
        const char* line;
    } cases[] = {
        {"no dialog", std::nullopt, false, "西药4   0.25g×24粒   0.5   12.50"},
        {"not ticked", false, false, "西药4   0.25g×24粒   0.5   12.50"},
        {"ticked", true, false, "西药4   0.25g×24粒   0.5"},
        {"the job's flag without the tick", false, true, "西药4   0.25g×24粒   0.5   12.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        printing::MemoryOptions dialog;
        // The scope is created only when the case has a tick value, so the "no dialog" case prints
        // with no current dialog. Declared after `dialog`, it is destroyed first at the end of
        // each iteration.
        std::optional<printing::CurrentDialogScope> open;
        if (c.ticked) {
            dialog.setChecked("cbNonePrice", *c.ticked);
            open.emplace(dialog);
        }
        // Set in every case. The last case shows that the job's own flag does not drop the price
        // when a dialog is open but unticked.
        TPrnInfor.NoPrice = c.jobNoPrice;
        const auto pages = print("QuickRepReci_6", medicinerows::sampleRows(4));
        // The last line on the page is the Western fourth row, quantity 0.5 and price 12.50, so
        // the price column is checked there.
        EXPECT_EQ(rpt::itemText(*pages, 1, "lMateNameR6").last(), QString::fromUtf8(c.line));
    }
}

TEST_F(RecipeSheets, PrescriptionSheetFrameIsTheNineRulesItsRoutineMovesOff) {
    // Counts the line entries on page 1 that start at x ≥ 0. The rules moved to -5000 no longer
    // count.
    const auto linesOnPage = [](const rpt::Document& pages) {
        int count = 0;
        for (const rpt::Entry& entry : pages.page(1).entries)
            if (const auto* line = std::get_if<rpt::LineEntry>(&entry); line && line->from.x() >= 0)
                ++count;
        return count;
    };
    const auto framed = print("QuickRepReci_4", medicinerows::sampleRows(2));
    EXPECT_GT(linesOnPage(*framed), 0);
    // Changes the form's own report in place, so the second print below uses the layout with the
    // moved rules.
    rpt::Report& sheet = form->report("QuickRepReci_4");
    for (const char* name : {"QRShape286", "QRShape290", "QRShape291", "QRShape292", "QRShape293",
                             "QRShape295", "QRShape296", "QRShape298", "QRShape299"}) {
        rpt::ItemBase* rule = printing::layouts::itemOf(sheet, name);
        // ASSERT_TRUE stops before the null item would be written to.
        ASSERT_TRUE(rule) << name;
        rule->left = -5000;
    }
    // Zero lines left means these nine rules are every line the sheet draws on page 1.
    EXPECT_EQ(linesOnPage(*print("QuickRepReci_4", medicinerows::sampleRows(2))), 0);
}

} // namespace rptcrecipesheettest
