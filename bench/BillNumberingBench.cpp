// Saves one-line bills of one unit through the bill save from several
// connections at once (threads, one embedded database), then the same
// number of bills from one connection; checks that no number repeats and
// none is missing, and prints both rates and the retries.
// Options: --bills N (10000), --connections N (4), --keep <file> (a copy of
// the database after the run). With --server the same bills are first saved
// through a private Firebird server from 1, 2 and 4 processes (or the
// --processes given), each process with its own connection.

#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "documents/BillSave.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"
#include "support/FirebirdServer.h"
#include "support/TempDatabase.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <vector>

namespace {

// There are ten goods, M0 to M9. Bills cycle through them, and main gives each one an aAuditor
// row.
constexpr int goodsCount = 10;

// Only the unit and the number statement are set. For example, bill 23 sells goods "M3", quoted
// into the statement.
TDBVar::BillSaveRequest oneLineBill(int bill) {
    TDBVar::BillSaveRequest request;
    request.unitId = "01";
    request.numberStatement =
        "select CUR_NO from P_AOUTMEMO_I('F', '01', " + db::quote("M" + QString::number(bill % goodsCount)) +
        ", '', '', '1', '2024-06-01', '12.5', '01', '', '12.5', '1', 'op', '张三', 'C1', '1', "
        "'2024-06-01', '10', '', '', '0', '', '1900-01-01', '0', '0') into RltNo";
    return request;
}

// One instance is shared by reference among all threads of a run, so each counter is atomic.
struct Counts {
    std::atomic<int> saved{0};
    std::atomic<int> retries{0};
    std::atomic<int> lockRetries{0};
    std::atomic<int> givenUp{0};
};

// Saves bills first, first + step, … below last on a connection of its own;
// a bill that met five conflicts is tried again, as its user would.
void saveBills(const db::FirebirdLocation& location, int first, int step, int last, Counts& counts) {
    // Qt names each connection, and a name must be unique, so one built from first differs per
    // thread or process. The inner scope destroys the connection object before removeDatabase,
    // which Qt expects when no copy of the connection is alive.
    const QString name = "bench-" + QString::number(first);
    {
        QSqlDatabase connection = db::firebirdConnection(name, location);
        // When the connection cannot open, this share of bills is skipped and shows up only as a
        // lower saved count.
        if (!connection.open()) {
            std::fprintf(stderr, "cannot open: %s\n", qPrintable(db::errorText(connection.lastError())));
            return;
        }
        TDBVar::ConnectionBillSaveRunner runner(connection);
        for (int bill = first; bill < last; bill += step) {
            // result.attempts - 1 counts every try after the first. A failure that ended before
            // the attempt limit is not a run of conflicts: it is printed and the bill skipped. A
            // failure that reached the limit counts as given up, and the same bill is saved again.
            for (;;) {
                const TDBVar::BillSaveResult result = TDBVar::RunBillSave(oneLineBill(bill), runner);
                counts.retries += result.attempts - 1;
                counts.lockRetries += result.lockRetries;
                if (result.saved) {
                    ++counts.saved;
                    break;
                }
                if (result.attempts < TDBVar::BillSaveAttempts) {
                    std::fprintf(stderr, "bill %d failed after %d attempts and %d lock conflicts: %s\n", bill,
                                 result.attempts, result.lockRetries, qPrintable(result.error));
                    break;
                }
                ++counts.givenUp;
            }
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase(name);
}

struct Run {
    double seconds = 0;
    int saved = 0;
    int retries = 0;
    int lockRetries = 0;
    int givenUp = 0;
};

// Thread c saves bills c, c + connections and so on, up to bills. For example, 10 bills on 4
// connections gives thread 1 bills 1, 5 and 9. Together the threads cover bills 0 to bills - 1
// once each. The time runs until every thread has finished and been deleted.
Run saveAll(const QString& path, int bills, int connections) {
    Counts counts;
    QElapsedTimer timer;
    timer.start();
    std::vector<QThread*> threads;
    for (int c = 0; c < connections; ++c) {
        // The host is left empty and the database is given by its file path.
        const db::FirebirdLocation location{{}, path, TempDatabase::user, TempDatabase::password};
        threads.push_back(QThread::create(saveBills, location, c, connections, bills, std::ref(counts)));
        threads.back()->start();
    }
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }
    return {timer.elapsed() / 1000.0, counts.saved, counts.retries, counts.lockRetries, counts.givenUp};
}

// The server is created with this password and each worker process logs in with it.
const QString serverPassword = QStringLiteral("bench");

// One process of a server run: saves its share of the bills and prints its
// counts.
int serverWorker(const QString& host, const QString& alias, const QStringList& share) {
    TrSetup.DBKind = "FB";
    Counts counts;
    saveBills({host, alias, FirebirdServer::user, serverPassword}, share.value(0).toInt(),
              share.value(1).toInt(), share.value(2).toInt(), counts);
    std::printf("%d %d %d %d\n", counts.saved.load(), counts.retries.load(), counts.lockRetries.load(),
                counts.givenUp.load());
    return 0;
}

// The bills saved from processes of their own through the server.
Run saveThroughServer(const FirebirdServer& server, int bills, int processes) {
    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int p = 0; p < processes; ++p) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        workers.back()->start(QCoreApplication::applicationFilePath(),
                              {"--worker", QString("%1,%2,%3").arg(p).arg(processes).arg(bills), "--host",
                               server.host(), "--alias", server.alias()});
    }
    Run run;
    for (auto& worker : workers) {
        worker->waitForFinished(-1);
        // The reply is read in the order serverWorker prints it: saved, retries, lock retries,
        // given up.
        const QStringList counts = QString::fromUtf8(worker->readAllStandardOutput()).split(' ');
        run.saved += counts.value(0).toInt();
        run.retries += counts.value(1).toInt();
        run.lockRetries += counts.value(2).toInt();
        run.givenUp += counts.value(3).toInt();
    }
    run.seconds = timer.elapsed() / 1000.0;
    return run;
}

QString scalar(QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    // "error" stands in the printout when the query fails or returns no row.
    return query.exec(sql) && query.next() ? query.value(0).toString() : "error";
}

} // namespace

int main(int argc, char** argv) {
    // This must be set before the QApplication is built for the platform choice to take effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"bills", "Bills per run.", "N", "10000"});
    parser.addOption({"connections", "Connections saving at once.", "N", "4"});
    parser.addOption({"keep", "Copy of the database after the run.", "file"});
    parser.addOption({"server", "Also through a private Firebird server."});
    parser.addOption({"processes", "Processes saving at once through the server.", "N,…", "1,2,4"});
    parser.addOption({"worker", "(internal) first,step,last of one server process.", "share"});
    parser.addOption({"host", "(internal) the server.", "host"});
    parser.addOption({"alias", "(internal) the database on the server.", "alias"});
    parser.process(app);
    // A worker process returns here, before the option checks and before any local database is
    // made.
    if (parser.isSet("worker"))
        return serverWorker(parser.value("host"), parser.value("alias"), parser.value("worker").split(','));
    const int bills = parser.value("bills").toInt();
    const int connections = parser.value("connections").toInt();
    if (bills < 1 || bills > 99999 || connections < 1) {
        std::fprintf(stderr, "--bills 1..99999, --connections 1 or more\n");
        return 1;
    }
    if (!viewbench::templatesReady())
        return 1;
    TestDatabase database;
    if (!viewbench::databaseReady(database))
        return 1;
    TrSetup.DBKind = "FB";
    QSqlDatabase connection = database.connection();
    // Two units, so that the second run counts its own numbers.
    if (!viewbench::fillUnitsStoresAndGoods(connection, goodsCount) ||
        !viewbench::run(connection, "update cComUnit set OutBase_Fmt = 'XS;YYMM00001'") ||
        !viewbench::run(connection,
                        QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                "insert into aAuditor(ComUnit_ID,List_No,InWare_No,aOrder_ID,"
                                "Material_ID,StorePos_ID,In_Date,Unit_Price,In_Num,Out_Num,Back_Num,"
                                "Audit_State,Batch_No,iBillType_ID) values('01', :i, 'RK1', 1, "
                                "'M' || :i, 1, '2020-01-01', 7, 1000000, 0, 0, 'V', '', 1); "
                                "i = i + 1; end end")
                            .arg(goodsCount)))
        return 1;

    // If the distinct count of OutBase_No equals the row count, no number repeated. The largest
    // number shows how far the numbering reached.
    const auto check = [&](const char* label, const Run& run) {
        const QString distinct =
            scalar(connection, "select count(distinct OutBase_No) || ' ' || count(*) || ' ' || "
                               "max(OutBase_No) from aOutMemo");
        std::printf("%-22s %d bills in %.1f s: %.1f bills/s; retries %d; lock conflicts retried %d; "
                    "gave up after 5 conflicts %d; distinct numbers, rows, largest: %s\n",
                    label, run.saved, run.seconds, run.saved / run.seconds, run.retries, run.lockRetries,
                    run.givenUp, qPrintable(distinct));
    };
    // This connection stays closed while the saving threads work and is reopened only to check or
    // clear the table.
    connection.close();
    if (parser.isSet("server")) {
        FirebirdServer server("bench", serverPassword);
        // The server works on a copy of the filled database file, so the embedded runs below start
        // from the same data.
        if (!server.error().isEmpty() || !QFile::copy(database.path(), server.databaseFile())) {
            std::fprintf(stderr, "server: %s\n", qPrintable(server.error()));
            return 1;
        }
        QSqlDatabase onServer = db::firebirdConnection(
            "bench-server-check", {server.host(), server.alias(), FirebirdServer::user, serverPassword});
        // aOutMemo is emptied before each process count, so each check sees only that run's bills.
        for (const QString& count : parser.value("processes").split(',')) {
            onServer.open();
            viewbench::run(onServer, "delete from aOutMemo");
            onServer.close();
            const Run run = saveThroughServer(server, bills, count.toInt());
            onServer.open();
            const QString label = "server, " + count + (count == "1" ? " process" : " processes");
            std::printf("%-22s %d bills in %.1f s: %.1f bills/s; retries %d; lock conflicts retried %d; "
                        "gave up after 5 conflicts %d; distinct numbers, rows, largest: %s\n",
                        qPrintable(label), run.saved, run.seconds, run.saved / run.seconds, run.retries,
                        run.lockRetries, run.givenUp,
                        qPrintable(scalar(onServer, "select count(distinct OutBase_No) || ' ' || count(*) || "
                                                    "' ' || max(OutBase_No) from aOutMemo")));
            onServer.close();
        }
        // The handle is dropped before removeDatabase, which Qt expects when no copy of the
        // connection is alive.
        onServer = QSqlDatabase();
        QSqlDatabase::removeDatabase("bench-server-check");
    }
    const Run together = saveAll(database.path(), bills, connections);
    connection.open();
    check(qPrintable(QString::number(connections) + " connections"), together);
    // The copy is taken with this connection closed and before the table is cleared, so it keeps
    // the multi-connection run's bills.
    if (!parser.value("keep").isEmpty()) {
        connection.close();
        QFile::remove(parser.value("keep"));
        QFile::copy(database.path(), parser.value("keep"));
        connection.open();
    }
    // The table is emptied so the one-connection check counts only its own bills.
    viewbench::run(connection, "delete from aOutMemo");
    connection.close();
    const Run alone = saveAll(database.path(), bills, 1);
    connection.open();
    check("1 connection", alone);
    return 0;
}
