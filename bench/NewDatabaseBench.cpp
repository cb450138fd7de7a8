// Measures how long a first start takes to make its database, per product
// group: the embedded file with the installed base, then the structure check
// that brings it up to the current version, as the start-up does.

#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "schema/upgrade/FirebirdFile.h"
#include "schema/upgrade/StructureCheck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Milliseconds for the file and for the check; -1 on failure.
std::pair<qint64, qint64> timeNewDatabase(const QString& path, const QString& product) {
    QElapsedTimer timer;
    timer.start();
    if (!schema::createFirebirdFile(path, product).isEmpty())
        return {-1, -1};
    const qint64 file = timer.restart();
    QSqlDatabase database = QSqlDatabase::addDatabase("QIBASE", product);
    database.setDatabaseName(path);
    database.setUserName("SYSDBA");
    database.setPassword("masterkey");
    if (!database.open())
        return {file, -1};
    TrSetup.DBKind = "FB";
    TrSetup.FbEmbedded = 'Y';
    TrSetup.ProductCode = product;
    TMVars::state().Connection = database;
    TMVars::state().FbScriptReady = true;
    const bool ok = schema::ensureDatabaseStructure();
    const qint64 check = timer.elapsed();
    TMVars::state().Connection = QSqlDatabase();
    database.close();
    return {file, ok ? check : -1};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    for (const char* product : {"sorvane", "kestrix", "quentor"}) {
        const auto [file, check] = timeNewDatabase(folder.path() + "/" + product + ".fdb", product);
        std::printf("%-8s installed base %5lld ms, structure check %5lld ms, total %5lld ms\n", product,
                    static_cast<long long>(file), static_cast<long long>(check),
                    static_cast<long long>(file + check));
    }
    return 0;
}
