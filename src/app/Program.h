#pragma once

// Every subsystem's register function, in layer order.
void registerSubsystems();

// Runs the program: splash, settings, main window, message loop, shut-down.
// Returns the process exit code.
int runProgram(int argc, char** argv);

// The part after the data module has started: the login and, when it made
// the main window, the message loop until that window closes or SIGTERM or
// SIGINT comes. Returns the exit code.
int runSession();
