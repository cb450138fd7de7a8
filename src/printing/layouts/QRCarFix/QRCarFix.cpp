/*
 * Declares the workshop form's queries and settle-list fields, registers previews for three of its
 * layouts, and binds each layout to its query when prepareLayout is called with that layout's
 * name. The repair order takes QCarFix, and the commission takes QbCarSubFix plus row numbers and
 * the work fee format. The settlement goes to the shared small settle-list preparation, and the
 * vehicle order gets no data source.
 */
#include "printing/layouts/QRCarFix/QRCarFix.h"

#include "platform/rpt/Report.h"
#include "printing/layouts/QRCarFix/RepairItems.h"
#include "printing/layouts/QRCarFix2/SettleList.h"

namespace qrcarfix {

const QString repairOrder = QStringLiteral("QuickRepFix");
const QString commission = QStringLiteral("QuickRepWTS");
const QString carOrder = QStringLiteral("QuickRepCarPre");
const QString settlement = QStringLiteral("QuickRepJS");

} // namespace qrcarfix

TQRCarFix_F::TQRCarFix_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    declareQuery(QStringLiteral("QCarFix"), QStringLiteral("select * from V_bCarFix where 1=1"));
    declareQuery(QStringLiteral("QbCarSubFix"), QStringLiteral("select * from V_bCarSubFix where 1=1"));
    declareQuery(QStringLiteral("QSettle"), QStringLiteral("select * from V_aOutMemo where 1=1"));
    declareQuery(QStringLiteral("QSettleMate"), QStringLiteral("select * from V_aOutMemo where 1=1"));
    // Every settle-list field starts at 0.0 before any settlement is prepared.
    for (const QString& field : printing::layouts::settleListFields())
        declareField(field, 0.0);

    // Each prints on its own page set-up, titled by its title label.
    addPreview(qrcarfix::repairOrder, {QStringLiteral("lTitle"), {}, {}});
    addPreview(qrcarfix::commission, {QStringLiteral("lTitle1"), {}, {}});
    // QuickRepJS gets no preview entry here.
    addPreview(qrcarfix::carOrder, {QStringLiteral("lTitleCarPre"), {}, {}});
}

void TQRCarFix_F::prepareLayout(const QString& name, rpt::Report& layout) {
    if (name == qrcarfix::repairOrder) {
        layout.dataSource = rowsOf(QStringLiteral("QCarFix"));
    } else if (name == qrcarfix::commission) {
        layout.dataSource = rowsOf(QStringLiteral("QbCarSubFix"));
        prepareCommission(layout);
    } else if (name == qrcarfix::settlement) {
        printing::layouts::prepareSettleList(*this, layout, printing::layouts::SettleListKind::Small);
    }
}

// lxh1 counts rows from 1, and QRDBText16 is shown in the amount format.
void TQRCarFix_F::prepareCommission(rpt::Report& report) {
    printing::layouts::printRowNumbers(report, QStringLiteral("lxh1"));
    printing::layouts::printWorkFee(report, QStringLiteral("QRDBText16"));
}
