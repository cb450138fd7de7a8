/*
 * Writes one sLog row per line given, each holding the action, the line and this computer's name,
 * all stamped with one date and time. BuildLogRowsSql makes the statements for the current
 * database kind. WriteOperationLog then runs them in one of two ways. On SQL Server they are
 * joined into one batch and executed at once. On Firebird each procedure call goes through a
 * SqlBatch, with the progress bar advancing as rows are added.
 */
#include "core/services/OperationLog.h"

#include "core/ports/Progress.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlBatch.h"
#include "core/sql/SqlExec.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Clock.h"
#include "platform/text/Gbk.h"

#include <cmath>

namespace TDBVar {

namespace {

QString logText(const QString& action, const QString& line) {
    // The joined text is cut by gbkLeft to 100, so a long line loses its computer name first, then
    // its own tail.
    return text::gbkLeft(action + " " + line + " 电脑" + TrSetup.ComputerName, 100);
}

} // namespace

QString BuildLogRowSql(const QString& dateTime, const QString& operatorName, const QString& text) {
    if (IsFirebird())
        return " EXECUTE PROCEDURE P_SLOG(" + db::quote(dateTime) + "," + db::quote(operatorName) + "," +
               db::quote(text) + ")";
    // Each row takes the largest logID plus one, or 1 when sLog is empty; @logID must already be
    // declared earlier in the same batch.
    return " select @logID=max(logID)+1 from sLog  if (@logID is NULL) set @logID=1 insert into "
           "sLog(logID,Opr_Date,Operator_Name,Opr_Text)  values(@logID," +
           db::quote(dateTime) + "," + db::quote(operatorName) + "," + db::quote(text) + ")";
}

QStringList BuildLogRowsSql(const QString& action, const QStringList& lines, const QString& dateTime) {
    QStringList rows;
    for (const QString& line : lines)
        rows << BuildLogRowSql(dateTime, TsOperator.Operator_Name, logText(action, line));
    // Only the first statement gets the declaration, so the joined SQL Server batch declares
    // @logID once; Firebird's procedure needs none.
    if (!rows.isEmpty() && !IsFirebird())
        rows.first().prepend(" declare @logID int ");
    return rows;
}

QString BuildSqlServerLogBatch(const QString& action, const QStringList& lines, const QString& dateTime) {
    return BuildLogRowsSql(action, lines, dateTime).join(QString());
}

QString LogDateTimeNow() {
    // The date comes from the server's date text in the shared state, the time from this
    // computer's clock.
    return TMVars::state().ServerDateText + " " + sys::clock().now().toString(QStringLiteral("HH:mm:ss"));
}

void WriteOperationLog(const QString& action, const QStringList& lines) {
    // Returning before ProgressRun means no progress bar appears and nothing runs when there is
    // nothing to log.
    if (lines.isEmpty())
        return;
    ProgressRun progress;
    // Taken once, so every row of this call carries the same date and time.
    const QString dateTime = LogDateTimeNow();
    if (!IsFirebird()) {
        // The whole batch goes to ExecSQL as one statement text, so every row shares the declared
        // @logID.
        TMVars::ExecSQL(BuildSqlServerLogBatch(action, lines, dateTime));
        return;
    }
    const QStringList rows = BuildLogRowsSql(action, lines, dateTime);
    TMVars::SqlBatch batch;
    for (int i = 0; i < rows.size(); ++i) {
        // A refused add ends the call, so the remaining rows are skipped and flush is never
        // reached.
        if (!batch.add(rows.at(i)))
            return;
        // Moves the bar from 10 toward 100 by rows added; with 3 rows, i=0 gives 10, i=1 gives 40,
        // i=2 gives 70.
        SetProgressPosition(int(std::nearbyint(i * 90.0 / rows.size())) + 10);
    }
    batch.flush();
}

void WriteOperationLog(const QString& action) {
    // Uses the shared state's LogDetails, so callers fill it before calling.
    WriteOperationLog(action, TMVars::state().LogDetails);
}

} // namespace TDBVar
