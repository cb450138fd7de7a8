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
    // Further Firebird tests that must hold as well: the marker of a block of
    // changes, tested before each statement of the block (the block adds its
    // marker last, so an interrupted block runs again from its start).
    QList<std::pair<QString, When>> also = {};
};

using Steps = QList<Step>;

// The steps, each also run only when the probe reads as `when` says.
Steps onlyWhen(const QString& probe, Step::When when, Steps steps);

} // namespace schema
