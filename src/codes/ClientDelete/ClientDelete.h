#pragma once

#include <QString>

namespace codes {

// The one delete of a client of a company unit, shared by the lookup popup,
// the client query and the member window. A client whose card still holds
// money (a balance other than 0, whatever was topped up) is kept by the
// statement itself, so a top-up made after the caller read its list keeps
// the client too.
QString ClientDeleteSql(const QString& clientId, const QString& unitId);
// Counts the client's rows whose card holds money.
QString ClientCardMoneyCountSql(const QString& clientId, const QString& unitId);

} // namespace codes

namespace TDBVar {

// False, after the warning, while the client's card holds money; a count that
// cannot be read refuses too.
bool CanDeleteClientCard(const QString& clientId, const QString& unitId);
// Runs the delete. False when it failed (reported) or when the card took
// money meanwhile and the client was kept (warning shown).
bool DeleteClient(const QString& clientId, const QString& unitId);

} // namespace TDBVar
