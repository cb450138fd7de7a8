#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The statements and columns of the goods pickers and of the two stock lists
// of one goods item. Typed text enters SQL through the quoting helper; the
// callers' conditions (each beginning with " and ") are inserted as given.
namespace codes {

// A list as the popup gets it: fields[i] comes back in crFields[i], shown
// under captions[i]; the popup searches the 1-based searchColumn.
struct GoodsListSql {
    QString sql;
    QStringList fields;
    QStringList captions;
    int searchColumn = 1;
};

// The switches the goods lists depend on, read once per call.
struct GoodsPickSettings {
    bool firstThirty = false; // Prior30: at most 30 rows, narrowed lists too
    bool salesReturn = false; // the outbound bill window opened last is a sales return
    bool permitOut = false;   // PermitOut: mode 'K' lists goods without stock too
    bool auditedOnly = false; // Need_InAudit: stock counts passed stock-in rows only
};
GoodsPickSettings goodsPickSettings();

// The money lines of outbound bills are goods rows too; most lists keep them out.
inline const QString PseudoGoodsFilter =
    QStringLiteral(" and Material_Name<>'客户返利' and Material_Name<>'运输费用' ");

// " select ", or with the 30-row cut the select keyword with the row-limit
// word and 30.
QString BuildGoodsSelectHead(bool firstThirty);

// The abbreviation of the goods whose id, name or abbreviation the text is.
QString BuildGoodsAbbrLookupSql(const QString& text);
// The batch pickers' look-up: the standard interface takes a text of 8 or 10
// characters for a goods id, the concise interface any text for a goods name.
// Empty when the text is not looked up.
QString BuildBatchAbbrLookupSql(const QString& text, int sysModel);

// " having(" + the sum as a quantity + ")>0 ", or ")>=0 " with zeroToo.
QString BuildStockHaving(const QString& sum, bool zeroToo);

// The main goods picker in its mode: 'M' the dictionary, 'A' stock by store,
// 'I' stock by store with the lowest price, 'K' as 'I' but only goods in
// stock unless permitOut, and service items for any other mode.
GoodsListSql BuildPickGoodsSql(QChar mode, const QString& where, const GoodsPickSettings& settings);
// Goods with stock by store and batch.
GoodsListSql BuildStockBatchSql(const QString& where, const GoodsPickSettings& settings);
// Goods lines already sold, by store, bill and goods, newest bill first.
GoodsListSql BuildSoldGoodsLineSql(const QString& where, const GoodsPickSettings& settings);

// What the stock list of one goods item shows besides store and stock.
struct StockListShape {
    bool held = false;    // the reserved quantity as last column (pick grid)
    bool batches = false; // batch, production date and validity
    bool amounts = false; // the stock's cost value
};
// Stock of the unit by store (and batch) that is not zero.
GoodsListSql BuildStockOnHandSql(const QString& unit, const QString& where, StockListShape shape,
                                 bool auditedOnly);
// Open reservations of the unit by store, with their retail value when amounts.
GoodsListSql BuildHeldQuantitiesSql(const QString& unit, const QString& where, bool amounts);

} // namespace codes
