#pragma once

#include "goods/WareHouseIn/WareHouseInSql.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Giving one goods row a new code: the proposal, the checks and the batch
// that carries the new code into every row holding the old one.

// The tables whose Material_ID follows a recode, in the batch's order, for
// the product kind; the goods row itself comes after the first group.
QStringList RecodedTablesBefore();
QStringList RecodedTablesAfter(QChar productKind);
// The tables with a Material_ID that a recode leaves alone: the report work
// tables, which each run of their report empties and refills. Every other
// table holding a goods code is in the lists above (a test reads them from
// each product's new database).
QStringList RecodeSkippedTables();

// The batch: every statement selects by the old code, so the goods row's
// class columns are written before its code. `terminator` ends each
// statement (";" on Firebird). Tables `exists` refuses are left out.
QString BuildRecodeBatch(const QString& oldId, const QString& newId, const MaterialClasses& newClasses,
                         QChar productKind, const QString& terminator,
                         const std::function<bool(const QString& table)>& exists = {});

// The next free sequence after the numeric maximum under the new prefix.
QString MakeNewRecodeSequence(const MaterialClasses& classes);

struct RecodeCheckStop {
    QString message;
    bool warning; // else an information box
    QString focus;
};

struct RecodeInput {
    MaterialClasses classes;
    QString sequence;
    QString newId;
    QString oldId;
};

// The checks before the question, in order; `existing` gives the row holding
// the new code as top class name, small class name and name, or nothing.
std::optional<RecodeCheckStop> CheckRecode(const RecodeInput& input,
                                           const std::function<QStringList(const QString& newId)>& existing);
QString RecodeQuestion(const QString& name);
