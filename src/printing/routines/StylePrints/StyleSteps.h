#pragma once

#include "core/text/Money.h"
#include "printing/routines/FillerSteps.h"

#include <QString>
#include <QStringList>

#include <optional>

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

// What the further stock-out and stock-in styles share beyond the filler
// steps.
namespace printing::styleprints {

// The styles whose page length follows the rows per page the dialog asks for.
enum class RowsTable { OutPageSubtotal, SalesList, ExpiryNote, InPageSubtotal };

// The page length in millimetres for that many rows per page; none for a
// count the style has no length for (the design length stays).
std::optional<double> PageLengthForRows(RowsTable table, int rows);

// The note with the amount owed on less paper: one line is 5 mm, with a
// little more room for the foot once the bill passes six lines.
double DebtNoteLessPaperLength(int lines);

// The three amounts the note with the amount owed prints. The receivable and
// the received amount leave out the rebate and freight lines the print
// leaves out; the amount owed is their difference either way.
struct DebtAmounts {
    QString receivable;
    QString received;
    QString owed;
};
DebtAmounts DebtNoteAmounts(TMVars::Money receivable, TMVars::Money received, TMVars::Money hidden);

// The dialog's tail text in the tail item: as the one line of a rich text,
// or as the caption where the layout has a plain label there.
void SetTailText(rpt::Report& report, const QString& itemName, const QString& tail);

// The title with the unit's name in front, unless it already holds it.
QString TitleWithUnit(const QString& title, const QString& unitName);

// The salesperson line: the seller's title and the bill's seller when the
// system shows sellers, otherwise the label leaves the page.
void SetSeller(rpt::Report& report, const QString& labelName, const db::Dataset& lines);

// The continuous-paper page of the paged styles: one page as long as the
// bill (cut at the print job's limit, then counted as two pages, with the
// page subtotals hidden since no page ends among the lines), the footer
// printed once after the last line, and every line counted by the totals.
struct ContinuousPage {
    QString detailBand;
    QStringList otherBands; // the last one is the page footer
    int constant;
    QStringList pageSubtotals;
    double pixelsPerMillimetre = FillerSteps::continuousPixelsPerMillimetre;
};
void PageContinuous(LayoutForm& form, rpt::Report& report, int lines, const ContinuousPage& page);

// The rows per page of the outbound paged styles: the dialog's count when
// "每页最大行数" is chosen, else 10. True in `fromDialog` when the count came
// from the dialog.
int OutRowsPerPage(const PrintOptions& options, bool& fromDialog);

// The entered sales amount of the sales list and the validity note: false
// when the operator cancels the box (then nothing prints). With the box
// ticked the small-amount label shows the tax on the entered amount at the
// dialog's rate and the grand total adds it to the printed total; unticked,
// the small amount repeats the printed total and the grand total leaves.
bool SetSaleAmounts(const PrintOptions& options, rpt::Report& report, const QString& totalLabel,
                    const QString& smallLabel, const QString& grandLabel);

} // namespace printing::styleprints
