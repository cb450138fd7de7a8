#include "maint/SqlFix/SqlFixSql.h"

#include "core/grids/GridTable.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlWrap.h"

namespace maint {

QString BuildConsoleStatementSql(const QString& typed) {
    if (!IsFirebird())
        return typed;
    const QStringList statements = TMVars::SplitSqlStatements(typed);
    if (statements.size() == 1)
        return statements.first();
    if (statements.isEmpty())
        return typed.trimmed();
    // A line break before "end" keeps a trailing line comment from hiding it.
    return "EXECUTE BLOCK AS begin\n" + statements.join(";\n") + ";\nend";
}

QString BuildConsoleUseSql(const QString& database) {
    return " use " + database;
}

bool IsConsolePasswordColumn(const QString& name) {
    return name.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
           name.trimmed().compare(QLatin1String("Pwd"), Qt::CaseInsensitive) == 0;
}

bool EndsWithDoneMessage(const QString& typed) {
    const QString lower = typed.toLower();
    return lower.contains(QLatin1String("select")) && !lower.contains(QLatin1String("create"));
}

QString ConsoleGridText(const GridTable& table) {
    QStringList lines;
    QStringList captions;
    for (const GridTableColumn& column : table.columns)
        captions << column.caption;
    lines << captions.join('\t');
    for (const QStringList& row : table.rows)
        lines << row.join('\t');
    return lines.join('\n');
}

QString ConsoleGridHtml(const GridTable& table, const QString& title) {
    QString html = "<html><head><meta charset=\"utf-8\"><title>" + title.toHtmlEscaped() +
                   "</title></head><body>\n<table border=\"1\" cellspacing=\"0\">\n<tr>";
    for (const GridTableColumn& column : table.columns)
        html += "<th>" + column.caption.toHtmlEscaped() + "</th>";
    html += "</tr>\n";
    for (const QStringList& row : table.rows) {
        html += "<tr>";
        for (const QString& cell : row)
            html += "<td>" + cell.toHtmlEscaped() + "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n</body></html>\n";
}

} // namespace maint
