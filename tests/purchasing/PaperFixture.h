/*
 * Builds the data the purchasing checks and saves are tested on. paperLine makes one goods line,
 * and newPaper makes a new paper from supplier S1 carrying those lines, with NumSum summed from
 * their quantities and the money total taken from the caller. PaperDatabase seeds unit, supplier,
 * goods, operator and working date on top of DocumentsDatabase. Its loaded and faced rebuild a
 * paper from its saved rows. The remaining helpers flatten table rows into one string joined by ";
 * ", so a test can compare a whole table with a single literal.
 */
#pragma once

#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "documents/DocumentsFixture.h"
#include "purchasing/PaperEntry/PaperBill.h"

#include <QSqlQuery>

// A line of goods into store 1 at price 10.
inline purchasing::PaperLine paperLine(int row, const QString& goods, const QString& quantity,
                                       const QString& price = "10") {
    purchasing::PaperLine line;
    line.row = row;
    line.Material_ID = goods;
    // The name is "药" plus the code, so G1 is "药G1", the same name PaperDatabase stores for G1.
    // Tax 0.13 and store 1 "总仓" are the same for every line.
    line.Material_Name = "药" + goods;
    line.Material_Pattern = "10片";
    line.In_Num = quantity;
    line.Unit_Price = price;
    line.Tax_Rate = "0.13";
    line.StorePos_ID = "1";
    line.StorePos_Name = "总仓";
    return line;
}

// Unit "U1" numbering orders and receipts "DD080305001" …, supplier "S1",
// stores 1 "总仓" and 2 "分仓", goods G1 … G3, and the operator "op"
// working on 2008-03-05.
struct PaperDatabase : DocumentsDatabase {
    PaperDatabase() {
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, InDent_Fmt) values ('U1', '总店', "
             "'DD;YYMMDD001')");
        exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values ('U1', 'S1', "
             "'供应商一')");
        // Goods G1, G2 and G3 get the names and pattern that paperLine gives their lines.
        for (const char* goods : {"G1", "G2", "G3"})
            exec(QString("insert into aMaterial (Material_ID, Material_Name, Material_Pattern) values ('%1', "
                         "'药%1', '10片')")
                     .arg(goods));
        // Operator and dates are process-wide, and the destructor restores only the operator.
        TsOperator.Operator_Name = "op";
        TMVars::state().ServerDateText = "2008-03-05";
        TMVars::SetLoginDate(QDate(2008, 3, 5));
    }
    ~PaperDatabase() { TsOperator = {}; }

    // A saved paper as the modify opener loads it: its rows in RowNo order,
    // grid rows 1, 2, …
    purchasing::PaperBill loaded(purchasing::PaperKind kind, const QString& number) {
        const bool order = kind == purchasing::PaperKind::Order;
        purchasing::PaperBill bill;
        bill.Kind = kind;
        bill.ComUnit_ID = "U1";
        bill.EditMode = 'E';
        bill.Paper_No = bill.OldPaper_No = number;
        bill.Deliver_Date = QDate(2008, 3, 10);
        bill.Paper_Date = QDate(2008, 3, 5);
        bill.SupplierCom_ID = "S1";
        bill.Handle_Man = "张三";
        bill.Tax_Rate = "0.13";
        QSqlQuery query(database.connection());
        // A receipt adds InDent_No as a seventh column, at index 6. Rows come back in RowNo order.
        query.exec(
            QString("select List_No, trim(Material_ID), In_Num, InI_Num, Unit_Price, StorePos_ID%1 from "
                    "%2 where %3 = '%4' order by RowNo")
                .arg(order ? "" : ", InDent_No", order ? "aIndent" : "aReceipt",
                     order ? "InDent_No" : "Receipt_No", number));
        double total = 0;
        while (query.next()) {
            // The grid row is the count so far plus one, so rows are 1, 2, … even when RowNo has
            // gaps. The price comes from index 4, and the store ID is then overwritten from index
            // 5.
            purchasing::PaperLine line = paperLine(int(bill.lines.size()) + 1, query.value(1).toString(),
                                                   query.value(2).toString(), query.value(4).toString());
            line.List_No = query.value(0).toString();
            line.InI_Num = query.value(3).toString();
            line.StorePos_ID = query.value(5).toString();
            // Each row carries the order number, and the last row's, trimmed, is kept.
            if (!order)
                bill.InDent_No = query.value(6).toString().trimmed();
            // Should_Amt is the sum of quantity × price; for example, one row of 5 at 10 gives
            // "50".
            total += query.value(2).toDouble() * query.value(4).toDouble();
            bill.lines << line;
        }
        bill.Should_Amt = QString::number(total);
        return bill;
    }

    // A saved paper as the '1' face holds it: the remainder of each row,
    // nothing typed to receive now.
    purchasing::PaperBill faced(purchasing::PaperKind kind, const QString& number) {
        // Sets mode '1' and an empty OldPaper_No. Odd_Num is what is still due; for example, 5
        // ordered with 2 received gives "3". This_Num stays empty.
        purchasing::PaperBill bill = loaded(kind, number);
        bill.EditMode = '1';
        bill.OldPaper_No.clear();
        for (purchasing::PaperLine& line : bill.lines)
            line.Odd_Num = QString::number(line.In_Num.toDouble() - line.InI_Num.toDouble());
        return bill;
    }

    // A paper's rows, one "RowNo received state" each.
    QString received(purchasing::PaperKind kind, const QString& number) {
        const bool order = kind == purchasing::PaperKind::Order;
        // Casting InI_Num to integer prints 2 rather than a decimal, so a row reads as "1 2"
        // followed by its state.
        return scalar(
            QString("select list(r, '; ') from (select RowNo || ' ' || cast(InI_Num as integer) || ' ' "
                    "|| %1 as r from %2 where %3 = '%4' order by RowNo)")
                .arg(order ? "Indent_State" : "Receipt_State", order ? "aIndent" : "aReceipt",
                     order ? "InDent_No" : "Receipt_No", number));
    }

    // The stock-in rows, one "bill row goods store quantity price total"
    // each, and the supplier payables, one "bill amount date" each.
    QString stockIns() {
        // Quantities are cast to integers and prices and totals to two decimals, ordered by
        // List_No.
        return scalar("select list(r, '; ') from (select trim(InWare_No) || ' ' || aOrder_ID || ' ' || "
                      "trim(Material_ID) || ' ' || StorePos_ID || ' ' || cast(In_Num as integer) || ' ' || "
                      "cast(Unit_Price as numeric(18, 2)) || ' ' || cast(Should_Amt as numeric(18, 2)) as r "
                      "from aAuditor order by List_No)");
    }
    QString payables() {
        // Ordered by ListNo. The pay date is cast to a date so no time part shows.
        return scalar(
            "select list(r, '; ') from (select trim(InListNo) || ' ' || cast(sPay_Amt as numeric(18, "
            "2)) || ' ' || cast(sPay_Date as date) as r from aSupplierPay order by ListNo)");
    }

    // The rows of a paper, one "RowNo goods quantity total state" each.
    QString rows(const QString& table, const QString& number) {
        // Only "aIndent" chooses the order columns; any other table name is read with the receipt
        // columns.
        const QString column = table == "aIndent" ? "InDent_No" : "Receipt_No";
        const QString state = table == "aIndent" ? "Indent_State" : "Receipt_State";
        return scalar("select list(r, '; ') from (select RowNo || ' ' || trim(Material_ID) || ' ' || "
                      "cast(In_Num as integer) || ' ' || cast(Should_Amt as numeric(18, 2)) || ' ' || " +
                      state + " as r from " + table + " where " + column + " = '" + number +
                      "' order by RowNo)");
    }
};

// A new paper from S1 as the checks leave it; total "金额合计".
inline purchasing::PaperBill newPaper(purchasing::PaperKind kind, const QList<purchasing::PaperLine>& lines,
                                      const QString& total) {
    // Sets mode 'A', number "DD080305001", delivery 2008-03-10 and paper date 2008-03-05.
    purchasing::PaperBill bill;
    bill.Kind = kind;
    bill.ComUnit_ID = "U1";
    bill.EditMode = 'A';
    bill.Paper_No = "DD080305001";
    bill.Deliver_Date = QDate(2008, 3, 10);
    bill.Paper_Date = QDate(2008, 3, 5);
    bill.Deliver_Addr = "仓库门口";
    bill.Self_No = "ZS1";
    bill.SupplierCom_ID = "S1";
    bill.Handle_Man = "张三";
    bill.Remark = "Tom's";
    bill.Tax_Rate = "0.13";
    bill.Should_Amt = total;
    bill.lines = lines;
    // NumSum is the plain sum of quantities; for example, 2 + 3 gives "5". The money total is
    // taken as given and not checked against the lines here.
    double sum = 0;
    for (const purchasing::PaperLine& line : lines)
        sum += line.In_Num.toDouble();
    bill.NumSum = QString::number(sum);
    return bill;
}
