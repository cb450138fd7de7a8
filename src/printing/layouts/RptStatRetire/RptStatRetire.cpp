/*
 * Prepares three report layouts over two queries. The first is the sales list, fed line by line
 * from QAuditorOut, with its total amount written by a totals routine. The other two are the
 * purchase-return list on QAuditorIn and the sales-return list on QAuditorOut, which print their
 * cells by per-column rule tables. The constructor registers the queries, the totals routine and
 * the three previews, and prepareLayout then dispatches on the layout's name. The sales list and
 * the sales-return list both take rowsOf the same query name, so they print from the same rows.
 */
#include "printing/layouts/RptStatRetire/RptStatRetire.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "printing/layouts/StatRules/StatRules.h"

#include <memory>

namespace rptstatretire {

using printing::layouts::setItemText;

// The constructor registers, and prepareLayout compares against, these exact strings: a layout
// name that differs by one character is never prepared.
const QString saleList = QStringLiteral("QuickRepSaleList");
// Feeds both the sales list and, in prepareLayout, the sales-return list.
const QString saleRows = QStringLiteral("QAuditorOut");
const QString returnsIn = QStringLiteral("QuickRepRetireIn");
// Declared in the constructor with a condition that selects no rows.
const QString returnsInRows = QStringLiteral("QAuditorIn");
const QString returnsOut = QStringLiteral("QuickRepRetireOut");

using printing::layouts::statFit;
using printing::layouts::statFitOneStep;
using printing::layouts::StatRule;
using printing::layouts::StatRuleRow;

// How the cells of the two return lists print; a column's sum follows its
// column. Fonts shrink by the column's width (10.5 pt: 7 px a byte, 9 pt: 6,
// 8 pt: 5.3); codes and stores in one step. The pattern keeps a "0": these
// lists print it as stored.
const std::vector<StatRuleRow>& returnsInRules() {
    // Built once on the first call and returned by reference, so the table handed to
    // attachStatRules stays alive for every later print.
    static const std::vector<StatRuleRow> rows = {
        {QStringLiteral("QRSysData1"), StatRule::PageNumber},
        {QStringLiteral("QRDBText2"), StatRule::Fit, statFitOneStep(10)},  // StorePos_Name
        {QStringLiteral("QRDBText3"), StatRule::Fit, statFit(27, 24, 20)}, // SupplierCom_Name
        {QStringLiteral("QRDBText4"), StatRule::Fit, statFitOneStep(12)},  // Material_ID
        {QStringLiteral("QRDBText5"), StatRule::Fit, statFit(29, 26, 22)}, // Material_Name
        {QStringLiteral("QRDBText7"), StatRule::Fit, statFit(16, 14, 12)}, // Material_Pattern
        {QStringLiteral("QRDBText8"), StatRule::Quantity},                 // In_Num
        {QStringLiteral("QRExpr1"), StatRule::Quantity},
        {QStringLiteral("QRDBText9"), StatRule::MaskP1}, // In_Amt
        {QStringLiteral("QRExpr2"), StatRule::MaskP1},
        {QStringLiteral("QRDBText10"), StatRule::Fit, statFit(9, 8)},       // In_Name
        {QStringLiteral("QRDBText11"), StatRule::Fit, statFit(20, 17, 15)}, // InRemark
    };
    return rows;
}

// The same columns, the client in the supplier's place and the sales
// amount behind the retail-price right.
const std::vector<StatRuleRow>& returnsOutRules() {
    // Differs from returnsInRules only in MaskP2 instead of MaskP1 on QRDBText9 and its sum
    // QRExpr2; every item name and fit width is the same, since both layouts carry the same items.
    static const std::vector<StatRuleRow> rows = {
        {QStringLiteral("QRSysData1"), StatRule::PageNumber},
        {QStringLiteral("QRDBText2"), StatRule::Fit, statFitOneStep(10)},  // StorePos_Name
        {QStringLiteral("QRDBText3"), StatRule::Fit, statFit(27, 24, 20)}, // Client_Name
        {QStringLiteral("QRDBText4"), StatRule::Fit, statFitOneStep(12)},  // Material_ID
        {QStringLiteral("QRDBText5"), StatRule::Fit, statFit(29, 26, 22)}, // Material_Name
        {QStringLiteral("QRDBText7"), StatRule::Fit, statFit(16, 14, 12)}, // Material_Pattern
        {QStringLiteral("QRDBText8"), StatRule::Quantity},                 // PerOut_Num
        {QStringLiteral("QRExpr1"), StatRule::Quantity},
        {QStringLiteral("QRDBText9"), StatRule::MaskP2}, // CurOut_Amt
        {QStringLiteral("QRExpr2"), StatRule::MaskP2},
        {QStringLiteral("QRDBText10"), StatRule::Fit, statFit(9, 8)},       // Out_Name
        {QStringLiteral("QRDBText11"), StatRule::Fit, statFit(20, 17, 15)}, // OutRemark
    };
    return rows;
}

// Both return layouts use the same head items QRLabel5 and QRLabel6, so one helper serves both and
// only the rule table passed in differs.
void prepareReturns(rpt::Report& layout, const std::vector<StatRuleRow>& rules) {
    printing::layouts::GoodsHeads heads;
    heads.codeHead = QStringLiteral("QRLabel5");
    heads.codeWord = QStringLiteral("号");
    heads.nameHead = QStringLiteral("QRLabel6");
    printing::layouts::setGoodsHeads(layout, heads);
    printing::layouts::attachStatRules(layout, rules);
}

// Every item clearRow empties on a blank line. lRemark is cleared here, but fillRow never writes
// it, so on a filled line it keeps whatever text it already holds.
const QStringList& detailLabels() {
    static const QStringList names = {
        QStringLiteral("lMaterial_ID"), QStringLiteral("lMaterial_Name"), QStringLiteral("lMaterial_Pattern"),
        QStringLiteral("lPerOut_Num"),  QStringLiteral("lOut_UnitPrice"), QStringLiteral("lCurOut_Amt"),
        QStringLiteral("lBatch_No"),    QStringLiteral("lPass"),          QStringLiteral("lRemark"),
    };
    return names;
}

// The vertical rules of a detail line, left to right.
const QStringList& detailRules() {
    // Passed with lPass to unruleBlankRows. fillRow always writes "合格" into lPass and clearRow
    // empties it, so an empty lPass sets a blank line apart from a filled one.
    static const QStringList names = {
        QStringLiteral("QRShape83"),  QStringLiteral("QRShape84"), QStringLiteral("QRShape85"),
        QStringLiteral("QRShape86"),  QStringLiteral("QRShape92"), QStringLiteral("QRShape93"),
        QStringLiteral("QRShape97"),  QStringLiteral("QRShape98"), QStringLiteral("QRShape99"),
        QStringLiteral("QRShape104"),
    };
    return names;
}

} // namespace rptstatretire

// Each query is declared before the totals routine or the preview that reads it.
TRptStatRetire_F::TRptStatRetire_F(printing::layouts::LayoutLoader loader)
    : LayoutFormBase(std::move(loader)) {
    declareQuery(rptstatretire::saleRows, QStringLiteral("select * from V_aOutMemo where 1=1"));
    // The tag the totals routine is called with is ignored; the sales list has one total.
    addTotals(QStringLiteral("CacuSaleListTotals"), [this](const QString&) { totalSaleList(); });
    addPreview(rptstatretire::saleList, {QStringLiteral("lTitleOut"), {}, QStringLiteral("24×14cm")});

    // As declared, this query selects no rows.
    declareQuery(rptstatretire::returnsInRows, QStringLiteral("select * from aAuditor where 1=0"));
    addPreview(rptstatretire::returnsIn, {{}, QStringLiteral("返厂退货清单"), QStringLiteral("A4"), true});
    addPreview(rptstatretire::returnsOut, {{}, QStringLiteral("销售退货清单"), QStringLiteral("A4"), true});
}

// A name other than the three layouts leaves the layout untouched.
void TRptStatRetire_F::prepareLayout(const QString& name, rpt::Report& layout) {
    using namespace rptstatretire;
    if (name == saleList) {
        prepareSaleList(layout);
    } else if (name == returnsIn) {
        // The data source is set before the rules are attached, so the rules act on the rows of
        // QAuditorIn.
        layout.dataSource = rowsOf(returnsInRows);
        prepareReturns(layout, returnsInRules());
    } else if (name == returnsOut) {
        // The sales-return list has no query of its own: it prints the sales rows of QAuditorOut.
        layout.dataSource = rowsOf(saleRows);
        prepareReturns(layout, returnsOutRules());
    }
}

// Walks every row of QAuditorOut against the sales list, summing PerOut_Num as the quantity and
// CurOut_Amt as the amount; the four other plan columns are left empty.
void TRptStatRetire_F::totalSaleList() {
    rpt::Report& layout = report(rptstatretire::saleList);
    const printing::layouts::Totals totals =
        walkTotals(layout, *rowsOf(rptstatretire::saleRows),
                   {QStringLiteral("PerOut_Num"), QStringLiteral("CurOut_Amt"), {}, {}, {}, {}});
    // The no-price flag is read when the totals run, not when the page prints. The Money amount
    // goes through its SQL text into FormatAmount, so no double rounding enters the total.
    printing::layouts::setItemText(layout, QStringLiteral("lTotalSumAmtOut"),
                                   TPrnInfor.NoPrice ? QString()
                                                     : TMVars::FormatAmount(totals.amount.toSqlText()));
}

void TRptStatRetire_F::prepareSaleList(rpt::Report& layout) {
    using namespace rptstatretire;
    // rows and a raw pointer to the layout are captured by value in the lambdas below, so the
    // layout must outlive the feed.
    std::shared_ptr<rpt::DataSource> rows = rowsOf(saleRows);
    rpt::Report* target = &layout;

    printing::layouts::LineFeed feed;
    feed.rows = rows;
    // Reads whichever row rows currently stands on. Only the name is trimmed before the slash,
    // e.g. " Aspirin " with origin "Beijing" prints "Aspirin/Beijing"; the pattern and the unit
    // are both trimmed.
    feed.fillRow = [target, rows] {
        rpt::Report& r = *target;
        const rpt::DataSource& row = *rows;
        setItemText(r, QStringLiteral("lMaterial_ID"), printing::layouts::goodsCode(row));
        setItemText(r, QStringLiteral("lMaterial_Name"),
                    row.text(QStringLiteral("Material_Name")).trimmed() + QStringLiteral("/") +
                        row.text(QStringLiteral("Create_Addr")));
        setItemText(r, QStringLiteral("lMaterial_Pattern"),
                    row.text(QStringLiteral("Material_Pattern")).trimmed() + QStringLiteral("/") +
                        row.text(QStringLiteral("MaterialUnit_Name")).trimmed());
        setItemText(r, QStringLiteral("lPerOut_Num"),
                    TMVars::FormatQuantity(row.value(QStringLiteral("PerOut_Num"))));
        setItemText(r, QStringLiteral("lOut_UnitPrice"),
                    printing::layouts::priceText(
                        TMVars::FormatAmountGrouped(row.value(QStringLiteral("Out_UnitPrice")))));
        setItemText(r, QStringLiteral("lCurOut_Amt"),
                    printing::layouts::priceText(
                        TMVars::FormatAmountGrouped(row.value(QStringLiteral("CurOut_Amt")))));
        setItemText(r, QStringLiteral("lBatch_No"), row.text(QStringLiteral("Batch_No")));
        // A fixed word on every filled line, which makes lPass the marker of a filled line for
        // unruleBlankRows.
        setItemText(r, QStringLiteral("lPass"), QStringLiteral("合格"));
    };
    feed.clearRow = [target] {
        for (const QString& name : detailLabels())
            setItemText(*target, name, {});
    };
    // The feed is moved in; rows and target stay reachable only through its copies in the lambdas.
    feedLines(layout, std::move(feed));
    // Runs after feedLines so that it acts on lines fed as above.
    printing::layouts::unruleBlankRows(layout, QStringLiteral("lPass"), detailRules());

    // The headings carry the goods word, read when the list prints.
    std::function<void()> earlier = layout.beforePrint;
    // Wraps any before-print handler already set rather than replacing it. GoodsWord is read at
    // each print, so a change to it shows on the next print without preparing the layout again.
    layout.beforePrint = [target, earlier] {
        const QString word = TSysPara.GoodsWord;
        setItemText(*target, QStringLiteral("QRLabel40"), word + QStringLiteral("编码"));
        setItemText(*target, QStringLiteral("QRLabel45"), word + QStringLiteral("名称/产地/生产厂家"));
        // The earlier handler runs after the two headings are set, and only if one was set.
        if (earlier)
            earlier();
    };
    // Prints, for example, "页：3/5" on page 3 of 5. PrnPageCount is read as each page prints; the
    // third handler argument is not used.
    printing::layouts::chainOnPrint(layout, QStringLiteral("lPageOut"),
                                    [this](const rpt::ItemBase&, int page, int, QString& text) {
                                        text = QStringLiteral("页：") + QString::number(page) +
                                               QStringLiteral("/") + QString::number(PrnPageCount);
                                    });
}
