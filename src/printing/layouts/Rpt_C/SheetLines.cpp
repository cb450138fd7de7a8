/*
 * Builds the texts of the prescription sheet, injection sheet and dispenser layouts from a
 * MedicineLine by plain concatenation. The quantity and the price go through the display formats.
 */
#include "printing/layouts/Rpt_C/SheetLines.h"

#include "core/text/DisplayFormats.h"

namespace printing::layouts::sheetlines {

namespace {

const QString gap = QStringLiteral("   ");

} // namespace

QString recipeSheetLine(const MedicineLine& line) {
    return line.name + QLatin1Char(' ') + TMVars::FormatQuantity(line.quantity) + line.unit +
           QLatin1Char(' ') + line.pattern;
}

QString injectionLine(const MedicineLine& line) {
    return line.name + QLatin1Char(' ') + line.pattern + gap + TMVars::FormatQuantity(line.total) + line.unit;
}

QString injectionDoseLine(const MedicineLine& line) {
    return QStringLiteral("sig: ") + TMVars::FormatQuantity(line.quantity) + line.doseUnit + gap +
           line.usage + QLatin1Char(' ');
}

// When withPrice is false the text ends at the quantity; when true, a three-space gap and the unit
// price through FormatAmount are appended.
QString dispenserLine(const MedicineLine& line, bool withPrice) {
    QString text = line.name + gap + line.pattern + gap + TMVars::FormatQuantity(line.quantity);
    if (withPrice)
        text += gap + TMVars::FormatAmount(line.unitPrice);
    return text;
}

} // namespace printing::layouts::sheetlines
