#pragma once

#include <QString>

// The operator's rights by two-letter function code. The check itself belongs
// to the login and rights code, which binds it (bindings().rightCheck); until
// then every check answers as for the super administrator.
namespace TDBVar {

// Positive codes: true when allowed. Restriction codes: true when forbidden.
bool CheckRight(const QString& code);

// True for the codes that forbid when a group holds them.
bool IsRestrictionCode(const QString& code);

} // namespace TDBVar
