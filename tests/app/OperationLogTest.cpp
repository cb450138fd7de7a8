// Every action that writes the operation log, run once through its window on
// a new database: each leaves its row in sLog with the time, the operator and
// its text, and the log query lists it.

#include "app/Program.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "maint/SqlFix/SqlFix.h"
#include "maint/sLogQry/sLogQry.h"
#include "partners/QryScore/QryScore.h"

#include "support/ChainDatabase.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One case of the table: a name for the trace, the action run against the case's own database, and
// the expected Opr_Text that follows the operator name.
struct LoggingAction {
    const char* name;
    std::function<void(ChainDatabase&)> run;
    QString text;
};

void clearPoints(ChainDatabase& database) {
    // One outbound row of client C1 holding 30 points gives the clearing something to clear; it is
    // the 30 in the expected log text.
    database.exec(
        "insert into aOutMemo (ComUnit_ID, Order_ID, RowNo, OutBase_No, Client_ID2, "
        "Individual_Integral, Balance_Integral, Invoice_No) values ('1', 1, 1, 'O1', 'C1', 30, 30, '')");
    // Queues Yes, then Ok, for the boxes the clearing shows, in that order.
    database.messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    TQryScore_F points;
    points.OpenForClient("C1");
    points.N1Click();
}

// A refused text is told in a box; a statement that ran tells nothing.
void runConsole(const QString& sql, ChainDatabase& database, bool refused) {
    // Only a refused text shows a box, so only then is an answer queued.
    if (refused)
        database.messages.port.answer(ui::AnswerOk);
    TSqlFix_F console;
    console.mSql->setPlainText(sql);
    // F4 in the statement editor runs its text.
    QTest::keyClick(console.mSql, Qt::Key_F4);
}

} // namespace

TEST(OperationLog, EveryLoggingActionWritesItsRowAndTheLogQueryListsIt) {
    const LoggingAction actions[] = {
        {"points cleared", clearPoints, "积分:30被清零   时间:2026-12-25 客户编号:C1 电脑till-1"},
        {"console statement",
         [](ChainDatabase& db) { runConsole("update aClient set Remark = ''", db, false); },
         "查询分析器 update aClient set Remark = '' 电脑till-1"},
        {"console refused", [](ChainDatabase& db) { runConsole("select Pwd from sOperator", db, true); },
         "查询分析器 拒绝执行 电脑till-1"},
    };
    // Each case builds a new database and sets the globals afresh, so the single sLog row it finds
    // can only be its own.
    for (const LoggingAction& action : actions) {
        SCOPED_TRACE(action.name);
        ChainDatabase database;
        TDBVar::FillSqlLang();
        registerSubsystems();
        bindings().rightCheck = [](const QString&) { return true; };
        TDBVar::state().CurComUnit_ID = "1";
        TMVars::SetLoginDate(QDate(2026, 12, 25));
        TMVars::state().ServerDateText = "2026-12-25";
        // The operator's name becomes the first part of the logged row, and the computer name
        // below becomes the "电脑till-1" ending of every expected text.
        TsOperator = {"ADMIN", "超级管理员", "01", "管理"};
        TrSetup.ComputerName = "till-1";
        TrSetup.UserFolder = database.workstation.folder();

        action.run(database);

        EXPECT_EQ(database.scalar("select count(*) from sLog"), "1");
        EXPECT_EQ(database.scalar("select Operator_Name || '|' || Opr_Text from sLog"),
                  "超级管理员|" + action.text);
        EXPECT_EQ(database.scalar("select cast(Opr_Date as date) from sLog"), "2026-12-25");
        TsLogQry_F log;
        log.bAppendClick();
        EXPECT_EQ(log.QSearch.recordCount(), 1);
        // Resets the operator and both state records so that the next case starts from defaults.
        TsOperator = TsOperatorRecord{};
        TMVars::resetState();
        TDBVar::resetState();
    }
}
