#pragma once

#include <QString>

// Single values read from the database for the forms.
namespace TMVars {

// The result field of the row whose key field equals the value (goods only
// when in use); empty when there is no such row or on any error. The grey
// name boxes beside code fields show it.
QString LookupFieldByKey(const QString& keyField, const QString& resultField, const QString& table,
                         const QString& keyValue);
// The database server's current date as text.
QString GetServerDateText();

} // namespace TMVars
