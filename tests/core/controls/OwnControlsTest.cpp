/*
 * Tests the edit, lookup-edit and panel controls by sending them real Qt events. The Window
 * fixture shows an active top-level window with a start field and a lookup field, so Tab moves
 * focus into the field under test, and its lookup callback appends to calls. bringIn delivers text
 * the four ways a user can: per-character key events, a Ctrl+V key event, the context menu's paste
 * action, or an input method commit; both paste routes load the system clipboard first.
 * Table-driven cases cover the byte limit, where each Chinese character counts as two bytes, as
 * well as letter case, number-only fields, focus colouring, lookup keys and panel sizing.
 */
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "platform/ui/Tag.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

namespace {

// Color() is compared against these exact values: yellow while an eligible field has focus, white
// as the colour set before entry.
const QColor yellow(255, 255, 0);
const QColor white(255, 255, 255);

// A shown, active window holding a first field to start from and the field
// under test.
struct Window {
    QWidget window;
    // Both fields are children of window and are deleted with it.
    TSMEdit* start = new TSMEdit(&window);
    TComboSMEdit* code = new TComboSMEdit(&window);
    QStringList calls;

    Window() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(start);
        layout->addWidget(code);
        code->OnBtnClick = [this] { calls << "lookup"; };
        // Keyboard focus and Tab only reach the fields in an active window; the wait fails the
        // test if activation takes longer than patientWaitMs.
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, patientWaitMs));
        start->setFocus();
    }
    // Tab from the start field enters the field under test, which runs its entry handling.
    void enterCode() { QTest::keyClick(start, Qt::Key_Tab); }
};

enum class Way { Typed, PastedByKey, PastedByMenu, InputMethod };

// Brings text into the field as a user does: key by key (also characters
// with no key code), by Ctrl+V as the platform sends it (its text is the
// control character), by the context menu, or as an input method's commit.
void bringIn(TCustomSMEdit* field, Way way, const QString& text) {
    if (way == Way::PastedByKey || way == Way::PastedByMenu)
        QGuiApplication::clipboard()->setText(text);
    switch (way) {
    case Way::Typed:
        for (QChar c : text) {
            // A key code of 0 with text attached lets characters that have no key, such as
            // Chinese, reach the field as typed keys.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
        break;
    case Way::PastedByKey: {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        QApplication::sendEvent(field, &press);
        break;
    }
    case Way::PastedByMenu: {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {2, 2}, field->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(field, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // The paste action is found by the shortcut text shown after the tab, so the match does
        // not depend on the action's label.
        const QString pasteKey = '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        const auto actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(),
                                        [&](const QAction* a) { return a->text().endsWith(pasteKey); });
        ASSERT_NE(paste, actions.end());
        (*paste)->trigger();
        // Closing the menu keeps the popup from staying open into the next case.
        menu->close();
        break;
    }
    case Way::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(field, &event);
        break;
    }
    }
}

} // namespace

// Worked case: with limit 5, typing 药品名称 keeps 药品 (4 bytes), because 名 and 称 would each make 6.
// With limit 5, typing d药e after abc keeps d (4 bytes), drops 药 (6) and keeps e (5), while pasting
// the same text stops at 药 and gives abcd.
TEST(SMEdit, EnteringTextKeepsToTheByteLimitAndTheLetterCase) {
    const QString hundred(100, 'x');
    struct Case {
        const char* name;
        int maxLength;
        TEditCharCase charCase;
        QString start;
        Way way;
        QString incoming;
        QString expected;
    } cases[] = {
        {"ASCII typed over the limit", 5, ecNormal, "", Way::Typed, "abcdefg", "abcde"},
        {"ASCII pasted over the limit", 5, ecNormal, "", Way::PastedByKey, "abcdefg", "abcde"},
        {"Chinese typed over the limit", 5, ecNormal, "", Way::Typed, "药品名称", "药品"},
        {"Chinese pasted over the limit", 6, ecNormal, "ab", Way::PastedByKey, "药品名称", "ab药品"},
        {"typed exactly to the limit", 6, ecNormal, "", Way::Typed, "药品ab", "药品ab"},
        {"pasted exactly to the limit", 6, ecNormal, "a", Way::PastedByKey, "药品b", "a药品b"},
        {"a Chinese key across the limit is dropped, a later letter fits", 5, ecNormal, "abc", Way::Typed,
         "d药e", "abcde"},
        {"a paste stops before a Chinese character across the limit", 5, ecNormal, "abc", Way::PastedByKey,
         "d药e", "abcd"},
        {"a full field takes nothing", 4, ecNormal, "药品", Way::PastedByKey, "a", "药品"},
        {"0 is no limit", 0, ecNormal, "", Way::PastedByKey, hundred, hundred},
        {"upper case typed", 0, ecUpperCase, "", Way::Typed, "ab1c", "AB1C"},
        {"upper case pasted", 0, ecUpperCase, "", Way::PastedByKey, "Ab药c", "AB药C"},
        {"lower case typed", 0, ecLowerCase, "", Way::Typed, "AbC", "abc"},
        {"lower case pasted", 0, ecLowerCase, "", Way::PastedByKey, "AbC药", "abc药"},
        {"normal case keeps letters", 0, ecNormal, "", Way::PastedByKey, "AbC", "AbC"},
        {"pasted through the context menu", 5, ecUpperCase, "", Way::PastedByMenu, "abcdefg", "ABCDE"},
        {"committed by an input method", 5, ecNormal, "", Way::InputMethod, "药品名", "药品"},
    };
    // Each case runs on both a plain edit and a lookup edit, so the two share the same entry
    // rules.
    for (const Case& c : cases)
        for (const bool lookup : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (lookup ? ", lookup field" : ", plain field"));
            QWidget window;
            TCustomSMEdit* field =
                lookup ? static_cast<TCustomSMEdit*>(new TComboSMEdit(&window)) : new TSMEdit(&window);
            window.show();
            field->MaxLength = c.maxLength;
            field->CharCase = c.charCase;
            field->setText(c.start);
            bringIn(field, c.way, c.incoming);
            EXPECT_EQ(field->text(), c.expected);
            // The modified flag must be set only when the text actually changed; a refused or
            // empty entry leaves it clear.
            EXPECT_EQ(field->isModified(), c.expected != c.start);
        }
}

// Text set by the program is not cut: 药品名称 is 8 bytes and is kept under a limit of 4. Replacing
// the selected bc frees 2 bytes, room for 药 but not 品, giving a药d. Selecting only a then frees 1
// byte, 3 + 2 = 5 exceeds 4, so 品 is refused and the selection stays.
TEST(SMEdit, ASelectionGivesBackItsBytesAndTheProgramsTextIsNotCut) {
    TSMEdit field;
    field.MaxLength = 4;
    field.setText(QStringLiteral("药品名称"));
    EXPECT_EQ(field.text(), QStringLiteral("药品名称"));

    field.setText("abcd");
    field.setSelection(1, 2);
    bringIn(&field, Way::PastedByKey, QStringLiteral("药品"));
    EXPECT_EQ(field.text(), QStringLiteral("a药d"));

    field.setSelection(0, 1);
    bringIn(&field, Way::Typed, QStringLiteral("品"));
    EXPECT_EQ(field.text(), QStringLiteral("a药d")) << "one byte freed is no room for two";
    EXPECT_EQ(field.selectedText(), "a");
}

// A number field takes a paste whole or refuses it with a single box. A copied cell's surrounding
// blanks and line end are trimmed first. "234567" after "1" makes 7 characters against the line
// edit's own limit of 6, and "2345" after "1" makes 5 bytes against a limit of 4. Keys that are
// typed are dropped one at a time with no box.
TEST(SMEdit, ANumberFieldTakesAPasteWholeOrRefusesItWithABox) {
    struct Case {
        const char* name;
        bool withSign;
        int maxLength;   // GBK bytes
        int qtMaxLength; // the line edit's own limit
        QString start;
        Way way;
        QString incoming;
        QString expected;
        bool refused;
    } cases[] = {
        {"digits and a point", false, 0, 32767, "1", Way::PastedByKey, "2.5", "12.5", false},
        {"a copied cell's line end", false, 0, 32767, "", Way::PastedByKey, " 100\r\n", "100", false},
        {"a sign", false, 0, 32767, "", Way::PastedByKey, "-1", "", true},
        {"a date", false, 0, 32767, "5", Way::PastedByMenu, "2006-02-30", "5", true},
        {"thousands separators", false, 0, 32767, "", Way::PastedByKey, "1,000", "", true},
        {"a second point", false, 0, 32767, "1.", Way::PastedByKey, "5.", "1.", true},
        {"past the byte limit", false, 4, 32767, "1", Way::PastedByKey, "2345", "1", true},
        {"past the line edit's limit", false, 0, 6, "1", Way::PastedByKey, "234567", "1", true},
        {"a sign where one may stand", true, 0, 32767, "", Way::PastedByKey, "-12", "-12", false},
        {"a second sign", true, 0, 32767, "-", Way::PastedByKey, "-1", "-", true},
        {"typed keys are dropped one by one", false, 0, 32767, "", Way::Typed, "-1a2", "12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessagesScope messages;
        // Ok is scripted only when a refusal box is expected, so an unexpected box would find no
        // answer.
        if (c.refused)
            messages.port.answer(ui::AnswerOk);
        QWidget window;
        auto* field = new TSMEdit(&window);
        window.show();
        TMVars::SetNumberKeys(field, c.withSign);
        field->MaxLength = c.maxLength;
        field->setMaxLength(c.qtMaxLength);
        field->setText(c.start);
        bringIn(field, c.way, c.incoming);
        EXPECT_EQ(field->text(), c.expected);
        // ASSERT stops the case before shown[0] is read from an empty list.
        ASSERT_EQ(messages.port.shown.size(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(messages.port.shown[0].text, "粘贴的内容含有不能输入的字符或超出长度，未粘贴！");
        }
    }
}

// Focus turns the field yellow unless it is read-only with its button hidden; leaving always
// restores the colour set before entry.
TEST(SMEdit, FocusTurnsEditableAndLookupFieldsYellowAndExitRestores) {
    struct Case {
        const char* name;
        bool readOnly;
        bool buttonVisible;
        bool yellow;
    } cases[] = {
        {"editable", false, true, true},
        {"read-only with its button", true, true, true},
        {"read-only without a button", true, false, false},
        {"editable without a button", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.code->setReadOnly(c.readOnly);
        w.code->setBtnVisible(c.buttonVisible);
        // Starting from a known white lets the exit check tell a restored colour from one left
        // yellow.
        w.code->setColor(white);
        w.enterCode();
        ASSERT_TRUE(w.code->hasFocus());
        EXPECT_EQ(w.code->Color(), c.yellow ? yellow : white);
        QTest::keyClick(w.code, Qt::Key_Tab);
        EXPECT_EQ(w.code->Color(), white);
    }
}

// Focus goes back to the start field first so that the second Tab is a fresh entry that trims "
// B02" and selects it.
TEST(SMEdit, EntryTrimsTheTextAndSelectsOnlyWithAutoSelect) {
    Window w;
    w.code->setText("  A01  ");
    w.enterCode();
    EXPECT_EQ(w.code->text(), "A01");
    EXPECT_FALSE(w.code->hasSelectedText());

    w.code->AutoSelect = true;
    w.code->setText(" B02");
    w.start->setFocus();
    w.enterCode();
    EXPECT_EQ(w.code->selectedText(), "B02");
}

// Re-entering a field the user has typed into must not clear its modified flag or its undo
// history.
TEST(SMEdit, ReEntryKeepsTheModifiedFlagAndTheUndoHistory) {
    Window w;
    w.enterCode();
    QTest::keyClicks(w.code, "A01");
    ASSERT_TRUE(w.code->isModified());
    w.start->setFocus();
    w.enterCode();
    EXPECT_TRUE(w.code->isModified());
    EXPECT_TRUE(w.code->isUndoAvailable());
}

// F2, Up and Down open the lookup once. Enter opens it only when the text is blank after trimming
// and EnterMode is not -1, while EnterMode -1 leaves F2 working. A hidden button stops every key
// from opening it.
TEST(ComboSMEdit, KeysOpenTheLookupOnceEach) {
    struct Case {
        const char* name;
        Qt::Key key;
        QString text;
        int enterMode;
        bool buttonVisible;
        int lookups;
    } cases[] = {
        {"F2", Qt::Key_F2, "A1", 0, true, 1},
        {"Up", Qt::Key_Up, "A1", 0, true, 1},
        {"Down", Qt::Key_Down, "A1", 0, true, 1},
        {"Enter on blanks", Qt::Key_Return, "   ", 0, true, 1},
        {"Enter on a code", Qt::Key_Return, "A1", 0, true, 0},
        {"Enter with EnterMode -1", Qt::Key_Return, "", -1, true, 0},
        {"F2 with EnterMode -1", Qt::Key_F2, "", -1, true, 1},
        {"F2, hidden button", Qt::Key_F2, "", 0, false, 0},
        {"Down, hidden button", Qt::Key_Down, "", 0, false, 0},
        {"Enter, hidden button", Qt::Key_Return, "", 0, false, 0},
        {"a letter", Qt::Key_A, "", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.code->EnterMode = c.enterMode;
        w.code->setBtnVisible(c.buttonVisible);
        w.code->setText(c.text);
        QTest::keyClick(w.code, c.key);
        EXPECT_EQ(w.calls.size(), c.lookups);
    }
}

// On Enter over an empty code the lookup is expected to run before the form's key-press handler,
// giving lookup then next. The handler clears the character to consume it.
TEST(ComboSMEdit, EnterOnAnEmptyCodeLooksUpBeforeTheFormMovesOn) {
    Window w;
    w.code->OnKeyPress = [&](QChar& key) {
        if (key == QChar(13)) {
            w.calls << "next";
            key = QChar();
        }
    };
    QTest::keyClick(w.code, Qt::Key_Return);
    EXPECT_EQ(w.calls, QStringList({"lookup", "next"}));

    w.calls.clear();
    // Zeroing the key in OnKeyDown swallows it before the lookup key check.
    w.code->OnKeyDown = [](int& key, Qt::KeyboardModifiers) { key = 0; };
    QTest::keyClick(w.code, Qt::Key_F2);
    EXPECT_TRUE(w.calls.isEmpty()) << "a key the form swallows opens nothing";
}

// Modified is set only when the lookup leaves different text than before: setting the same A1
// keeps it clear, while B2 sets it.
TEST(ComboSMEdit, ModifiedOnlyWhenTheLookupChangedTheText) {
    Window w;
    w.code->setText("A1");
    w.code->OnBtnClick = [&] { w.code->setText("A1"); };
    w.code->BtnClick();
    EXPECT_FALSE(w.code->Modified());
    EXPECT_TRUE(w.code->hasFocus()) << "the lookup focuses its field first";

    w.code->OnBtnClick = [&] { w.code->setText("B2"); };
    QTest::mouseClick(w.code->button(), Qt::LeftButton);
    EXPECT_TRUE(w.code->Modified());
}

TEST(ComboSMEdit, DisablingTheFieldDisablesItsButton) {
    Window w;
    w.code->setEnabled(false);
    EXPECT_FALSE(w.code->button()->isEnabled());
    w.code->setEnabled(true);
    EXPECT_TRUE(w.code->button()->isEnabled());
    QTest::mouseClick(w.code->button(), Qt::LeftButton);
    EXPECT_EQ(w.calls.size(), 1);
}

// With tag 0 the panel sizes itself to its trimmed text, at least 40 wide: eight letters or four
// Chinese characters give 76, three letters give 60, and one or two letters, or one Chinese
// character, give 40. Tag 1 and blank text both keep the 123 set by resize. The caption is the
// trimmed text with one leading space.
TEST(SMPanel, SizesItselfToItsTextUnlessTagged) {
    struct Case {
        QString value;
        int tag;
        int width;
        QString text;
    } cases[] = {
        {"ABCDEFGH", 0, 76, "ABCDEFGH"},
        {"ABC", 0, 60, "ABC"},
        {"AB", 0, 40, "AB"},
        {"A", 0, 40, "A"},
        {QStringLiteral("药品名称"), 0, 76, QStringLiteral("药品名称")},
        {QStringLiteral("药"), 0, 40, QStringLiteral("药")},
        {"  ABCDEFGH ", 0, 76, "ABCDEFGH"},
        {"ABCDEFGH", 1, 123, "ABCDEFGH"},
        {"   ", 0, 123, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        TSMPanel panel;
        panel.resize(123, 23);
        ui::setTag(&panel, c.tag);
        panel.setText(c.value);
        EXPECT_EQ(panel.width(), c.width);
        EXPECT_EQ(panel.Text(), c.text);
        EXPECT_EQ(panel.caption(), ' ' + c.text);
    }
}
