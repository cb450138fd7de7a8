/*
 * Runs the login's start-up warnings in a fixed order: the stock warning report when PF10 is "Y",
 * the valid-date warning report when AutoValidDateWarn is "Y", then each warning window of the
 * table below whose switch is on, and last the sales daily report dialog when DayRptOnLog is "Y".
 * The reports and the dialog are reached through the bindings' hooks, and a missing hook is logged
 * by name and skipped. A warning window opens only when the instance of its opener row is
 * registered in the bindings' forms. All steps share the operator's name, the login date text and
 * one unit filter.
 */
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "shell/Menu/MenuSql.h"
#include "shell/Menu/Openers.h"
#include "shell/Menu/OpenersTable.h"
#include "shell/login/LoginSteps.h"

namespace {

// Only an exact "Y" turns a switch on; "y", " Y" and an empty value all leave it off.
bool warningSwitchOn(const QString& value) {
    return value == QLatin1String("Y");
}

// A warning window nothing is registered under yet is left out at login; from
// the menu the same opener shows the placeholder.
bool warningWindowInstalled(const char* opener) {
    const OpenerRow* row = findOpenerRow(QLatin1String(opener));
    if (row && bindings().forms.contains(QString::fromUtf8(row->instance)))
        return true;
    // With no opener row the log line names the opener itself, since there is no instance to name.
    qInfo("zuqsoft: %s not installed, warning skipped", row ? row->instance : opener);
    return false;
}

// The switch is a pointer to a QString member, so the loop reads each row's switch from TSysPara
// with .*; the opener name serves only the install check, and open is what opens the window.
struct StartupWarningWindow {
    QString TSysParaRecord::*warningSwitch;
    const char* opener;
    void (*open)();
};

// Rows 3 to 15 of the login's order; each runs with its switch on.
const StartupWarningWindow startupWarningWindows[] = {
    {&TSysParaRecord::ReVisitWarnOnLog, "OpenClientVisitWarning",
     [] { TDBVar::OpenClientVisitWarning(true, nullptr); }},
    {&TSysParaRecord::WarnClientEnd, "OpenMemberExpiryReminder",
     [] { TDBVar::OpenMemberExpiryReminder(nullptr); }},
    {&TSysParaRecord::WarnClientBirth, "OpenClientBirthdayReminder",
     [] { TDBVar::OpenClientBirthdayReminder(nullptr); }},
    {&TSysParaRecord::WarnUnSale, "OpenUnsalableGoodsWarning",
     [] { TDBVar::OpenUnsalableGoodsWarning(nullptr); }},
    {&TSysParaRecord::ClientCertWarn, "OpenClientCertExpiryWarning",
     [] { TDBVar::OpenClientCertExpiryWarning(nullptr); }},
    {&TSysParaRecord::WarnGetDays, "OpenReceivablesWarning", [] { TDBVar::OpenReceivablesWarning(nullptr); }},
    {&TSysParaRecord::ClientPermitWarn, "OpenClientPermitExpiryWarning",
     [] { TDBVar::OpenClientPermitExpiryWarning(nullptr); }},
    {&TSysParaRecord::ClientGSPWarn, "OpenClientGspExpiryWarning",
     [] { TDBVar::OpenClientGspExpiryWarning(nullptr); }},
    {&TSysParaRecord::SupplyCertWarn, "OpenSupplierCertExpiryWarning",
     [] { TDBVar::OpenSupplierCertExpiryWarning(nullptr); }},
    {&TSysParaRecord::SupplyPermitWarn, "OpenSupplierPermitExpiryWarning",
     [] { TDBVar::OpenSupplierPermitExpiryWarning(nullptr); }},
    {&TSysParaRecord::SupplyImpowerWarn, "OpenSupplierImpowerExpiryWarning",
     [] { TDBVar::OpenSupplierImpowerExpiryWarning(nullptr); }},
    {&TSysParaRecord::SupplyGSPWarn, "OpenSupplierGspExpiryWarning",
     [] { TDBVar::OpenSupplierGspExpiryWarning(nullptr); }},
    {&TSysParaRecord::CarCareWarn, "OpenCarCareWarning", [] { TDBVar::OpenCarCareWarning(nullptr); }},
};

} // namespace

namespace shell {

void RunStartupWarnings() {
    const Bindings& hooks = bindings();
    const QString& operatorName = TsOperator.Operator_Name;
    const QString& dateText = TMVars::state().LoginDateText;
    // Built once from the current unit and passed to both reports.
    const QString unitFilter = BuildWarningUnitFilter(TDBVar::state().CurComUnit_ID);

    if (warningSwitchOn(TSysPara.PF10)) {
        if (hooks.stockWarningReport)
            hooks.stockWarningReport(QString(), operatorName, dateText, unitFilter, QLatin1Char('N'));
        else
            logNotInstalled("stockWarningReport");
    }
    if (warningSwitchOn(TSysPara.AutoValidDateWarn)) {
        // The limit date is derived from the login date and the InWarnMonth parameter through
        // ValidWarningLimit.
        const QDate limit = ValidWarningLimit(TMVars::state().LoginDate, TSysPara.InWarnMonth);
        if (hooks.validDateWarningReport)
            hooks.validDateWarningReport(unitFilter, QString(), operatorName, dateText, QString(), limit,
                                         QLatin1Char('N'));
        else
            logNotInstalled("validDateWarningReport");
    }
    // ProductKind '4' is the car-repair product; it is read once, before the loop.
    const bool carRepair = TSysPara.ProductKind == QLatin1Char('4');
    for (const StartupWarningWindow& warning : startupWarningWindows) {
        // A switched-off warning is skipped before the install check, so it never writes a log
        // line.
        if (!warningSwitchOn(TSysPara.*warning.warningSwitch))
            continue;
        // Car care exists only for the car-repair product.
        if (qstrcmp(warning.opener, "OpenCarCareWarning") == 0 && !carRepair)
            continue;
        // Example: CarCareWarn "Y" with ProductKind '8' is dropped by the check above, so nothing
        // is logged and nothing opens; with '4' it reaches this check and opens only if installed.
        if (warningWindowInstalled(warning.opener))
            warning.open();
    }
    if (warningSwitchOn(TSysPara.DayRptOnLog)) {
        if (hooks.salesDailyReportDialog)
            hooks.salesDailyReportDialog(operatorName, dateText, 1);
        else
            logNotInstalled("salesDailyReportDialog");
    }
}

} // namespace shell
