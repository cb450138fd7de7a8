/*
 * Formats the values the paper statements write: a date as quoted yyyy-MM-dd text, and a code
 * quoted with a blank one becoming 0.
 */
#include "sales/PaperEntry/PaperSaveSql.h"

#include "platform/db/SqlText.h"

namespace salesdoc {

QString QuotedDate(const QDate& date) {
    return db::quote(date.toString(QStringLiteral("yyyy-MM-dd")));
}

QString QuotedCodeOrZero(const QString& id) {
    const QString trimmed = id.trimmed();
    return db::quote(trimmed.isEmpty() ? QStringLiteral("0") : trimmed);
}

} // namespace salesdoc
