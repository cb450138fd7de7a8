#pragma once

#include "sales/OutMemo/OutMemoLineChecks.h"

#include <QStringList>

// What a modification of a saved outbound bill adds to the checks: the log
// of its changed lines and the rows added twice to a distribution or
// transfer.
namespace outmemo {

// The log's lines: the out date and each named row's quantity and
// discounted price that changed since the bill was loaded. Empty cells read
// as "0"; numbers are compared as numbers, so a cell the checks cleaned
// ("1,000.00" to "1000.00") is no change.
QStringList ModificationLogLines(const QString& loadedOutDate, const QString& outDate,
                                 const QList<CheckLine>& rows);
// One statement per line, for the save to run in its transaction (the log
// tells what was stored, so it is not written on its own before the save);
// none for no lines. On SQL Server they run in one batch, in this order.
QStringList ModificationLogStatements(const QString& billNo, const QStringList& lines);

// A modified distribution or transfer refuses rows added twice for one
// goods and batch: the receiving side could not match them. For a
// modification only; other bill types pass.
std::optional<Refusal> CheckAddedDuplicates(const QList<CheckLine>& rows, const QString& billType,
                                            bool concise, const QString& goodsWord);

} // namespace outmemo
