#pragma once

#include "platform/db/SqlText.h"
#include "sales/OutMemo/OutMemoStockChecks.h"
#include "support/ChainDatabase.h"

#include <QList>
#include <QString>

// A saved outbound bill's rows as the opener loads them back: one line per
// row, made by `made` from the goods and the quantity saved, carrying the
// row's order, lot and saved quantity.
template <typename MakeLine>
QList<outmemo::CheckLine> ReopenedOutLines(ChainDatabase& db, const QString& number, MakeLine made) {
    QList<outmemo::CheckLine> lines;
    const QString rows = db.scalar(
        "select list(Order_ID || ',' || trim(Material_ID) || ',' || OutList_No || ',' || "
        "trim(OutInWare_No) || ',' || cast(PerOut_Num as integer), ';') from (select * from aOutMemo "
        "where OutBase_No = " +
        db::quote(number) + " order by RowNo)");
    for (const QString& row : rows.split(';')) {
        const QStringList cells = row.split(',');
        outmemo::CheckLine line = made(cells[1], cells[4]);
        line.iOrder_ID = cells[0];
        line.iOutList_No = cells[2];
        line.iOutInWare_No = cells[3];
        line.iPreNum = cells[4];
        lines << line;
    }
    return lines;
}
