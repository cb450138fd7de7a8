#pragma once

#include <QString>

#include <vector>

// Medicine lines of a prescription as the prescription routines select them
// (the union of Chinese and Western lines), given as literal rows, so that
// the prescription layouts can be fed without a clinic record.
namespace medicinerows {

struct MedicineRow {
    QString name;
    QString pattern;
    QString unit;
    double quantity = 0; // Do_Num
    double total = 0;    // Sum_Num
    QString doseUnit;    // DoNum_Unit
    double unitPrice = 0;
    double amount = 0; // Do_Amt
    QString usage;
};

// Three Chinese-medicine lines (10 克 a dose, the dose their total) and then
// Western lines, `count` in all, each named after its place.
std::vector<MedicineRow> sampleRows(int count);

// A Firebird select of the rows in their order, with the columns
// Material_Name, Material_Pattern, MaterialUnit_Name, Do_Num, Sum_Num,
// DoNum_Unit, Unit_Price, Do_Amt and Usage; none for an empty list (a select
// that returns no row).
QString rowsSql(const std::vector<MedicineRow>& rows);

} // namespace medicinerows
