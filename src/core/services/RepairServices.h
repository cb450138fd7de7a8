#pragma once

#include <QString>

// The repair windows the sales queries and the commission ledger link to.
// The repair subsystem binds
// them (bindings()); until then a user's request is answered with one
// information box.
namespace TDBVar {

// The repair-order query, modal, limited to that order of the current unit
// (right "CX").
void ShowLinkedRepairOrder(const QString& fixNo);

// The settlement query, modal, limited to that outbound bill of the current
// unit (right "CJ").
void ShowLinkedSettlement(const QString& billNo);

// The repair commission detail query, modal, for one worker (all workers when
// the name is empty), narrowed further by extraWhere (right "VV").
void ShowRepairCommissionDetail(const QString& workerName, const QString& extraWhere);

} // namespace TDBVar
