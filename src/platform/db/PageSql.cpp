#include "platform/db/PageSql.h"

#include <QRegularExpression>

namespace db {

QString firebirdPageSql(const QString& sql, int first, int last) {
    static const QRegularExpression query(R"(^\s*(select|with)\s)",
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression limited(
        R"(^\s*select\s+(distinct\s+)?(first|skip)\b|\srows\s+\d+(\s+to\s+\d+)?\s*;?\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    if (!query.match(sql).hasMatch() || limited.match(sql).hasMatch())
        return {};
    QString text = sql.trimmed();
    if (text.endsWith(';'))
        text.chop(1);
    return text + " ROWS " + QString::number(first) + " TO " + QString::number(last);
}

} // namespace db
