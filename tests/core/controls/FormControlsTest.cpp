/*
 * Drives the TMVars helpers that act on a form's child widgets, mostly choosing them by their ui
 * tag: switching a tag group between browse and edit, first set-up of the controls, moving focus,
 * check box groups, the close question of a record form and the Enter key. EntryForm and
 * SaveButtonForm build small throwaway forms for these tests. The tests that set PreferredImeName
 * or SavedFlag put them back at their end.
 */
#include "core/controls/FormControls.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tag.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

namespace {

// An entry form: three entry fields (tag 0) and a search field (tag 1).
struct EntryForm {
    // Declared before the widget members, because members are built in declaration order and each
    // add() call below needs the form to exist already.
    QWidget form;
    TSMEdit* eRemark = add<TSMEdit>("eRemark");
    TComboSMEdit* eClient_ID = add<TComboSMEdit>("eClient_ID");
    TSMPanel* pClient_Name = add<TSMPanel>("pClient_Name");
    QComboBox* eKind = add<QComboBox>("eKind");
    QCheckBox* cbPrint = add<QCheckBox>("cbPrint");
    QSpinBox* eCount = add<QSpinBox>("eCount");
    TSMEdit* eSearch = add<TSMEdit>("eSearch");

    EntryForm() {
        eRemark->setText("r");
        eClient_ID->setText("C1");
        pClient_Name->setText(QStringLiteral("客户"));
        eKind->addItems({"a", "b"});
        cbPrint->setChecked(true);
        eSearch->setText("s");
        ui::setTag(eSearch, 1);
    }
    // Creates the widget as a child of the form, names it and appends it to a vertical layout that
    // is made on the first call. The form owns it afterwards.
    template <typename W> W* add(const char* name) {
        auto* w = new W(&form);
        w->setObjectName(name);
        if (!form.layout())
            new QVBoxLayout(&form);
        form.layout()->addWidget(w);
        return w;
    }
};

} // namespace

// With tag 0 and true, every tag 0 control is disabled and emptied: texts are cleared, the combo
// goes to index -1 and the box is unchecked. Tag 1 is left alone. Enable with false turns them
// back on, lookup button included, and keeps their text. Disable with tag 1 and false locks only
// the search field and keeps its text.
TEST(FormControls, BrowseAndEditModesActOnOneTagGroup) {
    EntryForm f;
    int toggles = 0;
    // Counts toggled signals, so the test can show that unchecking goes through the box's normal
    // signal.
    QObject::connect(f.cbPrint, &QCheckBox::toggled, [&] { ++toggles; });

    TMVars::DisableEditControls(&f.form, true, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{f.eRemark, f.eClient_ID, f.eKind, f.cbPrint, f.eCount})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(f.eRemark->text(), "");
    EXPECT_EQ(f.eClient_ID->text(), "");
    EXPECT_EQ(f.eKind->currentIndex(), -1);
    // The value panel gets a single blank, where a plain ui::Panel is emptied to "".
    EXPECT_EQ(f.pClient_Name->caption(), " ");
    EXPECT_FALSE(f.cbPrint->isChecked());
    EXPECT_EQ(toggles, 1) << "unchecking runs the click handler";
    EXPECT_TRUE(f.eSearch->isEnabled());
    EXPECT_EQ(f.eSearch->text(), "s");

    f.eRemark->setText("kept");
    TMVars::EnableEditControls(&f.form, false, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{f.eRemark, f.eClient_ID, f.eKind, f.cbPrint, f.eCount})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.eClient_ID->button()->isEnabled());
    EXPECT_EQ(f.eRemark->text(), "kept");

    TMVars::DisableEditControls(&f.form, false, 1);
    EXPECT_FALSE(f.eSearch->isEnabled());
    EXPECT_EQ(f.eSearch->text(), "s");
    EXPECT_TRUE(f.eRemark->isEnabled());
}

// Browse mode empties only plain panels of the tag it is given. A panel tagged 1 and a QLabel keep
// their captions.
TEST(FormControls, BrowseModeEmptiesPlainPanelsOfTheTagButNoLabels) {
    EntryForm f;
    auto* pTotal = f.add<ui::Panel>("pTotal");
    pTotal->setCaption("12.50");
    auto* pTitle = f.add<ui::Panel>("pTitle");
    pTitle->setCaption(QStringLiteral("合计"));
    ui::setTag(pTitle, 1);
    auto* lTotal = f.add<QLabel>("lTotal");
    lTotal->setText(QStringLiteral("合计"));

    TMVars::EnableEditControls(&f.form, true, 0);
    EXPECT_EQ(pTotal->caption(), "12.50") << "edit mode leaves panels alone";

    TMVars::DisableEditControls(&f.form, true, 0);
    EXPECT_EQ(pTotal->caption(), "");
    EXPECT_EQ(pTitle->caption(), QStringLiteral("合计"));
    EXPECT_EQ(lTotal->text(), QStringLiteral("合计"));
}

// Set-up gives the preferred input method to an edit whose ImeName is "0", turns on AutoSelect,
// puts the ▼ arrow on the combo's lookup button and switches input methods off for the date edit.
TEST(FormControls, SetUpGivesLookupButtonsTheirArrowAndEditsTheirInputMethod) {
    EntryForm f;
    auto* date = f.add<QDateEdit>("eIn_Date");
    f.eRemark->ImeName = "0";
    PreferredImeName = QStringLiteral("中文(简体) - 搜狗拼音输入法");
    TMVars::InitFormControls(&f.form);
    EXPECT_EQ(f.eRemark->ImeName, PreferredImeName);
    EXPECT_TRUE(f.eRemark->AutoSelect);
    EXPECT_EQ(f.eClient_ID->button()->text(), QStringLiteral("▼"));
    EXPECT_FALSE(date->testAttribute(Qt::WA_InputMethodEnabled));
    TMVars::InitFormControls(nullptr);
    // Clearing the global here keeps the input method name out of later tests.
    PreferredImeName.clear();
}

TEST(FormControls, ActivatingAndFocusing) {
    EntryForm f;
    f.form.show();
    f.form.activateWindow();
    // hasFocus only holds in an active window, so the test waits for activation before checking
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.form, patientWaitMs));
    f.eRemark->hide();
    f.eRemark->setEnabled(false);
    // Here a hidden, disabled edit ends up visible and focused with all of its text selected.
    TMVars::ActivateControl(f.eRemark, true, true);
    EXPECT_TRUE(f.eRemark->isVisible());
    EXPECT_TRUE(f.eRemark->hasFocus());
    EXPECT_EQ(f.eRemark->selectedText(), "r");
    TMVars::ActivateControl(nullptr, true, true);

    f.eSearch->hide();
    TMVars::FocusVisibleControl(f.eSearch, false);
    EXPECT_TRUE(f.eRemark->hasFocus()) << "a hidden control is left alone";
    auto* btnAdd = f.add<QToolButton>("btnAdd");
    btnAdd->setFocusPolicy(Qt::StrongFocus);
    btnAdd->setEnabled(false);
    // A disabled button stays disabled. FocusVisibleControl does not enable what it focuses.
    TMVars::FocusVisibleControl(btnAdd, false);
    EXPECT_FALSE(btnAdd->isEnabled());
    TMVars::FocusVisibleControl(f.eClient_ID, true);
    EXPECT_TRUE(f.eClient_ID->hasFocus());
    EXPECT_EQ(f.eClient_ID->selectedText(), "C1");

    // Focus moves from the combo straight to eKind and skips pClient_Name between them.
    TMVars::FocusNextControl(f.eClient_ID);
    EXPECT_TRUE(f.eKind->hasFocus()) << "the value box takes no focus";
}

// Checks are by tag: no box has tag 2 until cbOther is checked, and cbPrint starts checked under
// tag 0. After SetAllCheckBoxes, cbOther is checked but disabled. After ResetCheckBoxes, no tag 0
// box is checked and cbPrint is hidden.
TEST(FormControls, CheckBoxHelpers) {
    EntryForm f;
    auto* other = f.add<QCheckBox>("cbOther");
    ui::setTag(other, 2);
    EXPECT_FALSE(TMVars::AnyCheckBoxChecked(&f.form, 2));
    EXPECT_TRUE(TMVars::AnyCheckBoxChecked(&f.form, 0));
    TMVars::SetAllCheckBoxes(&f.form, false, true);
    EXPECT_TRUE(other->isChecked());
    EXPECT_FALSE(other->isEnabled());
    TMVars::ResetCheckBoxes(&f.form, false);
    EXPECT_FALSE(TMVars::AnyCheckBoxChecked(&f.form, 0));
    EXPECT_TRUE(f.cbPrint->isHidden());
}

namespace {

// A record form's save button with a counter of its presses.
struct SaveButtonForm {
    QWidget form;
    QPushButton* btnOK = new QPushButton("保存&S", &form);
    int saves = 0;

    SaveButtonForm() {
        QObject::connect(btnOK, &QPushButton::clicked, [this] { ++saves; });
        form.show();
    }
};

} // namespace

// The question is asked only when the save button is enabled and something was entered. Yes clicks
// save once and refuses the close. No allows the close and clears SavedFlag. Cancel refuses the
// close without saving.
TEST(FormControls, CloseQuestionOfARecordFormWithSomethingEntered) {
    const struct {
        const char* name;
        bool saveOffered;
        bool entered;
        int answer; // 0: no question expected
        bool mayClose;
        int saves;
        bool savedFlag;
    } cases[] = {
        {"save button disabled", false, true, 0, true, 0, true},
        {"nothing entered", true, false, 0, true, 0, true},
        {"yes saves and stays", true, true, ui::AnswerYes, false, 1, true},
        {"no closes unsaved", true, true, ui::AnswerNo, true, 0, false},
        {"cancel stays", true, true, ui::AnswerCancel, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scripted message port, so answers and the shown log do not carry
        // over.
        ScriptedMessagesScope messages;
        TDBVar::state().SavedFlag = true;
        SaveButtonForm record;
        record.btnOK->setEnabled(c.saveOffered);
        if (c.answer)
            messages.port.answer(c.answer);
        EXPECT_EQ(TMVars::ConfirmCloseUnsavedEntry(record.btnOK, c.entered), c.mayClose);
        EXPECT_EQ(record.saves, c.saves);
        EXPECT_EQ(TDBVar::state().SavedFlag, c.savedFlag);
        ASSERT_EQ(messages.port.shown.size(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(messages.port.shown[0].text, QStringLiteral("数据尚未保存，要保存吗？"));
        }
    }
    // Puts SavedFlag and the rest of the shared state back for later tests.
    TDBVar::resetState();
}

// Return runs the step once and adds nothing to the text. The digits are typed as usual.
TEST(FormControls, EnterRunsTheFieldsStepInsteadOfBeingTyped) {
    TSMEdit edit;
    int steps = 0;
    TMVars::OnEnterKey(&edit, [&steps] { ++steps; });
    QTest::keyClicks(&edit, "12");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
}
