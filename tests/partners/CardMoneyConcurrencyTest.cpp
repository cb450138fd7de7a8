// Money on a card while another workstation works on the same rows: a second
// connection in a thread of its own holds its transaction open until the
// monitoring tables show the program's statement waiting for it, or until
// the program has committed. Afterwards the balance is the start plus the
// top-ups reported as stored minus the spends committed.

#include "partners/CardInAmt/CardInAmtSql.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Connection.h"

#include "support/ChainDatabase.h"
#include "support/TempDatabase.h"

#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>

namespace {

// The till's card payment as the outbound bill's save writes it.
const QString spend30 =
    " update aClient set CardRemain_Amt=CardRemain_Amt-(30) where ComUnit_ID='1' and Client_ID='C1'; ";

// Stands for a second workstation. It opens its own connections to the same database file in a
// thread, so its open transaction can block the program's statements on the main connection. Each
// instance runs one of its two methods once, since each promise can be set only once. It must be
// joined before it is destroyed, because a joinable std::thread ends the program when destroyed.
class OtherWorkstation {
  public:
    explicit OtherWorkstation(const QString& file)
        : location_{{}, file, TempDatabase::user, TempDatabase::password} {}

    // Runs the statement in an open transaction and commits once a statement
    // of the program whose text contains `awaited` waits.
    void holdUntilWaitedOn(const QString& statement, const QString& awaited) {
        thread_ = std::thread([this, statement, awaited] {
            {
                QSqlDatabase writer = db::firebirdConnection("card-writer", location_);
                QSqlDatabase watcher = db::firebirdConnection("card-watcher", location_);
                writer.open();
                watcher.open();
                QSqlQuery self(writer);
                // The writer's attachment id lets the poll below skip the writer's own statement.
                self.exec("select current_connection from rdb$database");
                self.next();
                const QString writerId = self.value(0).toString();
                self.finish();
                // The transaction begins only after the id is read, and the held statement keeps
                // its effect uncommitted until the commit below.
                writer.transaction();
                QSqlQuery held(writer);
                ok = held.exec(statement);
                // Setting the promise lets the caller go on only once the statement has run.
                holding_.set_value();
                while (!finished_) {
                    QSqlQuery waiting(watcher);
                    // Counts statements of attachments other than the watcher and the writer, in
                    // the state the query selects, whose text contains awaited.
                    waiting.exec("select count(*) from MON$STATEMENTS where MON$STATE = 1 and "
                                 "MON$ATTACHMENT_ID <> CURRENT_CONNECTION and MON$ATTACHMENT_ID <> " +
                                 writerId + " and MON$SQL_TEXT containing '" + awaited + "'");
                    // The first sighting ends the wait and the writer commits; otherwise polling
                    // goes on until join() sets finished_.
                    if (waiting.next() && waiting.value(0).toInt() > 0)
                        break;
                    QThread::yieldCurrentThread();
                }
                held.finish();
                // ok is true only if both the statement and the commit succeeded.
                ok = writer.commit() && ok;
                writer.close();
                watcher.close();
            }
            // The connections are removed only after the inner scope has ended, as Qt expects no
            // QSqlDatabase handle to remain when its connection is removed.
            QSqlDatabase::removeDatabase("card-writer");
            QSqlDatabase::removeDatabase("card-watcher");
        });
        // holdUntilWaitedOn returns only while the statement is held.
        holding_.get_future().wait();
    }

    // Begins a transaction (it reads the balance), and runs the statement
    // only once go() was called; ok tells whether it committed.
    void beginThenRunOnGo(const QString& statement) {
        // The balance is read inside the transaction before the caller's top-up runs; the
        // statement itself waits for go().
        thread_ = std::thread([this, statement] {
            {
                QSqlDatabase writer = db::firebirdConnection("card-writer", location_);
                writer.open();
                writer.transaction();
                {
                    QSqlQuery read(writer);
                    read.exec("select CardRemain_Amt from aClient where Client_ID='C1'");
                    read.next();
                }
                holding_.set_value();
                go_.get_future().wait();
                {
                    QSqlQuery late(writer);
                    ok = late.exec(statement);
                }
                // A failed statement is rolled back and leaves ok false.
                ok = ok ? writer.commit() : (writer.rollback(), false);
                writer.close();
            }
            QSqlDatabase::removeDatabase("card-writer");
        });
        holding_.get_future().wait();
    }
    // Must be called once after beginThenRunOnGo, or its thread keeps waiting and join() never
    // returns.
    void go() { go_.set_value(); }
    // The program's statement came back without waiting: a test that
    // expected a wait fails instead of hanging.
    void join() {
        // Only the polling loop of holdUntilWaitedOn reads finished_.
        finished_ = true;
        thread_.join();
    }

    // Written by the thread and read by the test only after join().
    bool ok = false;

  private:
    db::FirebirdLocation location_;
    std::promise<void> holding_;
    std::promise<void> go_;
    std::thread thread_;
    std::atomic<bool> finished_ = false;
};

class CardMoneyConcurrencyTest : public testing::Test {
  protected:
    // Clients C1/K1 and C2/K2 in unit 1 start with 50 added and 20 remaining. One stored top-up,
    // number 7 in unit 2, is the highest number, so the next number taken is 8.
    CardMoneyConcurrencyTest() {
        TDBVar::FillSqlLang();
        TMVars::SetLoginDate(QDate(2026, 12, 25));
        TsOperator.Operator_Name = "小王";
        TDBVar::state().CurComUnit_ID = "1";
        database.exec("delete from aClient");
        database.exec("delete from aCardInAmt");
        for (const char* row : {"'C1', 'K1'", "'C2', 'K2'"})
            database.exec(
                QString("insert into aClient (ComUnit_ID, Client_ID, Leaguer_Card, ClientType_ID, "
                        "Card_Status, CardAdd_Amt, CardRemain_Amt) values ('1', %1, '01', 'Y', 50, 20)")
                    .arg(row));
        database.exec("insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Input_Date, "
                      "Input_Man) values (7, '2', 'K9', 10, '2026-01-01', 'M0')");
    }
    ~CardMoneyConcurrencyTest() override {
        TDBVar::resetState();
        TsOperator = TsOperatorRecord{};
    }
    bool topUp(const QString& card, const QString& amount) {
        // Saves a top-up of amount on card in unit 1 on the login date by 小王; it returns true when
        // stored.
        return partners::SaveCardTopUp({"1", card, amount, "1", "", "2026-12-25", "小王"});
    }
    double balance(const QString& client) {
        return database.scalar("select CardRemain_Amt from aClient where Client_ID='" + client + "'")
            .toDouble();
    }
    QString lastBox() const {
        const auto& shown = database.messages.port.shown;
        return shown.isEmpty() ? QString() : shown.last().text;
    }

    ChainDatabase database;
};

TEST_F(CardMoneyConcurrencyTest, ATopUpWaitingOnAnOpenSpendFailsWhole) {
    OtherWorkstation till(database.database.path());
    // The till holds spend30 on C1 open and commits as soon as a statement containing P_aCardInAmt
    // waits on it.
    till.holdUntilWaitedOn(spend30, "P_aCardInAmt");
    // Two OKs are queued for the failure boxes the top-up may show.
    database.messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    const bool stored = topUp("K1", "100");
    till.join();

    ASSERT_TRUE(till.ok);
    EXPECT_FALSE(stored);
    EXPECT_EQ(lastBox(), "充值失败，请重试！");
    // Only the spend landed: 20 - 30 = -10, no new top-up row, and CardAdd_Amt still 50.
    EXPECT_EQ(balance("C1"), 20 - 30);
    EXPECT_EQ(database.scalar("select count(*) from aCardInAmt"), "1") << "the top-up left no row";
    EXPECT_EQ(database.scalar("select CardAdd_Amt from aClient where Client_ID='C1'").toDouble(), 50);
}

TEST_F(CardMoneyConcurrencyTest, ASpendBegunBeforeATopUpNeverWritesTheBalanceItRead) {
    OtherWorkstation till(database.database.path());
    // The spend's transaction reads the balance of 20 before the top-up commits 120.
    till.beginThenRunOnGo(spend30);
    const bool stored = topUp("K1", "100");
    till.go();
    till.join();

    ASSERT_TRUE(stored);
    // Either the late spend committed against the new balance, 120 - 30 = 90, or it failed and 120
    // stays. It never writes 20 - 30 from the balance it read.
    EXPECT_EQ(balance("C1"), 20 + 100 - (till.ok ? 30 : 0));
    EXPECT_EQ(database.scalar("select count(*) from aCardInAmt where Leaguer_Card='K1' and ThisAdd_Amt=100"),
              "1");
}

TEST_F(CardMoneyConcurrencyTest, ATopUpWaitingOnAnotherTopUpNeverTakesItsNumber) {
    OtherWorkstation desk(database.database.path());
    // The desk's top-up of 40 on K2 runs the procedure and holds its number 8 open.
    desk.holdUntilWaitedOn(" EXECUTE PROCEDURE  P_aCardInAmt (0,'1','K2','40','1','2026-12-25','老李','' ) ",
                           "P_aCardInAmt");
    database.messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    const bool stored = topUp("K1", "100");
    desk.join();

    ASSERT_TRUE(desk.ok);
    EXPECT_FALSE(stored);
    EXPECT_EQ(lastBox(), "充值失败，请重试！");
    // The numbers stay 7 and 8 with no row for K1; C1 keeps 20 and C2 has 20 + 40 = 60.
    EXPECT_EQ(
        database.scalar("select list(ListNo || ':' || Leaguer_Card, ',') from (select * from aCardInAmt "
                        "order by ListNo)"),
        "7:K9,8:K2");
    EXPECT_EQ(balance("C1"), 20);
    EXPECT_EQ(balance("C2"), 60);
}

} // namespace
