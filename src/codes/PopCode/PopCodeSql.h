#pragma once

#include "core/sql/SqlLang.h"

#include <QDate>
#include <QString>

// The statements of the lookup popup. Every typed or read value enters a
// statement through the quoting helper; the markers the popup looks for
// ("group by ", "order by ", " and ", the show-all markers) count only outside
// string literals.

enum class PopupExtraBox { SelfDefNo, GenAbbr, MaterialPattern, FactoryCode };

// The caller's statement with " where 1=1 " appended when its lower-cased
// text holds no " where ".
QString BuildPopupBaseSql(const QString& sql);

// True for the large lists narrowed on the server while typing: goods,
// clients, suppliers, staff and repair lists ("_Abbr,", "Car_No<>''",
// "select distinct Fix_Man", "(CurState").
bool IsServerFilteredList(const QString& sql);

// The name field searched beside the code in a goods popup with CnAbbrLook,
// a client or a supplier popup; empty when the plain search applies.
QString PopupNameField(const QString& crTable, bool cnAbbrLook);

// The search condition for the text as typed: code or name when nameField is
// set, else the search field alone; per dialect.
QString BuildCodeOrNameFilter(SqlDialect dialect, const QString& searchField, const QString& nameField,
                              const QString& text);
QString BuildSearchFilter(SqlDialect dialect, const QString& searchField, const QString& text);

// Moves the condition appended last in front of the statement's grouping (or
// else ordering) clause.
QString MoveFilterBeforeGrouping(const QString& sql);

// The current statement narrowed by the search text, condition moved.
QString BuildPopupSearchSql(SqlDialect dialect, const QString& current, const QString& searchField,
                            const QString& nameField, const QString& text);

// An extra search box over the base statement (the base alone for an empty
// text), condition moved.
QString BuildExtraBoxSql(SqlDialect dialect, const QString& base, PopupExtraBox box, const QString& crTable,
                         const QString& text);

// "显示所有" checked: the current statement the popup keeps for later
// searches, and the statement it opens now (with the store order for the
// stock histories). Unknown modes and missing markers give the base.
struct ShowAllSql {
    QString current;
    QString opened;
};
ShowAllSql BuildPopupShowAllSql(const QString& base, const QString& crTable);

// The year filter of ClientHis and SupplierHis; the base for other modes.
QString BuildYearFilterSql(SqlDialect dialect, const QString& base, const QString& crTable, int year);

// The per-store totals over the base statement of a stock history; empty
// when the base is neither a V_aOutMemo nor a V_aAuditor list.
QString BuildStoreTotalsSql(const QString& base, bool viewAll);

// F11: goods of the row's model; F10: the row's substitutable models read
// from aMaterial.Pattern_Same (a comma list); both ordered by the stock
// cache. BuildPatternSameReadSql reads the list.
QString BuildSamePatternSql(const QString& current, const QString& pattern, const QString& materialId);
QString BuildPatternSameReadSql(const QString& materialId);
QString BuildPatternSameSql(const QString& current, const QString& patternSameList, const QString& materialId);

// F12: the stock cache update of one goods row, and the query text re-ordered
// by the cache.
QString BuildStockCacheUpdateSql(const QString& materialId, const QString& stockText);
QString BuildStockOrderSql(const QString& queryText);

// The exact count of a statement's rows.
QString BuildPopupCountSql(const QString& statement);
