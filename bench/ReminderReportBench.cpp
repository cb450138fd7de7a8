// Times the collection reminder with other income on an embedded database of
// 100,000 outbound bills over 10,000 clients and 200,000 other ledger rows of
// one unit: the grouped fill on the report's own attachment against the
// partner-by-partner statements of the first version, in the same run, each
// with its scratch table rolled back; the loop is timed on a sample of
// clients and scaled. Aim: grouped within a tenth of the loop.

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "finance/ReminderRpt/ReminderRptSql.h"
#include "platform/db/Dataset.h"
#include "support/SeededLedger.h"

#include <cstdio>

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    viewbench::quietenDriver();
    LedgerSize size;
    size.units = 1;
    size.clients = 10000;
    size.suppliers = 500;
    size.outBills = 100000;
    size.otherRows = 200000;
    size.inBills = 1000;
    if (!viewbench::filled("100,000 bills, 200,000 other rows", [&] {
            const QString error = SeedLedger(connection, size);
            if (!error.isEmpty())
                std::printf("%s\n", qUtf8Printable(error));
            return error.isEmpty();
        }))
        return 1;
    viewbench::useConnection(connection, "U1");
    const QString date = "2024-09-30";
    int grouped = 0;
    const double set = viewbench::bestOfThree([&] {
        db::Dataset rows;
        finance::RunReminderReport(finance::CollectionSide(), {"U1", {}, date, true}, rows);
        grouped = rows.recordCount();
    });
    // The loop takes long per client: it is timed on a sample of clients and
    // scaled to all of them.
    const int sample = 200;
    bool looped = false;
    const double part = viewbench::timedMs([&] {
        connection.transaction();
        looped = ReminderByLoop(connection, true, "U1", date, true, sample).size() == std::size_t(sample);
        connection.rollback();
    });
    const double loop = part * size.clients / sample;
    std::printf("collection reminder with other income  grouped %8.3f s (%d rows)  loop %8.3f s (%d of %d "
                "clients timed, scaled)  ratio %.4f  aim 0.10  %s\n",
                set / 1000, grouped, loop / 1000, sample, size.clients, set / loop,
                viewbench::verdict(set, loop, 0.1));
    return grouped > 0 && looped ? 0 : 1;
}
