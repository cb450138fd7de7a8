#pragma once

#include <QString>

// The statements of the goods selection by category. Every class code, typed
// text, group name and goods id enters through the quoting helper; conditions
// handed in by callers (beginning with " and ") are inserted as given.

// The list of in-use goods every class query and search starts from.
QString SelByTypeBaseSql(const QString& inUseFilter);

// The class boxes: codes and the names their look-ups found.
struct SelTypeBoxes {
    QString big, middle, small;
    QString bigName, middleName, smallName;
};
// The class filter: the two pseudo items always left out, then the clauses
// of the small, middle and big class, each while its name box is filled.
QString BuildSelTypeWhere(const SelTypeBoxes& boxes);
// A list ordered by goods id.
QString BuildSelListSql(const QString& baseSql, const QString& filter);

QString BuildFirstBigTypeSql(const QString& firstRowsWord);
QString BuildBigTypeNameSql(const QString& big);
QString BuildMidTypeNameSql(const QString& big, const QString& middle);
QString BuildTinyTypeNameSql(const QString& big, const QString& middle, const QString& small, bool fourDir);

// The conditions of the middle- and small-class pickers.
QString MidTypePickerWhere(const QString& big);
QString TinyTypePickerWhere(const QString& big, const QString& middle, bool fourDir);

// The rows of one goods group, whatever their use state.
QString BuildGoodsGroupListSql(const QString& groupName);
// The goods-picker condition of "同型号有库存的...".
QString SameModelPickerWhere(const QString& model, const QString& goodsId);
// The list narrowed to the one item chosen there.
QString BuildOneGoodsSql(const QString& baseSql, const QString& goodsId);
// The condition the goods record opens on.
QString GoodsRecordWhere(const QString& goodsId);
// The stock snapshot of one item into the catalogue.
QString BuildStockSnapshotSql(const QString& stock, const QString& goodsId);
