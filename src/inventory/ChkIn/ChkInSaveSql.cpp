/*
 * Turns a checked sheet into a save request. A new sheet gets a numbering statement and one
 * statement per counted line; an edited sheet updates its stored lines and inserts its new ones
 * under its own number. On Firebird each line goes through the P_ACHECK procedure, while on SQL
 * Server each line is inserted directly with a list number drawn per unit. The sheet's extra
 * statements are appended last.
 */
#include "inventory/ChkIn/ChkInSaveSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"

#include <QDate>

namespace inventory {

namespace {

QString q(const QString& value) {
    return db::quote(value);
}

// Input_Man keeps the name's first 10 characters.
QString inputMan(const ChkSheet& sheet) {
    return sheet.operatorName.left(10);
}

QStringList extra(const ChkSheet& sheet, const QString& number) {
    // A sheet without extra statements adds none.
    return sheet.extraStatements ? sheet.extraStatements(number) : QStringList();
}

QStringList newStatements(const ChkSheet& sheet, const QString& number) {
    const QList<ChkLine> lines = sheet.countedLines();
    QStringList sql;
    if (IsFirebird()) {
        // The first line drew the number.
        for (qsizetype i = 1; i < lines.size(); ++i)
            sql << BuildCheckProcedureSql(sheet, lines[i], number);
    } else {
        // @List_No is declared once for all the inserts, and each insert sets it anew.
        sql << QStringLiteral(" declare @List_No int ");
        for (const ChkLine& line : lines)
            sql << BuildInsertRowSql(sheet, line);
    }
    return sql + extra(sheet, number);
}

QStringList modifiedStatements(const ChkSheet& sheet) {
    const QString number = sheet.number.trimmed();
    QStringList sql;
    QStringList added;
    for (const ChkLine& line : sheet.countedLines()) {
        // Lines already stored are updated in place by their list number; the others are added
        // under the sheet's number.
        if (line.stored())
            sql << BuildUpdateRowSql(sheet, line);
        else if (IsFirebird())
            sql << BuildCheckProcedureSql(sheet, line, number);
        else
            added << BuildInsertRowSql(sheet, line);
    }
    // SaveBill hands a modify's statements no number on SQL Server: the
    // inserts name the sheet's own through @NewNo.
    if (!added.isEmpty())
        sql = QStringList{" declare @NewNo varchar(15),@List_No int select @NewNo=" + q(number) + " "} +
              added + sql;
    return sql + extra(sheet, number);
}

} // namespace

QString BuildCheckProcedureSql(const ChkSheet& sheet, const ChkLine& line, const QString& number) {
    return " select * from P_ACHECK('A', " + q(sheet.unitId) + ", 0," + q(number) + "," + q(sheet.checkDate) +
           ", " + q(sheet.storeId) + "," + q(sheet.checker) + ", " + q(inputMan(sheet)) + "," +
           q(TMVars::DateTextOrEmptyDate(sheet.inputDate)) + "," + q(sheet.remark) + ", 0, " + q(line.code) +
           "," + q(line.book) + "," + q(line.counted) + ", " + q(line.rowRemark) + "," + q(line.batch) + "," +
           q(line.validDate) + ") into RltNo;";
}

QString BuildInsertRowSql(const ChkSheet& sheet, const ChkLine& line) {
    const QString unit = q(sheet.unitId);
    // List_No is the unit's next number: with a largest of 41 the line takes 42, and with no rows
    // max gives NULL and the line takes 1.
    return " select @List_No=max(List_No)+1 from aCheck where ComUnit_ID=" + unit + " " +
           " if (@List_No is NULL) select @List_No=1 " +
           " insert into aCheck(ComUnit_ID,List_No,Chk_No,Chk_Date,StorePos_ID,Chk_Man," +
           "Input_Man,Input_Date,Remark,Row_No,Material_ID,Remain_Num,Chk_Num,Row_Remark,Batch_No,Valid_Date)"
           " " +
           " values(" + unit + ",@List_No,@NewNo," + q(sheet.checkDate) + "," + q(sheet.storeId) + "," +
           q(sheet.checker) + "," + q(inputMan(sheet)) + "," + q(sheet.inputDate) + "," + q(sheet.remark) +
           "," + q(QString::number(line.row)) + "," + q(line.code) + "," + q(line.book) + "," +
           q(line.counted) + "," + q(line.rowRemark) + "," + q(line.batch) + "," + q(line.validDate) + " )";
}

QString BuildUpdateRowSql(const ChkSheet& sheet, const ChkLine& line) {
    return " update aCheck set Chk_Date=" + q(sheet.checkDate) + ",StorePos_ID=" + q(sheet.storeId) +
           ",Chk_Man=" + q(sheet.checker) + ",Remark=" + q(sheet.remark) + ",Remain_Num=" + q(line.book) +
           ",Chk_Num=" + q(line.counted) + ",Row_Remark=" + q(line.rowRemark) + ",Batch_No=" + q(line.batch) +
           ",Valid_Date=" + q(line.validDate) + "  where List_No = " + q(line.listNo.trimmed()) +
           " and ComUnit_ID=" + q(sheet.unitId) + " " + TSQLLang.StmtSeparator;
}

TDBVar::BillSaveRequest BuildChkSaveRequest(const ChkSheet& sheet) {
    TDBVar::BillSaveRequest request;
    request.unitId = sheet.unitId;
    // Any mode but A is saved as a modify of the sheet's own number.
    if (sheet.mode != 'A') {
        request.modifyNumber = sheet.number.trimmed();
        // The lambda captures its own copy of the sheet, so the request does not depend on the
        // caller's object.
        request.statements = [sheet](const QString&) { return modifiedStatements(sheet); };
        return request;
    }
    if (IsFirebird())
        request.numberStatement = BuildCheckProcedureSql(sheet, sheet.countedLines().value(0), QString());
    else
        request.numberStatement = TDBVar::NextChkNoSql(QDate::fromString(sheet.checkDate, Qt::ISODate));
    request.statements = [sheet](const QString& number) { return newStatements(sheet, number); };
    return request;
}

} // namespace inventory
