/*
 * Answers start-up's questions about the installation and this computer, mostly by passing them on
 * to the platform's system calls. InitSetupRecord chains the answers, so the product code must be
 * set before the program folder, and that folder before its parent.
 */
#include "core/startup/StartupQueries.h"

#include "core/records/TrSetup.h"
#include "core/workstation/Folders.h"
#include "platform/sys/SystemInfo.h"
#include "platform/sys/Workstation.h"

#include <QDir>

namespace TMVars {

QString GetProductCode(const QString& executablePath) {
    return sys::productCodeFromPath(executablePath);
}

QString GetParentFolder(const QString& folder) {
    QString text = folder;
    // Dropping one trailing slash first makes "C:/a/b/" give "C:/a/", the same result as "C:/a/b".
    if (text.endsWith('/'))
        text.chop(1);
    const qsizetype slash = text.lastIndexOf('/');
    return slash < 0 ? text : text.left(slash + 1);
}

QString GetLocalIPAddress() {
    return sys::firstIPv4Address();
}

void InitSetupRecord(const QString& executablePath) {
    TrSetup.WinFamily = 'N';
    TrSetup.ProductCode = GetProductCode(executablePath);
    TrSetup.ProgramFolder = sys::workstationFolder(TrSetup.ProductCode);
    TrSetup.ParentFolder = GetParentFolder(TrSetup.ProgramFolder);
    TrSetup.SystemFolder = GetSystemFolder();
    QDir().mkpath(TrSetup.SystemFolder);
    TrSetup.LocalIP = GetLocalIPAddress();
}

} // namespace TMVars

QString GetComputerNameText() {
    return sys::hostName();
}
