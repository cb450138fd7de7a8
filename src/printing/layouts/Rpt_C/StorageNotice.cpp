// The stock-in notice with storage columns (QuickRep_RKD) and the purchase
// note (QuickRepIn_10): fixed detail cells fed from ADOQuery1, page
// subtotals and page numbers.

#include "printing/layouts/Rpt_C/InNoteCells.h"
#include "printing/layouts/Rpt_C/Rpt_C.h"

#include "core/text/DisplayFormats.h"
#include "platform/rpt/DataSource.h"
#include "printing/layouts/FontRules.h"

#include <vector>

namespace storagenotice {

namespace fb = printing::layouts;

// How a detail cell takes its text from the current stock-in row.
enum class Cell {
    Code,       // Material_ID or SelfDef_No by PrnSelfDefNo
    Trimmed,    // the column's text, trimmed
    Stored,     // the column's text as stored
    Quantity,   // through FormatQuantity
    Money,      // grouped money; empty under the no-price flag
    Pieces,     // whole packs of In_Num; empty without a pack size
    Conclusion, // the acceptance conclusion
};

struct DetailCell {
    QString item;
    QString column;
    Cell kind = Cell::Trimmed;
};

// The storage notice's columns without a cell ("抽样 数量", "包装 标识",
// "外观 质量", "质量 状况", "存储 条件") are left for handwriting.
const std::vector<DetailCell>& storageCells() {
    static const std::vector<DetailCell> cells = {
        {"lMaterial_ID", {}, Cell::Code},
        {"lMaterial_Name", "Material_Name", Cell::Trimmed},
        {"lGen_Name", "Gen_Name", Cell::Trimmed},
        {"lMaterial_Pattern", "Material_Pattern", Cell::Trimmed},
        {"lMaterialUnit_Name", "MaterialUnit_Name", Cell::Trimmed},
        {"lIn_Num", "In_Num", Cell::Quantity},
        {"lUnit_Price", "Unit_Price", Cell::Money},
        {"lIn_Amt", "In_Amt", Cell::Money},
        {"lCreate_Addr", "Create_Addr", Cell::Stored},
        {"lBatch_No", "Batch_No", Cell::Stored},
        {"lValid_Date", "Valid_Date", Cell::Stored},
        {"lAuthorize_No", "Authorize_No", Cell::Stored},
        {"lConclude", {}, Cell::Conclusion},
    };
    return cells;
}

const std::vector<DetailCell>& purchaseCells() {
    static const std::vector<DetailCell> cells = {
        {"lMaterial_Name_10", "Material_Name", Cell::Trimmed},
        {"lCreate_Addr_10", "Create_Addr", Cell::Stored},
        {"lMaterial_Pattern_10", "Material_Pattern", Cell::Trimmed},
        {"lMaterialUnit_Name_10", "MaterialUnit_Name", Cell::Trimmed},
        {"lIn_Num_10", "In_Num", Cell::Quantity},
        {"lUnit_Price_10", "Unit_Price", Cell::Money},
        {"lIn_Amt_10", "In_Amt", Cell::Money},
        {"lRetail_Price_10", "Retail_Price", Cell::Money},
        {"lBatch_No_10", "Batch_No", Cell::Stored},
        {"lValid_Date_10", "Valid_Date", Cell::Stored},
        {"lJian_Num_10", "In_Num", Cell::Pieces},
    };
    return cells;
}

QString cellText(const DetailCell& cell, const rpt::DataSource& row) {
    switch (cell.kind) {
    case Cell::Code:
        return fb::goodsCode(row);
    case Cell::Trimmed:
        return row.text(cell.column).trimmed();
    case Cell::Stored:
        return row.text(cell.column);
    case Cell::Quantity:
        return TMVars::FormatQuantity(row.value(cell.column));
    case Cell::Money:
        return fb::priceText(TMVars::FormatAmountGrouped(row.value(cell.column)));
    case Cell::Pieces:
        return fb::piecesText(row, cell.column);
    case Cell::Conclusion:
        return fb::innotecells::conclusionText();
    }
    return {};
}

fb::LineFeed lineFeed(rpt::Report& report, const std::vector<DetailCell>& cells,
                      std::shared_ptr<rpt::DataSource> rows) {
    rpt::Report* note = &report;
    const std::vector<DetailCell>* columns = &cells;
    const rpt::DataSource* source = rows.get();
    fb::LineFeed feed;
    feed.rows = std::move(rows);
    feed.fillRow = [note, columns, source] {
        for (const DetailCell& cell : *columns)
            fb::setItemText(*note, cell.item, cellText(cell, *source));
    };
    // A blank row at the end prints nothing in any column.
    feed.clearRow = [note, columns] {
        for (const DetailCell& cell : *columns)
            fb::setItemText(*note, cell.item, {});
    };
    return feed;
}

} // namespace storagenotice

void TRpt_C_F::prepareStorageNotice(rpt::Report& report) {
    namespace fb = printing::layouts;
    rpt::Report* notice = &report;
    fb::chainBeforePrint(report, [notice] {
        fb::GoodsHeads heads;
        heads.nameHead = QStringLiteral("QRLabel12");
        heads.specHead = QStringLiteral("QRLabel13");
        heads.tradeNameHead = QStringLiteral("QRLabel4");
        fb::setGoodsHeads(*notice, heads);
    });
    feedLines(report, storagenotice::lineFeed(report, storagenotice::storageCells(), rows_));
    // A long maker prints smaller: 9 pt up to 16 bytes, else 7.
    fb::printFontRules(report, {{QStringLiteral("lCreate_Addr"), fb::FontRule::elseSize({{16, 7}}, 9)}});
    printPageSum(report, QStringLiteral("lSumNumIn"), QStringLiteral("PageSumNum"), false);
    printPageSum(report, QStringLiteral("lSumAmtIn"), QStringLiteral("PageSumAmt"), true);
    fb::printPageNumber(report, QStringLiteral("QRSysDataIn"));
}

void TRpt_C_F::preparePurchaseNote(rpt::Report& report) {
    namespace fb = printing::layouts;
    feedLines(report, storagenotice::lineFeed(report, storagenotice::purchaseCells(), rows_));
    // The origin prints at 9 pt under 25 bytes, else 7.
    fb::printFontRules(report, {{QStringLiteral("lCreate_Addr_10"), fb::FontRule::elseSize({{24, 7}}, 9)}});
    printPageSum(report, QStringLiteral("lSumNumIn_10"), QStringLiteral("PageSumNum"), false);
    printPageSum(report, QStringLiteral("lSumAmtIn_10"), QStringLiteral("PageSumAmt"), true);
    fb::printPageNumber(report, QStringLiteral("QRSysDataIn_10"));
}
