// The income save's texts: the SQL Server batch no database here runs, as
// golden files; the Firebird rows as the window has always written them for
// quote-free input; and the lender made a supplier.

#include "finance/SupplierGet/SupplierGetSql.h"

#include "documents/DocumentsFixture.h"
#include "support/AnsweringSaveRunner.h"
#include "support/GoldenFiles.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace supplier_get_sql_test {

using finance::AdvanceRow;
using finance::IncomeRow;
using finance::IncomeSave;
using TMVars::Money;

Money m(const char* text) {
    return Money::fromText(text);
}

IncomeRow fresh(const char* received, const char* mark = "") {
    IncomeRow r;
    r.date = "2024-06-01";
    r.received = m(received);
    r.invoice = "FP1";
    r.handler = "op";
    r.remark = "备注";
    r.ridMark = mark;
    return r;
}

IncomeRow saved(int no, const char* received, int head = -1) {
    IncomeRow r = fresh(received);
    r.savedNo = no;
    r.headNo = head;
    r.date = "2024-05-01";
    finance::IncomeLoaded loaded;
    loaded.date = "2024-05-01";
    loaded.received = m(received);
    loaded.due = no == 3 ? m("100") : Money();
    r.loaded = loaded;
    return r;
}

// A kind-1 receipt on bill XS'1 (due 100): the first row saved earlier
// (40), a head's line, a new row of 20 and an offset row of 30 paid from
// two advances; an undated row is left out.
IncomeSave billReceipt() {
    IncomeSave s;
    s.unit = "U1";
    s.clientId = "C'1";
    s.kindId = "1";
    s.kindName = "经营收入";
    s.billNo = "XS'1";
    s.billDue = m("100");
    s.seller = "李四";
    s.operatorName = "op";
    s.entryDate = "2024-06-01";
    s.rows = {saved(3, "40"), saved(4, "10", 2), fresh("20"), fresh("30", "Y"), IncomeRow()};
    s.rows[0].received = m("45.005");
    AdvanceRow a1, a2;
    a1.savedNo = 7;
    a1.received = m("20");
    a1.usedLoaded = m("0");
    a1.used = m("20");
    a2.savedNo = 9;
    a2.received = m("50");
    a2.usedLoaded = m("5");
    a2.used = m("15");
    s.advances = {a1, a2};
    return s;
}

TEST(SupplierGetSql, SqlServerBatchOfAnIncomeSave) {
    SqlServerTexts texts;
    IncomeSave receivable = billReceipt();
    receivable.kindId = "0";
    receivable.kindName = "期初应收款";
    receivable.billNo.clear();
    receivable.rows = {fresh("0")};
    receivable.rows[0].due = m("80");
    const auto batch = [](const IncomeSave& s) {
        return TDBVar::BillSaveBatchSql(finance::BuildIncomeSaveRequest(s), false);
    };
    ExpectGoldenFiles("finance/income",
                      {{"bill-receipt", batch(billReceipt())},
                       {"receivable", batch(receivable)},
                       {"lender", finance::LenderSupplierSql("U1", "C1", "张三", "2024-06-01")}});
}

// On SQL Server the batch compares the saved rows at its head and the check,
// run after the batch on its transaction, reads the outcome: rows changed
// elsewhere roll the save back, and so do advances used beyond what they
// received.
TEST(SupplierGetSql, SqlServerCheckFollowsTheBatchsComparison) {
    SqlServerTexts texts;
    struct Case {
        const char* stale;
        const char* advancesOver;
        const char* refusal; // empty: committed
    } cases[] = {{"0", "0", ""},
                 {"1", "0", "数据已被其他操作修改，请重新读取！"},
                 {"0", "1", "预收款余额不足，请重新读取！"}};
    for (const Case& c : cases) {
        QStringList read;
        const finance::SettlementReader reader = [&](const QString& sql, QString*) {
            read << sql;
            const char* value = sql.contains("#IncomeStale") ? c.stale : c.advancesOver;
            return std::optional<QList<QStringList>>({{QString(value)}});
        };
        AnsweringSaveRunner runner([](const QString&) { return QString(); });
        const TDBVar::BillSaveResult result =
            TDBVar::RunBillSave(finance::BuildIncomeSaveRequest(billReceipt(), reader), runner);
        EXPECT_EQ(result.refusal.text, c.refusal) << c.stale << c.advancesOver;
        EXPECT_EQ(result.saved, QString(c.refusal).isEmpty());
        ASSERT_EQ(runner.sent.size(), 2);
        EXPECT_TRUE(runner.sent[0].contains(" then 1 else 0 end as Stale into #IncomeStale"));
        EXPECT_EQ(runner.sent[1].trimmed(),
                  result.saved ? "commit tran" : "if (@@trancount>0) rollback tran");
        EXPECT_EQ(read.value(0), "select Stale from #IncomeStale");
    }
}

TEST(SupplierGetSql, FirebirdRowsAsTheWindowWritesThem) {
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    IncomeSave s = billReceipt();
    s.clientId = "C1";
    s.billNo = "XS1";
    s.rows = {saved(3, "40"), fresh("20")};
    s.advances.clear();
    const QStringList sql = finance::IncomeSaveStatements(s);
    ASSERT_EQ(sql.size(), 4);
    EXPECT_EQ(sql[0],
              " update aShouldGet set sGet_Date = '2024-05-01',RidMark = '',Rid_Amt = '0',GetRemark = "
              "'备注',Get_ComName = 'C1',Cs_Seller = '李四',GetCheQue_No = 'FP1',EarnType_ID = "
              "'1',sReal_Amt='40',  HandleMan = 'op' where ComUnit_ID='U1' and GetOrder_ID=3;");
    EXPECT_EQ(sql[1],
              " EXECUTE PROCEDURE P_ASHOULDGET('A', 'U1', 0, 'C1', 'FP1','2024-06-01', '0','备注','1', "
              "'20','op','op','2024-06-01','XS1', 0, '', -1,'李四');");
    // Stale rows write nothing: the check refuses the save.
    EXPECT_TRUE(finance::IncomeSaveStatements(s, true).isEmpty());

    const QString lender = finance::LenderSupplierSql("U1", "C1", "张三", "2024-06-01");
    EXPECT_TRUE(lender.startsWith(" EXECUTE PROCEDURE P_CSUPPLIERCOM('A', 'U1', '', '张三', 0, "));
    EXPECT_TRUE(
        lender.contains("'借入款项', '2024-06-01', '', 0, '03', '', '', '0', '0', 'C1', '1900-01-01'"));
    EXPECT_EQ(lender.count(','), 37); // the procedure's 38 parameters
}

} // namespace supplier_get_sql_test
