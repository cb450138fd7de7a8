#pragma once

#include <QLocale>
#include <QString>

// Process-wide settings of the program's look and the application-level
// requests the start-up makes.
namespace ui {

// Maps the font names the forms use ("宋体", "楷体_GB2312", "黑体", Tahoma…)
// onto installed fonts, sets the program's default font and icon, makes "."
// the decimal point whatever the desktop's locale, and has Qt's own dialogs
// and menus speak Chinese (installQtTranslations for the system locale).
void setupApplication();

// Loads Qt's own translations (file and colour dialogs, the edits' context
// menus) for a Chinese desktop locale, and simplified Chinese for any other:
// the program's own texts are Chinese whatever the desktop speaks. False when
// no translation is installed.
bool installQtTranslations(const QLocale& desktop);

// Called before the application object exists: on a desktop that names no
// locale of its own (none, C or POSIX) Qt's dialogs show dates and times the
// Chinese way, as the program's own windows do. A desktop locale is kept.
void preferChineseDates();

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
