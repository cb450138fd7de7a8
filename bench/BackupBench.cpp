// Times a backup and a restore through the services API of an embedded
// database holding 1,000,000 stock entries and 1,000,000 outbound rows: the
// backup as the menu makes it while the program is connected, the restore as
// the embedded restore runs it (into a new file, checked, then swapped).
// Prints the times and the sizes of the database and of the backup.

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/FirebirdSupport.h"
#include "maint/Backup/Backup.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int rows = 1000000;
constexpr int goods = 10000;

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::fillStockEntries(connection, rows, goods, 1) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Num,"
                       "PerOut_Date,Client_Name,OutList_No,OutInWare_No) values('01', :i, "
                       "'XS' || (:i / 10), 'M' || mod(:i, %2), 1, dateadd(:i / %2 day to date "
                       "'2020-01-01'), '张三', :i, 'RK' || (:i / 10)); i = i + 1; end end")
                   .arg(rows)
                   .arg(goods));
}

double megabytes(const QString& path) {
    return QFileInfo(path).size() / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    TestDatabase& database = session.database();
    QSqlDatabase connection = database.connection();
    QElapsedTimer timer;
    timer.start();
    if (!fill(connection))
        return 1;
    std::printf("filled %d stock entries and %d outbound rows in %.1f s\n", rows, rows,
                timer.elapsed() / 1000.0);

    QTemporaryDir folder;
    TrSetup.DBKind = "FB";
    TrSetup.FbEmbedded = 'Y';
    TrSetup.Database = "kestrix";
    TrSetup.ProgramFolder = folder.path() + "/";
    QFile aliases(folder.filePath("aliases.conf"));
    if (!aliases.open(QIODevice::WriteOnly))
        return 1;
    aliases.write(("kestrix = " + database.path() + "\n").toUtf8());
    aliases.close();
    TMVars::state().Connection = connection;

    const QString backup = folder.filePath("bench.datf");
    timer.restart();
    if (!TDBVar::BackupDatabase(backup, false))
        return 1;
    const double backupSeconds = timer.elapsed() / 1000.0;
    timer.restart();
    if (!TMVars::RestoreDatabaseFile(backup, database.path()))
        return 1;
    const double restoreSeconds = timer.elapsed() / 1000.0;
    QSqlQuery check(connection);
    const bool whole =
        check.exec("select count(*) from aOutMemo") && check.next() && check.value(0).toInt() == rows;
    std::printf("backup %.1f s, restore %.1f s (%s); database %.0f MB, backup %.0f MB\n", backupSeconds,
                restoreSeconds, whole ? "all rows back" : "ROWS MISSING", megabytes(database.path()),
                megabytes(backup));
    TMVars::state().Connection = QSqlDatabase();
    return whole ? 0 : 1;
}
