#include "platform/db/SqlText.h"

namespace db {

QString quote(const QString& value) {
    QString text = value;
    text.replace('\'', QLatin1String("''"));
    return '\'' + text + '\'';
}

} // namespace db
