#pragma once

#include <QDate>
#include <QString>

// The statements of the purchase, stock-listing, sales and staff reports,
// each built from the report run's shared texts (every user value already
// quoted there) for the current database kind. Ledger `a` is the stock-in
// lots (aAuditor) or the outbound lines (aOutMemo); `b` the goods. Money is
// summed in decimals (reports::DecimalProductSum), so a total equals the sum
// of its printed rows to the cent.
namespace reports {

struct RunTexts;

namespace stocksales {

// " and substring(a.Material_ID from 1 for 2)<>'FW' " in the current kind's
// words: the goods item is no service.
QString NotServiceId();
// " having(" + sum(a.PerOut_Num) at the quantity decimals + ")<>0 ".
QString QtyHaving();

// Purchases and stock listings (stock-in lots).

// "入库明细表": the period's stock-in lines without bill type 7 and services;
// nonZero leaves out lines of quantity 0.
QString StockInDetailSql(const RunTexts& texts, bool nonZero);
// "采购退货清单": stock-in lines of negative quantity, shown positive.
QString PurchaseReturnsSql(const RunTexts& texts);
// "库存一览表": stock per store, goods item and lot price.
QString StockListSql(const RunTexts& texts);
// "库存成本一览表": stock per store and goods item valued at the catalogue's
// cost price (dictionaryPrice) or at the lot price, which lists only goods
// with stock in some store; positiveOnly keeps sums above 0, else the run's
// zero condition holds.
QString StockCostSql(const RunTexts& texts, bool dictionaryPrice, bool positiveOnly);
// "库存预售表": stock valued at the retail price, or the wholesale price
// when jobPrice; positiveOnly as above.
QString StockSellSql(const RunTexts& texts, bool jobPrice, bool positiveOnly);

// "进销存一览表": one row per goods item of the classes (and goods item) with
// the period's stock-in quantity and amount, outbound quantity and sales
// amount, the closing stock and its value and the opening stock, in one
// statement over the ledgers.
struct StockFlowConditions {
    QString unit;                          // the current company unit
    QString bigClass, midClass, tinyClass; // trimmed; empty: any (mid: also when hidden)
    QString goods;                         // trimmed; empty: any (also when hidden)
    QDate start, end;
    QDate today; // an end before it gives the stock at the end date
};
QString StockFlowSql(const RunTexts& texts, const StockFlowConditions& conditions);

// Sales and staff (outbound lines).

// GW + "销售排行榜": per goods item, by quantity or by amount descending.
QString GoodsRankingSql(const RunTexts& texts, bool nonZero, bool byAmount);
// "销售业绩表": per day (and store when byStore).
QString SalesPerformanceSql(const RunTexts& texts, bool byStore);
// "销售明细表": per store, goods item, day, price and client; nonZero leaves
// out lines of quantity 0.
QString SalesDetailSql(const RunTexts& texts, bool nonZero);
// "销售情况汇总表": per goods item and price.
QString SalesSummarySql(const RunTexts& texts, bool nonZero);
// "销售情况月份汇总表": per month of `year`, goods name and price;
// noService leaves out the class "FW".
QString MonthlySalesSql(const RunTexts& texts, int year, bool noService);
// "销售退货清单": outbound lines of negative quantity, shown positive.
QString SalesReturnsSql(const RunTexts& texts);
// "登录人员销售统计表": per entering operator, day and big class.
QString OperatorSalesSql(const RunTexts& texts, bool nonZero);
// ST + "销售排行榜": per salesman, by quantity or by amount descending.
QString SalesmanRankingSql(const RunTexts& texts, bool byAmount);

// Consignment goods sold in the period with their cost, quantity, sales
// amount and the goods item's stock over every lot of the unit: summed per
// big class, or (detail, which also reads the store) per goods name and
// origin.
QString AgentSalesSummarySql(const RunTexts& texts);
QString AgentSalesDetailSql(const RunTexts& texts);

} // namespace stocksales

} // namespace reports
