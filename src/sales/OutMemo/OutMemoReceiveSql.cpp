/*
 * Builds the SQL that gives an outbound transfer or distribution bill its matching receiving bill,
 * in Firebird or SQL Server form. ReadReceivingSide runs first and finds the receiving unit, store
 * and bill type, and for a saved bill the receiving number; its result feeds every other entry
 * point. For a new bill the builders return a FurtherBill: a number statement that also writes
 * missing partner records, and a callback that gets the drawn number and the earlier numbers, the
 * outbound one first. For a saved bill the update builders rewrite existing receiving rows, append
 * rows for new lines and resync the payable.
 */
#include "sales/OutMemo/OutMemoReceiveSql.h"

#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/NumberText.h"
#include "core/text/PinyinInitials.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"

#include <QDate>

namespace outmemo {

namespace receivesql {

QString q(const QString& value) {
    return db::quote(value);
}

QString amountText(const QString& text) {
    return TMVars::VariantToNumberText(text.trimmed());
}

bool distribution(const ReceivingBill& bill) {
    return bill.billType == QLatin1String("5");
}

// A line takes part only when both its code and its name hold more than blanks; updateFirebird
// still counts skipped lines when it numbers its procedure calls.
bool counted(const CheckLine& line) {
    return !line.iID.trimmed().isEmpty() && !line.iName.trimmed().isEmpty();
}

QList<CheckLine> countedLines(const ReceivingBill& bill) {
    QList<CheckLine> lines;
    for (const CheckLine& line : bill.lines)
        if (counted(line))
            lines << line;
    return lines;
}

// With outbound auditing on, money is owed only once the bill is passed.
bool hasPayable(const ReceivingBill& bill) {
    return !bill.auditing || bill.auditState == QStringLiteral("通过");
}

bool accDefAmt() {
    return TSysPara.AccDefAmt == QLatin1String("Y");
}

// A partner row written only when its key is still free, so that the save
// may run again after a conflict, and a branch known under another name
// keeps its row instead of failing the save.
QString insertMissing(const QString& table, const QString& columns, const QStringList& values,
                      const QString& where) {
    // The values must already be SQL literals and where is raw SQL; on Firebird a SELECT needs a
    // FROM, hence the one-row system table. For example, table T, columns "A,B", values {'1','x'}
    // and where "A='1'" give insert into T(A,B) select '1','x' where not exists(select 1 from T
    // where A='1').
    return " insert into " + table + "(" + columns + ") select " + values.join(',') +
           (IsFirebird() ? " from RDB$DATABASE" : QString()) + " where not exists(select 1 from " + table +
           " where " + where + ")";
}

// Keyed on unit and id; the abbreviation is derived from the name and the last two columns take
// fixed values.
QString supplierRow(const QString& unit, const QString& id, const QString& name, const QString& level) {
    return insertMissing(
        "cSupplierCom",
        "ComUnit_ID,SupplierCom_ID,SupplierCom_Name,Supplier_Level,S_Abbr,SupplySelf_ID,Code_Status",
        {q(unit), q(id), q(name), q(level), q(TMVars::MakeAbbreviation(name)), q("0101001"), q("使用")},
        "ComUnit_ID=" + q(unit) + " and SupplierCom_ID=" + q(id));
}

// Keyed on unit and id, and stamped with the bill's entry date and operator.
QString clientRow(const ReceivingBill& bill, const QString& unit, const QString& id, const QString& name,
                  const QString& type) {
    return insertMissing(
        "aClient", "ComUnit_ID,Client_ID,ClientType_ID,Client_Name,C_Abbr,Input_Date,Input_Man1,Code_Status",
        {q(unit), q(id), q(type), q(name), q(TMVars::MakeAbbreviation(name)), q(bill.entryDate),
         q(bill.operatorName), q("使用")},
        "ComUnit_ID=" + q(unit) + " and Client_ID=" + q(id));
}

// Both rows sit under the bill's own unit at level "00": the source store becomes a supplier and
// the destination store a client.
QStringList transferPartners(const ReceivingBill& bill) {
    return {supplierRow(bill.unitId, bill.storeId, bill.storeName, "00"),
            clientRow(bill, bill.unitId, bill.destStoreId, bill.destStoreName, "00")};
}

// The client is the branch. It gets a company row at level "02", and the bill's unit becomes its
// supplier and its client at level "04". It gets store "1" only when it has no store at all, since
// that insert is keyed on the unit alone.
QStringList distributionPartners(const ReceivingBill& bill) {
    const QString branch = bill.clientId;
    return {
        insertMissing("cComUnit", "ComUnit_ID,ComUnit_Name,ComUnit_Level,Com_Abbr",
                      {q(branch), q(bill.clientName), q("02"), q(TMVars::MakeAbbreviation(bill.clientName))},
                      "ComUnit_ID=" + q(branch)),
        supplierRow(branch, bill.unitId, bill.unitName, "04"),
        clientRow(bill, branch, bill.unitId, bill.unitName, "04"),
        insertMissing("aStorePos", "ComUnit_ID,StorePos_ID,StorePos_Name,StorePos_Abbr",
                      {q(branch), "1", q("主仓库"), q("ZCK")}, "ComUnit_ID=" + q(branch))};
}

QString emptyDate() {
    return TMVars::DateTextOrEmptyDate({});
}

// One receiving row. Firebird: through P_AAUDITOR_I, which numbers the bill
// when number is empty; SQL Server: into @NewNoI, naming the outbound bill
// by @NewNo.
QString receivingRow(const ReceivingBill& bill, const ReceivingSide& side, const CheckLine& line,
                     const QString& shouldAmt, const QString& realAmt, const QString& number,
                     const QString& outboundNo) {
    const QString unit = q(side.unit);
    const QString date = q(bill.outDate);
    const QString price = q(amountText(line.iOut_UnitPrice));
    const QString num = q(amountText(line.iNum));
    // Firebird: the procedure writes the row and returns into RltNo; shouldAmt and realAmt are not
    // passed, while number and outboundNo go to it as given.
    if (IsFirebird())
        return " select * from P_AAUDITOR_I(" + unit + "," + date + "," + q(number) + "," + q(line.iID) +
               "," + q(bill.invoiceNo) + "," + num + ",0," + price + ",0," + price + ",0," + date + ",''," +
               q(side.supplier) + ",''," + q(bill.outName) + "," + q(side.store) + "," + q(line.iBatch_No) +
               ",''," + q(bill.operatorName) + "," + q(bill.entryDate) + "," + q(bill.hour) + "," +
               q(bill.amtModeId) + "," + q(emptyDate()) + ",'',''," + q(outboundNo) + "," + q(side.billType) +
               ",1," + q(line.iRow_Remark) + "," + q(bill.chkMan) + "," + q(bill.keepMan) + "," +
               q(bill.accMan) + "," + q(bill.seller) + ",''," + q(emptyDate()) + ",'I','','','',''," + price +
               "," + price + ",0) into RltNo";
    // SQL Server: the row number is the next aOrder_ID within @NewNoI and the list number the next
    // List_No within the unit, each 1 when none exists. number and outboundNo are unused here, and
    // shouldAmt and realAmt fill Should_Amt and Real_Amt.
    return " select @RowNoI=max(aOrder_ID)+1 from aAuditor where ComUnit_ID=" + unit +
           " and InWare_No=@NewNoI if (@RowNoI is NULL) select @RowNoI=1  select @List_NoI=max(List_No)+1 "
           "from "
           "aAuditor where ComUnit_ID=" +
           unit +
           "  if (@List_NoI is NULL) select @List_NoI=1  insert into aAuditor(ComUnit_ID,List_No,In_Date,"
           "Material_ID,Invoice_No,aOrder_ID,InWare_No,In_Num,Unit_Price,Tax_Rate,UnitPrice_Tax,sPay_EndDays,"
           "ShouldPay_Date,ChangePrice_No,Supplier_Com,Out_Num,InRemark,Input_Man,In_Name,StorePos_ID,"
           "Should_Amt,Real_Amt,Batch_No,Valid_Date,Input_Date,Input_Time,AmtMode_ID,Out_Date,HeadOutBase_No,"
           "Create_Date,Face_Quali,Chk_Conclu,Row_Remark,Chk_Man,Keep_Man,Acc_Man,Buy_Man,iBillType_ID,"
           "Audit_State,Indent_No,Receipt_No,Pre_RetailPrice,Pre_JobPrice,Back_Num)  values(" +
           unit + ",@List_NoI," + date + "," + q(line.iID) + "," + q(bill.invoiceNo) + ",@RowNoI,@NewNoI," +
           num + "," + price + ",0," + price + ",0," + date + ",''," + q(side.supplier) + ",0,''," +
           q(bill.operatorName) + "," + q(bill.outName) + "," + q(side.store) + "," + q(shouldAmt) + "," +
           q(realAmt) + "," + q(line.iBatch_No) + ",''," + q(bill.entryDate) + "," + q(bill.hour) + "," +
           q(bill.amtModeId) + ",'',@NewNo,'','',''," + q(line.iRow_Remark) + "," + q(bill.chkMan) + "," +
           q(bill.keepMan) + "," + q(bill.accMan) + "," + q(bill.seller) + "," + q(side.billType) +
           ",'I','',''," + price + "," + price + ",0)";
}

// SQL Server: several payables of the bill collapse onto the first, which
// takes the receivable and (unless finance enters it later) the amount
// received; a new bill without one gets it.
QString sqlServerPayable(const ReceivingBill& bill, const ReceivingSide& side, const QString& numberVariable,
                         bool insertMissingPayable) {
    const QString unit = q(side.unit);
    const QString where = " where PayType_ID=1 and ComUnit_ID=" + unit + " and InListNo=" + numberVariable;
    const QString payables = " from aSupplierPay" + where;
    const QString first = " and ListNo=(select min(ListNo)" + payables + ")";
    const QString P = q(amountText(bill.shouldAmt));
    const QString R = q(amountText(bill.realAmt));
    // With more than one payable, every amount is zeroed before the first takes the receivable, so
    // the payables sum to it. For example, three rows of 100 and a receivable of 250 end as 250,
    // 0, 0.
    QString sql = " if (select count(*)" + payables + ")<>0 begin if (select count(*)" + payables +
                  ")>1  begin update aSupplierPay set sPay_Amt=0" + where +
                  " end  update aSupplierPay set sPay_Amt=" + P + where + first;
    // Unless finance enters the amount received, every payable takes the side's supplier. The
    // received amounts are rewritten only when their sum differs from the bill's, zeroing all
    // before the first takes it.
    if (!accDefAmt())
        sql += " update aSupplierPay set Supplier_Com=" + q(side.supplier) + where +
               " if (select sum(pReal_Amt)" + payables + ")<>" + R +
               "  begin  update aSupplierPay set pReal_Amt=0" + where +
               "  update aSupplierPay set pReal_Amt=" + R + where + first + " end ";
    sql += " end ";
    // The else branch runs when no payable exists. It is left out for updates and whenever finance
    // enters the amount received, so then no payable is made.
    if (!insertMissingPayable || accDefAmt())
        return sql;
    // The new payable takes the next ListNo within the unit (1 on an empty table) and points at
    // the receiving number in @NewNoI.
    return sql + " else begin  select @List_No2=max(ListNo)+1 from aSupplierPay where ComUnit_ID=" + unit +
           "  if (@List_No2 is NULL) select @List_No2=1  insert into "
           "aSupplierPay(ComUnit_ID,ListNo,Supplier_Com,"
           "CheQue_No,sPay_Date,sPay_Amt,SupRemark,PayType_ID,HandleMan,pReal_Amt,Input_Man,Input_Date,"
           "InListNo)"
           "  values(" +
           unit + ",@List_No2," + q(side.supplier) + "," + q(bill.invoiceNo) + "," + q(bill.outDate) + "," +
           P + "," + q(bill.remark) + ",'1'," + q(bill.outName) + "," + R + "," + q(bill.operatorName) + "," +
           q(bill.entryDate) + ",@NewNoI) end ";
}

// Firebird hands the number's receivable and amount received to the procedure in one call.
QString firebirdPayable(const ReceivingBill& bill, const ReceivingSide& side, const QString& number) {
    return " EXECUTE PROCEDURE P_AAUDITOR_SUM(" + q(side.unit) + "," + q(bill.outDate) + "," + q(number) +
           "," + q(side.supplier) + "," + q(bill.outName) + "," + q(amountText(bill.shouldAmt)) + "," +
           q(amountText(bill.realAmt)) + "," + q(bill.operatorName) + "," + q(bill.entryDate) + ")";
}

TDBVar::FurtherBill newReceiving(const ReceivingBill& bill, const ReceivingSide& side,
                                 const QStringList& partners) {
    const QList<CheckLine> lines = countedLines(bill);
    // SQL Server: the number statement writes the partners, then runs NextLinkedInWareNoSql for
    // the receiving unit and out date, then declares the row variables that receivingRow uses.
    if (!IsFirebird()) {
        TDBVar::FurtherBill further;
        further.numberStatement =
            partners.join(' ') + " " +
            TDBVar::NextLinkedInWareNoSql(side.unit, QDate::fromString(bill.outDate, Qt::ISODate)) +
            " declare @RowNoI int,@List_NoI int ";
        further.numberVariable = "@NewNoI";
        // The callback ignores its arguments, since each statement names the number through
        // @NewNoI. bill, side and lines are captured by value because the callback runs after this
        // function returns.
        further.statements = [bill, side, lines](const QString&, const QStringList&) {
            QStringList sql;
            // The bill's own amounts ride on its first row.
            for (qsizetype row = 0; row < lines.size(); ++row)
                sql << receivingRow(bill, side, lines[row], row == 0 ? amountText(bill.shouldAmt) : "0",
                                    row == 0 ? amountText(bill.realAmt) : "0", {}, {});
            if (hasPayable(bill))
                sql << sqlServerPayable(bill, side, "@NewNoI", true);
            return sql;
        };
        return further;
    }
    // The first row draws the number before the outbound number reaches the
    // builder: the statements name the outbound bill on it afterwards. The
    // partner records go first, as the numbering locks the receiving unit's row.
    TDBVar::FurtherBill further;
    // With no counted line the number statement keeps its default, so it writes neither the
    // partners nor a row.
    if (!lines.isEmpty())
        further.numberStatement =
            (QStringList(partners) << receivingRow(bill, side, lines.first(), "0", "0", {}, {})).join("; ");
    further.statements = [bill, side, lines](const QString& number, const QStringList& earlierNumbers) {
        // value(0) gives an empty number when no earlier number was passed.
        const QString outboundNo = earlierNumbers.value(0);
        QStringList sql;
        sql << " update aAuditor set HeadOutBase_No=" + q(outboundNo) + " where ComUnit_ID=" + q(side.unit) +
                   " and InWare_No=" + q(number);
        for (qsizetype row = 1; row < lines.size(); ++row)
            sql << receivingRow(bill, side, lines[row], "0", "0", number, outboundNo);
        if (hasPayable(bill))
            sql << firebirdPayable(bill, side, number);
        return sql;
    };
    return further;
}

// Any other state, blank included, gives "I".
QString auditLetter(const QString& state) {
    if (state == QStringLiteral("通过"))
        return "V";
    if (state == QStringLiteral("不通过"))
        return "U";
    return "I";
}

QStringList updateFirebird(const ReceivingBill& bill, const ReceivingSide& side, bool transfer) {
    // No receiving bill names the saved outbound bill, so nothing is written.
    if (side.number.isEmpty())
        return {};
    QStringList saved, added;
    const QString number = side.number;
    for (qsizetype i = 0; i < bill.lines.size(); ++i) {
        const CheckLine& line = bill.lines[i];
        if (!counted(line))
            continue;
        // A line without an order id has no receiving row yet. It gets a new row under the found
        // number, linked to the outbound bill.
        if (line.iOrder_ID.trimmed().isEmpty()) {
            added << receivingRow(bill, side, line, "0", "0", number, bill.billNo);
            continue;
        }
        // The first argument is the line's 1-based position among all lines, skipped ones
        // included; in lines A, blank, B, line B is passed 3. Each call also carries the bill's
        // receivable and amount received.
        saved << " EXECUTE PROCEDURE P_UPDATE_SUB_IN(" + QString::number(i + 1) + "," + q(bill.unitId) + "," +
                     q(side.unit) + "," + q(number) + "," + q(bill.billNo) + "," + q(bill.outDate) + "," +
                     q(line.iID) + "," + q(amountText(line.iOut_UnitPrice)) + "," + q(bill.amtModeId) + "," +
                     q(side.supplier) + "," + q(amountText(bill.shouldAmt)) + "," +
                     q(amountText(bill.realAmt)) + "," + q(line.iBatch_No) + "," + q(bill.outName) + ")";
    }
    // Updates of saved rows run before the new rows are appended.
    QStringList sql = saved + added;
    // Only transfers with outbound auditing on copy the audit state onto the receiving rows.
    if (transfer && bill.auditing)
        sql << " update aAuditor set Audit_State=" + q(auditLetter(bill.auditState)) +
                   " where ComUnit_ID=" + q(bill.unitId) + " and InWare_No=" + q(number);
    // The saved rows' update carries the payable; the procedure of the
    // totals is needed only where rows joined the bill.
    if (!added.isEmpty() && hasPayable(bill))
        sql << firebirdPayable(bill, side, number);
    return sql;
}

QStringList updateSqlServer(const ReceivingBill& bill, const ReceivingSide& side, bool transfer) {
    const QString unit = q(side.unit);
    const QString supplier = q(side.supplier);
    // When no receiving row names the outbound bill, @InWare_No stays NULL, the test is not true
    // and the whole block up to the final end is skipped.
    QStringList sql{" declare @AllOutNum float,@InWare_No varchar(15) ",
                    " select @InWare_No=InWare_No from aAuditor where ComUnit_ID=" + unit +
                        " and HeadOutBase_No=" + q(bill.billNo) + " if (@InWare_No<>'') begin"};
    QStringList added;
    for (const CheckLine& line : bill.lines) {
        if (!counted(line))
            continue;
        if (line.iOrder_ID.trimmed().isEmpty()) {
            added << receivingRow(bill, side, line, "0", "0", {}, {});
            continue;
        }
        // The quantity is the sum of the outbound rows with the same goods and batch, so repeated
        // lines of one batch set their receiving row to the total; 2 and 3 give In_Num 5.
        sql << " select @AllOutNum=sum(PerOut_Num) from aOutMemo where ComUnit_ID=" + q(bill.unitId) +
                   " and Material_ID = " + q(line.iID) + " and Batch_No=" + q(line.iBatch_No) +
                   " and OutBase_No=" + q(bill.billNo) + " update aAuditor set In_Date=" + q(bill.outDate) +
                   ",In_Num=@AllOutNum,Unit_Price=" + q(amountText(line.iOut_UnitPrice)) +
                   ",AmtMode_ID=" + q(bill.amtModeId) + " where ComUnit_ID=" + unit +
                   " and Supplier_Com=" + supplier + " and Material_ID=" + q(line.iID) +
                   " and Batch_No=" + q(line.iBatch_No) + " and InWare_No=@InWare_No";
    }
    // The bill's amounts sit on the row with aOrder_ID 1, as in a new receiving bill; the amount
    // received is left alone when finance enters it.
    QString firstRow = " update aAuditor set Should_Amt=" + q(amountText(bill.shouldAmt));
    if (!accDefAmt())
        firstRow += ",Real_Amt=" + q(amountText(bill.realAmt));
    sql << firstRow + " where ComUnit_ID=" + unit +
               " and InWare_No=@InWare_No and aOrder_ID=1 and Supplier_Com=" + supplier;
    // New rows use receivingRow's SQL Server form, which numbers through @NewNoI. That variable is
    // therefore set to the found number, and the row variables are declared.
    if (!added.isEmpty())
        sql << " declare @NewNoI varchar(15) select @NewNoI=@InWare_No declare @RowNoI int,@List_NoI int "
            << added;
    // An update only resyncs existing payables and never inserts one.
    sql << sqlServerPayable(bill, side, "@InWare_No", false);
    if (transfer && bill.auditing)
        sql << " update aAuditor set Audit_State=" + q(auditLetter(bill.auditState)) +
                   " where ComUnit_ID=" + q(bill.unitId) + " and InWare_No=@InWare_No";
    sql << " end ";
    return sql;
}

QStringList updateReceiving(const ReceivingBill& bill, const ReceivingSide& side, bool transfer) {
    return IsFirebird() ? updateFirebird(bill, side, transfer) : updateSqlServer(bill, side, transfer);
}

} // namespace receivesql

// A bill with a number counts as saved; for it the store and the receiving number are read from
// the receiving rows that name it.
ReceivingSide ReadReceivingSide(const ReceivingBill& bill) {
    using receivesql::q;
    ReceivingSide side;
    const bool saved = !bill.billNo.trimmed().isEmpty();
    if (receivesql::distribution(bill)) {
        // A distribution is received in the client's unit under bill type "4". Its store is the
        // lowest store the receiving rows already use, or for a new bill the branch's lowest
        // store.
        side = {bill.clientId, bill.unitId, {}, "4"};
        side.store = TMVars::QueryScalarText(
            saved ? "select min(StorePos_ID) from aAuditor where ComUnit_ID=" + q(side.unit) +
                        " and HeadOutBase_No=" + q(bill.billNo)
                  : "select min(StorePos_ID) from aStorePos where ComUnit_ID=" + q(side.unit));
        // A branch without a store receives into the main store the save makes.
        if (side.store.isEmpty())
            side.store = "1";
    } else {
        // A transfer is received in the bill's own unit under bill type "3", from the bill's store
        // into its destination store.
        side = {bill.unitId, bill.storeId, bill.destStoreId, "3"};
    }
    if (saved)
        side.number =
            TMVars::QueryScalarText("select min(InWare_No) from aAuditor where ComUnit_ID=" + q(side.unit) +
                                    " and HeadOutBase_No=" + q(bill.billNo));
    return side;
}

TDBVar::FurtherBill TransferReceivingSql(const ReceivingBill& bill, const ReceivingSide& side) {
    return receivesql::newReceiving(bill, side, receivesql::transferPartners(bill));
}

TDBVar::FurtherBill DistributionReceivingSql(const ReceivingBill& bill, const ReceivingSide& side) {
    return receivesql::newReceiving(bill, side, receivesql::distributionPartners(bill));
}

QStringList UpdateTransferReceivingSql(const ReceivingBill& bill, const ReceivingSide& side) {
    return receivesql::updateReceiving(bill, side, true);
}

QStringList UpdateDistributionReceivingSql(const ReceivingBill& bill, const ReceivingSide& side) {
    // Only clients of type "02" or "04" get a receiving update; any other type yields no
    // statements, and distributions never copy the audit state.
    if (bill.clientType != QLatin1String("02") && bill.clientType != QLatin1String("04"))
        return {};
    return receivesql::updateReceiving(bill, side, false);
}

} // namespace outmemo
