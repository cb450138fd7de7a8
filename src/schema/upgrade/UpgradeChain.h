#pragma once

#include "schema/upgrade/Upgrade.h"

#include <functional>

namespace schema {

// The current structure version of this program. 342 widened the operator
// name of the operation logs; 343 brought the ledger and document procedures
// that compare fractional quantities with a tolerance; 344 brings the goods
// pickers' stock view, the indexes their plans need and the embedded page
// cache; 345 finds order and receipt rows and goods' own numbers by index
// and keeps the stock-in procedures off the unit's stretch of the keys; 346
// brings the bill header procedure that keeps the rows' client snapshot when
// the client is gone and counts only a bill's own receivables; 347 finds
// quotation rows by their number and the unit's largest quotation serial by
// index; 348 does the same for contracts and reservation slips and finds the
// outbound lines that name them, so a database of 347 runs the chain once
// more; 349 finds the outbound lines that name a quotation, and a bill's
// receivable and receipt lines, by index; 350 finds the largest stocktaking
// line of a unit and of a sheet by index; 351 finds stock-in rows by validity
// date and by goods and batch, and the outbound lines drawn on a stock-in
// row, by index; 352 finds the client and supplier ledger lines by number.
inline constexpr int currentStructureVersion = 352;

using ChainStep = std::function<bool(Upgrade&)>;

// The chain of the kind in stages, each a run of steps; a step runs only when
// the one before it succeeded. The menu command advances its bar before each
// stage.
QList<QList<ChainStep>> chainStages(DbKind kind);

// Runs every stage; false at the first step that fails.
bool runChain(Upgrade& upgrade);

// Firebird on a server: other workstations attached to the database, whose
// views the chain would wait on without end when it drops them. Shows why
// the upgrade cannot run and returns true when there are any.
bool refusedForOtherAttachments(StatementRunner& runner);

} // namespace schema
