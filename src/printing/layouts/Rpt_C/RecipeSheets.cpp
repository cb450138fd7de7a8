// The prescription sheet (QuickRepReci_4), the injection sheet
// (QuickRepReci_5) and the prescription with the dispenser's signature
// (QuickRepReci_6): one medicine a detail band, its line composed as one
// text, as many lines a page as the print routine pages, with blank rows
// after the last line.

#include "printing/layouts/Rpt_C/Rpt_C.h"
#include "printing/layouts/Rpt_C/SheetLines.h"

#include "platform/rpt/DataSource.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace recipesheets {

namespace fb = printing::layouts;
namespace sl = printing::layouts::sheetlines;

sl::MedicineLine lineOf(const rpt::DataSource& row) {
    sl::MedicineLine line;
    line.name = row.text(QStringLiteral("Material_Name"));
    line.pattern = row.text(QStringLiteral("Material_Pattern"));
    line.unit = row.text(QStringLiteral("MaterialUnit_Name"));
    line.quantity = row.value(QStringLiteral("Do_Num"));
    line.total = row.value(QStringLiteral("Sum_Num"));
    line.doseUnit = row.text(QStringLiteral("DoNum_Unit"));
    line.unitPrice = row.value(QStringLiteral("Unit_Price"));
    line.usage = row.text(QStringLiteral("Usage"));
    return line;
}

using FillLine = std::function<void(rpt::Report&, const sl::MedicineLine&)>;

// The rows' lines written by `fill`; a blank row empties the line cells.
fb::LineFeed sheetFeed(rpt::Report& sheet, const std::shared_ptr<rpt::DataSource>& rows,
                       const QStringList& cells, FillLine fill) {
    rpt::Report* fed = &sheet;
    fb::LineFeed feed;
    feed.rows = rows;
    feed.fillRow = [fed, rows, fill] { fill(*fed, lineOf(*rows)); };
    feed.clearRow = [fed, cells] {
        for (const QString& cell : cells)
            fb::setItemText(*fed, cell, {});
    };
    return feed;
}

void fillSheetLine(rpt::Report& sheet, const sl::MedicineLine& line) {
    fb::setItemText(sheet, QStringLiteral("lMateNameR4"), sl::recipeSheetLine(line));
}

void fillInjectionLines(rpt::Report& sheet, const sl::MedicineLine& line) {
    fb::setItemText(sheet, QStringLiteral("lMateNameR5"), sl::injectionLine(line));
    fb::setItemText(sheet, QStringLiteral("lDo_NumR5"), sl::injectionDoseLine(line));
}

// The dialog's own tick decides, not the print job's no-price flag, as it
// does for the sheet's total in its print routine.
void fillDispenserLine(rpt::Report& sheet, const sl::MedicineLine& line) {
    const bool withPrice = !fb::dialogTicked(QStringLiteral("cbNonePrice"));
    fb::setItemText(sheet, QStringLiteral("lMateNameR6"), sl::dispenserLine(line, withPrice));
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
