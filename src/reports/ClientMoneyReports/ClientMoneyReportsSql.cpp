/*
 * Builds the SQL text for the client and money reports from the run's shared where-fragments and a
 * few options. The shared fragments are appended after "where 1=1", so any of them may be empty.
 * The money statements read receipts from aShouldGet and payments from aSupplierPay. The two are
 * joined with union all, and each arm is limited to one unit and a date bound. Dates and user
 * texts are quoted with db::quote before they enter the text.
 */
#include "reports/ClientMoneyReports/ClientMoneyReportsSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"
#include "reports/BeginRpt/BeginRptSql.h"

namespace reports::clientmoney {

namespace {

// Every entry of the year, or up to its end: entries carry a time of day, so
// the bound is the midnight after the last day.
QString yearStart(int year) {
    return db::quote(QString::number(year) + QStringLiteral("-01-01"));
}
QString yearEnd(int year) {
    return db::quote(QString::number(year + 1) + QStringLiteral("-01-01"));
}
// Example: for 2024 the bounds are '2024-01-01' and '2025-01-01', so an entry at 23:59 on 31
// December still falls before the upper bound. Both fragments start with " and " and end with a
// space, because callers append "group by" or "union all" straight after them.
QString inYear(const QString& column, int year) {
    return QStringLiteral(" and ") + column + QStringLiteral(">=") + yearStart(year) +
           QStringLiteral(" and ") + column + QStringLiteral("<") + yearEnd(year) + QLatin1Char(' ');
}
QString upToYearEnd(const QString& column, int year) {
    return QStringLiteral(" and ") + column + QStringLiteral("<") + yearEnd(year) + QLatin1Char(' ');
}

QString ofUnit(const QString& unit) {
    // This opens the where clause, so it has to come before inYear or upToYearEnd in every arm.
    return QStringLiteral(" where a.ComUnit_ID = ") + db::quote(unit) + QLatin1Char(' ');
}

// A receipt settled from an advance is marked 'Y'; a blank or missing mark
// is money received, as the daily money window counts it.
QString received() {
    // coalesce turns a null mark into '', which is not 'Y', so unmarked rows count. Example: a
    // receipt of 100 marked 'Y' and one of 50 unmarked sum to 50.
    return QStringLiteral("sum(case when coalesce(a.RidMark,'')<>'Y' then ") +
           Decimal("coalesce(a.sReal_Amt,0)") + QStringLiteral(" else 0 end)");
}
QString paid() {
    return QStringLiteral("sum(") + Decimal("coalesce(a.pReal_Amt,0)") + QLatin1Char(')');
}
QString none() {
    // A decimal zero fills the other money column in each union arm, so both arms line up column
    // for column.
    return Decimal(QStringLiteral("0"));
}

// yyyy-MM, as text of its own length: a fixed-width text of the connection's
// character set reads back padded.
QString month(const QString& column) {
    return TDBVar::BuildCastExpr(TDBVar::BuildDateTextExpr(7, column), QStringLiteral("varchar(7)"));
}

} // namespace

QString ClientRankingSql(const RunTexts& texts, const ClientRankingOptions& options) {
    QString where = texts.CommonWhere;
    // The seller filter uses the unqualified Co_Seller column. The service filter drops goods
    // whose a.Material_ID begins with "FW".
    if (!options.seller.isEmpty())
        where += QStringLiteral(" and Co_Seller=") + db::quote(options.seller) + QLatin1Char(' ');
    if (options.noService)
        where += QStringLiteral(" and substring(") +
                 TDBVar::BuildSubstringArgs(QStringLiteral("a.Material_ID"), 1, 2) +
                 QStringLiteral(")<>'FW' ");
    // Only clients whose summed quantity, cast to the quantity numeric type, is not zero survive
    // the having clause.
    const QString having = options.nonZero
                               ? QStringLiteral(" having(") +
                                     TDBVar::CastToQuantityNumeric(QStringLiteral("sum(a.PerOut_Num)")) +
                                     QStringLiteral(")<>0 ")
                               : QString();
    // Null client names are folded into '', so every unnamed buyer shares one ranking line.
    // CurOut_Amt sums quantity times out price, and In_Amt sums unit price times quantity.
    return QStringLiteral("select sum(a.PerOut_Num) as PerOut_Num ,") +
           DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Out_UnitPrice")) +
           QStringLiteral(" as CurOut_Amt,coalesce(a.Client_Name,'') as Client_Name,") +
           DecimalProductSum(QStringLiteral("a.Unit_Price"), QStringLiteral("a.PerOut_Num")) +
           QStringLiteral(" as In_Amt,sum(") + Decimal(QStringLiteral("a.TrafficFee")) +
           QStringLiteral(") as TrafficFee from aOutMemo a  where 1=1 ") + where + texts.NoTransferWhere +
           texts.OutAuditWhere + texts.OutDateWhere +
           QStringLiteral(" group by coalesce(a.Client_Name,'')  ") + having +
           (options.byAmount ? QStringLiteral(" order by CurOut_Amt DESC ")
                             : QStringLiteral(" order by PerOut_Num DESC "));
}

QString ClientSummarySql(const RunTexts& texts) {
    // Zero-quantity lines are always dropped here, whatever the box says. Rows group per client
    // and per goods, along with the type, unit and pattern.
    return QStringLiteral("select a.Material_ID,b.Material_Name, c.MaterialBigType_Name,e.MaterialUnit_Name,"
                          "b.Material_Pattern,sum(a.PerOut_Num) as PerOut_Num ,") +
           DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Out_UnitPrice")) +
           QStringLiteral(" as CurOut_Amt,a.Client_Name  from aOutMemo a "
                          "  left join aMaterial b on a.Material_ID=b.Material_ID "
                          " left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID "
                          " left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit "
                          " where 1=1 and a.PerOut_Num<>0 ") +
           texts.CommonWhere + texts.OutAuditWhere + texts.OutStoreWhere + texts.OutDateWhere +
           texts.NoServiceWhere + texts.NoTransferWhere +
           QStringLiteral(" group by a.Client_Name,c.MaterialBigType_Name,a.Material_ID,b.Material_Name, "
                          "e.MaterialUnit_Name,b.Material_Pattern ");
}

QString ClientDetailSql(const RunTexts& texts, bool nonZero, bool byInvoice) {
    // The store is joined on both its ID and the unit. Grouping keeps invoice, contract, date and
    // price apart, so sum(a.PerOut_Num) merges only lines that agree on all of them.
    return QStringLiteral("select a.OStorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name,a.Invoice_No,"
                          "a.Pact_No, e.MaterialUnit_Name,b.Material_Pattern,a.PerOut_Date,"
                          "sum(a.PerOut_Num) as PerOut_Num,a.Out_UnitPrice,") +
           DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Out_UnitPrice")) +
           QStringLiteral(
               " as Out_Amt  from aOutMemo a "
               " left join aMaterial b on a.Material_ID=b.Material_ID "
               " left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit "
               " left join aStorePos f on f.StorePos_ID = a.OStorePos_ID and a.ComUnit_ID=f.ComUnit_ID "
               " where 1=1 ") +
           texts.CommonWhere + texts.OutAuditWhere + texts.OutStoreWhere +
           (nonZero ? QStringLiteral(" and a.PerOut_Num<>0 ") : QString()) + texts.OutDateWhere +
           texts.NoServiceWhere + texts.NoTransferWhere +
           QStringLiteral(
               " group by a.OStorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name,a.Invoice_No,"
               "a.Pact_No, e.MaterialUnit_Name,b.Material_Pattern,a.PerOut_Date,a.Out_UnitPrice ") +
           (byInvoice ? QStringLiteral(" order by a.Invoice_No,b.Material_Pattern ")
                      : QStringLiteral(" order by a.PerOut_Date,b.Material_Pattern "));
}

// Only the where text is built here. The printing routine supplies the rest of its statement.
QString ClientQuantityWhere(const RunTexts& texts) {
    return texts.CommonWhere + texts.OutStoreWhere + texts.OutDateWhere + texts.NoTransferWhere;
}

QString MonthlyMoneySql(const QString& unit, int year) {
    const QString getMonth = month(QStringLiteral("a.sGet_Date"));
    const QString payMonth = month(QStringLiteral("a.sPay_Date"));
    // Each arm sums per month, and the outer query adds the two arms by month. Example: March
    // receipts of 500 and payments of 200 give one row with 500, 200 and 300.
    return QStringLiteral("select m.MoneyMonth,sum(m.Get_Amt) as Get_Amt,sum(m.Pay_Amt) as Pay_Amt,"
                          "sum(m.Get_Amt)-sum(m.Pay_Amt) as Remain_Amt from ( select ") +
           getMonth + QStringLiteral(" as MoneyMonth,") + received() + QStringLiteral(" as Get_Amt,") +
           none() + QStringLiteral(" as Pay_Amt from aShouldGet a") + ofUnit(unit) +
           inYear(QStringLiteral("a.sGet_Date"), year) + QStringLiteral("group by ") + getMonth +
           QStringLiteral(" union all select ") + payMonth + QLatin1Char(',') + none() + QLatin1Char(',') +
           paid() + QStringLiteral(" from aSupplierPay a") + ofUnit(unit) +
           inYear(QStringLiteral("a.sPay_Date"), year) + QStringLiteral("group by ") + payMonth +
           QStringLiteral(") m group by m.MoneyMonth order by m.MoneyMonth");
}

QString MoneyTotalsSql(const QString& unit, int year) {
    // There is no grouping: the result is one row of three sums over everything up to the year
    // end, which monthlyMoney reads as totals[0][0] to totals[0][2].
    return QStringLiteral(
               "select sum(t.Get_Amt),sum(t.Pay_Amt),sum(t.Get_Amt)-sum(t.Pay_Amt) from ( select ") +
           received() + QStringLiteral(" as Get_Amt,") + none() +
           QStringLiteral(" as Pay_Amt from aShouldGet a") + ofUnit(unit) +
           upToYearEnd(QStringLiteral("a.sGet_Date"), year) + QStringLiteral("union all select ") + none() +
           QLatin1Char(',') + paid() + QStringLiteral(" from aSupplierPay a") + ofUnit(unit) +
           upToYearEnd(QStringLiteral("a.sPay_Date"), year) + QStringLiteral(") t");
}

QString StoreTableWhere(QChar kind, const RunTexts& texts) {
    // Kinds A and B filter on the delivery date, C on the in date and E on the out date. D, F and
    // any other letter take only the common filter.
    switch (kind.unicode()) {
    case 'A':
    case 'B':
        return texts.CommonWhere + texts.DeliverDateWhere;
    case 'C':
        return texts.CommonWhere + texts.InDateWhere;
    case 'E':
        return texts.CommonWhere + texts.OutDateWhere;
    default:
        return texts.CommonWhere;
    }
}

QString StoreTablePeriod(QChar kind, const RunTexts& texts) {
    // D and F get no period text, matching their lack of a date filter. Every other kind keeps the
    // run's period.
    return kind == QLatin1Char('D') || kind == QLatin1Char('F') ? QString() : texts.PeriodText;
}

} // namespace reports::clientmoney
