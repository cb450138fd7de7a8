// The employee form and query on a real database: numbering, the name's
// blanks and abbreviation, the modes with their questions, a failed save that
// keeps the entry, the operator lookup, and the query that starts empty.

#include "codes/Stuff/Stuff.h"
#include "codes/Stuff/StuffSql.h"
#include "codes/StuffQry/StuffQry.h"

#include "RecordingPopups.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/MessagePort.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Types key by key, also characters QTest has no key for.
void typeIntoStuffField(QWidget* widget, const QString& text) {
    // Each character is sent as a key press with key code 0 and only its text. That lets the
    // field's key handling receive characters such as the ideographic space U+3000, which have no
    // Qt::Key. No release event follows.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Each builder doubles the quotes inside values, so O'Brien becomes 'O''Brien' and the injected
// delete id stays one literal. The SQL Server insert numbers the row in its own batch as
// max(Stuff_ID)+1, or 1 on an empty table. The Firebird insert passes only the seven values to
// P_ASTUFF.
TEST(StuffSql, StatementsQuoteEveryValue) {
    const StuffValues v{"O'Brien", "OBRIEN", "N1", "经理", "0571", "路'1号", ""};
    const struct {
        const char* name;
        QString built;
        QString expected;
    } cases[] = {
        {"SQL Server insert numbers in the batch", BuildStuffInsertSql(SqlDialect::SqlServer, v),
         "declare @List_No int select @List_No=max(Stuff_ID)+1 from aStuff  if (@List_No is NULL) select "
         "@List_No=1  insert into aStuff(Stuff_ID,Stuff_Name,Stuff_Abbr,Stuff_No,Duty,Tel,Stuff_Addr,Remark) "
         " "
         "values(@List_No,'O''Brien','OBRIEN','N1','经理','0571','路''1号','')"},
        {"Firebird insert calls the procedure", BuildStuffInsertSql(SqlDialect::Firebird, v),
         "EXECUTE PROCEDURE P_ASTUFF('O''Brien','OBRIEN','N1','经理','0571','路''1号','')"},
        {"update", BuildStuffUpdateSql(v, "7"),
         " update aStuff set Stuff_Name='O''Brien',Stuff_Abbr = 'OBRIEN',Stuff_No = 'N1' ,Duty = '经理' ,Tel "
         "= "
         "'0571' ,Stuff_Addr = '路''1号' ,Remark = ''  where Stuff_ID ='7' "},
        {"delete", BuildStuffDeleteSql("7' or '1'='1"),
         " delete from aStuff  where Stuff_ID ='7'' or ''1''=''1' "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.name;
}

// TCodeResult and SavedFlag are cleared so that no earlier popup result or save flag leaks into a
// test. The popups member is built before this body runs and destroyed after the destructor's
// delete, so it serves as the popup port for the form's whole life.
class StuffForm : public ServicesFixture {
  protected:
    StuffForm() {
        registerPickers();
        TCodeResult = {};
        TDBVar::state().SavedFlag = false;
        form = new TStuff_F;
        // With delete-on-close off, a close() in a test only hides the form, and the pointer stays
        // valid for the destructor.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
    }
    ~StuffForm() override { delete form; }

    // A successful save shows as the form returning to mode '0'. The ASSERT only leaves this
    // helper, so the calling test carries on after a failed add.
    void addEmployee(const QString& name) {
        form->btnAddClick();
        form->eStuff_Name->setText(name);
        form->btnOKClick();
        ASSERT_EQ(form->EditMode, '0') << name.toStdString();
    }
    // Reads the table through database.copy's connection as "id:name" strings in id order.
    QStringList rows() {
        QStringList all;
        QSqlQuery query(database.copy.connection());
        query.exec("select Stuff_ID, Stuff_Name from aStuff order by Stuff_ID");
        while (query.next())
            all << query.value(0).toString() + ":" + query.value(1).toString();
        return all;
    }

    RecordingPopups popups;
    TStuff_F* form;
};

// Ids 1 to 3 are given out first. After row 3 is deleted the largest id is 2, so the fourth
// employee gets 2+1 = 3 again.
TEST_F(StuffForm, NewEmployeesTakeTheLargestIdPlusOneEvenAfterTheHighestWasDeleted) {
    addEmployee("甲");
    addEmployee("乙");
    addEmployee("丙");
    EXPECT_EQ(rows(), QStringList({"1:甲", "2:乙", "3:丙"}));
    database.exec("delete from aStuff where Stuff_ID=3");
    addEmployee("丁");
    EXPECT_EQ(rows(), QStringList({"1:甲", "2:乙", "3:丁"}));
    EXPECT_TRUE(TDBVar::state().SavedFlag);
}

// Both blanks are dropped as they are typed, which leaves 张三丰. The abbreviation follows each key:
// ZSF, then ZS after backspace removes 丰. The saved row holds the name and abbreviation as last
// shown.
TEST_F(StuffForm, TheNameDropsBlanksAndTheAbbreviationFollowsIt) {
    form->btnAddClick();
    typeIntoStuffField(form->eStuff_Name, QString::fromUtf16(u"张 三\u3000丰"));
    EXPECT_EQ(form->eStuff_Name->text(), "张三丰");
    EXPECT_EQ(form->eStuff_Abbr->text(), "ZSF");
    QTest::keyClick(form->eStuff_Name, Qt::Key_Backspace);
    EXPECT_EQ(form->eStuff_Abbr->text(), "ZS");
    form->btnOKClick();
    EXPECT_EQ(rows(), QStringList({"1:张三"}));
    EXPECT_EQ(committedText("select Stuff_Abbr from aStuff where Stuff_ID=1"), "ZS");
}

// The planned row answers Modify's staff pick, which loads record 4. The save trims " N1 " to N1,
// keeps the phone's leading blank, keeps the quote in O'Brien and recomputes the abbreviation as
// OBRIEN.
TEST_F(StuffForm, ModifyWritesQuotedValuesAndTrimsTheNumber) {
    database.exec("insert into aStuff (Stuff_ID, Stuff_Name, Stuff_No, Tel) values (4, '甲', 'N0', ' 0571')");
    popups.planRow({"4", "甲"});
    form->btnModifyClick();
    ASSERT_EQ(form->EditMode, 'E');
    EXPECT_EQ(form->eTel->text(), " 0571");
    EXPECT_TRUE(form->eStuff_No->isEnabled());
    form->eStuff_Name->setText("O'Brien");
    form->eStuff_No->setText(" N1 ");
    form->btnOKClick();
    EXPECT_EQ(form->EditMode, '0');
    EXPECT_EQ(
        committedText("select Stuff_Name || '|' || Stuff_Abbr || '|' || Stuff_No || '|' || Tel from aStuff"),
        "O'Brien|OBRIEN|N1| 0571");
}

// Runs twice, answering Yes and then No, with record 5 restored each time. Delete mode shows the
// record with its fields locked and OK enabled. Either answer ends idle with Add enabled and the
// entry hint, but only Yes removes the row.
TEST_F(StuffForm, DeleteShowsTheRecordAsksOnceAndEndsIdleEitherWay) {
    for (const int answer : {ui::AnswerYes, ui::AnswerNo}) {
        database.exec("delete from aStuff");
        database.exec("insert into aStuff (Stuff_ID, Stuff_Name, Duty) values (5, '张三', '经理')");
        popups.planRow({"5", "张三"});
        form->btnDelClick();
        ASSERT_EQ(form->EditMode, 'D');
        EXPECT_EQ(form->eDuty->text(), "经理");
        EXPECT_FALSE(form->eStuff_Name->isEnabled());
        EXPECT_TRUE(form->btnOK->isEnabled());
        // Cleared here so the count below covers only the question that OK raises.
        messages.port.shown.clear();
        messages.port.answer(answer);
        form->btnOKClick();
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].caption, "询问");
        EXPECT_EQ(messages.port.shown[0].text, "确实要删除这条记录吗？");
        EXPECT_EQ(form->EditMode, '0');
        EXPECT_TRUE(form->btnAdd->isEnabled());
        EXPECT_EQ(form->pOprHint->text(), "录入请点击新建");
        EXPECT_EQ(rows(), answer == ui::AnswerYes ? QStringList() : QStringList({"5:张三"}));
    }
}

// A stored name of only blanks counts as empty. OK shows the hint instead of asking, the form
// stays in delete mode and the row is untouched.
TEST_F(StuffForm, AnEmptyStoredNameBlocksTheDelete) {
    database.exec("insert into aStuff (Stuff_ID, Stuff_Name) values (6, '  ')");
    popups.planRow({"6", ""});
    form->btnDelClick();
    messages.port.answer(ui::AnswerOk);
    form->btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].caption, "提示");
    EXPECT_EQ(messages.port.shown[0].text, "员工姓名不能为空！");
    EXPECT_EQ(form->EditMode, 'D');
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_EQ(rows(), QStringList({"6:  "}));
}

// The trigger makes each insert into aStuff raise E_NO_STUFF. One error is shown, the form stays
// in add mode with the typed values, OK is disabled, SavedFlag stays false and no row is added.
TEST_F(StuffForm, AFailedInsertKeepsTheEntryWithSaveDisabled) {
    database.exec("create exception E_NO_STUFF 'refused'");
    database.exec("create trigger T_NO_STUFF for aStuff before insert as begin exception E_NO_STUFF; end");
    form->btnAddClick();
    form->eStuff_Name->setText("赵'六");
    form->eTel->setText("138");
    messages.port.answer(ui::AnswerOk); // the database's refusal
    form->btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
    EXPECT_EQ(form->EditMode, 'A');
    EXPECT_EQ(form->eStuff_Name->text(), "赵'六");
    EXPECT_EQ(form->eTel->text(), "138");
    EXPECT_FALSE(form->btnOK->isEnabled());
    EXPECT_FALSE(TDBVar::state().SavedFlag);
    EXPECT_EQ(rows(), QStringList());
}

// The lookup button appears only in add mode. Its popup queries sOperator, and the second value of
// the chosen row becomes the name. In modify mode the click opens no popup.
TEST_F(StuffForm, TheLookupButtonServesOnlyNewAndTakesAnOperatorsName) {
    EXPECT_FALSE(form->eStuff_Name->BtnVisible());
    form->btnAddClick();
    EXPECT_TRUE(form->eStuff_Name->BtnVisible());
    popups.planRow({"001", "王五"});
    form->eStuff_NameBtnClick();
    ASSERT_EQ(popups.calls.size(), 1);
    EXPECT_TRUE(popups.last().request.sql.contains("sOperator"));
    EXPECT_EQ(form->eStuff_Name->text(), "王五");
    messages.port.answer(ui::AnswerYes); // the typed name is given up
    form->btnCancelClick();
    EXPECT_FALSE(form->eStuff_Name->BtnVisible());

    database.exec("insert into aStuff (Stuff_ID, Stuff_Name) values (1, '甲')");
    popups.planRow({"1", "甲"});
    form->btnModifyClick();
    EXPECT_FALSE(form->eStuff_Name->BtnVisible());
    form->eStuff_NameBtnClick();
    EXPECT_EQ(popups.calls.size(), 2); // the staff pick only
}

// Cancel asks whether to drop the entry, and closing asks whether to save it. Only close with Yes
// writes the row, and the form stays open and idle. Close with No hides the form, leaves mode 'A'
// and clears SavedFlag.
TEST_F(StuffForm, CancelAndCloseAskAboutATypedName) {
    const struct {
        const char* name;
        bool close;
        int answer;
        QString question;
        char modeAfter;
        bool open;
    } cases[] = {
        {"cancel kept", false, ui::AnswerNo, "确实要放弃当前录入的数据吗？", 'A', true},
        {"cancel given up", false, ui::AnswerYes, "确实要放弃当前录入的数据吗？", '0', true},
        {"close cancelled", true, ui::AnswerCancel, "数据尚未保存，要保存吗？", 'A', true},
        {"close saving", true, ui::AnswerYes, "数据尚未保存，要保存吗？", '0', true},
        {"close without saving", true, ui::AnswerNo, "数据尚未保存，要保存吗？", 'A', false},
    };
    for (const auto& c : cases) {
        database.exec("delete from aStuff");
        // Showing the form again undoes a hide from the previous case. Clearing the name and
        // cancelling then leave the previous mode before the new add starts.
        form->show();
        TDBVar::state().SavedFlag = true;
        form->eStuff_Name->clear();
        form->btnCancelClick();
        form->btnAddClick();
        form->eStuff_Name->setText("钱七");
        messages.port.shown.clear();
        messages.port.answer(c.answer);
        if (c.close)
            form->close();
        else
            form->btnCancelClick();
        ASSERT_EQ(messages.port.shown.size(), 1) << c.name;
        EXPECT_EQ(messages.port.shown[0].text, c.question) << c.name;
        EXPECT_EQ(form->EditMode, c.modeAfter) << c.name;
        EXPECT_EQ(form->isVisible(), c.open) << c.name;
        EXPECT_EQ(rows().size(), c.answer == ui::AnswerYes && c.close ? 1 : 0) << c.name;
        EXPECT_EQ(TDBVar::state().SavedFlag, !(c.close && c.answer == ui::AnswerNo)) << c.name;
    }
}

// The grid starts empty and is filled by the query button. The name column's footer then counts
// the three rows. The form is not deleted on close because it lives on the stack.
TEST_F(StuffForm, TheQueryListsNothingUntilAskedThenEveryEmployee) {
    addEmployee("甲");
    addEmployee("乙");
    addEmployee("丙");
    TStuffQry_F query;
    query.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(query.dxDBGrid1->rowCount(), 0);
    EXPECT_EQ(query.bAppend->text(), "查询&Q");
    query.bAppendClick();
    EXPECT_EQ(query.dxDBGrid1->rowCount(), 3);
    const int names = query.dxDBGrid1->columnOfField("Stuff_Name");
    EXPECT_EQ(query.dxDBGrid1->footerText(names), "记录数：3");
    EXPECT_EQ(query.dxDBGrid1->column(query.dxDBGrid1->columnOfField("Tel")).caption, "电话");
}

} // namespace
