/*
 * Builds the SQL for the expense window's payables and payments rows and assembles the save
 * request that runs it. Values are quoted through payText and payAmount, and payRowKey and
 * payBillKey select a row by its list number, or its stock-in bill, within the unit.
 * BuildSupplierPaySaveRequest chooses the insert, delete or modify statements by mode. On Firebird
 * it compares the saved row with what ReadPaymentRow recorded while the statements are built; on
 * SQL Server it does so at the head of the batch. A PayPlan shared by the statements and check
 * callbacks carries that outcome, so the check relies on the statements having been built first.
 */
#include "finance/SupplierPay/SupplierPaySql.h"

#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/PinyinInitials.h"
#include "documents/BillSave.h"
#include "documents/Numbering.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

#include <memory>

namespace finance {

namespace {

// Every value goes in quoted, including amounts, units and list numbers.
QString payText(const QString& text) {
    return db::quote(text);
}

// Amounts go in as quoted text from toSqlText, and the database converts them where they are
// compared or stored.
QString payAmount(const TMVars::Money& amount) {
    return payText(amount.toSqlText());
}

// A row is keyed by its list number within its unit, since the insert numbers rows per unit.
QString payRowKey(const SupplierPayRow& row) {
    return " where ListNo=" + payText(row.listNo) + " and ComUnit_ID=" + payText(row.unit) + " ";
}

// Selects every aAuditor row of the unit's stock-in bill, by the trimmed bill number.
QString payBillKey(const SupplierPayRow& row) {
    return " where InWare_No=" + payText(row.inListNo.trimmed()) + " and ComUnit_ID=" + payText(row.unit) +
           " ";
}

// Passes the quoted amount through numeric(18,4) and rounds it to two places, so that, for
// example, '12.3400' compares as 12.34.
QString cent(const TMVars::Money& amount) {
    return "cast(round(cast(" + payAmount(amount) + " as numeric(18,4)),2) as numeric(18,2))";
}

// The saved row by its key, with its amounts, set-off and date as read.
QString asReadCondition(const SupplierPayRow& row) {
    // Precondition: row.asRead is set; UnchangedPaymentSql checks this, and the save request uses
    // it only when compared is true.
    const SupplierPayRow::AsRead& r = *row.asRead;
    // A date read as empty is matched as null; otherwise only the day is compared, so a stored
    // time of day does not make the row look changed.
    const QString date = r.date.trimmed().isEmpty()
                             ? QStringLiteral("sPay_Date is null")
                             : "cast(sPay_Date as date)=cast(" + payText(r.date.trimmed()) + " as date)";
    // The set-off mark goes through coalesce so that a null mark matches the empty text it was
    // read as.
    return payRowKey(row) + "and " + CentSql("sPay_Amt") + "=" + cent(r.payable) + " and " +
           CentSql("pReal_Amt") + "=" + cent(r.paid) + " and " + CentSql("Rid_Amt2") + "=" + cent(r.setOff) +
           " and " + date + " and coalesce(RidMark2,'')=" + payText(r.setOffMark.trimmed()) + " ";
}

// What the Firebird statements found when they compared the saved row.
struct PayPlan {
    // Set when the row no longer matches, or when the count could not be read at all.
    bool stale = false;
    // Message of a failed read; the check looks at it before stale, so the read failure is what
    // gets shown.
    QString readError;
};

} // namespace

// The insert writes "-1" into InListNo for rows it creates, so that value counts as no bill, like
// an empty one.
bool SupplierPayRow::ofStockInBill() const {
    const QString bill = inListNo.trimmed();
    return !bill.isEmpty() && bill != "-1";
}

QString SupplierPayInsertSql(const SupplierPayRow& row) {
    // Firebird hands the insert to P_aSupplierPay in mode 'A', passing the row's fields in the
    // procedure's order.
    if (IsFirebird())
        return " EXECUTE PROCEDURE P_aSupplierPay('A', " + payText(row.unit) + ", 0," +
               payText(row.supplier) + "," + payText(row.cheque) + "," + payText(row.date) + "," +
               payAmount(row.payable) + "," + payText(row.remark) + ", " + payText(row.kind) + "," +
               payText(row.handler) + "," + payAmount(row.paid) + "," + payText(row.operatorName) + ", " +
               payText(row.entryDate) + ", '-1', 0, '', -1)";
    // SQL Server numbers the row one above the unit's highest ListNo, or 1 when the unit has none;
    // rows 1 to 7 give 8. New rows get InListNo '-1' and Rid_Amt2 0, so they are never bill
    // payments.
    return "declare @List_No int select @List_No=max(ListNo)+1 from aSupplierPay where ComUnit_ID=" +
           payText(row.unit) +
           "  if (@List_No is NULL) select @List_No=1  insert into "
           "aSupplierPay(ComUnit_ID,ListNo,Supplier_Com,"
           "CheQue_No,sPay_Date,sPay_Amt,SupRemark,PayType_ID,HandleMan,pReal_Amt,Input_Man,Input_Date,"
           "InListNo,"
           "Rid_Amt2)  values(" +
           payText(row.unit) + ",@List_No," + payText(row.supplier) + "," + payText(row.cheque) + "," +
           payText(row.date) + "," + payAmount(row.payable) + "," + payText(row.remark) + "," +
           payText(row.kind) + "," + payText(row.handler) + "," + payAmount(row.paid) + "," +
           payText(row.operatorName) + "," + payText(row.entryDate) + ",'-1',0)";
}

// Uses the row key alone; the as-read comparison comes from BuildSupplierPaySaveRequest.
QString SupplierPayDeleteSql(const SupplierPayRow& row) {
    return " delete from aSupplierPay " + payRowKey(row);
}

QStringList SupplierPayModifySql(const SupplierPayRow& row) {
    // Only the editable fields change; operator, entry date, bill and set-off stay as saved.
    QStringList sql{" update aSupplierPay set sPay_Date = " + payText(row.date) +
                    ",sPay_Amt = " + payAmount(row.payable) + ",pReal_Amt=" + payAmount(row.paid) +
                    ",SupRemark = " + payText(row.remark) + ",PayType_ID = " + payText(row.kind) +
                    ",CheQue_No = " + payText(row.cheque) + ",Supplier_Com = " + payText(row.supplier) +
                    ",HandleMan = " + payText(row.handler) + payRowKey(row)};
    // A row without a stock-in bill needs only its own update.
    if (!row.ofStockInBill())
        return sql;
    // Summed in decimal and rounded to the cent, so the parts of a bill paid
    // in full compare equal to what is due.
    const QString paidSum =
        "(select cast(coalesce(sum(cast(pReal_Amt as numeric(18,4))),0) as numeric(18,2)) "
        "from aSupplierPay where PayType_ID=1 and InListNo=" +
        payText(row.inListNo.trimmed()) + " and ComUnit_ID=" + payText(row.unit) + ")";
    // Runs after the row's update, so the PayType_ID=1 sum already holds the corrected amount. It
    // is written to the bill's aOrder_ID=1 row.
    sql << " update aAuditor set Real_Amt=" + paidSum + payBillKey(row) + " and aOrder_ID=1 ";
    // The rules of the pay state, over the figures now on the bill's first row.
    const QString first = "(select %1 from aAuditor" + payBillKey(row) + " and aOrder_ID=1)";
    const QString paid = first.arg("cast(Real_Amt as numeric(18,2))");
    const QString due = first.arg("cast(Should_Amt as numeric(18,2))");
    // If paid differs from due and is not 0, the state is 0; if paid is 0 or less, 5; otherwise
    // paid equals due, and a state of 0 or 5 becomes 1 while others stay. With 100 due: 40 paid
    // gives 0, 0 paid gives 5, and 100 paid on state 5 gives 1. It applies to all rows of the
    // bill.
    sql << " update aAuditor set AmtMode_ID=case when " + paid + "<>" + due + " and " + paid +
               "<>0 then 0 when " + paid +
               "<=0 then 5 when AmtMode_ID=0 or AmtMode_ID=5 then 1 else AmtMode_ID end" + payBillKey(row);
    return sql;
}

// The cheque is trimmed. The count runs after the insert, so the new row is itself counted.
QString DuplicateChequeSql(const SupplierPayRow& row) {
    return " select count(*) from aSupplierPay where Supplier_Com =" + payText(row.supplier) +
           " and  CheQue_No = " + payText(row.cheque.trimmed()) + " ";
}

QString UnchangedPaymentSql(const SupplierPayRow& row) {
    // Empty when nothing was read, since there is nothing to compare.
    if (!row.asRead)
        return {};
    return " select count(*) from aSupplierPay" + asReadCondition(row);
}

TDBVar::BillSaveRequest BuildSupplierPaySaveRequest(char mode, const SupplierPayRow& row,
                                                    const SettlementReader& reader) {
    // With no reader given, reads go through the shared connection.
    const SettlementReader read = reader ? reader : ConnectionReader();
    // Only edits and deletes of a row read from the database are compared; a new row has nothing
    // to compare with.
    const bool compared = mode != 'A' && row.asRead;
    // The statements callback fills this and the check callback reads it.
    auto plan = std::make_shared<PayPlan>();
    TDBVar::BillSaveRequest request;
    request.unitId = row.unit;
    request.statements = [mode, row, read, compared, plan](const QString&) {
        *plan = PayPlan();
        QStringList sql;
        if (compared && IsFirebird()) {
            const auto count = ReadOneValue(read, UnchangedPaymentSql(row), plan->readError);
            // A failed read leaves count empty, which counts as stale, and readError holds the
            // message.
            plan->stale = !count || *count != "1";
            // A stale row gets no statements, so nothing is written, and the check then refuses
            // the save.
            if (plan->stale)
                return sql;
        } else if (compared) {
            // The batch is built before it takes the lock: it compares
            // the row itself, under the lock, and ends with the refusal.
            sql << " if not exists(select * from aSupplierPay" + asReadCondition(row) +
                       ") begin rollback tran raiserror(N" + payText(PaymentChangedText) +
                       ",16,1) return end ";
        }
        if (mode == 'A')
            return sql << SupplierPayInsertSql(row);
        if (mode == 'D')
            return sql << SupplierPayDeleteSql(row);
        return sql << SupplierPayModifySql(row);
    };
    if (compared)
        request.batchRefusals = {PaymentChangedText};
    // Only a new row with a cheque number is checked for a duplicate cheque.
    const bool cheque = mode == 'A' && !row.cheque.trimmed().isEmpty();
    // With nothing to compare and no cheque, the request carries no check callback.
    if (!compared && !cheque)
        return request;
    request.check = [row, read, cheque, plan](const QString&) {
        // A read error is shown as an error box, ahead of the changed-data refusal.
        if (!plan->readError.isEmpty())
            return TDBVar::BillSaveRefusal(plan->readError, ui::BoxKind::Error);
        if (plan->stale)
            return TDBVar::BillSaveRefusal(PaymentChangedText);
        if (cheque) {
            QString error;
            const auto count = ReadOneValue(read, DuplicateChequeSql(row), error);
            if (!count)
                return TDBVar::BillSaveRefusal(error, ui::BoxKind::Error);
            // The count includes the row just inserted: 1 is the new row alone, and 2 or more
            // means the supplier already had this cheque. The refusal names eSupplier_Com.
            if (count->toInt() > 1)
                return TDBVar::BillSaveRefusal(DuplicateChequeText, ui::BoxKind::Error, "eSupplier_Com");
        }
        return TDBVar::BillSaveRefusal{};
    };
    return request;
}

QString PayTypeNameSql(const QString& kind) {
    return " select PayType_Name from cPayType where PayType_ID=" + payText(kind) + " ";
}

QString PaymentRowSql(const QString& unit, const QString& listNo) {
    return " select ListNo, Supplier_Com, CheQue_No, sPay_Date, PayType_ID, sPay_Amt, pReal_Amt, SupRemark, "
           "HandleMan, InListNo, GoNo, Rid_Amt2, RidMark2 from aSupplierPay  where ComUnit_ID=" +
           payText(unit) + "  and ListNo=" + payText(listNo) + " ";
}

std::optional<SupplierPayRow> ReadPaymentRow(const QString& unit, const QString& listNo,
                                             const SettlementReader& reader) {
    // A failed read and a missing row both give nullopt.
    const auto rows = (reader ? reader : ConnectionReader())(PaymentRowSql(unit, listNo), nullptr);
    if (!rows || rows->isEmpty())
        return std::nullopt;
    const QStringList& v = rows->first();
    const auto value = [&v](int i) { return v.value(i).trimmed(); };
    SupplierPayRow row;
    row.unit = unit;
    row.listNo = value(0);
    row.supplier = value(1);
    row.cheque = value(2);
    // Keeps the first ten characters, the YYYY-MM-DD part of the stored date.
    row.date = value(3).left(10);
    row.kind = value(4);
    row.payable = TMVars::Money::fromText(value(5));
    row.paid = TMVars::Money::fromText(value(6));
    row.remark = value(7);
    row.handler = value(8);
    row.inListNo = value(9);
    // An empty GoNo gives -1, so headLine() is false.
    row.headNo = value(10).isEmpty() ? -1 : value(10).toInt();
    // Records what was read for the later stale comparison; the set-off amount and mark are read
    // only for this.
    row.asRead = SupplierPayRow::AsRead{row.payable, row.paid, TMVars::Money::fromText(value(11)), row.date,
                                        value(12)};
    return row;
}

QString StockInDateSql(const QString& unit, const QString& billNo) {
    return "select In_Date from aAuditor where ComUnit_ID=" + payText(unit) +
           " and InWare_No=" + payText(billNo.trimmed()) + " ";
}

QString BorrowerCountSql(const QString& borrowerName, const QString& unit) {
    return " select count(*) from aClient where Client_Name=" + payText(borrowerName) +
           " and ComUnit_ID=" + payText(unit) + " ";
}

QString BorrowerClientSql(const QString& unit, const QString& supplierCode, const QString& borrowerName,
                          const QString& entryDate) {
    const QString name = borrowerName.trimmed();
    const QString abbr = TMVars::MakeAbbreviation(name);
    const QString lent = QStringLiteral("借出款项");
    // SQL Server: the NextClientIdSql text goes first, and the insert then takes @NewNo as
    // Client_ID.
    if (!IsFirebird())
        return TDBVar::NextClientIdSql("03", false) +
               " insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,C_Abbr,Input_Date,"
               "Input_Man1,Leaguer_Card,Code_Status)  values(" +
               payText(unit) + ",@NewNo,'03'," + payText(name) + "," + payText(abbr) + "," +
               payText(entryDate) + "," + payText(lent) + "," + payText(supplierCode) + ",'使用')";
    const QString empty = payText(QString());
    const QString noDate = payText(TSQLLang.EmptyDate);
    const QString zero = QStringLiteral("'0'");
    // Firebird: P_ACLIENT takes its arguments by position, so every entry and filler count here
    // must follow the procedure's parameter order.
    QStringList a;
    a << "'A'" << payText(unit) << "'03'" << empty << payText(name);
    for (int i = 0; i < 7; ++i) // TEL .. REMARK
        a << empty;
    a << payText(QStringLiteral("男")) << noDate << empty << payText(supplierCode) << zero << noDate
      << noDate;
    for (int i = 0; i < 6; ++i) // EDUDEGREE_ID .. CITY_ID
        a << zero;
    a << payText(entryDate) << payText(lent) << payText(abbr);
    for (int i = 0; i < 4; ++i) // C_SELLER .. TICK_LEVEL
        a << empty;
    a << "0";
    for (int i = 0; i < 4; ++i) // PERMIT_NO .. AUDIT_TABLENO
        a << empty;
    a << noDate << "0"
      << "0"
      << "0" << empty << "0";
    for (int i = 0; i < 3; ++i) // CAR_TYPE .. MOBILE
        a << empty;
    a << zero;
    for (int i = 0; i < 5; ++i) // RECEIVE_MAN .. Un_Invoice
        a << empty;
    a << "3" << noDate << noDate << empty << noDate << payText(QStringLiteral("阳历"));
    for (int i = 0; i < 6; ++i) // Client_Kind .. Biz_Range
        a << empty;
    // The procedure's result is selected into RltNo.
    return " select * from P_ACLIENT(" + a.join(", ") + ") into RltNo;";
}

} // namespace finance
