#pragma once

#include <QString>

// Process-wide settings of the program's look and the application-level
// requests the start-up makes.
namespace ui {

// Maps the font names the forms use ("宋体", "楷体_GB2312", "黑体", Tahoma…)
// onto installed fonts, sets the program's default font and makes "." the
// decimal point whatever the desktop's locale.
void setupApplication();

// The application title. Kept here rather than as Qt's display name, which the
// X11 platform would append to every window title.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// A request to end the program once the current handler has finished: no
// main window is opened after it.
void requestTermination();
bool terminationRequested();
// Clears the request (tests).
void clearTerminationRequest();

} // namespace ui
