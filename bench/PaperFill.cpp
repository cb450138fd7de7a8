/*
 * Fills the benchmark database with purchase orders and receipts and makes the in-memory papers
 * the benchmarks save and open. fill runs units, stores and goods, then unit "01"'s order
 * numbering and supplier "S1", then the stock lots, and last the stored orders before the stored
 * receipts, through fillPapers. newPaper builds one unsaved 100-line paper, and savedPaper saves
 * it through purchasing::SavePaper and reads back its line numbers. A static counter inside
 * newPaper, shared by both kinds, gives each new paper different goods and each new receipt a
 * different order.
 */
#include "PaperFill.h"

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "platform/db/SqlText.h"

#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

namespace paperbench {

namespace {

// Papers first to last in blocks of 10,000: one execute block each keeps
// the transaction's undo log small.
bool fillPapers(QSqlDatabase& connection, bool order, int count) {
    // Orders and receipts share one statement and differ only in table, number column and state.
    // Order p is marked 'R' exactly when p < storedReceipts, so the orders stored receipts answer
    // are the answered ones.
    const QString table = order ? "aIndent" : "aReceipt";
    const QString columns =
        order ? "InDent_No, Indent_State, InDent_Date" : "Receipt_No, Receipt_State, InDent_No, Receipt_Date";
    const QString values =
        order ? QString("'H' || lpad(:p, 6, '0'), iif(:p < %1, 'R', 'N'), :d").arg(storedReceipts)
              : QString("'R' || lpad(:p, 6, '0'), 'N', 'H' || lpad(:p, 6, '0'), :d");
    // Each pass stores papers from..min(count, from + 10000). With count 100,000, the last pass is
    // 90,000..100,000. List_No p * 10 + l + 1 stays unique across passes.
    for (int from = 0; from < count; from += 10000) {
        if (!viewbench::run(
                connection,
                QString("execute block as declare p integer = %1; declare l integer; declare d timestamp; "
                        "begin while (p < %2) do begin d = dateadd(:p * 366 / %3 day to timestamp "
                        "'2024-01-01'); l = 0; while (l < %4) do begin insert into %5 (ComUnit_ID, List_No, "
                        "RowNo, %6, Material_ID, StorePos_ID, In_Num, InI_Num, Unit_Price, Tax_Rate, "
                        "UnitPrice_Tax, Should_Amt, SupplierCom_ID, Deliver_Date, Deliver_Addr, Self_No, "
                        "Handle_Man, Input_Man, Input_Date, Remark) values ('01', :p * %4 + :l + 1, :l + 1, "
                        "%7, 'M' || mod(:p * %4 + :l, %8), 1 + mod(:l, 5), 5, 0, 7, 0.13, 7.91, iif(:l = 0, "
                        "350, 0), 'S1', dateadd(10 day to :d), '仓库门口', 'Z' || :p, '张三', 'op', :d, "
                        "'按月订货'); l = l + 1; end p = p + 1; end end")
                    .arg(from)
                    .arg(std::min(count, from + 10000))
                    .arg(count)
                    .arg(storedLines)
                    .arg(table, columns, values)
                    .arg(goods)))
            return false;
    }
    return true;
}

} // namespace

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          "update cComUnit set InDent_Fmt = 'DD;YYMMDD001' where ComUnit_ID = '01'") &&
           viewbench::run(connection,
                          "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) "
                          "values ('01', 'S1', '供应商一')") &&
           viewbench::fillStockEntries(connection, lots, goods, 0) &&
           fillPapers(connection, true, storedOrders) && fillPapers(connection, false, storedReceipts);
}

QString filledText() {
    return QString("%1 orders and %2 receipts of %3 lines, %4 stock lots")
        .arg(storedOrders)
        .arg(storedReceipts)
        .arg(storedLines)
        .arg(lots);
}

purchasing::PaperBill newPaper(purchasing::PaperKind kind, int stores) {
    static int made = 0;
    ++made;
    purchasing::PaperBill bill;
    bill.Kind = kind;
    bill.ComUnit_ID = unit;
    bill.EditMode = 'A';
    bill.Paper_No = "DD240601001";
    bill.Deliver_Date = QDate(2024, 6, 10);
    bill.Paper_Date = QDate(2024, 6, 1);
    bill.Deliver_Addr = "仓库门口";
    bill.Self_No = "ZS1";
    bill.SupplierCom_ID = "S1";
    bill.Handle_Man = "张三";
    bill.Remark = "Tom's";
    bill.Tax_Rate = "0.13";
    for (int row = 1; row <= paperLines; ++row) {
        purchasing::PaperLine line;
        line.row = row;
        // With made 1, row 1 gives (100 + 97) mod 10,000 = 197, so "M197". Each later call shifts
        // every line by 100 goods.
        line.Material_ID = "M" + QString::number((made * paperLines + row * 97) % goods);
        line.Material_Name = "商品" + line.Material_ID;
        line.In_Num = "10";
        line.Unit_Price = "8.5";
        line.Tax_Rate = "0.13";
        // The stores cycle. With stores 5, rows 1, 6, 11 go to store 1.
        line.StorePos_ID = QString::number(1 + (row - 1) % stores);
        line.StorePos_Name = "库" + line.StorePos_ID;
        bill.lines << line;
    }
    bill.Should_Amt = "8500";
    // The first call gives "H050001", an order at or past storedReceipts that no stored receipt
    // answers. Later calls move one order on.
    if (kind == purchasing::PaperKind::Receipt)
        bill.InDent_No = "H" + QString::number(storedReceipts + made).rightJustified(6, '0');
    return bill;
}

purchasing::PaperBill savedPaper(purchasing::PaperKind kind, int stores) {
    purchasing::PaperBill bill = newPaper(kind, stores);
    QString number;
    if (!purchasing::SavePaper(bill, &number))
        std::fprintf(stderr, "the paper was not saved\n");
    // From here the bill looks as the modify opener would load it, numbered with what the save
    // returned.
    bill.EditMode = 'E';
    bill.Paper_No = bill.OldPaper_No = number;
    QSqlQuery rows(TMVars::state().Connection);
    rows.exec(
        kind == purchasing::PaperKind::Order
            ? "select List_No from aIndent where ComUnit_ID = '01' and InDent_No = " + db::quote(number) +
                  " order by RowNo"
            : "select List_No from aReceipt where ComUnit_ID = '01' and Receipt_No = " + db::quote(number) +
                  " order by RowNo");
    // Lines are matched to rows by position. Both follow RowNo, 1 to paperLines.
    for (purchasing::PaperLine& line : bill.lines) {
        rows.next();
        line.List_No = rows.value(0).toString();
    }
    return bill;
}

} // namespace paperbench
