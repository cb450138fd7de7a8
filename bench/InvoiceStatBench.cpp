// Times the sales invoice statistics by invoice date on an embedded database
// of 100,000 outbound lines with about 50,000 invoice entries over 5,000
// keys of one unit: the grouped fill on the run's own attachment against the
// key-by-key statements of the first version (three sums and an update per
// key), in the same run, each with its scratch table rolled back; the loop is
// timed on a sample of keys and scaled. Aim: grouped within a tenth of the
// loop.

#include "ViewBench.h"
#include "finance/InvoiceStat/InvoiceStatSql.h"
#include "platform/db/Dataset.h"
#include "support/SeededInvoices.h"

#include <cstdio>

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    viewbench::quietenDriver();
    InvoiceSeedSize size;
    size.units = 1;
    size.sellers = 2;
    size.clients = 50;
    size.goods = 50;
    size.keys = 5000;
    size.outLines = 100000;
    size.inLines = 1000;
    size.entries = 50000;
    if (!viewbench::filled("100,000 outbound lines, 50,000 invoice entries", [&] {
            const QString error = SeedInvoices(connection, size);
            if (!error.isEmpty())
                std::printf("%s\n", qUtf8Printable(error));
            return error.isEmpty();
        }))
        return 1;
    viewbench::useConnection(connection, "U1");
    const QDate from(2024, 1, 1), to(2024, 12, 31);
    int grouped = 0;
    const double set = viewbench::bestOfThree([&] {
        db::Dataset rows;
        finance::RunInvoiceStat(finance::InvoiceStatKind::Sales, {"U1", {}, false, from, to}, rows);
        grouped = rows.recordCount();
    });
    // The loop takes long per key: it is timed on a sample of keys and
    // scaled to all of them.
    const int sample = 100;
    bool looped = false;
    const double part = viewbench::timedMs([&] {
        connection.transaction();
        bool failed = false;
        InvoiceStatByLoop(connection, {true, "U1", {}, false, from, to}, failed, sample);
        looped = !failed;
        connection.rollback();
    });
    const double loop = part * size.keys / sample;
    std::printf(
        "sales invoice statistics by invoice date  grouped %8.3f s (%d rows)  loop %8.3f s (%d of %d keys "
        "timed, scaled)  ratio %.4f  aim 0.10  %s\n",
        set / 1000, grouped, loop / 1000, sample, size.keys, set / loop, viewbench::verdict(set, loop, 0.1));
    return grouped > 0 && looped ? 0 : 1;
}
