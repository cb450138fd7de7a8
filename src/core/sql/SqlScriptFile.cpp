/*
 * Runs a script file on the shared connection, each non-empty trimmed line as one statement,
 * decoded as UTF-8 or GBK, while the progress bar moves from 5 towards 100.
 */
#include "core/sql/SqlScriptFile.h"

#include "core/ports/Progress.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/text/Gbk.h"

#include <QFile>

#include <cmath>

namespace TDBVar {

namespace {

bool runLines(QFile& file) {
    db::Dataset statement(TMVars::state().Connection);
    while (!file.atEnd()) {
        const QString line = text::decodeUtf8OrGbk(file.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        statement.setSql(line);
        if (!statement.open()) {
            TMVars::ReportSqlError(line, " " + statement.lastError() + "\r\n");
            return false;
        }
        // The bar follows the bytes read: at byte 500 of a 1000-byte file it shows lround(5 +
        // 47.5) = 53.
        SetProgressPosition(int(std::lround(5 + 95.0 * double(file.pos()) / double(file.size()))));
    }
    return true;
}

} // namespace

bool RunSqlScriptFile(const QString& fileName) {
    ProgressRun progress;
    SetProgressPosition(5);
    QFile file(fileName);
    // A file that cannot be opened returns false before any statement runs.
    return file.open(QIODevice::ReadOnly) && runLines(file);
}

} // namespace TDBVar
