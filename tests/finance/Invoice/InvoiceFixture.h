/*
 * Builds the invoice tests' database on top of DocumentsDatabase and adds helpers around it. Tests
 * make line keys, insert entries as if another window had saved them, and read a line the way a
 * window opens it. They then run a save and read back the line's entries and invoice state. Both
 * opened and save take a connection name, and the save's check reads through the same connection
 * it writes on, so a test can play two windows on separate connections.
 */
#pragma once

#include "finance/Invoice/InvoiceSql.h"

#include "core/records/MVarsState.h"
#include "documents/BillSave.h"
#include "documents/DocumentsFixture.h"

#include <QSqlDatabase>

#include <gtest/gtest.h>

// Unit U1 with the goods G1, the clients C1 and C2 (C2 barred from
// invoices), and the lines invoiced in the tests: outbound line 5 of XS1 (10
// of G1 at 2.5, client C1), sales-return line 6 of XT1 (-3), line 8 of XS2
// (client C2), and stock-in line 7 of RK1 (10 at 4).
struct InvoiceDatabase : DocumentsDatabase {
    // The two clients differ only in Un_Invoice, 'N' for C1 and 'Y' for C2, so a test can compare
    // a client that may be invoiced with one that may not.
    InvoiceDatabase() {
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        exec("insert into aMaterial (Material_ID, Material_Name, Material_Pattern) values ('G1', '阿司匹林', "
             "'100片')");
        exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, Un_Invoice) values ('U1', 'C1', "
             "'客户甲', "
             "'N')");
        exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, Un_Invoice) values ('U1', 'C2', "
             "'客户乙', "
             "'Y')");
        outLine(5, "XS1", "10", "1", "C1");
        outLine(6, "XT1", "-3", "4", "C1");
        outLine(8, "XS2", "4", "1", "C2");
        exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, In_Num, "
             "Unit_Price, "
             "iBillType_ID, Supplier_Com) values ('U1', 7, 'RK1', 1, 'G1', 10, 4, 1, 'S1')");
    }

    // The bill and client go through db::quote, but quantity and kind are spliced in as they
    // stand, so callers must pass plain numeric text.
    void outLine(int order, const QString& bill, const QString& quantity, const QString& kind,
                 const QString& client) {
        exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, PerOut_Num, "
             "Out_UnitPrice, oBillType_ID, Client_ID2) values ('U1', " +
             QString::number(order) + ", " + db::quote(bill) + ", 1, 'G1', " + quantity + ", 2.5, " + kind +
             ", " + db::quote(client) + ")");
    }

    // The key keeps the side's address, so the side must outlive the key; the helpers below take
    // it from the side functions' references.
    static finance::InvoiceLineKey key(const finance::InvoiceSide& side, qint64 line, const QString& bill) {
        return {&side, "U1", line, bill};
    }
    static finance::InvoiceLineKey sales(qint64 line = 5, const QString& bill = "XS1") {
        return key(finance::SalesInvoiceSide(), line, bill);
    }
    static finance::InvoiceLineKey purchase() { return key(finance::PurchaseInvoiceSide(), 7, "RK1"); }

    // An entry another window saved earlier.
    void entry(const finance::InvoiceLineKey& line, int rowNo, const QString& quantity) {
        // Table and column names come from the side, so the same insert serves the sales and the
        // purchase entry tables; the quantity is spliced raw, like in outLine.
        exec("insert into " + line.side->entryTable + " (ComUnit_ID, " + line.side->lineKey + ", RowNo, " +
             line.side->billKey + ", Material_ID, InVoice_Date, InVoice_Num, InVoice_Man) values ('U1', " +
             QString::number(line.lineNo) + ", " + QString::number(rowNo) + ", " + db::quote(line.billNo) +
             ", 'G1', '2024-05-01', " + quantity + ", '张三')");
    }

    // The line as a window reads it now, through the given connection.
    finance::InvoiceSave opened(const finance::InvoiceLineKey& line, const QString& connection = {}) {
        // A non-empty connection name lets a test read the line through a second connection, as
        // another window would.
        const finance::SettlementReader read = finance::ConnectionReader(connection);
        finance::InvoiceSave save;
        save.line = line;
        save.goodsId = "G1";
        // The head query must return exactly one row; if it fails, the quantity is built from
        // empty text and the line counts as no return.
        const auto head = read(finance::InvoiceLineSql(line), nullptr);
        EXPECT_TRUE(head && head->size() == 1);
        // Column 5 is the line's quantity, normalized through Money so that, for example, "10" and
        // "10.00" give the same SQL text.
        save.quantity = TMVars::Money::fromText(head ? head->value(0).value(5) : QString()).toSqlText();
        // The line counts as a return only when the trimmed column 1 equals the side's returnKind.
        save.returnLine = head && head->value(0).value(1).trimmed() == line.side->returnKind;
        const auto rows = read(finance::InvoiceEntriesSql(line), nullptr);
        EXPECT_TRUE(rows.has_value());
        // Each entry read becomes a loaded entry: row number from column 7, quantity from column
        // 1. These are the entries the save later compares with what is in the table.
        for (const QStringList& row : rows.value_or(QList<QStringList>()))
            save.loaded << finance::LoadedInvoiceEntry{row.value(7).toInt(), row.value(1)};
        return save;
    }

    // The invoice number follows the row, so row 2 gets "FP2"; the date and the invoicer are
    // fixed.
    static finance::InvoiceEntry invoice(int rowNo, const QString& quantity, const QString& remark = "备注") {
        return {rowNo, "2024-06-01", quantity, "FP" + QString::number(rowNo), "张三", "", remark, "普票"};
    }

    // An empty name runs on the fixture's own connection. The request's reader is built from the
    // same name, so its checks see the same data the runner writes to.
    TDBVar::BillSaveResult save(const finance::InvoiceSave& s, const QString& connection = {}) {
        TDBVar::ConnectionBillSaveRunner runner(connection.isEmpty() ? database.connection()
                                                                     : QSqlDatabase::database(connection));
        return TDBVar::RunBillSave(finance::BuildInvoiceSaveRequest(s, finance::ConnectionReader(connection)),
                                   runner);
    }

    // "RowNo quantity number remark" of the line's entries, in row order.
    QString entries(const finance::InvoiceLineKey& line) {
        // The quantity is cast to three decimals, so an entry of 2 reads as "2.000"; a missing
        // number or remark becomes empty text rather than making the whole row null.
        return scalar(
            "select list(r, '; ') from (select RowNo || ' ' || cast(InVoice_Num as numeric(18,3)) || ' "
            "' || coalesce(Sale_InVoiceNo, '') || ' ' || coalesce(Remark, '') as r from " +
            line.side->entryTable + " where " + line.side->lineKey + "=" + QString::number(line.lineNo) +
            " and " + line.side->billKey + "=" + db::quote(line.billNo) + " order by RowNo)");
    }
    QString state(const finance::InvoiceLineKey& line) {
        // The state is looked up by line number alone, without the unit or the bill.
        return scalar("select InvoiceState from " + line.side->lineTable + " where " + line.side->lineKey +
                      "=" + QString::number(line.lineNo));
    }
    QString scalar(const QString& sql) { return ChainDatabase::scalar(sql); }
};
