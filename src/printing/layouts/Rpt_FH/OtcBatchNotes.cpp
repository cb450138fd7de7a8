// The outbound note with the OTC column (QuickRep_ODC) and with batch and
// permit columns (QuickRep_BatNo): both fed line by line from ADOQueryOut,
// the last page filled with blank rows, page subtotals in the footer.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "printing/layouts/FontRules.h"

#include <memory>
#include <vector>

namespace otcbatchnotes {

namespace fb = printing::layouts;

// How a detail label takes its text from the current row.
enum class Cell {
    Code,     // the goods code (own code under PrnSelfDefNo)
    Text,     // the column's text, trimmed
    Quantity, // through FormatQuantity
    Money,    // grouped money; nothing under the no-price flag
    Otc,      // IsODC of the goods named by the column
};

struct DetailCell {
    QString item;
    QString column;
    Cell kind = Cell::Text;
};

// What tells the two notes apart.
struct Note {
    std::vector<DetailCell> cells;
    fb::GoodsHeads heads;
    std::vector<fb::FontRuleRow> fonts;
    QString pageNumber;
};

fb::FontRule over(int bytes) {
    return fb::FontRule::elseBand({{bytes, 10}});
}

const Note& otcNote() {
    static const Note note = [] {
        Note made;
        made.cells = {{"ODCMaterial_ID", {}, Cell::Code},
                      {"ODCMaterial_Name", "Material_Name", Cell::Text},
                      {"ODCGen_Name", "Gen_Name", Cell::Text},
                      {"ODCMaterial_Pattern", "Material_Pattern", Cell::Text},
                      {"ODCMaterialUnit_Name", "MaterialUnit_Name", Cell::Text},
                      {"ODCPerOut_Num", "PerOut_Num", Cell::Quantity},
                      {"ODCOut_UnitPrice", "Out_UnitPrice", Cell::Money},
                      {"ODCRefPrice", "RefPrice", Cell::Money},
                      {"ODCCurOut_Amt", "CurOut_Amt", Cell::Money},
                      {"ODCIsODC", "Material_ID", Cell::Otc},
                      {"ODCCreate_Addr", "Create_Addr", Cell::Text},
                      {"ODCBatch_No", "Batch_No", Cell::Text},
                      {"ODCValid_Date", "Valid_Date", Cell::Text},
                      {"ODCAuthorize_No", "Authorize_No", Cell::Text},
                      {"ODCFace_Quali", "Face_Quali", Cell::Text}};
        made.heads.nameHead = QStringLiteral("QRLabel81");
        made.heads.specHead = QStringLiteral("QRLabel82");
        made.heads.tradeNameHead = QStringLiteral("QRLabel98");
        made.fonts = {{"ODCMaterial_Name", over(22)},
                      {"ODCGen_Name", over(10)},
                      {"ODCMaterial_Pattern", over(15)},
                      {"ODCCreate_Addr", over(12)},
                      {"ODCAuthorize_No", over(7)}};
        made.pageNumber = QStringLiteral("QRSysData2");
        return made;
    }();
    return note;
}

const Note& batchNote() {
    static const Note note = [] {
        Note made;
        made.cells = {{"lMaterial_ID", {}, Cell::Code},
                      {"lMaterial_Name", "Material_Name", Cell::Text},
                      {"lMaterial_Pattern", "Material_Pattern", Cell::Text},
                      {"lMaterialUnit_Name", "MaterialUnit_Name", Cell::Text},
                      {"lPerOut_Num", "PerOut_Num", Cell::Quantity},
                      {"lOut_UnitPrice", "Out_UnitPrice", Cell::Money},
                      {"lCurOut_Amt", "CurOut_Amt", Cell::Money},
                      {"lPermit_No", "Permit_No", Cell::Text},
                      {"lCreate_Addr", "Create_Addr", Cell::Text},
                      {"lBatch_No", "Batch_No", Cell::Text},
                      {"lAuthorize_No", "Authorize_No", Cell::Text}};
        made.heads.nameHead = QStringLiteral("QRLabel27");
        // The approval number takes its size as it prints: under 10 bytes
        // 11 points, under 16 bytes 9, else 8.
        made.fonts = {{"lMaterial_Name", over(22)},
                      {"lMaterial_Pattern", over(15)},
                      {"lCreate_Addr", over(12)},
                      {"lAuthorize_No", fb::FontRule::elseSize({{15, 8}, {9, 9}}, 11)}};
        made.pageNumber = QStringLiteral("QRSysData1");
        return made;
    }();
    return note;
}

// "是" or "否" as the goods view words IsODC; empty when the look-up fails
// or the goods is unknown, so a line never shows another goods' answer.
QString otcText(const QString& goodsId) {
    return TMVars::QueryScalarText("select IsODC from V_aMaterial where Material_ID=" + db::quote(goodsId) +
                                   " ");
}

QString cellText(const DetailCell& cell, const rpt::DataSource& row) {
    switch (cell.kind) {
    case Cell::Code:
        return fb::goodsCode(row);
    case Cell::Text:
        return row.text(cell.column).trimmed();
    case Cell::Quantity:
        return TMVars::FormatQuantity(row.value(cell.column));
    case Cell::Money:
        return fb::priceText(TMVars::FormatAmountGrouped(row.value(cell.column)));
    case Cell::Otc:
        return otcText(row.text(cell.column));
    }
    return {};
}

fb::LineFeed lineFeed(rpt::Report& report, const Note& note, std::shared_ptr<rpt::DataSource> rows) {
    rpt::Report* layout = &report;
    const Note* plan = &note;
    rpt::DataSource* lines = rows.get();
    fb::LineFeed feed;
    feed.rows = std::move(rows);
    feed.fillRow = [layout, plan, lines] {
        for (const DetailCell& cell : plan->cells)
            fb::setItemText(*layout, cell.item, cellText(cell, *lines));
    };
    feed.clearRow = [layout, plan] {
        for (const DetailCell& cell : plan->cells)
            fb::setItemText(*layout, cell.item, {});
    };
    return feed;
}

// The heads take the goods word at each print, as the word may have changed
// since the layout was loaded; the long-text sizes start again from the
// design sizes and are set per cell as it prints.
void printEvents(rpt::Report& report, const Note& note) {
    rpt::Report* layout = &report;
    const fb::GoodsHeads heads = note.heads;
    fb::chainBeforePrint(report, [layout, heads] { fb::setGoodsHeads(*layout, heads); });
    fb::printFontRules(report, note.fonts);
    fb::printPageNumber(report, note.pageNumber);
}

} // namespace otcbatchnotes

void TRpt_FH_F::prepareOtcNote(rpt::Report& report) {
    const otcbatchnotes::Note& note = otcbatchnotes::otcNote();
    feedLines(report, otcbatchnotes::lineFeed(report, note, outRows_));
    otcbatchnotes::printEvents(report, note);
    printPageSum(report, QStringLiteral("lSumNumODC"), QStringLiteral("PageSumNum"), false);
    printPageSum(report, QStringLiteral("lSumAmtODC"), QStringLiteral("PageSumAmt"), true);
}

void TRpt_FH_F::prepareBatchNote(rpt::Report& report) {
    const otcbatchnotes::Note& note = otcbatchnotes::batchNote();
    feedLines(report, otcbatchnotes::lineFeed(report, note, outRows_));
    otcbatchnotes::printEvents(report, note);
    printPageSum(report, QStringLiteral("lSumNumOut3"), QStringLiteral("PageSumNum"), false);
    printPageSum(report, QStringLiteral("lSumAmtOut3"), QStringLiteral("PageSumAmt"), true);
}
