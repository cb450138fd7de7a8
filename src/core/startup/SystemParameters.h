#pragma once

#include <QHash>
#include <QString>

// Loading the system parameters into TSysPara.
namespace TDBVar {

// Column or key name -> value of one row, or of the sPaEx key/value rows.
using ParaValues = QHash<QString, QString>;

// Fills TSysPara from the rows already read: the product kind from the
// product code, the sPaEx values with their defaults and rules, the
// workstation's own values (APara.ini, ".emd" files) and the sPara row
// (nullptr when the table holds none). A key without a row keeps the value it
// had.
void ApplySystemParameters(const ParaValues& sPaExRows, const ParaValues* sParaRow);

// Reads sPaEx and sPara through the shared connection and fills TSysPara.
// When sPaEx cannot be read the failure is shown once and the record keeps
// what it held.
void LoadSystemParameters();

// The statement that stores one sPaEx key, to be appended to a batch run by
// TMVars::ExecSQL. The value is quoted.
QString BuildExtParamWriteSql(const QString& key, const QString& value);

// The report maker label from HideZuqSoft: empty when it is "Y".
void ApplyReportMakerLabel();

// The point-of-sale window switches of APara.ini [Pos].
void LoadPosSettings();

} // namespace TDBVar
