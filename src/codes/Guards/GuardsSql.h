#pragma once

#include <QChar>
#include <QList>
#include <QString>

// The guards' statements. Each guard is a list of use tests run in order:
// the first count that is not "0" decides and shows its message.
namespace codes {

struct UseTest {
    UseTest(const QString& table, const QString& column, const QString& message, const QString& tail = {},
            bool withExtra = true, QChar onlyKind = {})
        : table(table), column(column), message(message), tail(tail), withExtra(withExtra),
          onlyKind(onlyKind) {}
    QString table;
    QString column;
    QString message;
    // Pasted after the key's comparison (before the caller's condition).
    QString tail;
    // The caller's condition is appended.
    bool withExtra = true;
    // Only for this product kind; a null character: every kind.
    QChar onlyKind;
};

enum class Guard { StorePos, Supplier, Client, CompanyUnit, Goods, EarnType, PayType };

// The tests of a guard, in order (the goods guard's reserved "FW00" ids are
// not a count and are checked before these).
QList<UseTest> GuardTests(Guard guard);
// "select count(*) from <table> where <column>=<key> <tail><extra>".
QString BuildUseCountSql(const UseTest& test, const QString& key, const QString& extra);

// The built-in codes of a code table (no built-in codes: empty).
QStringList BuiltInCodes(const QString& table);
// The columns counting the uses of a code table's key, as "table.column",
// in order; an empty list: never in use.
QStringList CodeUseColumns(const QString& table);
QString BuildCodeUseCountSql(const QString& tableDotColumn, const QString& key);

// The count of the client's rows entered (column Input_Man1) or sold
// (column C_Seller) by the operator in the current unit.
QString BuildOwnClientCountSql(const QString& column, const QString& operatorName, const QString& clientId,
                               const QString& unitId, const QString& extra);

// The goods of the condition (a fragment beginning with " and ", on the
// columns of aMaterial) that no bill or stock row uses: the goods guard's
// tests as one predicate on the alias m.
QString BuildGoodsFreePredicate();
QString BuildGoodsCountSql(const QString& condition);
// One batch: the service items' own stock-in rows, then the free goods.
QString BuildDeleteFreeGoodsSql(const QString& condition);

} // namespace codes
