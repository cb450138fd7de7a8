/*
 * Builds the SQL text for the goods flow sheet: the queries for a group's goods and for a month's
 * saved rows, the month's delete-then-insert write, and the save request that keeps a sheet out of
 * a month that already has rows. Every value passes through q before it joins a statement.
 * BuildFlowSaveRequest ties the parts together: MonthTakenText decides whether the month needs a
 * guard, and when it does, the statements and check callbacks share one MonthRead through a shared
 * pointer. On Firebird the statements callback fills it; on SQL Server the check fills it from the
 * temporary table the batch creates.
 */
#include "sales/MateFlow/MateFlowSql.h"

#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

#include <memory>

namespace mateflow {

namespace {

// Every value in this file goes through db::quote by way of this one helper.
QString q(const QString& value) {
    return db::quote(value);
}

QString twoDigits(int value) {
    // Pads to two characters: 3 gives "03" and 12 stays "12". rightJustified does not truncate
    // here, so a three-digit value comes back whole.
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// What the guard's count found, kept between the statements and the check.
struct MonthRead {
    // The defaults mean a MonthRead that was never filled reads as counted and empty, so the check
    // lets the save through.
    bool read = true;
    bool taken = false;
    QString error;
};

// Runs the count on the save's own runner, or on one built over the shared connection when runner
// is null. A failed exec returns read=false with the runner's last error. Otherwise taken is true
// whenever the trimmed result is not exactly "0": " 0 " is free, "2" is taken, and an empty result
// also counts as taken.
MonthRead readMonth(TDBVar::BillSaveRunner* runner, const QString& sql) {
    TDBVar::ConnectionBillSaveRunner shared(TMVars::state().Connection);
    TDBVar::BillSaveRunner& run = runner ? *runner : shared;
    QString count;
    if (!run.exec(sql, &count))
        return {false, false, run.lastError()};
    return {true, count.trimmed() != "0", {}};
}

// SQL Server's batch keeps what its head found in a temporary table, which
// the check on the same connection can see and the rollback drops.
const QString foundTable = QStringLiteral("#MateFlowFound");

} // namespace

// Year Y and month 3 give "Y-03-01". Every sheet is stored on the first of its month.
QString FlowDateText(int year, int month) {
    return QString::number(year) + "-" + twoDigits(month) + "-01";
}

// Year Y and month 3 give "Y-03", the same form as the first seven characters of FlowDateText.
QString FlowMonthText(int year, int month) {
    return QString::number(year) + "-" + twoDigits(month);
}

QString BuildGoodsGroupSql(const QString& groupName) {
    return "select * from V_aMateGroup where MateGroup_Name=" + q(groupName) + " ";
}

// Year and month are compared as quoted text, so month must be in the stored form without a
// leading zero.
QString BuildFlowRowsSql(const QString& unit, const QString& year, const QString& month) {
    return "select * from V_aMateFlow where ComUnit_ID = " + q(unit) + " and Flow_Year=" + q(year) +
           " and Flow_Month=" + q(month) + " order by List_No ";
}

// A new sheet is always guarded. A modified sheet is guarded only when its date's "YYYY-MM"
// differs from openedMonth. For example, date "Y-05-01" opened under "Y-04" is guarded, while
// "Y-04-01" opened under "Y-04" is not and returns empty, so the sheet may overwrite its own
// month.
QString MonthTakenText(const FlowSheet& sheet) {
    if (sheet.isNew)
        return QStringLiteral("此年月已存在！");
    if (sheet.date.left(7) != sheet.openedMonth)
        return QStringLiteral("此年月已存在，不能覆盖此年月的数据！");
    return {};
}

// Equality on Flow_Date finds the whole month because every row is stored on the month's first
// day.
QString BuildMonthCountSql(const QString& unit, const QString& date) {
    return "select count(*) from aMateFlow where Flow_Date=" + q(date) + " and ComUnit_ID=" + q(unit) + " ";
}

// The trailing separator lets this statement be joined directly with the inserts.
QString BuildFlowDeleteSql(const QString& unit, const QString& date) {
    return " delete from aMateFlow where Flow_Date=" + q(date) + " and ComUnit_ID=" + q(unit) + "; ";
}

// The values are positional arguments of P_aMateFlow and must stay in this order. The third is the
// unquoted 0, and the operator name is cut to ten characters.
QString BuildFlowInsertSql(const FlowSheet& sheet, const FlowRow& row) {
    const QStringList values{
        q("A"),
        q(sheet.unitId),
        "0",
        q(sheet.date),
        q(row.clientId),
        q(row.goodsId),
        q(row.destination),
        q(row.dates),
        q(row.quantity),
        q(row.fee),
        q(row.duty),
        q(row.status),
        q(sheet.operatorName.left(10)),
        q(sheet.inputDate),
        q(row.remark),
    };
    return TSQLLang.ExecWord + " P_aMateFlow" + TSQLLang.ArgsOpen + " " + values.join(',') + " " +
           TSQLLang.ArgsClose + " " + TSQLLang.StmtSeparator;
}

// The delete comes first, so a save replaces the whole month. A sheet with no rows yields only the
// delete and empties the month.
QStringList BuildFlowWriteSql(const FlowSheet& sheet) {
    QStringList sql{BuildFlowDeleteSql(sheet.unitId, sheet.date)};
    for (const FlowRow& row : sheet.rows)
        sql << BuildFlowInsertSql(sheet, row);
    return sql;
}

TDBVar::BillSaveRequest BuildFlowSaveRequest(const FlowSheet& sheet, TDBVar::BillSaveRunner* runner) {
    TDBVar::BillSaveRequest request;
    request.unitId = sheet.unitId;
    // No number is drawn: the sheet's date names the month, and the
    // statements write it themselves (SQL Server builds them with an empty
    // number).
    request.modifyNumber = sheet.date;
    const QString takenText = MonthTakenText(sheet);
    if (takenText.isEmpty()) {
        // The sheet is captured by value, so the callback stays valid after the caller's sheet is
        // gone. The number argument is ignored.
        request.statements = [sheet](const QString&) { return BuildFlowWriteSql(sheet); };
        return request;
    }
    const QString countSql = BuildMonthCountSql(sheet.unitId, sheet.date);
    // Shared between the statements and check callbacks so the check sees what the count found.
    auto found = std::make_shared<MonthRead>();
    request.statements = [sheet, countSql, found, runner](const QString&) {
        // On Firebird, a failed or nonzero count yields an empty statement list, so nothing is
        // written.
        if (IsFirebird()) {
            *found = readMonth(runner, countSql);
            if (!found->read || found->taken)
                return QStringList();
            return BuildFlowWriteSql(sheet);
        }
        // This yields three pieces: a head that counts and either creates the temporary table or
        // opens the else block, the whole write as one piece, and the closing end. The write can
        // be joined with no separator because each statement already ends in one.
        return QStringList{" declare @FlowFound int select @FlowFound=(" + countSql.trimmed() +
                               ") if (@FlowFound>0) select 1 as Found into " + foundTable + " else begin ",
                           BuildFlowWriteSql(sheet).join(QString()), " end "};
    };
    request.check = [takenText, found, runner](const QString&) {
        // On SQL Server, the month counts as taken when the temporary table exists, found through
        // tempdb's sysobjects.
        if (!IsFirebird())
            *found = readMonth(runner, "select count(*) from tempdb..sysobjects where id=object_id(" +
                                           q("tempdb.." + foundTable) + ") ");
        // A failed count refuses with the runner's error in an error box. A taken month refuses as
        // a warning with the month's text and "eMonth".
        if (!found->read)
            return TDBVar::BillSaveRefusal(found->error, ui::BoxKind::Error);
        if (found->taken)
            return TDBVar::BillSaveRefusal(takenText, ui::BoxKind::Warning, QStringLiteral("eMonth"));
        return TDBVar::BillSaveRefusal{};
    };
    return request;
}

QString BuildLaterBusinessCountSql(const QString& unit, const QString& date, const QString& goodsId,
                                   const QString& duty) {
    return "select count(*) from aMateFlow where Flow_Date>" + q(date) + " and ComUnit_ID=" + q(unit) +
           " and Material_ID=" + q(goodsId) + " and Duty_Man=" + q(duty) + " ";
}

QString BuildStatusUpdateSql(const QString& unit, const QString& date, const QString& goodsId,
                             const QString& duty, const QString& status) {
    return "update aMateFlow set Flow_Status=" + q(status) + " where ComUnit_ID=" + q(unit) +
           " and Material_ID=" + q(goodsId) + " and Duty_Man=" + q(duty) + " and Flow_Date=" + q(date) + " ";
}

// The fee is the first argument to Money::product and the quantity the second.
TMVars::Money FlowAmount(const QString& quantity, const QString& fee) {
    return TMVars::Money::product(fee, quantity);
}

} // namespace mateflow
