#include "sales/PaperEntry/PaperEntryForm.h"

namespace salesdoc {

void PaperEntryForm::eClientType_IDBtnClick() {}
void PaperEntryForm::eClientType_IDChange() {}
void PaperEntryForm::eClient_ID2BtnClick() {}
void PaperEntryForm::eClient_ID2Change() {}
void PaperEntryForm::eLeaguer_CardChange() {}
void PaperEntryForm::eoBizType_IDBtnClick() {}
void PaperEntryForm::eoBizType_IDChange() {}
void PaperEntryForm::eDutyBtnClick() {}
void PaperEntryForm::btnAgioClick() {}
void PaperEntryForm::btnBuyHisClick() {}

} // namespace salesdoc
