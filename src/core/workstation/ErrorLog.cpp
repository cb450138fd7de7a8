#include "core/workstation/ErrorLog.h"

#include "core/ports/Messages.h"
#include "core/records/TrSetup.h"
#include "platform/sys/Clock.h"

#include <QFile>

namespace TMVars {

void LogFailure(const QString& what) {
    QFile log(TrSetup.ProgramFolder + "error.log");
    // Failures can quote statements and settings, so the log is private.
    if (log.open(QIODevice::WriteOnly | QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner))
        log.write((sys::clock().now().toString("yyyy-MM-dd HH:mm:ss ") + what + '\n').toUtf8());
}

void ReportFailure(const QString& what) {
    LogFailure(what);
    ShowError(what);
}

} // namespace TMVars
