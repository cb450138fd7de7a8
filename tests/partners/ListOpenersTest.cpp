// The menu's and the start-up warnings' openers of the client and supplier
// lists: each window opens under its instance name with its panel, its day
// count and its presets resolved, and leaves the open-window list on close.

#include "partners/QryClient/QryClient.h"
#include "partners/QrycSupplierCom/QrycSupplierCom.h"
#include "partners/Register.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/workstation/Settings.h"
#include "shell/Menu/Openers.h"

#include "support/ChainDatabase.h"
#include "support/FakeMainWindow.h"

#include <QFile>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Each opener in the table runs against the same prepared state: login date, unit "1", the
// registered partner forms, and a settings file whose LocalPara section sets ClientEndDays to 30.
TEST(ListOpeners, EveryUseOpensWithItsPanelAndDayCountAndLeavesTheListOnClose) {
    ChainDatabase database;
    FakeMainWindow main;
    TDBVar::FillSqlLang();
    TMVars::SetLoginDate(QDate(2026, 12, 25));
    TDBVar::state().CurComUnit_ID = "1";
    registerPartners();
    // The settings file is written before any opener runs, and ForgetAParaFile is called after the
    // write. The member-expiry case expects 30 days from this file, while every other case expects
    // 15.
    QFile settings(TrSetup.ProgramFolder + "APara.ini");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[LocalPara]\nClientEndDays=30\n");
    settings.close();
    TDBVar::ForgetAParaFile();
    // instance is the name FindChildForm looks up. warning is true when the window should show
    // pWarn and hide Panel1. days is the value expected in eMaxDays.
    const struct {
        void (*open)(QWidget*);
        const char* instance;
        bool warning;
        int days;
    } cases[] = {
        {TDBVar::OpenClientQuery, "QryClientQry_F", false, 15},
        {TDBVar::OpenClientBirthdayReminder, "QryClientBirth_F", true, 15},
        {TDBVar::OpenMemberExpiryReminder, "QryClientEnd_F", true, 30},
        {TDBVar::OpenClientCertExpiryWarning, "QryClientCertWarn_F", true, 15},
        {TDBVar::OpenClientPermitExpiryWarning, "QryClientPermitWarn_F", true, 15},
        {TDBVar::OpenClientGspExpiryWarning, "QryClientGSPWarn_F", true, 15},
        {TDBVar::OpenSupplierQuery, "QrycSupplierCom_F", false, 15},
        {TDBVar::OpenSupplierCertExpiryWarning, "QrySupplyCertWarn_F", true, 15},
        {TDBVar::OpenSupplierPermitExpiryWarning, "QrySupplyPermitWarn_F", true, 15},
        {TDBVar::OpenSupplierGspExpiryWarning, "QrySupplyGSPWarn_F", true, 15},
        {TDBVar::OpenSupplierImpowerExpiryWarning, "QrySupplyImpowerWarn_F", true, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance);
        // Every opener is called with a null parent widget.
        c.open(nullptr);
        ChildForm* window = TMVars::FindChildForm(QLatin1String(c.instance));
        ASSERT_NE(window, nullptr);
        // Panel1 and pWarn are checked as opposites: the two query windows show Panel1, and every
        // warning window shows pWarn.
        EXPECT_EQ(window->findChild<QWidget*>("Panel1")->isHidden(), c.warning);
        EXPECT_EQ(window->findChild<QWidget*>("pWarn")->isHidden(), !c.warning);
        EXPECT_EQ(window->findChild<QSpinBox*>("eMaxDays")->value(), c.days);
        // Only the birthday reminder should show eBirth_Cal. The && stops before isHidden, so
        // windows without that widget also count as not showing it.
        const bool birthday = QLatin1String(c.instance) == QLatin1String("QryClientBirth_F");
        EXPECT_EQ(window->findChild<QWidget*>("eBirth_Cal") &&
                      !window->findChild<QWidget*>("eBirth_Cal")->isHidden(),
                  birthday);
        window->close();
        // Closing must drop the window from the open-window list; otherwise its name would still
        // be found here.
        EXPECT_EQ(TMVars::FindChildForm(QLatin1String(c.instance)), nullptr);
    }
    // None of the eleven openings may show a message box.
    EXPECT_EQ(database.messages.port.shown.size(), 0);
    QString kept;
    // After all the openings, the file still holds 30 and TSysPara.ClientEndDays matches it, so
    // opening the windows leaves the stored setting as it was.
    TDBVar::ReadAParaValue("LocalPara", "ClientEndDays", "", kept);
    EXPECT_EQ(kept, "30");
    EXPECT_EQ(TSysPara.ClientEndDays, "30");
    // Bindings and state are process-wide, so they are reset for the tests that follow.
    resetBindings();
    TDBVar::resetState();
}

} // namespace
