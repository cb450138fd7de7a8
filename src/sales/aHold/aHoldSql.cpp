#include "sales/aHold/aHoldSql.h"

#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"

#include <memory>

namespace ahold {

namespace {

QString q(const QString& value) {
    return db::quote(value);
}

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Integer columns on Firebird refuse ''; a blank code is stored as 0, which
// SQL Server makes of '' anyway.
QString codeOrZero(const QString& id) {
    const QString trimmed = id.trimmed();
    return q(trimmed.isEmpty() ? QStringLiteral("0") : trimmed);
}

QString days(const HoldSlip& slip) {
    return q(QString::number(slip.holdDays));
}

// W of the slip's statements: its rows, by unit and number.
QString ofSlip(const HoldSlip& slip) {
    return " and ComUnit_ID=" + q(slip.unitId) + " and Hold_No=" + q(slip.number.trimmed()) + "  ";
}

QString totalText(const HoldSlip& slip) {
    return slip.total.toSqlText();
}

QStringList newStatements(const HoldSlip& slip, const QString& number) {
    QStringList sql;
    if (IsFirebird()) {
        // The first line drew the number.
        for (qsizetype i = 1; i < slip.lines.size(); ++i)
            sql << BuildHoldProcedureSql(slip, slip.lines[i], number, q("0"));
        return sql;
    }
    sql << QStringLiteral(" declare @RowNo int,@List_No int ");
    for (qsizetype i = 0; i < slip.lines.size(); ++i)
        sql << BuildRowInsertSql(slip, slip.lines[i], i == 0 ? totalText(slip) : QStringLiteral("0"));
    return sql;
}

QStringList modifiedStatements(const HoldSlip& slip) {
    const QString number = slip.number.trimmed();
    QStringList stored;
    QStringList added;
    for (const HoldLine& line : slip.lines) {
        if (line.stored())
            stored << BuildHoldUpdateSql(slip, line);
        else if (IsFirebird())
            added << BuildHoldProcedureSql(slip, line, number, QStringLiteral("0"));
        else
            added << BuildRowInsertSql(slip, line, QString());
    }
    QStringList sql;
    if (!added.isEmpty() && !IsFirebird())
        sql << " declare @NewNo varchar(15),@RowNo int,@List_No int select @NewNo=" + q(number) + " ";
    sql << added << stored;
    // Firebird's state procedure stores the total as well.
    if (!IsFirebird())
        sql << BuildHoldStateSql(slip);
    return sql << BuildHoldTotalSql(slip);
}

} // namespace

QString BuildHoldProcedureSql(const HoldSlip& slip, const HoldLine& line, const QString& number,
                              const QString& totalSql) {
    return " select * from P_aHold('A', " + q(slip.unitId) + ", 0," + q(number) + ", " +
           q(dateText(slip.date)) + "," + codeOrZero(slip.bizTypeId) + ", " + q(slip.clientTypeId) + "," +
           q(slip.clientId) + ", 0, " + q(line.goodsId) + "," + q(line.quantity) + ", " +
           q(line.retailPrice) + "," + q(line.agio) + "," + q(line.unitPrice) + "," + q(line.rowRemark) +
           "," + q(slip.dutyName) + ", " + totalSql + ", " + q(slip.operatorName) + "," +
           q(TMVars::DateTextOrEmptyDate(slip.inputDate)) + "," + q(slip.remark) + ", 'N', " + days(slip) +
           ", 0, " + codeOrZero(slip.storeId) + ") into RltNo;";
}

QString BuildRowInsertSql(const HoldSlip& slip, const HoldLine& line, const QString& total) {
    const QString unit = q(slip.unitId);
    return " select @RowNo=max(RowNo)+1 from aHold where ComUnit_ID=" + unit +
           " and Hold_No=@NewNo if (@RowNo is NULL) select @RowNo=1  select @List_No=max(List_No)+1 from "
           "aHold "
           "where ComUnit_ID=" +
           unit +
           "  if (@List_No is NULL) select @List_No=1  insert into "
           "aHold(ComUnit_ID,List_No,Hold_No,Hold_Date,oBizType_ID,ClientType_ID,Client_ID2,RowNo,Material_"
           "ID,"
           "Hold_Num,Retail_Price,Out_Agio,UnitPrice,Row_Remark,Duty_Name,Sum_Amt,Input_Man,Input_Date, "
           "Remark,Hold_State,OutH_Num,Hold_Days,StorePos_ID)  values(" +
           unit + ",@List_No,@NewNo," + q(dateText(slip.date)) + "," + codeOrZero(slip.bizTypeId) + "," +
           q(slip.clientTypeId) + "," + q(slip.clientId) + ",@RowNo," + q(line.goodsId) + "," +
           q(line.quantity) + "," + q(line.retailPrice) + "," + q(line.agio) + "," + q(line.unitPrice) + "," +
           q(line.rowRemark) + "," + q(slip.dutyName) + "," + q(total) + "," + q(slip.operatorName) + "," +
           q(slip.inputDate) + "," + q(slip.remark) + ",'N',0," + days(slip) + "," +
           codeOrZero(slip.storeId) + ")";
}

QString BuildHoldUpdateSql(const HoldSlip& slip, const HoldLine& line) {
    return " update aHold set  Hold_Date=" + q(dateText(slip.date)) +
           ",oBizType_ID=" + codeOrZero(slip.bizTypeId) + ",ClientType_ID=" + q(slip.clientTypeId) +
           ",Client_ID2=" + q(slip.clientId) + ",Material_ID=" + q(line.goodsId) +
           ",Hold_Num=" + q(line.quantity) + ",Retail_Price=" + q(line.retailPrice) +
           ",Out_Agio=" + q(line.agio) + ",UnitPrice=" + q(line.unitPrice) +
           ",Row_Remark=" + q(line.rowRemark) + ",Duty_Name=" + q(slip.dutyName) +
           ",Hold_Days=" + days(slip) + ",StorePos_ID=" + codeOrZero(slip.storeId) +
           ",Remark=" + q(slip.remark) + "  where List_No = " + q(line.listNo.trimmed()) +
           " and ComUnit_ID=" + q(slip.unitId) + " " + TSQLLang.StmtSeparator;
}

QString BuildHoldStateSql(const HoldSlip& slip) {
    const QString w = ofSlip(slip);
    const auto setState = [&w](const char* state) {
        return QStringLiteral("  update aHold set Hold_State='") + state + "' where 1=1" + w;
    };
    return " if not exists (select * from aOutMemo where 1=1 " + w + ")" + setState("N") +
           " else if exists (select * from aHold where OutH_Num<Hold_Num" + w + ")" + setState("G") +
           " else if exists (select * from aHold where OutH_Num>Hold_Num" + w + ")" + setState("L") +
           " else" + setState("E") + " if (select sum(OutH_Num) from aHold where 1=1 " + w + ")=0" +
           setState("N");
}

QString BuildHoldTotalSql(const HoldSlip& slip) {
    if (IsFirebird())
        return " EXECUTE PROCEDURE P_AHold_STATE('E'," + q(slip.unitId) + ", " + q(slip.number.trimmed()) +
               ", " + q(totalText(slip)) + "); ";
    return " update aHold set Sum_Amt=" + q(totalText(slip)) + " where RowNo=1 " + ofSlip(slip);
}

QString BuildHoldShortageSql(const QString& unitId, const QString& number, bool viewHold) {
    (void)unitId;
    (void)number;
    (void)viewHold;
    return {};
}

QString BuildHoldIssuedAboveSql(const QString& unitId, const QString& number) {
    return " select " + TSQLLang.FirstRowsWord + " 1 List_No from aHold where ComUnit_ID=" + q(unitId) +
           " and Hold_No=" + q(number.trimmed()) + " and OutH_Num>Hold_Num order by RowNo ";
}

QString HoldStockShortText(int row, const QString& name, const QString& pattern) {
    return "第" + QString::number(row) + "行，" + name + " " + pattern + " 库存不足，请修改预留数量！";
}

QString HoldPartlyHeldText(const QString& held, const QString& name, const QString& pattern,
                           const QString& available) {
    return "已被预留[" + held + "]，" + name + " " + pattern + " 最多只能预留[" + available + "]";
}

QString HoldAllHeldText(const QString& name, const QString& pattern) {
    return name + " " + pattern + " 库中剩余已被全部预留！";
}

TDBVar::BillSaveRefusal CheckHoldSave(const HoldSlip& slip, const QString& number,
                                      TDBVar::BillSaveRunner& runner) {
    (void)slip;
    (void)number;
    (void)runner;
    return {};
}

TDBVar::BillSaveRequest BuildHoldSaveRequest(const HoldSlip& slip, TDBVar::BillSaveRunner* runner) {
    TDBVar::BillSaveRequest request;
    request.unitId = slip.unitId;
    request.check = [slip, runner](const QString& number) {
        if (runner)
            return CheckHoldSave(slip, number, *runner);
        TDBVar::ConnectionBillSaveRunner shared(TMVars::state().Connection);
        return CheckHoldSave(slip, number, shared);
    };
    if (!slip.isNew) {
        request.modifyNumber = slip.number.trimmed();
        request.statements = [slip](const QString&) { return modifiedStatements(slip); };
        return request;
    }
    if (IsFirebird())
        request.numberStatement =
            BuildHoldProcedureSql(slip, slip.lines.value(0), QString(), q(totalText(slip)));
    else
        request.numberStatement = TDBVar::NextHoldNoSql(slip.date);
    request.statements = [slip](const QString& number) { return newStatements(slip, number); };
    return request;
}

} // namespace ahold
