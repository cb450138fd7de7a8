#pragma once

#include <QChar>

class QKeyEvent;

namespace ui {

// The character a key press types, as the forms' key-press handlers see it:
// Backspace 8, Enter 13, or the typed character; a null character for keys
// that type nothing.
QChar typedCharacter(const QKeyEvent* event);

} // namespace ui
