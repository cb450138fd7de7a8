// The outbound note with a line list (QuickRepOutLine) and the one-page
// sales summary (QuickRepOut_SaleSum).

#include "printing/layouts/Rpt_C/Rpt_C.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/DataSource.h"
#include "printing/layouts/FontRules.h"

#include <memory>
#include <vector>

namespace outlinelist {

namespace fb = printing::layouts;

const QString lineNote = QStringLiteral("QuickRepOutLine");
const QString warePosition = QStringLiteral("lWare_No");

// Where a print routine parks an item it does not want printed.
constexpr double offPage = -5000;

// The detail cells; a blank row empties them all.
const char* const cells[] = {"lMaterial_IDL", "lMaterial_NameL", "lMaterial_PatternL", "lMaterialUnit_NameL",
                             "lCreate_AddrL", "lPerOut_Num",     "lOut_UnitPrice",     "lCurOut_Amt",
                             "lRow_Remark",   "lWare_No"};

// Long texts print smaller so they keep to their column; the ware position
// follows the remark's rule, the column it shares.
std::vector<fb::FontRuleRow> fontRules() {
    using fb::FontRule;
    const FontRule remark = FontRule::elseBand({{14, 9}, {9, 10}});
    return {{QStringLiteral("lCreate_AddrL"), FontRule::elseSize({{14, 7}, {10, 9}, {8, 10}}, 11)},
            {QStringLiteral("lMaterial_NameL"), FontRule::elseBand({{32, 6}, {26, 7}, {20, 8}})},
            {QStringLiteral("lMaterial_PatternL"), FontRule::elseBand({{22, 8}, {16, 9}, {12, 10}})},
            {QStringLiteral("lRow_Remark"), remark},
            {warePosition, remark}};
}

// The ware position prints only while the routine that asked for it has put
// it on the page.
bool wareShown(rpt::Report& report) {
    const rpt::ItemBase* ware = fb::itemOf(report, warePosition);
    return ware && ware->left != offPage;
}

// The cells take the columns' texts as stored; quantities and money are
// formatted as they print.
void fillRow(rpt::Report& report, const rpt::DataSource& row) {
    const auto text = [&row](const char* column) { return row.text(QLatin1String(column)); };
    // The code as stored, untrimmed: an own code keeps its padding.
    fb::setItemText(report, QStringLiteral("lMaterial_IDL"),
                    text(isOn(TSysPara.PrnSelfDefNo) ? "SelfDef_No" : "Material_ID"));
    fb::setItemText(report, QStringLiteral("lMaterial_NameL"), text("Material_Name"));
    fb::setItemText(report, QStringLiteral("lMaterial_PatternL"), text("Material_Pattern"));
    fb::setItemText(report, QStringLiteral("lMaterialUnit_NameL"), text("MaterialUnit_Name"));
    fb::setItemText(report, QStringLiteral("lCreate_AddrL"), text("Create_Addr"));
    fb::setItemText(report, QStringLiteral("lRow_Remark"), text("Row_Remark"));
    fb::setItemText(report, QStringLiteral("lPerOut_Num"), text("PerOut_Num"));
    fb::setItemText(report, QStringLiteral("lOut_UnitPrice"), fb::priceText(text("Out_UnitPrice")));
    fb::setItemText(report, QStringLiteral("lCurOut_Amt"), fb::priceText(text("CurOut_Amt")));
    if (wareShown(report))
        fb::setItemText(report, warePosition, text("Ware_No"));
}

} // namespace outlinelist

void TRpt_C_F::prepareOutLine(rpt::Report& report) {
    namespace fb = printing::layouts;
    rpt::Report* note = &report;
    std::shared_ptr<rpt::DataSource> rows = rows_;
    fb::LineFeed feed;
    feed.rows = rows;
    feed.fillRow = [note, rows] { outlinelist::fillRow(*note, *rows); };
    feed.clearRow = [note] {
        for (const char* name : outlinelist::cells)
            fb::setItemText(*note, QLatin1String(name), QString());
    };
    feedLines(report, std::move(feed));

    fb::printPageNumber(report, QStringLiteral("QRSysData1"));
    fb::printNothing(report, {QStringLiteral("QRLabelNullSpace"), QStringLiteral("QRLabelNullSpace1"),
                              QStringLiteral("QRLabelNullSpace2"), QStringLiteral("QRLabelNullSpace3")});
    printPageSum(report, QStringLiteral("lPagePerOut_Num"), QStringLiteral("PageSumNum"), false);
    printPageSum(report, QStringLiteral("lPageCurOut_Amt"), QStringLiteral("PageSumAmt"), true);
    fb::printAsQuantity(report, {QStringLiteral("lPerOut_Num"), QStringLiteral("lSumPerOut_Num")});
    fb::printAsMoney(report, {QStringLiteral("lOut_UnitPrice"), QStringLiteral("lCurOut_Amt"),
                              QStringLiteral("lSumCurOut_Amt")});
    fb::printFontRules(report, outlinelist::fontRules());
}

// The sales summary is one band of labels its routine fills.
void TRpt_C_F::prepareSalesSummary(rpt::Report&) {}

// The grand totals under the lines: the quantity, the amount and the amount
// in capitals after its caption, the last two empty under the no-price flag.
void TRpt_C_F::CacuOutLineTotals() {
    rpt::Report& note = report(outlinelist::lineNote);
    const printing::layouts::Totals totals =
        walkTotals(note, *rows_,
                   printing::layouts::outTotalsPlan(QStringLiteral("lSumPerOut_Num"),
                                                    QStringLiteral("lSumCurOut_Amt"), {}));
    printing::layouts::setItemText(note, QStringLiteral("QRLabel39"),
                                   TPrnInfor.NoPrice
                                       ? QString()
                                       : QStringLiteral("总   计：") +
                                             TMVars::AmountInChineseCapitals(totals.amount.toDouble()));
}
