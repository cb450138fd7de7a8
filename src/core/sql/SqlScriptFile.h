#pragma once

#include <QString>

namespace TDBVar {

// Runs every non-empty line of the file as one statement, each on its own,
// and stops at the first failure, which is reported. True when the file
// existed and every statement ran.
bool RunSqlScriptFile(const QString& fileName);

} // namespace TDBVar
