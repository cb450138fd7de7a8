/*
 * Points a test at a temporary workstation. The constructor saves HOME, redirects it into the
 * folder, empties the global setup records and helper state, then fills TrSetup's folders and
 * product code. The destructor puts HOME back and clears the records again. Files are written and
 * read by name, relative to the program folder.
 */
#include "support/TempWorkstation.h"

#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/workstation/Settings.h"
#include "platform/ui/Application.h"

#include <QDir>
#include <QFile>

TempWorkstation::TempWorkstation(const QString& productCode) : savedHome_(qgetenv("HOME")) {
    QDir().mkpath(temp_.path() + "/ws");
    QDir().mkpath(home());
    // HOME is saved in the initialiser list before this line replaces it, so the destructor can
    // restore the caller's value.
    qputenv("HOME", home().toLocal8Bit());
    TrSetup = TrSetupRecord{};
    PreferredImeName.clear();
    TDBVar::resetState();
    TMVars::resetState();
    TCodeResult = TCodeResultRecord{};
    TSQLLang = TSQLLangRecord{};
    TSysPara = TSysParaRecord{};
    ui::clearTerminationRequest();
    TDBVar::ForgetAParaFile();
    // Set only after TrSetup has been reset above, since that reset would wipe these folders.
    TrSetup.ProgramFolder = folder();
    // Where start-up puts it, so grid layouts and exports stay in the folder.
    TrSetup.SystemFolder = folder() + "sys";
    QDir().mkpath(TrSetup.SystemFolder);
    TrSetup.ProductCode = productCode;
}

TempWorkstation::~TempWorkstation() {
    qputenv("HOME", savedHome_);
    TrSetup = TrSetupRecord{};
    TMVars::resetState();
    ui::clearTerminationRequest();
    TDBVar::ForgetAParaFile();
}

QString TempWorkstation::folder() const {
    return temp_.path() + "/ws/";
}

void TempWorkstation::write(const QString& name, const QByteArray& content) const {
    // A test that rewrites a file stands for a new start, which reads it anew.
    TDBVar::ForgetAParaFile();
    QFile file(path(name));
    // Truncate replaces any earlier content; a file that cannot be opened is left as it was,
    // without any error.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QByteArray TempWorkstation::read(const QString& name) const {
    QFile file(path(name));
    // A missing or unreadable file reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
