#pragma once

#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Dataset;
}
namespace rpt {
class Report;
}

namespace printing {
class LayoutForm;
class PrintOptions;
} // namespace printing

// What the stock-out prints share beyond the filler steps.
namespace printing::outprints {

// The bill of the current company unit with the dialog's item ticks.
OutPrintBill BillOf(const PrintOptions& options, const QString& billNo);

// The form with the bill's lines read whole on its query, on the first line:
// the opening every stock-out print shares. Null when the right "B2" is
// refused, the form is missing or the query fails (each said to the user).
std::unique_ptr<LayoutForm> OpenBillLines(const QString& formClass, const QString& queryName,
                                          const QString& sql);

// The tail under the two-line rule: the dialog's tail text in the rich text,
// at 10 points when its second line holds text, else at 11.
void SetTwoLineTail(rpt::Report& report, const QString& richTextName, const QString& tail);

// The tail under the three-line rule: at 10 points when the tail has a third
// line and it is empty, else at 9.
void SetThreeLineTail(rpt::Report& report, const QString& richTextName, const QString& tail);

// The price head after the business type of the bill: the type itself when
// it names a price, else the type + "价"; the design caption for no type and
// for sales returns.
void SetPriceHead(rpt::Report& report, const QString& labelName, const QString& bizType);

// The less-paper length of the ruled lists: ceil((n − 1) / 3) + 5n + 62 mm.
double LessPaperLength(int lines);

} // namespace printing::outprints
