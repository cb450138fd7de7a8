// The composition: after the program's registration every hook of the
// subsystems that exist is bound.

#include "app/Program.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "platform/ui/Form.h"
#include "shell/Main/Main.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Hooks of subsystems not built yet; each leaves this list when its subsystem
// registers.
const QStringList later = {
    "dateChooser",        "priceLabelChoice",     "clientPointsQuery",
    "recipeRegister",     "recipeHistory",        "listWindows",
    "loginForm",          "operatorPicker",       "companyUnitPicker",
    "overdueHoldsExpiry", "companyNumberFormats", "backupDatabase",
    "restoreDatabase",    "shrinkTransactionLog", "businessTablesClear",
    "defaultStore",       "openingStockSupplier",
};
// Hooks whose default is what the program uses: the real QtSql connector.
const QStringList byDefault = {"connector"};

} // namespace

TEST(Registration, BindsEveryHookButTheLaterOnes) {
    registerSubsystems();
    TMain_F main;
    const QMap<QString, bool> states = hookStates();
    for (const QString& name : later + byDefault)
        EXPECT_TRUE(states.contains(name)) << "no hook " << name.toStdString();
    for (auto it = states.begin(); it != states.end(); ++it) {
        const bool expected = !later.contains(it.key()) && !byDefault.contains(it.key());
        EXPECT_EQ(it.value(), expected) << it.key().toStdString();
    }
}

TEST(Registration, AFormNotBuiltYetOpensAsAPlaceholderInTheMainWindow) {
    registerSubsystems();
    TMain_F main;
    ui::Form* form = bindings().forms.open("TCheck_F");
    ASSERT_NE(form, nullptr);
    const QList<QMdiSubWindow*> children = main.findChild<QMdiArea*>()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children[0]->widget(), form);
    EXPECT_EQ(form->objectName(), "TCheck_F");
    TMVars::resetState();
}
