/*
 * Builds the report centre's tree and recognises the reports that run directly. ReportGroups
 * returns the two record groups for mode 'B' and the statistics groups for any other mode. Within
 * those groups, entries tied to a system parameter are dropped by shownReports when it is off, and
 * the goods and salesman words are put into the names. DirectReportOf finds a report name by exact
 * match in a fixed table, building the goods-word name from the same parameters as the tree, so
 * both produce the same text.
 */
#include "reports/BeginRpt/BeginRptTree.h"

#include <utility>

namespace reports {

namespace beginrpt::tree {

// shown defaults to true, so an entry without a parameter is written just as its name.
struct GatedReport {
    QString name;
    bool shown = true;
};

// Keeps the given order and drops each entry whose flag is false.
QStringList shownReports(std::initializer_list<GatedReport> reports) {
    QStringList names;
    for (const GatedReport& report : reports) {
        if (report.shown)
            names << report.name;
    }
    return names;
}

std::vector<ReportGroup> statisticsGroups(const BeginRptParams& p) {
    const QString& gw = p.goodsWord;
    const QString& st = p.sellerWord;
    // The first three groups carry fixed numbers and are always present. Only single entries
    // inside them depend on parameters, so a hidden entry never changes the numbering.
    std::vector<ReportGroup> groups{
        {QStringLiteral("1.采购报表"), shownReports({{QStringLiteral("入库明细表")},
                                                     {QStringLiteral("采购退货清单")},
                                                     {QStringLiteral("采购销售一览表"), p.viewReceipt}})},
        {QStringLiteral("2.库存报表"), shownReports({{QStringLiteral("库存预警")},
                                                     {QStringLiteral("有效期预警"), p.viewValidDate},
                                                     {QStringLiteral("入库日期预警")},
                                                     {QStringLiteral("库存滞留周期表")},
                                                     {QStringLiteral("滞销") + gw + QStringLiteral("预警")},
                                                     {QStringLiteral("库存一览表")},
                                                     {QStringLiteral("库存数量表")},
                                                     {QStringLiteral("库存成本一览表")},
                                                     {QStringLiteral("进销存一览表")},
                                                     {QStringLiteral("库存历史表")},
                                                     {QStringLiteral("月份库存表")},
                                                     {QStringLiteral("库存余额明细表")},
                                                     {QStringLiteral("进销存明细台帐")},
                                                     {QStringLiteral("库存预售表")}})},
        {QStringLiteral("3.销售报表"),
         shownReports({{gw + QStringLiteral("销售排行榜")},
                       {QStringLiteral("销售业绩表")},
                       {QStringLiteral("销售明细表")},
                       {QStringLiteral("销售情况汇总表")},
                       {QStringLiteral("销售情况月份汇总表")},
                       {QStringLiteral("销售退货清单")},
                       {QStringLiteral("代销") + gw + QStringLiteral("销售汇总表"), p.agentSale},
                       {QStringLiteral("代销") + gw + QStringLiteral("销售明细表"), p.agentSale},
                       {QStringLiteral("销售利润表")}})},
    };
    // The groups after the third are numbered by their place, so hiding the
    // client group closes the gap.
    const auto numbered = [&groups](const QString& title, QStringList reports) {
        // The number is the group count plus one at the time of the push: finance is 4, clients 5,
        // staff 6 and stores 7. With hideClients set, staff becomes 5 and stores 6.
        groups.push_back({QString::number(groups.size() + 1) + title, std::move(reports)});
    };
    numbered(QStringLiteral(".财务报表"),
             {QStringLiteral("现金收支日报"), QStringLiteral("月份收支汇总表"), QStringLiteral("客户欠款表"),
              QStringLiteral("客户收款汇总表"), QStringLiteral("收款提示表"), QStringLiteral("付款提示表")});
    if (!p.hideClients)
        numbered(QStringLiteral(".客户报表"),
                 {QStringLiteral("客户购物排行榜"), QStringLiteral("客户购物汇总表"),
                  QStringLiteral("客户购物明细表"), QStringLiteral("客户购物数量表"),
                  QStringLiteral("客户销售汇总表"), QStringLiteral("客户消费明细表")});
    // The two operator reports have no parameter, so this group is never empty; the salesman
    // reports appear only with viewSeller.
    numbered(QStringLiteral(".人员报表"), shownReports({{QStringLiteral("登录人员销售日报")},
                                                        {QStringLiteral("登录人员销售统计表")},
                                                        {st + QStringLiteral("销售排行榜"), p.viewSeller},
                                                        {st + QStringLiteral("销售明细表"), p.viewSeller}}));
    numbered(QStringLiteral(".仓库报表"),
             shownReports({{QStringLiteral("仓库采购订单数量表")},
                           {QStringLiteral("仓库供应商回执数量表"), p.viewReceipt},
                           {QStringLiteral("仓库入库数量表")},
                           {QStringLiteral("仓库库存数量表")},
                           {QStringLiteral("仓库预留数量表"), p.viewHold},
                           {QStringLiteral("仓库出库数量表")}}));
    return groups;
}

// No entry here depends on a parameter; only the goods word changes the names.
std::vector<ReportGroup> recordGroups(const BeginRptParams& p) {
    const QString& gw = p.goodsWord;
    return {
        {QStringLiteral("1.采购"),
         {gw + QStringLiteral("购进记录"), gw + QStringLiteral("购进验收记录"),
          QStringLiteral("医疗器械进货验收记录"), QStringLiteral("保健食品购进验收记录"),
          gw + QStringLiteral("入库记录"), gw + QStringLiteral("入库验收记录"),
          QStringLiteral("购进") + gw + QStringLiteral("退回记录"), QStringLiteral("订货计划"),
          QStringLiteral("订货记录")}},
        {QStringLiteral("2.销售"),
         {gw + QStringLiteral("销售记录"), gw + QStringLiteral("出库复核记录"),
          QStringLiteral("售后") + gw + QStringLiteral("退回记录"),
          QStringLiteral("售后退回") + gw + QStringLiteral("检查验收记录"),
          QStringLiteral("购货单位订货记录")}},
    };
}

} // namespace beginrpt::tree

// Any mode other than 'B' gets the statistics tree.
std::vector<ReportGroup> ReportGroups(QChar mode, const BeginRptParams& params) {
    return mode == QLatin1Char('B') ? beginrpt::tree::recordGroups(params)
                                    : beginrpt::tree::statisticsGroups(params);
}

DirectReport DirectReportOf(const QString& reportName, const BeginRptParams& params) {
    // The table is scanned in order and the first matching name wins; the goods-word entry uses
    // params, so it matches the name shown in the tree.
    const std::pair<QString, DirectReport> direct[] = {
        {QStringLiteral("客户欠款表"), DirectReport::ClientDebt},
        {QStringLiteral("客户收款汇总表"), DirectReport::ClientCollection},
        {QStringLiteral("客户销售汇总表"), DirectReport::ClientSales},
        {QStringLiteral("客户消费明细表"), DirectReport::ClientConsumption},
        {QStringLiteral("销售利润表"), DirectReport::SalesProfit},
        {QStringLiteral("滞销") + params.goodsWord + QStringLiteral("预警"), DirectReport::UnsalableGoods},
        {QStringLiteral("库存滞留周期表"), DirectReport::StockDwell},
        {QStringLiteral("收款提示表"), DirectReport::CollectionReminder},
        {QStringLiteral("付款提示表"), DirectReport::PaymentReminder},
        {QStringLiteral("登录人员销售日报"), DirectReport::OperatorDailySales},
    };
    for (const auto& [name, report] : direct) {
        if (name == reportName)
            return report;
    }
    // Any name not in the table gives None, including every record report.
    return DirectReport::None;
}

bool IsDirectReport(const QString& reportName, const BeginRptParams& params) {
    return DirectReportOf(reportName, params) != DirectReport::None;
}

} // namespace reports
