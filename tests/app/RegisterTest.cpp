// The composition: after the program's registration every hook of the
// subsystems that exist is bound.

#include "app/Program.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "platform/ui/Form.h"
#include "shell/Main/Main.h"
#include "shell/Menu/MenuTable.h"
#include "shell/Menu/OpenersTable.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Hooks of subsystems not built yet; each leaves this list when its subsystem
// registers.
const QStringList later = {
    "recipeRegister",         "recipeHistory",     "loginForm",
    "recordTemplateForm",     "linkedRepairOrder", "linkedSettlement",
    "repairCommissionDetail", "gspRecordReport",
};
// Hooks whose default is what the program uses: the real QtSql connector.
const QStringList byDefault = {"connector"};

} // namespace

// Both directions are checked. Each name in the two lists must be reported, and each reported hook
// must be bound exactly when it is in neither list. For example, "connector" must appear and
// report false, while any hook outside both lists must report true.
TEST(Registration, BindsEveryHookButTheLaterOnes) {
    registerSubsystems();
    // Registration runs first and the main window is constructed before the states are read, so
    // the states include any hook that either step binds.
    TMain_F main;
    const QMap<QString, bool> states = hookStates();
    // Joining the two lists checks presence before the value loop. A name misspelt in either list
    // is never visited by the loop below, so without this check it would pass silently.
    for (const QString& name : later + byDefault)
        EXPECT_TRUE(states.contains(name)) << "no hook " << name.toStdString();
    for (auto it = states.begin(); it != states.end(); ++it) {
        // A hook is expected to be bound unless it is still waiting for its subsystem or keeps its
        // default. The value loop compares each reported state against this.
        const bool expected = !later.contains(it.key()) && !byDefault.contains(it.key());
        EXPECT_EQ(it.value(), expected) << it.key().toStdString();
    }
}

// Opening a name the registry does not build must still return a form. That form must become the
// single MDI subwindow of the main window and carry the requested name.
TEST(Registration, AFormNotBuiltYetOpensAsAPlaceholderInTheMainWindow) {
    registerSubsystems();
    TMain_F main;
    // The form is opened through the shared bindings, not through the main window. The main window
    // is still expected to host the result.
    ui::Form* form = bindings().forms.open("TCheck_F");
    ASSERT_NE(form, nullptr);
    // Exactly one subwindow must exist, so the placeholder is the only window that opening it
    // created.
    const QList<QMdiSubWindow*> children = main.findChild<QMdiArea*>()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children[0]->widget(), form);
    EXPECT_EQ(form->objectName(), "TCheck_F");
    // The shared TMVars state is reset at the end so later tests in the same process start without
    // this test's window state.
    TMVars::resetState();
}

namespace {

// The subsystems whose windows are built; the others' windows open as
// placeholders until their subsystem registers them.
const QList<int> builtSubsystems = {2, 3, 8, 11};
// The windows of subsystems built in part: registered although their
// subsystem is not complete.
const QStringList builtWindows = {"Stuff_F",
                                  "StuffQry_F",
                                  "CodeParent_F",
                                  "cComUnitInB_F",
                                  "cComUnitInX_F",
                                  "cComUnitInP_F",
                                  "QrycComUnit_F",
                                  "ClientIn_F",
                                  "SupplierComIn_F",
                                  "QryClientQry_F",
                                  "QryClientBirth_F",
                                  "QryClientEnd_F",
                                  "QryClientCertWarn_F",
                                  "QryClientPermitWarn_F",
                                  "QryClientGSPWarn_F",
                                  "QrycSupplierCom_F",
                                  "QrySupplyCertWarn_F",
                                  "QrySupplyPermitWarn_F",
                                  "QrySupplyGSPWarn_F",
                                  "QrySupplyImpowerWarn_F",
                                  "MaterialQuery_F",
                                  "ClientVisit_F",
                                  "ClientVisitWarn_F",
                                  "SalePrizeQry_F",
                                  "InsiderQry_F",
                                  "OutMemoNew_F",
                                  "OutMemoDel_F",
                                  "OutMemoPei_F",
                                  "OutMemoKu_F",
                                  "OutMemoBao_F",
                                  "OutPrice_F",
                                  "aPact_F",
                                  "aHold_F",
                                  "OutPriceQry_F",
                                  "aPactQry_F",
                                  "aHoldQry_F",
                                  "QryBillOutWarn_F",
                                  "MateFlow_F",
                                  "SupplyIn_F",
                                  "GoAmt_F",
                                  "QryCome_F",
                                  "QryGoAmt_F",
                                  "QrySupplierGetMemo_F",
                                  "QrySupplierGetOther_F",
                                  "QrySupplierGetLink_F",
                                  "QrySupplierPayMemo_F",
                                  "QrySupplierPayOther_F",
                                  "QrySupplierPayLink_F",
                                  "SupplierPay_F",
                                  "SupplierGet_F",
                                  "SupplierGetRpt_F",
                                  "SupplierRpt_F",
                                  "QryShouldGet_F",
                                  "QryNeedPay_F",
                                  "IniAmt_F",
                                  "SupplyStat_F",
                                  "FixPrize_F",
                                  "SaleInvoiceQry_F",
                                  "BuyInvoiceQry_F",
                                  "SaleInvoiceStat_F",
                                  "BuyInvoiceStat_F",
                                  "SalePrize_F",
                                  "BizAmtQry_F",
                                  "CashFlow_F",
                                  "QryComeSum_F",
                                  "QryClientSale_F",
                                  "BeginRptA_F",
                                  "BeginRptB_F",
                                  "QryClientCardMemo_F",
                                  "QryProfit_F"};
// Shown by the main window's own commands, not through the registry.
const QStringList mainWindowItems = {"NAbout"};

} // namespace

// Every window named by a menu row or an opener row must be registered exactly when its subsystem
// is in builtSubsystems or the window itself is in builtWindows. For example, a row of subsystem 2
// must find its window in the registry. A row of subsystem 5 whose name is not in builtWindows
// must not.
TEST(Registration, EveryMenuAndOpenerWindowIsBuiltOrAPlaceholderOfAnUnbuiltSubsystem) {
    registerSubsystems();
    const FormRegistry& forms = bindings().forms;
    QStringList wrong;
    // Mismatches are collected rather than failing at the first one, so a single run lists every
    // wrong row in the failure message.
    const auto check = [&](const QString& item, const QString& name, int subsystem) {
        // Rows with no window name, and items the main window shows by its own commands, have
        // nothing to look up and are skipped.
        if (name.isEmpty() || mainWindowItems.contains(item))
            return;
        // Comparing the two booleans with != flags both cases: a registered window of an unbuilt
        // subsystem, and a missing window of a built one.
        if (forms.contains(name) != (builtSubsystems.contains(subsystem) || builtWindows.contains(name)))
            wrong << QString("%1 %2 of subsystem %3").arg(item, name).arg(subsystem);
    };
    // Open and Plain rows name the window by instance, and Modal rows by form class. Rows with any
    // other action open no window and are not checked.
    for (const MenuCommand& row : mainMenuCommands()) {
        if (row.action == MenuAction::Open || row.action == MenuAction::Plain)
            check(row.item, row.instance, row.subsystem);
        else if (row.action == MenuAction::Modal)
            check(row.item, row.formClass, row.subsystem);
    }
    for (const OpenerRow& row : openerRows())
        check(row.opener, row.instance, row.subsystem);
    // The collected rows are joined one per line, so the failure shows each item, window name and
    // subsystem together.
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}
