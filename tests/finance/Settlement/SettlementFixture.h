/*
 * Builds a settlement test database and the receipts or payments that the settlement tests save.
 * SettlementDatabase extends DocumentsDatabase: it adds unit U1, names the operator "op" and fixes
 * the server date, and its helpers insert bill, receivable and advance rows. The `rows` and
 * `lines` counters keep the ids of those rows distinct within one database. newSettlement builds a
 * new save from the bills ListOpenBills returns at call time and marks them with ToggleBillMark.
 * openedForModify rebuilds a save from the stored head and line rows, so in both cases the bills
 * must be inserted first, and save() runs the result through RunBillSave on the database's own
 * connection.
 */
#pragma once

#include "finance/Settlement/SettlementRules.h"
#include "finance/Settlement/SettlementSql.h"

#include "core/records/Operator.h"
#include "documents/BillSave.h"
#include "documents/DocumentsFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

// Unit U1 with its client C1 and supplier S1; the test adds bills as the
// outbound and stock-in saves leave them (totals on the first row, an
// outbound bill's receivable row with nothing received) and advances.
struct SettlementDatabase : DocumentsDatabase {
    // The constructor sets process-wide state: the operator name and the server date that saved
    // rows take.
    SettlementDatabase() {
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        TsOperator.Operator_Name = "op";
        TMVars::state().ServerDateText = "2024-06-01";
    }
    // TsOperator is global, so it is reset here and the next test does not start with operator
    // "op".
    ~SettlementDatabase() { TsOperator = {}; }

    // An outbound bill of C1 with a second line, and the receivable row its
    // save leaves.
    void outBill(const QString& no, const QString& due, const QString& received = "0",
                 const QString& client = "C1") {
        // `rows` is shared with inBill, and each outbound bill uses rows*2 and rows*2+1 as the
        // Order_IDs of its two lines, so the first bill takes 2 and 3 and the second takes 4 and
        // 5.
        ++rows;
        // AmtMode_ID is 5 only when `received` is exactly the text "0"; otherwise it is 0.
        exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, Client_ID2, "
             "OShould_Amt, OReal_Amt, AmtMode_ID, Input_Man, Co_Seller) values ('U1', " +
             QString::number(rows * 2) + ", " + db::quote(no) + ", 1, '2024-05-01', " + db::quote(client) +
             ", " + due + ", " + received + ", " + (received == "0" ? "5" : "0") + ", 'op', '李四')");
        // The second line carries zero amounts and no date, so the bill's totals stay on RowNo 1.
        exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Client_ID2, OShould_Amt, "
             "OReal_Amt) values ('U1', " +
             QString::number(rows * 2 + 1) + ", " + db::quote(no) + ", 2, " + db::quote(client) + ", 0, 0)");
        // The receivable row is written with "0" received whatever `received` is, so what the bill
        // received shows only on aOutMemo.
        receivable(no, due, "0", client);
    }

    // A receivable row of kind 1 of a bill.
    void receivable(const QString& no, const QString& due, const QString& received,
                    const QString& client = "C1") {
        // GetOrder_ID comes from ++lines, which starts at 100, so the first row takes 101; advance
        // uses the same counter.
        exec(
            "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, EarnType_ID, "
            "sReal_Amt, OutListNo, Rid_Amt, RidMark) values ('U1', " +
            QString::number(++lines) + ", " + db::quote(client) + ", '2024-05-01', " + due + ", 1, " +
            received + ", " + db::quote(no) + ", 0, '')");
    }

    // A stock-in bill of S1.
    void inBill(const QString& no, const QString& due, const QString& paid = "0") {
        ++rows;
        // List_No is the shared bill counter itself, and the bill has one line of material G1.
        exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, In_Date, "
             "Supplier_Com, Should_Amt, Real_Amt, AmtMode_ID, Input_Man, In_Num, Out_Num, Back_Num) values "
             "('U1', " +
             QString::number(rows) + ", " + db::quote(no) + ", 1, 'G1', '2024-05-01', 'S1', " + due + ", " +
             paid + ", " + (paid == "0" ? "5" : "0") + ", 'op', 1, 0, 0)");
    }

    // An advance of C1 received earlier, `used` of it set off since.
    void advance(const QString& amount, const QString& used = "0") {
        // An advance row holds nothing due, the received amount in sReal_Amt and bill number '-1';
        // openedForModify reads that number as an advance line.
        exec(
            "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, EarnType_ID, "
            "sReal_Amt, OutListNo, Rid_Amt, RidMark, ComeNo) values ('U1', " +
            QString::number(++lines) + ", 'C1', '2024-05-01', 0, 4, " + amount + ", '-1', " + used +
            ", 'N', 0)");
    }

    QString scalar(const QString& sql) { return ChainDatabase::scalar(sql); }

    TDBVar::BillSaveResult save(const finance::SettlementSave& s) {
        // The runner works on the same connection as exec, so the save sees the rows the test
        // inserted.
        TDBVar::ConnectionBillSaveRunner runner(database.connection());
        return TDBVar::RunBillSave(finance::BuildSettlementSaveRequest(s), runner);
    }

    int rows = 0;
    int lines = 100;
};

// On the client side the line keeps the bill's salesperson; on the supplier side it takes its
// invoice from the head instead.
inline finance::MarkContext markedBy(const finance::SettlementSide& side, const QString& headInvoice = {}) {
    finance::MarkContext c;
    c.workDate = "2024-06-01";
    c.operatorName = "op";
    c.headInvoice = headInvoice;
    c.invoiceFromHead = !side.client;
    c.withSeller = side.client;
    return c;
}

// The partner's open bills as the window lists them, read now.
inline QList<finance::OpenBill> listOpenBills(const finance::SettlementSide& side, const QString& partner) {
    const auto bills = finance::ListOpenBills(side, "U1", partner);
    // On a failed read the test fails, but the caller still gets an empty list, so the settlement
    // has no bills.
    EXPECT_TRUE(bills.has_value());
    return bills.value_or(QList<finance::OpenBill>());
}

// A new receipt (or payment) of `amount`, the partner's bills listed now
// and those named marked in the order given.
inline finance::SettlementSave newSettlement(const finance::SettlementSide& side, const QString& amount,
                                             const QStringList& marked, bool advanceMode = false) {
    finance::SettlementSave save;
    save.side = &side;
    const QString partner = side.client ? "C1" : "S1";
    save.head = {"U1", partner, "2024-06-01", "ZP01", "FP01", "op", "2024-06-01", "备注"};
    save.settlement.amount = TMVars::Money::fromText(amount);
    save.settlement.advanceMode = advanceMode;
    save.settlement.bills = listOpenBills(side, partner);
    // Each listed row gets an empty line slot, because ToggleBillMark fills the line at the same
    // index as the bill.
    save.settlement.lines.resize(save.settlement.bills.size());
    // listedOpen keeps each bill's open amount as it was listed, keyed by bill number.
    for (const finance::OpenBill& bill : save.settlement.bills)
        save.listedOpen[bill.billNo] = bill.open;
    // Marks follow the order of `marked`, because the amount is spread in that order. A name not
    // listed is skipped, and a name given twice unmarks its bill.
    for (const QString& no : marked)
        for (int row = 0; row < save.settlement.bills.size(); ++row)
            if (save.settlement.bills[row].billNo == no)
                finance::ToggleBillMark(save.settlement, row, markedBy(side, save.head.invoice));
    return save;
}

// The saved receipt as the modify opener loads it: its rows as marked bills
// and lines, each row's amount as its open amount.
inline finance::SettlementSave openedForModify(const finance::SettlementSide& side, const QString& number) {
    finance::SettlementSave save;
    save.side = &side;
    // Reads the partner, amount and kind through the side's column names; `number` goes into the
    // SQL unquoted.
    const auto head = finance::ConnectionReader()("select " + side.headPartner + "," + side.headAmount + "," +
                                                      side.headKind + " from " + side.headTable + " where " +
                                                      side.headNo + "=" + number,
                                                  nullptr);
    EXPECT_TRUE(head && head->size() == 1);
    // When the head is not found, h is empty and the save gets an empty partner and a zero amount.
    const QStringList h = head ? head->value(0) : QStringList();
    save.head = {"U1", h.value(0).trimmed(), "2024-06-02", "", "", "op", "2024-06-02", ""};
    finance::SavedSettlement saved;
    saved.number = number;
    // An empty kind counts as 'A', and kind 'B' reopens the receipt in advance mode.
    saved.kind = h.value(2).isEmpty() ? QChar('A') : h.value(2).at(0);
    save.settlement.amount = TMVars::Money::fromText(h.value(1));
    save.settlement.advanceMode = saved.kind == 'B';
    const auto rows = finance::ConnectionReader()(
        "select " + side.lineNo + "," + side.lineBill + "," + side.lineDate + "," + side.lineDue + "," +
            side.linePaid + "," + side.lineRidAmount + "," + side.lineRidMark + " from " + side.lineTable +
            " where " + side.lineHead + "=" + number + " order by " + side.lineNo,
        nullptr);
    QStringList bills;
    for (const QStringList& row : rows.value_or(QList<QStringList>())) {
        finance::SettlementLine line;
        line.savedLineNo = row.value(0);
        // A bill number of "-1" marks an advance line. It is shown under the side's advance word
        // and left out of the bills whose owed amounts are read.
        const bool advance = row.value(1).trimmed() == "-1";
        line.billNo = advance ? side.advanceWord : row.value(1).trimmed();
        line.date = row.value(2).left(10);
        line.due = TMVars::Money::fromText(row.value(3));
        line.paid = TMVars::Money::fromText(row.value(4));
        line.setOff = TMVars::Money::fromText(row.value(5));
        line.ridMark = row.value(6).trimmed();
        line.handler = "op";
        finance::OpenBill bill;
        bill.billNo = line.billNo;
        // Each reopened bill shows as open exactly what its line paid. A line that paid 40
        // therefore lists 40 open, and unmarking it gives back 40.
        bill.open = line.paid;
        bill.marked = true;
        save.settlement.bills << bill;
        save.settlement.lines << line;
        saved.lines << line;
        if (!advance)
            bills << line.billNo;
        // For each line, the reverse SQL subtracts what the line paid from the first row of its
        // bill. The amount is formatted with up to 15 significant digits, so 40 is written "40"
        // and 12.5 is written "12.5".
        saved.reverseSql += " update " + side.billTable + " set " + side.billPaid + "=" + side.billPaid +
                            "-(" + QString::number(line.paid.toDouble(), 'g', 15) + ") where " + side.billNo +
                            " =" + db::quote(line.billNo) + " and ComUnit_ID='U1' and " + side.billFirstRow +
                            " " + TSQLLang.StmtSeparator;
    }
    // Recomputes the settlement's totals from the loaded lines before the open amounts are read.
    finance::CacuHaveSum(save.settlement);
    // Owed amounts are read now for the non-advance bills only.
    save.listedOpen = finance::OwedAmounts(side, "U1", bills);
    save.modified = saved;
    return save;
}

// Unmarks or marks list row `row` of a receipt opened for modify.
inline void toggle(finance::SettlementSave& save, int row) {
    // No head invoice is passed here, so a supplier-side line marked through toggle gets an empty
    // invoice.
    finance::ToggleBillMark(save.settlement, row, markedBy(*save.side));
}
