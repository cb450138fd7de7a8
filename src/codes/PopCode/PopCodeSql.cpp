/*
 * Builds the SQL text the lookup popup runs: the base statement with a where, the search and
 * extra-box filters, the show-all and year variants, store totals, same-pattern lists, counts and
 * key paging. It edits statement text rather than parsing it. Markers are found with
 * IndexOutsideLiterals, which skips text inside single quotes. Filters are appended and then moved
 * in front of any grouping or ordering by MoveFilterBeforeGrouping, so every builder relies on
 * BuildPopupBaseSql having given the statement a where. Counting prefers a count over a described
 * view's base tables and otherwise wraps the statement as a derived table.
 */
#include "codes/PopCode/PopCodeSql.h"

#include "core/text/TextHelpers.h"
#include "platform/db/PageSql.h"
#include "platform/db/SqlText.h"
#include "schema/model/ViewModel.h"
#include "schema/render/ViewText.h"

#include <QRegularExpression>

#include <QStringList>

namespace {

const QString popupGroupBy = QStringLiteral("group by ");
const QString popupOrderBy = QStringLiteral("order by ");
const QString popupAnd = QStringLiteral(" and ");
const QString popupStockOrder = QStringLiteral(" order by mRemain_Num DESC ");

// Maps only ASCII letters; CJK and accented characters are left as they are.
QString popupUpper(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return result;
}

// ASCII-only, like popupUpper.
QString popupLower(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        if (c >= 'A' && c <= 'Z')
            c = QChar(c.unicode() - 'A' + 'a');
    return result;
}

// The quoted pattern of a "contains" search; "%" and "_" typed by the user
// stay wildcards, as they always were in this search.
QString popupLike(const QString& text) {
    return db::quote('%' + text + '%');
}

// A search outside quoted literals, without regard to case, starting at from.
int popupFind(const QString& text, const QString& marker, int from = 0) {
    return IndexOutsideLiterals(text, marker, from, Qt::CaseInsensitive);
}

// Where the clause starting at `start` ends: at the next condition, grouping
// or ordering outside literals, else at the end of the text.
int popupClauseEnd(const QString& text, int start) {
    // Searching from start + 1 keeps a clause that itself begins with " and " from ending at its
    // own first character; the earliest of the three stops wins.
    int end = text.size();
    for (const QString& next : {popupAnd, QStringLiteral(" order by "), QStringLiteral(" group by ")}) {
        const int at = popupFind(text, next, start + 1);
        if (at >= 0 && at < end)
            end = at;
    }
    return end;
}

// The text without the one clause that begins with the marker; the text
// itself when the marker is absent.
QString popupWithoutClause(const QString& text, const QString& marker) {
    const int at = IndexOutsideLiterals(text, marker);
    if (at < 0)
        return text;
    // Example: "where 1=1 and C_Seller=X and State=1" with marker "and C_Seller" loses "and
    // C_Seller=X" and keeps " and State=1".
    return text.left(at) + text.mid(popupClauseEnd(text, at));
}

// The text before the marker, with the ordering clause that followed it kept
// so that the list keeps its order; the text itself when the marker is absent.
QString popupCutKeepingOrder(const QString& text, const QString& marker) {
    const int at = IndexOutsideLiterals(text, marker);
    if (at < 0)
        return text;
    // Everything between the marker and the ordering clause goes, later conditions included.
    const int order = popupFind(text, QStringLiteral(" order by "), at);
    return text.left(at) + (order >= 0 ? text.mid(order) : QString());
}

// The statement ordered by the given clause in place of its own ordering.
QString popupReordered(const QString& statement, const QString& orderClause) {
    const int order = popupFind(statement, QStringLiteral(" order by "));
    // The first ordering clause outside literals and all after it are replaced; without one the
    // clause is appended.
    return (order >= 0 ? statement.left(order) : statement) + orderClause;
}

// The start of an ordering clause that ends the statement outside every
// bracket; -1 when there is none.
int popupTrailingOrderBy(const QString& statement) {
    // Finds the last " order by " outside literals, then walks to the end counting brackets. A ")"
    // that closes a bracket opened before that clause shows the clause sits in a subquery, so the
    // result is -1.
    int last = -1;
    for (int at = popupFind(statement, QStringLiteral(" order by ")); at >= 0;
         at = popupFind(statement, QStringLiteral(" order by "), at + 1))
        last = at;
    if (last < 0)
        return -1;
    int depth = 0;
    bool inLiteral = false;
    for (int i = last; i < statement.size(); ++i) {
        const QChar c = statement[i];
        if (c == '\'')
            inLiteral = !inLiteral;
        else if (!inLiteral && c == '(')
            ++depth;
        else if (!inLiteral && c == ')' && --depth < 0)
            return -1;
    }
    return last;
}

// How many columns the statement's (first) select list names; -1 when a
// "*" leaves that open.
int popupSelectColumns(const QString& statement) {
    // Skips the modifiers after select: distinct and all, and first, skip or top each with the
    // token after it, looping so they can combine. The list is then split at commas outside
    // brackets and literals until " from " at depth 0. Example: "select a, f(b,c) from t" gives 2.
    const int select = popupFind(statement, QStringLiteral("select "));
    if (select < 0)
        return -1;
    const QStringView text(statement);
    int i = select + 7;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i].isSpace())
            ++i;
    };
    for (bool modifier = true; modifier;) {
        skipBlanks();
        modifier = false;
        for (const char* word : {"distinct ", "all "})
            if (text.mid(i).startsWith(QLatin1String(word), Qt::CaseInsensitive)) {
                i += int(qstrlen(word));
                modifier = true;
            }
        for (const char* word : {"first ", "skip ", "top "})
            if (text.mid(i).startsWith(QLatin1String(word), Qt::CaseInsensitive)) {
                i += int(qstrlen(word));
                skipBlanks();
                while (i < text.size() && !text[i].isSpace())
                    ++i;
                modifier = true;
            }
    }
    // items starts with one empty entry, so a list without commas counts 1.
    QStringList items{QString()};
    int depth = 0;
    bool inLiteral = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '\'')
            inLiteral = !inLiteral;
        else if (!inLiteral && c == '(')
            ++depth;
        else if (!inLiteral && c == ')')
            --depth;
        else if (!inLiteral && depth == 0 && c == ',') {
            items << QString();
            continue;
        } else if (!inLiteral && depth == 0 &&
                   text.mid(i).startsWith(QLatin1String(" from "), Qt::CaseInsensitive))
            break;
        items.last() += c;
    }
    // A star or a qualified star leaves the count unknown, so BuildPopupCountSql names no columns.
    for (const QString& item : items)
        if (item.trimmed() == QLatin1String("*") || item.trimmed().endsWith(QLatin1String(".*")))
            return -1;
    return int(items.size());
}

} // namespace

// The quote state is tracked from the text's start even when from lies later, so a start inside a
// literal is still seen as inside. An escaped '' toggles twice and leaves the state unchanged. An
// empty marker gives -1.
int IndexOutsideLiterals(const QString& text, const QString& marker, int from, Qt::CaseSensitivity cs) {
    if (marker.isEmpty())
        return -1;
    bool inLiteral = false;
    for (int i = 0; i + marker.size() <= text.size(); ++i) {
        if (!inLiteral && i >= qMax(from, 0) &&
            QStringView(text).mid(i, marker.size()).compare(marker, cs) == 0)
            return i;
        if (text[i] == '\'')
            inLiteral = !inLiteral;
    }
    return -1;
}

// " where 1=1 " goes before the first grouping, else the first ordering, else at the end, so later
// filters can always begin with " and ".
QString BuildPopupBaseSql(const QString& sql) {
    if (popupFind(sql, QStringLiteral(" where ")) >= 0)
        return sql;
    // In front of a grouping or ordering clause, where a condition is valid.
    int clause = popupFind(sql, QStringLiteral(" group by "));
    if (clause < 0)
        clause = popupFind(sql, QStringLiteral(" order by "));
    if (clause < 0)
        return sql + " where 1=1 ";
    return sql.left(clause) + " where 1=1 " + sql.mid(clause);
}

// Recognises lists by fixed fragments of their statement text found outside literals.
bool IsServerFilteredList(const QString& sql) {
    for (const char* marker : {"_Abbr,", "Car_No<>''", "select distinct Fix_Man", "(CurState"})
        if (IndexOutsideLiterals(sql, QLatin1String(marker)) >= 0)
            return true;
    return false;
}

// Only these modes also search a name field, aMaterial only with cnAbbrLook. An empty result makes
// BuildPopupSearchSql use the plain filter.
QString PopupNameField(const QString& crTable, bool cnAbbrLook) {
    if (crTable == QLatin1String("aMaterial") && cnAbbrLook)
        return QStringLiteral("Material_Name");
    if (crTable == QLatin1String("aClient"))
        return QStringLiteral("Client_Name");
    if (crTable == QLatin1String("cSupplierCom"))
        return QStringLiteral("SupplierCom_Name");
    return {};
}

// SQL Server matches the upper-cased text only, and the other dialects try it as typed and
// upper-cased; the name field always takes the text as typed. Example: typing ab outside SQL
// Server gives patterns %ab% and %AB% on the search field and %ab% on the name.
QString BuildCodeOrNameFilter(SqlDialect dialect, const QString& searchField, const QString& nameField,
                              const QString& text) {
    const QString& f = searchField;
    if (dialect == SqlDialect::SqlServer)
        return " and (" + f + " like " + popupLike(popupUpper(text)) + " or " + nameField + " like " +
               popupLike(text) + " ) ";
    return " and (" + f + " like " + popupLike(text) + " or " + f + " like " + popupLike(popupUpper(text)) +
           " or " + nameField + " like " + popupLike(text) + " ) ";
}

QString BuildSearchFilter(SqlDialect dialect, const QString& searchField, const QString& text) {
    const QString& f = searchField;
    if (dialect == SqlDialect::SqlServer)
        return " and " + f + " like " + popupLike(popupUpper(text)) + " ";
    return " and (" + f + " like " + popupLike(text) + " or " + f + " like " + popupLike(popupUpper(text)) +
           ") ";
}

// Moves everything from the first " and " after the grouping clause (or, lacking one, the ordering
// clause) in front of that clause. Example: "where 1=1 group by X and F like P" becomes "where 1=1
// and F like P group by X". All the text after that " and " moves, so the appended filter has to
// be the last thing in the statement.
QString MoveFilterBeforeGrouping(const QString& sql) {
    int cut = popupFind(sql, popupGroupBy);
    if (cut < 0)
        cut = popupFind(sql, popupOrderBy);
    if (cut < 0)
        return sql;
    const int filter = popupFind(sql, popupAnd, cut);
    if (filter < 0)
        return sql;
    return sql.left(cut) + " " + sql.mid(filter) + " " + sql.mid(cut, filter - cut);
}

QString BuildPopupSearchSql(SqlDialect dialect, const QString& current, const QString& searchField,
                            const QString& nameField, const QString& text) {
    const QString filter = nameField.isEmpty() ? BuildSearchFilter(dialect, searchField, text)
                                               : BuildCodeOrNameFilter(dialect, searchField, nameField, text);
    return MoveFilterBeforeGrouping(current + filter);
}

QString BuildExtraBoxSql(SqlDialect dialect, const QString& base, PopupExtraBox box, const QString& crTable,
                         const QString& text) {
    // An empty box leaves the statement as it is; SelfDefNo searches Tel instead in the aClient
    // mode.
    if (text.isEmpty())
        return base;
    QString filter;
    switch (box) {
    case PopupExtraBox::SelfDefNo:
        filter = (crTable == QLatin1String("aClient") ? " and Tel like " : " and SelfDef_No like ") +
                 popupLike(text);
        break;
    case PopupExtraBox::GenAbbr:
        filter = " and Gen_Abbr like " + popupLike(popupUpper(text));
        break;
    case PopupExtraBox::MaterialPattern:
        filter = dialect == SqlDialect::SqlServer
                     ? " and Material_Pattern like " + popupLike(text) + " "
                     : " and (Material_Pattern like " + popupLike(popupLower(text)) +
                           " or Material_Pattern like " + popupLike(popupUpper(text)) + " ) ";
        break;
    case PopupExtraBox::FactoryCode:
        filter = " and Factory_Code like " + popupLike(text);
        break;
    }
    return MoveFilterBeforeGrouping(base + filter);
}

PopupShowAllSql BuildPopupShowAllSql(const QString& base, const QString& crTable) {
    // The caller's salesman condition goes; the status, rights and audit
    // conditions after it stay.
    if (crTable == QLatin1String("aClient")) {
        const QString all = popupWithoutClause(base, QStringLiteral("and C_Seller"));
        return {all, all};
    }
    if (crTable == QLatin1String("SellPriceHis")) {
        const QString all = popupCutKeepingOrder(base, QStringLiteral(" and Client_ID2="));
        return {all, all};
    }
    if (crTable == QLatin1String("OutBaseNo")) {
        const QString all = popupCutKeepingOrder(base, QStringLiteral(" and OShould_Amt<>OReal_Amt"));
        return {all, all};
    }
    // Only the store condition goes; the own-row conditions after it stay.
    const bool in = crTable == QLatin1String("InHis");
    if (in || crTable == QLatin1String("OutHis")) {
        const QString store = in ? QStringLiteral("StorePos_ID") : QStringLiteral("OStorePos_ID");
        const QString marker = " and " + store + "='";
        // Without the store condition both statements are the base itself.
        if (IndexOutsideLiterals(base, marker) < 0)
            return {base, base};
        const QString all = popupWithoutClause(base, marker);
        // The pair's second statement orders the store-less list by the store field, and the first
        // keeps the base's order.
        return {all, popupReordered(all, " order by " + store + " ")};
    }
    return {base, base};
}

// Only ClientHis and SupplierHis take a year. The condition goes directly in front of the marker,
// so it lands inside the where ahead of that condition. Any other mode, or a base without the
// marker, returns base unchanged.
QString BuildYearFilterSql(SqlDialect dialect, const QString& base, const QString& crTable, int year) {
    QString marker;
    QString dateField;
    if (crTable == QLatin1String("ClientHis")) {
        marker = QStringLiteral("and Client_ID2");
        dateField = QStringLiteral("PerOut_Date");
    } else if (crTable == QLatin1String("SupplierHis")) {
        marker = QStringLiteral("and Supplier_Com");
        dateField = QStringLiteral("In_Date");
    } else {
        return base;
    }
    const int at = IndexOutsideLiterals(base, marker);
    if (at < 0)
        return base;
    const QString condition = " and " +
                              TDBVar::BuildDatePartExpr(dialect, QStringLiteral("yyyy"), dateField) + "=" +
                              db::quote(QString::number(year)) + " ";
    return base.left(at) + condition + base.mid(at);
}

// The totals are chosen by the view the base reads; a base reading neither view gives an empty
// text.
QString BuildStoreTotalsSql(const QString& base, bool viewAll) {
    QString from;
    QString storeMarker;
    if (IndexOutsideLiterals(base, QStringLiteral(" V_aOutMemo")) >= 0) {
        from = QStringLiteral(" select StorePos_Name,sum(PerOut_Num) as Num,sum(PerOut_Num*Out_UnitPrice) as "
                              "Amt from V_aOutMemo ");
        storeMarker = QStringLiteral(" and OStorePos_ID='");
    } else if (IndexOutsideLiterals(base, QStringLiteral(" V_aAuditor")) >= 0) {
        from = QStringLiteral(
            " select StorePos_Name,sum(In_Num) as Num,sum(In_Num*Unit_Price) as Amt from V_aAuditor ");
        storeMarker = QStringLiteral(" and StorePos_ID='");
    } else {
        return {};
    }
    // With all stores shown the totals cover the rows the list shows: every
    // condition but the store's.
    const QString source = viewAll ? popupWithoutClause(base, storeMarker) : base;
    QString where;
    // Takes the where up to the ordering clause, keeping the space before it, so the base's
    // conditions, search filters included, carry over into the grouping.
    const int whereAt = popupFind(source, QStringLiteral(" where"));
    if (whereAt >= 0) {
        const int order = popupFind(source, QStringLiteral(" order by"), whereAt);
        where = order >= 0 ? source.mid(whereAt, order + 1 - whereAt) : source.mid(whereAt);
    }
    return from + where + " group by StorePos_Name";
}

QString BuildSamePatternSql(const QString& current, const QString& pattern, const QString& materialId) {
    // Other materials of the same pattern, the one given excluded, listed with the most stock
    // first.
    const QString filter =
        " and Material_Pattern = " + db::quote(pattern) + " and Material_ID<>" + db::quote(materialId) + " ";
    return popupReordered(MoveFilterBeforeGrouping(current + filter), popupStockOrder);
}

QString BuildPatternSameReadSql(const QString& materialId) {
    return "select Pattern_Same from aMaterial  where Material_ID=" + db::quote(materialId) + " ";
}

QString BuildPatternSameSql(const QString& current, const QString& patternSameList,
                            const QString& materialId) {
    const QString filter = " and Material_Pattern in (" + TMVars::QuoteCommaList(patternSameList) +
                           ") and Material_ID<>" + db::quote(materialId) + " ";
    return popupReordered(MoveFilterBeforeGrouping(current + filter), popupStockOrder);
}

QString BuildStockCacheUpdateSql(const QString& materialId, const QString& stockText) {
    // The stock text is written quoted, as given.
    return "update aMaterial set mRemain_Num=" + db::quote(stockText) +
           " where Material_ID=" + db::quote(materialId);
}

QString BuildStockOrderSql(const QString& queryText) {
    return popupReordered(queryText, popupStockOrder);
}

QString BuildPopupCountSql(const QString& statement) {
    // An ordering clause is refused inside a derived table by SQL Server and
    // changes nothing in a count.
    const int order = popupTrailingOrderBy(statement);
    // Both engines refuse a derived table with an unnamed expression or a
    // name twice, so its columns are named afresh where the list is known.
    QString names;
    const int columns = popupSelectColumns(statement);
    // Example: 3 columns give " (C1,C2,C3)" and one gives " (C1)"; an unknown count (-1) adds no
    // names.
    for (int i = 1; i <= columns; ++i)
        names += (i == 1 ? " (C" : ",C") + QString::number(i) + (i == columns ? ")" : "");
    // Only an ordering clause that ends the statement is cut off; one inside brackets stays.
    return "select count(*) from (" + (order >= 0 ? statement.left(order) : statement) + ") PopupRows" +
           names;
}

namespace {

// "select <fields> from <view> where <condition>" and a trailing ordering
// clause at most, the view a described one.
QString popupViewBaseCount(SqlDialect dialect, const QString& statement) {
    // Accepts only a plain select over one V_ view with a where. Modifiers, grouping, having,
    // unions, joins or a rows limit give an empty text, and BuildPopupTotalSql then falls back to
    // the derived-table count.
    static const QRegularExpression shape(R"(^\s*select\s+(.*?)\s+from\s+(V_\w+)\s+where\s+(.*)$)",
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const int order = popupTrailingOrderBy(statement);
    const QRegularExpressionMatch match = shape.match(order >= 0 ? statement.left(order) : statement);
    if (!match.hasMatch())
        return {};
    const QString fields = match.captured(1).trimmed();
    for (const char* word : {"distinct ", "first ", "skip ", "top ", "all "})
        if (fields.startsWith(QLatin1String(word), Qt::CaseInsensitive))
            return {};
    const QString condition = match.captured(3);
    for (const char* refused : {" group by ", " having ", " union ", " join ", " rows "})
        if (popupFind(condition, QString::fromLatin1(refused)) >= 0)
            return {};
    // Only a view in the schema's descriptions is counted on its base tables, given the where
    // condition as written with the trailing ordering removed.
    for (const schema::ViewDescription& view : schema::viewDescriptions()) {
        if (view.name.compare(match.captured(2), Qt::CaseInsensitive) == 0)
            return schema::baseRowCountSql(view, condition,
                                           dialect == SqlDialect::Firebird ? schema::DbKind::Firebird
                                                                           : schema::DbKind::SqlServer);
    }
    return {};
}

std::optional<db::KeyedSelect> popupKeyed(SqlDialect dialect, const QString& statement,
                                          const QString& firstField) {
    // Every dialect other than Firebird pages as SQL Server.
    return db::keyedSelect(
        statement, dialect == SqlDialect::Firebird ? db::PageDialect::Firebird : db::PageDialect::SqlServer,
        firstField);
}

} // namespace

std::optional<db::Dataset::KeyPaging> PopupKeyPaging(SqlDialect dialect, const QString& statement,
                                                     const QString& firstField) {
    const std::optional<db::KeyedSelect> keyed = popupKeyed(dialect, statement, firstField);
    if (!keyed)
        return std::nullopt;
    db::Dataset::KeyPaging paging;
    for (const db::KeyColumn& column : keyed->key)
        paging.keyFields << column.field;
    // The lambda owns its own copy of the keyed select, so the paging remains usable after this
    // call returns. Each page is built by keyPageSql from the bounding key values, the direction
    // and the row count.
    paging.page = [select = *keyed](const QVariantList& from, const QVariantList& until, bool backward,
                                    int rows) { return db::keyPageSql(select, from, until, backward, rows); };
    return paging;
}

QString BuildPopupTotalSql(SqlDialect dialect, const QString& statement) {
    const QString counted = popupViewBaseCount(dialect, statement);
    return counted.isEmpty() ? BuildPopupCountSql(statement) : counted;
}

// Counts the rows that come before key in the list's order, which gives the row a key page starts
// at. This works only when the first key column is field in ascending order; otherwise the empty
// text tells the caller the place cannot be counted.
QString BuildPopupCountBeforeSql(SqlDialect dialect, const QString& statement, const QString& firstField,
                                 const QString& field, const QString& key) {
    const std::optional<db::KeyedSelect> keyed = popupKeyed(dialect, statement, firstField);
    if (!keyed || keyed->key.first().field.compare(field, Qt::CaseInsensitive) != 0 ||
        keyed->key.first().descending)
        return {};
    return BuildPopupCountSql(db::keyedBody(*keyed, db::keyCondition(*keyed, {key}, db::KeyBound::Before)));
}
