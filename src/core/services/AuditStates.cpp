/*
 * Marks suppliers and clients whose expiry dates have passed as not audited again, running the
 * updates as one SQL batch under a progress display. RefreshAuditStates picks the tables from the
 * parameter switches and the partner kind. expiryUpdates writes one statement per date column,
 * each compared with the login date text. PanelEnd clears the function panel when the run leaves
 * its scope.
 */
#include "core/services/AuditStates.h"

#include "core/ports/FunctionCaption.h"
#include "core/ports/Progress.h"
#include "core/records/MVarsState.h"
#include "core/records/Products.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"

namespace TDBVar {

namespace {

// dateColumns is taken by value, so adding the GSP column for drug products leaves the caller's
// list unchanged.
QString expiryUpdates(const QString& table, const QString& stateColumn, QStringList dateColumns) {
    if (Products::IsDrugKind(TSysPara.ProductKind))
        dateColumns << "GSPEnd_Date";
    QString batch;
    // One update per column, so three columns give three statements in one string; each compares
    // the column with the login date as text.
    for (const QString& column : dateColumns)
        batch += " update " + table + " set " + stateColumn + "='未审核' where " + column + "<'" +
                 TMVars::state().LoginDateText + "'; ";
    return batch;
}

QString partnerWord(AuditPartners kind) {
    switch (kind) {
    case AuditPartners::Suppliers:
        return QStringLiteral("供应商");
    case AuditPartners::Clients:
        return QStringLiteral("客户");
    case AuditPartners::SuppliersAndClients:
        break;
    }
    // SuppliersAndClients leaves the switch and gets the combined word.
    return QStringLiteral("供应商及客户");
}

// Clears the function panel however the run ends.
struct PanelEnd {
    ~PanelEnd() { ShowFunctionPanelText(QString()); }
};

} // namespace

void RefreshAuditStates(AuditPartners kind) {
    QString batch;
    if (TSysPara.SupplierMustAudit == "Y" && kind != AuditPartners::Clients)
        batch += expiryUpdates("cSupplierCom", "Audit_SState",
                               {"PermitEnd_Date", "LicenseEnd_Date", "ImPower_Date"});
    if (TSysPara.ClientMustAudit == "Y" && kind != AuditPartners::Suppliers)
        batch += expiryUpdates("aClient", "Audit_CState", {"PermitEnd_Date", "LicenseEnd_Date"});
    // With both switches off, or with the other kind's switch off, no progress or panel text
    // shows.
    if (batch.isEmpty())
        return;
    ProgressRun progress;
    // Declared after progress, so it is destroyed first and clears the panel before the progress
    // run ends.
    PanelEnd panelEnd;
    ShowFunctionPanelText("正在刷新" + partnerWord(kind) + "的审核状态");
    StepProgress(30);
    TMVars::ExecSQL(batch);
}

} // namespace TDBVar
