/*
 * Turns the prescription query's current row into a Medicine value, then builds each layout's
 * one-line text from that value alone, without touching the row or the print job. The line feeds
 * call medicineOf once per row. The line builders only join fields with fixed separators, passing
 * quantities and money through the display formats.
 */
#include "printing/layouts/Rpt_C/RecipeLines.h"

#include "core/text/DisplayFormats.h"
#include "platform/rpt/DataSource.h"

namespace printing::layouts::recipelines {

namespace {

// Three spaces that separate fields on the injection and dispenser lines.
const QString gap = QStringLiteral("   ");

} // namespace

// The values are braced in Medicine's field order. Reordering the struct's fields would put values
// in the wrong place without a compile error, since a QString converts to a QVariant. The quantity
// is read from Do_Num here.
Medicine medicineOf(const rpt::DataSource& row) {
    return {row.text(QStringLiteral("Material_Name")),
            row.text(QStringLiteral("Material_Pattern")),
            row.text(QStringLiteral("MaterialUnit_Name")),
            row.value(QStringLiteral("Do_Num")),
            row.value(QStringLiteral("Unit_Price")),
            row.value(QStringLiteral("Do_Amt")),
            row.text(QStringLiteral("Usage")),
            row.value(QStringLiteral("Sum_Num")),
            row.text(QStringLiteral("DoNum_Unit"))};
}

// The position is printed as passed, so 3 gives "3、".
QString pricedLine(int position, const Medicine& medicine) {
    return QString::number(position) + QStringLiteral("、") + medicine.name + QLatin1Char(' ') +
           TMVars::FormatQuantity(medicine.quantity) + QStringLiteral("×") +
           TMVars::FormatAmountGrouped(medicine.price) + QStringLiteral("元/") + medicine.unit +
           QLatin1Char(' ') + TMVars::FormatAmountGrouped(medicine.amount) + QStringLiteral("元");
}

QString usageLine(const Medicine& medicine) {
    return QStringLiteral("用法：") + medicine.usage;
}

QString patternLine(const Medicine& medicine) {
    return medicine.name + QLatin1Char(' ') + TMVars::FormatQuantity(medicine.quantity) + medicine.unit +
           QLatin1Char(' ') + medicine.pattern;
}

QString injectionLine(const Medicine& medicine) {
    return medicine.name + QLatin1Char(' ') + medicine.pattern + gap +
           TMVars::FormatQuantity(medicine.total) + medicine.unit;
}

QString injectionDoseLine(const Medicine& medicine) {
    return QStringLiteral("sig: ") + TMVars::FormatQuantity(medicine.quantity) + medicine.doseUnit + gap +
           medicine.usage + QLatin1Char(' ');
}

QString dispenserLine(const Medicine& medicine, bool withPrice) {
    QString text = medicine.name + gap + medicine.pattern + gap + TMVars::FormatQuantity(medicine.quantity);
    // Without the price the text ends at the quantity, with no trailing gap.
    if (withPrice)
        text += gap + TMVars::FormatAmount(medicine.price);
    return text;
}

} // namespace printing::layouts::recipelines
