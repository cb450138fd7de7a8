#pragma once

#include "ViewBench.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace rpt {
class Document;
}

// What the print benchmarks share: a session on a filled ledger with the
// installed layouts, every right granted, prints "at once" caught instead of
// sent to a printer, the fonts loaded before anything is timed; and the
// comparison of a print against the bare read of its rows.
namespace printbench {

struct PrintLedger {
    QString what; // as said when it is filled: "100000 outbound bills of …"
    std::function<bool(QSqlDatabase& connection)> fill;
    QString unit = QStringLiteral("01");
    testdb::Group group = testdb::Group::General;
    // The routines the benchmark prints through, registered after the
    // registry is cleared; none keeps the registry as it is.
    std::function<void()> registerRoutines;
    QString fontSample; // a text in the report font, laid out once
};

// The pages of the last print "at once".
std::shared_ptr<const rpt::Document>& lastPages();

class PrintSession {
  public:
    PrintSession(int& argc, char** argv, const PrintLedger& ledger);
    // False, with the reason printed, when the database or the ledger failed.
    bool ready() const { return ready_; }
    QSqlDatabase connection() const { return session_.connection(); }

  private:
    // Set up before the session, so that nothing it says waits for a click.
    struct Quiet {
        Quiet();
        viewbench::PrintedMessages boxes;
    };
    Quiet quiet_;
    viewbench::Session session_;
    bool ready_ = false;
};

// A print against its bare read, each giving its count (pages, lines) or -1.
struct Comparison {
    QString title; // "样式六(销售出库单), 200 lines, 5 prints"
    int rounds = 10;
    int printsPerRound = 5;
    std::function<int()> print;
    std::function<int()> select;
    int printCount = 0;     // what one print must give
    int selectCount = 0;    // what one bare read must give
    QStringList statements; // whose plans are shown
};

// One print and one bare read as a check, the plans, then the rounds (see
// viewbench::medianOfRounds) against an aim of three times the bare side.
// True when both sides gave their counts and the rounds ran.
bool compare(const QSqlDatabase& connection, const Comparison& comparison);

} // namespace printbench
