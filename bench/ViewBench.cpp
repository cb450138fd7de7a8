/*
 * Shared helpers for the database benchmarks. Session builds an offscreen application, a temporary
 * workstation folder and a copy of a template database. useConnection then points the program's
 * global state at that connection and unit. The fill functions chain statements through run with
 * &&, so the first failure stops the rest and prints why. The timing helpers take best-of-three
 * runs or medians of alternating rounds. The readers fetch every value so that fetching is part of
 * the time, and the print helpers turn a measured/bare ratio into met or MISSED against an aim.
 */
#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Dataset.h"
#include "platform/db/FbStatement.h"
#include "support/db/TemplateDatabases.h"
#include "support/db/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>

namespace viewbench {

bool templatesReady() {
    // ensureTemplates reports failure as a non-empty message; an empty one means the templates are
    // usable.
    const QString error = testdb::ensureTemplates();
    if (error.isEmpty())
        return true;
    std::fprintf(stderr, "template databases: %s\n", qPrintable(error));
    return false;
}

bool databaseReady(const TestDatabase& database) {
    if (database.error().isEmpty())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(database.error()));
    return false;
}

namespace {

// Before the application is made: the windows need no screen.
int& withoutScreen(int& argc) {
    // This must run before QApplication is constructed, because the platform plugin is chosen
    // during construction. That is why it runs inside app_'s initialiser and hands argc through
    // unchanged.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

} // namespace

// app_ is the first member, so it is built before workstation_ and database_. withoutScreen
// therefore sets the environment before the QApplication constructor reads it.
Session::Session(int& argc, char** argv, testdb::Group group) : app_(withoutScreen(argc), argv) {
    TrSetup.ProgramFolder = workstation_.path() + "/";
    TrSetup.SystemFolder = TrSetup.ProgramFolder + "sys";
    // On failure database_ stays null and ready_ false. database() and connection() dereference
    // database_, so callers must check ready() first.
    if (!templatesReady())
        return;
    database_ = std::make_unique<TestDatabase>(group);
    ready_ = databaseReady(*database_);
}

// The destructor is defaulted here, where TestDatabase is complete, because unique_ptr needs the
// full type to delete it and the header only forward-declares it.
Session::~Session() = default;

QSqlDatabase Session::connection() const {
    return database_->connection();
}

namespace {

void quietDriver(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Only messages starting with numRowsAffected are dropped. Every other message is printed with
    // its QtMsgType number first, for example 1 for a warning.
    if (!message.startsWith(QLatin1String("numRowsAffected")))
        std::fprintf(stderr, "%d %s\n", int(type), qPrintable(message));
}

} // namespace

void quietenDriver() {
    // The handler replaces any earlier one for the whole process.
    qInstallMessageHandler(quietDriver);
}

void useConnection(const QSqlDatabase& connection, const QString& unit) {
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    TMVars::state().Connection = connection;
    TDBVar::state().CurComUnit_ID = unit;
}

int roundsOr(int fallback) {
    // The value is 0 when the variable is unset or not a number, so unset, 0, negative or
    // unparsable values all give the fallback; "3" gives 3.
    const int rounds = qEnvironmentVariableIntValue("ZQ_BENCH_ROUNDS");
    return rounds > 0 ? rounds : fallback;
}

int PrintedMessages::messageBox(ui::BoxKind, const QString&, const QString& text) {
    // Each box is printed on stderr and answered OK, so a benchmark never waits for a user.
    std::fprintf(stderr, "box: %s\n", qPrintable(text));
    return ui::AnswerOk;
}

void keepDatabase(QSqlDatabase& connection, const TestDatabase& database, const QString& path) {
    // An empty path means nothing is closed or copied.
    if (path.isEmpty())
        return;
    // The connection is closed so the file is not in use while it is copied. The old file is
    // removed because QFile::copy does not overwrite an existing target.
    connection.close();
    QFile::remove(path);
    QFile::copy(database.path(), path);
}

bool filled(const QString& what, const std::function<bool()>& fill) {
    QElapsedTimer timer;
    timer.start();
    if (!fill())
        return false;
    // The separator is skipped when what is empty, so the output is "filled goods in 2.5 s" or
    // "filled in 2.5 s". A failed fill prints no time.
    std::printf("filled %s%sin %.1f s\n", qPrintable(what), what.isEmpty() ? "" : " ",
                timer.elapsed() / 1000.0);
    return true;
}

bool run(QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    // On failure both the statement and the driver's error go to stderr.
    if (!query.exec(sql)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

bool fillUnitsStoresAndGoods(QSqlDatabase& connection, int goods) {
    // Each statement runs only if the previous one succeeded. The stores block nests two loops,
    // prefixing '0' to u to make units '01' and '02' with stores 1 to 5 each. The goods loop runs
    // inside the server, so any number of goods costs one statement.
    return run(connection, "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')") &&
           run(connection, "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('02','分店')") &&
           run(connection, "insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')") &&
           run(connection, "execute block as declare u integer = 1; declare s integer; begin "
                           "while (u <= 2) do begin s = 1; while (s <= 5) do begin "
                           "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) "
                           "values('0' || :u, :s, '库' || :s); s = s + 1; end u = u + 1; end end") &&
           run(connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,"
                       "IsAgentSale,Material_Unit,Cost_Price,Retail_Price,Job_Price,Use_Flag) "
                       "values('M' || :i, '商品' || :i, '-', date '2024-01-01', '否', '1', 7, 12.5, "
                       "15, 'Y'); i = i + 1; end end")
                   .arg(goods));
}

bool fillUnitAndClientType(QSqlDatabase& connection) {
    return run(connection, "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')") &&
           run(connection, "insert into cClientType(ClientType_ID,ClientType_Name) values('01','个人')");
}

bool fillStockEntries(QSqlDatabase& connection, int entries, int goods, int outNum) {
    // Entry i gets goods 'M' || mod(i, goods), and a date i/goods days after the base under
    // integer division. With 1000 goods, entries 0–999 fall on the first day and 1000–1999 on the
    // next. InWare_No is 'RK' || (i/10), so ten entries share one number.
    return run(connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aAuditor(ComUnit_ID,List_No,InWare_No,aOrder_ID,Material_ID,"
                       "StorePos_ID,In_Date,Unit_Price,In_Num,Out_Num,Back_Num,Audit_State,"
                       "Batch_No,iBillType_ID) values('01', :i, 'RK' || (:i / 10), 1, "
                       "'M' || mod(:i, %2), 1, dateadd(:i / %2 day to date '2020-01-01'), 7, 2, %3, "
                       "0, 'V', '', 1); i = i + 1; end end")
                   .arg(entries)
                   .arg(goods)
                   .arg(outNum));
}

double msSince(const QElapsedTimer& timer) {
    // nsecsElapsed gives fractional milliseconds, finer than elapsed().
    return timer.nsecsElapsed() / 1e6;
}

double timedRuns(int times, const std::function<int()>& once, int expected) {
    QElapsedTimer timer;
    timer.start();
    // The loop stops at the first run whose answer differs and returns -1, so a wrong result never
    // gets a time. Otherwise the result is the total for all runs, not per run.
    for (int i = 0; i < times; ++i)
        if (once() != expected)
            return -1;
    return msSince(timer);
}

BareRead readEveryValue(const QString& sql, const QString& amountColumn) {
    db::Dataset query;
    query.setConnection(TMVars::state().Connection);
    query.setSql(sql);
    BareRead read;
    // A failed open leaves rows at -1 and sum at its default.
    if (!query.open())
        return read;
    for (query.first(); !query.eof(); query.next()) {
        // Each field's text is requested by name and discarded, so the conversion of every value
        // is inside the timed read.
        for (int column = 0; column < query.fieldCount(); ++column)
            query.text(query.field(column).name);
        if (!amountColumn.isEmpty())
            read.sum += TMVars::Money::fromText(query.text(amountColumn));
    }
    read.rows = query.recordCount();
    return read;
}

int readWhole(db::Dataset& rows, const QString& sql) {
    rows.setSql(sql);
    // The dataset is opened and then fetchAll brings every row into memory, so recordCount is the
    // whole result.
    if (!rows.open() || !rows.fetchAll()) {
        std::printf("%s\n%s\n", qPrintable(sql), qPrintable(rows.lastError()));
        return -1;
    }
    return rows.recordCount();
}

double secondsSince(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e9;
}

double msOpened(const QString& sql, db::Dataset& rows) {
    QElapsedTimer timer;
    timer.start();
    // Only OpenQuery is timed, and a failure gives -1 instead of the time.
    const bool ok = TMVars::OpenQuery(rows, sql);
    const double ms = msSince(timer);
    return ok ? ms : -1;
}

double timedMs(const std::function<void()>& run) {
    QElapsedTimer timer;
    timer.start();
    run();
    return msSince(timer);
}

double bestOwnOfThree(const std::function<double()>& run) {
    // 1e9 ms is the starting value, so any real run is smaller.
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double own = run();
        // A negative own figure falls back to the wall time of that call.
        best = std::min(best, own >= 0 ? own : msSince(timer));
    }
    return best;
}

double bestOfThree(const std::function<void()>& run) {
    // Returning -1 makes bestOwnOfThree use its own timer for every run.
    return bestOwnOfThree([&run] {
        run();
        return -1.0;
    });
}

std::pair<double, double> bestOfThreeInTurns(const std::function<void()>& measured,
                                             const std::function<void()>& bare,
                                             const std::function<void()>& setUp) {
    double bestMeasured = 1e9;
    double bestBare = 1e9;
    // setUp runs untimed, then measured, then bare, in each of the three turns. The two minima are
    // kept apart, so they may come from different turns.
    for (int i = 0; i < 3; ++i) {
        if (setUp)
            setUp();
        bestMeasured = std::min(bestMeasured, timedMs(measured));
        bestBare = std::min(bestBare, timedMs(bare));
    }
    return {bestMeasured, bestBare};
}

double median(std::vector<double> values) {
    // The parameter is taken by value, so sorting leaves the caller's vector alone. For an even
    // size this picks the upper middle: {1,2,3,4} gives 3.
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool medianOfRounds(const QString& what, const char* measuredWord, int rounds, double aim,
                    const std::function<Round(int round)>& prepare) {
    std::vector<double> measured;
    std::vector<double> plain;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const Round sides = prepare(round);
        double m = 0;
        double p = 0;
        // Even rounds run the measured side first and odd rounds run bare first, so neither side
        // always meets the warmer cache.
        if (round % 2 == 0) {
            m = sides.measured();
            p = sides.bare();
        } else {
            p = sides.bare();
            m = sides.measured();
        }
        // One negative side ends the whole figure with false and nothing printed.
        if (m < 0 || p < 0)
            return false;
        measured.push_back(m);
        plain.push_back(p);
        ratios.push_back(m / p);
    }
    // This is the median of the per-round ratios, not the quotient of the two medians: ratios 1.2,
    // 1.6 and 1.4 report 1.4.
    const double ratio = median(ratios);
    std::printf("%-40s %s %8.2f ms   bare %8.2f ms   median ratio %5.2f  aim %.1f  %s\n    rounds' ratios:",
                qPrintable(what), measuredWord, median(measured), median(plain), ratio, aim,
                ratio <= aim ? "met" : "MISSED");
    for (const double r : ratios)
        std::printf(" %.2f", r);
    std::printf("\n");
    return true;
}

int fetchAll(QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    // Forward-only lets the driver drop rows once they are read. Each value is fetched and
    // discarded, so its conversion is counted.
    query.setForwardOnly(true);
    query.exec(sql);
    const int columns = query.record().count();
    int count = 0;
    while (query.next()) {
        for (int column = 0; column < columns; ++column)
            query.value(column);
        ++count;
    }
    return count;
}

std::pair<double, int> timed(QSqlDatabase& connection, const QString& sql) {
    double best = 1e9;
    int count = 0;
    // count comes from the last of the three runs, while best is the smallest time in seconds.
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        count = fetchAll(connection, sql);
        best = std::min(best, secondsSince(timer));
    }
    return {best, count};
}

int readAll(const QString& sql) {
    db::Dataset dataset(TMVars::state().Connection);
    dataset.setSql(sql);
    if (!dataset.open())
        std::printf("%s\n%s\n", qPrintable(sql), qPrintable(dataset.lastError()));
    return dataset.recordCount();
}

Reads reads(QSqlDatabase& connection) {
    QSqlQuery query(connection);
    // The Firebird monitoring tables give totals so far for the current attachment, so one
    // statement's reads are the difference between two calls.
    query.exec("select r.MON$RECORD_SEQ_READS, r.MON$RECORD_IDX_READS from MON$ATTACHMENTS a "
               "join MON$RECORD_STATS r on r.MON$STAT_ID = a.MON$STAT_ID "
               "where a.MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    // When no row comes back, both counts stay at -1.
    if (!query.next())
        return {};
    return {query.value(0).toLongLong(), query.value(1).toLongLong()};
}

QByteArray plans(const QString& path, const QStringList& statements) {
    QProcess isql;
    // The isql-fb client is run on the database file. "set planonly on" makes it show each
    // statement's plan without executing it. Only standard output is returned.
    isql.start("isql-fb", {"-user", "SYSDBA", path});
    QByteArray input = "set planonly on;\n";
    for (const QString& sql : statements)
        input += sql.toUtf8() + ";\n";
    isql.write(input);
    isql.closeWriteChannel();
    isql.waitForFinished();
    return isql.readAll();
}

QByteArray plans(const QSqlDatabase& connection, const QStringList& statements) {
    QByteArray text;
    for (const QString& sql : statements) {
        QString error;
        const QString plan = db::firebirdPlan(connection, sql, &error);
        // When there is no plan, the error text stands in its place. Each entry is a blank line,
        // then the trimmed statement, then the plan or error indented by two spaces.
        text += "\n" + sql.trimmed().toUtf8() + "\n  " + (plan.isEmpty() ? error : plan).toUtf8() + "\n";
    }
    return text;
}

const char* verdict(double measured, double bare, double aim) {
    // For example, 14 ms against 10 ms gives a ratio of 1.4, which meets an aim of 1.5.
    return measured / bare <= aim ? "met" : "MISSED";
}

void printAgainstBare(const QString& what, double measured, int rows, double bare, int bareRows, double aim) {
    std::printf("  %-34s %9.2f ms (%6d rows)   bare %9.2f ms (%6d rows)   ratio %6.2f  aim %.1f  %s\n",
                qPrintable(what), measured, rows, bare, bareRows, measured / bare, aim,
                verdict(measured, bare, aim));
}

void report(const char* what, double measured, const char* bareWhat, double bare, double aim) {
    std::printf("%-34s %9.2f ms   %-30s %9.2f ms   ratio %5.2f (aim %.1f)\n", what, measured, bareWhat, bare,
                measured / bare, aim);
}

} // namespace viewbench
