/*
 * Checks the report tree that ReportGroups builds for each mode from the parameters, and which
 * reports IsDirectReport marks. treeLines flattens the groups into caption and caption/report
 * lines, so one list comparison covers order, membership and group numbering at once. The gate
 * test builds each expectation from the all-on tree by removing lines and renaming group captions.
 * Any change to the rest of the tree therefore fails it too.
 */
#include "reports/BeginRpt/BeginRptTree.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using reports::BeginRptParams;
using reports::ReportGroup;

namespace {

// Turns on the five gates the tree tests vary; goodsWord supplies the "药品" in report names such as
// "滞销药品预警", and fields not set keep their defaults.
BeginRptParams everyReportOn() {
    BeginRptParams p;
    p.goodsWord = "药品";
    p.sellerWord = "业务员";
    p.viewSeller = p.agentSale = p.viewReceipt = p.viewValidDate = p.viewHold = true;
    return p;
}

// "caption" for a group, "caption/report" for each report, in tree order.
QStringList treeLines(const std::vector<ReportGroup>& groups) {
    // Example: group "1.采购报表" gives the line "1.采购报表" and then "1.采购报表/入库明细表" and one such line
    // for each of its other reports.
    QStringList lines;
    for (const ReportGroup& group : groups) {
        lines << group.caption;
        for (const QString& report : group.reports)
            lines << group.caption + "/" + report;
    }
    return lines;
}

} // namespace

TEST(BeginRptTree, StatisticsTreeWithEveryReportOn) {
    const std::vector<ReportGroup> groups = reports::ReportGroups(QLatin1Char('A'), everyReportOn());
    const std::vector<ReportGroup> expected = {
        {"1.采购报表", {"入库明细表", "采购退货清单", "采购销售一览表"}},
        {"2.库存报表",
         {"库存预警", "有效期预警", "入库日期预警", "库存滞留周期表", "滞销药品预警", "库存一览表",
          "库存数量表", "库存成本一览表", "进销存一览表", "库存历史表", "月份库存表", "库存余额明细表",
          "进销存明细台帐", "库存预售表"}},
        {"3.销售报表",
         {"药品销售排行榜", "销售业绩表", "销售明细表", "销售情况汇总表", "销售情况月份汇总表",
          "销售退货清单", "代销药品销售汇总表", "代销药品销售明细表", "销售利润表"}},
        {"4.财务报表",
         {"现金收支日报", "月份收支汇总表", "客户欠款表", "客户收款汇总表", "收款提示表", "付款提示表"}},
        {"5.客户报表",
         {"客户购物排行榜", "客户购物汇总表", "客户购物明细表", "客户购物数量表", "客户销售汇总表",
          "客户消费明细表"}},
        {"6.人员报表", {"登录人员销售日报", "登录人员销售统计表", "业务员销售排行榜", "业务员销售明细表"}},
        {"7.仓库报表",
         {"仓库采购订单数量表", "仓库供应商回执数量表", "仓库入库数量表", "仓库库存数量表", "仓库预留数量表",
          "仓库出库数量表"}},
    };
    EXPECT_EQ(treeLines(groups), treeLines(expected));
    // Seven group lines and 48 report lines, the groups holding 3, 14, 9, 6, 6, 4 and 6 reports.
    EXPECT_EQ(treeLines(groups).size(), 7 + 48);
}

// Each parameter off takes its reports out and nothing else; hiding the
// client group numbers the groups after it one lower.
TEST(BeginRptTree, ParameterGates) {
    struct Case {
        const char* name;
        std::function<void(BeginRptParams&)> change;
        QStringList gone;
        QStringList renamed; // "old=new" group captions
    };
    const Case cases[] = {
        {"ViewReceipt",
         [](BeginRptParams& p) { p.viewReceipt = false; },
         {"1.采购报表/采购销售一览表", "7.仓库报表/仓库供应商回执数量表"},
         {}},
        {"ViewValid_Date", [](BeginRptParams& p) { p.viewValidDate = false; }, {"2.库存报表/有效期预警"}, {}},
        {"AgentSale",
         [](BeginRptParams& p) { p.agentSale = false; },
         {"3.销售报表/代销药品销售汇总表", "3.销售报表/代销药品销售明细表"},
         {}},
        {"ViewSeller",
         [](BeginRptParams& p) { p.viewSeller = false; },
         {"6.人员报表/业务员销售排行榜", "6.人员报表/业务员销售明细表"},
         {}},
        {"ViewHold", [](BeginRptParams& p) { p.viewHold = false; }, {"7.仓库报表/仓库预留数量表"}, {}},
        {"client management hidden",
         [](BeginRptParams& p) { p.hideClients = true; },
         {"5.客户报表", "5.客户报表/客户购物排行榜", "5.客户报表/客户购物汇总表", "5.客户报表/客户购物明细表",
          "5.客户报表/客户购物数量表", "5.客户报表/客户销售汇总表", "5.客户报表/客户消费明细表"},
         {"6.人员报表=5.人员报表", "7.仓库报表=6.仓库报表"}},
    };
    const QStringList all = treeLines(reports::ReportGroups(QLatin1Char('A'), everyReportOn()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeginRptParams params = everyReportOn();
        c.change(params);
        QStringList expected = all;
        // removeOne drops only one copy, which is enough because every line carries its group's
        // caption and so is unique.
        for (const QString& line : c.gone)
            expected.removeOne(line);
        for (const QString& rename : c.renamed) {
            // Example: "6.人员报表=5.人员报表" splits into from "6.人员报表" and to "5.人员报表"; section from
            // field 1 keeps the rest after the first "=".
            const QString from = rename.section('=', 0, 0), to = rename.section('=', 1);
            // The pattern is anchored and escaped. Only lines that begin with the old caption
            // change, the group line and its report lines alike, and the "." in the caption
            // matches only a dot.
            expected.replaceInStrings(QRegularExpression("^" + QRegularExpression::escape(from)), to);
        }
        EXPECT_EQ(treeLines(reports::ReportGroups(QLatin1Char('A'), params)), expected);
    }
}

TEST(BeginRptTree, RecordTablesTreeTakesTheGoodsWordAndNoGate) {
    BeginRptParams params; // every gate off: the record tables have none
    params.goodsWord = "商品";
    const std::vector<ReportGroup> expected = {
        {"1.采购",
         {"商品购进记录", "商品购进验收记录", "医疗器械进货验收记录", "保健食品购进验收记录", "商品入库记录",
          "商品入库验收记录", "购进商品退回记录", "订货计划", "订货记录"}},
        {"2.销售",
         {"商品销售记录", "商品出库复核记录", "售后商品退回记录", "售后退回商品检查验收记录",
          "购货单位订货记录"}},
    };
    // Mode 'B' puts the goods word into its record names, giving "商品购进记录" here.
    EXPECT_EQ(treeLines(reports::ReportGroups(QLatin1Char('B'), params)), treeLines(expected));
}

TEST(BeginRptTree, TheTenReportsThatAreWindowsOfTheirOwn) {
    BeginRptParams params = everyReportOn();
    params.goodsWord = "商品";
    QStringList direct;
    for (const QString& line : treeLines(reports::ReportGroups(QLatin1Char('A'), params))) {
        // Group lines hold no "/", so section returns an empty text and they are skipped.
        const QString report = line.section('/', 1);
        if (!report.isEmpty() && reports::IsDirectReport(report, params))
            direct << report;
    }
    EXPECT_EQ(direct, QStringList({"库存滞留周期表", "滞销商品预警", "销售利润表", "客户欠款表",
                                   "客户收款汇总表", "收款提示表", "付款提示表", "客户销售汇总表",
                                   "客户消费明细表", "登录人员销售日报"}));
    // With goodsWord "商品" the tree names this report "滞销商品预警", so the "药品" spelling is not taken
    // as a direct report.
    EXPECT_FALSE(reports::IsDirectReport("滞销药品预警", params)) << "the goods word in use decides";
}
