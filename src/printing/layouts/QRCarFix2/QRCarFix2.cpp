/*
 * Declares the data of the two full settlement sheets and hands each sheet to the shared
 * settlement table. The constructor registers both row queries on one SQL text and the table's two
 * amount fields at 0. prepareLayout then installs the table of the kind that matches the layout
 * name.
 */
#include "printing/layouts/QRCarFix2/QRCarFix2.h"

#include "printing/layouts/QRCarFix2/SettleList.h"

namespace qrcarfix2 {

const QString big = QStringLiteral("QuickRepJSBig");
const QString gov = QStringLiteral("QuickRepJSGov");

} // namespace qrcarfix2

TQRCarFix2_F::TQRCarFix2_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    const QString settleRows = QStringLiteral("select * from V_bSettle where 1=1");
    declareQuery(QStringLiteral("QSettle"), settleRows);
    declareQuery(QStringLiteral("QSettleMate"), settleRows);
    // Declares ShouldAmtTotal and RealAmtTotal. The table reads them for the totals row and to
    // decide whether anything was received.
    for (const QString& field : printing::layouts::settleListFields())
        declareField(field, 0.0);
    // The sheets keep their own paper in the preview.
    addPreview(qrcarfix2::big, {QStringLiteral("lTitle2"), {}, {}});
    addPreview(qrcarfix2::gov, {QStringLiteral("lTitle"), {}, {}});
}

void TQRCarFix2_F::prepareLayout(const QString& name, rpt::Report& layout) {
    // A layout name other than these two is left unprepared.
    if (name == qrcarfix2::big)
        printing::layouts::prepareSettleList(*this, layout, printing::layouts::SettleListKind::Big);
    else if (name == qrcarfix2::gov)
        printing::layouts::prepareSettleList(*this, layout, printing::layouts::SettleListKind::Gov);
}
