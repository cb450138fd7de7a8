#include "sales/PaperEntry/PaperEntryForm.h"

namespace salesdoc {

bool PaperEntryForm::CheckBeforeSave() {
    return true;
}

void PaperEntryForm::CreateMissingGoods() {}

} // namespace salesdoc
