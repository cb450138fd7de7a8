#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "platform/ui/Tag.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "support/QtPrinters.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

namespace {

const QColor yellow(255, 255, 0);
const QColor white(255, 255, 255);

// A shown, active window holding a first field to start from and the field
// under test.
struct Window {
    QWidget window;
    TSMEdit* start = new TSMEdit(&window);
    TComboSMEdit* code = new TComboSMEdit(&window);
    QStringList calls;

    Window() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(start);
        layout->addWidget(code);
        code->OnBtnClick = [this] { calls << "lookup"; };
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, patientWaitMs));
        start->setFocus();
    }
    void enterCode() { QTest::keyClick(start, Qt::Key_Tab); }
};

} // namespace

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
        w.code->setColor(white);
        w.enterCode();
        ASSERT_TRUE(w.code->hasFocus());
        EXPECT_EQ(w.code->Color(), c.yellow ? yellow : white);
        QTest::keyClick(w.code, Qt::Key_Tab);
        EXPECT_EQ(w.code->Color(), white);
    }
}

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
    w.code->OnKeyDown = [](int& key, Qt::KeyboardModifiers) { key = 0; };
    QTest::keyClick(w.code, Qt::Key_F2);
    EXPECT_TRUE(w.calls.isEmpty()) << "a key the form swallows opens nothing";
}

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
