#pragma once

#include <QString>

// The statements of a prescription print. Every one of them is limited to
// one medical record of the current company unit, with the record number and
// the unit id quoted, so a print never reads another patient's or another
// unit's record.
namespace printing::recipes {

// The medicine columns a print reads.
enum class LineColumns {
    Priced,      // the prescription with the fee row
    WithPattern, // the outpatient record, the sheet and the dispenser's copy: with the pattern
    Injection,   // the injection sheet: total and dose, Chinese medicine in grams
};

// The gRecHis columns a print reads.
enum class HeaderColumns {
    Patient,   // the prescription with the fee row
    Record,    // the outpatient record, the sheet and the injection sheet: with the record texts
    WorkPlace, // the dispenser's copy: with the patient's work unit
};

// "  where RecMedi_No='…' and ComUnit_ID='…' ".
QString RecordFilter(const QString& recordNo, const QString& unitId);

// The Chinese-medicine lines (first column 1, the quantity Do_Num) joined
// with the Western-medicine lines (first column 2, the quantity Sum_Num).
// Ordered by that first column and RowNo, so the same record always prints
// its lines in the same order, Chinese medicine first.
QString MedicineLinesSql(LineColumns columns, const QString& recordNo, const QString& unitId);

// The record's row of gRecHis.
QString RecordHeaderSql(HeaderColumns columns, const QString& recordNo, const QString& unitId);

// The initial diagnosis and its Western counterpart as one text, joined by a
// blank with the text operator of the database kind ("||" on Firebird, "+"
// on SQL Server).
QString InitialDiagnosisSql(const QString& recordNo, const QString& unitId, bool firebird);

// The record's fees whose kind names the word (the prescription's fee row):
// "床位费", "诊查费" … Summed in decimal so the cells agree to the cent.
QString FeeWordSumSql(const QString& feeWord, const QString& recordNo, const QString& unitId);

// All of the record's fees, or with a kind word only those whose kind names
// it (the outpatient record's "中药费" and "西药费").
QString FeeSumSql(const QString& recordNo, const QString& unitId, const QString& kindWord = {});

} // namespace printing::recipes
