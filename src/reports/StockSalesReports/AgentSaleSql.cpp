#include "reports/StockSalesReports/StockSalesReportsSql.h"

#include "core/records/TrSetup.h"
#include "reports/BeginRpt/BeginRptSql.h"

namespace reports::stocksales {

namespace agentsalesql {

// Per consignment goods item sold: its big class, the cost of the goods sold
// (the lots' price), the quantity and the sales amount. The store is read by
// the detail only.
QString soldGoods(const RunTexts& texts, bool withStore) {
    return QStringLiteral("select a.ComUnit_ID,a.Material_ID,b.Material_BigType,") +
           DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Unit_Price")) +
           QStringLiteral(" as CurIn_Amt, sum(a.PerOut_Num) as PerOut_Num, ") +
           DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Out_UnitPrice")) +
           QStringLiteral(
               " as CurOut_Amt  from aOutMemo a  left join aMaterial b on a.Material_ID=b.Material_ID "
               " where 1=1 and b.IsAgentSale='是' ") +
           texts.CommonWhere + texts.OutAuditWhere + (withStore ? texts.OutStoreWhere : QString()) +
           texts.OutDateWhere + texts.NoServiceWhere + texts.NoTransferWhere +
           QStringLiteral(" group by a.ComUnit_ID,a.Material_ID,b.Material_BigType");
}

// The stock of a goods item over every lot of its unit, whatever the
// period, store or audit, joined per goods item sold with the code compared
// as the text it is. Joined on the grouping columns, the database reads
// only the sold goods' lots (by the goods index) rather than every lot.
QString goodsStock() {
    return QStringLiteral("select a.ComUnit_ID,a.Material_ID,sum(a.In_Num-a.Out_Num) as Remain_Num "
                          " from aAuditor a  group by a.ComUnit_ID,a.Material_ID");
}

// The lots' unit as the join compares it. Firebird would pass the unit
// into the lots' grouping and read them through the key's unit part, half
// the ledger for every goods item sold; compared as an expression the unit
// leaves that index alone and the goods index finds the item's few lots.
QString lotsUnit() {
    return IsFirebird() ? QStringLiteral("r.ComUnit_ID||''") : QStringLiteral("r.ComUnit_ID");
}

// The sold goods with their stock, summed per `columns` (after the unit).
QString agentSales(const RunTexts& texts, bool withStore, const QString& columns, const QString& goodsJoin) {
    return QStringLiteral("select s.ComUnit_ID,") + columns +
           QStringLiteral(", sum(s.CurIn_Amt) as CurIn_Amt,sum(s.PerOut_Num) as PerOut_Num,"
                          " sum(r.Remain_Num) as Remain_Num,sum(s.CurOut_Amt) as CurOut_Amt  from (") +
           soldGoods(texts, withStore) + QStringLiteral(") s  left join (") + goodsStock() +
           QStringLiteral(") r on ") + lotsUnit() +
           QStringLiteral("=s.ComUnit_ID and r.Material_ID=s.Material_ID "
                          " left join cMaterialBigType c on s.Material_BigType = c.MaterialBigType_ID ") +
           goodsJoin + QStringLiteral(" group by s.ComUnit_ID,") + columns;
}

} // namespace agentsalesql

QString AgentSalesSummarySql(const RunTexts& texts) {
    return agentsalesql::agentSales(texts, false, QStringLiteral("c.MaterialBigType_Name"), QString());
}

QString AgentSalesDetailSql(const RunTexts& texts) {
    return agentsalesql::agentSales(texts, true,
                                    QStringLiteral("c.MaterialBigType_Name,b.Material_Name,b.Create_Addr"),
                                    QStringLiteral(" left join aMaterial b on s.Material_ID=b.Material_ID "));
}

} // namespace reports::stocksales
