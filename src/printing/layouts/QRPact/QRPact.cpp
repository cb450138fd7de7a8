/*
 * Sets up the layout form for the freight list and the purchase and sale contract. The constructor
 * declares both queries with the same starting select and keeps their row sources. It registers
 * three totals routines by name and gives each layout its preview settings. prepareLayout then
 * sends each layout, by its name, to that layout's own preparation.
 */
#include "printing/layouts/QRPact/QRPact.h"

#include "core/records/PrnInfor.h"

namespace qrpact {

const QString outQuery = QStringLiteral("ADOQOut");
const QString pactQuery = QStringLiteral("QaPact");
const QString freightList = QStringLiteral("QuickRepHYFS");
const QString pact = QStringLiteral("QuickRepaPact");

} // namespace qrpact

TQRPact_F::TQRPact_F(printing::layouts::LayoutLoader loader)
    : LayoutFormBase(std::move(loader)), a4Reprint_(TPrnInfor.PrintingA4) {
    const QString placeholder = QStringLiteral("select * from V_aOutMemo where 1=1");
    declareQuery(qrpact::outQuery, placeholder);
    declareQuery(qrpact::pactQuery, placeholder);
    // The row sources are taken once, right after both queries are declared. The totals routines
    // and the line feeding read them through outRows_ and pactRows_, so both must be set before
    // any layout is prepared.
    outRows_ = rowsOf(qrpact::outQuery);
    pactRows_ = rowsOf(qrpact::pactQuery);

    // Each routine is registered under its own name; the lambdas ignore the string they are handed
    // and only call the member.
    addTotals(QStringLiteral("BuildOutListLine"), [this](const QString&) { BuildOutListLine(); });
    addTotals(QStringLiteral("CacuOutListTotals"), [this](const QString&) { CacuOutListTotals(); });
    addTotals(QStringLiteral("BuildPactLine"), [this](const QString&) { BuildPactLine(); });

    // The preview's A4 re-print shows the freight list on A4, the dialog's
    // print on the strip paper it was designed for.
    addPreview(qrpact::freightList,
               {QStringLiteral("lTitleOut2"), {}, a4Reprint_ ? QStringLiteral("A4") : QStringLiteral("C22")});
    addPreview(qrpact::pact, {QStringLiteral("lPact_Name"), {}, QStringLiteral("A4")});
}

void TQRPact_F::prepareLayout(const QString& name, rpt::Report& layout) {
    // A layout with any other name gets no preparation here.
    if (name == qrpact::freightList)
        prepareFreightList(layout);
    else if (name == qrpact::pact)
        preparePact(layout);
}
