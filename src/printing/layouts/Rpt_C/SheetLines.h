#pragma once

#include <QString>
#include <QVariant>

// The medicine line of the prescription sheet, the injection sheet and the
// prescription with the dispenser's signature, composed as one text from the
// columns of the prescription's medicine lines, so that the separators and
// the spacing are settled apart from any layout. Quantities print through
// the quantity format, the dispenser sheet's price through the money format;
// names, units and directions print as they stand in the record.
namespace printing::layouts::sheetlines {

// One row of the medicine lines, as the prescription routines select it.
struct MedicineLine {
    QString name;       // Material_Name
    QString pattern;    // Material_Pattern
    QString unit;       // MaterialUnit_Name
    QVariant quantity;  // Do_Num: the quantity, or the single dose on the injection sheet
    QVariant total;     // Sum_Num: the total quantity on the injection sheet
    QString doseUnit;   // DoNum_Unit
    QVariant unitPrice; // Unit_Price
    QString usage;      // Usage
};

// The prescription sheet: name, quantity with its unit, pattern.
QString recipeSheetLine(const MedicineLine& line);

// The injection sheet's first line: name, pattern, total with its unit.
QString injectionLine(const MedicineLine& line);
// The injection sheet's second line: "sig: ", the dose with its unit and the
// directions.
QString injectionDoseLine(const MedicineLine& line);

// The prescription with the dispenser's signature: name, pattern, quantity
// and, unless the prices are hidden, the unit price.
QString dispenserLine(const MedicineLine& line, bool withPrice);

} // namespace printing::layouts::sheetlines
