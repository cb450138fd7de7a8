/*
 * Runs a list of texts in one transaction of the shared connection, rolling back and reporting at
 * the first failure, whether at begin, at a text or at commit.
 */
#include "core/sql/SqlTransaction.h"

#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

#include <QSqlError>

namespace TMVars {

bool ExecInOneTransaction(const QStringList& texts, const std::function<void(qsizetype)>& afterEach) {
    QSqlDatabase connection = state().Connection;
    if (!connection.transaction()) {
        ReportSqlError(QStringLiteral("begin"), " " + db::errorText(connection.lastError()));
        return false;
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        db::Dataset run(connection);
        run.setSql(texts[i]);
        if (!run.open()) {
            // The message is kept before close and rollback, so the report carries the failing
            // text's own error.
            const QString error = run.lastError();
            run.close();
            connection.rollback();
            ReportSqlError(texts[i], " " + error);
            return false;
        }
        if (afterEach)
            afterEach(i);
    }
    if (!connection.commit()) {
        const QString error = db::errorText(connection.lastError());
        // A failed commit is rolled back so the connection is not left inside the open
        // transaction.
        connection.rollback();
        ReportSqlError(QStringLiteral("commit"), " " + error);
        return false;
    }
    return true;
}

} // namespace TMVars
