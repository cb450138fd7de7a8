#pragma once

#include "printing/engine/PrintOptions.h"

#include <QString>

namespace rpt {
class Report;
}

// The page margins of the print dialog's "页边距" tab: the tick
// "自定义页边距" (cbSelfPageMargin) and the margins in millimetres
// (eTopMargin, eBottomMargin, eLeftMargin, eRightMargin), remembered per
// document kind in a file of five lines in the workstation folder: "Y" or
// "N", then top, bottom, left and right.
namespace printing {

// The margin file of the document kind ("出库单", "入库单" …); empty for a
// kind that keeps no margins (the drug-care record and unknown words).
QString PageMarginFile(const QString& kind);

// Loads the file of the kind held in eType into the tick and the four edits.
// Without a file the controls stay as they are; a line the file lacks leaves
// its edit as it is.
void LoadPageMargins(PrintOptions& options);

// Re-creates the file of the kind held in eType from the tick and the four
// edits, each margin stored as NormalizeNumberText gives it (a blank margin as
// "0"; one that is no number warns and is stored as "0"). A kind without a
// file writes nothing. False when the file could not be written.
bool SavePageMargins(const PrintOptions& options);

} // namespace printing

namespace TDBVar {

// With "自定义页边距" ticked, the report's page takes the four margins from
// the dialog's edits; otherwise the page is left as it is.
void ApplyCustomPageMargins(const printing::PrintOptions& options, rpt::Report& report);

} // namespace TDBVar
