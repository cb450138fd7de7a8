// Which condition fields each report of the report centre reads, under the
// parameters a shop sets, as the plain rule function answers.

#include "reports/BeginRpt/BeginRptConditions.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace beginrptconditionstest {

using reports::BeginRptParams;
using reports::ConditionView;
using Field = bool ConditionView::*;

// Every parameter of the tree and the conditions on except "隐含服务项目".
BeginRptParams allOn() {
    // Every field the tables rely on is set here, so the result table below holds only for these
    // values. goodsWord matches the "药品" in report names used below, such as "药品销售排行榜".
    BeginRptParams params;
    params.goodsWord = "药品";
    params.sellerWord = "业务员";
    params.fourDir = params.viewSeller = params.agentSale = true;
    params.viewReceipt = params.viewValidDate = params.viewHold = true;
    params.rptManIsOpr = params.needInAudit = params.needAudit = true;
    return params;
}

// Maps each field's name to its member pointer so the tables can list fields as words. The map is
// built once, on the first call. at() throws std::out_of_range for a name not in it, so a misspelt
// name ends the test with an exception instead of passing unchecked.
const std::map<std::string, Field>& fields() {
    static const std::map<std::string, Field> byName = {
        {"arrangeTab", &ConditionView::arrangeTab},
        {"dates", &ConditionView::dates},
        {"bigClass", &ConditionView::bigClass},
        {"midClass", &ConditionView::midClass},
        {"tinyClass", &ConditionView::tinyClass},
        {"goods", &ConditionView::goods},
        {"store", &ConditionView::store},
        {"client", &ConditionView::client},
        {"seller", &ConditionView::seller},
        {"notFW", &ConditionView::notFW},
        {"agentSale", &ConditionView::agentSale},
        {"printZero", &ConditionView::printZero},
        {"kuNone", &ConditionView::kuNone},
        {"sortQuantity", &ConditionView::sortQuantity},
        {"sortDate", &ConditionView::sortDate},
        {"shift", &ConditionView::shift},
        {"hint", &ConditionView::hint},
        {"validWarn", &ConditionView::validWarn},
        {"inDateWarn", &ConditionView::inDateWarn},
        {"costPriceFrom", &ConditionView::costPriceFrom},
        {"monthCut", &ConditionView::monthCut},
        {"viewCurKC", &ConditionView::viewCurKC},
        {"selfDefNo", &ConditionView::selfDefNo},
        {"notPrnLessZero", &ConditionView::notPrnLessZero},
        {"year", &ConditionView::year},
        {"notFW2", &ConditionView::notFW2},
        {"kuNone2", &ConditionView::kuNone2},
        {"clearButton", &ConditionView::clearButton},
        {"acceptor", &ConditionView::acceptor},
        {"inWareNo", &ConditionView::inWareNo},
        {"paperSize", &ConditionView::paperSize},
        {"titleAndCertificate", &ConditionView::titleAndCertificate},
    };
    return byName;
}

// Splits the text on spaces and drops empty parts, so a run of spaces counts as one gap and an
// empty string yields no words. An empty hidden list in a Variation therefore checks nothing.
std::vector<std::string> words(const char* text) {
    std::vector<std::string> out;
    for (const QString& word : QString::fromUtf8(text).split(' ', Qt::SkipEmptyParts))
        out.push_back(word.toStdString());
    return out;
}

// The columns of the result table, in its order; "Class" covers the mid
// class too, which is in use with these parameters.
struct Column {
    // Printed with a failing mark to name the column.
    const char* name;
    // Every field listed must match the column's one mark. For "Class", bigClass, midClass and
    // tinyClass must all be shown for an x and all hidden for a dot.
    std::vector<Field> fields;
};
// Thirteen columns; each row's marks string must split into exactly thirteen marks, which the
// first test asserts row by row.
const std::vector<Column> columns = {
    {"Dates", {&ConditionView::dates}},
    {"Class", {&ConditionView::bigClass, &ConditionView::midClass, &ConditionView::tinyClass}},
    {"Goods", {&ConditionView::goods}},
    {"Store", {&ConditionView::store}},
    {"Client", {&ConditionView::client}},
    {"ST", {&ConditionView::seller}},
    {"不含服务", {&ConditionView::notFW}},
    {"只统计代销", {&ConditionView::agentSale}},
    {"=0不打印", {&ConditionView::printZero}},
    {"不含调拨", {&ConditionView::kuNone}},
    {"数量/金额", {&ConditionView::sortQuantity}},
    {"日期/票据号", {&ConditionView::sortDate}},
    {"班次", {&ConditionView::shift}},
};
// The "Other" column: fields of single reports, the tab swap and presets.
const char* const otherNames = "validWarn inDateWarn costPriceFrom monthCut viewCurKC selfDefNo "
                               "notPrnLessZero arrangeTab notFW2 kuNone2";

// other names fields from otherNames plus the words "bigClass01" and "firstGoods", which stand for
// presets rather than fields.
struct ResultRow {
    const char* report;
    const char* marks; // one mark per column: x shown, . hidden
    const char* other; // the fields of "Other" shown, and the presets
};

// The table as the user sees it: a field on the tab "统计条件" is out of
// sight while the tab "日期范围" replaces it.
const ResultRow resultTable[] = {
    {"入库明细表", "x x . x . . . x x . . . x", ""},
    {"采购退货清单", "x x . x . . . x . . . . .", ""},
    {"采购销售一览表", "x x . x . . x x . . . . .", ""},
    {"库存预警", ". x . x . . . x . . . . .", ""},
    {"有效期预警", ". x . x . . . x . . . . .", "validWarn"},
    {"入库日期预警", ". x . x . . . x . . . . .", "inDateWarn"},
    {"库存一览表", ". x . x . . . x x . . . .", ""},
    {"库存数量表", ". x . x . . . x x . . . .", "selfDefNo"},
    {"库存成本一览表", ". x . x . . . x x . . . .", "costPriceFrom notPrnLessZero"},
    {"进销存一览表", "x x x x . . x x . . . . .", "bigClass01"},
    {"库存历史表", "x x x x . . . x . . . . .", "viewCurKC bigClass01"},
    {"月份库存表", ". x x x . . . x . . . . .", "monthCut bigClass01"},
    {"库存余额明细表", "x x x x . . . x x . . . .", "firstGoods"},
    {"进销存明细台帐", "x x x x . . x x . . . . .", "firstGoods"},
    {"库存预售表", ". x . x . . . x x . . . .", "notPrnLessZero"},
    {"药品销售排行榜", "x x . x . . x x x x x . .", ""},
    {"销售业绩表", "x . . x . . . . . x . . .", ""},
    {"销售明细表", "x x . x x . x x x x . . x", ""},
    {"销售情况汇总表", "x x . x x . x x x x . . .", ""},
    {"销售情况月份汇总表", ". . . . . . . . . . . . .", "arrangeTab notFW2 kuNone2"},
    {"销售退货清单", "x x . x . . . x . . . . .", ""},
    {"代销药品销售汇总表", "x . . . . . . . . x . . .", ""},
    {"代销药品销售明细表", "x . . . . . . . . x . . .", ""},
    {"现金收支日报", "x . . . . . . . . . . . .", ""},
    {"月份收支汇总表", ". . . . . . . . . . . . .", "arrangeTab"},
    {"客户购物排行榜", "x . . . . x x . x x x . .", ""},
    {"客户购物汇总表", "x x . x x . x x . x . . .", ""},
    {"客户购物明细表", "x x . x x . x x x x . x .", ""},
    {"客户购物数量表", "x x . x . . x x . x . . .", ""},
    {"登录人员销售统计表", "x . . . . . . . x . . . .", ""},
    {"业务员销售排行榜", "x . . . . . . . . x x . .", ""},
    {"业务员销售明细表", "x . . . . x . . x x . . .", ""},
    {"仓库采购订单数量表", "x x . . . . . x x . . . .", ""},
    {"仓库供应商回执数量表", "x x . . . . . x x . . . .", ""},
    {"仓库入库数量表", "x x . . . . . x x . . . .", ""},
    {"仓库出库数量表", "x x . . . . . x x . . . .", ""},
    {"仓库库存数量表", ". x . . . . . x x . . . .", ""},
    {"仓库预留数量表", ". x . . . . . x x . . . .", ""},
};

// For each row, asks the rule for mode 'A' on that report under allOn. It compares the view with
// the row's marks, with its "Other" list and with the fields fixed for every statistics report.
TEST(BeginRptConditions, EveryReportShowsTheFieldsOfTheResultTable) {
    for (const ResultRow& row : resultTable) {
        const QString report = QString::fromUtf8(row.report);
        const ConditionView view = reports::ReportConditions(QLatin1Char('A'), report, allOn());
        const std::vector<std::string> marks = words(row.marks);
        // An ASSERT ends the whole test on a row with a wrong mark count, leaving the later rows
        // unchecked.
        ASSERT_EQ(marks.size(), columns.size()) << row.report;
        for (size_t i = 0; i < columns.size(); ++i)
            for (Field field : columns[i].fields)
                EXPECT_EQ(view.*field && !view.arrangeTab, marks[i] == "x")
                    << row.report << ": " << columns[i].name;

        const std::vector<std::string> other = words(row.other);
        // True when the name is one of the row's other words, found by a linear search.
        const auto listed = [&](const std::string& name) {
            return std::find(other.begin(), other.end(), name) != other.end();
        };
        // Checked in both directions: a listed field must be set and every unlisted name in
        // otherNames must be clear. So "库存预警", with an empty list, expects all ten clear.
        for (const std::string& name : words(otherNames))
            EXPECT_EQ(view.*fields().at(name), listed(name)) << row.report << ": " << name;
        // presetBigClass is compared as text. It must be "01" when the row lists bigClass01, as
        // "进销存一览表" does, and the empty string otherwise.
        EXPECT_EQ(view.presetBigClass, listed("bigClass01") ? "01" : "")
            << row.report << ": big class preset";
        // presetFirstGoods is a flag, set only for rows that list firstGoods, such as "库存余额明细表".
        EXPECT_EQ(view.presetFirstGoods, listed("firstGoods")) << row.report << ": first goods preset";
        // year and clearButton are expected on every row, whichever tab the report uses.
        EXPECT_TRUE(view.year && view.clearButton) << row.report;
        // The four record-table fields are expected clear for every mode 'A' report.
        EXPECT_FALSE(view.acceptor || view.inWareNo || view.paperSize || view.titleAndCertificate)
            << row.report;
    }
}

// The run tests a control's own visibility: the fields the rules show stay
// shown while their tab is out of sight.
TEST(BeginRptConditions, TheMonthlyMoneySummaryKeepsItsDatesShownBehindTheOtherTab) {
    // Both the tab swap and the dates are set, so the arrange tab hides the dates without the rule
    // clearing them. notFW2 and kuNone2, which "销售情况月份汇总表" lists, stay off for this report.
    const ConditionView view = reports::ReportConditions(QLatin1Char('A'), "月份收支汇总表", allOn());
    EXPECT_TRUE(view.arrangeTab);
    EXPECT_TRUE(view.dates);
    EXPECT_TRUE(view.year);
    EXPECT_FALSE(view.notFW2 || view.kuNone2);
}

// One row of the second test. what labels failures, and set changes the allOn parameters before
// the call. shown and hidden name fields expected set and clear; fields named in neither list are
// not checked.
struct Variation {
    const char* what;
    QChar mode;
    const char* report;
    void (*set)(BeginRptParams&);
    const char* shown;
    const char* hidden;
};

// Leaves allOn unchanged, for rows that test a report's own rule.
void noChange(BeginRptParams&) {}
void fourDirOff(BeginRptParams& p) {
    p.fourDir = false;
}
void viewSellerOff(BeginRptParams& p) {
    p.viewSeller = false;
}
void agentSaleOff(BeginRptParams& p) {
    p.agentSale = false;
}

// Fields that no mode 'B' record may show. Dates and the class fields are left out because records
// such as "药品购进记录" show them.
const char* const modeAFields =
    "goods store client seller notFW agentSale printZero kuNone sortQuantity sortDate "
    "shift hint validWarn inDateWarn costPriceFrom monthCut viewCurKC selfDefNo "
    "notPrnLessZero arrangeTab notFW2 kuNone2 clearButton";

// Each row checks only its named fields. Example: with fourDir off, "入库明细表" keeps bigClass and
// tinyClass but hides midClass, which the result table shows as on under allOn.
const Variation variations[] = {
    {"FourDir off", 'A', "入库明细表", fourDirOff, "bigClass tinyClass hint", "midClass"},
    {"FourDir off, record table", 'B', "药品购进记录", fourDirOff, "bigClass tinyClass", "midClass"},
    {"ViewSeller off", 'A', "客户购物排行榜", viewSellerOff, "notFW kuNone", "seller"},
    {"ViewSeller off", 'A', "业务员销售明细表", viewSellerOff, "dates kuNone", "seller"},
    {"AgentSale off", 'A', "入库明细表", agentSaleOff, "bigClass", "agentSale"},
    {"hint by the store alone", 'A', "销售业绩表", noChange, "store hint", "bigClass client"},
    {"no class, store or client", 'A', "现金收支日报", noChange, "dates", "hint"},
    {"no class, store or client", 'A', "登录人员销售统计表", noChange, "printZero", "hint"},
    {"purchase record", 'B', "药品购进记录", noChange, "dates bigClass midClass tinyClass",
     "acceptor inWareNo paperSize titleAndCertificate year"},
    {"purchase acceptance", 'B', "药品购进验收记录", noChange,
     "acceptor inWareNo paperSize titleAndCertificate", ""},
    {"device acceptance", 'B', "医疗器械进货验收记录", noChange, "acceptor inWareNo",
     "paperSize titleAndCertificate"},
    {"health food acceptance", 'B', "保健食品购进验收记录", noChange, "acceptor inWareNo",
     "paperSize titleAndCertificate"},
    {"stock-in acceptance", 'B', "药品入库验收记录", noChange, "acceptor inWareNo paperSize",
     "titleAndCertificate"},
    {"stock-in record", 'B', "药品入库记录", noChange, "acceptor inWareNo", "paperSize titleAndCertificate"},
    {"sales record", 'B', "药品销售记录", noChange, "dates bigClass tinyClass",
     "acceptor inWareNo paperSize titleAndCertificate"},
    {"order plan", 'B', "订货计划", noChange, "dates", "acceptor inWareNo paperSize titleAndCertificate"},
};

TEST(BeginRptConditions, ParametersAndRecordTablesChangeTheFields) {
    for (const Variation& v : variations) {
        BeginRptParams params = allOn();
        // Each row starts from a fresh allOn copy, so one row's change never carries into the
        // next.
        v.set(params);
        const ConditionView view = reports::ReportConditions(v.mode, QString::fromUtf8(v.report), params);
        for (const std::string& name : words(v.shown))
            EXPECT_TRUE(view.*fields().at(name)) << v.what << ", " << v.report << ": " << name;
        for (const std::string& name : words(v.hidden))
            EXPECT_FALSE(view.*fields().at(name)) << v.what << ", " << v.report << ": " << name;
        // A record table reads none of the statistics reports' fields.
        if (v.mode == QLatin1Char('B')) {
            // Every mode 'B' row must also have all of modeAFields clear, on top of its own lists.
            for (const std::string& name : words(modeAFields))
                EXPECT_FALSE(view.*fields().at(name)) << v.report << ": " << name;
        }
    }
}

// Sets hideFWItem on top of allOn and expects notFW clear for every report of the result table.
// This includes reports whose "不含服务" mark is x, such as "销售明细表".
TEST(BeginRptConditions, HidingServiceItemsHidesTheirBoxForEveryReport) {
    BeginRptParams params = allOn();
    params.hideFWItem = true;
    for (const ResultRow& row : resultTable) {
        const ConditionView view =
            reports::ReportConditions(QLatin1Char('A'), QString::fromUtf8(row.report), params);
        EXPECT_FALSE(view.notFW) << row.report;
    }
}

TEST(BeginRptConditions, TheFirstGoodsIsReadWithEachDialectsFirstRowsWord) {
    // The flag picks the first-row word, "top" or "FIRST". The comparison is exact, so the double
    // spaces and the trailing space are part of the expected text.
    EXPECT_EQ(reports::FirstGoodsSql(true), "select  top  1 Material_ID from aMaterial ");
    EXPECT_EQ(reports::FirstGoodsSql(false), "select  FIRST  1 Material_ID from aMaterial ");
}

} // namespace beginrptconditionstest
