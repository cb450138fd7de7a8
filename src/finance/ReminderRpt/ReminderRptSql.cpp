/*
 * Builds the SQL text of the collection and payment reminders and runs it. A fill empties a side's
 * scratch table and inserts one summed row per partner, and the report reads back the rows whose
 * balance is not zero. RunReminderReport ties the steps together. When other money is asked for,
 * it first counts the loan rows, which decides whether the loan figure joins the fill; it then
 * runs the fill statements in order and reads the report. Every amount is cast to numeric(18,4)
 * before it is summed. The side passed in picks the client or supplier branch and names the
 * scratch table and its columns.
 */
#include "finance/ReminderRpt/ReminderRptSql.h"

#include "core/sql/SqlLang.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

namespace finance {

namespace {

// Money summed at four decimals: a balance of exactly zero stays 0.
QString reminderExact(const QString& column) {
    // Casting each term before the sum keeps the arithmetic in fixed decimals, so a bill paid in
    // full sums to exactly 0 and the report's balance<>0 test drops it.
    return "cast(" + column + " as numeric(18,4))";
}
// A null set-off counts as 0 through coalesce. So 100 received with no set-off gives 100-0=100,
// not a null that would vanish from the sum.
QString reminderExactLess(const QString& column, const QString& setOff) {
    return reminderExact(column) + "-" + reminderExact("coalesce(" + setOff + ",0)");
}

// Every fill's select lists its columns in this same order: name, due, done, balance, code. The
// two orders must change together.
QString reminderColumns(const ReminderSide& side) {
    return side.nameColumn + "," + side.dueColumn + "," + side.doneColumn + "," + side.balanceColumn + "," +
           side.codeColumn;
}

// The bills' totals up to the date, one grouped insert per side.
QString reminderBillsOnlySql(const ReminderSide& side, const ReminderRequest& r) {
    const QString& u = r.unit;
    // Only rows with RowNo=1 and a non-empty client name are summed, dated on or before the
    // request date. An empty partner drops the partner filter, so every client of the unit that
    // has bills gets a row. The balance is summed row by row as due less done, which equals
    // sum(due)-sum(done).
    if (side.client)
        return " insert into r_ShouldGet(" + reminderColumns(side) + ") select distinct Client_Name," +
               "sum(" + reminderExact("OShould_Amt") + "),sum(" + reminderExact("OReal_Amt") + "),sum(" +
               reminderExact("OShould_Amt") + "-" + reminderExact("OReal_Amt") +
               "),Client_ID2 from V_aOutMemo where RowNo=1 and Client_Name<>'' " +
               " and PerOut_Date<= " + db::quote(r.date) + " and ComUnit_ID=" + db::quote(u) + " " +
               (r.partner.isEmpty() ? QString() : " and Client_ID2 = " + db::quote(r.partner) + " ") +
               " group by Client_ID2,Client_Name" + TSQLLang.StmtSeparator;
    // The supplier twin reads V_aAuditor with aOrder_ID=1 and In_Date in place of the client bill
    // view. The table names written here are the scratch tables of CollectionSide and PaymentSide.
    return " insert into r_SupplierPay(" + reminderColumns(side) + ") select SupplierCom_Name," + "sum(" +
           reminderExact("Should_Amt") + "),sum(" + reminderExact("Real_Amt") + "),sum(" +
           reminderExact("Should_Amt") + "-" + reminderExact("Real_Amt") +
           "),Supplier_Com from V_aAuditor where aOrder_ID=1 and Supplier_Com<>''" +
           " and In_Date<= " + db::quote(r.date) + " and ComUnit_ID=" + db::quote(u) + " " +
           (r.partner.isEmpty() ? QString() : " and Supplier_Com = " + db::quote(r.partner) + " ") +
           " group by Supplier_Com,SupplierCom_Name " + TSQLLang.StmtSeparator;
}

// Every partner of the unit at once: one grouped select per figure (the
// partner's row, its bills, its other money, its loans), summed per partner.
QString reminderWithOtherSql(const ReminderSide& side, const ReminderRequest& r, bool withLoans) {
    const QString unit = db::quote(r.unit);
    const QString zero = reminderExact("0");
    // Bill, other-money and loan rows carry a null name of the same type as the partner's name.
    // This lines up the union's columns and leaves the partner's own row as the only one that
    // names it.
    const QString noName = "cast(null as varchar(80))";
    const QString partner = db::quote(r.partner);
    // Set when a partner code was given; each branch below then narrows every source to that code.
    const bool one = !r.partner.isEmpty();
    // Worked example: client C1 has its own row, one bill with due 100 and done 40, and other
    // money with 20 due and 5 received, no set-off. It sums to its row's name, due 120, done 45,
    // balance 75; max and count skip the null names of the other rows.
    QString figures;
    if (side.client) {
        // Each client gets up to four kinds of row: its own row from aClient at zero amounts, its
        // bills up to the date, its other money with OutListNo='-1' of any date (received less
        // Rid_Amt), and optionally its loans.
        figures = " select Client_Name as Partner_Name," + zero + " as Due_Amt," + zero +
                  " as Done_Amt,Client_ID as Partner_ID from aClient where ComUnit_ID=" + unit +
                  (one ? " and Client_ID=" + partner : QString()) + " union all select " + noName + "," +
                  reminderExact("a.OShould_Amt") + "," + reminderExact("a.OReal_Amt") +
                  ",a.Client_ID2 from aOutMemo a where a.ComUnit_ID=" + unit +
                  " and a.PerOut_Date<=" + db::quote(r.date) + " and a.RowNo=1" +
                  (one ? " and a.Client_ID2=" + partner : QString()) + " union all select " + noName + "," +
                  reminderExact("a.sGet_Amt") + "," + reminderExactLess("a.sReal_Amt", "a.Rid_Amt") +
                  ",a.Get_ComName from aShouldGet a where a.OutListNo='-1' and a.ComUnit_ID=" + unit +
                  (one ? " and a.Get_ComName=" + partner : QString());
        // Loans are summed per supplier name from payments with PayType_ID=4 and InListNo='-1',
        // and are added as money due to the client of the same name. A payment whose supplier code
        // has no cSupplierCom row has a null name and matches no client. This filter must stay in
        // step with ReminderLoanCountSql.
        if (withLoans)
            figures +=
                " union all select " + noName + ",l.Loan_Amt," + zero +
                ",c.Client_ID from aClient c join (select b.SupplierCom_Name as Loan_Name,sum(" +
                reminderExact("a.pReal_Amt") +
                ") as Loan_Amt from aSupplierPay a left join cSupplierCom b on "
                "a.Supplier_Com=b.SupplierCom_ID and a.ComUnit_ID=b.ComUnit_ID where a.PayType_ID=4 and "
                "a.InListNo='-1' and a.ComUnit_ID=" +
                unit +
                " group by b.SupplierCom_Name) l on c.Client_Name=l.Loan_Name where c.ComUnit_ID=" + unit +
                (one ? " and c.Client_ID=" + partner : QString());
    } else {
        // The payment side mirrors the client branch: suppliers come from cSupplierCom, bills from
        // aAuditor, and other money from aSupplierPay less Rid_Amt2.
        figures = " select SupplierCom_Name as Partner_Name," + zero + " as Due_Amt," + zero +
                  " as Done_Amt,SupplierCom_ID as Partner_ID from cSupplierCom where ComUnit_ID=" + unit +
                  (one ? " and SupplierCom_ID=" + partner : QString()) + " union all select " + noName + "," +
                  reminderExact("a.Should_Amt") + "," + reminderExact("a.Real_Amt") +
                  ",a.Supplier_Com from aAuditor a where a.ComUnit_ID=" + unit +
                  " and a.In_Date<=" + db::quote(r.date) + " and a.aOrder_ID=1" +
                  (one ? " and a.Supplier_Com=" + partner : QString()) + " union all select " + noName + "," +
                  reminderExact("a.sPay_Amt") + "," + reminderExactLess("a.pReal_Amt", "a.Rid_Amt2") +
                  ",a.Supplier_Com from aSupplierPay a where a.InListNo='-1' and a.ComUnit_ID=" + unit +
                  (one ? " and a.Supplier_Com=" + partner : QString());
        // Money borrowed from a client, taken from receipts with EarnType_ID=2, is added as money
        // due to the supplier of the same name.
        if (withLoans)
            figures +=
                " union all select " + noName + ",l.Loan_Amt," + zero +
                ",s.SupplierCom_ID from cSupplierCom s join (select b.Client_Name as Loan_Name,sum(" +
                reminderExact("a.sReal_Amt") +
                ") as Loan_Amt from aShouldGet a left join aClient b on a.Get_ComName=b.Client_ID and "
                "a.ComUnit_ID=b.ComUnit_ID where a.EarnType_ID=2 and a.OutListNo='-1' and a.ComUnit_ID=" +
                unit +
                " group by b.Client_Name) l on s.SupplierCom_Name=l.Loan_Name where s.ComUnit_ID=" + unit +
                (one ? " and s.SupplierCom_ID=" + partner : QString());
    }
    // A partner's own row names it; figures of a code that is no partner of
    // the unit are left out.
    return " insert into " + side.scratch + "(" + reminderColumns(side) +
           ") select max(f.Partner_Name),sum(f.Due_Amt),sum(f.Done_Amt),sum(f.Due_Amt)-sum(f.Done_Amt),"
           "f.Partner_ID from (" +
           figures + ") f group by f.Partner_ID having count(f.Partner_Name)>0" + TSQLLang.StmtSeparator;
}

// The 1=1 lets the caller's condition always follow an and. The amounts are cast again, so the
// grid sees four decimals under the scratch table's own column names.
QString reminderReportSql(const ReminderSide& side, const QString& condition) {
    return "select " + side.codeColumn + "," + side.nameColumn + "," + reminderExact(side.dueColumn) +
           " as " + side.dueColumn + "," + reminderExact(side.doneColumn) + " as " + side.doneColumn + "," +
           reminderExact(side.balanceColumn) + " as " + side.balanceColumn + " from " + side.scratch +
           "\nwhere 1=1 and " + condition + " order by " + side.codeColumn;
}

} // namespace

// Built once on the first call and returned by reference. The initialiser follows the field order
// client, scratch, name, due, done, balance, code.
const ReminderSide& CollectionSide() {
    static const ReminderSide side{true,       "r_ShouldGet",     "Get_ComName", "sShouldGet_Amt",
                                   "sGet_Amt", "sSurplusGet_Amt", "Get_ComID"};
    return side;
}

// Same layout as CollectionSide, with client false, which picks the supplier branch in every
// builder.
const ReminderSide& PaymentSide() {
    static const ReminderSide side{false,      "r_SupplierPay", "Supplier_Com",  "sShouldPay_Amt",
                                   "sPay_Amt", "sSurplus_Amt",  "SupplierCom_ID"};
    return side;
}

// The client side counts the same payment rows the client loan subquery sums, and the payment side
// the same receipts. A count of 0 keeps the loan join out of the fill.
QString ReminderLoanCountSql(const ReminderSide& side, const QString& unit) {
    if (side.client)
        return "select count(*) from aSupplierPay where PayType_ID=4 and InListNo='-1' and ComUnit_ID=" +
               db::quote(unit);
    return "select count(*) from aShouldGet where EarnType_ID=2 and OutListNo='-1' and ComUnit_ID=" +
           db::quote(unit);
}

// The clear comes first, so each run inserts into an empty table. The second statement is the
// bills-only insert, or the every-partner insert when withOther is set.
QStringList ReminderFillSql(const ReminderSide& side, const ReminderRequest& request, bool withLoans) {
    return {TSQLLang.ClearTable + " " + side.scratch + " " + TSQLLang.StmtSeparator,
            request.withOther ? reminderWithOtherSql(side, request, withLoans)
                              : reminderBillsOnlySql(side, request)};
}

QString ReminderReportSql(const ReminderSide& side) {
    return reminderReportSql(side, side.balanceColumn + "<>0");
}

QString ReminderShapeSql(const ReminderSide& side) {
    // 1=0 returns no row but the same columns and casts, so the grid can be shaped before any run.
    return reminderReportSql(side, "1=0");
}

QString ReminderEmptyText(const ReminderSide& side, const QString& date) {
    return "截至到 " + date + (side.client ? " 没有需要收的款！" : " 没有需要付款的供应商！");
}

bool RunReminderReport(const ReminderSide& side, const ReminderRequest& request, db::Dataset& result) {
    // All statements run inside one scratch run. The lambda returns false at the first failed read
    // or exec, which stops the rest, and that false is what RunScratchReport receives.
    return TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
        bool withLoans = false;
        if (request.withOther) {
            db::Dataset loans;
            if (!run.read(ReminderLoanCountSql(side, request.unit), loans))
                return false;
            // The first column of the count decides: any loan row switches the loan figure on.
            withLoans = loans.value(0).toLongLong() > 0;
        }
        for (const QString& sql : ReminderFillSql(side, request, withLoans))
            if (!run.exec(sql))
                return false;
        return run.read(ReminderReportSql(side), result);
    });
}

} // namespace finance
