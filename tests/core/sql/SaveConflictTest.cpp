/*
 * Runs a save that meets a Firebird update conflict. A second thread, with its own connections,
 * holds row 1 through an uncommitted update. The test's ExecSQL batch then updates the same row
 * and waits. The thread commits once it sees that wait. The test checks that the batch returns
 * false, that the database's conflict message is shown once and that nothing of the batch stays
 * committed.
 */
#include "core/sql/SqlExec.h"
#include "platform/db/Connection.h"
#include "support/SqlFixture.h"

#include <QSqlQuery>
#include <QThread>

#include <future>
#include <thread>

#include "support/QtPrinters.h"

namespace {

// Another workstation: holds an update of row 1 open until the program's
// statement is seen waiting for it (through the monitoring tables), then
// commits, so the waiting save meets an update conflict.
void otherWorkstation(const QString& file, std::promise<void>& holding) {
    const db::FirebirdLocation location{{}, file, TempDatabase::user, TempDatabase::password};
    {
        QSqlDatabase writer = db::firebirdConnection("conflict-writer", location);
        QSqlDatabase watcher = db::firebirdConnection("conflict-watcher", location);
        writer.open();
        watcher.open();
        // The update stays uncommitted until the loop below sees the save waiting, so row 1 is
        // held while the program's update runs.
        writer.transaction();
        QSqlQuery(writer).exec("update T set NAME = 'theirs' where ID = 1");
        // Set only after the update has run, so the main thread's save cannot start before row 1
        // is held.
        holding.set_value();
        // A separate watcher connection polls the monitoring table for another attachment's
        // statement containing 'mine', while the writer's transaction stays open.
        for (;;) {
            QSqlQuery waiting(watcher);
            waiting.exec("select count(*) from MON$STATEMENTS where MON$STATE = 1 and "
                         "MON$ATTACHMENT_ID <> CURRENT_CONNECTION and MON$SQL_TEXT containing 'mine'");
            if (waiting.next() && waiting.value(0).toInt() > 0)
                break;
            QThread::yieldCurrentThread();
        }
        writer.commit();
        writer.close();
        watcher.close();
    }
    // Both handles were destroyed at the end of the block above, so their connection names can be
    // removed.
    QSqlDatabase::removeDatabase("conflict-writer");
    QSqlDatabase::removeDatabase("conflict-watcher");
}

using SaveConflictTest = SqlFixture;

TEST_F(SaveConflictTest, AConcurrentUpdateShowsTheDatabaseMessageAndWritesNothing) {
    database.exec("insert into T values (1, 'start')");
    std::promise<void> holding;
    std::thread other(otherWorkstation, database.file(), std::ref(holding));
    holding.get_future().wait();

    // Queues the answer for the single error box the failing save shows.
    messages.port.answer(ui::AnswerOk);
    const bool saved =
        TMVars::ExecSQL("insert into T values (2, 'new'); update T set NAME = 'mine' where ID = 1;");
    other.join();

    EXPECT_FALSE(saved);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.contains("update conflicts with concurrent update"))
        << messages.port.shown[0].text.toStdString();
    EXPECT_EQ(committedRows(), 1) << "the insert before the conflict is undone";
    EXPECT_EQ(database.committedValue("select NAME from T where ID = 1").toString(), "theirs");
}

} // namespace
