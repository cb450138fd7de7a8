#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The statements of the per-store quantity table and the laying of their rows
// into the grid's texts. Every code enters through db::quote; the extra
// condition comes from the report centre already quoted.
namespace reports {

// What one kind letter counts: sum(quantity) over the table, by the store
// column, with the kind's own filter.
struct StoreNumKind {
    QString quantity;
    QString table;
    QString storeColumn;
    QString extraFilter;
};

// The kind of 'A'..'F'; null for another letter.
const StoreNumKind* StoreNumKindOf(QChar kind);

struct StoreNumQuery {
    QChar kind;
    QString unit;       // the current company unit
    QString extraWhere; // the report centre's conditions, each beginning " and "
    QString goods;      // one goods item, or empty for all
    bool printZero = false;
};

// The goods listed, one row a goods item in code order: Material_ID,
// Material_Name, Material_Pattern, MaterialUnit_Name, Create_Addr,
// Cost_Price (then the quantity, except for kind 'F'); services never; goods
// netting to 0 left out unless printZero.
QString BuildStoreNumGoodsSql(const StoreNumQuery& query);
// Every cell at once: Material_ID, store id, quantity, one row per goods item
// and store of the unit.
QString BuildStoreNumCellsSql(const StoreNumQuery& query);
// The greatest batch number of each goods item in the unit: Material_ID,
// Batch_No.
QString BuildStoreNumBatchSql(const StoreNumQuery& query);

// The grid's texts from row 1 on, each row `columns` texts wide: one row per
// goods row in its order, then the totals row. Cells go to their store's
// column by store id (storeIds in column order from
// StoreNumRequest::FirstStoreColumn); a 0 cell and a cell without rows stay
// blank. The batch column is filled only when batchRows is given.
QList<QStringList> LayStoreNumRows(const QList<QStringList>& goodsRows, const QList<QStringList>& cellRows,
                                   const QList<QStringList>* batchRows, const QStringList& storeIds,
                                   int columns);

} // namespace reports
