#pragma once

#include <QSqlDatabase>
#include <QStringList>

// Fields of the general helpers, shared program-wide.
namespace TMVars {

struct State {
    // The one connection every statement of the program runs on.
    QSqlDatabase Connection;
    // The row read by QueryRowToList.
    QStringList RowValues;
};

State& state();
// Back to the state of a fresh start (tests).
void resetState();

} // namespace TMVars
