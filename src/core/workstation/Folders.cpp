/*
 * Forwards to the workstation folder in TrSetup and to sys::shell(). The two folder getters return
 * the same path, and every opener hands its target to openUrl without looking at the outcome.
 */
#include "core/workstation/Folders.h"

#include "core/records/TrSetup.h"
#include "platform/sys/Shell.h"

namespace TMVars {

namespace {
// The fixed targets of the three support openers below.
const QString supportMail = QStringLiteral("mailto:support@zuqsoft.example");
const QString supportWebSite = QStringLiteral("https://www.zuqsoft.example/support");
const QString updatePage = QStringLiteral("https://www.zuqsoft.example/update");
} // namespace

QString GetWindowsFolder() {
    return TrSetup.ProgramFolder + "sys";
}

QString GetSystemFolder() {
    return TrSetup.ProgramFolder + "sys";
}

bool CopyFiles(const QString& source, const QString& target) {
    // Passes on only the shell's result; nothing is shown on failure.
    return sys::shell().copyFile(source, target);
}

void OpenInShell(const QString& target) {
    sys::shell().openUrl(target);
}

void OpenHomeLink(const QString& target) {
    sys::shell().openUrl(target);
}

void OpenSupportMail() {
    sys::shell().openUrl(supportMail);
}

void OpenSupportWebSite() {
    sys::shell().openUrl(supportWebSite);
}

void OpenUpdatePage() {
    sys::shell().openUrl(updatePage);
}

} // namespace TMVars
