/*
 * Builds the SQL of the daily money report: the per-day totals from aShouldGet and aSupplierPay,
 * the fixed read of the scratch view, and one day's sheet from the two ledger views. All of them
 * share one half-open day range and one rule for receipts set off against an advance.
 */
#include "finance/QryMoneyDay/MoneyDaySql.h"

#include "core/records/TrSetup.h"
#include "platform/db/SqlText.h"

namespace finance {

namespace {

QString dayText(const QDate& day) {
    return db::quote(day.toString(QStringLiteral("yyyy-MM-dd")));
}

// From the first day's midnight up to, not including, the midnight after the
// last day: an entry stamped with a time still falls on its day.
QString dayRange(const QString& column, const QDate& from, const QDate& to) {
    // Example: from and to on the same day give "column >= that day and column < the next day". A
    // time stamp late on that day still falls inside.
    return " and " + column + ">=" + dayText(from) + " and " + column + "<" + dayText(to.addDays(1)) + " ";
}

QString exact(const QString& column) {
    // A null amount counts as 0. Casting both branches to numeric(18,4) keeps the sums exact and
    // the union's columns of one type.
    return "cast(coalesce(" + column + ",0) as numeric(18,4))";
}

// A receipt settled from an advance is marked 'Y'; a blank or missing mark
// is an ordinary receipt.
const QString notSetOff = QStringLiteral("coalesce(RidMark,'')<>'Y'");

} // namespace

QString BuildMoneyDaySql(const QString& unit, const QDate& from, const QDate& to) {
    const QString u = " where ComUnit_ID=" + db::quote(unit);
    // A typed zero fills the column each branch lacks, so the union all lines up column by column.
    const QString none = QStringLiteral("cast(0 as numeric(18,4))");
    // Each branch gives at most one row per day. The outer group by merges a day present in both.
    // Example: receipts of 100 and 50 plus one payment of 30 on a day give Get_Amt 150, Pay_Amt
    // 30, Remain_Amt 120 and BussCount 3. A set-off receipt adds neither amount nor count, and a
    // zero payment adds no count.
    return "select MoneyDay,sum(Get_Amt) as Get_Amt,sum(Pay_Amt) as Pay_Amt,"
           "sum(Get_Amt)-sum(Pay_Amt) as Remain_Amt,sum(BussCount) as BussCount from ("
           " select cast(sGet_Date as date) as MoneyDay,"
           "sum(case when " +
           notSetOff + " then " + exact("sReal_Amt") + " else " + none + " end) as Get_Amt," + none +
           " as Pay_Amt,sum(case when " + notSetOff +
           " and sReal_Amt<>0 then 1 else 0 end) as BussCount from aShouldGet" + u +
           dayRange("sGet_Date", from, to) +
           "group by cast(sGet_Date as date)"
           " union all"
           " select cast(sPay_Date as date)," +
           none + ",sum(" + exact("pReal_Amt") +
           "),sum(case when pReal_Amt<>0 then 1 else 0 end) from aSupplierPay" + u +
           dayRange("sPay_Date", from, to) +
           "group by cast(sPay_Date as date)"
           ") V_r_ShouldGet group by MoneyDay";
}

QString MoneyDayScratchSql() {
    // A fixed read with no unit or date condition, used when no range was given.
    return QStringLiteral("select * from V_r_ShouldGet where 1=1  and 1=1 ");
}

QString BuildMoneyDaySheetSql(const QString& unit, const QDate& day) {
    const QString u = " and ComUnit_ID=" + db::quote(unit) + " ";
    // The union's column names come from the receipts branch, so the payment rows appear under
    // EarnType_Name and Client_Name. Receipts drop set-off and zero amounts, and payments drop
    // only zero amounts.
    return " select EarnType_Name,Client_Name,sReal_Amt,0 as pReal_Amt,HandleMan,GetRemark  from "
           "V_aShouldGet "
           "where sReal_Amt<>0 and " +
           notSetOff + dayRange("sGet_Date", day, day) + u + " union all " +
           " select PayType_Name,SupplierCom_Name,0,pReal_Amt,HandleMan,SupRemark " +
           " from V_aSupplierPay where pReal_Amt<>0 " + dayRange("sPay_Date", day, day) + u +
           (IsFirebird() ? QString() : QStringLiteral(" order by EarnType_Name "));
}

} // namespace finance
