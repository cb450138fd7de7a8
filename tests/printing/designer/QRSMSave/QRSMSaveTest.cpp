// The save-information dialog: its initial entries, the rule that only a
// public template can be read-only, today's date on showing, and its two
// buttons.

#include "printing/designer/QRSMSave/QRSMSave.h"

#include "core/ports/Bindings.h"
#include "platform/ui/Layout.h"
#include "printing/Register.h"

#include "support/FixedClock.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qrsmsave_test {

// The form is built but never shown, so these checks cover the state it starts in. Description()
// is expected to give the memo's starting text, the string QRMemo, which is also the memo's object
// name used in the registration test.
TEST(QRSMSave, StartsPublicAndModifiableWithTheMemosText) {
    TQRSMSave_F form;
    EXPECT_EQ(form.windowTitle(), "保存信息");
    EXPECT_TRUE(form.IsPublic());
    EXPECT_FALSE(form.IsReadOnly());
    EXPECT_TRUE(form.RBWrite->isChecked());
    EXPECT_TRUE(form.RBRead->isEnabled());
    EXPECT_EQ(form.Description(), "QRMemo");
}

// One scenario per row: the radio buttons clicked in turn, then the state expected after the last
// click. RBPrivate is expected to be the opposite of publicChosen.
struct Choices {
    const char* name;
    std::vector<const char*> clicks; // radio buttons in the order clicked
    // rightsEnabled covers both RBRead and RBWrite, which are expected to be enabled or disabled
    // together.
    bool publicChosen, readChecked, writeChecked, rightsEnabled, readOnly;
};

// Example from the table: clicking RBRead and then RBPrivate leaves neither rights button checked
// and both disabled. A later click on RBPublic enables them again with RBWrite checked, not
// RBRead.
TEST(QRSMSave, ReadOnlyOnlyForAPublicTemplate) {
    const Choices cases[] = {
        {"read-only public", {"RBRead"}, true, true, false, true, true},
        {"private clears and locks both", {"RBRead", "RBPrivate"}, false, false, false, false, false},
        {"public again is modifiable", {"RBRead", "RBPrivate", "RBPublic"}, true, false, true, true, false},
        {"locked buttons take no click", {"RBPrivate", "RBRead"}, false, false, false, false, false},
    };
    for (const Choices& c : cases) {
        TQRSMSave_F form;
        // The form is shown so that QTest::mouseClick reaches live widgets. A disabled button
        // ignores the click, and the last case relies on that.
        form.show();
        for (const char* name : c.clicks)
            QTest::mouseClick(form.findChild<QRadioButton*>(name), Qt::LeftButton);
        EXPECT_EQ(form.IsPublic(), c.publicChosen) << c.name;
        EXPECT_EQ(form.RBPrivate->isChecked(), !c.publicChosen) << c.name;
        EXPECT_EQ(form.RBRead->isChecked(), c.readChecked) << c.name;
        EXPECT_EQ(form.RBWrite->isChecked(), c.writeChecked) << c.name;
        EXPECT_EQ(form.RBRead->isEnabled(), c.rightsEnabled) << c.name;
        EXPECT_EQ(form.RBWrite->isEnabled(), c.rightsEnabled) << c.name;
        EXPECT_EQ(form.IsReadOnly(), c.readOnly) << c.name;
    }
}

// The date is taken when the form is shown, not when it is built. The first show runs under one
// fixed clock; after hide, the second show under a later clock must replace the text.
TEST(QRSMSave, ShowsTheDateOfTheDayItIsShown) {
    TQRSMSave_F form;
    {
        // The first clock is scoped so that it is gone before the second one is created.
        FixedClock later(QDateTime(QDate(2027, 1, 3), QTime(0, 0, 5)));
        form.show();
        EXPECT_EQ(form.DateText(), "2027-01-03");
    }
    // Hiding first makes the next show() deliver a new show event; showing a widget that is
    // already visible does nothing.
    form.hide();
    FixedClock next(QDateTime(QDate(2027, 1, 4), QTime(8, 0)));
    form.show();
    EXPECT_EQ(form.DateText(), "2027-01-04");
}

// Both ways out close the dialog, and only the modal result tells them apart: the save button
// gives mrOk, and Escape gives mrCancel.
TEST(QRSMSave, SaveConfirmsAndCancelOrEscapeDoNot) {
    TQRSMSave_F saved;
    saved.show();
    saved.btnSave->click();
    EXPECT_EQ(saved.modalResult(), ui::mrOk);
    EXPECT_FALSE(saved.isVisible());

    TQRSMSave_F cancelled;
    cancelled.show();
    // The key goes to the shown form itself, which handles Escape.
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    EXPECT_EQ(cancelled.modalResult(), ui::mrCancel);
    EXPECT_FALSE(cancelled.isVisible());
}

// The template component finds the dialog by name and reads its controls
// by name and property, without including it.
TEST(QRSMSave, RegisteredUnderItsClassNameWithItsControlsByName) {
    // registerPrinting fills the form bindings, so the create call below can build the dialog from
    // its class name string.
    registerPrinting();
    std::unique_ptr<ui::Form> form = bindings().forms.create("TQRSMSave_F");
    ASSERT_NE(dynamic_cast<TQRSMSave_F*>(form.get()), nullptr);
    // The controls are set and read through QObject properties looked up by name, the way the
    // template component reaches them. The checks then compare those values with the typed
    // members.
    form->findChild<QObject*>("LAuthor")->setProperty("text", "李四");
    QTest::mouseClick(form->findChild<QRadioButton*>("RBRead"), Qt::LeftButton);
    auto* dialog = static_cast<TQRSMSave_F*>(form.get());
    EXPECT_EQ(dialog->LAuthor->text(), "李四");
    EXPECT_EQ(form->findChild<QObject*>("QRMemo")->property("plainText").toString(), dialog->Description());
    EXPECT_EQ(form->findChild<QObject*>("LDate")->property("text").toString(), dialog->DateText());
    // RBPublic stays checked after the RBRead click, because read-only is only allowed for a
    // public template.
    EXPECT_TRUE(form->findChild<QObject*>("RBPublic")->property("checked").toBool());
    EXPECT_TRUE(form->findChild<QObject*>("RBRead")->property("checked").toBool());
}

// With ZQ_SHOT_DIR set, writes there "save-information.png".
TEST(QRSMSaveShots, Shots) {
    // Screenshots are written only when the variable names a folder; otherwise the test is
    // skipped, not failed.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TQRSMSave_F form;
    form.LAuthor->setText("张三");
    form.show();
    EXPECT_TRUE(form.grab().save(folder + "/save-information.png"));
}

} // namespace qrsmsave_test
