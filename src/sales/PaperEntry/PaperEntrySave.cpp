#include "sales/PaperEntry/PaperEntryForm.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/workstation/TextFiles.h"
#include "platform/grid/StringGrid.h"

#include <QDateEdit>
#include <QPushButton>

#include <cmath>

namespace salesdoc {

// Saves the form's document when OK is pressed. It runs CheckBeforeSave, counts the lines that
// have both an id and a name, then builds one request and hands it to TDBVar::SaveBill under a
// progress display. OK stays disabled during the run and is re-enabled whenever a check or the
// save fails. A modified document closes the form once saved. A new one keeps its client, date and
// business type for the next entry and, unless an opener started the form, begins the next
// document.
void PaperEntryForm::btnOKClick() {
    // OK is disabled first, so a second click cannot start another save while this one runs.
    btnOK->setEnabled(false);
    bool refused = true;
    try {
        refused = CheckBeforeSave();
    } catch (...) {
        btnOK->setEnabled(true);
        throw;
    }
    if (refused) {
        btnOK->setEnabled(true);
        return;
    }
    int counted = 0;
    // Row 0 is the header, and a line counts only with both an id and a name.
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        if (!cell(Role::Material_ID, row).trimmed().isEmpty() &&
            !cell(Role::Material_Name, row).trimmed().isEmpty())
            ++counted;
    // With nothing to save, the method ends quietly with OK enabled again.
    if (counted == 0) {
        btnOK->setEnabled(true);
        return;
    }
    const bool isNew = EditMode == 'A';
    if (isNew) {
        FLastClient_ID2 = eClient_ID2->text();
        FLastDate = eDate->date();
        FLastoBizType_ID = eoBizType_ID->text();
    }
    TDBVar::BillSaveRefusal refusal;
    bool saved = false;
    {
        const TDBVar::ProgressRun progress;
        TDBVar::StepProgress(10);
        const TDBVar::BillSaveRequest request = BuildSaveRequest();
        // The position is 10 plus the counted lines' share of 90. For example, 5 lines on a 21-row
        // grid give lround(21.43) + 10 = 31.
        TDBVar::SetProgressPosition(int(std::lround(counted * 90.0 / StringGrid1->rowCount())) + 10);
        // Stored whole or not at all: a failure leaves no row and uses up no
        // number, so the quotation stays on screen to be saved again.
        saved = TDBVar::SaveBill(request, &refusal);
    }
    // Run with this save or undone with it: the next save's checks make their own.
    FGoodsUpdates.clear();
    if (!saved) {
        btnOK->setEnabled(true);
        focusRefusal(refusal);
        return;
    }
    if (!isNew) {
        saveSucceeded();
        TMVars::ResetStringGrid(StringGrid1);
        TMVars::DisableEditControls(this, true, 0);
        close();
        return;
    }
    // The new number is read from TCodeResult after SaveBill, and an empty one leaves btnOutPrice
    // disabled.
    FLastNo = TCodeResult.crNewNo;
    if (btnOutPrice)
        btnOutPrice->setEnabled(!FLastNo.isEmpty());
    SaveEditHistories();
    TMVars::WriteLineToFile(eClientType_ID->text(), TMVars::EmdPath("ClientType_ID"));
    TMVars::DisableEditControls(this, true, 0);
    TMVars::ResetStringGrid(StringGrid1);
    SetIdleState(true);
    btnAdd->setFocus();
    SetOperationHint(QString());
    if (!OpenedByOpener)
        btnAddClick();
}

} // namespace salesdoc
