#include "sales/PaperEntry/PaperEntryForm.h"

namespace salesdoc {

void PaperEntryForm::PickGoodsForRow() {}
void PaperEntryForm::FillRowFromPicker() {}
void PaperEntryForm::LookupScannedCode() {}
void PaperEntryForm::FillRowFromCategoryPick(int, const ::SelectedGoods&) {}
void PaperEntryForm::GoToNextRow() {}
void PaperEntryForm::DefaultRowDiscount(int) {}
void PaperEntryForm::ApplyRowDiscount() {}
void PaperEntryForm::ApplyTotalDiscount() {}
void PaperEntryForm::RepriceForBusinessType(const QString&) {}
bool PaperEntryForm::CacuLines() {
    return true;
}
void PaperEntryForm::StringGrid1Enter() {}
void PaperEntryForm::StringGrid1DblClick() {}
void PaperEntryForm::StringGrid1KeyPress(QChar&) {}
void PaperEntryForm::StringGrid1KeyDown(int&, Qt::KeyboardModifiers) {}
void PaperEntryForm::StringGrid1KeyUp(int) {}
void PaperEntryForm::StringGrid1SelectCell(int, int, bool&) {}
void PaperEntryForm::StringGrid1MouseUp() {}
void PaperEntryForm::StringGrid1DrawCell(QPainter&, int, int, const QRect&, bool, bool) {}
void PaperEntryForm::PopupMenu1Popup() {}
void PaperEntryForm::btnDeleteClick() {}
void PaperEntryForm::btnLocClick() {}
void PaperEntryForm::btnHisPriceClick() {}
void PaperEntryForm::NInsertBeforeClick() {}
void PaperEntryForm::NInsertAfterClick() {}
void PaperEntryForm::NSelByTypeClick() {}
void PaperEntryForm::NRemainNumClick() {}
void PaperEntryForm::NOutPriceHisClick() {}
void PaperEntryForm::NInOutHisClick() {}
void PaperEntryForm::NInHisClick() {}
void PaperEntryForm::NOutHisClick() {}

} // namespace salesdoc
