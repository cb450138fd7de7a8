// The sales note with pieces (QuickRepOut_19) and the validity note
// (QuickRepOut_20): both fed line by line from ADOQuery1 with blank rows
// after the last line; style 20's blank rows print without rules.

#include "printing/layouts/Rpt_OutNew/Rpt_OutNew.h"

#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "printing/layouts/FontRules.h"

#include <cstdlib>
#include <memory>

namespace outstylenotes {

namespace fb = printing::layouts;

// Formats the column's value as a grouped amount, then passes that text through priceText before
// it goes to a cell.
QString money(const rpt::DataSource& row, const char* column) {
    return fb::priceText(TMVars::FormatAmountGrouped(row.value(QLatin1String(column))));
}

// A rich text's rule measures its one line with the line break after it.
void printRichFont(rpt::Report& report, const QString& itemName, const fb::FontRule& rule) {
    fb::printFontRules(report, {{itemName, rule}}, true);
}

// Serves as a feed's clearRow, blanking every named cell so the blank rows after the last line
// print empty.
void clearItems(rpt::Report& report, const QStringList& itemNames) {
    for (const QString& name : itemNames)
        fb::setItemText(report, name, {});
}

// Built once and shared. It names the same eleven cells that fillPiecesRow writes, so a blank row
// clears every one of them; a cell left out here would not be blanked on the rows after the last
// line.
const QStringList& piecesCells() {
    static const QStringList names = {
        QStringLiteral("lMaterial_Name_19"),    QStringLiteral("lCreate_Addr_19"),
        QStringLiteral("lMaterial_Pattern_19"), QStringLiteral("lMaterialUnit_Name_19"),
        QStringLiteral("lPerOut_Num_19"),       QStringLiteral("lOut_UnitPrice_19"),
        QStringLiteral("lCurOut_Amt_19"),       QStringLiteral("lRetail_Price_19"),
        QStringLiteral("lBatch_No_19"),         QStringLiteral("lValid_Date_19"),
        QStringLiteral("lJian_Num_19"),
    };
    return names;
}

void fillPiecesRow(rpt::Report& note, const rpt::DataSource& row) {
    const auto text = [&row](const char* column) { return row.text(QLatin1String(column)); };
    // Name, pattern and unit are trimmed; the producer, batch number and validity date print as
    // the row holds them.
    fb::setItemText(note, QStringLiteral("lMaterial_Name_19"), text("Material_Name").trimmed());
    fb::setItemText(note, QStringLiteral("lMaterial_Pattern_19"), text("Material_Pattern").trimmed());
    fb::setItemText(note, QStringLiteral("lMaterialUnit_Name_19"), text("MaterialUnit_Name").trimmed());
    fb::setItemText(note, QStringLiteral("lPerOut_Num_19"),
                    TMVars::FormatQuantity(row.value(QStringLiteral("PerOut_Num"))));
    // The pieces cell is worked out by piecesText from the row's quantity column.
    fb::setItemText(note, QStringLiteral("lJian_Num_19"), fb::piecesText(row, QStringLiteral("PerOut_Num")));
    fb::setItemText(note, QStringLiteral("lOut_UnitPrice_19"), money(row, "Out_UnitPrice"));
    fb::setItemText(note, QStringLiteral("lRetail_Price_19"), money(row, "Retail_Price"));
    fb::setItemText(note, QStringLiteral("lCurOut_Amt_19"), money(row, "CurOut_Amt"));
    fb::setItemText(note, QStringLiteral("lCreate_Addr_19"), text("Create_Addr"));
    fb::setItemText(note, QStringLiteral("lBatch_No_19"), text("Batch_No"));
    fb::setItemText(note, QStringLiteral("lValid_Date_19"), text("Valid_Date"));
}

// Holds the same eight cells that fillValidityRow writes, for the same reason as piecesCells.
const QStringList& validityCells() {
    static const QStringList names = {
        QStringLiteral("lMaterial_Name"), QStringLiteral("lMaterial_Pattern"), QStringLiteral("lPerOut_Num"),
        QStringLiteral("lOut_UnitPrice"), QStringLiteral("lCurOut_Amt"),       QStringLiteral("lBatch_No"),
        QStringLiteral("lValid_Date"),    QStringLiteral("lAuthorize_No"),
    };
    return names;
}

void fillValidityRow(rpt::Report& note, const rpt::DataSource& row) {
    const auto text = [&row](const char* column) { return row.text(QLatin1String(column)); };
    // Joins name and producer untrimmed: a name "A" and producer "B" print as "A/B".
    fb::setItemText(note, QStringLiteral("lMaterial_Name"),
                    text("Material_Name") + QStringLiteral("/") + text("Create_Addr"));
    // Pattern and unit are trimmed before joining, so padding in either column does not push the
    // slash out of place.
    fb::setItemText(note, QStringLiteral("lMaterial_Pattern"),
                    text("Material_Pattern").trimmed() + QStringLiteral("/") +
                        text("MaterialUnit_Name").trimmed());
    fb::setItemText(note, QStringLiteral("lPerOut_Num"),
                    TMVars::FormatQuantity(row.value(QStringLiteral("PerOut_Num"))));
    fb::setItemText(note, QStringLiteral("lOut_UnitPrice"), money(row, "Out_UnitPrice"));
    fb::setItemText(note, QStringLiteral("lCurOut_Amt"), money(row, "CurOut_Amt"));
    fb::setItemText(note, QStringLiteral("lBatch_No"), text("Batch_No"));
    fb::setItemText(note, QStringLiteral("lValid_Date"), text("Valid_Date"));
    fb::setItemText(note, QStringLiteral("lAuthorize_No"), text("Authorize_No"));
}

// The rules of style 20's detail line, the bottom rule last.
const QStringList& validityRules() {
    static const QStringList names = {
        QStringLiteral("QRShape60"),  QStringLiteral("QRShape61"),  QStringLiteral("QRShape105"),
        QStringLiteral("QRShape98"),  QStringLiteral("QRShape100"), QStringLiteral("QRShape102"),
        QStringLiteral("QRShape104"), QStringLiteral("QRShape106"), QStringLiteral("QRShape99"),
        QStringLiteral("QRShape59"),
    };
    return names;
}

} // namespace outstylenotes

void TRpt_OutNew_F::preparePiecesNote(rpt::Report& report) {
    namespace fb = printing::layouts;
    rpt::Report* note = &report;
    fb::LineFeed feed;
    feed.rows = styleRows_;
    // The lambdas hold the report by pointer and read styleRows_ when each line is fed, so every
    // call fills from the row the feed currently stands on.
    feed.fillRow = [this, note] { outstylenotes::fillPiecesRow(*note, *styleRows_); };
    feed.clearRow = [note] { outstylenotes::clearItems(*note, outstylenotes::piecesCells()); };
    feedLines(report, std::move(feed));

    outstylenotes::printRichFont(report, QStringLiteral("lCreate_Addr_19"),
                                 fb::FontRule::elseSize({{24, 7}}, 9));
    printPageSum(report, QStringLiteral("lSumNumOut_19"), QStringLiteral("PageSumNum"), false);
    printPageSum(report, QStringLiteral("lSumAmtOut_19"), QStringLiteral("PageSumAmt"), true);
    fb::printPageNumber(report, QStringLiteral("QRSysDataIn_19"));
}

// The heading is set before printing, then line feeding, the name's font rule and the unruled
// blank rows are wired, and finally the page counter.
void TRpt_OutNew_F::prepareValidityNote(rpt::Report& report) {
    namespace fb = printing::layouts;
    rpt::Report* note = &report;
    // The handler already set is kept and called first, so wrapping beforePrint does not drop it.
    std::function<void()> earlier = report.beforePrint;
    report.beforePrint = [note, earlier] {
        if (earlier)
            earlier();
        // The heading is built at print time, so it uses whatever GoodsWord holds when the note
        // prints, not its value when the note was prepared.
        fb::setItemText(*note, QStringLiteral("QRLabel19"),
                        TSysPara.GoodsWord + QStringLiteral("名称/产地/生产厂家"));
    };
    fb::LineFeed feed;
    feed.rows = styleRows_;
    feed.fillRow = [this, note] { outstylenotes::fillValidityRow(*note, *styleRows_); };
    feed.clearRow = [note] { outstylenotes::clearItems(*note, outstylenotes::validityCells()); };
    feedLines(report, std::move(feed));

    outstylenotes::printRichFont(report, QStringLiteral("lMaterial_Name"),
                                 fb::FontRule::elseSize({{12, 7}}, 11));
    // Blank rows after the last line are told apart by the lMaterial_Name cell and print without
    // the detail rules listed in validityRules.
    fb::unruleBlankRows(report, QStringLiteral("lMaterial_Name"), outstylenotes::validityRules());
    // "页：n/count", the count as the filler reckoned it.
    const fb::LayoutFormBase* owner = this;
    // The engine's own page count argument is ignored. The total comes from PrnPageCount at print
    // time, so page 2 of a count of 3 reads "页：2/3".
    fb::chainOnPrint(report, QStringLiteral("QRSysData3"),
                     [owner](const rpt::ItemBase&, int page, int, QString& text) {
                         text = QStringLiteral("页：") + QString::number(page) + QStringLiteral("/") +
                                QString::number(owner->PrnPageCount);
                     });
}
