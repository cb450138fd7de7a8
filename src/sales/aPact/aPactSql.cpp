/*
 * Builds the SQL that saves a sales contract into aPact, one row per goods line with the header
 * and clause values repeated on each. IsFirebird picks the dialect: calls to the P_aPact procedure
 * on Firebird, T-SQL batches using @NewNo, @RowNo and @List_No otherwise. BuildPactSaveRequest is
 * the entry point. A new contract gets a numbering statement plus a callback that builds the
 * remaining rows once the number is known. A modify rewrites stored lines, inserts added ones and
 * refreshes the state and total. clauseValues and clauseColumns share one order, which the insert
 * column list and the update pairing rely on.
 */
#include "sales/aPact/aPactSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "sales/PaperEntry/PaperSaveSql.h"

namespace apact {

namespace {

using salesdoc::QuotedCodeOrZero;
using salesdoc::QuotedDate;

QString q(const QString& value) {
    return db::quote(value);
}

QString bizType(const Contract& contract) {
    return QuotedCodeOrZero(contract.bizTypeId);
}

QString deliverDate(const ContractLine& line) {
    return q(TMVars::DateTextOrEmptyDate(line.deliverDate.trimmed()));
}

// The clauses with the transport mode and fee among them, in the order every
// statement of the contract names them.
QStringList clauseValues(const Contract& contract) {
    const ContractClauses& c = contract.clauses;
    // Each of the fourteen entries is finished SQL, and index i lines up with clauseColumns()[i];
    // for example, index 3 is Traffic_Fee from trafficFee.toSqlText().
    return {q(c.qualiTerm),
            q(c.deliverAddr),
            QuotedCodeOrZero(contract.trafficModeId),
            q(contract.trafficFee.toSqlText()),
            q(c.trafficDesc),
            q(c.badCacu),
            q(c.packRecy),
            q(c.checkDoubt),
            q(c.bakServe),
            q(c.settleTerm),
            q(c.pactAffix),
            q(c.fellDuty),
            q(c.botherSolve),
            q(c.otherMatter)};
}

// Built once on first call; BuildPactUpdateSql pairs it with clauseValues by index, so the two
// orders must stay the same.
const QStringList& clauseColumns() {
    static const QStringList columns{"Quali_Term",   "Deliver_Addr", "TrafficMode_ID", "Traffic_Fee",
                                     "Traffic_Desc", "Bad_Cacu",     "Pack_Recy",      "Check_Doubt",
                                     "Bak_Serve",    "Settle_Term",  "Pact_Affix",     "Fell_Duty",
                                     "Bother_Solve", "Other_Matter"};
    return columns;
}

// C of the contract's statements: its rows, by unit and number.
QString ofContract(const Contract& contract) {
    // Starts with " and ", so callers put it after an existing condition such as "where 1=1"; the
    // number is trimmed here like everywhere else it is written.
    return " and ComUnit_ID=" + q(contract.unitId) + " and Pact_No=" + q(contract.number.trimmed()) + " ";
}

QString totalText(const Contract& contract) {
    return contract.total.toSqlText();
}

QStringList newStatements(const Contract& contract, const QString& number) {
    QStringList sql;
    if (IsFirebird()) {
        // The first line drew the number.
        for (qsizetype i = 1; i < contract.lines.size(); ++i)
            sql << BuildPactProcedureSql(contract, contract.lines[i], number, q("0"));
        return sql;
    }
    // This list declares only @RowNo and @List_No, while the inserts also read @NewNo, which the
    // numbering statement ahead of them must provide. Only the first line carries the total: with
    // three lines and a total of 150.00, the rows get Sum_Amt '150.00', '0', '0'.
    sql << QStringLiteral(" declare @RowNo int,@List_No int ");
    for (qsizetype i = 0; i < contract.lines.size(); ++i)
        sql << BuildRowInsertSql(contract, contract.lines[i],
                                 i == 0 ? totalText(contract) : QStringLiteral("0"));
    return sql;
}

QStringList modifiedStatements(const Contract& contract) {
    const QString number = contract.number.trimmed();
    QStringList stored;
    QStringList added;
    // A line with a list number rewrites its stored row; a line without one is inserted with a
    // zero total, since only the first row holds the total.
    for (const ContractLine& line : contract.lines) {
        if (line.stored())
            stored << BuildPactUpdateSql(contract, line);
        else if (IsFirebird())
            added << BuildPactProcedureSql(contract, line, number, QStringLiteral("0"));
        else
            added << BuildRowInsertSql(contract, line, QStringLiteral("0"));
    }
    QStringList sql;
    // The variables are declared only when some insert will read them, with @NewNo set to the
    // contract's existing number; inserts run before the updates.
    if (!added.isEmpty() && !IsFirebird())
        sql << " declare @NewNo varchar(15),@RowNo int,@List_No int select @NewNo=" + q(number) + " ";
    sql << added << stored;
    // Firebird's state procedure stores the total as well.
    if (!IsFirebird())
        sql << BuildPactStateSql(contract);
    return sql << BuildPactTotalSql(contract);
}

} // namespace

// Arguments are positional: the 'A' action, unit, number, header fields, the line's values, the
// total already as SQL, the fourteen clause values, the empty date, the entry stamp and the
// remark. Reordering clauseValues changes which parameter receives which text.
QString BuildPactProcedureSql(const Contract& contract, const ContractLine& line, const QString& number,
                              const QString& totalSql) {
    return " select * from P_aPact('A', " + q(contract.unitId) + ", 0, " + q(number) + ", " +
           q(contract.pactName) + ", " + QuotedDate(contract.date) + ", " + q(contract.pactAddr) + ", " +
           q(contract.supplierComId) + ", " + bizType(contract) + ", " + q(contract.clientTypeId) + ", " +
           q(contract.clientId) + ", " + deliverDate(line) + ", 0, " + q(line.goodsId) + ", " +
           q(line.quantity) + ", 0, " + q(line.retailPrice) + ", " + q(line.agio) + ", " + q(line.unitPrice) +
           ", " + q(line.rowRemark) + ", " + q(contract.dutyName) + ", " + totalSql + ", " +
           clauseValues(contract).join(", ") + ", " + q(TSQLLang.EmptyDate) + ", " +
           q(contract.operatorName) + ", " + q(TMVars::DateTextOrEmptyDate(contract.inputDate)) + ", " +
           q(contract.remark) + ", 'N') into RltNo;";
}

// Example: with rows 1 and 2 already under @NewNo and the unit's highest List_No at 40, the new
// row gets RowNo 3 and List_No 41. The total arrives as raw text and is quoted here. The value
// list must follow the column list's order.
QString BuildRowInsertSql(const Contract& contract, const ContractLine& line, const QString& total) {
    const QString unit = q(contract.unitId);
    return " select @RowNo=max(RowNo)+1 from aPact where ComUnit_ID=" + unit +
           " and Pact_No=@NewNo if (@RowNo is NULL) select @RowNo=1  select @List_No=max(List_No)+1 from "
           "aPact "
           "where ComUnit_ID=" +
           unit +
           "  if (@List_No is NULL) select @List_No=1  insert into "
           "aPact(ComUnit_ID,List_No,Pact_No,Pact_Date,Pact_Name,oBizType_ID,SupplierCom_ID,Pact_Addr,"
           "ClientType_ID,Client_ID2,RowNo,Material_ID,Pact_Num,Retail_Price,Out_Agio,UnitPrice,Deliver_Date,"
           "Row_Remark,Duty_Name,Sum_Amt,Input_Man,Input_Date,Remark  "
           ",Quali_Term,Deliver_Addr,TrafficMode_ID,"
           "Traffic_Fee,Traffic_Desc,Bad_Cacu,Pack_Recy,Check_Doubt "
           ",Bak_Serve,Settle_Term,Pact_Affix,Fell_Duty,"
           "Bother_Solve,Other_Matter,Deliver_Num)  values(" +
           unit + ",@List_No,@NewNo," + QuotedDate(contract.date) + "," + q(contract.pactName) + "," +
           bizType(contract) + "," + q(contract.supplierComId) + "," + q(contract.pactAddr) + "," +
           q(contract.clientTypeId) + "," + q(contract.clientId) + ",@RowNo," + q(line.goodsId) + "," +
           q(line.quantity) + "," + q(line.retailPrice) + "," + q(line.agio) + "," + q(line.unitPrice) + "," +
           deliverDate(line) + "," + q(line.rowRemark) + "," + q(contract.dutyName) + "," + q(total) + "," +
           q(contract.operatorName) + "," + q(contract.inputDate) + "," + q(contract.remark) + "," +
           clauseValues(contract).join(",") + ",0)";
}

// The row is matched by List_No and unit alone, which BuildRowInsertSql numbers across the whole
// unit; Pact_State is not set here.
QString BuildPactUpdateSql(const Contract& contract, const ContractLine& line) {
    QString sql = " update aPact set  Pact_Date=" + QuotedDate(contract.date) +
                  ",oBizType_ID=" + bizType(contract) + ",ClientType_ID=" + q(contract.clientTypeId) +
                  ",Client_ID2=" + q(contract.clientId) + ",SupplierCom_ID=" + q(contract.supplierComId) +
                  ",Pact_Addr=" + q(contract.pactAddr) + ",Pact_Name=" + q(contract.pactName) +
                  ",Material_ID=" + q(line.goodsId) + ",Pact_Num=" + q(line.quantity) +
                  ",Retail_Price=" + q(line.retailPrice) + ",Out_Agio=" + q(line.agio) +
                  ",UnitPrice=" + q(line.unitPrice) + ",Deliver_Date=" + deliverDate(line) +
                  ",Row_Remark=" + q(line.rowRemark) + ",Duty_Name=" + q(contract.dutyName);
    const QStringList values = clauseValues(contract);
    for (qsizetype i = 0; i < values.size(); ++i)
        sql += "," + clauseColumns()[i] + "=" + values[i];
    return sql + ",Remark=" + q(contract.remark) + "  where List_No = " + q(line.listNo.trimmed()) +
           " and ComUnit_ID=" + q(contract.unitId) + " " + TSQLLang.StmtSeparator;
}

QString BuildPactStateSql(const Contract& contract) {
    const QString c = ofContract(contract);
    const auto setState = [&c](const char* state) {
        return QStringLiteral("  update aPact set Pact_State='") + state + "' where 1=1" + c;
    };
    // The branches are tried in order and only one runs. No outbound row naming the contract gives
    // N; otherwise any row short of its quantity gives G; otherwise any row over it gives L;
    // otherwise E. The final check runs after the chain and resets to N when delivered quantities
    // sum to zero. Example: rows 10/10 and 5/3 with an outbound row give G.
    return " if not exists (select * from aOutMemo where 1=1 " + c + ")" + setState("N") +
           " else if exists (select * from aPact where Deliver_Num<Pact_Num" + c + ")" + setState("G") +
           " else if exists (select * from aPact where Deliver_Num>Pact_Num" + c + ")" + setState("L") +
           " else" + setState("E") + " if (select sum(Deliver_Num) from aPact where 1=1 " + c + ")=0" +
           setState("N");
}

QString BuildPactTotalSql(const Contract& contract) {
    // On Firebird the state procedure receives the quoted total as its last argument; on SQL
    // Server only the row numbered 1 holds Sum_Amt.
    if (IsFirebird())
        return " EXECUTE PROCEDURE P_APact_STATE('E'," + q(contract.unitId) + ", " +
               q(contract.number.trimmed()) + ", " + q(totalText(contract)) + "); ";
    return " update aPact set Sum_Amt=" + q(totalText(contract)) + " where RowNo=1 " + ofContract(contract);
}

TDBVar::BillSaveRequest BuildPactSaveRequest(const Contract& contract) {
    TDBVar::BillSaveRequest request;
    request.unitId = contract.unitId;
    if (!contract.isNew) {
        request.modifyNumber = contract.number.trimmed();
        // The callback keeps its own copy of the contract and ignores the number passed in, since
        // a modify keeps the stored number.
        request.statements = [contract](const QString&) { return modifiedStatements(contract); };
        return request;
    }
    // On Firebird, the first line's procedure call is sent with no number and carries the quoted
    // total; with no lines, value(0) yields a default line. On SQL Server, a blank numberingSql
    // falls back to NextPactNoSql for the contract date.
    if (IsFirebird())
        request.numberStatement =
            BuildPactProcedureSql(contract, contract.lines.value(0), QString(), q(totalText(contract)));
    else
        request.numberStatement = contract.numberingSql.trimmed().isEmpty()
                                      ? TDBVar::NextPactNoSql(contract.date)
                                      : contract.numberingSql;
    request.statements = [contract](const QString& number) { return newStatements(contract, number); };
    return request;
}

QString BuildEnsureOwnUnitSupplierSql(const OwnUnitSupplier& supplier) {
    const QString unit = q(supplier.unitId);
    // The unit is its own supplier, so the key pairs the unit id with itself; the fixed level,
    // self-supply and status values go in as given.
    const QString where = " where ComUnit_ID=" + unit + " and SupplierCom_ID=" + unit;
    const QString insert =
        "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,Supplier_Level,SupplierCom_Name,"
        "S_Abbr,Input_Man,Input_Date,SupplySelf_ID,Code_Status)";
    const QString values = unit + "," + unit + ",'00'," + q(supplier.unitName) + "," +
                           q(supplier.abbreviation) + "," + q(supplier.operatorName) + "," +
                           q(TMVars::DateTextOrEmptyDate(supplier.inputDate)) + ",'0101001','使用'";
    // Both kinds insert through select-where-not-exists, so running it when the row exists changes
    // nothing; Firebird selects from the one-row rdb$database to have a source row.
    if (IsFirebird())
        // Another workstation's row, committed while this insert waited on
        // its key, is the row this one wanted: not an error.
        return "EXECUTE BLOCK AS begin " + insert + " select " + values +
               " from rdb$database where not exists (select 1 from cSupplierCom" + where +
               "); when gdscode unique_key_violation do begin end end";
    // The range lock keeps the key free until this transaction inserts it.
    return insert + " select " + values +
           " where not exists (select 1 from cSupplierCom with (updlock,holdlock)" + where + ")";
}

} // namespace apact
