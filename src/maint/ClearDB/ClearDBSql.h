#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The statements of the data clearing: whole groups of tables emptied, and
// old settled bills pruned from the outbound and stock-in tables.
namespace maint {

// The business tables, in the order they are emptied; mode 'M' adds the
// goods and their classes, product kind 4 the repair settlements.
QStringList BusinessTables(QChar mode, QChar productKind);
// Each table emptied with the current dialect's fragment and statement end.
QString BuildEmptyTablesSql(const QStringList& tables);

// The clearing buttons of the emptying page.
enum class ClearGroup { StockReset, Business, Supplier, Client, Gsp, CashFlow, Fix, CarPre, AllInfo };
QString ClearButtonName(ClearGroup group);
bool ClearButtonVisible(ClearGroup group, QChar productKind, const QString& hideCharge);
QString ClearQuestion(ClearGroup group, QChar productKind);
// The group's statements as one text, run as one transaction.
QString BuildClearSql(ClearGroup group, QChar productKind);

// The pruning of settled outbound bills of the unit from start to end
// ("YYYY-MM-DD").
struct PruneRange {
    QString unit;
    QString start;
    QString end;
    bool needAudit = false;
};
QString BuildOutConditionSql(const PruneRange& range);
QString BuildOutAmtModeFixSql(const PruneRange& range);
QString BuildBillType7CountSql();
QString BuildBillType7Sql();
QString BuildScoreGroupsSql(const QString& condition);
QString BuildNextOrderIdSql(const QString& unit);
QString BuildMaxScoreNoSql(const QString& unit, bool firebird);
// The points of one group carried forward as one outbound row; the values
// are the group row's fields in BuildScoreGroupsSql's order.
QString BuildScoreRowSql(const QString& unit, const QString& orderId, const QString& billNo,
                         const QString& workDate, const QStringList& values);
// One such row per group, numbered on from the unit's next line number
// (BuildNextOrderIdSql, empty: 1) and highest "LS-JF-" tail
// (BuildMaxScoreNoSql).
QStringList BuildScoreRowsSql(const QString& unit, const QString& nextOrderId, const QString& lastTail,
                              const QString& workDate, const QList<QStringList>& groups);
QString BuildOutDeleteSql(const QString& condition);

// The pruning of stock-in bills whose lots are sold out.
QString BuildInAmtModeFixSql(const PruneRange& range);
QString BuildInConditionSql(const PruneRange& range);
QString BuildInDeleteSql(const QString& condition);

} // namespace maint
