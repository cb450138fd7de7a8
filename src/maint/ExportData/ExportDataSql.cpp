/*
 * Builds the export file name the window proposes. Only the joined name is cleaned, so the dot
 * added with the extension stays; "A/B" becomes "A_B".
 */
#include "maint/ExportData/ExportDataSql.h"

QString BuildExportFileName(const QString& unitName, const QString& loginDate, const QString& word,
                            const QString& extension) {
    QString name = unitName + "(" + loginDate + ")" + word;
    for (QChar& c : name) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return name + "." + extension;
}
