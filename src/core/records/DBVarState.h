#pragma once

#include <QString>

// Fields of the database and business helpers, shared program-wide.
namespace TDBVar {

struct State {
    // Appended by pickers and queries that list only codes in use.
    QString InUseFilter = QStringLiteral("  and ( (Use_Flag = 'Y') or (Use_Flag = '使用') ) ");
    QString CurComUnit_ID;
    // The message for a goods number that is unknown or not in use.
    QString BadGoodsNoText;
    // The maker's label printed on reports; empty when hidden by a parameter.
    QString ReportMakerLabel;
    QString CurComUnit_Name;
    // The current unit's member-card prefix.
    QString LeaguerCard_Pre;
    // Set by the login while it checks and upgrades the schema; the login
    // progress methods do nothing while it is clear.
    bool LoginUpgrading = false;
    // The batch number new stock lines start with: the work date as
    // "YYYYMMDD" when batch numbers are shown.
    QString DefaultBatch_No;
    // Set by a query window used as a picker when the user handed a row back.
    bool Picked = false;
    // Set by a modal record editor after a successful save; its caller clears
    // it before opening the editor and re-queries when it is set afterwards.
    bool SavedFlag = false;
    // The client type last chosen on a bill form; new clients take it.
    QString CurrentClientType;
    // True only while the print dialog's direct print runs: the print
    // routines then print without preview.
    bool DirectPrint = false;
};

State& state();
// Back to the state of a fresh start (tests).
void resetState();

} // namespace TDBVar
