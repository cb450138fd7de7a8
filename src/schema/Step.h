#pragma once

#include <QList>
#include <QString>

namespace schema {

// One statement of a schema change. SQL Server statements carry their
// existence test inside the text; a Firebird statement has its count query
// read first, because Firebird cannot run DDL inside a block.
struct Step {
    enum class When { Always, CountIsZero, CountAboveZero };

    QString object; // the table or view the statement belongs to
    QString sql;
    QString probe = {}; // Firebird count query; empty with When::Always
    When when = When::Always;
};

using Steps = QList<Step>;

} // namespace schema
