#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace TDBVar {
struct BillSaveRequest;
}

// A bill save's blocks, recorded without sending them, and the same blocks
// sent bare: the baseline the save benchmarks measure a save against.
namespace billbench {

struct Blocks {
    QStringList sql;
    // The blocks that draw a bill's number, in order: a new bill's first
    // block, and one for each further bill of a save of several.
    QList<qsizetype> numberBlocks;
};

// What the save of the request sends, as blocks; none is sent.
Blocks blocksOf(const TDBVar::BillSaveRequest& request, const QString& unitId);

// The blocks sent bare in one transaction, committed or rolled back: the
// numbers the blocks draw go into the blocks after them. eachBlock, when given,
// is told every block's time. -1 when a block failed.
double send(const Blocks& blocks, bool commit,
            const std::function<void(const QString& sql, double ms)>& eachBlock = {});

} // namespace billbench
