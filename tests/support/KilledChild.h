#pragma once

#include <QByteArray>
#include <QString>

// A crash in the middle of a save, for real: this test binary runs again as
// a child with one test selected, which does its work up to the moment of
// interest, says so and waits; the parent kills it there.

// In the parent: runs the test `test` in a child with `variable` set to
// `value` (the database file, say), waits until it says it is ready, and
// kills it. The child's output; it holds "ready\n" when the kill came at
// the moment of interest.
QByteArray RunChildUntilReadyAndKill(const QString& test, const char* variable, const QString& value);

// In the child: says it is ready and waits to be killed.
[[noreturn]] void SayReadyAndWaitToBeKilled();
