#pragma once

#include "core/sql/SqlLang.h"
#include "platform/db/Dataset.h"

#include <QDate>
#include <QString>

#include <optional>

// The statements of the lookup popup. Every typed or read value enters a
// statement through the quoting helper; the markers the popup looks for
// ("group by ", "order by ", " and ", the show-all markers) count only outside
// string literals.

enum class PopupExtraBox { SelfDefNo, GenAbbr, MaterialPattern, FactoryCode };

// Where the marker first begins at or after `from` outside every '...'
// literal of the statement; -1 when it does not. Typed text is quoted, so a
// marker typed into a search is never found.
int IndexOutsideLiterals(const QString& text, const QString& marker, int from = 0,
                         Qt::CaseSensitivity cs = Qt::CaseSensitive);

// The caller's statement with " where 1=1 " added when its text holds no
// " where ": in front of its grouping or ordering clause, else at its end.
QString BuildPopupBaseSql(const QString& sql);

// True for the large lists narrowed on the server while typing: goods,
// clients, suppliers, staff and repair lists ("_Abbr,", "Car_No<>''",
// "select distinct Fix_Man", "(CurState").
bool IsServerFilteredList(const QString& sql);

// The name field searched beside the code in a goods popup with CnAbbrLook,
// a client or a supplier popup; empty when the plain search applies.
QString PopupNameField(const QString& crTable, bool cnAbbrLook);

// The search condition for the text as typed: code or name when nameField is
// set, else the search field alone; per dialect. The text is one quoted
// pattern ("%" and "_" typed stay wildcards); an empty text still gives its
// condition, which drops the rows whose field is NULL.
QString BuildCodeOrNameFilter(SqlDialect dialect, const QString& searchField, const QString& nameField,
                              const QString& text);
QString BuildSearchFilter(SqlDialect dialect, const QString& searchField, const QString& text);

// Moves the condition appended last (from the first " and " after the clause
// on) in front of the statement's grouping (or else ordering) clause; clause
// words are found case-insensitively. A statement with neither, or with no
// condition after its clause, stays as it is.
QString MoveFilterBeforeGrouping(const QString& sql);

// The current statement narrowed by the search text, condition moved.
QString BuildPopupSearchSql(SqlDialect dialect, const QString& current, const QString& searchField,
                            const QString& nameField, const QString& text);

// An extra search box over the base statement (the base alone for an empty
// text), condition moved.
QString BuildExtraBoxSql(SqlDialect dialect, const QString& base, PopupExtraBox box, const QString& crTable,
                         const QString& text);

// "显示所有" checked: the current statement the popup keeps for later
// searches, and the statement it opens now. aClient drops only the caller's
// salesman condition ("and C_Seller..."), keeping status, rights and audit
// conditions; InHis/OutHis drop only the store condition, keeping the
// own-row conditions after it, and open ordered by the store; SellPriceHis
// and OutBaseNo are cut at their marker but keep their ordering clause.
// Unknown modes and missing markers give the base.
struct PopupShowAllSql {
    QString current;
    QString opened;
};
PopupShowAllSql BuildPopupShowAllSql(const QString& base, const QString& crTable);

// The year filter of ClientHis and SupplierHis, put in front of the client
// or supplier condition; the base for other modes or without that condition.
QString BuildYearFilterSql(SqlDialect dialect, const QString& base, const QString& crTable, int year);

// The per-store totals over the base statement's conditions (with all stores
// shown: every condition but the store's); empty when the base is neither a
// V_aOutMemo nor a V_aAuditor list.
QString BuildStoreTotalsSql(const QString& base, bool viewAll);

// F11: goods of the row's model; F10: the row's substitutable models read
// from aMaterial.Pattern_Same (a comma list); both ordered by the stock
// cache. BuildPatternSameReadSql reads the list.
QString BuildSamePatternSql(const QString& current, const QString& pattern, const QString& materialId);
QString BuildPatternSameReadSql(const QString& materialId);
QString BuildPatternSameSql(const QString& current, const QString& patternSameList,
                            const QString& materialId);

// F12: the stock cache update of one goods row, and the query text re-ordered
// by the cache.
QString BuildStockCacheUpdateSql(const QString& materialId, const QString& stockText);
QString BuildStockOrderSql(const QString& queryText);

// The exact count of a statement's rows, as a derived table: a trailing
// ordering clause is dropped and the columns are named afresh where the
// select list names them (unnamed expressions and repeated names are
// refused there otherwise).
QString BuildPopupCountSql(const QString& statement);

// The keyed pages of a list (db::keyedSelect): its order, then its first
// field where the order leaves rows alike. Nothing for a statement that is
// read at once.
std::optional<db::Dataset::KeyPaging> PopupKeyPaging(SqlDialect dialect, const QString& statement,
                                                     const QString& firstField);

// The count the status bar shows: for a list over a described view whose
// rows are its base table's (schema::baseRowCountSql), the count of that
// table's rows under the list's conditions; else BuildPopupCountSql.
QString BuildPopupTotalSql(SqlDialect dialect, const QString& statement);

// A list whose order begins with the field, ascending, is entered at a key:
// the count of its rows before the key. Empty for any other list.
QString BuildPopupCountBeforeSql(SqlDialect dialect, const QString& statement, const QString& firstField,
                                 const QString& field, const QString& key);
