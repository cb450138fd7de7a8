#pragma once

#include <QString>

// Menu commands that show dialogs of later subsystems by their class
// names (FormRegistry) and act on what the dialog reports back through a
// property of its own.

// "收银员交班": the cashier's dialog shows the main window's date text in its
// first status panel (a QLabel "StatusPanel0", as the main window's panels
// are named) and sets its property ShiftChanged once a shift was handed over;
// the next cashier then logs in (NReLog). False when nothing was handed over.
bool runCashierShiftChange(const QString& caption, const QString& dateText);

// "查询分析器": for the administrator only (anyone else is told so before
// any prompt), the password prompt in console mode (PwdMode 2, hint "input
// password!"), then in its administrator mode (PwdMode 1), then the SQL
// console only when both prompts set PwdOK.
bool runSqlConsole();

// "Pos前台收银": the outbound bill form (class TOutMemo_F) in cashier mode,
// shown modally over the whole screen without a frame and never registered
// as an open child window. The walk-in client is made sure to exist and is
// the desk's client when the form brings none. False when no bill form is
// installed.
bool runCashierDesk();
// The exchange commands: the export window of the item's kind and pages
// ("NEA", "NEF", "NX5", "NX7", "NOutSYS"), the imports ("NEB", "NInSys",
// "NEG", "NX6", "NX8") and the series import ("NInFromOther"). False for
// another item or when nothing was done.
bool runMenuExchange(const QString& item);
bool isMenuExchangeItem(const QString& item);
