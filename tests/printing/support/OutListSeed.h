#pragma once

#include <QSqlDatabase>
#include <QString>

// A stock-out bill for the freight list and the sales delivery note: unit
// "01" 东方药业 with its telephone, fax and address; client C1 西湖诊所 with
// its contact lines; settlement mode 71 "月结"; transport 71 "汽运"; store 1
// "一号库". Each helper answers an empty text, or the failing statement's
// error.
namespace outlistseed {

QString seedParties(const QSqlDatabase& connection);

// `count` lines of the bill from row `firstRow` on, each of its own goods
// ("G" + row) at 2.5 with the row number as its quantity, all of client C1,
// dated 2024-05-01, from store 1, with the bill's remark, seller, invoice,
// contract, settlement and transport.
QString addLines(const QSqlDatabase& connection, const QString& billNo, int count, int firstRow = 1);

} // namespace outlistseed
