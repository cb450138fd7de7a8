/*
 * Builds the three statements of the store quantity window from a kind letter and lays their
 * results into grid rows. StoreNumKindOf picks each letter's quantity expression, ledger, store
 * column and extra filter. The goods statement gives one row per goods item in code order, the
 * cells statement one quantity per goods item and store of the unit, and the batch statement the
 * greatest batch number per goods item. LayStoreNumRows joins these by goods code into one row per
 * item, with store columns, a total column and a closing totals row.
 */
#include "reports/StoreNum/StoreNumSql.h"

#include "core/ports/FormRequests.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"

#include <QHash>

namespace reports {

namespace storenumsql {

using Columns = TDBVar::StoreNumRequest;

// The same text is both listed and grouped by, so the goods statement gives one row per distinct
// combination of these columns, read by position 0 to 5.
const QString goodsColumns = QStringLiteral(
    "a.Material_ID,b.Material_Name,b.Material_Pattern,e.MaterialUnit_Name,b.Create_Addr,b.Cost_Price ");

QString sumOf(const StoreNumKind& kind) {
    return QStringLiteral("sum(") + kind.quantity + QLatin1Char(')');
}

// Services are no stock: their codes begin "FW".
QString notServiceWhere() {
    // The condition starts with 1=1 so that every later piece can begin with " and".
    return QStringLiteral(" where 1=1 and substring(") + TDBVar::BuildSubstringArgs("a.Material_ID", 1, 2) +
           QStringLiteral(")<>'FW' ");
}

QString goodsWhere(const QString& goods) {
    // An empty goods code adds no condition, so every goods item is included.
    return goods.isEmpty() ? QString()
                           : QStringLiteral(" and a.Material_ID=") + db::quote(goods) + QLatin1Char(' ');
}

QString at(const QStringList& row, int index) {
    // value() gives an empty string past the end of the row, so a short row reads as empty fields.
    return row.value(index);
}

} // namespace storenumsql

const StoreNumKind* StoreNumKindOf(QChar kind) {
    // Indexed by the kind letter counted from 'A': orders, receipts, stock-in, stock on hand (in
    // less out), stock-out by outbound store, and open reservations (held less taken, only where
    // more is held than taken).
    static const StoreNumKind kinds[] = {
        {"a.In_Num", "aIndent", "a.StorePos_ID", {}},
        {"a.In_Num", "aReceipt", "a.StorePos_ID", {}},
        {"a.In_Num", "aAuditor", "a.StorePos_ID", {}},
        {"a.In_Num-a.Out_Num", "aAuditor", "a.StorePos_ID", {}},
        {"a.PerOut_Num", "aOutMemo", "a.OStorePos_ID", {}},
        {"a.Hold_Num-a.OutH_Num", "aHold", "a.StorePos_ID", " and a.Hold_Num>a.OutH_Num "},
    };
    // For example, 'D' gives index 3, stock on hand. A letter outside 'A' to 'F' gives nullptr,
    // and each builder then returns an empty statement.
    const int index = kind.unicode() - 'A';
    return index >= 0 && index < int(std::size(kinds)) ? &kinds[index] : nullptr;
}

QString BuildStoreNumGoodsSql(const StoreNumQuery& query) {
    using namespace storenumsql;
    const StoreNumKind* kind = StoreNumKindOf(query.kind);
    if (!kind)
        return {};
    // The reservations list no quantity: a dangling "," before their table
    // would fail the statement.
    const QString from = QStringLiteral(" from ") + kind->table + QLatin1Char(' ');
    const QString listed = query.kind == QLatin1Char('F') ? from : QStringLiteral(", ") + sumOf(*kind) + from;
    // With printZero there is no having clause, so goods netting to 0 stay. Otherwise the sum is
    // cast to the quantity decimals before the test, so a sum that rounds to 0 is dropped as well.
    const QString having = query.printZero
                               ? QString()
                               : QStringLiteral(" having(") + TDBVar::CastToQuantityNumeric(sumOf(*kind)) +
                                     QStringLiteral(")<>0 ");
    return QStringLiteral("select ") + goodsColumns + listed + QStringLiteral(" a") +
           QStringLiteral(" left join aMaterial b on a.Material_ID=b.Material_ID") +
           QStringLiteral(" left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit ") +
           notServiceWhere() + query.extraWhere + goodsWhere(query.goods) + kind->extraFilter +
           QStringLiteral(" group by ") + goodsColumns + having + QStringLiteral(" order by a.Material_ID ");
}

QString BuildStoreNumCellsSql(const StoreNumQuery& query) {
    using namespace storenumsql;
    const StoreNumKind* kind = StoreNumKindOf(query.kind);
    if (!kind)
        return {};
    // A column is a store of the current unit: another unit's store of the
    // same number is not counted under it.
    return QStringLiteral("select a.Material_ID,") + kind->storeColumn + QLatin1Char(',') +
           TDBVar::CastToQuantityNumeric(sumOf(*kind)) + QStringLiteral(" from ") + kind->table +
           QStringLiteral(" a left join aMaterial b on a.Material_ID=b.Material_ID") + notServiceWhere() +
           QStringLiteral(" and a.ComUnit_ID=") + db::quote(query.unit) + QLatin1Char(' ') +
           query.extraWhere + goodsWhere(query.goods) + kind->extraFilter +
           QStringLiteral(" group by a.Material_ID,") + kind->storeColumn + QLatin1Char(' ');
}

QString BuildStoreNumBatchSql(const StoreNumQuery& query) {
    // The batch is the largest batch number among the item's stock-in lots of the unit, whatever
    // the kind, and extraWhere does not apply to it.
    return QStringLiteral("select a.Material_ID,max(a.Batch_No) from aAuditor a where a.ComUnit_ID=") +
           db::quote(query.unit) + QLatin1Char(' ') + storenumsql::goodsWhere(query.goods) +
           QStringLiteral(" group by a.Material_ID ");
}

QList<QStringList> LayStoreNumRows(const QList<QStringList>& goodsRows, const QList<QStringList>& cellRows,
                                   const QList<QStringList>* batchRows, const QStringList& storeIds,
                                   int columns) {
    using namespace storenumsql;
    QHash<QString, int> storeColumn;
    // Store ids are trimmed on both sides; when two ids are the same after trimming, the later
    // column wins.
    for (int i = 0; i < storeIds.size(); ++i)
        storeColumn.insert(storeIds[i].trimmed(), Columns::FirstStoreColumn + i);
    // Per goods item, the quantity of each store column.
    QHash<QString, QHash<int, double>> quantities;
    for (const QStringList& cell : cellRows) {
        // Cells of stores that have no column are dropped, and += adds together cells that fall on
        // the same column.
        const auto column = storeColumn.constFind(at(cell, 1).trimmed());
        if (column != storeColumn.constEnd())
            quantities[at(cell, 0).trimmed()][*column] += TMVars::TextToFloat(at(cell, 2));
    }
    QHash<QString, QString> batches;
    if (batchRows)
        for (const QStringList& batch : *batchRows)
            batches.insert(at(batch, 0).trimmed(), at(batch, 1));

    QList<QStringList> rows;
    QHash<int, double> columnSums;
    for (const QStringList& goods : goodsRows) {
        // The row starts as `columns` empty strings, so any cell not filled stays blank.
        QStringList row(columns);
        const QString id = at(goods, 0).trimmed();
        row[Columns::IdColumn] = id;
        row[Columns::NameColumn] = at(goods, 1);
        row[Columns::PatternColumn] = at(goods, 2);
        row[Columns::UnitColumn] = at(goods, 3);
        row[Columns::OriginColumn] = at(goods, 4);
        row[Columns::CostPriceColumn] = TMVars::FormatAmount(at(goods, 5));
        if (batchRows)
            row[Columns::BatchColumn] = batches.value(id);
        double total = 0;
        const QHash<int, double> cells = quantities.value(id);
        for (auto cell = cells.constBegin(); cell != cells.constEnd(); ++cell) {
            // Zero quantities are left blank, and columns past the grid are skipped. For example,
            // stores 01 and 02 with cells M1/01=3, M1/02=2 and M1/09=5 give M1 the values 3 and 2
            // and a total of 5, because store 09 has no column.
            if (cell.key() >= columns || cell.value() == 0)
                continue;
            row[cell.key()] = TMVars::FormatQuantity(cell.value());
            total += cell.value();
            columnSums[cell.key()] += cell.value();
        }
        // The total column is always written, even when it is 0.
        row[Columns::TotalColumn] = TMVars::FormatQuantity(total);
        rows << row;
    }

    QStringList totals(columns);
    totals[Columns::NameColumn] = QStringLiteral("    合 计");
    double total = 0;
    // Each store column gets a total, which is 0 when no goods item had a quantity there; the
    // grand total is the sum of these column totals.
    for (int column = Columns::FirstStoreColumn; column < Columns::FirstStoreColumn + storeIds.size();
         ++column) {
        if (column >= columns)
            break;
        totals[column] = TMVars::FormatQuantity(columnSums.value(column));
        total += columnSums.value(column);
    }
    totals[Columns::TotalColumn] = TMVars::FormatQuantity(total);
    rows << totals;
    return rows;
}

} // namespace reports
