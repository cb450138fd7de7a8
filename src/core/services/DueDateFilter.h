#pragma once

#include <QString>

namespace TDBVar {

// The condition of the reminder panels (birthdays, debts and licences due)
// for the days from the working date on, in the dialect of the database kind.
// fieldName is the program's own column name, never user text.
void BuildDueDateFilter(const QString& fieldName, int days, QString& clause);

} // namespace TDBVar
