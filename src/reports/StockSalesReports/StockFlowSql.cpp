#include "reports/StockSalesReports/StockSalesReportsSql.h"

#include "platform/db/SqlText.h"
#include "reports/BeginRpt/BeginRptSql.h"

namespace reports::stocksales {

namespace stockflowsql {

QString dateText(const QDate& date) {
    return db::quote(date.toString(QStringLiteral("yyyy-MM-dd")));
}

// The run's period on a ledger's date column, as the shared texts word it;
// built from the dates, so the report reads its period whatever the form shows.
QString period(const char* column, const StockFlowConditions& conditions) {
    return QStringLiteral(" and ") + QLatin1String(column) + QStringLiteral(" between ") +
           dateText(conditions.start) + QStringLiteral(" and ") + dateText(conditions.end) + QLatin1Char(' ');
}

// The classes of the goods listed, as the fields name them.
QString classIds(const StockFlowConditions& conditions) {
    QString ids;
    if (!conditions.bigClass.isEmpty())
        ids += QStringLiteral(" and b.Material_BigType=") + db::quote(conditions.bigClass) + QLatin1Char(' ');
    if (!conditions.midClass.isEmpty())
        ids += QStringLiteral(" and b.MidType_ID=") + db::quote(conditions.midClass) + QLatin1Char(' ');
    if (!conditions.tinyClass.isEmpty())
        ids +=
            QStringLiteral(" and b.Material_TinyType=") + db::quote(conditions.tinyClass) + QLatin1Char(' ');
    return ids;
}

QString goodsId(const char* alias, const StockFlowConditions& conditions) {
    if (conditions.goods.isEmpty())
        return {};
    return QStringLiteral(" and ") + QLatin1String(alias) + QStringLiteral(".Material_ID=") +
           db::quote(conditions.goods) + QLatin1Char(' ');
}

// "sum(case when 1=1 <conditions> then <value> else 0 end)": a figure of the
// rows that meet conditions of their own inside a grouping that reads more.
QString sumWhen(const QString& conditions, const QString& value) {
    return QStringLiteral("sum(case when 1=1 ") + conditions + QStringLiteral(" then ") + value +
           QStringLiteral(" else 0 end)");
}

QString decimalProduct(const QString& quantity, const QString& price) {
    return Decimal(quantity) + QLatin1Char('*') + Decimal(price);
}

// One ledger read once and grouped per goods item, in the six figures'
// order (In_Num, In_Amt, Stock_Num, Stock_Amt, PerOut_Num, CurOut_Amt).
// Only goods of the listed classes are shown, so when the goods are joined
// anyway (a condition names them) the classes limit the reading as well.
QString grouped(const QString& table, const QString& where, const QStringList& figures,
                const QString& goodsConditions, const StockFlowConditions& conditions) {
    const QString listed = classIds(conditions);
    const bool joinGoods = !listed.isEmpty() || goodsConditions.contains(QLatin1String("b."));
    return QStringLiteral("select a.Material_ID,") + figures.join(QLatin1Char(',')) +
           QStringLiteral(" from ") + table + QStringLiteral(" a") +
           (joinGoods ? QStringLiteral(" join aMaterial b on a.Material_ID=b.Material_ID") : QString()) +
           QStringLiteral(" where 1=1 ") + where + (joinGoods ? listed : QString()) +
           QStringLiteral(" group by a.Material_ID");
}

} // namespace stockflowsql

// The figures are those of the report's former scratch-table fill, read in
// one pass per ledger:
// - the period's stock-ins and outbound lines under the run's conditions
//   (unit, classes, consignment, audit, store, no services);
// - the closing stock: with the end date today or later the lots' stock now
//   under the same conditions; with an earlier end date the stock-ins up to
//   it minus the outbound lines up to it (valued at the line's cost), under
//   the unit, audit and store only;
// - the opening stock: closing minus the period's net inflow.
QString StockFlowSql(const RunTexts& texts, const StockFlowConditions& conditions) {
    using namespace stockflowsql;
    const QString unit = QStringLiteral(" and a.ComUnit_ID=") + db::quote(conditions.unit) + QLatin1Char(' ');
    const QString goodsConditions = texts.CommonWhere + texts.NoServiceWhere;
    const QString inPeriod = period("In_Date", conditions);
    const QString outPeriod = period("PerOut_Date", conditions);
    const QString inAmount = decimalProduct(QStringLiteral("a.In_Num"), QStringLiteral("a.Unit_Price"));
    const QString saleAmount =
        decimalProduct(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Out_UnitPrice"));
    const QString zero = QStringLiteral("0");

    QString lotsWhere = unit + goodsId("a", conditions) + texts.InAuditWhere + texts.InStoreWhere;
    QString outboundWhere = unit + goodsId("a", conditions) + texts.OutAuditWhere + texts.OutStoreWhere;
    QStringList lots, outbound;
    if (conditions.end < conditions.today) {
        // Every row up to the end date counts to the closing stock, the
        // outbound lines at their cost; the period's figures keep the run's
        // conditions.
        lotsWhere += QStringLiteral(" and a.In_Date<=") + dateText(conditions.end) + QLatin1Char(' ');
        lots = {sumWhen(goodsConditions + inPeriod, QStringLiteral("a.In_Num")),
                sumWhen(goodsConditions + inPeriod, inAmount),
                QStringLiteral("sum(a.In_Num)"),
                QStringLiteral("sum(") + inAmount + QLatin1Char(')'),
                zero,
                zero};
        outboundWhere += QStringLiteral(" and a.PerOut_Date<=") + dateText(conditions.end) + QLatin1Char(' ');
        outbound = {zero,
                    zero,
                    QStringLiteral("-sum(a.PerOut_Num)"),
                    QLatin1Char('-') +
                        DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Unit_Price")),
                    sumWhen(goodsConditions + outPeriod, QStringLiteral("a.PerOut_Num")),
                    sumWhen(goodsConditions + outPeriod, saleAmount)};
    } else {
        // The stock now: every lot under the run's conditions.
        lotsWhere += goodsConditions;
        lots = {sumWhen(inPeriod, QStringLiteral("a.In_Num")),
                sumWhen(inPeriod, inAmount),
                QStringLiteral("sum(a.In_Num-a.Out_Num)"),
                DecimalProductSum(QStringLiteral("a.In_Num-a.Out_Num"), QStringLiteral("a.Unit_Price")),
                zero,
                zero};
        outboundWhere += goodsConditions + outPeriod;
        outbound = {zero,
                    zero,
                    zero,
                    zero,
                    QStringLiteral("sum(a.PerOut_Num)"),
                    DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Out_UnitPrice"))};
    }
    const QStringList names = {QStringLiteral("In_Num"),     QStringLiteral("In_Amt"),
                               QStringLiteral("Stock_Num"),  QStringLiteral("Stock_Amt"),
                               QStringLiteral("PerOut_Num"), QStringLiteral("CurOut_Amt")};
    for (int i = 0; i < names.size(); ++i)
        lots[i] += QStringLiteral(" as ") + names[i];

    // The ledgers are grouped first and the goods joined to the sums: a
    // goods item without a row in either ledger has five zero figures and is
    // left out anyway. The opening stock is closing minus (in - out), so it
    // is zero when those three are, and a closing amount only stands beside
    // a closing stock: the three leave out the rows whose five figures are
    // all zero.
    return QStringLiteral("select cast(") + db::quote(conditions.unit) +
           QStringLiteral(" as varchar(15)) as ComUnit_ID,c.MaterialBigType_Name,b.Material_ID,"
                          "b.Material_Name,e.MaterialUnit_Name,b.Material_Pattern,"
                          "s.Remain_Num-(s.In_Num-s.PerOut_Num) as Prior_Num,s.In_Num,s.In_Amt,s.Remain_Num,"
                          "case when s.Remain_Num=0 then 0 else s.Stock_Amt end as Remain_Amt,"
                          "s.PerOut_Num,s.CurOut_Amt"
                          " from (select x.Material_ID,sum(x.In_Num) as In_Num,sum(x.In_Amt) as In_Amt,"
                          "sum(x.Stock_Num) as Remain_Num,sum(x.Stock_Amt) as Stock_Amt,"
                          "sum(x.PerOut_Num) as PerOut_Num,sum(x.CurOut_Amt) as CurOut_Amt from (") +
           grouped(QStringLiteral("aAuditor"), lotsWhere, lots, goodsConditions, conditions) +
           QStringLiteral(" union all ") +
           grouped(QStringLiteral("aOutMemo"), outboundWhere, outbound, goodsConditions, conditions) +
           QStringLiteral(") x group by x.Material_ID) s"
                          " join aMaterial b on b.Material_ID=s.Material_ID"
                          " left join cMaterialBigType c on b.Material_BigType=c.MaterialBigType_ID"
                          " left join cMaterialUnit e on e.MaterialUnit_ID=b.Material_Unit"
                          " where 1=1 ") +
           classIds(conditions) + goodsId("b", conditions) +
           QStringLiteral(" and b.Material_ID<>''"
                          " and (s.In_Num<>0 or s.Remain_Num<>0 or s.PerOut_Num<>0)"
                          " order by b.Material_ID");
}

} // namespace reports::stocksales
