// The operator window on a real database: the three modes, its refusals,
// passwords that are never shown and always stored hashed, the group lookup,
// and the export and print commands behind their rights.

#include "shell/Operator/Operator.h"
#include "shell/Operator/OperatorSql.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Register.h"
#include "shell/rights/Passwords.h"
#include "shell/sGroupPower/sGroupPower.h"

#include "support/FakeMainWindow.h"
#include "support/QtPrinters.h"
#include "support/RecordingGridPrinter.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Logs in as ADMIN, adds one group G1 and shows the window. Only the ADMIN row exists in sOperator
// at first, which is why the counts below start at one.
class OperatorWindowTest : public ServicesFixture {
  protected:
    OperatorWindowTest() {
        TsOperator.Operator_ID = "ADMIN";
        database.exec("insert into sGroup (Group_ID, Group_Name) values ('G1', '收银')");
        form = std::make_unique<TOperator_F>();
        form->show();
    }

    // The grid row of the operator; fails the test when there is none.
    void focusOperator(const QString& id) {
        grid::DataGrid& grid = *form->dxDBGrid1;
        const int field = form->QCode.fieldIndex("Operator_ID");
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (text::trim(form->QCode.textAt(grid.recordAt(row), field)) == id) {
                grid.setFocusedRow(row);
                return;
            }
        }
        ADD_FAILURE() << "no row " << id.toStdString();
    }
    void fill(const QString& id, const QString& name, const QString& password, const QString& confirmation,
              const QString& group) {
        form->eOperator_ID->setText(id);
        form->eOperator_Name->setText(name);
        form->epassword1->setText(password);
        form->epassword2->setText(confirmation);
        form->eGroup_ID->setText(group);
    }
    // Reads the stored password column, to compare against the typed text and the earlier hash.
    QString stored(const QString& id) {
        return committedText("select Pwd from sOperator where Operator_ID='" + id + "'");
    }
    int operators() { return committedValue("select count(*) from sOperator").toInt(); }
    // Collects the text of every box shown, for comparisons and for failure output.
    QStringList texts() const {
        QStringList all;
        for (const auto& box : messages.port.shown)
            all << box.text;
        return all;
    }

    std::unique_ptr<TOperator_F> form;
};

} // namespace

// Single quotes are doubled inside each value, so "o'k" becomes 'o''k' and the injected text stays
// one literal. A missing password leaves Pwd out of the update entirely.
TEST(OperatorSql, ValuesAreQuotedAndAnUntouchedPasswordIsLeftOut) {
    EXPECT_EQ(
        shell::BuildOperatorInsertSql("001", "张三", "h", "G1"),
        " insert into sOperator(Operator_ID,Operator_Name,Pwd,Group_ID )  values('001','张三','h','G1' )");
    EXPECT_EQ(shell::BuildOperatorUpdateSql("001", "o'k", "G1", std::nullopt),
              " update sOperator set Operator_Name='o''k',Group_ID='G1'  where Operator_ID='001'  ");
    EXPECT_EQ(shell::BuildOperatorUpdateSql("001", "张三", "G1", QString("h")),
              " update sOperator set Operator_Name='张三',Pwd='h',Group_ID='G1'  where Operator_ID='001'  ");
    EXPECT_EQ(shell::BuildOperatorDeleteSql("' or '1'='1"),
              " delete from sOperator where Operator_ID=''' or ''1''=''1'  ");
    EXPECT_EQ(shell::BuildOperatorCountSql("001"),
              " select count(*) from sOperator where Operator_ID='001'  ");
}

TEST_F(OperatorWindowTest, AddModifyAndDeleteKeepPasswordsHashedAndNeverShown) {
    form->btnAddClick();
    EXPECT_EQ(form->EditMode, 'A');
    // Quotes and semicolons in the name and password check that they are written as data.
    fill("001", "张'三;", "p'w;1", "p'w;1", "G1");
    // Typing a known group ID fills in its name straight away.
    EXPECT_EQ(form->eGroup_Name->Text(), "收银");
    form->btnOKClick();
    ASSERT_EQ(form->EditMode, '0') << texts().join('|').toStdString();
    EXPECT_EQ(committedText("select Operator_Name from sOperator where Operator_ID='001'"), "张'三;");
    EXPECT_EQ(committedText("select Group_ID from sOperator where Operator_ID='001'"), "G1");
    const QString hashed = stored("001");
    EXPECT_NE(hashed, "p'w;1");
    EXPECT_TRUE(shell::CheckOperatorPassword("001", "p'w;1"));
    // Two rows: ADMIN and the new operator.
    EXPECT_EQ(form->dxDBGrid1->rowCount(), 2);

    // Modify: the row shows without its password, and untouched fields keep it.
    focusOperator("001");
    form->btnModifyClick();
    ASSERT_EQ(form->EditMode, 'E');
    EXPECT_EQ(form->eOperator_Name->text(), "张'三;");
    // Editing does not load the stored hash into the password fields; left blank, they keep the
    // stored hash, as checked next.
    EXPECT_EQ(form->epassword1->text(), "");
    EXPECT_EQ(form->epassword2->text(), "");
    EXPECT_FALSE(form->eOperator_ID->isEnabled());
    form->eOperator_Name->setText("李四");
    form->btnOKClick();
    EXPECT_EQ(committedText("select Operator_Name from sOperator where Operator_ID='001'"), "李四");
    EXPECT_EQ(stored("001"), hashed);

    focusOperator("001");
    form->btnModifyClick();
    form->epassword1->setText("new");
    form->epassword2->setText("new");
    form->btnOKClick();
    EXPECT_NE(stored("001"), hashed);
    EXPECT_TRUE(shell::CheckOperatorPassword("001", "new"));

    // A No to the question keeps the operator; a Yes deletes it.
    for (const int answer : {ui::AnswerNo, ui::AnswerYes}) {
        focusOperator("001");
        form->btnDelClick();
        ASSERT_EQ(form->EditMode, 'D');
        messages.port.answer(answer);
        form->btnOKClick();
        EXPECT_EQ(form->EditMode, '0');
        EXPECT_EQ(operators(), answer == ui::AnswerYes ? 1 : 2);
    }
    EXPECT_EQ(messages.port.shown.size(), 2);
}

TEST_F(OperatorWindowTest, ANewOperatorWithoutPasswordKeepsItEmpty) {
    form->btnAddClick();
    fill("002", "王五", "", "", "G1");
    form->btnOKClick();
    // An empty password is stored empty rather than hashed, and checking an empty password against
    // it succeeds.
    EXPECT_EQ(stored("002"), "");
    EXPECT_TRUE(shell::CheckOperatorPassword("002", ""));
}

TEST_F(OperatorWindowTest, RefusedEntriesKeepTheModeAndWriteNothing) {
    database.exec(
        "insert into sOperator (Operator_ID, Operator_Name, Pwd, Group_ID) values ('001', 'x', '', 'G1')");
    struct Case {
        const char* what;
        QString id, name, password, confirmation, group;
        QString message;
    };
    // Each refusal shows one box, keeps Add mode and writes nothing, so the count stays at two.
    const QList<Case> cases = {
        {"empty number", "", "a", "", "", "G1", "操作员编号不能为空！"},
        {"no group", "003", "a", "", "", "", "操作员组不能为空！"},
        {"confirmation differs", "003", "a", "x", "y", "G1", "两次输入的密码不一致"},
        {"unknown group", "003", "a", "", "", "G9", "操作员组输入错误"},
        {"duplicate number", "001", "a", "", "", "G1", "此操作员编号已存在！"},
        // The administrator needs no group, and cannot be created.
        {"administrator", " admin", "a", "", "", "", "不能使用超级管理员的编号新建记录！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.port.shown.clear();
        form->btnAddClick();
        fill(c.id, c.name, c.password, c.confirmation, c.group);
        messages.port.answer(ui::AnswerOk);
        form->btnOKClick();
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, c.message);
        EXPECT_EQ(form->EditMode, 'A');
        EXPECT_EQ(operators(), 2);
    }
}

TEST_F(OperatorWindowTest, TheAdministratorCanBeNeitherChangedNorDeleted) {
    focusOperator("ADMIN");
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    form->btnModifyClick();
    // Both refusals leave the window in browse mode '0'.
    EXPECT_EQ(form->EditMode, '0');
    form->btnDelClick();
    EXPECT_EQ(form->EditMode, '0');
    EXPECT_EQ(texts(), QStringList({"不能修改超级管理员！", "不能删除超级管理员！"}));
    EXPECT_EQ(operators(), 1);
}

TEST_F(OperatorWindowTest, ALongGroupIdArrivesOnlyThroughTheLookup) {
    database.exec("insert into sGroup (Group_ID, Group_Name) values ('G123', '四字组')");
    form->btnAddClick();
    form->eGroup_ID->setFocus();
    QTest::keyClicks(form->eGroup_ID, "G123");
    // Typing stops at three characters, so a four-character group ID can come only from the
    // lookup.
    EXPECT_EQ(form->eGroup_ID->text(), "G12");

    // Until the picker is installed, asking for it says so and changes nothing.
    messages.port.answer(ui::AnswerOk);
    // With no picker bound, the button shows a not-installed box and leaves the text unchanged.
    form->eGroup_ID->BtnClick();
    EXPECT_EQ(texts(), QStringList({"此功能尚未安装"}));
    EXPECT_EQ(form->eGroup_ID->text(), "G12");

    bindings().PickOperatorGroup = [](const QString&) {
        TCodeResult.crFields[0] = "G123";
        TCodeResult.crFields[1] = "四字组";
    };
    form->eGroup_ID->BtnClick();
    EXPECT_EQ(form->eGroup_ID->text(), "G123");
    EXPECT_EQ(form->eGroup_Name->Text(), "四字组");
    // After a pick, focus moves to the OK button.
    EXPECT_EQ(form->focusWidget(), form->btnOK);
    form->eOperator_ID->setText("004");
    form->eOperator_Name->setText("赵六");
    form->btnOKClick();
    EXPECT_EQ(committedText("select Group_ID from sOperator where Operator_ID='004'"), "G123");
}

TEST_F(OperatorWindowTest, ExportAndListPrintNeedTheirRights) {
    QStringList refused = {"C1", "C3"};
    // "XG" is a restriction: not held.
    bindings().rightCheck = [&refused](const QString& code) {
        return code != "XG" && !refused.contains(code);
    };
    RecordingGridPrinter printer;
    const QList<GridPrintout>& printed = printer.printed;
    ScriptedFileDialogsScope dialogs;
    form->N_EXCELClick();
    form->NPrintClick();
    EXPECT_TRUE(dialogs.port.asked.isEmpty());
    EXPECT_TRUE(printed.isEmpty());

    refused.clear();
    QTemporaryDir folder;
    dialogs.port.choose(folder.filePath("操作员.xlsx"));
    messages.port.answer(ui::AnswerOk);
    form->N_EXCELClick();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].filter, "*.xlsx");
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("操作员.xlsx")));

    form->NPrintClick();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].table.rows.size(), 1);
    EXPECT_EQ(printed[0].table.rows[0].value(0).trimmed(), "ADMIN");
    // The tail text starts with the row count, here the single ADMIN row.
    EXPECT_EQ(printed[0].tailText, "1   表格结束");
}

TEST_F(OperatorWindowTest, TheMenuOpensTheOperatorAndGroupWindows) {
    form.reset();
    registerShell();
    FakeMainWindow main;
    EXPECT_TRUE(runMenuItem("NOperator"));
    EXPECT_TRUE(runMenuItem("NGroup"));
    EXPECT_TRUE(qobject_cast<TOperator_F*>(TMVars::FindChildForm("Operator_F")));
    EXPECT_TRUE(qobject_cast<TsGroupPower_F*>(TMVars::FindChildForm("sGroupPower_F")));
    // Closing the windows and flushing deferred deletes disposes of them before the fixture is
    // torn down.
    main.childArea.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(OperatorWindowTest, OnlyTheAdministratorOpensTheGroupWindowFromHere) {
    FakeMainWindow main;
    form->setWindowTitle("操作员设置");
    QString groupCaption;
    // The group window opens modally, so a zero-time timer records its title and closes it,
    // letting btnGroupClick return.
    QTimer::singleShot(0, [&groupCaption] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            groupCaption = modal->windowTitle();
            modal->close();
        }
    });
    form->btnGroupClick();
    EXPECT_EQ(groupCaption, "操作员组");
    // After the group window closes, the main window's function caption is back to this window's
    // title.
    EXPECT_EQ(main.function, "操作员设置");

    TsOperator.Operator_ID = "001";
    messages.port.answer(ui::AnswerOk);
    // For any operator other than ADMIN, a warning box is shown instead of the window.
    form->btnGroupClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Warning");
    EXPECT_EQ(messages.port.shown[0].text, "权限不够！");
}
