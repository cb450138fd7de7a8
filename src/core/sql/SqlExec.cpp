/*
 * Runs the program's SQL on the shared connection through run, which opens a fresh dataset and, on
 * Firebird, sets state().ConnectionLost when the client library's message says the server is gone.
 * That flag is shared by every helper here: run (and ExecSQLStatements) reconnects before the next
 * statement, and reportedFailure stays silent while it is set, because run has already shown the
 * loss once. ExecSQL-style writes run the text as ExecSQLText or ReturningNoText prepares it but
 * report the caller's own text. Failures go to ReportSqlError, which shows them and rewrites
 * sql.txt; QueryScalarText and QueryRow return empty results without showing anything.
 */
#include "core/sql/SqlExec.h"

#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/DatabaseConnect.h"
#include "core/sql/SqlBatch.h"
#include "core/sql/SqlLang.h"
#include "core/sql/SqlTransaction.h"
#include "core/sql/SqlWrap.h"
#include "core/workstation/ErrorLog.h"
#include "platform/db/Dataset.h"
#include "platform/db/FbScript.h"
#include "platform/sys/Files.h"
#include "platform/text/Trim.h"
#include "platform/ui/WaitCursor.h"

namespace TMVars {

namespace {

const QString lineBreak = QStringLiteral("\r\n");

// The client library's messages of a connection to a Firebird server that
// is gone: the connection stays broken, the driver never attaches again.
bool connectionGone(const QString& error) {
    // Each is matched as a case-insensitive substring of the driver's error text; any one of them
    // marks the connection as gone.
    static const char* const messages[] = {
        "Error reading data from the connection",
        "Error writing data to the connection",
        "Unable to complete network request",
        "connection shutdown",
        "connection lost",
    };
    for (const char* message : messages)
        if (error.contains(QLatin1String(message), Qt::CaseInsensitive))
            return true;
    return false;
}

// After the connection was lost the shared connection is opened again as at
// start-up; a failure is told there, as at start-up.
bool reconnect() {
    // The flag is cleared only when ConnectDatabase succeeds, so after a failed reconnect the next
    // statement tries again.
    state().Connection.close();
    if (!ConnectDatabase(TrSetup.Database))
        return false;
    state().ConnectionLost = false;
    return true;
}

// Opens a fresh dataset on the shared connection; the statement is released
// before this returns, so a Firebird save is committed. A lost connection is
// told here once, with the database's message and without the callers'
// advice about the statement, and the next statement connects again.
bool run(const QString& sql, db::Dataset& result) {
    if (state().ConnectionLost && !reconnect())
        return false;
    result.setConnection(state().Connection);
    result.setSql(sql);
    if (result.open())
        return true;
    // Only Firebird errors set the flag, so on SQL Server every failure is left to the callers'
    // reporting.
    if (IsFirebird() && connectionGone(result.lastError())) {
        state().ConnectionLost = true;
        WriteSqlTxt(sql + " " + result.lastError());
        ReportFailure(result.lastError());
    }
    return false;
}

// Empty when there are no rows or no columns, so callers never read a cell that is not there.
QString firstFieldText(const db::Dataset& result) {
    return result.recordCount() > 0 && result.fieldCount() > 0 ? result.textAt(0, 0) : QString();
}

// Always false, so callers can return "run(...) || reportedFailure(...)" as their result.
bool reportedFailure(const QString& sql, const QString& errorText) {
    if (!state().ConnectionLost)
        ReportSqlError(sql, errorText);
    return false;
}

// The Firebird text also names the semicolon, which is Firebird's StmtSeparator.
QString execAdvice() {
    return IsFirebird() ? QStringLiteral("执行失败，请检查是否录入了非法字符？分号和单引号是非法字符")
                        : QStringLiteral("执行失败，请检查是否录入了非法字符？单引号是非法字符");
}

bool reportedExecFailure(const QString& sql, const QString& error) {
    return reportedFailure(sql, " " + error + lineBreak + execAdvice());
}

} // namespace

bool ExecSQL(const QString& sql) {
    QString refusal;
    return ExecSQLOrRefusal(sql, {}, refusal);
}

bool ExecSQLOrRefusal(const QString& sql, const QStringList& refusals, QString& refusal) {
    // Emptied first, so a success or a failure that is shown leaves no refusal behind.
    refusal.clear();
    if (sql.isEmpty())
        return true;
    db::Dataset result;
    if (run(ExecSQLText(sql), result))
        return true;
    // The first refusal in list order that occurs case-sensitively in the error wins; after a lost
    // connection no refusal is matched, and the failure goes to reportedFailure, which stays
    // silent.
    for (const QString& text : refusals) {
        if (!state().ConnectionLost && result.lastError().contains(text)) {
            refusal = text;
            return false;
        }
    }
    return reportedExecFailure(sql, result.lastError());
}

bool ExecSQLStatements(const QStringList& statements) {
    const QString separator = TSQLLang.StmtSeparator;
    // Example: 120 Firebird statements become blocks of 50, 50 and 20, each with the separator
    // after every statement. Up to 50 statements, or any number on SQL Server, are joined into one
    // text; an empty list gives empty text, which ExecSQL counts as success.
    if (!IsFirebird() || statements.size() <= SqlBatch::FirebirdFlushSize)
        return ExecSQL(statements.isEmpty() ? QString() : statements.join(separator) + separator);
    // The blocks do not go through run here, so a pending reconnect is done first.
    if (state().ConnectionLost && !reconnect())
        return false;
    QStringList blocks;
    for (qsizetype from = 0; from < statements.size(); from += SqlBatch::FirebirdFlushSize)
        blocks << ExecSQLText(statements.mid(from, SqlBatch::FirebirdFlushSize).join(separator) + separator);
    return ExecInOneTransaction(blocks);
}

bool ExecSQLNoTransaction(const QString& sql) {
    if (sql.isEmpty())
        return true;
    db::Dataset result;
    // No ExecSQLText wrapping: the text runs exactly as given.
    return run(sql, result) || reportedFailure(sql, "  " + result.lastError());
}

bool RunIBScript(const QString& script) {
    // Returns true without running anything on SQL Server or while the script runner is not ready.
    if (script.isEmpty() || !IsFirebird() || !state().FbScriptReady)
        return true;
    const auto failure = db::runFirebirdScript(state().Connection, script);
    return !failure || reportedFailure(script, "  " + failure->error);
}

bool ExecProcedure(const QString& sql) {
    // Unlike the other helpers, empty text counts as a failure.
    if (sql.isEmpty())
        return false;
    db::Dataset result;
    if (!run(sql, result)) {
        // Cleared so that a number from an earlier call is not taken for this one.
        TCodeResult.crNewNo.clear();
        return reportedFailure(sql, "  " + result.lastError() + lineBreak + ";过程执行失败，请检查录入格式");
    }
    // On Firebird crNewNo keeps whatever value it had before the call.
    if (!IsFirebird())
        TCodeResult.crNewNo = firstFieldText(result);
    return true;
}

bool ExecSQLReturningNo(const QString& sql) {
    if (sql.isEmpty())
        return true;
    // On SQL Server ReturningNoTarget may name neither field; then nothing is stored.
    const ReturnedField target = IsFirebird() ? ReturnedField::NewNo : ReturningNoTarget(sql);
    QString* field = target == ReturnedField::NewNo    ? &TCodeResult.crNewNo
                     : target == ReturnedField::NewNo2 ? &TCodeResult.crNewNo2
                                                       : nullptr;
    // Cleared before running, so a result without rows leaves the field empty.
    if (field)
        field->clear();
    db::Dataset result;
    if (!run(ReturningNoText(sql), result)) {
        // crNewNo is cleared even when the target was crNewNo2.
        TCodeResult.crNewNo.clear();
        return reportedFailure(sql, "  " + result.lastError() + lineBreak +
                                        ";执行失败，请检查输入的数据格式是否正确？");
    }
    if (field)
        *field = IsFirebird() ? text::trim(firstFieldText(result)) : firstFieldText(result);
    // Checked only on Firebird and only for text containing "into RltNo" (case-sensitive); the
    // warning is shown, yet the call still returns true.
    if (IsFirebird() && TCodeResult.crNewNo.isEmpty() && sql.contains("into RltNo")) {
        WriteSqlTxt("执行失败！返回单据号为空：" + sql);
        ShowWarning("执行失败！返回单据号为空");
    }
    return true;
}

bool OpenQuery(db::Dataset& query, const QString& sql) {
    // Returns before close, so a blank text leaves an open query open.
    if (text::trim(sql).isEmpty())
        return true;
    query.close();
    // A query that already has a connection keeps it.
    if (!query.connection().isValid())
        query.setConnection(state().Connection);
    query.setSql(sql);
    return query.open() || reportedFailure(sql, ": " + query.lastError());
}

QString QueryScalarText(const QString& sql) {
    if (sql.isEmpty())
        return {};
    db::Dataset result;
    return run(sql, result) ? text::trim(firstFieldText(result)) : QString();
}

QStringList QueryRow(const QString& sql) {
    QStringList values;
    db::Dataset result;
    if (!run(sql, result) || result.recordCount() == 0)
        return values;
    for (int column = 0; column < result.fieldCount(); ++column)
        values << text::trim(result.text(column));
    return values;
}

void QueryRowToList(const QString& sql) {
    state().RowValues = QueryRow(sql);
}

QList<QStringList> OpenQueryRows(const QString& sql) {
    QList<QStringList> rows;
    db::Dataset query;
    if (!OpenQuery(query, sql))
        return rows;
    for (query.first(); !query.eof(); query.next()) {
        // A row is appended for each record, even when the result has no columns.
        QStringList& row = rows.emplace_back();
        for (int column = 0; column < query.fieldCount(); ++column)
            row << text::trim(query.text(column));
    }
    return rows;
}

void ReportSqlError(const QString& sql, const QString& errorText) {
    // Nothing is shown or written when both texts are empty.
    if ((sql + errorText).isEmpty())
        return;
    // The cursor is restored before the message, so the message does not appear under a wait
    // cursor.
    ui::restoreCursor();
    // An error containing the timeout word gets one fixed message; any other error is shown after
    // a "1:" prefix.
    ShowError(errorText.contains("超时") ? QStringLiteral("操作超时！数据量大或计算机速度慢")
                                         : "1:" + errorText);
    // Written without a separator, because callers start their error text with one (" ", "  " or
    // ": ").
    WriteSqlTxt(sql + errorText);
}

void WriteSqlTxt(const QString& text) {
    sys::writePrivateFile(TrSetup.ProgramFolder + "sql.txt", text.toUtf8());
}

} // namespace TMVars
