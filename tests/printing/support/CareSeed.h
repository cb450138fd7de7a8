#pragma once

#include <QSqlDatabase>
#include <QString>

// A drug care record for proving the care-record layouts and their routine,
// dated 2024-05-01 in company unit "01" (the unit of the seeded bills), and
// a record of another unit under the same number, which never prints there.
namespace careseed {

inline const QString careNo = QStringLiteral("YH240501");
inline const QString otherUnit = QStringLiteral("02");
// The goods, care man, checker and remark of the other unit's record.
inline const QString otherGoods = QStringLiteral("别店的养护药品");

// Row 1 is stocked 1, row 2 stocked 2 and so on.
double stockTotal(int rows);

// Writes unit "01" with its store, the goods and `rows` rows of the record
// (three goods in turn: one with texts just long enough to print small, one
// with texts just short enough to print large, one with long texts that
// wrap), and the other unit's one row, in one transaction. Empty on success,
// else the failing statement and the database's message.
QString seedCareRecord(const QSqlDatabase& connection, int rows);

} // namespace careseed
