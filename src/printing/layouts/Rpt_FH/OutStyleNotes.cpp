// The outbound styles 21 to 27 (QuickRepOut_21 .. QuickRepOut_27): each fed
// line by line from ADOQueryOut with blank rows after the last line, as its
// row of the style table says.

#include "printing/layouts/Rpt_FH/OutStyleTable.h"
#include "printing/layouts/Rpt_FH/Rpt_FH.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"

#include <cstdlib>
#include <memory>

namespace fhoutstylenotes {

namespace fb = printing::layouts;
using outstyles::Cell;

// Gives the text for one detail cell from the row the data source stands on. Only the Stored,
// Trimmed, Quantity and Money kinds read cell.column, which is why the table leaves it empty for
// the rest.
QString cellText(const outstyles::DetailCell& cell, const rpt::DataSource& row) {
    switch (cell.kind) {
    case Cell::Stored:
        return row.text(cell.column);
    case Cell::Trimmed:
        return row.text(cell.column).trimmed();
    case Cell::Quantity:
        return TMVars::FormatQuantity(row.value(cell.column));
    case Cell::Money:
        return fb::priceText(TMVars::FormatAmount(row.value(cell.column)));
    case Cell::Pieces:
        // The pieces kind always reads the quantity column by name, whatever column the cell
        // names.
        return fb::piecesText(row, QStringLiteral("PerOut_Num"));
    case Cell::RowNumber:
        // The feed stands on the row it prints: its place among the
        // document's lines, whatever page it falls on.
        return QString::number(row.currentRow() + 1);
    case Cell::GoodsCode:
        return fb::goodsCode(row);
    case Cell::NameAndDosage:
        return row.text(QStringLiteral("Material_Name")) + QStringLiteral(" ") +
               row.text(QStringLiteral("ReagentType_Name"));
    case Cell::Qualified:
        return QStringLiteral("合格");
    }
    // A Cell value outside the cases above prints as an empty text.
    return {};
}

// Puts the style's head item names into the goods heads and passes them on. The title is set only
// for a style with a goodsTitle, which in the table is style 27 alone.
void setHeads(rpt::Report& report, const outstyles::OutStyle& style) {
    fb::GoodsHeads heads;
    heads.nameHead = style.nameHead;
    heads.specHead = style.specHead;
    heads.codeHead = style.codeHead;
    heads.codeWord = style.codeWord;
    fb::setGoodsHeads(report, heads);
    if (!style.goodsTitle.isEmpty())
        fb::setItemText(report, style.goodsTitle, TSysPara.GoodsWord + QStringLiteral("配送出库单"));
}

// Style 26's footer: the page's amount in capitals and as "￥：" + amount,
// read by the page the engine prints; "第n/count页" with the count the
// filler reckoned.
void printStoreFooter(rpt::Report& report, const outstyles::OutStyle& style, const fb::LayoutFormBase& form) {
    // The handlers keep a pointer to the form and read its page sums and PrnPageCount as each page
    // prints, so the form must outlive the report's printing.
    const fb::LayoutFormBase* owner = &form;
    const auto pageAmount = [owner](int page) {
        return owner->pageSums(QStringLiteral("PageSumAmt")).page(page);
    };
    fb::chainOnPrint(
        report, style.pageCapitals, [pageAmount](const rpt::ItemBase&, int page, int, QString& text) {
            // Under the no-price flag both amount items print empty; the capitals take the
            // subtotal as a double, and the ￥ line takes its SQL text, grouped.
            text =
                TPrnInfor.NoPrice ? QString() : TMVars::AmountInChineseCapitals(pageAmount(page).toDouble());
        });
    fb::chainOnPrint(
        report, style.pageAmount, [pageAmount](const rpt::ItemBase&, int page, int, QString& text) {
            text = TPrnInfor.NoPrice
                       ? QString()
                       : QStringLiteral("￥：") + TMVars::FormatAmountGrouped(pageAmount(page).toSqlText());
        });
    fb::chainOnPrint(report, style.pageNumber, [owner](const rpt::ItemBase&, int page, int, QString& text) {
        text = QStringLiteral("第") + QString::number(page) + QStringLiteral("/") +
               QString::number(owner->PrnPageCount) + QStringLiteral("页");
    });
}

} // namespace fhoutstylenotes

void TRpt_FH_F::prepareOutStyleNote(rpt::Report& report) {
    namespace fb = printing::layouts;
    // Any layout name starting with QuickRepOut_2 is sent here; a name the table lacks, such as
    // QuickRepOut_28, returns here with nothing installed.
    const outstyles::OutStyle* style = outstyles::outStyleOf(report.name);
    if (!style)
        return;
    rpt::Report* layout = &report;
    // The heads are written before every print, so the title text is built from TSysPara.GoodsWord
    // as it stands at that print.
    fb::chainBeforePrint(report, [layout, style] { fhoutstylenotes::setHeads(*layout, *style); });

    fb::LineFeed feed;
    feed.rows = outRows_;
    // Called for each line of ADOQueryOut: every cell of the style gets its text from the row
    // outRows_ stands on.
    feed.fillRow = [this, layout, style] {
        for (const outstyles::DetailCell& cell : style->cells)
            fb::setItemText(*layout, cell.item, fhoutstylenotes::cellText(cell, *outRows_));
    };
    // Called for the blank rows after the last line, so that no cell repeats the last line's
    // texts.
    feed.clearRow = [layout, style] {
        for (const outstyles::DetailCell& cell : style->cells)
            fb::setItemText(*layout, cell.item, {});
    };
    feedLines(report, std::move(feed));
    fhoutstylenotes::fb::printFontRules(report, style->fonts);

    // Only style 26 sets this flag; its footer takes the place of the quantity, amount, pieces and
    // page-number calls below, which the early return skips.
    if (style->pageAmountInCapitals) {
        fhoutstylenotes::printStoreFooter(report, *style, *this);
        return;
    }
    printPageSum(report, style->pageQuantity, QStringLiteral("PageSumNum"), false);
    printPageSum(report, style->pageAmount, QStringLiteral("PageSumAmt"), true);
    // Only styles 25 and 27 name a pieces item; the others print no pieces subtotal.
    if (!style->pagePieces.isEmpty())
        printPageSum(report, style->pagePieces, QStringLiteral("PageSumPieces"), false);
    fb::printPageNumber(report, style->pageNumber);
}
