#pragma once

namespace shell {

// Starts the program again under its product's name through the shell, then
// ends this run.
void RestartProgram();

} // namespace shell
