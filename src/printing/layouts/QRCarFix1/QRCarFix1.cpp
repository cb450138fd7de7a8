#include "printing/layouts/QRCarFix1/QRCarFix1.h"

#include "platform/rpt/Report.h"
#include "printing/layouts/QRCarFix/RepairItems.h"

namespace qrcarfix1 {

// A layout's bound query and the items of its rows: the row number and the
// work fee (none on the work order, which prints no amounts).
struct ItemTable {
    const char* layout;
    const char* query;
    const char* rowNumber;
    const char* workFee;
    const char* titleLabel;
};

const ItemTable tables[] = {
    {"QuickRepWTS_X", "QbCarSubFix_X", "QRLabel147", "QRDBText12", "lTitle1"},
    {"QuickRepWTS_D", "QbCarSubFix_D", "QRLabel15", "QRDBText11", "lTitle"},
    {"QuickRepSGD", "QSGD", "QRLabel2", "", "lTitle2"},
};

} // namespace qrcarfix1

TQRCarFix1_F::TQRCarFix1_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    const QString items = QStringLiteral("select * from V_bCarSubFix where 1=1");
    declareQuery(QStringLiteral("QbCarSubFix_X"), items);
    declareQuery(QStringLiteral("QbCarSubFix_D"), items);
    declareQuery(QStringLiteral("QCarFix"), QStringLiteral("select * from V_bCarFix where 1=1"));
    declareQuery(QStringLiteral("QSGD"), items);
    // Each prints on its own page set-up, titled by its title label.
    for (const qrcarfix1::ItemTable& table : qrcarfix1::tables)
        addPreview(QString::fromLatin1(table.layout), {QString::fromLatin1(table.titleLabel), {}, {}});
}

void TQRCarFix1_F::prepareLayout(const QString& name, rpt::Report& layout) {
    for (const qrcarfix1::ItemTable& table : qrcarfix1::tables) {
        if (name != QLatin1String(table.layout))
            continue;
        layout.dataSource = rowsOf(QString::fromLatin1(table.query));
        printing::layouts::printRowNumbers(layout, QString::fromLatin1(table.rowNumber));
        if (!QLatin1String(table.workFee).isEmpty())
            printing::layouts::printWorkFee(layout, QString::fromLatin1(table.workFee));
    }
}
