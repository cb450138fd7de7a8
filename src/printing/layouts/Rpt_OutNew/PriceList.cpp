// The sales price list (QuickRepOutPrice): bound to ADOQOut, one detail band
// per row, its sums the engine's sum expressions.

#include "printing/layouts/Rpt_OutNew/Rpt_OutNew.h"

#include "core/records/PrnInfor.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "printing/layouts/FontRules.h"

#include <memory>

namespace pricelist {

namespace fb = printing::layouts;

const QString detailBand = QStringLiteral("QRBand3");
const QString amountSum = QStringLiteral("QRExpr2");

// Long texts print smaller; a long code keeps the smaller size for the rows
// after it.
std::vector<fb::FontRuleRow> fontRules() {
    return {{QStringLiteral("QRDBText9"), fb::FontRule::sticky({{8, 10}})},
            {QStringLiteral("QRDBText1"), fb::FontRule::elseBand({{26, 8}, {22, 9}, {16, 10}})},
            {QStringLiteral("QRDBText2"), fb::FontRule::elseBand({{22, 8}, {16, 9}, {11, 10}})},
            {QStringLiteral("QRDBText8"), fb::FontRule::elseBand({{20, 9}, {14, 10}})}};
}

void printFonts(rpt::Report& report) {
    fb::printFontRules(report, fontRules());
}

// The row number is taken as the band is placed, while the rows stand on
// its row.
void numberRows(rpt::Report& report, std::shared_ptr<rpt::DataSource> rows) {
    rpt::Report* list = &report;
    for (rpt::Band& band : report.bands) {
        if (band.name != detailBand)
            continue;
        std::function<void(rpt::Band&, bool&)> earlier = band.beforePrint;
        band.beforePrint = [list, rows, earlier](rpt::Band& placed, bool& print) {
            if (earlier)
                earlier(placed, print);
            const int number = rows->eof() ? 0 : rows->currentRow() + 1;
            fb::setItemText(*list, QStringLiteral("QRLabel29"),
                            number > 0 ? QString::number(number) : QString());
        };
    }
}

void printMoney(rpt::Report& report, const QString& itemName) {
    fb::chainOnPrint(report, itemName, [](const rpt::ItemBase&, int, int, QString& text) {
        text = fb::priceText(TMVars::FormatAmountGrouped(text));
    });
}

// "大写合计：" and the capitals of the amount sum as the engine summed it; the
// sum prints before the capitals line (its place in the band), which keeps
// its value for it.
void printCapitals(rpt::Report& report) {
    auto sum = std::make_shared<QString>();
    fb::chainOnPrint(report, amountSum,
                     [sum](const rpt::ItemBase&, int, int, QString& text) { *sum = text; });
    printMoney(report, amountSum);
    fb::chainOnPrint(report, QStringLiteral("QRLabel2"),
                     [sum](const rpt::ItemBase&, int, int, QString& text) {
                         text = QStringLiteral("大写合计：");
                         if (!TPrnInfor.NoPrice)
                             text += TMVars::AmountInChineseCapitals(*sum);
                     });
}

} // namespace pricelist

void TRpt_OutNew_F::preparePriceList(rpt::Report& report) {
    namespace fb = printing::layouts;
    std::shared_ptr<rpt::DataSource> rows = rowsOf(QStringLiteral("ADOQOut"));
    report.dataSource = rows;
    pricelist::numberRows(report, rows);
    pricelist::printFonts(report);
    fb::chainOnPrint(report, QStringLiteral("QRDBText5"), [](const rpt::ItemBase&, int, int, QString& text) {
        text = TMVars::FormatQuantity(text);
    });
    pricelist::printMoney(report, QStringLiteral("QRDBText6"));
    pricelist::printMoney(report, QStringLiteral("QRDBText7"));
    pricelist::printCapitals(report);
    fb::printNothing(report, {QStringLiteral("QRLabelNullSpace"), QStringLiteral("QRLabel56"),
                              QStringLiteral("QRLabel57"), QStringLiteral("QRLabel58")});
}
