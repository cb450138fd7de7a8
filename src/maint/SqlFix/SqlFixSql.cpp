/*
 * Builds the SQL text the console runs and reads, and decides whether a text may reach operator
 * passwords. ConsoleTextReachesPasswords lowercases the text and blanks its literals for the
 * structural checks. It refuses built text, named password-reaching objects, or sOperator with
 * Pwd, natural or an all-column star. ConsolePasswordObjects applies that rule to every catalogue
 * definition until no new object joins, so an object that reaches passwords only through another
 * is caught. The rest formats statements, log lines and grid output.
 */
#include "maint/SqlFix/SqlFixSql.h"

#include "core/grids/GridTable.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlWrap.h"
#include "platform/text/Gbk.h"

#include <QRegularExpression>

namespace maint {

namespace {

bool isIdentifierCharacter(QChar c) {
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

// The word stands in the text with no identifier character either side.
bool namesWord(const QString& text, const QString& word) {
    // Each occurrence is tried in turn, so in "soperators, soperator" the second, standalone one
    // is still found.
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || !isIdentifierCharacter(text[at - 1])) &&
            (end == text.size() || !isIdentifierCharacter(text[end])))
            return true;
    }
    return false;
}

qsizetype skipped(const QString& code, qsizetype at, QChar also) {
    // Callers pass '(' or ')' to step over the brackets around an execute-statement literal.
    while (at < code.size() && (code[at].isSpace() || code[at] == also))
        ++at;
    return at;
}

// A "*" of the code other than an aggregate's "(*)".
bool takesEveryColumn(const QString& code) {
    for (qsizetype at = code.indexOf('*'); at >= 0; at = code.indexOf('*', at + 1)) {
        qsizetype before = at - 1;
        while (before >= 0 && code[before].isSpace())
            --before;
        const qsizetype after = skipped(code, at + 1, QChar());
        // "count(*)" and "count( * )" pass. "select *", "t.*" and a star at the very start or end
        // of the code count as taking every column.
        if (before < 0 || code[before] != '(' || after == code.size() || code[after] != ')')
            return true;
    }
    return false;
}

// The end of the literal that opens at `at` in blanked code (a doubled quote
// goes on); -1 when it never closes.
qsizetype literalEnd(const QString& code, qsizetype at) {
    // The scan steps by two after a doubled quote: in 'it''s' the first quote of the pair is
    // followed by another, so the search resumes past both.
    for (at = code.indexOf('\'', at + 1); at >= 0; at = code.indexOf('\'', at + 2)) {
        if (at + 1 == code.size() || code[at + 1] != '\'')
            return at + 1;
    }
    return -1;
}

// Statement text handed over at run time. Firebird's "execute statement"
// with one literal runs that literal, which the rule reads like the rest.
bool runsBuiltText(const QString& code) {
    // Any exec( or execute(, any name starting sp_ or xp_, openrowset, openquery, opendatasource
    // or dbcc counts as built text outright.
    static const QRegularExpression handedOver(
        QStringLiteral(R"(\bexec(ute)?\s*\(|\b(sp|xp)_|\bopen(rowset|query|datasource)\b|\bdbcc\b)"));
    static const QRegularExpression executeStatement(QStringLiteral(R"(\bexecute\s+statement\b)"));
    if (code.contains(handedOver))
        return true;
    for (QRegularExpressionMatchIterator it = executeStatement.globalMatch(code); it.hasNext();) {
        // For each "execute statement", the argument must be a single quoted literal, optionally
        // in brackets; anything else counts as built text.
        qsizetype at = skipped(code, it.next().capturedEnd(), '(');
        if (at == code.size() || code[at] != '\'')
            return true;
        at = literalEnd(code, at);
        if (at < 0)
            return true;
        at = skipped(code, at, ')');
        // A '|' after the literal, as in ||, joins more text onto it, which also counts as built
        // text.
        if (at < code.size() && code[at] == '|')
            return true;
    }
    return false;
}

} // namespace

QString BuildConsoleStatementSql(const QString& typed) {
    // Servers other than Firebird take the typed batch as it stands.
    if (!IsFirebird())
        return typed;
    const QStringList statements = TMVars::SplitSqlStatements(typed);
    // A single statement runs alone without a block; when none is found, the trimmed text runs.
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

bool ConsoleTextReachesPasswords(const QString& text, const QStringList& passwordObjects) {
    const QString lower = text.toLower();
    const QString code = TMVars::BlankSqlLiterals(lower);
    if (runsBuiltText(code))
        return true;
    for (const QString& name : passwordObjects) {
        // Names are matched on the lowercased text with its literals still in place, so a name
        // inside a string counts too.
        if (namesWord(lower, name.toLower()))
            return true;
    }
    // "select name from soperator" passes, while "select * from soperator" is refused. Pwd is
    // looked for anywhere in the text, even inside other words; natural and the star are read only
    // from the blanked code.
    return namesWord(lower, QStringLiteral("soperator")) &&
           (lower.contains(QLatin1String("pwd")) || namesWord(code, QStringLiteral("natural")) ||
            takesEveryColumn(code));
}

QStringList ConsolePasswordObjects(const QList<ConsoleDefinition>& definitions) {
    QStringList found;
    // Whole passes repeat until one adds nothing. Each pass but the last adds at least one name,
    // so with n objects at most n+1 passes run.
    for (bool grew = true; grew;) {
        grew = false;
        for (const ConsoleDefinition& object : definitions) {
            // Unnamed objects and names already found, ignoring case, are skipped, so a name
            // listed twice in the catalogue is added once.
            if (!object.name.isEmpty() && !found.contains(object.name, Qt::CaseInsensitive) &&
                ConsoleTextReachesPasswords(object.definition, found)) {
                found << object.name;
                grew = true;
            }
        }
    }
    return found;
}

QString BuildConsoleDefinitionsSql() {
    if (!IsFirebird())
        return "select o.name, m.definition from sys.sql_modules m join sys.objects o on o.object_id = "
               "m.object_id union all select name, 'select * from ' + base_object_name from sys.synonyms";
    // On Firebird the definitions are the sources of views, procedures, functions and package
    // bodies that have one.
    return "select rdb$relation_name, rdb$view_source from rdb$relations where rdb$view_source is not null "
           "union all select rdb$procedure_name, rdb$procedure_source from rdb$procedures "
           "where rdb$procedure_source is not null "
           "union all select rdb$function_name, rdb$function_source from rdb$functions "
           "where rdb$function_source is not null "
           "union all select rdb$package_name, rdb$package_body_source from rdb$packages "
           "where rdb$package_body_source is not null";
}

QString ConsolePasswordRefusal() {
    return QStringLiteral("此语句可能读取或改写操作员密码，查询分析器不能执行！\r\n"
                          "（涉及 sOperator 的语句不能含 Pwd、* 或 natural，不能执行运行时拼成的语句，"
                          "也不能使用读取密码的视图或过程）");
}

QString ConsoleLogLine(const QString& text) {
    // Whitespace runs collapse to single spaces before text::gbkLeft cuts the text to 60.
    return text::gbkLeft(text.simplified(), 60);
}

bool IsConsolePasswordColumn(const QString& name) {
    return name.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
           name.trimmed().compare(QLatin1String("Pwd"), Qt::CaseInsensitive) == 0;
}

bool EndsWithDoneMessage(const QString& typed) {
    const QString lower = typed.toLower();
    // For example, "select ... into t" gets the message, while "create view v as select ..." does
    // not.
    return lower.contains(QLatin1String("select")) && !lower.contains(QLatin1String("create"));
}

// Captions come first, then one line per row; cells are tab-joined and lines are joined by line
// breaks, with none at the end.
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
    // The title, captions and cells are all HTML-escaped, and the page declares UTF-8, matching
    // the UTF-8 bytes saveGridFile writes.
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
