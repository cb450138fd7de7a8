/*
 * Builds the statement lists that save a quotation into aOutPrice in two dialects: on Firebird
 * each line goes through the P_aOutPrice procedure, elsewhere through a batch using the @NewNo,
 * @RowNo and @List_No variables. BuildOutPriceSaveRequest picks a new-bill path, where a number
 * statement runs first and the statements closure receives the number, or a modify path with a
 * fixed number. The total goes with the first inserted line and other lines get 0; a modification
 * rewrites it on the row with RowNo 1.
 */
#include "sales/OutPrice/OutPriceSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "sales/PaperEntry/PaperSaveSql.h"

namespace outprice {

namespace {

using salesdoc::QuotedCodeOrZero;
using salesdoc::QuotedDate;

QString q(const QString& value) {
    return db::quote(value);
}

// A business type left blank (kept blank for product kind 5) is stored as
// 0.
QString bizType(const Quotation& quotation) {
    return QuotedCodeOrZero(quotation.bizTypeId);
}

// The amount as SQL text; the callers quote it where a string is needed.
QString totalText(const Quotation& quotation) {
    return quotation.total.toSqlText();
}

QStringList newStatements(const Quotation& quotation, const QString& number) {
    QStringList sql = quotation.goodsUpdates;
    if (IsFirebird()) {
        // The first line drew the number.
        for (qsizetype i = 1; i < quotation.lines.size(); ++i)
            sql << BuildOutPriceProcedureSql(quotation, quotation.lines[i], number, q("0"));
        return sql;
    }
    // The variables are declared once for all the inserts that follow; each insert recomputes
    // them.
    sql << QStringLiteral(" declare @RowNo int,@List_No int ");
    // Only the first line carries the total: three lines with a total of 300 are inserted with
    // 300, 0 and 0.
    for (qsizetype i = 0; i < quotation.lines.size(); ++i)
        sql << BuildOutPriceInsertSql(quotation, quotation.lines[i],
                                      i == 0 ? totalText(quotation) : QStringLiteral("0"));
    return sql;
}

// Saved lines become updates and new lines inserts, each new line with total 0. On Firebird the
// updates run first; otherwise the inserts, behind a declare that sets @NewNo to the bill number
// and appears only when there are new lines, run before the updates. The total update comes last.
QStringList modifiedStatements(const Quotation& quotation) {
    const QString number = quotation.number.trimmed();
    QStringList stored;
    QStringList added;
    for (const QuotationLine& line : quotation.lines) {
        if (line.stored())
            stored << BuildOutPriceUpdateSql(quotation, line);
        else if (IsFirebird())
            added << BuildOutPriceProcedureSql(quotation, line, number, QStringLiteral("0"));
        else
            added << BuildOutPriceInsertSql(quotation, line, QStringLiteral("0"));
    }
    QStringList sql = quotation.goodsUpdates;
    if (IsFirebird())
        sql << stored << added;
    else {
        if (!added.isEmpty())
            sql << " declare @NewNo varchar(15),@RowNo int,@List_No int select @NewNo=" + q(number) + " "
                << added;
        sql << stored;
    }
    // Writing the total last puts it on the RowNo 1 row after every line statement has run.
    return sql << BuildOutPriceTotalSql(quotation);
}

} // namespace

QString BuildOutPriceProcedureSql(const Quotation& quotation, const QuotationLine& line,
                                  const QString& number, const QString& totalSql) {
    // Every value is quoted except totalSql, which is inserted as given, so callers pass either
    // quoted text or a bare 0; the procedure's result goes into RltNo.
    return " select * from P_aOutPrice('A', " + q(quotation.unitId) + ", 0," + q(number) + ", " +
           QuotedDate(quotation.date) + ", " + bizType(quotation) + ", " + q(quotation.clientTypeId) + ", " +
           q(quotation.clientId) + ", 0, " + q(line.goodsId) + ", " + q(line.quantity) + "," +
           q(line.retailPrice) + "," + q(line.agio) + "," + q(line.unitPrice) + "," + q(line.rowRemark) +
           ", " + q(quotation.dutyName) + "," + totalSql + "," + q(quotation.operatorName) + "," +
           q(TMVars::DateTextOrEmptyDate(quotation.inputDate)) + ", 0, " + q(quotation.remark) +
           ", 'I') into RltNo;";
}

QString BuildOutPriceInsertSql(const Quotation& quotation, const QuotationLine& line, const QString& total) {
    const QString unit = q(quotation.unitId);
    // RowNo is the bill's highest plus 1 (1 for a bill with no rows yet) and List_No the unit's
    // highest plus 1: a bill with rows 1 to 3 gets row 4, and a unit with no rows gets List_No 1.
    return " select @RowNo=max(RowNo)+1 from aOutPrice where ComUnit_ID=" + unit +
           " and Price_No=@NewNo if (@RowNo is NULL) select @RowNo=1  select @List_No=max(List_No)+1 from "
           "aOutPrice where ComUnit_ID=" +
           unit +
           "  if (@List_No is NULL) select @List_No=1  insert into "
           "aOutPrice(ComUnit_ID,List_No,Price_No,Price_Date,oBizType_ID,ClientType_ID,Client_ID2,RowNo,"
           "Material_ID,Price_Num,Retail_Price,Out_Agio,UnitPrice,Row_Remark,Price_Name,Sum_Amt,Input_Man,"
           "Input_Date,Remark)  values(" +
           unit + ",@List_No,@NewNo," + QuotedDate(quotation.date) + "," + bizType(quotation) + "," +
           q(quotation.clientTypeId) + "," + q(quotation.clientId) + ",@RowNo," + q(line.goodsId) + "," +
           q(line.quantity) + "," + q(line.retailPrice) + "," + q(line.agio) + "," + q(line.unitPrice) + "," +
           q(line.rowRemark) + "," + q(quotation.dutyName) + "," + q(total) + "," +
           q(quotation.operatorName) + "," + q(quotation.inputDate) + "," + q(quotation.remark) + ")";
}

QString BuildOutPriceUpdateSql(const Quotation& quotation, const QuotationLine& line) {
    // Keyed by List_No within the unit; Sum_Amt and the input operator and date are left as
    // stored.
    return " update aOutPrice set Price_Date=" + QuotedDate(quotation.date) +
           ",oBizType_ID=" + bizType(quotation) + ",ClientType_ID=" + q(quotation.clientTypeId) +
           ",Client_ID2=" + q(quotation.clientId) + ",Material_ID=" + q(line.goodsId) +
           ",Price_Num=" + q(line.quantity) + ",Retail_Price=" + q(line.retailPrice) +
           ",Out_Agio=" + q(line.agio) + ",UnitPrice=" + q(line.unitPrice) +
           ",Row_Remark=" + q(line.rowRemark) + ",Price_Name=" + q(quotation.dutyName) +
           ",Remark=" + q(quotation.remark) + "  where List_No = " + q(line.listNo.trimmed()) +
           " and ComUnit_ID=" + q(quotation.unitId) + " " + TSQLLang.StmtSeparator;
}

QString BuildOutPriceTotalSql(const Quotation& quotation) {
    // Only the row with RowNo 1 of that number holds the total.
    return " update aOutPrice set Sum_Amt=" + q(totalText(quotation)) +
           " where ComUnit_ID=" + q(quotation.unitId) + " and Price_No=" + q(quotation.number.trimmed()) +
           " and RowNo=1 " + TSQLLang.StmtSeparator;
}

TDBVar::BillSaveRequest BuildOutPriceSaveRequest(const Quotation& quotation) {
    TDBVar::BillSaveRequest request;
    request.unitId = quotation.unitId;
    // A modification keeps its number, so the closure ignores the number it receives.
    if (!quotation.isNew) {
        request.modifyNumber = quotation.number.trimmed();
        // The lambda holds its own copy of the quotation, so later edits on the form do not reach
        // these statements.
        request.statements = [quotation](const QString&) { return modifiedStatements(quotation); };
        return request;
    }
    // On Firebird the number statement is the first line's procedure call with an empty number and
    // the quoted total; lines.value(0) gives a default line when the quotation has none. Elsewhere
    // it is the next price number statement.
    if (IsFirebird())
        request.numberStatement = BuildOutPriceProcedureSql(quotation, quotation.lines.value(0), QString(),
                                                            q(totalText(quotation)));
    else
        request.numberStatement = TDBVar::NextPriceNoSql(quotation.date);
    // The closure builds the remaining statements with the number the number statement produced.
    request.statements = [quotation](const QString& number) { return newStatements(quotation, number); };
    return request;
}

} // namespace outprice
