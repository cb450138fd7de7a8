#pragma once

#include <QString>

namespace rpt {
class Report;
}

// The print events the repair layouts share on their item tables, which the
// engine walks row by row from the bound query.
namespace printing::layouts {

// The label prints the number of the row its detail band stands on, counted
// from 1, so every document starts again at 1; a band placed while the rows
// have no current row keeps the label's design text.
void printRowNumbers(rpt::Report& report, const QString& labelName);

// The bound work fee in the amount format: a text that is no number prints as
// 0, and a zero fee prints empty under ZeroAmtToNull.
void printWorkFee(rpt::Report& report, const QString& itemName);

} // namespace printing::layouts
