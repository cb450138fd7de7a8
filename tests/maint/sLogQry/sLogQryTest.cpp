// The operation-log queries on a real embedded database: what the window
// lists as the user builds conditions, and its export.

#include "maint/sLogQry/sLogQry.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/ConditionValues.h"
#include "core/sql/SqlLang.h"
#include "maint/Register.h"
#include "platform/grid/DataGrid.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TempDatabase.h"
#include "support/TempWorkstation.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

class LogQueryTest : public testing::Test {
  protected:
    // All global query state is reset first, so one test's dates, options and pickers never reach
    // the next.
    LogQueryTest() {
        TMVars::resetState();
        TDBVar::resetState();
        TSysPara = TSysParaRecord();
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
        TMVars::state().Connection = database.connection();
        // With the working date on 2024-05-20, the range opens on 2024-05-01, the first of its
        // month.
        TMVars::SetLoginDate(QDate(2024, 5, 20));
        database.exec("create table sLog (LogID integer, Opr_Date timestamp, Operator_Name varchar(12), "
                      "Opr_Text varchar(100))");
        // Rows 1 and 2 straddle the start of May by one second. Row 3 lies in the last minute of
        // May and carries a doubled quote. Row 4 is in June.
        const char* rows[] = {
            "1, '2024-04-30 23:59:59', '张三', '删除入库单'",
            "2, '2024-05-01 00:00:00', '李四', '登录'",
            "3, '2024-05-31 23:59:00', 'O''Neil', '删除出库单'",
            "4, '2024-06-01 10:00:00', '张三', '修改客户'",
        };
        for (const char* row : rows)
            database.exec(QString("insert into sLog values (%1)").arg(row));
    }
    // Pickers are registered globally, so they are cleared along with the connection.
    ~LogQueryTest() override {
        TMVars::state().Connection = {};
        TDBVar::ClearPickers();
    }

    // Walks QSearch to its end and sorts, so results compare whatever order the query returns.
    QList<int> ids(TsLogQry_F& form) {
        QList<int> found;
        for (form.QSearch.first(); !form.QSearch.eof(); form.QSearch.next())
            found << form.QSearch.value("LogID").toInt();
        std::sort(found.begin(), found.end());
        return found;
    }
    // The handler is called directly after setting the text, as a click on the field list would.
    void chooseField(TsLogQry_F& form, const QString& label) {
        form.eField->setCurrentText(label);
        form.eFieldClick();
    }

    TempDatabase database;
    TempWorkstation ws;
    ScriptedMessagesScope messages;
};

TEST_F(LogQueryTest, OpensWithItsColumnsAndNoRowsThenListsEverything) {
    TsLogQry_F form;
    EXPECT_EQ(form.dxDBGrid1->columnCount(), 4);
    EXPECT_EQ(form.QSearch.recordCount(), 0);
    EXPECT_FALSE(form.cbDate->isChecked());
    EXPECT_EQ(form.eBeginDate->date(), QDate(2024, 5, 1));
    EXPECT_EQ(form.findChild<QLineEdit*>("eCode"), form.eCode);
    EXPECT_FALSE(form.eCode->isHidden()) << "查询值 has its edit before a field is chosen";
    EXPECT_TRUE(form.pCode_Name->isHidden());

    // Without the date box or a condition, appending lists every row and adds no line to eSql.
    form.bAppendClick();

    EXPECT_EQ(ids(form), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(form.eSql->count(), 0);
}

TEST_F(LogQueryTest, TheDateRangeReachesTheEndOfItsLastDay) {
    TSysPara.CheckedQryDate = "Y";
    TsLogQry_F form;
    ASSERT_TRUE(form.cbDate->isChecked());
    // The range 05-01 to 05-31 takes row 3 at 23:59 on its last day, but neither row 1 nor row 4.
    form.eEndDate->setDate(QDate(2024, 5, 31));

    form.bAppendClick();
    // Appending the same range twice lists it only once.
    form.bAppendClick();
    EXPECT_EQ(ids(form), (QList<int>{2, 3}));
    EXPECT_EQ(form.eSql->count(), 1) << "the same range is listed once";

    // A second range of the single day 05-01 is combined with the first, leaving row 2.
    form.eEndDate->setDate(QDate(2024, 5, 1));
    form.bAppendClick();
    EXPECT_EQ(form.eSql->count(), 2);
    EXPECT_EQ(ids(form), QList<int>{2}) << "both ranges hold";
}

TEST_F(LogQueryTest, TheRangeStartsAtTheWorkingDateWhenAskedTo) {
    TSysPara.QryDateToday = "Y";
    TsLogQry_F form;
    EXPECT_EQ(form.eBeginDate->date(), QDate(2024, 5, 20));
}

TEST_F(LogQueryTest, AnOperatorIsPickedByCodeAndComparedByName) {
    // The picker answers with code 007 and the name O'Neil; the form shows the code but filters by
    // the name.
    TDBVar::RegisterPicker("PickOperator", [](const QStringList&) {
        TCodeResult.crFields[0] = "007";
        TCodeResult.crFields[1] = "O'Neil";
    });
    TsLogQry_F form;
    chooseField(form, "操作员名称");
    EXPECT_FALSE(form.eCode->isHidden());
    EXPECT_FALSE(form.pCode_Name->isHidden());
    EXPECT_EQ(form.eCondition->currentText(), " =");

    form.eCode->BtnClick();
    EXPECT_EQ(form.eCode->text(), "007");
    form.bAppendClick();

    EXPECT_EQ(ids(form), QList<int>{3});
    // The listed condition shows the name as picked, while the query matched row 3, so the quote
    // was doubled in the SQL.
    EXPECT_EQ(form.eSql->item(0)->text(), "并且 (操作员名称  = 'O'Neil')");
}

TEST_F(LogQueryTest, TextAndNumberConditionsNarrowTheListUntilAllRowsAreShownAgain) {
    TsLogQry_F form;
    // Text fields default to contains: 删除 matches rows 1 and 3.
    chooseField(form, "内容");
    EXPECT_EQ(form.eCondition->currentText(), "包含");
    form.eString->setText("删除");
    form.bAppendClick();
    EXPECT_EQ(ids(form), (QList<int>{1, 3}));

    // Number fields default to at least; with the first condition still in force, only row 3
    // remains.
    chooseField(form, "序号");
    EXPECT_EQ(form.eCondition->currentText(), " >=");
    form.eInt->setText("2");
    form.bAppendClick();
    EXPECT_EQ(ids(form), QList<int>{3});

    // Undoing the last condition and appending again re-adds the same number condition from the
    // unchanged edits.
    form.bBackClick();
    form.bAppendClick();
    EXPECT_EQ(ids(form), (QList<int>{3})) << "the undone condition was added again";

    // The grid menu's show-all command drops the conditions.
    form.pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
    EXPECT_EQ(ids(form), (QList<int>{1, 2, 3, 4}));
}

TEST_F(LogQueryTest, TheExportWritesTheChosenWorkbookUnlessRestricted) {
    ScriptedFileDialogsScope dialogs;
    TsLogQry_F form;
    form.setWindowTitle("日志查询");
    form.bAppendClick();
    QAction* exportCommand = form.pmdxGrid->findChild<QAction*>("N_EXCEL");

    for (const bool restricted : {true, false}) {
        SCOPED_TRACE(restricted);
        // For code XG the check answers the pass's restricted flag, and for every other code it
        // answers true. A granted XG blocks the export, so only the second pass writes.
        bindings().rightCheck = [restricted](const QString& code) { return code != "XG" || restricted; };
        const QString file = ws.path(restricted ? "refused.xlsx" : "log.xlsx");
        dialogs.port.choose(file);
        messages.port.answer(ui::AnswerOk);

        exportCommand->trigger();

        EXPECT_EQ(QFile::exists(file), !restricted);
        // The save dialog is asked in both passes, proposing the window title as the name.
        EXPECT_EQ(dialogs.port.asked.last().fileName, "日志查询");
    }
}

// skLog holds only row 9, so listing it shows that the form made as skLogQry_F reads that table
// and not sLog.
TEST_F(LogQueryTest, TheRemoteLogIsReadFromItsOwnTable) {
    database.exec("create table skLog (LogID integer, Opr_Date timestamp, Operator_Name varchar(12), "
                  "Opr_Text varchar(100))");
    database.exec("insert into skLog values (9, '2024-05-02 08:00:00', '王五', '远端')");
    // registerMaint puts the form names into the bindings, so the form can be made by name.
    registerMaint();
    std::unique_ptr<ui::Form> created = bindings().forms.create("skLogQry_F");
    auto* form = qobject_cast<TsLogQry_F*>(created.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->instanceName(), "skLogQry_F");

    form->bAppendClick();

    EXPECT_EQ(ids(*form), QList<int>{9});
}

} // namespace
