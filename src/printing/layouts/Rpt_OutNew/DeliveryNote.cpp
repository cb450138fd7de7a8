// The sales delivery note (QuickRepXSSHD): its detail line built under the
// header's column rules, fed line by line from ADOQOut, and the grand totals
// on the last page only.

#include "printing/layouts/Rpt_OutNew/Rpt_OutNew.h"

#include "platform/rpt/Items.h"
#include "printing/layouts/Rpt_OutNew/DeliveryLine.h"

namespace deliverynote {

namespace fb = printing::layouts;

const QString noteName = QStringLiteral("QuickRepXSSHD");
const QString detailBand = QStringLiteral("DetailBandOut");

// The grand totals print on the last page; a footer before it prints none.
void printOnLastPage(rpt::Report& report, const QString& itemName, const QString& savedField,
                     const fb::LayoutFormBase& form) {
    const fb::LayoutFormBase* owner = &form;
    fb::chainOnPrint(report, itemName,
                     [owner, savedField](const rpt::ItemBase&, int page, int pageCount, QString& text) {
                         text = page == pageCount ? owner->field(savedField).toString() : QString();
                     });
}

// A note of several pages reads "合 计" on its last footer and nothing on the
// others; a one-page note keeps the design caption.
void printTotalCaption(rpt::Report& report) {
    fb::chainOnPrint(report, QStringLiteral("QRLabel30"),
                     [](const rpt::ItemBase&, int page, int pageCount, QString& text) {
                         if (pageCount > 1)
                             text = page == pageCount ? QStringLiteral("合 计") : QString();
                     });
}

} // namespace deliverynote

void TRpt_OutNew_F::prepareDeliveryNote(rpt::Report& report) {
    namespace fb = printing::layouts;
    namespace ol = printing::layouts::outlist;
    const ol::LineNames* names = &printing::layouts::delivery::deliveryLineNames();
    ol::PrintOutListHead(report);

    fb::LineFeed feed;
    feed.rows = outRows_;
    rpt::Report* note = &report;
    feed.fillRow = [this, note, names] { ol::FillOutListRow(*note, *names, *outRows_); };
    feed.clearRow = [note, names] { ol::ClearOutListRow(*note, *names); };
    feedLines(report, std::move(feed));

    deliverynote::printOnLastPage(report, QStringLiteral("lTotalSumNumOut"),
                                  QStringLiteral("SavedSumNumText"), *this);
    deliverynote::printOnLastPage(report, QStringLiteral("lTotalSumAmtOut"),
                                  QStringLiteral("SavedSumAmtText"), *this);
    deliverynote::printOnLastPage(report, QStringLiteral("lOutBigAmt"), QStringLiteral("SavedBigAmtText"),
                                  *this);
    deliverynote::printTotalCaption(report);
    fb::printPageNumber(report, QStringLiteral("QRSysData2"));
}

void TRpt_OutNew_F::BuildDeliveryLine() {
    CacuDeliveryTotals();
    outRows_->first();
    if (deliveryLineBuilt_)
        return;
    deliveryLineBuilt_ =
        printing::layouts::outlist::PlaceOutListLine(report(deliverynote::noteName), deliverynote::detailBand,
                                                     printing::layouts::delivery::deliveryLineNames());
}
