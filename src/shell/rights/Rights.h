#pragma once

#include <QString>

// The logged-in operator and its rights. TDBVar::CheckRight (core) asks the
// check bound here.
namespace TDBVar {

// True when the operator may change or delete a record whose Input_Man holds
// the name; a refusal is shown.
bool CheckOwnRecordRight(const QString& enteringName);
// Fills TsOperator, its cached flags included, for the operator number as
// typed. False when the operator cannot be read; the reason has been shown.
bool LoadOperator(const QString& operatorId);

} // namespace TDBVar

namespace shell {

// The check behind TDBVar::CheckRight. When the database cannot say whether
// the group holds the code, the answer is the safe one: a positive or silent
// code is not held, a restriction is.
bool checkOperatorRight(const QString& code);

} // namespace shell
