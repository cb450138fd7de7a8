#pragma once

// Every subsystem's register function, in layer order.
void registerSubsystems();

// Runs the program: splash, settings, main window, message loop, shut-down.
// Returns the process exit code.
int runProgram(int argc, char** argv);
