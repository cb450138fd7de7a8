// The prescription sheet (QuickRepReci_4), the injection sheet
// (QuickRepReci_5) and the prescription with the dispenser's signature
// (QuickRepReci_6): one medicine a detail band, its line composed as one
// text, as many lines a page as the print routine pages, with blank rows
// after the last line.

#include "printing/layouts/Rpt_C/RecipeLines.h"
#include "printing/layouts/Rpt_C/Rpt_C.h"

#include "platform/rpt/DataSource.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace recipesheets {

namespace fb = printing::layouts;
namespace lines = printing::layouts::recipelines;

using FillLine = std::function<void(rpt::Report&, const lines::Medicine&)>;

// The rows' lines written by `fill`; a blank row empties the line cells.
fb::LineFeed sheetFeed(rpt::Report& sheet, const std::shared_ptr<rpt::DataSource>& rows,
                       const QStringList& cells, FillLine fill) {
    rpt::Report* fed = &sheet;
    fb::LineFeed feed;
    feed.rows = rows;
    feed.fillRow = [fed, rows, fill] { fill(*fed, lines::medicineOf(*rows)); };
    feed.clearRow = [fed, cells] {
        for (const QString& cell : cells)
            fb::setItemText(*fed, cell, {});
    };
    return feed;
}

void fillSheetLine(rpt::Report& sheet, const lines::Medicine& line) {
    fb::setItemText(sheet, QStringLiteral("lMateNameR4"), lines::patternLine(line));
}

void fillInjectionLines(rpt::Report& sheet, const lines::Medicine& line) {
    fb::setItemText(sheet, QStringLiteral("lMateNameR5"), lines::injectionLine(line));
    fb::setItemText(sheet, QStringLiteral("lDo_NumR5"), lines::injectionDoseLine(line));
}

// The dialog's own tick decides, not the print job's no-price flag, as it
// does for the sheet's total in its print routine.
void fillDispenserLine(rpt::Report& sheet, const lines::Medicine& line) {
    const bool withPrice = !fb::dialogTicked(QStringLiteral("cbNonePrice"));
    fb::setItemText(sheet, QStringLiteral("lMateNameR6"), lines::dispenserLine(line, withPrice));
}

} // namespace recipesheets

void TRpt_C_F::prepareRecipeSheet(rpt::Report& report) {
    feedLines(report, recipesheets::sheetFeed(report, rows_, {QStringLiteral("lMateNameR4")},
                                              recipesheets::fillSheetLine));
    printing::layouts::printPageNumber(report, QStringLiteral("QRSysData4"));
}

void TRpt_C_F::prepareInjectionSheet(rpt::Report& report) {
    feedLines(report, recipesheets::sheetFeed(report, rows_,
                                              {QStringLiteral("lMateNameR5"), QStringLiteral("lDo_NumR5")},
                                              recipesheets::fillInjectionLines));
    printing::layouts::printPageNumber(report, QStringLiteral("QRSysData5"));
}

void TRpt_C_F::prepareRecipeWithDispenser(rpt::Report& report) {
    feedLines(report, recipesheets::sheetFeed(report, rows_, {QStringLiteral("lMateNameR6")},
                                              recipesheets::fillDispenserLine));
    printing::layouts::printPageNumber(report, QStringLiteral("QRSysDataR6"));
}
