#include "printing/layouts/RptStat6/RptStat6.h"

#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/Items.h"

namespace rptstat6 {

using printing::layouts::chainOnPrint;

const QString outMemo = QStringLiteral("QRaOutMemo");
const QString outNote = QStringLiteral("QuickRepOut2");
const QString consumption = QStringLiteral("QuickRepXFD");

void printQuantities(rpt::Report& report, const QStringList& items) {
    for (const QString& name : items)
        chainOnPrint(report, name, [](const rpt::ItemBase&, int, int, QString& text) {
            text = TMVars::FormatQuantity(text);
        });
}

// Grouped money; nothing under the no-price flag. With `needsRetailRight`
// an operator without the retail-price right sees "*".
void printMoney(rpt::Report& report, const QStringList& items, bool needsRetailRight) {
    for (const QString& name : items)
        chainOnPrint(report, name, [needsRetailRight](const rpt::ItemBase&, int, int, QString& text) {
            if (TPrnInfor.NoPrice)
                text.clear();
            else if (needsRetailRight && !TsOperator.P2)
                text = QStringLiteral("*");
            else
                text = TMVars::FormatAmountGrouped(text);
        });
}

} // namespace rptstat6

TRptStat6_F::TRptStat6_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    const QString outMemoSql = QStringLiteral("select * from V_aOutMemo where 1=1");
    declareQuery(QStringLiteral("QOutMemo"), outMemoSql);
    declareQuery(QStringLiteral("ADOQOut2"), outMemoSql);

    addPreview(rptstat6::outMemo, {QStringLiteral("lTitle"), {}, {}});
    addPreview(rptstat6::outNote, {QStringLiteral("lTitleOut2"), {}, QStringLiteral("C22")});
    addPreview(rptstat6::consumption, {QStringLiteral("lTitleOut_17"), {}, {}});
}

void TRptStat6_F::prepareLayout(const QString& name, rpt::Report& layout) {
    if (name == rptstat6::outMemo) {
        layout.dataSource = rowsOf(QStringLiteral("QOutMemo"));
        prepareOutMemo(layout);
    } else if (name == rptstat6::outNote) {
        layout.dataSource = rowsOf(QStringLiteral("ADOQOut2"));
        prepareOutNote(layout);
    }
}

void TRptStat6_F::preview(const QString& reportName) {
    if (reportName == rptstat6::outNote && isOn(TSysPara.PF4))
        return;
    LayoutFormBase::preview(reportName);
}

void TRptStat6_F::prepareOutMemo(rpt::Report& report) {
    rptstat6::printQuantities(report, {QStringLiteral("QRDBText11"), QStringLiteral("QRExpr6")});
    rptstat6::printMoney(
        report, {QStringLiteral("QRDBText12"), QStringLiteral("QRDBText16"), QStringLiteral("QRExpr7")},
        true);
}

void TRptStat6_F::prepareOutNote(rpt::Report& report) {
    printing::layouts::GoodsHeads heads;
    heads.codeHead = QStringLiteral("lIDOut2");
    heads.codeWord = QStringLiteral("号");
    heads.nameHead = QStringLiteral("QRLabel219");
    printing::layouts::setGoodsHeads(report, heads);
    rptstat6::printQuantities(report, {QStringLiteral("QRDBText30"), QStringLiteral("QRExpr5")});
    rptstat6::printMoney(
        report, {QStringLiteral("QRDBText31"), QStringLiteral("QRDBText32"), QStringLiteral("QRExpr6")},
        false);
}
