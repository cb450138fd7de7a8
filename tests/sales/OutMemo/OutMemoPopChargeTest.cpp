// The payment popup of a new bill on the cashier desk: what the cashier's
// cash does to the bill's payment mode, amount received and debt, the change
// display that follows, and what is spoken.

#include "OutMemoGoodsFixture.h"

#include "core/records/DBVarState.h"
#include "platform/ui/Layout.h"
#include "sales/PopCharge/PopCharge.h"
#include "sales/PopChargeRlt/PopChargeRlt.h"
#include "support/RecordingShell.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs the script of each popup or change display once its modal loop
// runs, and closes what the script left open, so no test waits on a window.
class ModalScripts : public QObject {
  public:
    // Filters the events of every object in the application, so a popup built deep inside
    // PopChargeForm is seen without any handle to it; the destructor removes the filter again.
    ModalScripts() { qApp->installEventFilter(this); }
    ~ModalScripts() override { qApp->removeEventFilter(this); }

    // Default script: cancel the popup, so a test that sets no script still gets back from the
    // modal call.
    std::function<void(TPopCharge_F&)> payment = [](TPopCharge_F& popup) { popup.btnCancel->click(); };
    // Default for the change display is Enter, which TheChangeDisplayClosesOnACharacterOrAClick
    // shows closes it.
    std::function<void(TPopChargeRlt_F&)> display = [](TPopChargeRlt_F& shown) {
        QTest::keyClick(&shown, Qt::Key_Return);
    };
    // Counts the change displays shown; each test that reads it resets it to 0 before calling
    // PopChargeForm.
    int displays = 0;
    // Set when a script returns with its window still visible; nothing here resets it, so one
    // stray window fails every later check on it in the same test.
    bool leftOpen = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only Show events matter, and every path returns false, so each event still reaches its
        // target unchanged.
        if (event->type() != QEvent::Show)
            return false;
        // singleShot(0) defers the script until control is back in an event loop, which is the
        // dialog's own modal loop once it runs; tying the timer to the window drops it if the
        // window goes first.
        if (auto* popup = qobject_cast<TPopCharge_F*>(watched))
            QTimer::singleShot(0, popup, [this, popup] { run(payment, *popup); });
        else if (auto* shown = qobject_cast<TPopChargeRlt_F*>(watched)) {
            // Counted at Show time, so a display counts even if its script fails.
            ++displays;
            QTimer::singleShot(0, shown, [this, shown] { run(display, *shown); });
        }
        return false;
    }

  private:
    // One helper serves both window types: the test's script drives the window, and a window still
    // visible afterwards is flagged and closed, which ends its modal loop.
    template <class F> void run(const std::function<void(F&)>& script, F& window) {
        script(window);
        if (window.isVisible()) {
            leftOpen = true;
            window.close();
        }
    }
};

class OutMemoPopCharge : public OutMemoGoodsForm {
  protected:
    // A desk sale of the given total, paid in cash ("1").
    void deskBill(const QString& total, bool realAmtLeftEmpty = false) {
        // "Y" makes the bill a desk sale; TheChangeDisplayFollowsItsSwitch clears it to test a
        // bill off the desk.
        form->FIsPos = "Y";
        form->pCharge->show();
        form->eAmtMode_ID->setText("1");
        form->eOShould_Amt->setText(total);
        // With OutRealAmtNULL or AccDefAmt the amount received starts empty; otherwise it starts
        // equal to the total.
        form->eOReal_Amt->setText(realAmtLeftEmpty ? QString() : total);
        // OK starts disabled; the tests expect it enabled again only when the payment is not
        // confirmed.
        form->btnOK->setEnabled(false);
    }

    // Joins the text of every message box shown with " | ", so no box gives "" and two boxes must
    // match in order.
    QString boxes() const {
        QStringList seen;
        for (const ScriptedMessages::Shown& box : messages.port.shown)
            seen << box.text;
        return seen.join(" | ");
    }

    // A fixture member, so its filter is installed for exactly the life of each test.
    ModalScripts scripts;
};

// Both come by class name: the popup a 433 × 380 dialog in large type, the
// display the same size without a border.
TEST_F(OutMemoPopCharge, ThePopupsByClassName) {
    // Built by class name through the form bindings; the dynamic_cast proves the name maps to the
    // popup class.
    const std::unique_ptr<ui::Form> popup = bindings().forms.create("TPopCharge_F");
    auto* payment = dynamic_cast<TPopCharge_F*>(popup.get());
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->size(), QSize(433, 380));
    EXPECT_FALSE(payment->windowFlags() & Qt::FramelessWindowHint);
    // Each of these eight labels and fields must be 29 pixels and bold; the object name in the
    // failure message says which one broke.
    for (QWidget* large : std::initializer_list<QWidget*>{
             payment->lAmtMode_Name, payment->eAmtMode_Name, payment->lAmtSum, payment->eAmtSum,
             payment->lAmt, payment->eAmt, payment->lChange, payment->eChange}) {
        EXPECT_EQ(large->font().pixelSize(), 29) << large->objectName().toStdString();
        EXPECT_TRUE(large->font().bold()) << large->objectName().toStdString();
    }
    // The mode code field is hidden; the cashier sees only the mode name box.
    EXPECT_TRUE(payment->eAmtMode_ID->isHidden());
    const std::unique_ptr<ui::Form> display = bindings().forms.create("TPopChargeRlt_F");
    ASSERT_TRUE(dynamic_cast<TPopChargeRlt_F*>(display.get()));
    EXPECT_EQ(display->size(), QSize(433, 380));
    EXPECT_TRUE(display->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(OutMemoPopCharge, TheCashDecidesModeAmountReceivedAndDebt) {
    // The two exact prompts; boxes() must equal one of them, or "" when nothing is asked.
    const QString shortPaid = "少收了钱，付款方式将改为 [欠款]，保存吗？";
    const QString noCash = "收现0，付款方式将改为 [未付款]，保存吗？";
    // Defaults: a total of 100 in mode "1", which opens as "现金|100"; desk reads
    // mode|cash|change|received|debt.
    struct Case {
        const char* name;
        QString total = "100";
        QString para = {}; // "null": OutRealAmtNULL, "finance": AccDefAmt
        QString mode = "1";
        QString typed = {};
        QList<int> answers = {};
        // The popup as it opened: mode name and total; then the cash typed.
        QString opened = "现金|100";
        QString cash = {};
        // The value PopChargeForm must return, which is also the expected SavedFlag.
        bool confirmed = true;
        // The desk afterwards: mode, cash, change, amount received, debt.
        QString desk = {};
        QString display = {};
        QString asked = {};
        bool focusBack = false;
    } cases[] = {
        {.name = "more cash than the total gives change and keeps the total as received",
         .typed = "120",
         .cash = "120",
         .desk = "1|120|20.00|100|0.00",
         .display = "现金|100|120|20.00"},
        {.name = "less cash answered Yes makes a debt",
         .typed = "80",
         .answers = {6},
         .cash = "80",
         .desk = "0|80|0.00|80|20.00",
         .display = "欠款|100|80|",
         .asked = shortPaid},
        {.name = "less cash answered No goes back to the cash",
         .typed = "80",
         .answers = {7},
         .cash = "80",
         .confirmed = false,
         .desk = "1|||100|0.00",
         .asked = shortPaid,
         .focusBack = true},
        {.name = "no cash answered Yes leaves the bill unpaid",
         .answers = {6},
         .desk = "5|0|0.00|0|100.00",
         .display = "未付款|100|0|",
         .asked = noCash},
        {.name = "exactly the total receives the cash with no change",
         .typed = "100",
         .cash = "100",
         .desk = "1|100|0.00|100|0.00",
         .display = "现金|100|100|"},
        {.name = "a return takes a minus sign",
         .total = "-100",
         .typed = "-100",
         .opened = "现金|-100",
         .cash = "-100",
         .desk = "1|-100|0.00|-100|0.00",
         .display = "现金|-100|-100|"},
        {.name = "a sale drops a minus sign",
         .typed = "-120",
         .cash = "120",
         .desk = "1|120|20.00|100|0.00",
         .display = "现金|100|120|20.00"},
        {.name = "a mode missing from the list opens on the second mode",
         .mode = "77",
         .typed = "120",
         .opened = "欠款|100",
         .cash = "120",
         .desk = "0|120|20.00|100|0.00",
         .display = "欠款|100|120|20.00"},
        {.name = "an amount received left empty by OutRealAmtNULL is the total",
         .para = "null",
         .typed = "120",
         .cash = "120",
         .desk = "1|120|20.00|100|0.00",
         .display = "现金|100|120|20.00"},
        {.name = "with AccDefAmt the change counts from the total, the amount stays finance's",
         .para = "finance",
         .typed = "120",
         .cash = "120",
         .desk = "1|120|20.00||100.00",
         .display = "现金|100|120|20.00"},
    };
    // PopAmtPos is on, so every confirmed desk case shows the change display and fills display.
    TSysPara.PopAmtPos = "Y";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newForm();
        // Both switches are reset each case, because TSysPara keeps its values across iterations.
        TSysPara.OutRealAmtNULL = c.para == "null" ? "Y" : "";
        TSysPara.AccDefAmt = c.para == "finance" ? "Y" : "";
        deskBill(c.total, !c.para.isEmpty());
        // Set after deskBill, so a code such as "77" that is missing from the mode list reaches
        // the popup.
        form->eAmtMode_ID->setText(c.mode);
        // Boxes from the previous case are cleared; the queued answers are consumed by the
        // prompts, with the case names pairing 6 with Yes and 7 with No.
        messages.port.shown.clear();
        for (int answer : c.answers)
            messages.port.answer(answer);
        // Captured by reference and left empty when a window never shows, as in the No case, whose
        // display is expected to be "".
        QString opened, cash, display;
        bool focusBack = false;
        scripts.payment = [&](TPopCharge_F& popup) {
            opened = popup.eAmtMode_Name->currentText() + "|" + popup.eAmtSum->text();
            QTest::keyClicks(popup.eAmt, c.typed);
            // Read after typing: for the sale, "-120" typed yields "120", while the return keeps
            // "-100".
            cash = popup.eAmt->text();
            // Enter confirms; a popup still visible means No was answered, so the script checks
            // that focus went back to the cash field and then cancels.
            QTest::keyClick(popup.eAmt, Qt::Key_Return);
            if (!popup.isVisible())
                return;
            focusBack = popup.focusWidget() == popup.eAmt;
            popup.btnCancel->click();
        };
        scripts.display = [&](TPopChargeRlt_F& shown) {
            display = QStringList{shown.lAmtMode_Name->text(), shown.lAmtSum->text(), shown.lAmt->text(),
                                  shown.lChange->text()}
                          .join('|');
            QTest::keyClick(&shown, Qt::Key_Return);
        };
        // The save's order: the amount received is settled before the
        // checks, the popup comes after them.
        form->TakeReceivableAsReceived();
        // Total 100, 120 typed gives change 20.00 with received 100 and debt 0.00; 80 answered Yes
        // gives mode 0, received 80 and debt 20.00.
        EXPECT_EQ(form->PopChargeForm(), c.confirmed);
        EXPECT_FALSE(scripts.leftOpen);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(cash, c.cash);
        EXPECT_EQ(QStringList({form->eAmtMode_ID->text(), form->eAmt->text(), form->eChange->text(),
                               form->eOReal_Amt->text(), form->eOwe_Amt->text()})
                      .join('|'),
                  c.desk);
        EXPECT_EQ(display, c.display);
        EXPECT_EQ(boxes(), c.asked);
        EXPECT_EQ(focusBack, c.focusBack);
        // The saved flag follows confirmation exactly.
        EXPECT_EQ(TDBVar::state().SavedFlag, c.confirmed);
        // A payment not confirmed leaves the bill to be saved again.
        EXPECT_EQ(form->btnOK->isEnabled(), !c.confirmed);
    }
}

TEST_F(OutMemoPopCharge, CancelOrEscapeLeavesTheBillAsItWas) {
    // The same checks run for the Cancel button and for Escape.
    for (const bool escape : {false, true}) {
        newForm();
        deskBill("100");
        scripts.payment = [&](TPopCharge_F& popup) {
            QTest::keyClicks(popup.eAmt, "120");
            if (escape)
                QTest::keyClick(popup.eAmt, Qt::Key_Escape);
            else
                popup.btnCancel->click();
        };
        scripts.displays = 0;
        EXPECT_FALSE(form->PopChargeForm());
        EXPECT_FALSE(scripts.leftOpen);
        // A cancelled popup shows no change display.
        EXPECT_EQ(scripts.displays, 0);
        // "1||100": the mode is unchanged, the cash field is empty and received is still the
        // total; the 120 typed is not carried back.
        EXPECT_EQ(form->eAmtMode_ID->text() + "|" + form->eAmt->text() + "|" + form->eOReal_Amt->text(),
                  "1||100");
        EXPECT_TRUE(form->btnOK->isEnabled());
    }
}

// The popup's keys: Enter in the mode box and F1 go to the cash, Enter in
// the total or the change moves on, F5 confirms from anywhere.
TEST_F(OutMemoPopCharge, ThePopupKeys) {
    // No newForm here: the fixture's first form is used as it stands.
    deskBill("100");
    QStringList seen;
    scripts.payment = [&](TPopCharge_F& popup) {
        // Focus is set first so each key starts from a known widget; the focus afterwards is
        // recorded, or "none" if no widget has it.
        const auto press = [&](QWidget* where, Qt::Key key) {
            where->setFocus();
            QTest::keyClick(where, key);
            const QWidget* focused = popup.focusWidget();
            seen << (focused ? focused->objectName() : QStringLiteral("none"));
        };
        press(popup.eAmtMode_Name, Qt::Key_Return);
        // F1 reaches the cash field even when pressed on the Cancel button.
        press(popup.btnCancel, Qt::Key_F1);
        press(popup.eAmtSum, Qt::Key_Return);
        press(popup.eChange, Qt::Key_Return);
        QTest::keyClicks(popup.eAmt, "150");
        // F5 pressed in the mode box confirms; 150 on a total of 100 leaves change 50.00.
        QTest::keyClick(popup.eAmtMode_Name, Qt::Key_F5);
    };
    EXPECT_TRUE(form->PopChargeForm());
    // One name per press: the first three land on the cash field, and Enter in the change field
    // moves to OK.
    EXPECT_EQ(seen.join(' '), "eAmt eAmt eAmt btnOK");
    EXPECT_EQ(form->eChange->text(), "50.00");
}

// On the desk PopAmtPos asks for the change display; elsewhere it follows
// unless NonePopAmtView.
TEST_F(OutMemoPopCharge, TheChangeDisplayFollowsItsSwitch) {
    struct Case {
        bool desk;
        QString popAmtPos;
        QString nonePopAmtView;
        int displays;
    } cases[] = {
        {true, "Y", "Y", 1},
        {true, "N", "", 0},
        {false, "Y", "", 1},
        {false, "Y", "Y", 0},
    };
    for (const Case& c : cases) {
        newForm();
        deskBill("100");
        // With FIsPos cleared the bill is no longer a desk sale, so NonePopAmtView decides instead
        // of PopAmtPos.
        if (!c.desk)
            form->FIsPos.clear();
        TSysPara.PopAmtPos = c.popAmtPos;
        TSysPara.NonePopAmtView = c.nonePopAmtView;
        scripts.payment = [](TPopCharge_F& popup) {
            QTest::keyClicks(popup.eAmt, "100");
            // The exact total and OK, so only the two switches decide whether the display shows.
            popup.btnOK->click();
        };
        scripts.displays = 0;
        EXPECT_TRUE(form->PopChargeForm());
        EXPECT_EQ(scripts.displays, c.displays) << c.desk << c.popAmtPos.toStdString();
    }
}

TEST_F(OutMemoPopCharge, TheChangeDisplayClosesOnACharacterOrAClick) {
    struct Case {
        const char* name;
        std::function<void(TPopChargeRlt_F&)> act;
        bool closes;
    } cases[] = {
        {"a letter", [](TPopChargeRlt_F& d) { QTest::keyClick(&d, 'a'); }, true},
        {"Enter", [](TPopChargeRlt_F& d) { QTest::keyClick(&d, Qt::Key_Return); }, true},
        {"Esc", [](TPopChargeRlt_F& d) { QTest::keyClick(&d, Qt::Key_Escape); }, true},
        {"a click on the figures", [](TPopChargeRlt_F& d) { QTest::mouseClick(d.lChange, Qt::LeftButton); },
         true},
        {"F2", [](TPopChargeRlt_F& d) { QTest::keyClick(&d, Qt::Key_F2); }, false},
        {"Shift", [](TPopChargeRlt_F& d) { QTest::keyClick(&d, Qt::Key_Shift); }, false},
    };
    for (const Case& c : cases) {
        // Built and shown directly without a modal loop, so the action runs at once; each
        // iteration destroys its display.
        TPopChargeRlt_F display;
        display.show();
        c.act(display);
        // A letter, Enter, Esc or a click closes the display; F2 and Shift leave it open.
        EXPECT_EQ(display.isVisible(), !c.closes) << c.name;
    }
}

// The total is spoken when the popup opens, the cash and change when the
// display shows; without the player only the popup's hint differs.
TEST_F(OutMemoPopCharge, TheAmountsAreSpokenAndAMissingPlayerOnlyChangesTheHint) {
    struct Case {
        const char* name;
        bool player;
        QString typed;
        QList<int> answers;
        QString hint;
        QStringList spoken;
    } cases[] = {
        {"cash with change",
         true,
         "120",
         {},
         "语音库已载入",
         {"总计 壹佰元整", "收款 壹佰贰拾元整 找零 贰拾元整"}},
        {"cash without change", true, "100", {}, "语音库已载入", {"总计 壹佰元整", "收款 壹佰元整"}},
        {"no cash says nothing more", true, "", {6}, "语音库已载入", {"总计 壹佰元整"}},
        {"no player", false, "120", {}, "语音库不存在，新的安装包中包含语音库", {}},
    };
    // Speech is on, and PopAmtPos makes the display, which speaks cash and change, show on the
    // desk.
    TSysPara.PopSoundAmt = "Y";
    TSysPara.PopAmtPos = "Y";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player is removed every case, so it is truly absent in the "no player" case.
        QFile::remove(ws.path("snd/dowav"));
        if (c.player) {
            QDir().mkpath(ws.path("snd"));
            // A bare script file is enough; the test reads only the popup hint and the recorded
            // requests.
            ws.write("snd/dowav", "#!/bin/sh\n");
        }
        // Collects the start requests compared below; a new one per case starts empty.
        RecordingShell shell;
        newForm();
        deskBill("100");
        for (int answer : c.answers)
            messages.port.answer(answer);
        QString hint, display;
        scripts.payment = [&](TPopCharge_F& popup) {
            hint = popup.lHint->text();
            QTest::keyClicks(popup.eAmt, c.typed);
            popup.btnOK->click();
        };
        scripts.display = [&](TPopChargeRlt_F& shown) {
            display = shown.lAmt->text() + "|" + shown.lChange->text();
            QTest::keyClick(&shown, 'x');
        };
        EXPECT_TRUE(form->PopChargeForm());
        EXPECT_EQ(hint, c.hint);
        QStringList expected;
        for (const QString& words : c.spoken)
            expected << "start " + ws.path("snd/dowav") + " " + words;
        EXPECT_EQ(shell.requests, expected);
        // 120 shows "120|20.00"; empty cash answered Yes shows "0|"; 100 shows "100|" with no
        // change figure.
        EXPECT_EQ(display, c.typed == "120" ? "120|20.00" : c.typed.isEmpty() ? "0|" : "100|");
        // Received stays at the total of 100 unless no cash was given, when it becomes 0.
        EXPECT_EQ(form->eOReal_Amt->text(), c.typed == "120" ? "100" : c.typed.isEmpty() ? "0" : "100");
    }
}

// With ZQ_SHOT_DIR set, writes "payment-popup.png" (120 typed on a bill of
// 100) and "change-display.png" there (run under a real display).
TEST_F(OutMemoPopCharge, Shots) {
    // Skipped unless the folder variable is set, so normal runs write no files.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    // Design fonts are swapped in before any grab, so the shots show the intended type.
    ui::substituteDesignFonts();
    TSysPara.PopAmtPos = "Y";
    deskBill("100");
    scripts.payment = [&](TPopCharge_F& popup) {
        QTest::keyClicks(popup.eAmt, "120");
        // Grabbed after the typing, so the shot shows 120 on a bill of 100 with its change.
        EXPECT_TRUE(popup.grab().save(folder + "/payment-popup.png"));
        popup.btnOK->click();
    };
    scripts.display = [&](TPopChargeRlt_F& shown) {
        EXPECT_TRUE(shown.grab().save(folder + "/change-display.png"));
        QTest::keyClick(&shown, Qt::Key_Return);
    };
    EXPECT_TRUE(form->PopChargeForm());
}

} // namespace
