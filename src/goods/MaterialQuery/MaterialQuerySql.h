#pragma once

#include <QChar>
#include <QList>
#include <QPair>
#include <QString>

// The statements and column rules of the goods catalogue query, built from
// values so they can be checked without a window.
namespace goods {

// The catalogue's base statement; conditions and the mode filter follow.
QString CatalogueBaseSql();
// Service items ('F') are the class "FW"; goods mode never lists them.
QString CatalogueModeFilter(QChar mode);

// The use-state update of one item: in use ("Y") or stopped ("S").
QString BuildGoodsUseFlagSql(const QString& id, bool inUse);
// Writes the stock on hand into the catalogue row.
QString BuildGoodsStockWriteSql(const QString& id, const QString& stock);
// The same-model picker's filter: the model, the item itself left out.
QString SameModelWhere(const QString& model, const QString& id);

// The goods-mode columns and whether each is shown, in the order the rules
// apply; a column may appear more than once (a later rule only hides). Price
// columns follow the operator's rights unless `forFields` (the condition
// fields ignore P1..P4).
QList<QPair<QString, bool>> CatalogueColumnRules(bool forFields);
// The columns service mode shows.
QList<QString> ServiceCatalogueColumns();

// The popup caption of the use-state command for the current row's state;
// any state other than "使用" and "禁用" keeps `previous`.
QString UseFlagCommandCaption(QChar mode, const QString& useFlag, const QString& previous);

} // namespace goods
