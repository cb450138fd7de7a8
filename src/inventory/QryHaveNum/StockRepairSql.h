#pragma once

#include <QString>

#include <optional>

// The statements that set the stock ledger's stock-in rows right, built from
// values. Each is one batch for TMVars::ExecSQL, so it writes all or nothing.
namespace inventory {

// Every unit's stock-in rows take as issued quantity the sum of the outbound
// rows drawn on them; equalisation rows (kind 8) start from 0. A row nothing
// drew on keeps its quantity. needAudit: outbound rows move stock only once
// passed, so only passed rows count.
QString BuildOutNumRecountSql(bool needAudit);

// The typed issued quantity as it is written: a finite number in its
// shortest decimal form; empty for anything else ("inf", "1e400", letters,
// more than 13 digits before the point).
std::optional<QString> OutNumText(const QString& typed);
// One stock-in row of the unit takes the issued quantity (OutNumText's form).
QString BuildOutNumCorrectionSql(const QString& outNum, const QString& unit, const QString& listNo,
                                 const QString& inWareNo);

// Every unit's stock-in rows without a validity date, or without a
// supplier, take one from a row of the same unit, goods and batch that has
// one; the sub-select's first-row word is the current database kind's.
QString BuildFillValidDateSql();
QString BuildFillSupplierSql();

} // namespace inventory
