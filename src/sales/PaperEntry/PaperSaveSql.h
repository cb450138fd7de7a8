#pragma once

#include <QDate>
#include <QString>

// Values as the statements of the quotation, the contract and the
// reservation slip write them.
namespace salesdoc {

// The date quoted as 'YYYY-MM-DD', whatever the workstation's format.
QString QuotedDate(const QDate& date);
// Integer columns on Firebird refuse ''; a blank code is stored as 0, which
// SQL Server makes of '' anyway.
QString QuotedCodeOrZero(const QString& id);

} // namespace salesdoc
