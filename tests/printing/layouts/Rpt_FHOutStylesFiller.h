#pragma once

// A small filler that does what the print routines of the outbound styles 21
// to 27 do with TRpt_FH_F: open the bill's lines on ADOQueryOut, page them,
// run the totals routine with the style's tag and prepare the style's layout.
// Shared by the styles' tests and their golden proofs.

#include "core/text/Money.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace outstylesfiller {

namespace fb = printing::layouts;

// Whole packs of a line, as the pieces column prints them.
inline TMVars::Money linePieces(const rpt::DataSource& row) {
    const qint64 pack = fb::moneyOf(row.value("Pack_Num")).units();
    if (pack <= 0)
        return {};
    const qint64 quantity = std::abs(fb::moneyOf(row.value("PerOut_Num")).units());
    return fb::moneyOf(QVariant(qlonglong(quantity / pack)));
}

// The page tables the footers read, summed the way the base's totals walk
// sums them, so that the layouts' footers are proven apart from the totals
// routine (whose labels the routine's own tests prove).
inline void fillPageSums(fb::LayoutFormBase& form) {
    auto rows = form.rowsOf("ADOQueryOut");
    for (const char* table : {"PageSumNum", "PageSumAmt", "PageSumPieces"})
        form.pageSums(table).reset(std::max(form.PrnPageCount, 1));
    rows->first();
    for (int page = 1; form.PrnPageRows > 0 && !rows->eof(); ++page)
        for (int row = 0; row < form.PrnPageRows && !rows->eof(); ++row, rows->next()) {
            form.pageSums("PageSumNum").add(page, fb::moneyOf(rows->value("PerOut_Num")));
            form.pageSums("PageSumAmt")
                .add(page, fb::toMoneyDecimals(fb::moneyOf(rows->value("CurOut_Amt"))));
            form.pageSums("PageSumPieces").add(page, linePieces(*rows));
        }
    rows->first();
}

// A page that holds the header, `rows` detail rows and the footer, as the
// styles' print routines choose the page length by the rows a page.
inline void setPageRows(rpt::Report& layout, int rows) {
    double pixels = 0;
    for (const rpt::Band& band : layout.bands)
        pixels += band.kind == rpt::BandKind::Detail ? rows * band.height : band.height;
    const double margins = (layout.page.topMargin + layout.page.bottomMargin) / 10.0;
    printing::FillerSteps::SetPageLength(layout, pixels * 25.4 / 96 + margins + 0.5);
}

// The bill's lines (the first `lines` of them, or all) in style `style`
// ("25"), `rowsPerPage` a page, the last page filled with blank rows.
inline std::shared_ptr<const rpt::Document> outStyleNote(printing::LayoutForm& form, const QString& style,
                                                         const QString& bill, int rowsPerPage,
                                                         int lines = 0) {
    db::Dataset& rows = form.query("ADOQueryOut");
    rows.close();
    const QString first = lines > 0 ? " and RowNo <= " + QString::number(lines) : QString();
    rows.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote(bill) + first + " order by RowNo");
    EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
    printing::FillerSteps::PageByRows(form, rows.recordCount(), rowsPerPage);
    form.runTotals("CacuOutTotals", style);
    auto& base = dynamic_cast<fb::LayoutFormBase&>(form);
    fillPageSums(base);
    rpt::Report& layout = form.report("QuickRepOut_" + style);
    EXPECT_EQ(base.unloadedLayouts(), QStringList());
    setPageRows(layout, rowsPerPage);
    return rpt::prepare(layout);
}

} // namespace outstylesfiller
