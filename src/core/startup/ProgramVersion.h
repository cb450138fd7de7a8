#pragma once

namespace TDBVar {

// Compares this program's version with the newest one that has worked on the
// database (as plain text). An older stored version is replaced by this one;
// a newer one means this program must not go on: the user is offered the
// update page, the program is asked to end and the result is true.
bool CheckProgramVersion();

} // namespace TDBVar
