#pragma once

#include <QString>
#include <QStringList>

// The statements of the price-label list window: the goods search and its
// conditions, the class names and pickers' conditions, and the shared list
// "JQ" in aMateSel that every workstation sees. Every goods id, class code,
// abbreviation and stock figure enters as a quoted literal.
namespace printing {

// The goods search before its conditions ("where 1=1").
QString PriceLabelSearchBaseSql();

// What a search asks for. A class takes part when its name was found (its
// name box is not empty); the stock condition only while its tick is shown.
struct PriceLabelSearch {
    QString top;
    QString middle;
    QString small;
    bool topNamed = false;
    bool middleNamed = false;
    bool smallNamed = false;
    QString abbreviation;
    bool stockAboveZero = false;
    bool notInList = false;
    QString inUseFilter;
};
// The conditions in their order: small class, middle class, top class,
// abbreviation, stock above zero, not yet listed, then the in-use filter and
// no service items.
QString PriceLabelSearchWhere(const PriceLabelSearch& search);

// The search with its conditions, by goods id.
QString PriceLabelSearchSql(const QString& baseSql, const QString& where);

// The first top class that is not the service class; firstRowsWord is the
// database's first-row word (" top " or " FIRST ").
QString FirstTopClassSql(const QString& firstRowsWord);
QString TopClassNameSql(const QString& top);
QString MiddleClassNameSql(const QString& top, const QString& middle);
// With three class levels (fourDir) the small class is looked up under its
// middle class as well.
QString SmallClassNameSql(const QString& top, const QString& middle, const QString& small, bool fourDir);
// The pickers' conditions.
QString TopClassPickerWhere();
QString MiddleClassPickerWhere(const QString& top);
QString SmallClassPickerWhere(const QString& top, const QString& middle, bool fourDir);

// The list, for the window (by position) and for printing.
QString PriceLabelListSql();
QString PriceLabelPrintSql();
// How often a goods item is listed.
QString ListedCountSql(const QString& goodsId);
// Every listed goods id once.
QString ListedGoodsSql();
// The goods item's last entry in the list.
QString LastEntryOfSql(const QString& goodsId);
// A new entry numbered one after the list's largest position, read in the
// same statement, so that no other statement runs between reading the
// number and using it.
QString AddToPriceLabelListSql(const QString& goodsId);
// New entries of the goods in their order, numbered on from the list's
// largest position read once in the same statement (a Firebird block, a SQL
// Server batch). Meant for a few hundred goods at a time; no goods: empty.
QString AddManyToPriceLabelListSql(const QStringList& goodsIds);
// Removes one entry: the row of that position and goods item, at most one
// row even when two workstations gave one position twice.
QString RemoveFromPriceLabelListSql(int rowNo, const QString& goodsId);
QString ClearPriceLabelListSql();

// Writes a refreshed stock figure onto the goods record.
QString WriteGoodsStockSql(const QString& goodsId, const QString& stock);
// The goods picker's condition for finding an item in the list: no service
// items.
QString FindListedGoodsPickerWhere();
// The goods record the price change opens.
QString GoodsRecordWhere(const QString& goodsId);

} // namespace printing
