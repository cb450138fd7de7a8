#include "sales/OutMemo/OutMemo.h"

#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemoGrid.h"

// Entry in the line grid: building it, the keys, the cursor and the rows.

void TOutMemo_F::SetOutGrid() {
    StringGrid1->setColCount(outmemo::ColCount);
    StringGrid1->setRowCount(16);
    setGridColumnNames("StringGrid1", outmemo::ColumnNames(), outmemo::IniKeys());
    StringGridAmtMode->setColCount(5);
    StringGridAmtMode->setRowCount(3);
    setGridColumnNames("StringGridAmtMode", outmemo::AmtModeColumnNames(), QStringList(5));
    StringGrid1->OnKeyPress = [this](QChar& key) {
        if (key == QChar('\r') && StringGrid1->col() == outmemo::iBar_No)
            LookupByScanCode(StringGrid1->row());
    };
}

void TOutMemo_F::SetBarNoColumnWidth() {}
void TOutMemo_F::FocusFirstEntryCell() {}
void TOutMemo_F::SetEntryButtons(bool) {}
void TOutMemo_F::GoNextEntryRow() {}
void TOutMemo_F::RefreshRowStores() {}
void TOutMemo_F::LoadColWidths() {}
