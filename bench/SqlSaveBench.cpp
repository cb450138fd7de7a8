// Measures what the save helpers add to the database's own work: saves of ten
// inserts each through ExecSQL and ExecSQLReturningNo, against the same
// inserts sent as one prepared statement in one transaction per save, on an
// embedded Firebird database. Ten rounds of 100 saves of each kind, the kinds
// in a turning order, so that all see the same state of the machine; the
// figure is the median of the rounds' ratios.

#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Connection.h"
#include "platform/db/FbClient.h"
#include "platform/db/SqlText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int rounds = 10;
constexpr int saves = 100; // of each kind per round
constexpr int linesPerSave = 10;

// Every kind of save takes its IDs from this one counter, so IDs keep rising across kinds and
// rounds and never hit the primary key twice. Ten rounds × 3 kinds × 100 saves × 10 lines uses
// 30,000 IDs.
int nextId = 1;

// Builds one literal insert that ends in ';'. The material code cycles through 97 values, so ID
// 100 gives 'M3', and the remark is quoted with db::quote.
QString insertLine(int id) {
    return "insert into aOutMemo (ID, Material_ID, Out_Num, Remark) values (" + QString::number(id) + ", 'M" +
           QString::number(id % 97) + "', 2.5, " + db::quote("第" + QString::number(id) + "行") + ");";
}

// Builds one save as ten such inserts joined into a single text. Each call moves nextId on by ten.
QString saveBatch() {
    QString batch;
    for (int line = 0; line < linesPerSave; ++line)
        batch += insertLine(nextId++);
    return batch;
}

// Reports milliseconds per save: the total nanoseconds divided by saves, then by 1e6. For example,
// 250,000,000 ns over 100 saves gives 2.5 ms. Any failed save ends the whole run with exit code 1.
double timePerSave(const std::function<bool()>& save) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < saves; ++i) {
        if (!save()) {
            std::fprintf(stderr, "a save failed\n");
            std::exit(1);
        }
    }
    return double(timer.nsecsElapsed()) / saves / 1e6;
}

// The statement is prepared once per save and only the bound values change per line, all inside
// one transaction. The save's result is the commit's result.
bool preparedSave(QSqlDatabase& connection) {
    connection.transaction();
    QSqlQuery insert(connection);
    insert.prepare("insert into aOutMemo (ID, Material_ID, Out_Num, Remark) values (?, ?, ?, ?)");
    for (int line = 0; line < linesPerSave; ++line) {
        const int id = nextId++;
        insert.bindValue(0, id);
        insert.bindValue(1, "M" + QString::number(id % 97));
        insert.bindValue(2, 2.5);
        insert.bindValue(3, "第" + QString::number(id) + "行");
        if (!insert.exec())
            return false;
    }
    insert.finish();
    return connection.commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString file = temp.path() + "/bench.fdb";
    if (const QString error = db::createFirebirdDatabase(file, "SYSDBA", "masterkey"); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QSqlDatabase connection = db::firebirdConnection("bench", {{}, file, "SYSDBA", "masterkey"});
    if (!connection.open())
        return 1;
    // ID is the primary key, so a repeated ID makes an insert, and with it the save, fail.
    QSqlQuery(connection)
        .exec("create table aOutMemo (ID integer not null primary key, Material_ID varchar(20), "
              "Out_Num numeric(18,4), Remark varchar(40))");
    // ExecSQL and ExecSQLReturningNo run through this shared setup and TMVars::state().Connection,
    // so all of it is set before the first timed save.
    TrSetup.DBKind = "FB";
    TrSetup.ProgramFolder = temp.path() + "/";
    TDBVar::FillSqlLang();
    TMVars::state().Connection = connection;

    const std::array<std::function<bool()>, 3> kinds = {
        [&] { return preparedSave(connection); },
        [] { return TMVars::ExecSQL(saveBatch()); },
        [] {
            return TMVars::ExecSQLReturningNo(saveBatch() + " RltNo = '" + QString::number(nextId) + "';");
        },
    };
    std::vector<double> perSave[3];
    std::vector<double> execRatios;
    std::vector<double> returningRatios;
    for (int round = 0; round < rounds; ++round) {
        double ms[3];
        for (int turn = 0; turn < 3; ++turn) {
            // Rotates which kind goes first in each round: round 0 runs 0,1,2, round 1 runs 1,2,0,
            // and round 2 runs 2,0,1.
            const int kind = (round + turn) % 3;
            ms[kind] = timePerSave(kinds[kind]);
            perSave[kind].push_back(ms[kind]);
        }
        // Each ratio divides by the prepared save timed in the same round, so every ratio compares
        // runs made under the same machine state.
        execRatios.push_back(ms[1] / ms[0]);
        returningRatios.push_back(ms[2] / ms[0]);
    }
    // Takes a copy and sorts it. With ten values it returns index 5, the upper of the two middle
    // values.
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::printf("%d rounds of %d saves of %d inserts of each kind; ms per save, medians\n", rounds, saves,
                linesPerSave);
    std::printf("prepared statement, one transaction: %.3f\n", median(perSave[0]));
    std::printf("ExecSQL (one block):                 %.3f  (median ratio %.2fx)\n", median(perSave[1]),
                median(execRatios));
    std::printf("ExecSQLReturningNo (one block):      %.3f  (median ratio %.2fx)\n", median(perSave[2]),
                median(returningRatios));
    TMVars::resetState();
    connection.close();
    return 0;
}
