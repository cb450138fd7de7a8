#pragma once

#include <QString>

namespace printing {
class PrintOptions;
}

// The drug care record "药品养护记录单" of the drug maintenance form, printed
// on TRpt_FH1_F in one of three styles: 1 without the stock quantities, 2
// with them (both one row a line, QuickRepCare), any other style with wrapped
// lines 20 rows a page (QuickRepCareC3). It asks for no right, reads only the
// title from the dialog and always goes to the preview.
namespace TZwVar {

// The record's rows of the current unit under `baseSql` (a selection over
// V_gMediCare); a record without rows prints nothing and says nothing.
void PrintDrugCareRecord(const printing::PrintOptions& options, const QString& baseSql, const QString& careNo,
                         int style);

} // namespace TZwVar

namespace printing {

// Adds it as "TZwVar.PrintDrugCareRecord", the routine of the "养护单" styles.
void RegisterCareRecord();

} // namespace printing
