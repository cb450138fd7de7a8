// The cashier shift change as the menu opens it: the amount handed over is
// booked into the unit's cash book before the drawer's total takes the
// remainder, so a failed booking changes nothing; the handover note lists
// the operator's takings of the day.

#include "sales/ChangeCasher/ChangeCasher.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "platform/ui/Layout.h"
#include "sales/Register.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/MenuDialogs.h"
#include "support/FixedClock.h"
#include "support/RecordingShell.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Each test runs against unit 01, whose cash book holds one seeded row with a balance of 120, and
// a drawer total of 500 in NowCasherAmt.emd; rights, drawer openings and main window commands are
// recorded here rather than reaching the shell.
class ShiftChange : public ServicesFixture {
  protected:
    ShiftChange() {
        registerSales();
        // Any right code listed in refusedRights is refused and every other one is granted, so a
        // test refuses a single right by adding its code.
        bindings().rightCheck = [this](const QString& code) { return !refusedRights.contains(code); };
        // Each drawer opening is counted instead of reaching a device; the drawer test expects two
        // per run when the right is held, one for the button and one for F7.
        bindings().openCashBox = [this] { ++drawerKicks; };
        // Main window commands are recorded and reported as handled; a completed change leaves
        // exactly "NReLog" here, while a stopped one leaves nothing.
        setMainWindowCommands([this](const QString& item) {
            windowCommands << item;
            return true;
        });
        // This name becomes Input_Man of the booked cash book row, as the first test checks.
        TsOperator.Operator_Name = "店长";
        database.exec("insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')");
        // The unit's cash book holds 120 before the change.
        database.exec("insert into aCashFlow(ComUnit_ID,List_No,Biz_Type,Biz_Time,Add_Amt,Rid_Amt,HoldAmt,"
                      "Input_Man,Remark) values('01',1,'期初','2006-01-19 08:00:00',120,0,120,'店长','')");
        // The drawer's total before the change: eNowAmt shows it, and handing over 450 leaves 50
        // as the remainder.
        ws.write("NowCasherAmt.emd", "500\n");
    }
    // TSysPara and the DB var state are process-wide, so they are reset here to keep one test's
    // changes out of the next.
    ~ShiftChange() override {
        setMainWindowCommands({});
        TDBVar::resetState();
        TSysPara = TSysParaRecord();
    }

    // Opens the shift change through the menu's opener, runs the user's part
    // on the shown dialog and closes it when the user's part left it open.
    bool run(const std::function<void(TChangeCasher_F&)>& user) {
        // A zero-delay timer fires once the dialog's modal loop is processing events, so at that
        // point activeModalWidget is the shift change dialog; if no dialog is shown, the user's
        // part never runs.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TChangeCasher_F*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            user(*dialog);
            // ShiftChanged is read before the close so that a stopped change can be told apart
            // from one that changed the shift but left the dialog open.
            stillOpen = dialog->isVisible();
            if (stillOpen) {
                shiftChangedWhileOpen = dialog->property("ShiftChanged").toBool();
                dialog->close();
            }
        });
        // The second argument is the day text the first status panel shows, as the first test
        // expects "星期五 2006-01-20".
        return runCashierShiftChange("收银员交班", "星期五 2006-01-20");
    }

    // The file holds the total followed by a newline, so the value is trimmed before it is
    // compared.
    QString cashFile() { return QString::fromUtf8(ws.read("NowCasherAmt.emd")).trimmed(); }
    // Row 1 is the seeded one, so this counts only the rows the shift change booked.
    QString bookedRows() {
        return committedText("select count(*) from aCashFlow where ComUnit_ID='01' and List_No>1");
    }

    // Fixes the time the second status panel shows ("时间 17:45:30") and the Biz_Time of the booked
    // row.
    FixedClock clock{QDateTime(QDate(2006, 1, 20), QTime(17, 45, 30))};
    RecordingShell shell;
    QStringList windowCommands;
    QStringList refusedRights;
    int drawerKicks = 0;
    // Set only by run(): whether the user's part left the dialog visible.
    bool stillOpen = false;
    // Meaningful only when stillOpen is true; otherwise it keeps its last value.
    bool shiftChangedWhileOpen = false;
};

TEST_F(ShiftChange, TheHandedOverCashIsBookedAndTheRemainderStartsTheNextShift) {
    QString remainder, panels;
    // No answers the question about showing the note, and Ok closes the message confirming the
    // booking.
    messages.port.answer(ui::AnswerNo).answer(ui::AnswerOk);
    const bool changed = run([&](TChangeCasher_F& dialog) {
        EXPECT_EQ(dialog.eNowAmt->text(), "500");
        dialog.eRidAmt->setText("450");
        remainder = dialog.eRemainAmt->text();
        panels = dialog.findChild<QLabel*>("StatusPanel0")->text() + " | " +
                 dialog.findChild<QLabel*>("StatusPanel1")->text();
        dialog.btnOK->click();
    });

    EXPECT_TRUE(changed);
    EXPECT_FALSE(stillOpen);
    // The remainder is 500 minus 450, shown with two decimals.
    EXPECT_EQ(remainder, "50.00");
    EXPECT_EQ(panels, "星期五 2006-01-20 | 时间 17:45:30");
    EXPECT_EQ(committedValue("select Add_Amt from aCashFlow where ComUnit_ID='01' and List_No=2").toDouble(),
              450);
    // The new balance is the seeded 120 plus the 450 handed over.
    EXPECT_EQ(committedValue("select HoldAmt from aCashFlow where ComUnit_ID='01' and List_No=2").toDouble(),
              570);
    // The remark carries the drawer total from before the change.
    EXPECT_EQ(
        committedText(
            "select Biz_Type||'/'||cast(Rid_Amt as integer)||'/'||Input_Man||'/'||Remark from aCashFlow "
            "where ComUnit_ID='01' and List_No=2"),
        "零售营业额/0/店长/交班前钱箱金额500元");
    // The drawer file takes the remainder in its general format, "50" rather than "50.00".
    EXPECT_EQ(cashFile(), "50");
    EXPECT_EQ(windowCommands, QStringList{"NReLog"});
    EXPECT_EQ(messages.port.shown.last().text, "处理金额已加到流水帐");
}

// Yes at the question writes the note before the booking; without a backup
// folder it goes into the workstation folder.
TEST_F(ShiftChange, AnEmptyAmountBooksNothingHandedOverAndKeepsTheDrawer) {
    // Yes at the note question, then Ok at the booking message.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    EXPECT_TRUE(run([](TChangeCasher_F& dialog) { dialog.btnOK->click(); }));
    // The note is handed to the shell to open; the opening is recorded, not performed.
    EXPECT_EQ(shell.requests, QStringList{"open " + ws.path("交班条.txt")});
    // A row is still booked, with 0 added, so the balance stays at 120.
    EXPECT_EQ(committedValue("select Add_Amt from aCashFlow where ComUnit_ID='01' and List_No=2").toDouble(),
              0);
    EXPECT_EQ(committedValue("select HoldAmt from aCashFlow where ComUnit_ID='01' and List_No=2").toDouble(),
              120);
    EXPECT_EQ(cashFile(), "500");
}

// Whatever stops the change leaves the cash book, the drawer's total and the
// login as they were, and the dialog open for another try.
TEST_F(ShiftChange, AStoppedChangeBooksNothingAndKeepsTheDrawer) {
    // answer is the scripted reply to the note question, where -1 means the question is never
    // reached; message is the first text expected to be shown, and nullptr means the database
    // error is checked instead.
    struct Case {
        const char* name;
        const char* handedOver;
        int answer;
        const char* message;
        bool failingInsert;
    };
    // The failing insert comes last because its trigger stays in the database and would make any
    // later case fail too.
    const Case cases[] = {
        {"more than the drawer holds", "600", -1, "余额不能为负数", false},
        {"cancel at the note question", "450", ui::AnswerCancel, "显示交班条吗？", false},
        {"a failing insert", "450", ui::AnswerNo, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The trigger raises the exception on every insert into aCashFlow, so the booking fails
        // inside the database.
        if (c.failingInsert) {
            database.exec("create exception E_NO_CASHFLOW 'no cash flow'");
            database.exec("create trigger T_NO_CASHFLOW for aCashFlow before insert as begin exception "
                          "E_NO_CASHFLOW; end");
        }
        // Replies are queued in the order the dialog asks for them: the question's answer first,
        // then Ok for an error message; the case with too large an amount only gets the Ok.
        if (c.answer >= 0)
            messages.port.answer(c.answer);
        if (c.failingInsert || c.answer < 0)
            messages.port.answer(ui::AnswerOk);
        // Cleared per case so that first() is this case's first message and not one left over from
        // an earlier case.
        messages.port.shown.clear();
        windowCommands.clear();
        QString remainder;
        const bool changed = run([&](TChangeCasher_F& dialog) {
            dialog.eRidAmt->setText(c.handedOver);
            dialog.btnOK->click();
            remainder = dialog.eRemainAmt->text();
        });
        EXPECT_FALSE(changed);
        EXPECT_TRUE(stillOpen);
        EXPECT_FALSE(shiftChangedWhileOpen);
        // No row beyond the seeded one, and the drawer still holds 500: nothing was booked and
        // nothing was carried over.
        EXPECT_EQ(bookedRows(), "0");
        EXPECT_EQ(cashFile(), "500");
        EXPECT_TRUE(windowCommands.isEmpty());
        ASSERT_FALSE(messages.port.shown.isEmpty());
        // In the failing insert case the database's message names the exception raised by the
        // trigger.
        if (c.message)
            EXPECT_EQ(messages.port.shown.first().text, c.message);
        else
            EXPECT_TRUE(messages.port.shown.last().text.contains("E_NO_CASHFLOW"))
                << messages.port.shown.last().text.toStdString();
        // No note was opened, not even in the case that was cancelled at the note question.
        EXPECT_TRUE(shell.requests.isEmpty());
    }
}

TEST_F(ShiftChange, TheAdjustmentNeedsItsRightAndRewritesTheDrawersTotal) {
    // Without the WH right, the adjustment panel stays hidden when its button is clicked.
    refusedRights << "WH";
    run([&](TChangeCasher_F& dialog) {
        dialog.btnGoChange->click();
        EXPECT_TRUE(dialog.pChangeAmt->isHidden());
    });
    refusedRights.clear();
    // One Ok for the empty-amount warning, one for the success message.
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    run([&](TChangeCasher_F& dialog) {
        const int shortHeight = dialog.height();
        dialog.btnGoChange->click();
        EXPECT_FALSE(dialog.pChangeAmt->isHidden());
        // Showing the panel makes the dialog taller by exactly the panel's height.
        EXPECT_EQ(dialog.height(), shortHeight + dialog.pChangeAmt->height());
        EXPECT_EQ(dialog.eChangedAmt->text(), "500");
        // An empty adjustment is refused with "请输入调整金额"; the total is changed only by the second
        // click, with 480.5.
        dialog.eChangedAmt->clear();
        dialog.btnChangeAmt->click();
        dialog.eChangedAmt->setText("480.5");
        dialog.btnChangeAmt->click();
        // The adjusted amount becomes the drawer's current amount and, as checked below, the
        // file's content.
        EXPECT_EQ(dialog.eNowAmt->text(), "480.5");
    });
    EXPECT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown.value(0).text, "请输入调整金额");
    EXPECT_EQ(messages.port.shown.value(1).text, "调整成功");
    EXPECT_EQ(cashFile(), "480.5");
}

TEST_F(ShiftChange, TheDrawerOpensByButtonAndF7OnlyWithItsRight) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        drawerKicks = 0;
        // Y1 is the right the drawer opening needs; without it, neither the button nor F7 reaches
        // the drawer.
        refusedRights = allowed ? QStringList{} : QStringList{"Y1"};
        run([](TChangeCasher_F& dialog) {
            dialog.btnOpenCashBox->click();
            QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &f7);
        });
        EXPECT_EQ(drawerKicks, allowed ? 2 : 0);
    }
}

TEST_F(ShiftChange, TheAmountsTakeUnsignedNumbersAndEnterMovesOn) {
    run([](TChangeCasher_F& dialog) {
        dialog.eRidAmt->setFocus();
        // The field takes unsigned numbers only, so the minus sign and the letter are dropped:
        // "4-a5.5" becomes 45.5, which leaves a remainder of 500 - 45.5 = 454.50.
        QTest::keyClicks(dialog.eRidAmt, "4-a5.5");
        EXPECT_EQ(dialog.eRidAmt->text(), "45.5");
        EXPECT_EQ(dialog.eRemainAmt->text(), "454.50");
        // Return moves the focus from the handed-over amount on to the remainder.
        QTest::keyClick(dialog.eRidAmt, Qt::Key_Return);
        EXPECT_EQ(dialog.focusWidget(), dialog.eRemainAmt);
    });
}

TEST_F(ShiftChange, TheClockTicksOnTheSecondPanel) {
    run([](TChangeCasher_F& dialog) {
        // A newer FixedClock takes over while it is in scope, and the timer handler is called
        // directly, without waiting for the timer.
        FixedClock later(QDateTime(QDate(2006, 1, 20), QTime(17, 46, 1)));
        dialog.Timer1Timer();
        EXPECT_EQ(dialog.StatusPanel1->text(), "时间 17:46:01");
        EXPECT_TRUE(dialog.Timer1->isActive());
    });
}

// The note counts only the first rows of today's bills of the logged-in
// operator in this unit.
TEST_F(ShiftChange, TheHandoverNoteListsTheOperatorsTakingsOfTheDay) {
    // With a backup folder set, the note is written there instead of into the workstation folder.
    TrSetup.UserFolder = ws.folder() + "backup";
    QDir().mkpath(TrSetup.UserFolder);
    // The unit name and the salesman word set here appear in the golden note.
    TDBVar::state().CurComUnit_Name = "总店";
    TSysPara.SellerTitle = "营业员";
    // An operator name with a quote reaches the statements quoted.
    TsOperator.Operator_Name = "O'Neil";
    // In unit 01 on 2006-01-20, O'Neil has three rows: XS1 with two rows (35.5 and 99) and XS2
    // with one row (120), paid in the two modes 91 and 92.
    for (const char* sql : {
             "insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values('01','茶叶')",
             "insert into aMaterial(Material_ID,Material_Name,MidType_ID,Material_BigType) "
             "values('P1','绿茶','-','01')",
             "insert into aMaterial(Material_ID,Material_Name,MidType_ID) values('P2','杯子','-')",
             "insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(91,'现金')",
             "insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(92,'刷卡')",
             "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OReal_Amt,Input_Date,"
             "Input_Man,Co_Seller,AmtMode_ID) "
             "values('01',1,'XS1',1,'P1',35.5,'2006-01-20','O''Neil','小王',91)",
             "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OReal_Amt,Input_Date,"
             "Input_Man,Co_Seller,AmtMode_ID) "
             "values('01',2,'XS1',2,'P2',99,'2006-01-20','O''Neil','小王',91)",
             "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OReal_Amt,Input_Date,"
             "Input_Man,Co_Seller,AmtMode_ID) "
             "values('01',3,'XS2',1,'P2',120,'2006-01-20','O''Neil','小李',92)",
             // Another day, another operator, another unit: left out.
             "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OReal_Amt,Input_Date,"
             "Input_Man,Co_Seller,AmtMode_ID) values('01',4,'XS3',1,'P1',7,'2006-01-19','O''Neil','小王',91)",
             "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OReal_Amt,Input_Date,"
             "Input_Man,Co_Seller,AmtMode_ID) values('01',5,'XS4',1,'P1',8,'2006-01-20','收银员','小王',91)",
             "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OReal_Amt,Input_Date,"
             "Input_Man,Co_Seller,AmtMode_ID) values('02',6,'XS5',1,'P1',9,'2006-01-20','O''Neil','小王',91)",
         })
        database.exec(sql);
    run([](TChangeCasher_F& dialog) {
        dialog.eRidAmt->setText("450");
        // The print button writes the note and has the shell open it; the button stays enabled
        // afterwards.
        dialog.btnPrnBar->click();
        EXPECT_TRUE(dialog.btnPrnBar->isEnabled());
    });
    const QString path = TrSetup.UserFolder + "/交班条.txt";
    EXPECT_EQ(shell.requests, QStringList{"open " + path});
    QFile note(path);
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    QFile golden(qEnvironmentVariable("ZQ_TEST_DATA") + "/sales/handover/note.txt");
    // With ZQ_UPDATE_GOLDEN set, the note is copied over the golden file and the test ends without
    // comparing.
    if (!qEnvironmentVariableIsEmpty("ZQ_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(golden).path());
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(note.readAll());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(note.readAll()), QString::fromUtf8(golden.readAll()));
}

// With ZQ_SHOT_DIR set, writes "shift-change.png" there, the adjustment panel
// open (run under a real display).
TEST_F(ShiftChange, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    // Skipped without a folder, since the shot needs a real display.
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    run([&](TChangeCasher_F& dialog) {
        dialog.eRidAmt->setText("450");
        dialog.btnGoChange->click();
        EXPECT_TRUE(dialog.grab().save(folder + "/shift-change.png"));
    });
}

} // namespace
