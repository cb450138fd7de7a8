/*
 * Builds the SQL text of the sales reports. Every report reads the outbound lines table aOutMemo,
 * aliased a, and joins goods, class and unit where it prints their names. Each builder joins
 * together a fixed select, the run's shared condition fragments from RunTexts, its own group by,
 * an optional quantity having and an order by. Nothing is executed here; the caller runs the text.
 * The salessql helpers supply the sales and cost sums, the goods joins and the ranking order, so
 * the reports that use them word these parts the same way. Each where opens with "1=1" so that
 * every appended condition can start with " and".
 */
#include "reports/StockSalesReports/StockSalesReportsSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"
#include "reports/BeginRpt/BeginRptSql.h"

namespace reports::stocksales {

namespace salessql {

// The goods, their big class and their unit of measure, joined to the
// outbound lines `a`.
const QString goodsJoins =
    QStringLiteral("left join aMaterial b on a.Material_ID=b.Material_ID left join cMaterialBigType c on "
                   "b.Material_BigType = c.MaterialBigType_ID left join cMaterialUnit e on e.MaterialUnit_ID "
                   "= b.Material_Unit ");

// The period's sales amount of the grouped lines.
QString salesAmount() {
    // Callers alias this as CurOut_Amt or Out_Amt. It is an aggregate, so the select it sits in
    // needs a group by that lists every other selected column.
    return DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Out_UnitPrice"));
}

// The same quantity sum, valued at a.Unit_Price instead of the outbound price. The operator and
// salesman reports alias it CurIn_Amt and print it beside the sales amount, so cost and sales can
// be compared row by row.
QString costAmount() {
    return DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Unit_Price"));
}

// The order names the aliases CurOut_Amt and PerOut_Num, so it only fits a select that defines
// both, as the two ranking builders do. Descending order puts the largest seller first.
QString byQuantityOrAmount(bool byAmount) {
    return byAmount ? QStringLiteral(" order by CurOut_Amt DESC ")
                    : QStringLiteral(" order by PerOut_Num DESC ");
}

} // namespace salessql

// Drops every group whose summed quantity, cast through TDBVar::CastToQuantityNumeric, is zero.
// For example, a sale of 5 and a return of -5 in one group sum to 0 and the row disappears. The
// having must follow a group by.
QString QtyHaving() {
    return QStringLiteral(" having(") + TDBVar::CastToQuantityNumeric(QStringLiteral("sum(a.PerOut_Num)")) +
           QStringLiteral(")<>0 ");
}

// Returns one row per unit, big class and goods item, with its summed quantity and sales amount.
// nonZero appends the zero-quantity having after the group by, and byAmount chooses whether
// CurOut_Amt or PerOut_Num sorts the ranking.
QString GoodsRankingSql(const RunTexts& texts, bool nonZero, bool byAmount) {
    return QStringLiteral("select a.ComUnit_ID,a.Material_ID,b.Material_Name,c.MaterialBigType_Name,"
                          "e.MaterialUnit_Name,b.Material_Pattern,sum(a.PerOut_Num) as PerOut_Num, ") +
           salessql::salesAmount() +
           QStringLiteral(
               " as CurOut_Amt  from aOutMemo a left join aMaterial b on a.Material_ID=b.Material_ID "
               "left join CMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID left join "
               "cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit  where 1=1 ") +
           texts.CommonWhere + texts.OutAuditWhere + texts.OutStoreWhere + texts.OutDateWhere +
           texts.NoServiceWhere + texts.NoTransferWhere +
           QStringLiteral(" group by a.ComUnit_ID,MaterialBigType_Name,a.Material_ID,Material_Name,"
                          "MaterialUnit_Name,Material_Pattern ") +
           (nonZero ? QtyHaving() : QString()) + salessql::byQuantityOrAmount(byAmount);
}

// Returns one row per unit and outbound date, and also per store when byStore is set. The same
// store text is placed in both the select and the group by, so the two stay matched. FitPrice is
// quantity times (retail price minus outbound price): 2 units with a retail price of 10 sold at 8
// give 4.
QString SalesPerformanceSql(const RunTexts& texts, bool byStore) {
    // The report shows the box "不包含库间调拨": ticked, it leaves transfers
    // out here as on the other sales tables.
    const QString store = byStore ? QStringLiteral("a.OStorePos_ID,") : QString();
    return QStringLiteral("select a.ComUnit_ID,") + store + QStringLiteral("a.PerOut_Date,") +
           DecimalProductSum(QStringLiteral("PerOut_Num"), QStringLiteral("Out_UnitPrice")) +
           QStringLiteral(" as OShould_Amt, sum(") + Decimal(QStringLiteral("OReal_Amt")) +
           QStringLiteral(") as OReal_Amt,sum(") + Decimal(QStringLiteral("a.OShould_Amt")) +
           QLatin1Char('-') + Decimal(QStringLiteral("a.OReal_Amt")) + QStringLiteral(") as Owe_Amt, sum(") +
           Decimal(QStringLiteral("a.PerOut_Num")) + QStringLiteral("*(") +
           Decimal(QStringLiteral("a.Retail_Price")) + QLatin1Char('-') +
           Decimal(QStringLiteral("a.Out_UnitPrice")) +
           QStringLiteral(")) as FitPrice  from aOutMemo a where 1=1 ") + texts.CommonWhere +
           texts.OutAuditWhere + texts.OutStoreWhere + texts.OutDateWhere + texts.NoServiceWhere +
           texts.NoTransferWhere + QStringLiteral(" group by a.ComUnit_ID,") + store +
           QStringLiteral("a.PerOut_Date order by a.PerOut_Date ");
}

// Lines that share store, goods item, date, outbound price and client merge into one row. So sales
// of 3 and 2 to the same client at one price on one day print as a single row of 5. Rows sort by
// date, then store, then goods.
QString SalesDetailSql(const RunTexts& texts, bool nonZero) {
    // Lines of quantity 0 are dropped before the grouping: a day's return
    // that nets a sale to 0 still prints both as one row.
    return QStringLiteral("select a.ComUnit_ID,a.OStorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
                          "c.MaterialBigType_Name,e.MaterialUnit_Name,b.Material_Pattern,a.PerOut_Date,"
                          "sum(a.PerOut_Num) as PerOut_Num,a.Out_UnitPrice,") +
           salessql::salesAmount() + QStringLiteral(" as Out_Amt,a.Client_Name  from aOutMemo a ") +
           salessql::goodsJoins +
           QStringLiteral(
               " left join aStorePos f on f.StorePos_ID = a.OStorePos_ID and a.ComUnit_ID=f.ComUnit_ID "
               " where 1=1 ") +
           texts.CommonWhere + texts.OutAuditWhere + texts.OutStoreWhere +
           (nonZero ? QStringLiteral(" and a.PerOut_Num<>0 ") : QString()) + texts.OutDateWhere +
           texts.NoServiceWhere + texts.NoTransferWhere +
           QStringLiteral(
               " group by  a.ComUnit_ID,a.OStorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name,"
               " c.MaterialBigType_Name,e.MaterialUnit_Name,b.Material_Pattern,a.PerOut_Date,"
               "a.Out_UnitPrice,a.Client_Name  order by a.PerOut_Date,a.OStorePos_ID,a.Material_ID ");
}

// The grouping includes the outbound price, so a goods item sold at 8 and at 9 during the period
// yields two rows. Rows sort by goods id.
QString SalesSummarySql(const RunTexts& texts, bool nonZero) {
    return QStringLiteral("select a.ComUnit_ID,a.Material_ID,b.Material_Name, c.MaterialBigType_Name,"
                          "e.MaterialUnit_Name,b.Material_Pattern, a.Out_UnitPrice,sum(a.PerOut_Num) as "
                          "PerOut_Num, ") +
           salessql::salesAmount() + QStringLiteral(" as CurOut_Amt  from aOutMemo a ") +
           salessql::goodsJoins + QStringLiteral(" where 1=1 ") + texts.CommonWhere + texts.OutAuditWhere +
           texts.OutStoreWhere + texts.OutDateWhere + texts.NoServiceWhere + texts.NoTransferWhere +
           QStringLiteral(" group by a.ComUnit_ID,MaterialBigType_Name,a.Material_ID,Material_Name,"
                          "MaterialUnit_Name,Material_Pattern,Out_UnitPrice ") +
           (nonZero ? QtyHaving() : QString()) + QStringLiteral(" order by a.Material_ID ");
}

// The report is bounded by the calendar year only: the year part of the date must equal the quoted
// year. The run's store, date and service texts are not appended; noService adds its own big-type
// check instead. The `month` expression appears in both the select and the group by, so each row
// is one month of a goods item at one price. QtyHaving is always appended here, whatever the
// options.
QString MonthlySalesSql(const RunTexts& texts, int year, bool noService) {
    const QString month = TDBVar::BuildDateTextExpr(7, QStringLiteral("a.PerOut_Date"));
    const QString yearOf = TDBVar::BuildDatePartExpr(QStringLiteral("yyyy"), QStringLiteral("a.PerOut_Date"));
    return QStringLiteral(
               "select a.ComUnit_ID,b.Material_Name,  c.MaterialBigType_Name,e.MaterialUnit_Name,  "
               "b.Material_Pattern, a.Out_UnitPrice,") +
           month + QStringLiteral(" as PerOut_Date, sum(a.PerOut_Num) as PerOut_Num, ") +
           salessql::salesAmount() + QStringLiteral(" as CurOut_Amt   from aOutMemo a  ") +
           salessql::goodsJoins + QStringLiteral(" where 1=1 and ") + yearOf + QLatin1Char('=') +
           db::quote(QString::number(year)) + QLatin1Char(' ') + texts.CommonWhere + texts.OutAuditWhere +
           (noService ? QStringLiteral(" and b.Material_BigType<>'FW' ") : QString()) +
           texts.NoTransferWhere + QStringLiteral(" group by a.ComUnit_ID,MaterialBigType_Name,") + month +
           QStringLiteral(",  Material_Name,MaterialUnit_Name,Material_Pattern,Out_UnitPrice") + QtyHaving() +
           QStringLiteral(" order by a.ComUnit_ID,PerOut_Date ");
}

// Returns one row per returned line, with no grouping. Only lines of negative quantity are read,
// and both quantity and amount are negated, so a line of -3 at 12 prints as 3 and 36. The service
// and transfer texts are not appended.
QString SalesReturnsSql(const RunTexts& texts) {
    return QStringLiteral(
               "select a.ComUnit_ID,a.OStorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
               "c.MaterialBigType_Name,e.MaterialUnit_Name,a.Out_Name,a.OutRemark,b.Material_Pattern,  "
               "a.PerOut_Date,(-1*a.PerOut_Num) as PerOut_Num,  ") +
           Decimal(QStringLiteral("(-1*a.PerOut_Num)")) + QLatin1Char('*') +
           Decimal(QStringLiteral("Out_UnitPrice")) +
           QStringLiteral(
               " as CurOut_Amt,a.Client_Name  from aOutMemo a   left join aMaterial b on "
               "a.Material_ID=b.Material_ID  left join cMaterialBigType c on b.Material_BigType = "
               "c.MaterialBigType_ID   left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit  "
               "left join aStorePos f on f.StorePos_ID = a.OStorePos_ID and a.ComUnit_ID=f.ComUnit_ID  "
               "where 1=1 and PerOut_Num<0 ") +
           texts.CommonWhere + texts.OutAuditWhere + texts.OutStoreWhere + texts.OutDateWhere;
}

// Groups by unit, entry person, entry date and big class, with cost printed beside sales. No store
// or transfer condition is appended, and nonZero adds the zero-quantity having.
QString OperatorSalesSql(const RunTexts& texts, bool nonZero) {
    return QStringLiteral("select a.ComUnit_ID, c.MaterialBigType_Name, a.Input_Man,  a.Input_Date,"
                          "sum(a.PerOut_Num) as PerOut_Num , ") +
           salessql::costAmount() + QStringLiteral(" as CurIn_Amt, ") + salessql::salesAmount() +
           QStringLiteral(
               " as CurOut_Amt    from aOutMemo a  left join aMaterial b on a.Material_ID=b.Material_ID "
               " left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID  where 1=1 ") +
           texts.CommonWhere + texts.OutAuditWhere + texts.OutDateWhere + texts.NoServiceWhere +
           QStringLiteral(" group by a.ComUnit_ID,a.Input_Man,a.Input_Date,c.MaterialBigType_Name ") +
           (nonZero ? QtyHaving() : QString());
}

// Groups by unit and Co_Seller, with cost, quantity, sales and summed TrafficFee. No store or
// service condition is appended and there is no zero having, so byAmount only chooses the ranking
// order.
QString SalesmanRankingSql(const RunTexts& texts, bool byAmount) {
    return QStringLiteral("select a.ComUnit_ID,a.Co_Seller, ") + salessql::costAmount() +
           QStringLiteral(" as CurIn_Amt,  sum(a.PerOut_Num) as PerOut_Num, ") + salessql::salesAmount() +
           QStringLiteral(" as CurOut_Amt,sum(") + Decimal(QStringLiteral("TrafficFee")) +
           QStringLiteral(") as TrafficFee  from aOutMemo a  where 1=1 ") + texts.CommonWhere +
           texts.OutAuditWhere + texts.OutDateWhere + texts.NoTransferWhere +
           QStringLiteral(" group by a.ComUnit_ID,a.Co_Seller ") + salessql::byQuantityOrAmount(byAmount);
}

} // namespace reports::stocksales
