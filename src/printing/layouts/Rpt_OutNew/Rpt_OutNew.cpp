/*
 * Builds the layout form for four outbound documents and wires their totals. The constructor
 * declares two queries on the same placeholder select, keeps their row sources, declares three
 * empty saved fields, registers three totals routines by name, and gives three of the layouts
 * their preview settings. prepareLayout sends each layout name to its own prepare routine.
 * CacuDeliveryTotals sums the delivery note over the ADOQOut rows and copies the resulting
 * captions into the saved fields. CacuOutStyleTotals sums one of two notes over the ADOQuery1
 * rows, chosen by its tag.
 */
#include "printing/layouts/Rpt_OutNew/Rpt_OutNew.h"

#include "core/records/PrnInfor.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/DataSource.h"

#include <QDebug>

namespace rptoutnew {

namespace fb = printing::layouts;

const QString outQuery = QStringLiteral("ADOQOut");
const QString styleQuery = QStringLiteral("ADOQuery1");
const QString deliveryNote = QStringLiteral("QuickRepXSSHD");
const QString priceList = QStringLiteral("QuickRepOutPrice");
const QString piecesNote = QStringLiteral("QuickRepOut_19");
const QString validityNote = QStringLiteral("QuickRepOut_20");

} // namespace rptoutnew

TRpt_OutNew_F::TRpt_OutNew_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    const QString placeholder = QStringLiteral("select * from V_aOutMemo where 1=1");
    // Both queries start from the same select; rowsOf is called only after declareQuery, so each
    // row source belongs to a query that is already declared.
    declareQuery(rptoutnew::outQuery, placeholder);
    declareQuery(rptoutnew::styleQuery, placeholder);
    outRows_ = rowsOf(rptoutnew::outQuery);
    styleRows_ = rowsOf(rptoutnew::styleQuery);
    // The three saved fields start empty, so setField in CacuDeliveryTotals has fields to write
    // and reads before the first totals run get empty text.
    for (const char* saved : {"SavedSumNumText", "SavedSumAmtText", "SavedBigAmtText"})
        declareField(QLatin1String(saved), QString());

    // The first two routines ignore the tag they are given; the third passes it on, and the tag
    // alone picks between the "19" and "20" notes.
    addTotals(QStringLiteral("BuildDeliveryLine"), [this](const QString&) { BuildDeliveryLine(); });
    addTotals(QStringLiteral("CacuDeliveryTotals"), [this](const QString&) { CacuDeliveryTotals(); });
    addTotals(QStringLiteral("CacuOutStyleTotals"), [this](const QString& tag) { CacuOutStyleTotals(tag); });

    // Only three layouts get preview settings here; the price list has none.
    addPreview(rptoutnew::deliveryNote, {QStringLiteral("lTitleOut2"), {}, QStringLiteral("C22")});
    addPreview(rptoutnew::piecesNote, {QStringLiteral("lTitleOut_19"), {}, QStringLiteral("297")});
    addPreview(rptoutnew::validityNote, {QStringLiteral("lTitleOut"), {}, QStringLiteral("24×14cm")});
}

void TRpt_OutNew_F::prepareLayout(const QString& name, rpt::Report& layout) {
    // A name matching none of the four layouts falls through, and the layout is left as loaded.
    if (name == rptoutnew::deliveryNote)
        prepareDeliveryNote(layout);
    else if (name == rptoutnew::priceList)
        preparePriceList(layout);
    else if (name == rptoutnew::piecesNote)
        preparePiecesNote(layout);
    else if (name == rptoutnew::validityNote)
        prepareValidityNote(layout);
}

void TRpt_OutNew_F::CacuDeliveryTotals() {
    rpt::Report& note = report(rptoutnew::deliveryNote);
    // The plan names the three items the walk writes the totals into, so their captions hold the
    // sums by the time they are read back below.
    walkTotals(note, *outRows_,
               printing::layouts::outTotalsPlan(QStringLiteral("lTotalSumNumOut"),
                                                QStringLiteral("lTotalSumAmtOut"),
                                                QStringLiteral("lOutBigAmt")));
    // Kept for the last footer: the footers before it print no totals.
    setField(QStringLiteral("SavedSumNumText"),
             printing::layouts::itemCaption(note, QStringLiteral("lTotalSumNumOut")));
    setField(QStringLiteral("SavedSumAmtText"),
             printing::layouts::itemCaption(note, QStringLiteral("lTotalSumAmtOut")));
    setField(QStringLiteral("SavedBigAmtText"),
             printing::layouts::itemCaption(note, QStringLiteral("lOutBigAmt")));
}

void TRpt_OutNew_F::CacuOutStyleTotals(const QString& tag) {
    namespace fb = printing::layouts;
    if (tag == QLatin1String("19")) {
        walkTotals(report(rptoutnew::piecesNote), *styleRows_,
                   printing::layouts::outTotalsPlan(QStringLiteral("lTotalSumNumOut_19"),
                                                    QStringLiteral("lTotalSumAmtOut_19"),
                                                    QStringLiteral("lBigAmtOut_19")));
    } else if (tag == QLatin1String("20")) {
        rpt::Report& note = report(rptoutnew::validityNote);
        // With an empty plan, no item receives the sums; only the returned amount is used,
        // formatted and written to the one total label of this note.
        const fb::Totals totals = walkTotals(note, *styleRows_, printing::layouts::outTotalsPlan({}, {}, {}));
        fb::setItemText(note, QStringLiteral("lTotalOutAmt_20"),
                        fb::priceText(TMVars::FormatAmount(totals.amount.toSqlText())));
    } else {
        // Any tag other than "19" or "20" only logs a warning, and no totals are written.
        qWarning().noquote() << "TRpt_OutNew_F: no outbound style" << tag;
    }
}
