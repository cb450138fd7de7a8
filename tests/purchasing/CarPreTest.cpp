// The vehicle purchase order on a repair shop's database: New and its
// defaults, the checks before the save, the numbering and the receivable of
// P_bCarPre, modify and delete of the unit's own orders only, the print, and
// the SQL Server call.

#include "purchasing/CarPre/CarPre.h"
#include "../codes/RecordingPopups.h"
#include "../documents/DocumentsFixture.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/Operator.h"
#include "core/text/DateHelpers.h"
#include "core/workstation/TextFiles.h"
#include "documents/BillSave.h"
#include "platform/ui/Layout.h"
#include "purchasing/CarPre/CarPreSql.h"
#include "purchasing/Register.h"
#include "support/EntryFormContract.h"

#include <QApplication>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The fixture sets up units U1 (总店) and U2 (分店), operator "op", and a server and login date of
// 2008-03-05. These dates set the defaults the tests expect: a pick date of 2008-03-12 and numbers
// that begin with "0803".
class CarPreForm : public testing::Test {
  protected:
    CarPreForm() {
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U2', '分店')");
        TDBVar::state().CurComUnit_Name = "总店";
        TsOperator.Operator_Name = "op";
        TMVars::state().ServerDateText = "2008-03-05";
        TMVars::SetLoginDate(QDate(2008, 3, 5));
        TDBVar::BillSaved = false;
        registerPurchasing();
        // The form is created only after the purchasing forms are registered and the globals are
        // set, because its New defaults read them.
        form = std::make_unique<TCarPre_F>("CarPre_F");
    }
    // The form is destroyed before the globals are cleared. The print binding a test may have set
    // is also dropped.
    ~CarPreForm() override {
        form.reset();
        TsOperator = {};
        TDBVar::BillSaved = false;
        bindings().printCarPreOrder = nullptr;
    }

    ScriptedMessages& messages() { return database.messages.port; }
    QString scalar(const QString& sql) { return database.scalar(sql); }

    // A new order of the buyer, filled in as a user would and saved.
    bool saveNew(const QString& buyer, const QString& total = "1000") {
        form->btnAdd->click();
        form->eBuy_Name->setText(buyer);
        form->eUnitPrice->setText(total);
        form->CacuAllAmt();
        form->btnOK->click();
        return form->EditMode == '0';
    }
    // The receivable P_bCarPre keeps for the order, "" when there is none.
    QString receivable(const QString& number) {
        return scalar("select sGet_Amt from aShouldGet where ComUnit_ID='U1' and OutListNo='" + number + "'");
    }

    DocumentsDatabase database{testdb::Group::Repair};
    RecordingPopups popups;
    std::unique_ptr<TCarPre_F> form;
};

} // namespace

TEST_F(CarPreForm, IsAnEntryFormUnderBothNames) {
    ExpectEntryFormContract("TCarPre_F");
    EXPECT_TRUE(bindings().forms.create("CarPre_F"));
}

// First checks the idle state, where nothing is editable. Then it checks the defaults that Add
// fills in.
TEST_F(CarPreForm, NewStartsFromTheRememberedContentAndTheDefaults) {
    EXPECT_EQ(form->EditMode, QChar('0'));
    EXPECT_FALSE(form->eBuy_Name->isEnabled());
    EXPECT_FALSE(form->btnOK->isEnabled());
    EXPECT_FALSE(form->btnPrint->isEnabled());
    form->btnAdd->click();
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->pOprHint->text(), "新建记录");
    EXPECT_TRUE(form->eBuy_Name->isEnabled());
    EXPECT_EQ(form->ePre_Num->text(), "1");
    EXPECT_EQ(form->eCom_Name->text(), "总店");
    EXPECT_EQ(form->ePick_Date->text(), "2008-03-12");
    EXPECT_EQ(form->eContent->text(), "送头盔，车锁各一个。");
    EXPECT_TRUE(form->eStatement->toPlainText().startsWith("办理牌照所需身份证件"));
    EXPECT_TRUE(form->eCarPre_No->isHidden());
    EXPECT_TRUE(form->lCarPre_No->isHidden());
    for (QPushButton* idle : {form->btnAdd, form->btnModify, form->btnDel})
        EXPECT_FALSE(idle->isEnabled());
    EXPECT_TRUE(form->btnOK->isEnabled());

    // Only the first line of the remembered Content file becomes the new order's content. Here
    // that is "送脚垫", not "送雨披".
    ASSERT_TRUE(TMVars::WriteLineToFile("送脚垫\n送雨披", TMVars::EmdPath("Content")));
    form->btnCancel->click();
    form->btnAdd->click();
    EXPECT_EQ(form->eContent->text(), "送脚垫");
}

TEST_F(CarPreForm, TheEditsKeepTheirByteLimitsAndTheCarTypeIsUpperCase) {
    form->btnAdd->click();
    form->eCar_Type->setFocus();
    QTest::keyClicks(form->eCar_Type, "cbr150r");
    EXPECT_EQ(form->eCar_Type->text(), "CBR150R");
    form->eCar_Status->clear();
    form->eCar_Status->setFocus();
    // The Chinese text arrives as a committed input-method string, not as key clicks. Of its seven
    // characters, five are kept.
    QInputMethodEvent typed;
    typed.setCommitString("黑白相间的颜色");
    QCoreApplication::sendEvent(form->eCar_Status, &typed);
    EXPECT_EQ(form->eCar_Status->text(), "黑白相间的");
    // From 99 Chinese characters followed by "abc", only "ab" is kept: the limit counts bytes, not
    // characters.
    form->eStatement->setPlainText(QString(99, QChar(u'证')) + "abc");
    EXPECT_EQ(form->eStatement->toPlainText(), QString(99, QChar(u'证')) + "ab");
    form->ePrePay_Amt->clear();
    // The amount edit drops the letter and the second dot, so "12a3.4.5" becomes "123.45".
    QTest::keyClicks(form->ePrePay_Amt, "12a3.4.5");
    EXPECT_EQ(form->ePrePay_Amt->text(), "123.45");
    form->ePick_Date->clear();
    // Typed separators and letters are dropped from the date, so "2008-03x15" becomes "20080315".
    QTest::keyClicks(form->ePick_Date, "2008-03x15");
    EXPECT_EQ(form->ePick_Date->text(), "20080315");
    // Enter completes a date and moves on; a date that cannot be is refused.
    form->show();
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    // The window must be active for focus to move. "20" plus Enter is completed with the login
    // year and month, giving 2008-03-20.
    form->ePick_Date->setText("20");
    form->ePick_Date->setFocus();
    QTest::keyClick(form->ePick_Date, Qt::Key_Return);
    EXPECT_EQ(form->ePick_Date->text(), "2008-03-20");
    EXPECT_EQ(QApplication::focusWidget(), form->eAddr);
    form->ePick_Date->setText("0230");
    form->ePick_Date->setFocus();
    // The answer is queued before the key press because the date-error box appears during it. An
    // impossible date such as "0230" keeps focus on the date.
    messages().answer(ui::AnswerOk);
    QTest::keyClick(form->ePick_Date, Qt::Key_Return);
    EXPECT_EQ(messages().shown.last().text, TMVars::DateErrorText);
    EXPECT_EQ(QApplication::focusWidget(), form->ePick_Date);
}

// The total is 2 × 35000 + 300 = 70300, shown with two decimals.
TEST_F(CarPreForm, TheTotalFollowsQuantityPriceAndPlateFee) {
    form->btnAdd->click();
    form->ePre_Num->clear();
    QTest::keyClicks(form->ePre_Num, "2");
    QTest::keyClicks(form->eUnitPrice, "35000");
    QTest::keyClicks(form->ePlate_Fee, "300");
    EXPECT_EQ(form->eAll_Amt->text(), "70300.00");
}

// The checks before the save, each stopping it with its box; a passing
// order is saved.
TEST_F(CarPreForm, TheChecksStopTheSaveAtTheFirstFault) {
    const QString later = "订购日期 大于 系统日期2008-03-05，保存吗？";
    const struct {
        const char* name;
        QString buyer;
        QString idNo;
        QDate date;
        int answer; // to the box, 0 for none
        QString box;
    } cases[] = {
        {"blank ID number", "张三", "", QDate(2008, 3, 5), 0, {}},
        {"15 characters", "张三", "330102800101123", QDate(2008, 3, 5), 0, {}},
        {"16 characters", "张三", "3301028001011234", QDate(2008, 3, 5), ui::AnswerOk,
         "身份证号只能15位或18位！"},
        {"18 characters", "张三", "33010219800101123X", QDate(2008, 3, 5), 0, {}},
        {"a blank buyer", " ", "", QDate(2008, 3, 5), ui::AnswerOk, "付款人不能为空！"},
        {"a later order date kept", "张三", "", QDate(2008, 3, 6), ui::AnswerNo, later},
        {"a later order date saved", "张三", "", QDate(2008, 3, 6), ui::AnswerYes, later},
    };
    // `saved` counts the orders written so far. The row count is checked against it after every
    // case.
    int saved = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages().shown.clear();
        form->btnAdd->click();
        form->eBuy_Name->setText(c.buyer);
        form->eIDNo->setText(c.idNo);
        form->eCarPre_Date->setDate(c.date);
        if (c.answer)
            messages().answer(c.answer);
        form->btnOK->click();
        // An order is kept in entry when a box was answered with anything but Yes. A refusal
        // answered OK and a later date answered No both stay in 'A'. A box answered Yes, or no box
        // at all, saves the order.
        const bool kept = c.answer != 0 && c.answer != ui::AnswerYes;
        EXPECT_EQ(form->EditMode, kept ? QChar('A') : QChar('0'));
        EXPECT_EQ(form->btnOK->isEnabled(), kept);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(messages().shown.isEmpty());
        } else {
            ASSERT_EQ(messages().shown.size(), 1);
            EXPECT_EQ(messages().shown[0].text, c.box);
        }
        saved += kept ? 0 : 1;
        EXPECT_EQ(scalar("select count(*) from bCarPre").toInt(), saved);
        if (kept) {
            // A blank buyer means nothing has been entered, so Cancel asks nothing. Otherwise
            // Cancel asks, and Yes gives the entry up.
            if (!c.buyer.trimmed().isEmpty())
                messages().answer(ui::AnswerYes); // give up the entry
            form->btnCancel->click();
        }
    }
}

// Numbers restart with every month of the order date; the receivable
// carries the total. Firebird takes no blank date: the three date texts go
// as its empty date, which the view shows as none.
TEST_F(CarPreForm, NewOrdersAreNumberedByMonthWithTheirReceivable) {
    // The first order of March 2008 is numbered "0803-001". After the save, the form is idle and
    // cleared.
    ASSERT_TRUE(saveNew("张三", "1000"));
    EXPECT_EQ(form->PrintCarPre_No, "0803-001");
    EXPECT_TRUE(form->btnPrint->isEnabled());
    EXPECT_TRUE(TDBVar::BillSaved);
    EXPECT_FALSE(form->eBuy_Name->isEnabled());
    EXPECT_EQ(form->eBuy_Name->text(), "");
    form->btnAdd->click();
    form->eBuy_Name->setText("李四");
    form->ePick_Date->clear();
    form->btnOK->click();
    EXPECT_EQ(form->PrintCarPre_No, "0803-002");
    // The login date moves to April first, so an order dated 2008-04-01 is not later than the
    // system date and needs no box. The numbering then restarts at "0804-001".
    TMVars::SetLoginDate(QDate(2008, 4, 2));
    form->btnAdd->click();
    form->eCarPre_Date->setDate(QDate(2008, 4, 1));
    form->eBuy_Name->setText("王五");
    form->btnOK->click();
    EXPECT_EQ(form->PrintCarPre_No, "0804-001");

    EXPECT_EQ(receivable("0803-001").toDouble(), 1000);
    // Each of the three buyers gets one receivable and one client in U1.
    EXPECT_EQ(scalar("select count(*) from aShouldGet where ComUnit_ID='U1'"), "3");
    EXPECT_EQ(scalar("select count(distinct Client_ID) from aClient where ComUnit_ID='U1'"), "3");
    // The cleared pick date is stored as 1900-01-01. The view shows NULL for it, so `coalesce`
    // yields 'none'.
    EXPECT_EQ(scalar("select cast(Pick_Date as date) from bCarPre where CarPre_No='0803-002'"), "1900-01-01");
    EXPECT_EQ(scalar("select cast(BuySign_Date as date) from bCarPre where CarPre_No='0803-002'"),
              "1900-01-01");
    EXPECT_EQ(scalar("select coalesce(Pick_Date, 'none') from V_bCarPre where CarPre_No='0803-002'"), "none");
    EXPECT_EQ(scalar("select cast(Pick_Date as date) from bCarPre where CarPre_No='0803-001'"), "2008-03-12");
}

TEST_F(CarPreForm, ANewOrderStartsWithTheStatementLastSaved) {
    form->btnAdd->click();
    form->eBuy_Name->setText("张三");
    form->eStatement->setPlainText("证件由购车人提供。\n逾期不提车者订金不退。");
    form->btnOK->click();
    ASSERT_EQ(form->EditMode, QChar('0'));
    EXPECT_EQ(scalar("select Statement from bCarPre"), "证件由购车人提供。\n逾期不提车者订金不退。");
    form->btnAdd->click();
    EXPECT_EQ(form->eStatement->toPlainText(), "证件由购车人提供。\n逾期不提车者订金不退。");
}

// Modify loads the chosen order and saves it under its number; delete takes
// the receivable with it and leaves nothing to print.
TEST_F(CarPreForm, ModifyAndDeleteWorkOnTheChosenOrderWithItsReceivable) {
    // `planRow` makes the selection popup choose "0803-001". The price is loaded with two
    // decimals, and the never-set sign date comes back empty.
    ASSERT_TRUE(saveNew("张三", "1000"));
    popups.planRow({"0803-001"});
    form->btnModify->click();
    EXPECT_EQ(form->EditMode, QChar('E'));
    EXPECT_EQ(form->pOprHint->text(), "修改记录");
    EXPECT_FALSE(form->eCarPre_No->isHidden());
    EXPECT_EQ(form->eCarPre_No->text(), "0803-001");
    EXPECT_EQ(form->eBuy_Name->text(), "张三");
    EXPECT_EQ(form->eUnitPrice->text(), "1000.00");
    EXPECT_EQ(form->ePre_Num->text(), "1");
    EXPECT_EQ(form->ePick_Date->text(), "2008-03-12");
    EXPECT_EQ(form->eBuySign_Date->text(), "");
    EXPECT_TRUE(form->btnPrint->isEnabled());
    // Raising the price to 1500 updates the same receivable and does not add an order.
    form->eUnitPrice->setText("1500");
    form->CacuAllAmt();
    form->btnOK->click();
    EXPECT_EQ(form->PrintCarPre_No, "0803-001");
    EXPECT_EQ(receivable("0803-001").toDouble(), 1500);
    EXPECT_EQ(scalar("select count(*) from bCarPre"), "1");

    popups.planRow({"0803-001"});
    form->btnDel->click();
    EXPECT_EQ(form->EditMode, QChar('D'));
    EXPECT_FALSE(form->eBuy_Name->isEnabled());
    EXPECT_TRUE(form->btnOK->isEnabled());
    // The delete asks for confirmation. No leaves the order, and Yes removes the order together
    // with its receivable.
    messages().answer(ui::AnswerNo);
    form->btnOK->click();
    EXPECT_EQ(scalar("select count(*) from bCarPre"), "1");
    messages().answer(ui::AnswerYes);
    form->btnOK->click();
    EXPECT_EQ(messages().shown.last().text, "确实要删除这条记录吗？");
    EXPECT_EQ(scalar("select count(*) from bCarPre"), "0");
    EXPECT_EQ(receivable("0803-001"), "");
    EXPECT_FALSE(form->btnPrint->isEnabled());
    EXPECT_EQ(form->EditMode, QChar('0'));
}

// Numbers restart in every unit: another unit's order of the same number is
// neither offered nor loaded.
TEST_F(CarPreForm, AnotherUnitsOrderIsNeitherOfferedNorLoaded) {
    // Another unit's order carries the same number.
    database.exec(
        "insert into bCarPre (ComUnit_ID, CarPre_No, CarPre_Date, Buy_Name) values ('U2', '0803-001', "
        "'2008-03-01', '别家')");
    form->btnModify->click();
    ASSERT_EQ(popups.calls.size(), 1);
    QSqlQuery offered(database.database.connection());
    // The popup's own SQL is run directly. It must return no row for U1, so nothing is chosen and
    // the form stays idle.
    ASSERT_TRUE(offered.exec(popups.last().request.sql));
    EXPECT_FALSE(offered.next()) << popups.last().request.sql.toStdString();
    EXPECT_EQ(form->EditMode, QChar('0'));

    // Loading the number directly also finds nothing, because the load is limited to the current
    // unit.
    form->LoadCarPreOrder("0803-001");
    EXPECT_EQ(form->eBuy_Name->text(), "");
    EXPECT_FALSE(form->btnPrint->isEnabled());
}

TEST_F(CarPreForm, PrintsTheOrderLastSavedAndOtherwiseSaysItIsNotInstalled) {
    QStringList printed;
    // The binding records the SQL and number it is called with, in place of a real print.
    bindings().printCarPreOrder = [&](const QString& sql, const QString& number) {
        printed << sql << number;
    };
    form->btnPrint->setEnabled(true);
    // With nothing loaded or saved, there is no number to print. So even with the button enabled,
    // the binding is not called.
    form->btnPrint->click();
    EXPECT_TRUE(printed.isEmpty()) << "nothing loaded or saved yet";
    ASSERT_TRUE(saveNew("张三"));
    form->btnPrint->click();
    EXPECT_EQ(printed, QStringList({" select * from V_bCarPre where 1=1 ", "0803-001"}));
    // Without a binding, printing shows only the not-installed message.
    bindings().printCarPreOrder = nullptr;
    messages().answer(ui::AnswerOk);
    form->btnPrint->click();
    EXPECT_EQ(messages().shown.last().text, "此功能尚未安装");
}

// Cancel and closing ask only while something is entered.
TEST_F(CarPreForm, CancelAndCloseAskOnlyAboutAnEnteredOrder) {
    form->show();
    form->btnAdd->click();
    // An Add with nothing typed is cancelled without asking.
    form->btnCancel->click();
    EXPECT_EQ(form->EditMode, QChar('0'));
    EXPECT_FALSE(form->btnOK->isEnabled());
    form->btnAdd->click();
    form->eBuy_Name->setText("张三");
    messages().answer(ui::AnswerNo); // keep editing
    form->btnCancel->click();
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_EQ(form->eBuy_Name->text(), "张三");
    // Answering Cancel to the unsaved-data question refuses the close. F5 then saves the entry.
    messages().answer(ui::AnswerCancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(messages().shown.last().text, "数据尚未保存，要保存吗？");
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(form->EditMode, QChar('0')) << "F5 saves";
    EXPECT_EQ(scalar("select Buy_Name from bCarPre"), "张三");
}

// The quote in "O'Neil" is doubled inside the literals. The expected call also carries a value
// derived from the buyer's name, 'ONEILZ', right after the name. That makes the call one value
// longer than the order.
TEST(CarPreSql, OnSqlServerTheProcedureIsCalledWithItsValuesInOrder) {
    TempWorkstation ws;
    SqlServerTexts texts;
    carpre::CarPreOrder order{
        'A',      "U1",  "",     "2008-03-05", "000001", "O'Neil 张",       "500", "2",    "35000",  "CBR",
        "红",     "浙A", "300",  "70300.00",   "138",    "330102800101123", "",    "西湖", "送头盔", "声明",
        "O'Neil", "",    "总店", "",           "op",     "2008-03-05"};
    const QString call = carpre::BuildCarPreSaveSql(order);
    EXPECT_EQ(call,
              "exec P_bCarPre  'A','U1','','2008-03-05','000001','O''Neil 张','ONEILZ','500','2','35000',"
              "'CBR','红','浙A','300','70300.00','138','330102800101123','','西湖','送头盔','声明','O''Neil',"
              "'','总店','','op','2008-03-05' ");
    // The number is the first value of the batch's first result set: the
    // procedure's own select comes before the closing one.
    TDBVar::BillSaveRequest request;
    request.unitId = "U1";
    request.numberStatement = call;
    // The batch switches on XACT_ABORT and takes the unit's lock before the call. It ends with
    // `select 0` after the commit.
    EXPECT_EQ(TDBVar::BillSaveBatchSql(request, true), " SET XACT_ABORT ON begin tran " +
                                                           TDBVar::BillSaveLockSql("U1") + " " + call +
                                                           "  commit tran select 0 ");
}

// With ZQ_SHOT_DIR set, writes "vehicle-order.png" there (run under a real
// display), and checks that no caption is cut off.
TEST_F(CarPreForm, Shots) {
    // The test is skipped unless the folder is set. Design fonts are substituted so that label
    // widths match the layout.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    ASSERT_TRUE(saveNew("张三", "35000"));
    popups.planRow({"0803-001"});
    form->setWindowTitle("车辆订购单");
    form->show();
    form->btnModify->click();
    form->eCar_Type->setText("CBR150R");
    form->eCar_Status->setText("珍珠白");
    form->ePre_Num->setText("2");
    form->ePlate_Name->setText("浙A");
    form->ePlate_Fee->setText("300");
    form->CacuAllAmt();
    form->ePrePay_Amt->setText("5000.00");
    form->eTel->setText("13800138000");
    form->eIDNo->setText("33010219800101123X");
    form->eAddr->setText("杭州市西湖区文三路100号");
    form->eBuySign_Name->setText("张三");
    form->eBuySign_Date->setText("2008-03-05");
    form->eComSign_Date->setText("2008-03-05");
    QCoreApplication::processEvents();
    // Every visible label with text must fit its width, and buttons may fall short by up to 12
    // pixels.
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->objectName().toStdString();
        }
    }
    for (const QPushButton* button : form->findChildren<QPushButton*>())
        EXPECT_LE(button->sizeHint().width(), button->width() + 12) << button->objectName().toStdString();
    EXPECT_TRUE(form->grab().save(folder + "/vehicle-order.png"));
}
