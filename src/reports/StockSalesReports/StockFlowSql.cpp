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

// The goods listed: the classes and the goods item of the fields.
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

// One ledger read once, grouped per goods item. Its rows are only ever
// joined to listed goods, so when the goods are joined anyway (a condition
// names them) the listed classes go into the reading as well: the grouping
// then reads only the classes' rows.
struct Ledger {
    QString table;
    QString where; // after "where 1=1"
    QStringList columns;
};

QString grouped(const Ledger& ledger, const QString& goodsConditions, const StockFlowConditions& conditions,
                const QString& alias) {
    const QString listed = classIds(conditions);
    const bool joinGoods = !listed.isEmpty() || goodsConditions.contains(QLatin1String("b."));
    return QStringLiteral(" left join (select a.Material_ID,") + ledger.columns.join(QLatin1Char(',')) +
           QStringLiteral(" from ") + ledger.table + QStringLiteral(" a") +
           (joinGoods ? QStringLiteral(" join aMaterial b on a.Material_ID=b.Material_ID") : QString()) +
           QStringLiteral(" where 1=1 ") + ledger.where + (joinGoods ? listed : QString()) +
           QStringLiteral(" group by a.Material_ID) ") + alias + QStringLiteral(" on ") + alias +
           QStringLiteral(".Material_ID=b.Material_ID");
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
    const bool pastEnd = conditions.end < conditions.today;

    Ledger lots{QStringLiteral("aAuditor"),
                unit + goodsId("a", conditions) + texts.InAuditWhere + texts.InStoreWhere,
                {}};
    Ledger outbound{QStringLiteral("aOutMemo"),
                    unit + goodsId("a", conditions) + texts.OutAuditWhere + texts.OutStoreWhere,
                    {}};
    QString remainNum = QStringLiteral("coalesce(i.Stock_Num,0)");
    QString remainAmt = QStringLiteral("coalesce(i.Stock_Amt,0)");
    if (pastEnd) {
        // Every row up to the end date counts to the closing stock; the
        // period's figures keep the run's conditions.
        lots.where += QStringLiteral(" and a.In_Date<=") + dateText(conditions.end) + QLatin1Char(' ');
        lots.columns = {
            sumWhen(goodsConditions + inPeriod, QStringLiteral("a.In_Num")) + QStringLiteral(" as In_Num"),
            sumWhen(goodsConditions + inPeriod, inAmount) + QStringLiteral(" as In_Amt"),
            QStringLiteral("sum(a.In_Num) as Stock_Num"),
            QStringLiteral("sum(") + inAmount + QStringLiteral(") as Stock_Amt"),
        };
        outbound.where +=
            QStringLiteral(" and a.PerOut_Date<=") + dateText(conditions.end) + QLatin1Char(' ');
        outbound.columns = {
            sumWhen(goodsConditions + outPeriod, QStringLiteral("a.PerOut_Num")) +
                QStringLiteral(" as PerOut_Num"),
            sumWhen(goodsConditions + outPeriod, saleAmount) + QStringLiteral(" as CurOut_Amt"),
            QStringLiteral("sum(a.PerOut_Num) as Stock_Num"),
            DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Unit_Price")) +
                QStringLiteral(" as Stock_Amt"),
        };
        remainNum += QStringLiteral("-coalesce(o.Stock_Num,0)");
        remainAmt += QStringLiteral("-coalesce(o.Stock_Amt,0)");
    } else {
        // The stock now: every lot under the run's conditions.
        lots.where += goodsConditions;
        lots.columns = {
            sumWhen(inPeriod, QStringLiteral("a.In_Num")) + QStringLiteral(" as In_Num"),
            sumWhen(inPeriod, inAmount) + QStringLiteral(" as In_Amt"),
            QStringLiteral("sum(a.In_Num-a.Out_Num) as Stock_Num"),
            DecimalProductSum(QStringLiteral("a.In_Num-a.Out_Num"), QStringLiteral("a.Unit_Price")) +
                QStringLiteral(" as Stock_Amt"),
        };
        outbound.where += goodsConditions + outPeriod;
        outbound.columns = {
            QStringLiteral("sum(a.PerOut_Num) as PerOut_Num"),
            DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Out_UnitPrice")) +
                QStringLiteral(" as CurOut_Amt"),
        };
    }

    // The opening stock is closing minus (in - out): with in, out and the
    // closing stock all zero it is zero too, and a closing amount only
    // stands beside a closing stock, so these three leave out the rows whose
    // five figures are all zero.
    return QStringLiteral("select f.ComUnit_ID,f.MaterialBigType_Name,f.Material_ID,f.Material_Name,"
                          "f.MaterialUnit_Name,f.Material_Pattern,"
                          "f.Remain_Num-(f.In_Num-f.PerOut_Num) as Prior_Num,f.In_Num,f.In_Amt,f.Remain_Num,"
                          "case when f.Remain_Num=0 then 0 else f.Stock_Amt end as Remain_Amt,"
                          "f.PerOut_Num,f.CurOut_Amt from (select cast(") +
           db::quote(conditions.unit) +
           QStringLiteral(
               " as varchar(15)) as ComUnit_ID,c.MaterialBigType_Name,b.Material_ID,b.Material_Name,"
               "e.MaterialUnit_Name,b.Material_Pattern,"
               "coalesce(i.In_Num,0) as In_Num,coalesce(i.In_Amt,0) as In_Amt,") +
           remainNum + QStringLiteral(" as Remain_Num,") + remainAmt +
           QStringLiteral(" as Stock_Amt,coalesce(o.PerOut_Num,0) as PerOut_Num,"
                          "coalesce(o.CurOut_Amt,0) as CurOut_Amt"
                          " from aMaterial b"
                          " left join cMaterialBigType c on b.Material_BigType=c.MaterialBigType_ID"
                          " left join cMaterialUnit e on e.MaterialUnit_ID=b.Material_Unit") +
           grouped(lots, goodsConditions, conditions, QStringLiteral("i")) +
           grouped(outbound, goodsConditions, conditions, QStringLiteral("o")) +
           QStringLiteral(" where 1=1 ") + classIds(conditions) + goodsId("b", conditions) +
           QStringLiteral(" and b.Material_ID<>'') f"
                          " where f.In_Num<>0 or f.Remain_Num<>0 or f.PerOut_Num<>0"
                          " order by f.Material_ID");
}

} // namespace reports::stocksales
