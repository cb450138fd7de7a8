#pragma once

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "core/text/Money.h"
#include "platform/ui/MessagePort.h"
#include "support/db/TemplateDatabases.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TestDatabase;

namespace db {
class Dataset;
}

// What the database benchmarks share: statements on a copy of a template database
// filled with two units, five stores each and a goods catalogue, timed reads
// of every value, the reads the engine reports for the connection, and the
// lines that print a figure against its baseline.
namespace viewbench {

// Start-up.

// Makes the template databases; prints why and returns false when it cannot.
bool templatesReady();
// False, with the reason printed, when the copy of the template failed.
bool databaseReady(const TestDatabase& database);

// What a database benchmark opens with: an application without a screen,
// the template databases and a fresh copy of one, and a temporary workstation
// folder (a failed statement's sql.txt, layouts and exports go there).
class Session {
  public:
    // On a copy of the template of the product group (the repair group holds
    // the repair and settlement tables).
    Session(int& argc, char** argv, testdb::Group group = testdb::Group::General);
    ~Session();
    // False, with the reason printed, when the templates or the copy failed.
    bool ready() const { return ready_; }
    TestDatabase& database() { return *database_; }
    QSqlDatabase connection() const;

  private:
    QApplication app_;
    QTemporaryDir workstation_;
    std::unique_ptr<TestDatabase> database_;
    bool ready_ = false;
};
// Drops the driver's note on every execute block; every other message is printed.
void quietenDriver();
// The program on the connection: the Firebird dialect, the connection and the
// current unit.
void useConnection(const QSqlDatabase& connection, const QString& unit);

// Rounds of a figure: ZQ_BENCH_ROUNDS when set, else the fallback.
int roundsOr(int fallback);

// The message port of a benchmark that expects no box: each one is printed
// and answered OK.
class PrintedMessages final : public ui::MessagePort {
  public:
    int messageBox(ui::BoxKind kind, const QString& caption, const QString& text) override;
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 1; }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
};

// A copy of the benchmark's database at the path (the --keep option), the
// connection closed first; nothing without a path.
void keepDatabase(QSqlDatabase& connection, const TestDatabase& database, const QString& path);

// Filling.

// Runs the fill and prints "filled <what> in <seconds> s"; false when the
// fill failed (its statement has printed why).
bool filled(const QString& what, const std::function<bool()>& fill);

// Runs one statement; prints the database's message and returns false when
// it fails.
bool run(QSqlDatabase& connection, const QString& sql);

// Units "01" and "02" with stores 1 to 5 each, one unit of measure, and goods
// "M0" to "M<goods - 1>" (cost 7, retail 12.5, job price 15).
bool fillUnitsStoresAndGoods(QSqlDatabase& connection, int goods);

// Unit "01" with client type "01".
bool fillUnitAndClientType(QSqlDatabase& connection);

// Stock entries 0 to <entries - 1> of unit "01", store 1: entry i is of goods
// "M<i mod goods>", holds 2 at cost 7 with <outNum> of them out, and is dated
// i / goods days after 2020-01-01.
bool fillStockEntries(QSqlDatabase& connection, int entries, int goods, int outNum);

// Timing.

double msSince(const QElapsedTimer& timer);
// Milliseconds to open the statement as the program opens its reports and
// windows: every row read into the dataset on the program's connection; -1
// when it fails.
double msOpened(const QString& sql, db::Dataset& rows);
// The milliseconds `times` runs of `once` take, or -1 when a run answers
// other than `expected` (the pages printed, the rows read).
double timedRuns(int times, const std::function<int()>& once, int expected);
// The bare side of a print benchmark: the statement on the program's
// connection, every value of every row read as a print reads it, and the
// column `amountColumn` summed when one is named. No rows (-1) when it fails.
struct BareRead {
    int rows = -1;
    TMVars::Money sum;
};
BareRead readEveryValue(const QString& sql, const QString& amountColumn = {});
// Every row of the statement into a dataset, as a query window reads it; the
// row count, or -1 with the statement and the error printed.
int readWhole(db::Dataset& rows, const QString& sql);
double secondsSince(const QElapsedTimer& timer);
// Milliseconds of one run.
double timedMs(const std::function<void()>& run);
// The best of three runs in milliseconds.
double bestOfThree(const std::function<void()>& run);
// The best of three runs in milliseconds: each run's own figure when it gives
// one (0 or more), else the time the whole run took.
double bestOwnOfThree(const std::function<double()>& run);
// The best of three of each in milliseconds, the two run in turns so that
// both see the same state of the machine: {measured, bare}. setUp, when
// given, runs untimed before each measured run.
std::pair<double, double> bestOfThreeInTurns(const std::function<void()>& measured,
                                             const std::function<void()>& bare,
                                             const std::function<void()>& setUp = {});
double median(std::vector<double> values);
// One round of a figure: the measured side and the bare side, each giving
// its milliseconds, or -1 when it failed.
struct Round {
    std::function<double()> measured;
    std::function<double()> bare;
};
// Rounds made by prepare (untimed), the side going first taking turns;
// prints the medians of each side (the measured one called measuredWord)
// and of the rounds' ratios against the aim, then every round's ratio.
// False when a side failed.
bool medianOfRounds(const QString& what, const char* measuredWord, int rounds, double aim,
                    const std::function<Round(int round)>& prepare);

// Reading.

// Reads every value of every row through a forward-only query; the rows.
int fetchAll(QSqlDatabase& connection, const QString& sql);
// Seconds to read every value of every row, the best of three, and the rows.
std::pair<double, int> timed(QSqlDatabase& connection, const QString& sql);
// Every row of the statement into a dataset on the program's connection; the
// rows. Prints the database's message when it fails.
int readAll(const QString& sql);

struct Reads {
    qint64 sequential = -1;
    qint64 indexed = -1;
};
// The connection's record reads so far, from the monitoring tables.
Reads reads(QSqlDatabase& connection);

// The plans of the statements as isql shows them; the database file must be
// free (its connections closed).
QByteArray plans(const QString& path, const QStringList& statements);
// The same through the client library on an open connection: each
// statement, then its plan (or why it has none).
QByteArray plans(const QSqlDatabase& connection, const QStringList& statements);

// Printing.

// "met" when the ratio is within the aim, else "MISSED".
const char* verdict(double measured, double bare, double aim);
// One figure against its bare statement with the rows of each, the ratio and
// its aim.
void printAgainstBare(const QString& what, double measured, int rows, double bare, int bareRows, double aim);
// One figure against a named baseline, the ratio and its aim.
void report(const char* what, double measured, const char* bareWhat, double bare, double aim);

} // namespace viewbench
