/*
 * Runs a SQL script file on the shared connection, one line at a time and each non-blank line as
 * its own statement, under a wait cursor. The first failure is reported and ends the run.
 */
#include "core/SqlScriptFile.h"

#include "core/MVarsState.h"
#include "core/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/text/Gbk.h"

#include <QApplication>
#include <QFile>

namespace TDBVar {

namespace {

// The hourglass for the run, taken away however it ends.
class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // The cursor is restored only if an override is still set when the run ends.
    ~WaitCursor() {
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
};

bool runLines(QFile& file) {
    db::Dataset statement(TMVars::state().Connection);
    while (!file.atEnd()) {
        // Each line is decoded as UTF-8 or GBK and trimmed, so every statement must fit on a
        // single line.
        const QString line = text::decodeUtf8OrGbk(file.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        statement.setSql(line);
        if (!statement.open()) {
            TMVars::ReportSqlError(line, " " + statement.lastError() + "\r\n");
            return false;
        }
    }
    return true;
}

} // namespace

bool RunSqlScriptFile(const QString& fileName) {
    WaitCursor cursor;
    QFile file(fileName);
    // A file that cannot be opened returns false without any report.
    return file.open(QIODevice::ReadOnly) && runLines(file);
}

} // namespace TDBVar
