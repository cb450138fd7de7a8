#pragma once

#include <QString>

// The stock window's ledger repairs, each with its question and messages.
// Each writes in one transaction through TMVars::ExecSQL: a failure, an update
// conflict with another workstation's save among them, is shown and leaves
// the ledger as it was.
namespace inventory {

// "自动校验库存": after the user's Yes, every unit's issued quantities are
// counted again from the outbound rows. True when they were.
bool RecountOutNum();

// "调整累计出库数量" on the current stock-in row of the current unit: checks
// right XH, asks for the new issued quantity (offering the current one) and
// writes it. True when written; the caller then reopens its query and goes
// back to the row.
bool ChangeOutNum(const QString& listNo, const QString& inWareNo, const QString& currentOutNum);

// "更新有效期" and "更新供应商": every unit's stock-in rows without one take
// it from a sibling of the same goods and batch. True when written.
bool FillValidDates();
bool FillSuppliers();

} // namespace inventory
