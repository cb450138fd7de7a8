#include "sales/PaperEntry/PaperEntryForm.h"

namespace salesdoc {

void PaperEntryForm::SetupGrid() {}
void PaperEntryForm::LoadColumnWidths() {}
void PaperEntryForm::SetIdleState(bool) {}
void PaperEntryForm::SetOperationHint(const QString&) {}
void PaperEntryForm::FocusGrid() {}
void PaperEntryForm::SaveAutoDiscountSetting() {}
void PaperEntryForm::btnAddClick() {}
void PaperEntryForm::btnCancelClick() {}
void PaperEntryForm::btnExitClick() {}
void PaperEntryForm::btnHelpClick() {}
void PaperEntryForm::btnCacuClick() {}
void PaperEntryForm::btnBillClick() {}
void PaperEntryForm::NSetColWidthClick() {}
void PaperEntryForm::eDateChange() {}
void PaperEntryForm::cbCacuAgioClick() {}

} // namespace salesdoc
