/*
 * Turns a key press into one character. Backspace and Enter map to 8 and 13 before the text is
 * read, and other control characters or empty text give a null QChar.
 */
#include "platform/ui/KeyChars.h"

#include <QKeyEvent>

namespace ui {

QChar typedCharacter(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace:
        return QChar(8);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F)
        return QChar();
    return text.at(0);
}

} // namespace ui
