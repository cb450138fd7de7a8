#pragma once

#include <QSqlDatabase>
#include <QString>

// A clinic's medical records for proving the prescription prints, in company
// unit "01" (the unit of the seeded bills), seen on 2024-05-01:
// - `recordNo`: 3 Chinese-medicine lines and `westernLines` Western ones,
//   the first Chinese line 2 × 3.5 "盒" with a usage holding a quote; fees
//   bed 8, examination 5, treatment 7, Chinese medicine 30 and Western
//   medicine 50 (total 100; no injection or registration fee), both
//   diagnoses, age "0".
// - `emptyRecordNo`: the header only, no lines and no fees, age "35".
// - the same `recordNo` in unit "02" with other texts and fees, which never
//   prints in unit "01".
namespace recipeseed {

inline const QString recordNo = QStringLiteral("MZ0001");
inline const QString emptyRecordNo = QStringLiteral("MZ0002");
inline const QString otherUnit = QStringLiteral("02");
inline const QString patient = QStringLiteral("李小明");
inline const QString otherPatient = QStringLiteral("别店病人");

// The goods' names: "中药1" … and "西药1" …
QString chineseName(int row);
QString westernName(int row);

// Writes the records in one transaction. Empty on success, else the failing
// statement and the database's message.
QString seedRecipes(const QSqlDatabase& connection, int westernLines = 20);

} // namespace recipeseed
