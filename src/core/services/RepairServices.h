#pragma once

#include <QString>

// The repair windows the sales queries link to. The repair subsystem binds
// them (bindings()); until then a user's request is answered with one
// information box.
namespace TDBVar {

// The repair-order query, modal, limited to that order of the current unit
// (right "CX").
void ShowLinkedRepairOrder(const QString& fixNo);

// The settlement query, modal, limited to that outbound bill of the current
// unit (right "CJ").
void ShowLinkedSettlement(const QString& billNo);

} // namespace TDBVar
