// The SQL Server text of receipts and payments, which no database here
// runs: golden batches of a new receipt, a set-off, a modify and a payment,
// read figures answered by a scripted reader; and what the two sides'
// statements differ in.

#include "finance/Settlement/SettlementSql.h"

#include "documents/DocumentsFixture.h"
#include "support/GoldenFiles.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace settlement_sql_test {

using finance::ClientSide;
using finance::SettlementSave;
using finance::SupplierSide;
using TMVars::Money;

Money m(const char* text) {
    return Money::fromText(text);
}

// Bills "no due owed", advance rows "no received used" and the used parts
// of a receipt's own advance rows, answered by what the query reads.
finance::SettlementReader scripted() {
    return [](const QString& sql, QString*) -> std::optional<QList<QStringList>> {
        if (sql.contains("from aOutMemo"))
            return QList<QStringList>{
                {"XS1", "100", "60"}, {"XS2", "60", "60"}, {"XS3", "30", "30"}, {"XS'4", "10", "10"}};
        if (sql.contains("from aAuditor"))
            return QList<QStringList>{{"RK1", "500", "300"}};
        if (sql.contains("ComeNo=") || sql.contains("GoNo="))
            return QList<QStringList>{{"12", "5"}};
        return QList<QStringList>{{"7", "20", "5"}, {"9", "50", "0"}};
    };
}

finance::SettlementLine line(const QString& bill, const char* due, const char* paid,
                             const char* setOff = "0") {
    finance::SettlementLine l;
    l.billNo = bill;
    l.date = "2024-06-01";
    l.due = m(due);
    l.paid = m(paid);
    l.setOff = m(setOff);
    l.invoice = "FP1";
    l.handler = "op";
    l.seller = "李四";
    l.ridMark = QString(setOff) == "0" ? "" : "Y";
    return l;
}

SettlementSave receipt(const finance::SettlementSide& side, const char* amount,
                       QList<finance::SettlementLine> lines) {
    SettlementSave s;
    s.side = &side;
    s.head = {"U1", side.client ? "C'1" : "S1", "2024-06-01", "ZP01", "FP01", "op", "2024-06-01", "收'款"};
    s.settlement.amount = m(amount);
    for (const auto& l : lines) {
        finance::OpenBill bill;
        bill.billNo = l.billNo;
        bill.open = l.due;
        bill.marked = true;
        s.settlement.bills << bill;
        s.listedOpen[l.billNo] = l.due;
    }
    s.settlement.lines = lines;
    finance::CacuHaveSum(s.settlement);
    return s;
}

QString batch(const SettlementSave& s) {
    return TDBVar::BillSaveBatchSql(finance::BuildSettlementSaveRequest(s, scripted()), false);
}

TEST(SettlementSql, SqlServerBatches) {
    SqlServerTexts texts;
    const SettlementSave fresh = receipt(
        ClientSide(), "200", {line("XS1", "40", "40"), line("XS2", "60", "60"), line("XS'4", "10", "10")});
    SettlementSave setOff =
        receipt(ClientSide(), "70", {line("XS1", "40", "40", "40"), line("XS2", "60", "25", "25")});
    setOff.settlement.advanceMode = true;
    // A modify of receipt 12: XS1 kept with a lower part, XS3 unmarked,
    // the receipt's own advance row written again.
    SettlementSave modified = receipt(ClientSide(), "90", {line("XS1", "50", "30")});
    finance::SettlementLine advanceRow = line("预收款", "0", "60", "5");
    advanceRow.savedLineNo = "12";
    advanceRow.ridMark = "N";
    modified.settlement.lines << advanceRow;
    modified.settlement.bills << finance::OpenBill();
    finance::CacuHaveSum(modified.settlement);
    finance::SavedSettlement saved;
    saved.number = "12";
    saved.kind = 'A';
    saved.lines = {line("XS1", "50", "50"), line("XS3", "30", "30"), advanceRow};
    saved.reverseSql =
        " update aOutMemo set OReal_Amt=OReal_Amt-(50) where OutBase_No ='XS1' and ComUnit_ID='U1' "
        "and RowNo=1  update aOutMemo set OReal_Amt=OReal_Amt-(30) where OutBase_No ='XS3' and "
        "ComUnit_ID='U1' and RowNo=1 ";
    modified.modified = saved;
    modified.listedOpen = {{"XS1", m("10")}, {"XS3", m("0")}};
    const SettlementSave payment = receipt(SupplierSide(), "400", {line("RK1", "300", "300")});
    ExpectGoldenFiles("finance/settlement",
                      {{"new-receipt", batch(fresh)},
                       {"set-off", batch(setOff)},
                       {"modify", batch(modified)},
                       {"new-payment", batch(payment)},
                       {"open-bills", finance::OpenBillsSql(ClientSide(), "U1", "C'1")},
                       {"open-stock-in-bills", finance::OpenBillsSql(SupplierSide(), "U1", "S1")},
                       {"advance-balance", finance::AdvanceBalanceSql(ClientSide(), "U1", "C'1")}});
}

// The quote-free listing texts as the windows have always sent them, but
// for the comparison at four decimals.
TEST(SettlementSql, TheTwoSidesListTheirOwnBills) {
    SqlServerTexts texts;
    const struct {
        const finance::SettlementSide& side;
        const char* partner;
        QString balance, bills;
    } cases[] = {
        {ClientSide(), "C1",
         "select sum(sReal_Amt-Rid_Amt) from aShouldGet where ComUnit_ID='U1' and EarnType_ID=4 and "
         "Get_ComName='C1' ",
         " select a.OutBase_No,a.PerOut_Date,a.OShould_Amt,a.OReal_Amt,(a.OShould_Amt-a.OReal_Amt) as "
         "Owe_Amt,a.Input_Man,a.Co_Seller from aOutMemo a  where 1=1  and a.RowNo=1 and cast(a.OShould_Amt "
         "as "
         "numeric(18,4))<>cast(a.OReal_Amt as numeric(18,4)) and a.ComUnit_ID='U1' and a.Client_ID2='C1' "},
        {SupplierSide(), "S1",
         "select sum(pReal_Amt-Rid_Amt2) from aSupplierPay where ComUnit_ID='U1' and PayType_ID=5 and "
         "Supplier_Com='S1' ",
         " select a.InWare_No,a.In_Date,a.Should_Amt,a.Real_Amt,(a.Should_Amt-a.Real_Amt) as "
         "Owe_Amt,a.Input_Man "
         "from aAuditor a  where 1=1  and a.aOrder_ID=1 and cast(a.Should_Amt as "
         "numeric(18,4))<>cast(a.Real_Amt "
         "as numeric(18,4)) and a.ComUnit_ID='U1' and a.Supplier_Com='S1' "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(finance::AdvanceBalanceSql(c.side, "U1", c.partner), c.balance);
        EXPECT_EQ(finance::OpenBillsSql(c.side, "U1", c.partner), c.bills);
    }
}

// What the line's procedure call differs in: the handler before the amount
// paid on the supplier side, the salesperson last on the client side.
TEST(SettlementSql, FirebirdLineCallsFollowTheirProcedures) {
    DocumentsDatabase db;
    const struct {
        const finance::SettlementSide& side;
        QString call;
    } cases[] = {
        {ClientSide(),
         " EXECUTE PROCEDURE P_ASHOULDGET('A', 'U1', 0, 'C''1', 'FP1', '2024-06-01', '40', '', 1, "
         "'40', 'op', 'op', '2024-06-01', 'XS1', '0', '', '3', '李四');"},
        {SupplierSide(),
         " EXECUTE PROCEDURE P_aSupplierPay('A', 'U1', 0, 'S1', 'FP1', '2024-06-01', '40', '', 1, "
         "'op', '40', 'op', '2024-06-01', 'XS1', '0', '', '3');"},
    };
    for (const auto& c : cases) {
        const TDBVar::BillSaveRequest request =
            finance::BuildSettlementSaveRequest(receipt(c.side, "40", {line("XS1", "40", "40")}), scripted());
        const QStringList statements = request.statements("3");
        EXPECT_TRUE(statements.contains(c.call)) << statements.join('\n').toStdString();
    }
}

} // namespace settlement_sql_test
