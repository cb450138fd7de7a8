#include "printing/layouts/QRCarFix/RepairItems.h"

#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Report.h"
#include "printing/layouts/LayoutFormBase.h"

#include <memory>

namespace printing::layouts {

void printRowNumbers(rpt::Report& report, const QString& labelName) {
    // Item print events run after the page is laid out, when the rows have
    // moved on; the number is taken as the band is placed on its row.
    std::shared_ptr<rpt::DataSource> rows = report.dataSource;
    for (rpt::Band& band : report.bands)
        for (rpt::Item& item : band.items) {
            auto* label = std::get_if<rpt::Label>(&item);
            if (!label || label->name != labelName)
                continue;
            const QString designText = label->caption;
            std::function<void(rpt::Band&, bool&)> earlier = band.beforePrint;
            band.beforePrint = [rows, earlier, labelName, designText](rpt::Band& placed, bool& print) {
                if (earlier)
                    earlier(placed, print);
                const QString text =
                    rows && !rows->eof() ? QString::number(rows->currentRow() + 1) : designText;
                for (rpt::Item& cell : placed.items)
                    if (auto* number = std::get_if<rpt::Label>(&cell); number && number->name == labelName)
                        number->caption = text;
            };
            return;
        }
    report.find<rpt::Label>(labelName); // noted among the layout's missing names
}

void printWorkFee(rpt::Report& report, const QString& itemName) {
    chainOnPrint(report, itemName,
                 [](const rpt::ItemBase&, int, int, QString& text) { text = TMVars::FormatAmount(text); });
}

} // namespace printing::layouts
