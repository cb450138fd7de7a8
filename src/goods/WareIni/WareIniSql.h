#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The goods dictionary's statements: the list and its filters, the tree's
// class look-ups, deletes, use flags and the bulk refresh of initials. Every
// typed text and every class name enters through the quoting helper.

// The list's base text; every list shown is it plus one filter.
QString GoodsListBaseSql();
// 'M' goods, 'F' service items.
QString GoodsModeFilter(QChar kind);
QString GoodsClassModeFilter(QChar kind);

enum class GoodsSearchBox { Abbr, GenAbbr, SelfDefNo, Pattern, FactoryCode };
// The condition of a search box; empty for an empty text.
QString GoodsSearchCondition(GoodsSearchBox box, const QString& text, bool cnAbbrLook);

// The list filter of a tree node, from the class names on its path below the
// root: top, then (four-level) middle, then small. Classes match by name.
QString GoodsTreeNodeFilter(const QStringList& path, bool fourLevel);

// The classes of a tree node's path (matched by name, so two classes of one
// name both come), as rows of the codes goods rows hold: top; top and
// middle; or top, middle and small.
QString BuildTreeNodeClassesSql(const QStringList& path, bool fourLevel);
// The list filter of those classes: the rows the names match, found through
// the goods rows' class indexes. No class gives no rows.
QString GoodsClassCodesFilter(const QList<QStringList>& classes);

// The statements of the tree.
QString BuildTopClassesSql(QChar kind);
QString BuildSmallClassNamesSql(const QString& top, const QString& middle, bool fourLevel);
QString BuildMiddleClassesSql(const QString& top);

// The first class code of a table under a condition, as the current class.
QString BuildFirstClassSql(const QString& firstRowsWord, const QString& column, const QString& table,
                           const QString& condition);

// A delete of one row; a service item's stock-in rows go with it.
QString BuildGoodsDeleteBatch(const QString& code, bool serviceMode, const QString& terminator);
QString BuildUseFlagSql(const QString& flag, const QString& code);
QString UseFlagQuestion(bool toUse, const QString& code, const QString& name);

// One row of the initials refresh.
struct GoodsNames {
    QString id;
    QString name;
    QString genName;
};
// The refresh of both initials in batches: on Firebird a batch ends after
// every 50th row, on SQL Server all rows go in one.
QStringList BuildAbbreviationBatches(const QList<GoodsNames>& rows, bool firebird, const QString& terminator);

// The condition of "delete the current small class's goods" (a fragment on
// aMaterial beginning with " and ").
QString GoodsClassCondition(const QString& top, const QString& middle, const QString& small, bool fourLevel);
