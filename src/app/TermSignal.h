#pragma once

// Lets SIGTERM and SIGINT close the program the normal way (the settings are
// written back), as if the user had closed the main window.
void quitOnTerminationSignals();
