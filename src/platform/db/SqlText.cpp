#include "platform/db/SqlText.h"

namespace db {

QString quote(const QString& value) {
    QString text = value;
    // The client library ends a statement's text at a NUL character.
    text.remove(QChar(0));
    text.replace('\'', QLatin1String("''"));
    return '\'' + text + '\'';
}

} // namespace db
