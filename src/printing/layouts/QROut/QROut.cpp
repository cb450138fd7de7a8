#include "printing/layouts/QROut/QROut.h"

#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "printing/layouts/FontRules.h"

#include <memory>
#include <vector>

namespace qrout {

using printing::layouts::chainOnPrint;

const QString outMemo = QStringLiteral("QRaOutMemo");
const QString auditor = QStringLiteral("QRAuditor");
const QString outNote = QStringLiteral("QuickRepOut2");
const QString inNote = QStringLiteral("QuickRepIn2");
const QString settlement = QStringLiteral("QuickRepBan");
const QString stocktaking = QStringLiteral("QuickRepCheck");

// The query each bound layout prints one line of per detail band.
const QHash<QString, QString>& boundQueries() {
    static const QHash<QString, QString> queries = {
        {outMemo, QStringLiteral("ADOQueryRpt")},    {auditor, QStringLiteral("ADOQueryIn")},
        {outNote, QStringLiteral("ADOQOut2")},       {inNote, QStringLiteral("ADOQueryIn2")},
        {settlement, QStringLiteral("ADOQueryRpt")},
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

using printing::layouts::FontRule;
using printing::layouts::FontRuleRow;

// Long names, makers and remarks print smaller so they keep to their column;
// the rules by item, per layout.
const std::map<QString, std::vector<FontRuleRow>>& fontRules() {
    static const std::map<QString, std::vector<FontRuleRow>> rules = [] {
        const FontRule listName = FontRule::elseBand({{46, 9}, {36, 10}});
        const FontRule inNoteName = FontRule::elseBand({{34, 8}, {27, 9}, {20, 10}});
        std::map<QString, std::vector<FontRuleRow>> byLayout;
        byLayout[outMemo] = {{QStringLiteral("QRDBText1"), FontRule::elseBand({{34, 10}})},
                             {QStringLiteral("QRDBText5"), FontRule::elseBand({{34, 10}})}};
        byLayout[auditor] = {{QStringLiteral("QRDBText7"), listName},
                             {QStringLiteral("QRDBText12"), listName}};
        byLayout[settlement] = {{QStringLiteral("QRDBText19"), listName},
                                {QStringLiteral("QRDBText21"), FontRule::elseBand({{18, 10}})}};
        byLayout[outNote] = {{QStringLiteral("QRDBText27"), FontRule::elseBand({{26, 9}, {20, 10}})},
                             {QStringLiteral("QRDBText28"), FontRule::elseBand({{17, 9}, {13, 10}})},
                             {QStringLiteral("QRDBText31"), FontRule::elseBand({{17, 9}, {10, 10}})},
                             {QStringLiteral("QRDBText34"), FontRule::elseBand({{10, 10}})}};
        byLayout[inNote] = {{QStringLiteral("QRDBText42"), FontRule::elseBand({{8, 10}})},
                            {QStringLiteral("QRDBText43"), inNoteName},
                            {QStringLiteral("QRDBText44"), inNoteName},
                            {QStringLiteral("QRDBText46"), FontRule::elseBand({{17, 8}, {10, 10}})},
                            {QStringLiteral("QRDBText47"), FontRule::elseBand({{26, 9}, {15, 10}})}};
        // The stocktaking sheet's rich texts are measured with their line end.
        byLayout[stocktaking] = {{QStringLiteral("lMaterial_Pattern"), FontRule::elseSize({{14, 7}}, 9)},
                                 {QStringLiteral("lCreate_Addr"), FontRule::elseSize({{18, 7}}, 9)}};
        return byLayout;
    }();
    return rules;
}

using printing::layouts::chainBeforePrint;

// Runs `handler` as each band of the kind is placed, after the band's own
// before-print, unless that left the band out.
void chainBandBeforePrint(rpt::Report& report, rpt::BandKind kind, std::function<void()> handler) {
    for (rpt::Band& band : report.bands) {
        if (band.kind != kind)
            continue;
        std::function<void(rpt::Band&, bool&)> earlier = band.beforePrint;
        band.beforePrint = [earlier, handler](rpt::Band& placed, bool& print) {
            if (earlier)
                earlier(placed, print);
            if (print)
                handler();
        };
    }
}

// Installs the layout's font rules: each item takes its size from the text it
// prints, and every run of the report starts from the design sizes.
void printFontRules(rpt::Report& report, const QString& layout, bool withLineEnd = false) {
    const auto found = fontRules().find(layout);
    if (found != fontRules().end())
        printing::layouts::printFontRules(report, found->second, withLineEnd);
}

// A service line of a repair settlement: its goods code starts with "FW".
bool serviceLine(const rpt::DataSource* rows) {
    return rows && !rows->eof() &&
           rows->text(QStringLiteral("Material_ID")).trimmed().startsWith(QLatin1String("FW"));
}

// A price of the stocktaking sheet: none when the sheet does not show the
// column, "*" for an operator without the right to see it.
QString stocktakingPrice(const QString& showColumn, bool right, const QVariant& value) {
    if (!isOn(showColumn))
        return {};
    return right ? TMVars::FormatAmount(value) : QStringLiteral("*");
}

// A column's text on one line: line breaks read as spaces.
QString oneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// The 1-based row number the stocktaking query stands on (one past the
// count at its end).
int rowNumber(const rpt::DataSource& rows) {
    return rows.currentRow() + 1;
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
    const QString a4 = QStringLiteral("A4");
    addPreview(qrout::settlement, {QStringLiteral("lTitle2"), {}, a4});
    addPreview(qrout::stocktaking, {{}, QStringLiteral("盘点清单"), a4});
}

void TQROut_F::prepareLayout(const QString& name, rpt::Report& layout) {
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
    else if (name == qrout::settlement)
        prepareSettlement(layout);
    else if (name == qrout::stocktaking)
        prepareStocktaking(layout);
    if (name == qrout::stocktaking)
        qrout::printFontRules(layout, name, true);
    else
        qrout::printFontRules(layout, name);
}

void TQROut_F::preview(const QString& reportName) {
    // The settlement list goes to the preview whatever PF4 says.
    if (reportName != qrout::settlement && isOn(TSysPara.PF4))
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

void TQROut_F::prepareSettlement(rpt::Report& report) {
    // The settlement prints its prices whatever the print job's no-price flag.
    std::shared_ptr<rpt::DataSource> rows = report.dataSource;
    printing::layouts::chainOnPrint(report, QStringLiteral("QRDBText22"),
                                    [rows](const rpt::ItemBase&, int, int, QString& text) {
                                        if (qrout::serviceLine(rows.get()))
                                            text.clear();
                                    });
    printing::layouts::chainOnPrint(
        report, QStringLiteral("QRDBText24"), [rows](const rpt::ItemBase&, int, int, QString& text) {
            text = qrout::serviceLine(rows.get()) ? QString() : TMVars::FormatAmountGrouped(text);
        });
    printing::layouts::chainOnPrint(
        report, QStringLiteral("QRDBText23"),
        [](const rpt::ItemBase&, int, int, QString& text) { text = TMVars::FormatAmountGrouped(text); });
    // The total is what the settlement charges, repair fee included, not the
    // sum of the parts printed above it.
    printing::layouts::chainOnPrint(
        report, QStringLiteral("QRExprCurOut_Amt"), [this](const rpt::ItemBase&, int, int, QString& text) {
            text = TMVars::FormatAmountGrouped(field(QStringLiteral("SettleTotalAmt")));
        });
    printing::layouts::chainOnPrint(
        report, QStringLiteral("QRLabel58"), [this](const rpt::ItemBase&, int, int, QString& text) {
            text = QStringLiteral("总计（含维修费）：") +
                   TMVars::AmountInChineseCapitals(field(QStringLiteral("SettleTotalAmt")));
        });
}

void TQROut_F::prepareStocktaking(rpt::Report& report) {
    using printing::layouts::setItemText;
    std::shared_ptr<rpt::DataSource> rows = rowsOf(QStringLiteral("ADOQueryCheck"));
    struct Sums {
        TMVars::Money remain, counted, odd, oddAmount;
    };
    auto sums = std::make_shared<Sums>();
    rpt::Report* sheet = &report;

    printing::layouts::LineFeed feed;
    feed.rows = rows;
    feed.fillRow = [rows, sums, sheet] {
        rpt::Report& r = *sheet;
        const rpt::DataSource& row = *rows;
        const auto text = [&row](const char* column) { return row.text(QLatin1String(column)).trimmed(); };
        setItemText(r, QStringLiteral("lxhCheck"), QString::number(qrout::rowNumber(row)));
        setItemText(r, QStringLiteral("lMaterial_Name"), text("Material_Name"));
        setItemText(r, QStringLiteral("lMaterialUnit_Name"), text("MaterialUnit_Name"));
        setItemText(r, QStringLiteral("lRemain_Num"),
                    TMVars::FormatQuantity(row.value(QStringLiteral("Remain_Num"))));
        setItemText(r, QStringLiteral("lChk_Num"),
                    TMVars::FormatQuantity(row.value(QStringLiteral("Chk_Num"))));
        setItemText(r, QStringLiteral("lOdd_Num"),
                    TMVars::FormatQuantity(row.value(QStringLiteral("Odd_Num"))));
        setItemText(r, QStringLiteral("lRetail_Price"),
                    qrout::stocktakingPrice(TSysPara.ChkRetailPrice, TsOperator.P2,
                                            row.value(QStringLiteral("Retail_Price"))));
        setItemText(r, QStringLiteral("lCost_Price"),
                    qrout::stocktakingPrice(TSysPara.ChkCostPrice, TsOperator.P1,
                                            row.value(QStringLiteral("Cost_Price"))));
        setItemText(r, QStringLiteral("lOdd_Amt"),
                    TMVars::FormatAmount(row.value(QStringLiteral("Odd_Amt"))));
        // One line each: a line break inside the column's text would start a
        // second line the row has no room for.
        setItemText(r, QStringLiteral("lMaterial_Pattern"), qrout::oneLine(text("Material_Pattern")));
        setItemText(r, QStringLiteral("lCreate_Addr"), qrout::oneLine(text("Create_Addr")));
        setItemText(r, QStringLiteral("lBatch_No"), text("Batch_No"));
        setItemText(r, QStringLiteral("lValid_Date"), text("Valid_Date"));
        setItemText(r, QStringLiteral("lRow_Remark"), text("Row_Remark"));
        // The sums add what the lines print: the amount as rounded for its
        // line, so the total agrees with the lines above it.
        sums->remain += printing::layouts::moneyOf(row.value(QStringLiteral("Remain_Num")));
        sums->counted += printing::layouts::moneyOf(row.value(QStringLiteral("Chk_Num")));
        sums->odd += printing::layouts::moneyOf(row.value(QStringLiteral("Odd_Num")));
        sums->oddAmount += printing::layouts::toMoneyDecimals(
            printing::layouts::moneyOf(row.value(QStringLiteral("Odd_Amt"))));
    };
    feed.clearRow = [sheet] {
        for (const char* name : {"lxhCheck", "lMaterial_Name", "lMaterialUnit_Name", "lMaterial_Pattern",
                                 "lCreate_Addr", "lRemain_Num", "lChk_Num", "lOdd_Num", "lCost_Price",
                                 "lRetail_Price", "lOdd_Amt", "lBatch_No", "lValid_Date", "lRow_Remark"})
            setItemText(*sheet, QLatin1String(name), QString());
    };
    qrout::chainBeforePrint(report, [sums] { *sums = Sums{}; });
    feedLines(report, std::move(feed));

    const auto printSum = [&report, sums](const char* item, TMVars::Money Sums::*sum, bool money) {
        printing::layouts::chainOnPrint(
            report, QLatin1String(item), [sums, sum, money](const rpt::ItemBase&, int, int, QString& text) {
                const QString value = ((*sums).*sum).toSqlText();
                text = money ? TMVars::FormatAmount(value) : TMVars::FormatQuantity(value);
            });
    };
    printSum("lSumRemain_Num", &Sums::remain, false);
    printSum("lSumChk_Num", &Sums::counted, false);
    printSum("lSumOdd_Num", &Sums::odd, false);
    printSum("lSumOdd_Amt", &Sums::oddAmount, true);

    // The signers print once under the last line (the summary, placed when
    // the feed has gone back to the first row) and on the footers of the
    // pages before it, where the feed stands past row 14; the last page's
    // footer stays empty. The engine places every band before any item
    // prints, so each placement's decision is taken as the band is placed
    // and read back by page when its items print.
    struct Signers {
        bool summaryBlank = false;
        std::vector<bool> footerBlank; // by page
    };
    auto signers = std::make_shared<Signers>();
    qrout::chainBeforePrint(report, [signers] { *signers = Signers{}; });
    qrout::chainBandBeforePrint(report, rpt::BandKind::Summary,
                                [signers, rows] { signers->summaryBlank = qrout::rowNumber(*rows) > 14; });
    qrout::chainBandBeforePrint(report, rpt::BandKind::PageFooter, [signers, rows] {
        signers->footerBlank.push_back(qrout::rowNumber(*rows) < 15);
    });
    for (const char* name : {"lInput_Man", "lChk_Man", "lRemark"})
        printing::layouts::chainOnPrint(report, QLatin1String(name),
                                        [signers](const rpt::ItemBase&, int, int, QString& text) {
                                            if (signers->summaryBlank)
                                                text.clear();
                                        });
    for (const char* name : {"QRLabel205", "QRLabel206", "QRLabel207"})
        printing::layouts::chainOnPrint(
            report, QLatin1String(name), [signers](const rpt::ItemBase&, int page, int, QString& text) {
                const std::size_t at = std::size_t(page - 1);
                if (page >= 1 && at < signers->footerBlank.size() && signers->footerBlank[at])
                    text.clear();
            });
}
