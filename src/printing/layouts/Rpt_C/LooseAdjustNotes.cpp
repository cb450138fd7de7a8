// The stock-in note with loose quantities (QuickRepIn_11) and the stock-in
// price-adjustment note (QuickRepIn_TJ).

#include "printing/layouts/Rpt_C/Rpt_C.h"

#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "printing/layouts/Rpt_C/InNoteCells.h"

#include <QDateTime>

#include <vector>

namespace looseadjust {

namespace fb = printing::layouts;
namespace cells = printing::layouts::innotecells;

// How a detail cell takes its text from the current stock-in row.
enum class Cell {
    Code,       // the goods code by PrnSelfDefNo
    Trimmed,    // the column's text, trimmed
    Stored,     // the column's text as stored
    Date,       // as stored; a date with no time of day as the date alone
    Quantity,   // through FormatQuantity
    Grouped,    // grouped money; nothing under the no-price flag
    OldPrice,   // OldIn_Price through FormatAmount; nothing under the no-price flag
    OldAmount,  // In_Num × OldIn_Price, exact, through FormatAmount; idem
    Conclusion, // "合格" unless the dialog leaves it blank
};

struct DetailCell {
    const char* item;
    const char* column;
    Cell kind;
};

// The price before the adjustment, as the row holds it.
TMVars::Money oldPrice(const rpt::DataSource& row) {
    return fb::moneyOf(row.value(QStringLiteral("OldIn_Price")));
}

// The amount before the adjustment: the exact product of quantity and old
// price, so that 3 × 0.1 prints 0.30 and not a binary neighbour of it.
TMVars::Money oldAmount(const rpt::DataSource& row) {
    const TMVars::Money quantity = fb::moneyOf(row.value(QStringLiteral("In_Num")));
    return TMVars::Money::product(quantity.toSqlText(), oldPrice(row).toSqlText());
}

// A production date is kept with a time of day of midnight; the column is
// too narrow for it and it says nothing.
QString dateText(const QVariant& value, const QString& stored) {
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().time() == QTime(0, 0))
        return value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    return stored;
}

QString cellText(const rpt::DataSource& row, const DetailCell& cell) {
    const QString column = QLatin1String(cell.column);
    switch (cell.kind) {
    case Cell::Code:
        return fb::goodsCode(row);
    case Cell::Trimmed:
        return row.text(column).trimmed();
    case Cell::Stored:
        return row.text(column);
    case Cell::Date:
        return dateText(row.value(column), row.text(column));
    case Cell::Quantity:
        return TMVars::FormatQuantity(row.value(column));
    case Cell::Grouped:
        return fb::priceText(TMVars::FormatAmountGrouped(row.value(column)));
    case Cell::OldPrice:
        return fb::priceText(TMVars::FormatAmount(oldPrice(row).toSqlText()));
    case Cell::OldAmount:
        return fb::priceText(TMVars::FormatAmount(oldAmount(row).toSqlText()));
    case Cell::Conclusion:
        return cells::conclusionText();
    }
    return {};
}

// The cells both notes share, named by the layout's suffix.
std::vector<DetailCell> sharedCells(bool loose) {
    if (loose)
        return {{"lMaterial_ID_11", "", Cell::Code},
                {"lMaterial_Name_11", "Material_Name", Cell::Trimmed},
                {"lGen_Name_11", "Gen_Name", Cell::Trimmed},
                {"lReagentType_Name_11", "ReagentType_Name", Cell::Trimmed},
                {"lMaterial_Pattern_11", "Material_Pattern", Cell::Trimmed},
                {"lMaterialUnit_Name_11", "MaterialUnit_Name", Cell::Trimmed},
                {"lIn_Num_11", "In_Num", Cell::Quantity},
                {"lCreate_Addr_11", "Create_Addr", Cell::Stored},
                {"lBatch_No_11", "Batch_No", Cell::Stored},
                {"lValid_Date_11", "Valid_Date", Cell::Stored},
                {"lAuthorize_No_11", "Authorize_No", Cell::Stored},
                {"lConclude_11", "", Cell::Conclusion}};
    return {{"lMaterial_ID_TJ", "", Cell::Code},
            {"lMaterial_Name_TJ", "Material_Name", Cell::Trimmed},
            {"lGen_Name_TJ", "Gen_Name", Cell::Trimmed},
            {"lReagentType_Name_TJ", "ReagentType_Name", Cell::Trimmed},
            {"lMaterial_Pattern_TJ", "Material_Pattern", Cell::Trimmed},
            {"lMaterialUnit_Name_TJ", "MaterialUnit_Name", Cell::Trimmed},
            {"lIn_Num_TJ", "In_Num", Cell::Quantity},
            {"lCreate_Addr_TJ", "Create_Addr", Cell::Stored},
            {"lBatch_No_TJ", "Batch_No", Cell::Stored},
            {"lValid_Date_TJ", "Valid_Date", Cell::Stored},
            {"lAuthorize_No_TJ", "Authorize_No", Cell::Stored},
            {"lConclude_TJ", "", Cell::Conclusion}};
}

std::vector<DetailCell> looseCells() {
    std::vector<DetailCell> all = sharedCells(true);
    all.push_back({"lUnit_Price_11", "Unit_Price", Cell::Grouped});
    all.push_back({"lIn_Amt_11", "In_Amt", Cell::Grouped});
    // The filler moves this cell off the page when the production date is
    // not wanted; it is filled either way.
    all.push_back({"lCreateDate_11", "Create_Date", Cell::Date});
    return all;
}

std::vector<DetailCell> adjustCells() {
    std::vector<DetailCell> all = sharedCells(false);
    all.push_back({"lOldIn_Price_TJ", "", Cell::OldPrice});
    all.push_back({"lOldInAmt_TJ", "", Cell::OldAmount});
    all.push_back({"lUnit_Price_TJ", "Unit_Price", Cell::Grouped});
    all.push_back({"lIn_Amt_TJ", "In_Amt", Cell::Grouped});
    return all;
}

// Line feeding over the table: a row fills every cell, a blank row empties
// every cell, the production date and the old price and amount included.
fb::LineFeed lineFeed(rpt::Report& report, std::shared_ptr<rpt::DataSource> rows,
                      std::vector<DetailCell> table) {
    rpt::Report* layout = &report;
    fb::LineFeed feed;
    feed.rows = rows;
    feed.fillRow = [layout, rows, table] {
        for (const DetailCell& cell : table)
            fb::setItemText(*layout, QLatin1String(cell.item), cellText(*rows, cell));
    };
    feed.clearRow = [layout, table] {
        for (const DetailCell& cell : table)
            fb::setItemText(*layout, QLatin1String(cell.item), {});
    };
    return feed;
}

// The maker wraps in its rich text: 9 pt up to 16 bytes, 7 pt when longer.
void originFont(rpt::Report& report, const QString& item) {
    fb::printFontRules(report, {{item, fb::FontRule::elseSize({{16, 7}}, 9)}});
}

// The heads the goods word names, shared by both notes' before-print.
fb::GoodsHeads goodsHeads(const QString& suffix) {
    fb::GoodsHeads heads;
    heads.nameHead = QStringLiteral("lMateName") + suffix;
    heads.specHead = QStringLiteral("lPattern") + suffix;
    heads.tradeNameHead = QStringLiteral("lGen") + suffix;
    return heads;
}

// The quantity head as designed, so that a later print without the
// arrived-quantity option reads "数量" again in the band's font.
struct QuantityHead {
    QString caption;
    rpt::Font font;
    bool parentFont = true;
};

QuantityHead designQuantityHead(rpt::Report& report) {
    const rpt::ItemBase* head = fb::itemOf(report, QStringLiteral("QRLabel78"));
    if (!head)
        return {};
    return {fb::itemCaption(report, QStringLiteral("QRLabel78")), head->font, head->parentFont};
}

// The loose note's own heads: the name as the generic name when the dialog
// asks for it, and the quantity as the quantity that arrived, at 8 pt.
void looseHeads(rpt::Report& report, const QuantityHead& design) {
    fb::setGoodsHeads(report, goodsHeads(QStringLiteral("_11")));
    const bool generic = fb::dialogTicked(QStringLiteral("cbViewGenName"));
    fb::setItemText(report, QStringLiteral("lMateName_11"),
                    TSysPara.GoodsWord + (generic ? QStringLiteral("通用名称") : QStringLiteral("名称")));
    rpt::ItemBase* head = fb::itemOf(report, QStringLiteral("QRLabel78"));
    if (!head)
        return;
    const bool arrived = fb::dialogTicked(QStringLiteral("cbViewComeNum"));
    fb::setItemText(report, QStringLiteral("QRLabel78"),
                    arrived ? QStringLiteral("到货数量") : design.caption);
    head->parentFont = arrived ? false : design.parentFont;
    head->font = design.font;
    if (arrived)
        head->font.points = 8;
}

} // namespace looseadjust

void TRpt_C_F::prepareLooseNote(rpt::Report& report) {
    namespace la = looseadjust;
    rpt::Report* note = &report;
    const la::QuantityHead design = la::designQuantityHead(report);
    printing::layouts::chainBeforePrint(report, [note, design] { la::looseHeads(*note, design); });
    feedLines(report, la::lineFeed(report, rows_, la::looseCells()));
    la::originFont(report, QStringLiteral("lCreate_Addr_11"));
    printPageSum(report, QStringLiteral("lSumNumIn_11"), QStringLiteral("PageSumNum"), false);
    printPageSum(report, QStringLiteral("lSumAmtIn_11"), QStringLiteral("PageSumAmt"), true);
    printing::layouts::printPageNumber(report, QStringLiteral("QRSysDataIn_11"));
}

void TRpt_C_F::prepareAdjustNote(rpt::Report& report) {
    namespace la = looseadjust;
    rpt::Report* note = &report;
    printing::layouts::chainBeforePrint(
        report, [note] { printing::layouts::setGoodsHeads(*note, la::goodsHeads(QStringLiteral("_TJ"))); });
    feedLines(report, la::lineFeed(report, rows_, la::adjustCells()));
    la::originFont(report, QStringLiteral("lCreate_Addr_TJ"));
    printPageSum(report, QStringLiteral("lSumNumIn_TJ"), QStringLiteral("PageSumNum"), false);
    // Under "调后金额": the page sums of the adjusted amount In_Amt.
    printPageSum(report, QStringLiteral("lSumAmtIn_TJ"), QStringLiteral("PageSumAmt"), true);
    printing::layouts::printPageNumber(report, QStringLiteral("QRSysDataIn_TJ"));
}
