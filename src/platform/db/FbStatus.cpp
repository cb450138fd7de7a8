/*
 * Turns a Firebird status vector into one line of text by joining every message fb_interpret
 * yields with a space.
 */
#include "platform/db/FbStatus.h"

#include <QStringList>

namespace db::fb {

QString statusText(const ISC_STATUS* status) {
    QStringList parts;
    char buffer[512];
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0)
        parts << QString::fromUtf8(buffer);
    return parts.join(' ');
}

} // namespace db::fb
