/*
 * Reads procedure texts from the program's resources, taking the fb or ms folder by kind, and
 * builds the terminator-switched script and the refusal exception's statement.
 */
#include "schema/render/ProcedureText.h"

#include <QFile>

namespace schema {

QString procedureText(DbKind kind, const QString& name) {
    const QString path =
        QString(":/schema/sql/%1/proc/%2.sql").arg(kind == DbKind::Firebird ? "fb" : "ms", name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing procedure file %s", qPrintable(path));
    // Trimmed, so the text starts with its first word, as alterText needs.
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString firebirdScript(const QString& statement) {
    return "SET TERM ^ ;\n" + statement + "^\nSET TERM ; ^\n";
}

QString createRefusalException() {
    return QString("create exception ") + refusalException + " '操作被拒绝'";
}

} // namespace schema
