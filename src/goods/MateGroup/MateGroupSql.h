#pragma once

#include "core/sql/SqlLang.h"

#include <QList>
#include <QString>
#include <QStringList>

// The statements of the goods-group form, built from values.
namespace goods {

// One named grid row of a group as the form saves it.
struct GoodsGroupRow {
    QString materialId;
    QString clientId;
    QString destination;
    QString fee;
    QString person;
    QString quantity;
};

// "select count(*) …" of the rows under the name, in every unit.
QString BuildGoodsGroupNameCountSql(const QString& name);
QString BuildGoodsGroupDeleteSql(const QString& name);
// One row's insert: on SQL Server an insert numbering List_No as max + 1
// with fee and quantity as typed; on Firebird a call of P_aMateGroup with
// the numbers normalised ("0" for an empty one).
QString BuildGoodsGroupInsertSql(SqlDialect dialect, const QString& name, const QString& unit,
                                 const GoodsGroupRow& row);
// The whole save: the delete, then one insert per row. On SQL Server one
// batch; on Firebird blocks of at most `blockSize` statements, the delete in
// the first, to run one after the other inside one transaction.
QStringList BuildGoodsGroupSaveBlocks(SqlDialect dialect, const QString& name, const QString& unit,
                                      const QList<GoodsGroupRow>& rows, int blockSize = 50);
// The client must belong to the unit.
QString BuildUnitClientCountSql(const QString& clientId, const QString& unit);

} // namespace goods
