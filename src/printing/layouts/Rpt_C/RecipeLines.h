#pragma once

#include <QString>
#include <QVariant>

namespace rpt {
class DataSource;
}

// A prescription prints each medicine as one composed text rather than a
// row of columns. The texts are built here from a line's values alone, so
// that the separators and spacing of every style stand in one place.
namespace printing::layouts::recipelines {

// One medicine line of a clinic record as the prescription query gives it.
// The quantity is the line's printed quantity (Do_Num of a Chinese-medicine
// line, Sum_Num of a Western one: the query has already chosen); on the
// injection sheet it is the single dose, beside the total.
struct Medicine {
    QString name;    // Material_Name
    QString pattern; // Material_Pattern
    QString unit;    // MaterialUnit_Name
    QVariant quantity;
    QVariant price;   // Unit_Price
    QVariant amount;  // Do_Amt
    QString usage;    // Usage
    QVariant total;   // Sum_Num: the total quantity on the injection sheet
    QString doseUnit; // DoNum_Unit
};

// The current row of the prescription query.
Medicine medicineOf(const rpt::DataSource& row);

// The prescription with the fee row (QuickRepReci_1): position + "、" + name
// + " " + quantity + "×" + price + "元/" + unit + " " + amount + "元", the
// position counted from 1, the quantity through FormatQuantity and the
// price and amount through FormatAmountGrouped. The print job's no-price
// flag does not reach this line: the prescription always shows its prices.
QString pricedLine(int position, const Medicine& medicine);

// The directions under the priced line: "用法：" + usage.
QString usageLine(const Medicine& medicine);

// The outpatient record's and the prescription sheet's line
// (QuickRepReci_3, QuickRepReci_4): name + " " + quantity + unit + " " +
// pattern.
QString patternLine(const Medicine& medicine);

// The injection sheet's first line (QuickRepReci_5): name + " " + pattern +
// "   " + total + unit.
QString injectionLine(const Medicine& medicine);
// Its second line: "sig: " + dose + dose unit + "   " + usage + " ".
QString injectionDoseLine(const Medicine& medicine);

// The prescription with the dispenser's signature (QuickRepReci_6): name +
// "   " + pattern + "   " + quantity and, unless the prices are hidden,
// "   " + the unit price through FormatAmount.
QString dispenserLine(const Medicine& medicine, bool withPrice);

} // namespace printing::layouts::recipelines
