#include "printing/layouts/QROut/QROut.h"

#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"

#include <memory>

namespace qrout {

using printing::layouts::chainOnPrint;

const QString outMemo = QStringLiteral("QRaOutMemo");
const QString auditor = QStringLiteral("QRAuditor");
const QString outNote = QStringLiteral("QuickRepOut2");
const QString inNote = QStringLiteral("QuickRepIn2");

// The query each bound layout prints one line of per detail band.
const QHash<QString, QString>& boundQueries() {
    static const QHash<QString, QString> queries = {
        {outMemo, QStringLiteral("ADOQueryRpt")},
        {auditor, QStringLiteral("ADOQueryIn")},
        {outNote, QStringLiteral("ADOQOut2")},
        {inNote, QStringLiteral("ADOQueryIn2")},
    };
    return queries;
}

void printQuantities(rpt::Report& report, const QStringList& items) {
    for (const QString& name : items)
        chainOnPrint(report, name, [](const rpt::ItemBase&, int, int, QString& text) {
            text = TMVars::FormatQuantity(text);
        });
}

// Grouped money; nothing under the no-price flag. With `needsRetailRight`
// an operator without the retail-price right sees "*".
QString moneyText(const QString& text, bool needsRetailRight) {
    if (TPrnInfor.NoPrice)
        return {};
    if (needsRetailRight && !TsOperator.P2)
        return QStringLiteral("*");
    return TMVars::FormatAmountGrouped(text);
}

void printMoney(rpt::Report& report, const QStringList& items, bool needsRetailRight) {
    for (const QString& name : items)
        chainOnPrint(report, name, [needsRetailRight](const rpt::ItemBase&, int, int, QString& text) {
            text = moneyText(text, needsRetailRight);
        });
}

// The summary's amount in capitals after `head`, read from the sum item as
// the engine summed it. The sum prints before the capitals label (its lower
// z-order), which keeps its value for it.
void printCapitals(rpt::Report& report, const QString& sumItem, const QString& capitalsItem,
                   const QString& head, bool needsRetailRight) {
    auto sum = std::make_shared<QString>();
    chainOnPrint(report, sumItem, [sum](const rpt::ItemBase&, int, int, QString& text) { *sum = text; });
    printMoney(report, {sumItem}, needsRetailRight);
    chainOnPrint(report, capitalsItem,
                 [sum, head, needsRetailRight](const rpt::ItemBase&, int, int, QString& text) {
                     if (TPrnInfor.NoPrice)
                         text.clear();
                     else if (needsRetailRight && !TsOperator.P2)
                         text = head + QStringLiteral("*");
                     else
                         text = head + TMVars::AmountInChineseCapitals(*sum);
                 });
}

// The price head names the price the lines carry, by the business type of
// the row the page starts with.
QString priceHead(const QString& bizType) {
    if (bizType == QLatin1String("1"))
        return QStringLiteral("批发价");
    if (bizType == QLatin1String("3"))
        return QStringLiteral("直销价");
    if (bizType == QLatin1String("4"))
        return QStringLiteral("内部价");
    return QStringLiteral("单价");
}

void printPriceHead(rpt::Report& report, const QString& headerBand, const QString& headItem) {
    for (rpt::Band& band : report.bands) {
        if (band.name != headerBand)
            continue;
        std::function<void(rpt::Band&, bool&)> earlier = band.beforePrint;
        std::shared_ptr<rpt::DataSource> rows = report.dataSource;
        band.beforePrint = [rows, earlier, headItem](rpt::Band& printed, bool& print) {
            if (earlier)
                earlier(printed, print);
            const QString bizType =
                rows && !rows->eof() ? rows->text(QStringLiteral("oBizType_ID")).trimmed() : QString();
            for (rpt::Item& item : printed.items)
                if (auto* head = std::get_if<rpt::Label>(&item); head && head->name == headItem)
                    head->caption = priceHead(bizType);
        };
    }
}

// The column heads that carry the goods word: its name and, when given, its
// code ("号").
printing::layouts::GoodsHeads goodsHeads(const QString& nameHead, const QString& codeHead = {}) {
    printing::layouts::GoodsHeads heads;
    heads.nameHead = nameHead;
    heads.codeHead = codeHead;
    heads.codeWord = QStringLiteral("号");
    return heads;
}

} // namespace qrout

TQROut_F::TQROut_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    const QString outMemoSql = QStringLiteral("select * from V_aOutMemo where 1=1");
    const QString auditorSql = QStringLiteral("select * from V_aAuditor where 1=1");
    declareQuery(QStringLiteral("ADOQueryRpt"), outMemoSql);
    declareQuery(QStringLiteral("ADOQueryIn"), auditorSql);
    declareQuery(QStringLiteral("ADOQueryCheck"), QStringLiteral("select * from V_aCheck where 1=1"));
    declareQuery(QStringLiteral("ADOQOut2"), outMemoSql);
    declareQuery(QStringLiteral("ADOQueryIn2"), auditorSql);
    declareField(QStringLiteral("SettleTotalAmt"), 0.0);

    const QString listPaper = QStringLiteral("C22");
    addPreview(qrout::outMemo, {QStringLiteral("lTitle"), {}, listPaper});
    addPreview(qrout::auditor, {QStringLiteral("lTitle1"), {}, listPaper});
    addPreview(qrout::outNote, {QStringLiteral("lTitleOut2"), {}, listPaper});
    addPreview(qrout::inNote, {QStringLiteral("lTitleIn2"), {}, listPaper});
}

rpt::Report& TQROut_F::report(const QString& name) {
    rpt::Report& layout = LayoutFormBase::report(name);
    if (prepared_.contains(name) || unloadedLayouts().contains(name))
        return layout;
    prepared_.insert(name);
    const QString queryName = qrout::boundQueries().value(name);
    if (!queryName.isEmpty())
        layout.dataSource = rowsOf(queryName);
    if (name == qrout::outMemo)
        prepareOutMemo(layout);
    else if (name == qrout::auditor)
        prepareAuditor(layout);
    else if (name == qrout::outNote)
        prepareOutNote(layout);
    else if (name == qrout::inNote)
        prepareInNote(layout);
    return layout;
}

void TQROut_F::preview(const QString& reportName) {
    if (isOn(TSysPara.PF4))
        return;
    LayoutFormBase::preview(reportName);
}

void TQROut_F::prepareOutMemo(rpt::Report& report) {
    printing::layouts::setGoodsHeads(report, qrout::goodsHeads(QStringLiteral("lNameOut1")));
    qrout::printQuantities(report, {QStringLiteral("QRDBText3"), QStringLiteral("QRExpr2")});
    qrout::printMoney(report, {QStringLiteral("QRDBText4"), QStringLiteral("QRDBText6")}, true);
    qrout::printCapitals(report, QStringLiteral("QRExpr1"), QStringLiteral("lTotle"),
                         QStringLiteral("合 计："), true);
}

void TQROut_F::prepareAuditor(rpt::Report& report) {
    printing::layouts::setGoodsHeads(report, qrout::goodsHeads(QStringLiteral("lNameIn1")));
    qrout::printQuantities(report, {QStringLiteral("QRDBText9"), QStringLiteral("QRExpr3")});
    qrout::printMoney(report, {QStringLiteral("QRDBText10"), QStringLiteral("QRDBText11")}, false);
    qrout::printCapitals(report, QStringLiteral("QRExpr4"), QStringLiteral("lTotalIn"),
                         QStringLiteral("合 计："), false);
}

void TQROut_F::prepareOutNote(rpt::Report& report) {
    printing::layouts::setGoodsHeads(
        report, qrout::goodsHeads(QStringLiteral("lNameOut2"), QStringLiteral("lIDOut2")));
    qrout::printQuantities(report, {QStringLiteral("QRDBText30"), QStringLiteral("QRExpr5")});
    qrout::printMoney(report, {QStringLiteral("QRDBText32"), QStringLiteral("QRDBText33")}, false);
    qrout::printCapitals(report, QStringLiteral("QRExpr6"), QStringLiteral("QRLabel223"),
                         QStringLiteral("大写合计："), false);
    qrout::printPriceHead(report, QStringLiteral("QRBand11"), QStringLiteral("lPriceName"));
}

void TQROut_F::prepareInNote(rpt::Report& report) {
    printing::layouts::setGoodsHeads(
        report, qrout::goodsHeads(QStringLiteral("lNameIn2"), QStringLiteral("QRLabel13")));
    qrout::printQuantities(report, {QStringLiteral("QRDBText38"), QStringLiteral("QRExpr7")});
    qrout::printMoney(report, {QStringLiteral("QRDBText39"), QStringLiteral("QRDBText40")}, false);
    qrout::printCapitals(report, QStringLiteral("QRExpr8"), QStringLiteral("QRLabel241"),
                         QStringLiteral("合 计："), false);
}
