#pragma once

#include <QString>

// Services around the clients of the current company unit.
namespace TDBVar {

// Sets the client's points balance to zero by booking the negative sum on the
// client's latest outbound bill, after the right "XM" and the user's
// confirmation; logs it. True when the points were cleared.
bool ClearClientPoints(const QString& clientId);

// Makes sure the unit has the walk-in client "gr001" of cash sales.
void EnsureWalkInClient();

} // namespace TDBVar
