#pragma once

#include "documents/QueryWindow/QueryWindow.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct TSysParaRecord;
struct TsOperatorRecord;

// The statements, fields and rules of the stock-on-hand window, built from
// values so they can be checked without the window.
namespace inventory {

// The pages in the order of the page control: by store and goods, by lot,
// by stock-in row, by supplier.
enum class StockPage { Sum, Memo, InRec, Supply };
inline constexpr StockPage StockPages[] = {StockPage::Sum, StockPage::Memo, StockPage::InRec,
                                           StockPage::Supply};

// The page's own statement before a caller or a search adds to it.
QString StockPageSql(StockPage page);
// The spreadsheet's title and file name of the page.
QString StockPageTitle(StockPage page);

// Every field the pages show, with its caption and its kind for the
// condition panel; a page's view decides which of them it has.
QList<QueryField> StockFields();
// The grid's columns of the page, in order.
QStringList StockPageColumns(StockPage page);
// The columns summed in the footer and in each group.
QStringList StockPageSums(StockPage page);

// The search of a page: the current unit, the conditions in order, only
// passed stock-in rows when stock-in is audited, and never a service item.
QString BuildStockOnHandSql(const QString& pageSql, const QString& unit, const QStringList& conditions,
                            bool passedOnly);

// A condition may follow the user to another page only when every field
// it was built on is a field of that page: a fragment naming a field of
// another page would make the page's statement fail. knownFields are the
// fields of every page; values inside quotes are not looked at.
bool ConditionFitsFields(const QString& fragment, const QStringList& pageFields,
                         const QStringList& knownFields);

// A field and whether the switches and the operator's rights leave it
// shown. columnOnly: the rule hides the grid column, never the field
// offered as a condition.
struct StockColumnRule {
    QString field;
    bool shown = true;
    bool columnOnly = false;
};
QList<StockColumnRule> StockColumnRules(const TSysParaRecord& para, const TsOperatorRecord& op);

// The colour a cell is drawn in; invalid for the grid's own. value is the
// field's raw text ("yyyy-MM-dd" for a date); today is the work day.
// Lots near expiry and stock gone or overdrawn are red; on the stock-in
// rows, stock six months old is green and a year old blue.
QColor StockCellColour(StockPage page, const QString& field, const QString& value, const QDate& today,
                       const QString& warnMonths);

// The help text of the page.
QString StockHelpText(const QString& goodsWord, bool inRecPage, bool preRetail, bool preJob);

} // namespace inventory
