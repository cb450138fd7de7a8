#pragma once

#include "core/sql/SqlLang.h"

#include <QChar>
#include <QString>

// The statements of the employee form. Every value enters through the quoting
// helper, so a name like "O'Brien" saves.

// The seven typed columns of an employee, in the order the insert takes them.
struct StuffValues {
    QString name;
    QString abbr;
    QString number;
    QString duty;
    QString tel;
    QString addr;
    QString remark;
};

// A new employee numbered max + 1 (1 for the first): SQL Server computes it in
// the batch, Firebird in P_ASTUFF. Two workstations that compute the same
// number at once are kept apart by the table's key: the later insert fails.
QString BuildStuffInsertSql(SqlDialect dialect, const StuffValues& values);
QString BuildStuffUpdateSql(const StuffValues& values, const QString& stuffId);
QString BuildStuffDeleteSql(const QString& stuffId);
QString BuildStuffRecordSql(const QString& stuffId);

// The characters the name field never takes: the blank and the full-width
// blank U+3000.
bool IsStuffNameBlank(QChar c);
