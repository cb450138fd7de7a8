#pragma once

#include "sales/OutMemo/OutMemoSave.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A till's database for the sale benchmarks: an embedded database of
// 1,000,000 lots (10,000 goods "M0"… of 100 lots each, every lot holding 2)
// and 100,000 earlier bills of two rows, numbered "XS;YYMM00001" 5,000 a
// month from January 2023, with the card client "K1".
namespace tillbench {

constexpr int goods = 10000;
constexpr int lotsPerGoods = 100;
constexpr int bills = 100000;
constexpr int rowsPerBill = 2;
constexpr double cardHeld = 100000000;
constexpr double price = 12.5;
const QString unit = QStringLiteral("01");
const QString saleDate = QStringLiteral("2024-06-01");

bool fill(QSqlDatabase& connection);
// What fill makes, for "filled …".
QString filledText();

// The save's input as the form fills it for a new sale of the goods, each
// line of the quantity at the goods' retail price, paid in full in the mode.
outmemo::OutMemoSaveInput saleInput(const QStringList& items, double quantity, const QString& clientId,
                                    const QString& clientName, const QString& amtModeId);

} // namespace tillbench
