#pragma once

#include "printing/routines/LayoutForms.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace db {
class Dataset;
}
namespace rpt {
class Document;
class Report;
struct Band;
struct ItemBase;
} // namespace rpt

namespace printing {
class PrintOptions;
}

// The steps every print routine of a document goes through, in this order:
// the print right, the layout form, the document query, the header labels,
// the logo, the report mark, the page for the print mode with the paging
// fields and the totals, and one of three closings.
namespace printing::FillerSteps {

// False (after the rights box) when the operator lacks the right; the routine
// then ends before it creates anything.
bool CheckRight(const QString& right);

// A new layout form of the class; null after the not-installed box.
std::unique_ptr<LayoutForm> CreateForm(const QString& className);

// Opens the statement on the form's query; false after the query's message.
bool OpenQuery(db::Dataset& query, const QString& sql);

// The band of that name; null when the layout has none (logged once).
rpt::Band* BandNamed(rpt::Report& report, const QString& name);
// The item of that name, whatever its kind. A name the layout lacks is logged
// and answered with a detached label, as rpt::Report::find does.
rpt::ItemBase& ItemNamed(rpt::Report& report, const QString& name);

// A header value: the column of the document's first line as a header label
// prints it (trimmed; a date with no time of day as the date alone); empty
// for a document without lines.
QString HeaderText(const db::Dataset& lines, const QString& column);
// The page-count label's text: "/ 共 n 页".
QString PageCountText(int pages);
// A fixed text's caption.
void SetCaption(rpt::Report& report, const QString& labelName, const QString& caption);
// The rows per page the dialog asks for ("eRowCount_Max"); below 1 counts as 1.
int RowsPerPage(const PrintOptions& options);

// Moves an item the print does not want out of the printed area; moving it
// back to its design position shows it again.
constexpr double offPage = -5000;
void MoveOffPage(rpt::Report& report, const QString& itemName, double left = offPage);

// The whole number in a text; 0 for a text that is none ("-", blank).
int WholeNumber(const QString& text);

// The logo: when the file named by "eRptLogoPath" exists, a picture of it on
// the header band ("rbPageHead" ticked) or else on the footer band, at the
// offsets "eImgLeftMargin" and "eImgTopMargin", sized to the picture. A
// missing or unreadable file prints no logo and says nothing.
void PlaceLogo(const PrintOptions& options, rpt::Report& report, const QString& headerBand,
               const QString& footerBand);

// The report-mark label gets the program's report mark text.
void SetReportMark(rpt::Report& report, const QString& labelName);

// Continuous paper: custom paper whose length is round(((lines + 1) ×
// H(detail) + ΣH(others)) / 3.77) mm, halves to even, plus the top and bottom
// margins and the layout's constant, cut to the print job's continuous-paper
// limit. True when the length had to be cut. A layout drawn at another
// scale gives its own pixels to the millimetre.
constexpr double continuousPixelsPerMillimetre = 3.77;
bool SetContinuousLength(rpt::Report& report, int lines, const QString& detailBand,
                         const QStringList& otherBands, int constant,
                         double pixelsPerMillimetre = continuousPixelsPerMillimetre);
// The page length in millimetres; a page of another length is no longer the
// standard paper it was, so it goes on custom paper.
void SetPageLength(rpt::Report& report, double millimetres);
// The band prints once after the last line instead of on every page.
void TurnIntoSummary(rpt::Report& report, const QString& bandName);
void TurnIntoTitle(rpt::Report& report, const QString& bandName);

// At most `rows` lines per page: PrnPageRows = rows, PrnPageCount = lines /
// rows rounded up and at least 1, PrnBlankRows = rows − (lines mod rows) but 0
// when that is rows and there is a line (an empty bill gets one page of blank
// rows).
void PageByRows(LayoutForm& form, int lines, int rows);

// The three closings. Each first applies the dialog's custom page margins.
// plain: printed at once while the dialog's direct print runs, else the
// layout's preview event.
void ClosePlain(LayoutForm& form, const QString& reportName, const PrintOptions& options);
// Prepared by the stored continuous-paper tick ("PF4"): when it is "Y" the
// prepared pages, titled with the title label's caption, are printed at once
// or go to the preview window on paper "C22"; otherwise the plain closing.
void ClosePreparedByPF4(LayoutForm& form, const QString& reportName, const QString& titleLabel,
                        const PrintOptions& options);
// Prepared plain: custom paper, titled with the title label's caption, then
// the plain closing.
void ClosePreparedPlain(LayoutForm& form, const QString& reportName, const QString& titleLabel,
                        const PrintOptions& options);

// Where "printed at once" goes: a background job on the workstation's default
// printer (asking to install one when there is none) unless replaced.
using DirectPrinter = std::function<void(std::shared_ptr<const rpt::Document> pages)>;
void setDirectPrinter(DirectPrinter printer);
void PrintAtOnce(std::shared_ptr<const rpt::Document> pages);

} // namespace printing::FillerSteps
