#pragma once

#include <QByteArray>
#include <QString>

// The bytes a receipt printer, its cash drawer and an LED price display
// understand. Only what the till sends: no initialise, cut or code-page
// commands, so a printer keeps the set-up its owner gave it.
namespace pos {

// One printed line: the text in GBK followed by CR LF. A character GBK cannot
// hold is printed as "?".
QByteArray textLine(const QString& text);

// The drawer kick on pin 2 (ESC p 0, 18 ms on, 22 ms off): 1B 70 00 12 16.
QByteArray drawerPulse();

// A drawer command as the user typed or chose it. A text made wholly of
// chr(n), #n (n 0–255) and quoted characters joined by "+" (the forms the
// parameter form offers, e.g. "chr(27)+chr(112)+chr(0)+chr(48)") becomes the
// bytes it names; anything else is sent as it stands, in GBK.
QByteArray parseCommandText(const QString& text);

// A customer-display frame for one of the till's display commands: "ZJ"
// (total) and "CS" (test) select mode 2, "SX" (cash received) mode 3, "ZL"
// (change) mode 4; each sends ESC s <mode>, then ESC Q A, the digits, point
// and minus sign of the money text ("1,012.50" gives "1012.50") and CR.
// "QL" (clear) and any other command send ESC s 0 and CLR (0C).
QByteArray displayFrame(const QString& command, const QString& amountText);

// The mode digit of a display command as the external display program takes
// it ('2', '3', '4'; '0' for "QL" and any other).
char displayMode(const QString& command);

} // namespace pos
