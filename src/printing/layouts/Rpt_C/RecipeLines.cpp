#include "printing/layouts/Rpt_C/RecipeLines.h"

#include "core/text/DisplayFormats.h"
#include "platform/rpt/DataSource.h"

namespace printing::layouts::recipelines {

Medicine medicineOf(const rpt::DataSource& row) {
    return {row.text(QStringLiteral("Material_Name")),
            row.text(QStringLiteral("Material_Pattern")),
            row.text(QStringLiteral("MaterialUnit_Name")),
            row.value(QStringLiteral("Do_Num")),
            row.value(QStringLiteral("Unit_Price")),
            row.value(QStringLiteral("Do_Amt")),
            row.text(QStringLiteral("Usage"))};
}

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

} // namespace printing::layouts::recipelines
