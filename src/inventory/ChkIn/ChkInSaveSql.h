#pragma once

#include "documents/BillSave.h"
#include "inventory/ChkIn/ChkInChecks.h"

#include <QString>
#include <QStringList>

// The statements of a stocktaking sheet's save (aCheck, one row per counted
// line, the header repeated on every row) in the dialect of the current
// database kind, and the one save request that writes the sheet whole or not
// at all, under a number no other workstation gets. Every value is quoted.
namespace inventory {

// Firebird: the line through P_ACHECK, "select … into RltNo"; an empty
// number lets the procedure draw it. The procedure takes List_No after the
// unit's highest and Row_No after the sheet's.
QString BuildCheckProcedureSql(const ChkSheet& sheet, const ChkLine& line, const QString& number);
// SQL Server: the line under @NewNo with @List_No after the unit's highest
// and its grid row index as Row_No.
QString BuildInsertRowSql(const ChkSheet& sheet, const ChkLine& line);
// A stored line rewritten with the header and its cells, by its List_No.
QString BuildUpdateRowSql(const ChkSheet& sheet, const ChkLine& line);

// The save of the sheet's counted lines, with the sheet's extra statements
// after them. A new sheet draws its number: on Firebird through its first
// line's P_ACHECK call, on SQL Server through the numbering fragment. A
// stored sheet keeps its number: its stored lines are updated, its added
// lines inserted under it.
TDBVar::BillSaveRequest BuildChkSaveRequest(const ChkSheet& sheet);

} // namespace inventory
