/*
 * Checks the form registry in bindings().forms after registerCore(). open() shows a registered
 * form as a child window of the fake main window, and for an unknown name it falls back to a
 * placeholder carrying that name. create() hands back a parentless form or null. The fixture
 * registers one factory under two names, and its destructor resets the shared form state between
 * tests.
 */
#include "core/Register.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "platform/ui/Form.h"
#include "support/FakeMainWindow.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class FormRegistryTest : public testing::Test {
  protected:
    FormRegistryTest() {
        registerCore();
        bindings().forms.add({"InMemo_F", "TInMemo_F"}, [] {
            auto form = std::make_unique<ui::Form>();
            form->setObjectName("InMemo_F");
            return form;
        });
    }
    ~FormRegistryTest() override { TMVars::resetState(); }

    QWidget* childShown(int index) const {
        const QList<QMdiSubWindow*> windows = main.childArea.subWindowList();
        return index < windows.size() ? windows[index]->widget() : nullptr;
    }

    FakeMainWindow main;
};

} // namespace

TEST_F(FormRegistryTest, ARegisteredNameOpensItsFormAsAChildOfTheMainWindow) {
    // Both names build the same form, and each open adds its own child window, so two subwindows
    // follow.
    for (const char* name : {"InMemo_F", "TInMemo_F"}) {
        ui::Form* form = bindings().forms.open(name);
        ASSERT_NE(form, nullptr) << name;
        EXPECT_EQ(form->objectName(), "InMemo_F") << name;
    }
    EXPECT_EQ(main.childArea.subWindowList().size(), 2);
    EXPECT_EQ(childShown(1)->objectName(), "InMemo_F");
}

TEST_F(FormRegistryTest, AnUnknownNameOpensThePlaceholderUnderThatName) {
    ui::Form* form = bindings().forms.open("TCheck_F");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(childShown(0), form);
    EXPECT_EQ(form->objectName(), "TCheck_F");
    // The placeholder is recorded in the open-forms list, and FindChildForm returns that same form
    // by name.
    ASSERT_EQ(TMVars::state().OpenForms.size(), 1);
    EXPECT_EQ(TMVars::state().OpenForms[0].name, "TCheck_F");
    EXPECT_EQ(TMVars::FindChildForm("TCheck_F"), form);
}

TEST_F(FormRegistryTest, CreateGivesAFreeFormOrNothing) {
    const std::unique_ptr<ui::Form> form = bindings().forms.create("TInMemo_F");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentWidget(), nullptr);
    EXPECT_EQ(bindings().forms.create("TCheck_F"), nullptr) << "no placeholder behind a modal window";
    EXPECT_TRUE(main.childArea.subWindowList().isEmpty());
}
