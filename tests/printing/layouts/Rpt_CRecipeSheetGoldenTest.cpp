// The prescription sheet, the injection sheet and the prescription with the
// dispenser's signature over a prescription of three Chinese and then
// Western medicine lines, filled by a small filler that does what their
// print routines will (the header and fee labels, ten lines a page, the
// sheet's frame moved off the page), proven by their band texts and page
// images against the reviewed files.

#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/MedicineRows.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/SeededLayouts.h"

#include <QStringList>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace rptcrecipesheetgolden {

namespace fb = printing::layouts;

// Fixture over the seeded layouts that keeps the filled form in `form`; each call to print
// replaces it with a new TRpt_C_F, so the form stays alive only until the next print or the end of
// the test.
class Rpt_CRecipeSheetGolden : public printgolden::SeededLayouts {
  protected:
    // The layout over `lines` sample lines, its labels set as given, paged
    // ten lines a page.
    std::shared_ptr<const rpt::Document> print(const QString& layout, int lines,
                                               const std::vector<std::pair<QString, QString>>& labels,
                                               const QString& pageCountLabel,
                                               const QStringList& movedOff = {}) {
        // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's ASSERT macros can only be used in
        // functions that return void.
        form = printing::layoutForms().create("TRpt_C_F");
        EXPECT_TRUE(form);
        db::Dataset& rows = form->query("ADOQuery1");
        rows.setSql(medicinerows::rowsSql(medicinerows::sampleRows(lines)));
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        rpt::Report& report = form->report(layout);
        // The labels go in before paging, so the page count label set below is the only text
        // written after PageByRows.
        for (const auto& [name, text] : labels)
            fb::setItemText(report, name, text);
        // PageByRows sets PrnPageCount from the record count and ten rows a page, and the next
        // line reads it: for 12 lines, 2 pages, so the label reads "/ 共 2 页". Swapping these two
        // steps would print a stale count.
        printing::FillerSteps::PageByRows(*form, rows.recordCount(), 10);
        fb::setItemText(report, pageCountLabel, QString("/ 共 %1 页").arg(form->PrnPageCount));
        // Each named item is left in the layout but pushed 5000 units left of the page, so it
        // draws nothing on the sheet.
        for (const QString& name : movedOff)
            fb::itemOf(report, name)->left = -5000;
        // Rewinds the lines to the first record so that preparing the report walks them from the
        // start.
        rows.first();
        return rpt::prepare(report);
    }

    std::unique_ptr<printing::LayoutForm> form;
};

// Twelve lines at ten a page give two pages; the nine QRShape rules of the sheet's frame are moved
// off, so the golden images show the sheet without its frame.
TEST_F(Rpt_CRecipeSheetGolden, ThePrescriptionSheetOfTwelveLinesWithoutItsFrame) {
    const auto pages = print("QuickRepReci_4", 12,
                             {{"lTitleR4", "城东诊所专用处方"},
                              {"lClient_NameR4", "王小明"},
                              {"lSexR4", "男"},
                              {"lAgeR4", "35"},
                              {"lRecMedi_NoR4", "处方编号 CF2006012001"},
                              {"lDiagnosis_4", "诊断：上呼吸道感染"},
                              {"lSee_Date_Chu4", "日期 2006-01-20"},
                              {"lDoctor_NameR4", "医生：李华"},
                              {"eSumFee_Amt4", "235.50"}},
                             "lReciPageCount_R4",
                             {"QRShape286", "QRShape290", "QRShape291", "QRShape292", "QRShape293",
                              "QRShape295", "QRShape296", "QRShape298", "QRShape299"});
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    // The band texts and the page images are both checked against files under the same key, which
    // is built from the form, the layout and the line count.
    printgolden::expectBandText(*pages, "TRpt_C_F/QuickRepReci_4-12lines");
    printgolden::expectPageImages(*pages, "TRpt_C_F/QuickRepReci_4-12lines");
}

// Four lines fit on one page, and nothing is moved off, so this sheet prints with all of its drawn
// items.
TEST_F(Rpt_CRecipeSheetGolden, TheInjectionSheetOfFourLines) {
    const auto pages = print("QuickRepReci_5", 4,
                             {{"lTitleR5", "城东诊所专用处方"},
                              {"lClient_NameR5", "王小明"},
                              {"lSexR5", "男"},
                              {"lAgeR5", "35"},
                              {"lRecMedi_NoR5", "处方编号 CF2006012001"},
                              {"lDiagnosis_5", "诊断：上呼吸道感染"},
                              {"lSee_Date_Chu5", "日期 2006-01-20"},
                              {"lDoctor_NameR5", "医生：李华"},
                              {"eSumFee_Amt5", "35.50"}},
                             "lReciPageCount_R5");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRpt_C_F/QuickRepReci_5-4lines");
    printgolden::expectPageImages(*pages, "TRpt_C_F/QuickRepReci_5-4lines");
}

// The dispenser layout has a company label and a prescription date label where the other two
// sheets have a diagnosis label and a visit date label.
TEST_F(Rpt_CRecipeSheetGolden, ThePrescriptionWithDispenserOfFourLines) {
    const auto pages = print("QuickRepReci_6", 4,
                             {{"lTitleR6", "城东诊所专用处方"},
                              {"lClient_NameR6", "王小明"},
                              {"lSexR6", "男"},
                              {"lAgeR6", "35"},
                              {"lComR6", "单位 城东机械厂"},
                              {"lRecMedi_NoR6", "处方编号 CF2006012001"},
                              {"lDoctor_NameR6", "医生：李华"},
                              {"lReci_DateR6", "处方日期 2006-01-20"},
                              {"eSumFee_Amt6", "35.50"}},
                             "lReciPageCount_R6");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRpt_C_F/QuickRepReci_6-4lines");
    printgolden::expectPageImages(*pages, "TRpt_C_F/QuickRepReci_6-4lines");
}

} // namespace rptcrecipesheetgolden
