/*
 * Builds the SQL for the pre-printed forms: the grouped lines and total of a VAT invoice list, the
 * grouped lines of a clinic receipt, and the statement that takes the next receipt number. The
 * bill filter and the service-item exclusion are shared helpers. NextReceiptNumberSql emits a
 * Firebird EXECUTE BLOCK or a SQL Server batch depending on IsFirebird, each reading, counting on
 * and storing the number under a lock.
 */
#include "printing/routines/Preprinted/PreprintedSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

namespace printing {

namespace preprintedsql {

// Selects the bill's lines in the given unit, with values passed through db::quote. Lines of zero
// quantity are dropped.
QString ofBill(const QString& billNo, const QString& comUnitId) {
    return " where OutBase_No=" + db::quote(billNo) + " and ComUnit_ID=" + db::quote(comUnitId) +
           " and PerOut_Num<>0";
}

// Drops materials whose ID begins with FW. Only the VAT queries use this; the clinic receipt keeps
// such lines.
QString withoutServices() {
    return " and substring(" + TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) + ")<>'FW'";
}

} // namespace preprintedsql

QString VatInvoiceLinesSql(const QString& billNo, const QString& comUnitId) {
    // Lines of the same material, client, invoice and price merge, with quantities and amounts
    // summed. min(RowNo) keeps the group at its first position, so lines at rows 3 and 7 print as
    // one line in place 3.
    return " select min(RowNo) as RowNo,Material_ID,Material_Name,MaterialUnit_Name,Client_Name,Invoice_No,"
           "Out_Name,sum(PerOut_Num) as PerOut_Num,Out_UnitPrice,sum(CurOut_Amt) as CurOut_Amt from "
           "V_aOutMemo" +
           preprintedsql::ofBill(billNo, comUnitId) + preprintedsql::withoutServices() +
           " group by "
           "Material_ID,Material_Name,MaterialUnit_Name,Client_Name,Invoice_No,Out_Name,Out_UnitPrice"
           " order by RowNo ";
}

QString VatInvoiceTotalSql(const QString& billNo, const QString& comUnitId) {
    // The total is quantity times price summed over aOutMemo with the same filters, rather than
    // the sum of the stored amounts.
    return "select sum(PerOut_Num*Out_UnitPrice) from aOutMemo" + preprintedsql::ofBill(billNo, comUnitId) +
           preprintedsql::withoutServices() + " ";
}

QString ClinicReceiptLinesSql(const QString& billNo, const QString& comUnitId) {
    return " select min(RowNo) as RowNo,Material_ID,Material_Name,MaterialBigType_Name,MidType_Name,"
           "MaterialTinyType_Name,MaterialUnit_Name,Material_Pattern,Client_Name,sum(PerOut_Num) as "
           "PerOut_Num,"
           "Out_UnitPrice,sum(CurOut_Amt) as CurOut_Amt from V_aOutMemo" +
           preprintedsql::ofBill(billNo, comUnitId) +
           "  group by Material_ID,Material_Name,MaterialBigType_Name,MidType_Name,MaterialTinyType_Name,"
           "MaterialUnit_Name,Material_Pattern,Client_Name,Out_UnitPrice order by RowNo ";
}

// The new number is the larger of the dialog number and the stored value, plus one. The stored
// value counts only when it is all digits, 1 to 18 of them. Example: dialog 100 with stored 120
// gives 121; stored text with letters gives 101. The new number is written back under
// ReceiptNumberKey.
QString NextReceiptNumberSql(qint64 dialogNumber) {
    const QString key = db::quote(ReceiptNumberKey);
    const QString number = QString::number(dialogNumber);
    // Firebird: "with lock" holds the sPaEx row until the caller's transaction ends, and update or
    // insert writes whether or not the row exists. SUSPEND returns RltNo as a row. SQL Server:
    // UPDLOCK,HOLDLOCK keep other sessions from reading the same value for update until commit,
    // and XACT_ABORT rolls the batch back on any error.
    if (IsFirebird())
        return "EXECUTE BLOCK RETURNS (RltNo varchar(20)) AS declare variable Stored varchar(20); "
               "declare variable LastNo bigint; begin LastNo = " +
               number + "; Stored = null; select trim(Para_Name) from sPaEx where Para_ID = " + key +
               " with lock into :Stored; if (Stored similar to '[0-9]{1,18}') then if (cast(Stored as "
               "bigint) > "
               "LastNo) then LastNo = cast(Stored as bigint); RltNo = LastNo + 1; update or insert into "
               "sPaEx (Para_ID, Para_Name) values (" +
               key + ", :RltNo) matching (Para_ID); SUSPEND; end";
    // The stored text is cast only once it is known to be digits alone.
    return " SET XACT_ABORT ON begin tran declare @NewNo varchar(20) declare @Stored varchar(20) "
           "declare @LastNo bigint select @LastNo = " +
           number +
           " select @Stored = ltrim(rtrim(Para_Name)) from sPaEx with (UPDLOCK,HOLDLOCK) where Para_ID=" +
           key +
           " if (len(@Stored) between 1 and 18 and @Stored not like '%[^0-9]%') if (cast(@Stored as bigint) "
           "> "
           "@LastNo) select @LastNo = cast(@Stored as bigint) select @NewNo = cast(@LastNo + 1 as "
           "varchar(20)) "
           "if exists(select 1 from sPaEx where Para_ID=" +
           key + ") update sPaEx set Para_Name=@NewNo where Para_ID=" + key +
           " else insert into sPaEx(Para_ID,Para_Name) values(" + key + ",@NewNo) commit tran select @NewNo ";
}

} // namespace printing
