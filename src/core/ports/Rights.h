#pragma once

#include <QString>

#include <functional>

// The operator's rights by two-letter function code. The check itself belongs
// to the login and rights code, which binds it at start; until then every
// check answers as for the super administrator.
namespace TDBVar {

// Positive codes: true when allowed. Restriction codes: true when forbidden.
bool CheckRight(const QString& code);

using RightCheck = std::function<bool(const QString& code)>;
// Binds the check; an empty function restores the administrator's answers.
void setRightCheck(RightCheck check);

// True for the codes that forbid when a group holds them.
bool IsRestrictionCode(const QString& code);

} // namespace TDBVar
