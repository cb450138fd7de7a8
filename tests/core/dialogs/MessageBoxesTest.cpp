/*
 * Tests the message boxes, the three-button box and the input box, mostly as real Qt windows.
 * RealBoxes swaps the global message port for a QtMessagePort in each test and restores the
 * previous port afterward. whenModalOpens queues an action that runs once the next modal loop
 * starts, so each one is set up before the call that shows the box. The answers checked are 1 for
 * OK or Yes, 2 for Cancel, 7 for No and 3 when the three-button box is closed; the input box gives
 * 0 when closed.
 */
#include "core/controls/SMEdit.h"
#include "core/dialogs/QtMessagePort.h"
#include "core/dialogs/myInputQuery.h"
#include "core/dialogs/myMsgBox.h"
#include "core/ports/Messages.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Runs `act` on the modal window as soon as it is open.
void whenModalOpens(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

void pressEnter() {
    whenModalOpens([](QWidget* modal) {
        // Enter goes to the focused widget when there is one, so a focused button receives it
        // rather than the box.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
        QTest::keyClick(target, Qt::Key_Return);
    });
}

// Types text key by key, also characters QTest has no key for.
void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Ctrl+V as the platform sends it: its text is the control character.
void pressPasteKey(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(widget, &press);
}

struct SeenBox {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString text;
};

// Records what the real box shows, then presses Enter in it.
void inspectThenPressEnter(SeenBox& seen) {
    whenModalOpens([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.text = box->text();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        // A box may have no default button, which is recorded as an empty string.
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });
}

class RealBoxes : public testing::Test {
  protected:
    RealBoxes() : previous(&ui::messages()) { ui::setMessages(&real); }
    ~RealBoxes() override { ui::setMessages(previous); }
    QtMessagePort real;
    ui::MessagePort* previous;
};

} // namespace

// Each box is answered with Enter, so the returned value is the default button's answer: OK gives
// 1, the Yes/No questions default to No (7), and Yes/No/Cancel defaults to Cancel (2). Button
// lists are sorted before comparing because their shown order is left to the platform's button
// layout.
TEST_F(RealBoxes, EachKindHasItsCaptionButtonsAndSafeDefault) {
    struct Case {
        const char* name;
        std::function<int()> show;
        QString caption;
        QMessageBox::Icon icon;
        QStringList buttons;
        QString defaultButton;
        int enterAnswer;
    } cases[] = {
        {"ShowError",
         [] {
             TMVars::ShowError("e");
             return 1;
         },
         "出错",
         QMessageBox::Critical,
         {"确定"},
         "确定",
         1},
        {"ShowInfo",
         [] {
             TMVars::ShowInfo("i");
             return 1;
         },
         "提示",
         QMessageBox::Information,
         {"确定"},
         "确定",
         1},
        {"ShowWarning",
         [] {
             TMVars::ShowWarning("w");
             return 1;
         },
         "警告",
         QMessageBox::Warning,
         {"确定"},
         "确定",
         1},
        {"ShowHelpText",
         [] {
             TMVars::ShowHelpText("h");
             return 1;
         },
         "帮助",
         QMessageBox::NoIcon,
         {"确定"},
         "确定",
         1},
        {"AskYesNo",
         [] { return TMVars::AskYesNo("q"); },
         "询问",
         QMessageBox::Question,
         {"是(&Y)", "否(&N)"},
         "否(&N)",
         7},
        {"AskWarningYesNo",
         [] { return TMVars::AskWarningYesNo("q"); },
         "警告",
         QMessageBox::Warning,
         {"是(&Y)", "否(&N)"},
         "否(&N)",
         7},
        {"AskYesNoCancel",
         [] { return TMVars::AskYesNoCancel("q"); },
         "询问",
         QMessageBox::Question,
         {"是(&Y)", "否(&N)", "取消"},
         "取消",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeenBox seen;
        inspectThenPressEnter(seen);
        EXPECT_EQ(c.show(), c.enterAnswer);
        EXPECT_EQ(seen.title, c.caption);
        EXPECT_EQ(seen.icon, c.icon);
        seen.buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(seen.buttons, expected);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
    }
}

// A \r\n in the message is shown as one line break.
TEST_F(RealBoxes, LineBreaksShowAsLinesAndQuestionsAnswerTheirCallers) {
    SeenBox seen;
    inspectThenPressEnter(seen);
    TMVars::ShowInfo("第一行\r\n第二行");
    EXPECT_EQ(seen.text, QStringLiteral("第一行\n第二行"));

    whenModalOpens([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    // AskKeepEditing returns true for No, and Escape gives No.
    EXPECT_TRUE(TMVars::AskKeepEditing('E')) << "Escape answers No: keep editing";

    whenModalOpens([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // The first button is expected to be Yes.
        box->buttons().first()->click(); // Yes
    });
    EXPECT_TRUE(TMVars::ConfirmOthersClosed());

    whenModalOpens([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(TMVars::AskYesNoCancel("q"), 2) << "the close box cancels";
}

// Answers are consumed in order. 'E' asks about discarding modifications and 'A' about discarding
// new input; true means No was answered.
TEST(AskKeepEditing, AsksAboutModifyOrNewInput) {
    ScriptedMessagesScope scope;
    scope.port.answer(ui::AnswerNo).answer(ui::AnswerYes);
    EXPECT_TRUE(TMVars::AskKeepEditing('E'));
    EXPECT_FALSE(TMVars::AskKeepEditing('A'));
    EXPECT_EQ(scope.port.shown[0].text, QStringLiteral("确实要放弃当前所作的修改吗？"));
    EXPECT_EQ(scope.port.shown[1].text, QStringLiteral("确实要放弃当前录入的数据吗？"));
    EXPECT_EQ(scope.port.shown[1].caption, QStringLiteral("询问"));
}

// Three lines keep the base 389 by 106 box with buttons at 64. Five lines add 40 to the height,
// the title label grows to 89 and all three buttons move down to 104.
TEST(ThreeButtonBox, GrowsForLongMessagesOnly) {
    TmyMsgBox_F shortBox;
    shortBox.Prepare("警告", "一\n二\n三", "是&Y", "全是&A", "否&N");
    EXPECT_EQ(shortBox.size(), QSize(389, 106));
    EXPECT_EQ(shortBox.Button1->y(), 64);

    TmyMsgBox_F longBox;
    longBox.Prepare("警告", "一\r\n二\r\n三\r\n四\r\n五", "是&Y", "全是&A", "否&N");
    EXPECT_EQ(longBox.size(), QSize(389, 146));
    EXPECT_EQ(longBox.eTitle->height(), 89);
    for (QPushButton* b : {longBox.Button1, longBox.Button2, longBox.Button3})
        EXPECT_EQ(b->y(), 104);
    EXPECT_EQ(longBox.windowTitle(), QStringLiteral("警告"));
    EXPECT_EQ(longBox.Button2->text(), QStringLiteral("全是&A"));
}

TEST(ThreeButtonBox, EnterPressesTheRightButtonAndClosingGivesThree) {
    QtMessagePort real;
    // Enter on the three-button box gives 3, the same answer as closing it.
    pressEnter();
    EXPECT_EQ(real.threeButtonBox("警告！", "x", {"不再提醒&I", "停止录入&S", "继续录入&C"}), 3);

    whenModalOpens([](QWidget* modal) { qobject_cast<TmyMsgBox_F*>(modal)->Button1->click(); });
    EXPECT_EQ(real.threeButtonBox("警告", "x", {"a", "b", "c"}), 1);

    whenModalOpens([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(real.threeButtonBox("警告", "x", {"a", "b", "c"}), 3);
}

// The 'D' kind filters keys: in 1a2.3.4- the letter, the second point and the minus are dropped,
// leaving 12.34. Blank text is refused with an Info box and BoxResult stays 0; a lone point is
// refused with a Warning.
TEST(InputBox, DecimalKindFiltersKeysAndRefusesBlanks) {
    ScriptedMessagesScope scope;
    TmyInputQuery_F box;
    box.Prepare("请输入实际销售金额", "", 9, 'D');
    box.show();
    QTest::keyClicks(box.eInput, "1a2.3.4-");
    EXPECT_EQ(box.eInput->text(), "12.34");
    EXPECT_EQ(box.pCaption->text(), QStringLiteral(" 请输入实际销售金额"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("数据输入框"));

    box.eInput->setText("   ");
    scope.port.answer(ui::AnswerOk);
    box.btnOK->click();
    EXPECT_EQ(box.BoxResult, 0);
    ASSERT_EQ(scope.port.shown.size(), 1);
    EXPECT_EQ(scope.port.shown[0].kind, "Info");
    EXPECT_EQ(scope.port.shown[0].text, QStringLiteral("不能为空"));

    box.eInput->setText(".");
    scope.port.answer(ui::AnswerOk);
    box.btnOK->click();
    EXPECT_EQ(scope.port.shown.last().kind, "Warning");
    EXPECT_EQ(scope.port.shown.last().text, QStringLiteral("数字格式不正确！"));

    box.eInput->setText("12.5");
    QTest::keyClick(box.eInput, Qt::Key_Return);
    EXPECT_EQ(box.BoxResult, 1);
}

TEST(InputBox, EnterOnAFocusedButtonPressesIt) {
    // Pointers to members let one loop focus each button in turn.
    const std::pair<QPushButton * TmyInputQuery_F::*, int> buttons[] = {{&TmyInputQuery_F::btnOK, 1},
                                                                        {&TmyInputQuery_F::btnCancel, 2}};
    for (const auto& [button, result] : buttons) {
        TmyInputQuery_F box;
        box.Prepare("p", "12", 0, 'S');
        box.show();
        // Enter on a focused button presses that button, so Cancel gives 2 rather than the default
        // OK.
        QTest::keyClick(box.*button, Qt::Key_Return);
        EXPECT_EQ(box.BoxResult, result);
    }
}

TEST(InputBox, OpensWithTheCaretAfterTheValue) {
    TmyInputQuery_F box;
    box.Prepare("p", "123.45", 0, 'D');
    box.show();
    QApplication::processEvents();
    EXPECT_FALSE(box.eInput->hasSelectedText());
    // 6 is the length of 123.45: the caret sits after the value and nothing is selected.
    EXPECT_EQ(box.eInput->cursorPosition(), 6);
}

TEST(InputBox, ByteLimitCountsChineseAsTwo) {
    TmyInputQuery_F box;
    box.Prepare("名称", "", 5, 'S');
    box.show();
    // Limit 5: 药品 fills 4 bytes, so 名 (2 more) is dropped; a then fits at 5 and b does not.
    typeText(box.eInput, QStringLiteral("药品名"));
    EXPECT_EQ(box.eInput->text(), QStringLiteral("药品"));
    typeText(box.eInput, "ab");
    EXPECT_EQ(box.eInput->text(), QStringLiteral("药品a"));
}

// The 'D' box refuses any paste that it cannot take whole and shows one box, while the 'S' box
// cuts the paste at the byte limit.
TEST(InputBox, TheNumberBoxTakesAPasteWholeOrNotAtAllAndTheTextBoxCutsItToTheByteLimit) {
    struct Case {
        const char* name;
        int maxLength;
        QChar kind;
        QString pasted;
        QString expected;
        bool refused;
    } cases[] = {
        {"a number into the amount box", 9, 'D', "12.5", "12.5", false},
        {"15 digits into the 9-byte amount box", 9, 'D', "123456789012345", "", true},
        {"letters into the number box", 9, 'D', "abc", "", true},
        {"a number among letters and a second point", 9, 'D', "1a2.3.4-", "", true},
        {"Chinese into a 5-byte text box", 5, 'S', QStringLiteral("药品名"), QStringLiteral("药品"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessagesScope scope;
        if (c.refused)
            scope.port.answer(ui::AnswerOk);
        TmyInputQuery_F box;
        box.Prepare("p", "", c.maxLength, c.kind);
        box.show();
        QGuiApplication::clipboard()->setText(c.pasted);
        pressPasteKey(box.eInput);
        EXPECT_EQ(box.eInput->text(), c.expected);
        EXPECT_EQ(scope.port.shown.size(), c.refused ? 1 : 0);
    }
}

// Escape gives 2 and closing gives 0, and both leave value as it was; OK gives 1 and passes the
// text back untrimmed.
TEST(InputBox, ResultsAndValueThroughThePort) {
    QtMessagePort real;
    QString value = "old";
    whenModalOpens([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(real.inputValue("p", value, 0, 'S'), 2);
    EXPECT_EQ(value, "old");

    whenModalOpens([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(real.inputValue("p", value, 0, 'S'), 0);
    EXPECT_EQ(value, "old");

    whenModalOpens([](QWidget* modal) {
        auto* box = qobject_cast<TmyInputQuery_F*>(modal);
        box->eInput->setText(" new ");
        QTest::keyClick(box->eInput, Qt::Key_Return);
    });
    EXPECT_EQ(real.inputValue("p", value, 0, 'S'), 1);
    EXPECT_EQ(value, " new ") << "the value is taken as typed, not trimmed";
}
