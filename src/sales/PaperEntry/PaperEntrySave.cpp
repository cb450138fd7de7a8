#include "sales/PaperEntry/PaperEntryForm.h"

namespace salesdoc {

void PaperEntryForm::btnOKClick() {}

} // namespace salesdoc
