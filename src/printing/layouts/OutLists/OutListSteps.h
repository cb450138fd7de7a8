#pragma once

#include <QString>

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

// What the freight list and the sales delivery note share beyond the outbound
// notes' steps. Both layouts carry a client box with the client's contact
// lines, a seller box with the company's lines and a second header band with
// the table's top rule, under the same item and band names; both build their
// detail line when they print.
namespace printing::outlists {

// The bands the paging sizes.
inline const QString headerBand = QStringLiteral("QRBand11");
inline const QString detailBand = QStringLiteral("DetailBandOut");
inline const QString footerBand = QStringLiteral("PageFooterBandOut");

// The query both forms feed their lines from.
inline const QString linesQuery = QStringLiteral("ADOQOut");

// The client's name, the date, the store and the bill number of the bill's
// first line.
void SetBillHeads(rpt::Report& report, const db::Dataset& lines);

// The client's telephone, mobile, address, receiver and fax from the client
// record; the destination as well where the layout has a label for it.
void SetClientContact(rpt::Report& report, const QString& comUnitId, const QString& clientId,
                      bool withDestination);

// The seller box: the company's name, address, and telephone with its fax.
void SetCompanyBlock(rpt::Report& report, const QString& comUnitId);

// "制单人：" and the dialog's report maker; the dialog's title as typed, since
// the seller box already names the unit.
void SetMakerAndTypedTitle(rpt::Report& report, const PrintOptions& options);

// Continuous paper: one page as long as the bill (these layouts are drawn at
// 3.778 pixels to the millimetre and count their second header band), the
// first header printed once at the top and the footer once after the last
// line. Every line is counted by the totals, also on a page cut at the
// print job's limit, which counts as two pages.
void PageContinuous(LayoutForm& form, rpt::Report& report, int lines);

// Six lines a page over a footer of 173, in a detail band of 25 where six
// such rows fit the page under its headers, else as high as six rows can
// be: a page that cannot hold its six rows and the footer would push them
// onto a page of their own, past the counted pages and the grand totals.
void PageSixRows(LayoutForm& form, rpt::Report& report, int lines);

void SetBandHeight(rpt::Report& report, const QString& bandName, double height);

// The run-time line with its totals (`lineRoutine`), the page count, the
// report mark, and the print at once or the preview.
void CloseList(LayoutForm& form, const PrintOptions& options, const QString& reportName,
               const QString& lineRoutine);

} // namespace printing::outlists
