// Two workstation programs on one database through a Firebird server: login,
// the structure check's refusal, numbering, the last unit (and the loser's
// box, which holds no lock), a backup while the other writes, and a server
// that stops under a running program.

#include "core/sql/FirebirdSupport.h"
#include "platform/db/FbServices.h"
#include "server/SharedDatabase.h"
#include "shell/rights/Passwords.h"
#include "support/QtPrinters.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/prctl.h>

namespace {

// The text of the box the structure check shows while other attachments are present; the test
// matches it after the child's "box " prefix, so it must equal that message word for word,
// full-width punctuation included.
const QString othersAttached = "其他电脑正在使用数据库，不能升级数据库结构！请先关闭其他电脑上的本软件，再重"
                               "新登录或运行升级数据库结构命令。";

// Unit U1 numbers its sales "XS" + year and month + five digits; goods G0 …
// G9 have a large lot each in store 1.
void fillUnitAndGoods(SharedDatabase& db) {
    // The children date their bills 2024-06-01, so this format yields numbers such as XS240600001:
    // the letters, then year and month, then a five-digit counter.
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, OutBase_Fmt) values ('U1', '一店', "
            "'XS;YYMM00001')");
    // Ten rows for i from 0 to 9: goods G0 … G9 with List_No 100 … 109 and receipts RK0 … RK9,
    // each with 1000000 in and nothing out. Starting at List_No 100 leaves List_No 1 free for a
    // lot a test adds later.
    db.exec(
        "execute block as declare i integer = 0; begin while (i < 10) do begin "
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
        "In_Date, Unit_Price, In_Num, Out_Num, Back_Num, Audit_State) values ('U1', :i + 100, 'RK' || :i, "
        "1, 'G' || :i, 1, '2020-01-01', 7, 1000000, 0, 0, 'V'); i = i + 1; end end");
}

// Waits until a statement of another attachment that contains the text runs
// (seen in the monitoring tables), or the other workstation has ended.
bool othersRun(SharedDatabase& db, const Workstation& other, const QString& text) {
    // Polls every 20 ms until the deadline, and stops early once the other workstation has ended,
    // since an ended child can no longer show a running statement.
    QDeadlineTimer deadline(patientWaitMs);
    while (!deadline.hasExpired() && !other.finished()) {
        // MON$STATE = 1 keeps only statements running now, and CURRENT_CONNECTION leaves out the
        // test's own attachment, which runs this very query. The text goes inside a quoted
        // literal, so it must contain no quote.
        if (db.scalar("select count(*) from MON$STATEMENTS where MON$STATE = 1 and MON$ATTACHMENT_ID <> "
                      "CURRENT_CONNECTION and MON$SQL_TEXT containing '" +
                      text + "'") != "0")
            return true;
        QThread::msleep(20);
    }
    return false;
}

// Waits until another attachment waits for the unit's lock.
bool othersWaitForTheLock(SharedDatabase& db, const Workstation& other) {
    // A save waiting for the unit's lock shows as a running statement containing "with lock";
    // seeing it proves the second child is blocked behind the first's open transaction before the
    // test lets the first go on.
    return othersRun(db, other, "with lock");
}

} // namespace

// The installed program itself, started twice from two workstation folders
// of a server installation.
TEST(TwoWorkstations, TheProgramReachesItsLoginFormTwiceOnOneDatabase) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    std::unique_ptr<QProcess> programs[2];
    QByteArray outputs[2];
    for (int i = 0; i < 2; ++i) {
        const QString folder = db.newWorkstation();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables point at the workstation folder, so each program reads that folder's
        // settings (FbEmbedded=N, the server, the alias) and not the test user's.
        environment.insert("ZUQSOFT_HOME", folder);
        environment.insert("HOME", folder);
        programs[i] = std::make_unique<QProcess>();
        programs[i]->setProcessEnvironment(environment);
        programs[i]->setProcessChannelMode(QProcess::MergedChannels);
        // The kernel kills the program if the test process dies, so a crashed or aborted test
        // leaves no program running.
        programs[i]->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        programs[i]->start(QStringLiteral(ZQ_BIN_DIR "/") + db.server.alias(), {});
        // Reads until the marker appears; waitForReadyRead returns false after patientWaitMs
        // without output or once the program ends, which ends the loop and lets the expectation
        // below show what was read.
        while (!outputs[i].contains("login form shown") && programs[i]->waitForReadyRead(patientWaitMs))
            outputs[i] += programs[i]->readAll();
        EXPECT_TRUE(outputs[i].contains("login form shown")) << outputs[i].toStdString();
    }
    // MON$SYSTEM_FLAG = 0 keeps user attachments; without the test's own, exactly 2 means both
    // programs are connected at the same time.
    EXPECT_EQ(db.scalar("select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0 and "
                        "MON$ATTACHMENT_ID <> CURRENT_CONNECTION"),
              "2");
    // SIGTERM rather than a kill: the program must end cleanly with exit code 0 on it.
    for (auto& program : programs) {
        ::kill(pid_t(program->processId()), SIGTERM);
        EXPECT_TRUE(program->waitForFinished(patientWaitMs));
        EXPECT_EQ(program->exitCode(), 0);
    }
}

TEST(TwoWorkstations, BothLogInAndReachTheMainWindow) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    fillUnitAndGoods(db);
    // The child's "login" mode types its first argument as ADMIN's password on the login form.
    db.exec("update sOperator set Pwd = '7u8i' where Operator_ID = 'ADMIN'");
    Workstation first(db.newWorkstation(), "login", {"7u8i"});
    ASSERT_TRUE(first.waitFor("main window shown")) << first.output().toStdString();
    Workstation second(db.newWorkstation(), "login", {"7u8i"});
    ASSERT_TRUE(second.waitFor("main window shown")) << second.output().toStdString();
    EXPECT_EQ(db.scalar("select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0 and "
                        "MON$ATTACHMENT_ID <> CURRENT_CONNECTION"),
              "2");
    // Still running means the first child waits at its word with its main window open, so the two
    // attachments counted above were simultaneous.
    EXPECT_FALSE(first.finished());
    first.tell("quit");
    second.tell("quit");
    EXPECT_EQ(first.finish(), 0) << first.output().toStdString();
    EXPECT_EQ(second.finish(), 0) << second.output().toStdString();
}

TEST(TwoWorkstations, TheStructureCheckRefusesWhileAnotherIsAttachedAndRunsOnceItIsGone) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    fillUnitAndGoods(db);
    // DBStruct_ID holds the structure version as text; lowering it by one, for example "57" to
    // "56", makes the check see the database as one version behind and try to upgrade it.
    const QString current = db.scalar("select Para_Name from sPaEx where Para_ID='DBStruct_ID'");
    db.exec("update sPaEx set Para_Name = '" + QString::number(current.toInt() - 1) +
            "' where Para_ID = 'DBStruct_ID'");
    // With the test's connection closed, the "write" child below is the only other attachment, and
    // it alone must stop the upgrade.
    db.detach();
    Workstation other(db.newWorkstation(), "write");
    ASSERT_TRUE(other.waitFor("ready")) << other.output().toStdString();

    Workstation refused(db.newWorkstation(), "check");
    QString version;
    // The refusal comes as a box; the check then reports the structure as not current and the
    // version stays the lowered one, so nothing was upgraded.
    ASSERT_TRUE(refused.waitFor("box " + othersAttached)) << refused.output().toStdString();
    EXPECT_TRUE(refused.waitFor("structure not current"));
    EXPECT_TRUE(refused.waitFor("version ", &version));
    EXPECT_EQ(version, QString::number(current.toInt() - 1));
    EXPECT_EQ(refused.finish(), 0);

    // Once the writer has ended nothing else is attached, and a fresh check upgrades back to the
    // current version without the refusal.
    EXPECT_EQ(other.finish(), 0);
    Workstation alone(db.newWorkstation(), "check");
    ASSERT_TRUE(alone.waitFor("structure current")) << alone.output().toStdString();
    EXPECT_TRUE(alone.waitFor("version ", &version));
    EXPECT_EQ(version, current);
    EXPECT_FALSE(alone.output().contains(othersAttached));
    EXPECT_EQ(alone.finish(), 0);
}

// Two workstations log in as ADMIN with the empty first password; the other
// one (the test's own connection) sets its password before this one stores
// its own, or while this one's write waits for it.
TEST(TwoWorkstations, TheFirstPasswordSetElsewhereSendsTheOtherBackToTheLogin) {
    const QString changedElsewhere = QStringLiteral("该操作员的密码已在其他工作站修改，请用新密码重新登录！");
    // With false the other password is committed before the child writes; with true the child's
    // write of its own password blocks on the uncommitted row and the commit comes while it waits.
    for (const bool whileWaiting : {false, true}) {
        SCOPED_TRACE(whileWaiting ? "committed while the write waits" : "committed before");
        SharedDatabase db;
        ASSERT_EQ(db.error, QString());
        fillUnitAndGoods(db);
        // The empty password logs in as ADMIN and leads to the forced password change; "change"
        // makes the child wait there for the test's word.
        Workstation workstation(db.newWorkstation(), "session", {"", "change"});
        ASSERT_TRUE(workstation.waitFor("password form shown")) << workstation.output().toStdString();

        // A clone under a new name, so its transaction is a separate attachment, as another
        // workstation's would be.
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db.connection(), "other-workstation");
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(other.transaction());
        QSqlQuery setFirst(other);
        ASSERT_TRUE(setFirst.exec("update sOperator set Pwd = '" + shell::HashPassword("first") +
                                  "' where Operator_ID = 'ADMIN'"));
        if (!whileWaiting) {
            ASSERT_TRUE(other.commit());
        }
        // The child sets "second" as its new password and types "first" at the login that may
        // follow.
        workstation.tell("second first");
        if (whileWaiting) {
            // The child's update of sOperator shows as running only while it waits on the row this
            // uncommitted transaction changed; committing then ends the wait.
            EXPECT_TRUE(othersRun(db, workstation, "update sOperator")) << workstation.output().toStdString();
            ASSERT_TRUE(other.commit());
        }
        // Either way the child shows the changed-elsewhere box, goes back to the login and reaches
        // the main window with "first", reported through its message handler as a "log" line.
        EXPECT_TRUE(workstation.waitFor("box " + changedElsewhere)) << workstation.output().toStdString();
        EXPECT_TRUE(workstation.waitFor("log zuqsoft: main window shown"))
            << "after a login with the new password";
        // The stored password still verifies as "first", so the child's "second" was never written
        // over it.
        EXPECT_EQ(shell::VerifyPassword(db.scalar("select Pwd from sOperator where Operator_ID = 'ADMIN'"),
                                        "first"),
                  shell::PasswordMatch::Yes);
        ::kill(pid_t(workstation.processId()), SIGTERM);
        EXPECT_TRUE(workstation.waitFor("session ended 0"));
        EXPECT_EQ(workstation.finish(), 0);
        // The waiting write must end in the changed-elsewhere box, not a deadlock error, and the
        // other refusal text must not appear.
        EXPECT_FALSE(workstation.output().contains("deadlock")) << workstation.output().toStdString();
        EXPECT_FALSE(workstation.output().contains("原密码错误"));
        // The handle is reset before removeDatabase so nothing still uses the name, which the next
        // round clones again.
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("other-workstation");
    }
}

// SIGTERM while the forced password change is open ends the program: no
// main window and no message loop after the window gave way.
TEST(TwoWorkstations, SigtermEndsTheProgramAtTheForcedPasswordChange) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    fillUnitAndGoods(db);
    // "stay" makes the child report the forced password change and leave the form open with no
    // word from the test.
    Workstation workstation(db.newWorkstation(), "session", {"", "stay"});
    ASSERT_TRUE(workstation.waitFor("password form shown")) << workstation.output().toStdString();
    ::kill(pid_t(workstation.processId()), SIGTERM);
    // runSession returns 0 on SIGTERM, and "end" follows after the data module is destroyed, so
    // the shutdown ran.
    EXPECT_TRUE(workstation.waitFor("session ended 0")) << workstation.output().toStdString();
    EXPECT_TRUE(workstation.waitFor("end"));
    EXPECT_EQ(workstation.finish(), 0);
    EXPECT_FALSE(workstation.output().contains("main window shown"));
}

TEST(TwoWorkstations, AThousandBillsFromEachGetTwoThousandDistinctNumbers) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    fillUnitAndGoods(db);
    // Both children run at once, each saving 1000 one-line bills over G0 … G9 in turn and saving
    // again any bill that failed, so numbering runs under contention.
    Workstation first(db.newWorkstation(), "bills", {"1000"});
    Workstation second(db.newWorkstation(), "bills", {"1000"});
    for (Workstation* workstation : {&first, &second}) {
        // The child says "saved 1000 failed N"; only the prefix is checked, so retries are
        // allowed.
        EXPECT_TRUE(workstation->waitFor("saved 1000")) << workstation->output().toStdString();
        EXPECT_EQ(workstation->finish(), 0);
    }
    // 2000 distinct numbers for 2000 bills, from XS240600001 to XS240602000, leave no room for a
    // gap or a duplicate: each of June's numbers 1 … 2000 was used once.
    EXPECT_EQ(
        db.scalar("select count(distinct OutBase_No) || ' ' || count(*) || ' ' || min(OutBase_No) || ' ' "
                  "|| max(OutBase_No) from aOutMemo"),
        "2000 2000 XS240600001 XS240602000");
    // Each bill issues one unit, so 2000 bills take 2000 units.
    EXPECT_EQ(db.scalar("select cast(sum(Out_Num) as integer) from aAuditor"), "2000");
}

TEST(TwoWorkstations, TheLastUnitIsSoldOnce) {
    struct Case {
        const char* name;
        QStringList lots; // what is left in each lot of G1, in the order of issue
        bool bothSold;
        QString leftAfter;
    };
    // With lots of 1 and 5 the first sale empties lot 1 and the second takes from lot 2, leaving
    // "0 4"; with one lot of 1 the second is refused and "0" remains.
    const Case cases[] = {
        {"the last unit of a lot", {"1", "5"}, true, "0 4"},
        {"the last unit of the store", {"1"}, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedDatabase db;
        ASSERT_EQ(db.error, QString());
        db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, OutBase_Fmt) values ('U1', '一店', "
                "'XS;YYMM00001')");
        // Lot n gets List_No n, receipt RKn and in-date 2020-01-0n, so lot 1 is older and issued
        // first; the date pattern holds only for fewer than ten lots.
        for (int lot = 0; lot < c.lots.size(); ++lot)
            db.exec(
                QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                        "StorePos_ID, In_Date, Unit_Price, In_Num, Out_Num, Back_Num, Audit_State) values "
                        "('U1', %1, 'RK%1', 1, 'G1', 1, '2020-01-0%1', 7, %2, 0, 0, 'V')")
                    .arg(lot + 1)
                    .arg(c.lots[lot]));
        // With "hold" the child writes its sale, then inside its check says "holding" and waits,
        // keeping its transaction and the unit's lock.
        Workstation first(db.newWorkstation(), "sell", {"G1", "hold"});
        ASSERT_TRUE(first.waitFor("holding")) << first.output().toStdString();
        // The second child starts only now, so it cannot take the lock first; the helper confirms
        // it is blocked.
        Workstation second(db.newWorkstation(), "sell", {"G1"});
        EXPECT_TRUE(othersWaitForTheLock(db, second)) << second.output().toStdString();
        // The word lets the first child's check return and its save commit; the second's check
        // then reads G1's stock in store 1 after that write.
        first.tell("go");
        EXPECT_TRUE(first.waitFor("sold XS2406")) << first.output().toStdString();
        if (c.bothSold) {
            EXPECT_TRUE(second.waitFor("sold XS2406")) << second.output().toStdString();
        } else {
            EXPECT_TRUE(second.waitFor("box 库存不足！")) << second.output().toStdString();
            EXPECT_TRUE(second.waitFor("not sold"));
        }
        EXPECT_EQ(first.finish(), 0);
        EXPECT_EQ(second.finish(), 0);
        // A refused sale leaves no bill and no issue behind.
        EXPECT_EQ(db.scalar("select count(*) from aOutMemo"), c.bothSold ? "2" : "1");
        // What is left in each lot, in List_No order and joined by spaces, compared with the
        // case's leftAfter.
        EXPECT_EQ(
            db.scalar("select list(cast(In_Num - Out_Num as integer), ' ') from (select * from aAuditor "
                      "order by List_No)"),
            c.leftAfter);
    }
}

// The same through the outbound bill's whole save: both tills passed their
// checks on a store holding 1; the second, waiting for the unit's lock, reads
// the stock again inside its transaction and is refused, keeping nothing.
TEST(TwoWorkstations, TheOutboundSaveSellsTheStoresLastUnitOnce) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, OutBase_Fmt) values ('U1', '一店', "
            "'XS;YYMM00001')");
    db.exec(
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
        "In_Date, Unit_Price, In_Num, Out_Num, Back_Num, Audit_State) values ('U1', 1, 'RK1', 1, 'G1', 1, "
        "'2020-01-01', 7, 1, 0, 0, 'V')");
    // The outbound save's request carries a stock check that reads store 1 again inside the
    // transaction; "hold" keeps that transaction open after the check.
    Workstation first(db.newWorkstation(), "outsale", {"G1", "hold"});
    ASSERT_TRUE(first.waitFor("holding")) << first.output().toStdString();
    Workstation second(db.newWorkstation(), "outsale", {"G1"});
    EXPECT_TRUE(othersWaitForTheLock(db, second)) << second.output().toStdString();
    first.tell("go");
    EXPECT_TRUE(first.waitFor("sold XS2406")) << first.output().toStdString();
    // The refusal names row 1 with the goods name and pattern the child puts on its line.
    EXPECT_TRUE(second.waitFor("box 第1行，甲 10片 库存不足，不能出库！")) << second.output().toStdString();
    EXPECT_TRUE(second.waitFor("not sold"));
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(second.finish(), 0);
    EXPECT_EQ(db.scalar("select count(*) from aOutMemo"), "1");
    EXPECT_EQ(db.scalar("select cast(In_Num - Out_Num as integer) from aAuditor"), "0");
}

// Two workstations receive the same remaining 5 of an order straight into
// stock at once: the first stores its bill; the second, which read the same
// remainder, is refused once it has the unit's lock and stores nothing.
TEST(TwoWorkstations, TheSameRemainderOfAnOrderIsReceivedOnce) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    // No lots here: aAuditor starts empty, so any row in it afterwards comes from a receipt.
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");
    // One order row for G1: 5 ordered, 0 received, state 'N'.
    db.exec(
        "insert into aIndent (ComUnit_ID, List_No, InDent_No, RowNo, Material_ID, In_Num, InI_Num, "
        "Unit_Price, Tax_Rate, Should_Amt, Indent_State, StorePos_ID, SupplierCom_ID, InDent_Date) values "
        "('U1', 1, 'DD1', 1, 'G1', 5, 0, 10, 0, 50, 'N', 1, 'S1', '2024-06-01')");
    // The child reads the remainder, 5, before its save; the second reads the same 5 before it
    // waits for the lock.
    Workstation first(db.newWorkstation(), "receive", {"DD1", "hold"});
    ASSERT_TRUE(first.waitFor("holding")) << first.output().toStdString();
    Workstation second(db.newWorkstation(), "receive", {"DD1"});
    EXPECT_TRUE(othersWaitForTheLock(db, second)) << second.output().toStdString();
    first.tell("go");
    EXPECT_TRUE(first.waitFor("received ")) << first.output().toStdString();
    // Once it has the lock the second's check finds nothing left and refuses.
    EXPECT_TRUE(second.waitFor("box 入库数量不能大于剩余数量！")) << second.output().toStdString();
    EXPECT_TRUE(second.waitFor("not received")) << second.output().toStdString();
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(second.finish(), 0);
    EXPECT_EQ(db.scalar("select count(*) from aAuditor"), "1");
    // Only the first receipt counts: InI_Num 5 and state 'E' give "5E".
    EXPECT_EQ(db.scalar("select cast(InI_Num as integer) || Indent_State from aIndent"), "5E");
}

// Two tills hand over at once: the second waits for the first's booking and
// then counts it, in its number and in its balance.
TEST(TwoWorkstations, TwoTillsBookingAtOnceGetTheNextNumberAndBalanceEach) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");
    Workstation first(db.newWorkstation(), "cash", {"450", "hold"});
    ASSERT_TRUE(first.waitFor("holding")) << first.output().toStdString();
    Workstation second(db.newWorkstation(), "cash", {"120.25"});
    EXPECT_TRUE(othersWaitForTheLock(db, second)) << second.output().toStdString();
    first.tell("go");
    EXPECT_TRUE(first.waitFor("booked 1")) << first.output().toStdString();
    EXPECT_TRUE(second.waitFor("booked 2")) << second.output().toStdString();
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(second.finish(), 0);
    // The second counts the first's committed row: number 2 follows 1, and its balance is 450.00 +
    // 120.25 = 570.25.
    EXPECT_EQ(
        db.scalar("select list(r, ' | ') from (select List_No || ' ' || cast(Add_Amt as numeric(18,2)) || "
                  "' ' || cast(HoldAmt as numeric(18,2)) as r from aCashFlow order by List_No)"),
        "1 450.00 450.00 | 2 120.25 570.25");
}

// The losing save of the last unit tells its user once the unit's lock is
// released: while its box stays open the other workstation's next save of
// the unit goes through.
TEST(TwoWorkstations, ARefusedSavesOpenBoxKeepsNoOtherSaveOfTheUnitWaiting) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    fillUnitAndGoods(db);
    // One lot of 1 for GL at List_No 1, beside the lots of G0 … G9 at 100 … 109.
    db.exec(
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, In_Date, "
        "Unit_Price, In_Num, Out_Num, Back_Num, Audit_State) values ('U1', 1, 'RK1', 1, 'GL', 1, "
        "'2020-01-01', 7, 1, 0, 0, 'V')");
    // "more" makes the first child sell, after GL, the goods each further word names.
    Workstation first(db.newWorkstation(), "sell", {"GL", "hold", "more"});
    ASSERT_TRUE(first.waitFor("holding")) << first.output().toStdString();
    // "keepbox" makes the second child's boxes wait for the test's word before they are answered.
    Workstation second(db.newWorkstation(), "sell", {"GL", "keepbox"});
    EXPECT_TRUE(othersWaitForTheLock(db, second)) << second.output().toStdString();
    first.tell("go");
    EXPECT_TRUE(first.waitFor("sold XS2406")) << first.output().toStdString();
    ASSERT_TRUE(second.waitFor("box 库存不足！")) << second.output().toStdString();

    first.tell("G1");
    // G1's sale goes through while the refused save's box is still open, so that box keeps no save
    // of unit U1 waiting.
    EXPECT_TRUE(first.waitFor("sold XS2406")) << first.output().toStdString();
    second.tell("ok");
    EXPECT_TRUE(second.waitFor("not sold")) << second.output().toStdString();
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(second.finish(), 0);
    // Ordered by number, GL then G1: the first child's two sales in turn, nothing from the second.
    EXPECT_EQ(db.scalar("select list(Material_ID, ' ') from (select * from aOutMemo order by OutBase_No)"),
              "GL G1");
}

TEST(TwoWorkstations, ABackupWhileTheOtherWritesRestoresToTheRowsItSaw) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    fillUnitAndGoods(db);
    Workstation writer(db.newWorkstation(), "bills", {"400"});
    QDeadlineTimer deadline(patientWaitMs);
    // Waits until at least one bill is committed so the backup runs during the writing; it also
    // stops if the writer has ended or time is up.
    while (db.scalar("select count(*) from aOutMemo") == "0" && !writer.finished() && !deadline.hasExpired())
        QThread::msleep(20);
    const db::FbServiceLogin login{db.server.host(), FirebirdServer::user, TMVars::FirebirdPassword};
    const QString backup = db.server.folder() + "copy.fbk";
    const QString restored = db.server.folder() + "restored.fdb";
    // Backup and restore go through the server's services; each returns an empty string on
    // success.
    ASSERT_EQ(db::backupFirebirdDatabase(login, db.server.databaseFile(), backup), QString());
    ASSERT_EQ(db::restoreFirebirdDatabase(login, backup, restored), QString());
    // The writer keeps going through the backup and still saves all 400.
    EXPECT_TRUE(writer.waitFor("saved 400")) << writer.output().toStdString();
    EXPECT_EQ(writer.finish(), 0);

    // Numbers are drawn under the unit's lock and committed with their bill:
    // the copy holds the bills up to its last number, each as it stands.
    const QString rows = "select count(*) || ' ' || coalesce(list(OutBase_No || ':' || Material_ID || ':' || "
                         "cast(PerOut_Num as integer) || ':' || OutList_No, ' '), '') from (select * from "
                         "aOutMemo where OutBase_No <= '%1' order by OutBase_No)";
    QString copied;
    QString last;
    {
        // The block ends the copy and its query before removeDatabase below, so no handle still
        // uses the name.
        QSqlDatabase copy = db::firebirdConnection(
            "restored-copy", {db.server.host(), restored, FirebirdServer::user, TMVars::FirebirdPassword});
        ASSERT_TRUE(copy.open());
        QSqlQuery query(copy);
        ASSERT_TRUE(query.exec("select max(OutBase_No) from aOutMemo") && query.next());
        last = query.value(0).toString();
        // With %1 set to the copy's highest number, rows counts and lists each bill up to it with
        // its goods, quantity and OutList_No.
        ASSERT_TRUE(query.exec(QString(rows).arg(last)) && query.next());
        copied = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase("restored-copy");
    EXPECT_FALSE(last.isEmpty());
    // The live database holds the same bills up to that number, unchanged: the copy has no gap and
    // no half-written bill.
    EXPECT_EQ(copied, db.scalar(QString(rows).arg(last)));
}

TEST(ServerStopped, TheNextStatementTellsWithoutHangingAndARestartReconnects) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    fillUnitAndGoods(db);
    db.detach();
    Workstation workstation(db.newWorkstation(), "write");
    ASSERT_TRUE(workstation.waitFor("ready")) << workstation.output().toStdString();
    // The server stops while the child's connection is open and idle.
    db.server.stop();
    QString box;
    QString round;
    workstation.tell("go");
    // The first statement after the stop fails with a box carrying the database's own message
    // about the lost connection, and the round reports "failed" instead of hanging.
    EXPECT_TRUE(workstation.waitFor("box ", &box));
    EXPECT_TRUE(box.contains(" data ") && box.contains("the connection")) << box.toStdString();
    EXPECT_FALSE(box.contains("执行失败")) << "the database's message, and no advice about the statement";
    EXPECT_TRUE(workstation.waitFor("round 1", &round));
    EXPECT_EQ(round, "failed");
    workstation.tell("go");
    EXPECT_TRUE(workstation.waitFor("box ", &box));
    // The next attempt gets the network error, since the server is still down.
    EXPECT_TRUE(box.contains("Unable to complete network request")) << box.toStdString();
    EXPECT_TRUE(workstation.waitFor("round 2", &round));
    EXPECT_EQ(round, "failed");
    // After the restart the same program writes again on the next word, without being started
    // anew.
    ASSERT_TRUE(db.server.restart()) << db.server.error().toStdString();
    workstation.tell("go");
    EXPECT_TRUE(workstation.waitFor("round 3", &round));
    EXPECT_EQ(round, "written") << workstation.output().toStdString();
    EXPECT_EQ(workstation.finish(), 0) << workstation.output().toStdString();
}

TEST(ServerStopped, AStartWithoutTheServerTellsAtOnce) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    db.detach();
    db.server.stop();
    Workstation workstation(db.newWorkstation(), "write");
    QString box;
    // The child's start shows the network error at once and says "not connected", then ends with
    // 0.
    EXPECT_TRUE(workstation.waitFor("box ", &box));
    EXPECT_TRUE(box.contains("Unable to complete network request")) << box.toStdString();
    EXPECT_TRUE(workstation.waitFor("not connected"));
    EXPECT_EQ(workstation.finish(), 0) << workstation.output().toStdString();
}

// The child of the test below: starts a server, says its process and fails
// as the test asks.
TEST(ServerFixture, ChildStartsAServerAndFails) {
    // Only the parent test sets this variable, so a plain run of the suite skips this case.
    const QString how = qEnvironmentVariable("ZQ_SERVER_FIXTURE_FAILURE");
    if (how.isEmpty())
        GTEST_SKIP() << "run by ServerFixture.LeavesNoServerBehindWhenATestFails";
    FirebirdServer server("probe", TMVars::FirebirdPassword);
    ASSERT_EQ(server.error(), QString());
    // Printed and flushed before failing: std::abort does not flush stdout, and the parent needs
    // this line to find the server.
    std::printf("\n@@ server %lld\n", server.processId());
    std::fflush(stdout);
    if (how == "abort")
        std::abort();
    ADD_FAILURE() << "failing on purpose";
}

TEST(ServerFixture, LeavesNoServerBehindWhenATestFails) {
    for (const char* how : {"assertion", "abort"}) {
        SCOPED_TRACE(how);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ZQ_SERVER_FIXTURE_FAILURE", how);
        child.setProcessEnvironment(environment);
        // Runs this executable again with only the child case selected and the failure kind in its
        // environment.
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=ServerFixture.ChildStartsAServerAndFails"});
        ASSERT_TRUE(child.waitForFinished(patientWaitMs));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        EXPECT_NE(child.exitCode(), 0);
        const qsizetype at = output.indexOf("@@ server ");
        ASSERT_GE(at, 0) << output.toStdString();
        // The id is what follows "@@ server ", ten characters, up to the end of that line.
        const QString pid = output.mid(at + 10).section('\n', 0, 0).trimmed();
        // Gone, or a zombie whose parent has not reaped it yet.
        const auto alive = [&pid] {
            // The state letter in /proc/<pid>/stat follows the closing parenthesis of the command
            // name; an unreadable file means the process is gone, and 'Z' counts as gone too.
            QFile stat("/proc/" + pid + "/stat");
            return stat.open(QIODevice::ReadOnly) &&
                   QString::fromLatin1(stat.readAll()).section(')', 1).trimmed().at(0) != 'Z';
        };
        QDeadlineTimer deadline(patientWaitMs);
        // Polls every 20 ms, since the server may take a moment to end after the child.
        while (alive() && !deadline.hasExpired())
            QThread::msleep(20);
        EXPECT_FALSE(alive()) << "server process " << pid.toStdString() << " is left";
    }
}
