// The freight list (QuickRepHYFS): its detail line built under the header's
// column rules, fed line by line from ADOQOut.

#include "printing/layouts/QRPact/QRPact.h"

#include "platform/rpt/DataSource.h"
#include "printing/layouts/FontRules.h"
#include "printing/layouts/QRPact/OutListLine.h"

namespace freightlist {

namespace fb = printing::layouts;
namespace ol = printing::layouts::outlist;

const QString listName = QStringLiteral("QuickRepHYFS");
const QString detailBand = QStringLiteral("DetailBandOut");

const ol::LineNames& lineNames() {
    static const ol::LineNames names{QStringLiteral("OutListLabel"), QStringLiteral("OutListRule")};
    return names;
}

// The A4 page of the preview's re-print: the list's columns keep their
// width, so only the margins narrow.
constexpr double a4LeftMargin = 10;  // tenths of a millimetre
constexpr double a4RightMargin = 20; // tenths of a millimetre

void turnToA4(rpt::Report& report) {
    report.page.setPaper(QPageSize::A4, rpt::Orientation::Portrait);
    report.page.leftMargin = a4LeftMargin;
    report.page.rightMargin = a4RightMargin;
}

// A long destination or fax number prints smaller in its header cell.
std::vector<fb::FontRuleRow> headerFonts() {
    const fb::FontRule rule = fb::FontRule::elseBand({{36, 8}, {32, 9}, {28, 10}});
    return {{QStringLiteral("lAim_Addr"), rule}, {QStringLiteral("lClientFax"), rule}};
}

} // namespace freightlist

void TQRPact_F::prepareFreightList(rpt::Report& report) {
    namespace fb = printing::layouts;
    namespace ol = printing::layouts::outlist;
    if (a4Reprint_)
        freightlist::turnToA4(report);
    ol::PrintOutListHead(report);

    fb::LineFeed feed;
    feed.rows = outRows_;
    rpt::Report* list = &report;
    feed.fillRow = [this, list] { ol::FillOutListRow(*list, freightlist::lineNames(), *outRows_); };
    feed.clearRow = [list] { ol::ClearOutListRow(*list, freightlist::lineNames()); };
    feedLines(report, std::move(feed));

    fb::printFontRules(report, freightlist::headerFonts());
    fb::printPageNumber(report, QStringLiteral("QRSysData2"));
}

void TQRPact_F::CacuOutListTotals() {
    walkTotals(report(freightlist::listName), *outRows_,
               printing::layouts::outTotalsPlan(QStringLiteral("lTotalSumNumOut"),
                                                QStringLiteral("lTotalSumAmtOut"),
                                                QStringLiteral("lOutBigAmt")));
}

void TQRPact_F::BuildOutListLine() {
    CacuOutListTotals();
    outRows_->first();
    if (outListLineBuilt_)
        return;
    outListLineBuilt_ = printing::layouts::outlist::PlaceOutListLine(
        report(freightlist::listName), freightlist::detailBand, freightlist::lineNames());
}
