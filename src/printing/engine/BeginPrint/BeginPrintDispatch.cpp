/*
 * Binds the dialog's print buttons to the shared print dispatch. btnOKClick hands
 * printing::RunPrint the dialog as its options, plus callbacks for checking input, saving options,
 * recording edit history, custom-format printing and enabling the OK button; btnPrintClick runs
 * that same path.
 */
#include "printing/engine/BeginPrint/BeginPrint.h"

#include "core/controls/EditHistory.h"
#include "core/ports/Bindings.h"
#include "printing/engine/Dispatch.h"

#include <QLineEdit>
#include <QPushButton>

void TBeginPrint_F::btnOKClick() {
    printing::RunPrint({
        *this,
        kind(),
        BaseSql,
        BillNo,
        [this] { return CheckInput(); },
        [this] { SaveOptions(); },
        [this](const QString& name) {
            // Only line edits record history; any other control, or a missing name, is skipped.
            if (auto* edit = qobject_cast<QLineEdit*>(control(name)))
                TDBVar::SaveEditHistory(edit);
        },
        [this] { RunCustomFormat('P'); },
        [this](bool enabled) {
            if (btnOK)
                btnOK->setEnabled(enabled);
        },
    });
}

void TBeginPrint_F::btnPrintClick() {
    // The scope object lives until btnOKClick returns, so its effect spans the whole dispatch.
    const printing::DirectPrintScope direct;
    btnOKClick();
}

bool TBeginPrint_F::CheckInput() {
    return printing::RefuseMissingInput(*this, kind(), [this](const QString& name) {
        // A print without the dialog on the screen (mode 'P') leaves the focus alone.
        if (!isVisible())
            return;
        if (QWidget* input = control(name))
            input->setFocus();
    });
}

// The template printing binds these.
void TBeginPrint_F::NSelfRptClick() {
    // The menu item opens the custom format in mode 'E', while the dispatch uses mode 'P'.
    RunCustomFormat('E');
}
