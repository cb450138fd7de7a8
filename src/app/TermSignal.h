#pragma once

// Lets SIGTERM and SIGINT end the program the normal way (the settings are
// written back), without the questions of closing the main window.
void quitOnTerminationSignals();
