// The opening save's texts: the Firebird rows as the window has always
// written them for quote-free input, the SQL Server batches no database
// here runs as golden files; and the duplicate rule of the check.

#include "finance/IniAmt/IniAmtSql.h"

#include "documents/DocumentsFixture.h"
#include "support/GoldenFiles.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace ini_amt_sql_test {

using finance::OpeningRow;
using finance::OpeningSave;
using TMVars::Money;

OpeningRow row(const char* code, const char* due, const char* paid, int savedNo = 0,
               QList<int> further = {}) {
    OpeningRow r;
    r.code = code;
    r.name = QString("名") + code;
    r.due = Money::fromText(due);
    r.paid = Money::fromText(paid);
    r.remark = "备注";
    r.savedNo = savedNo;
    r.furtherNos = further;
    return r;
}

// A saved partner with a second row from before, a new one, and a grid row
// without a partner, which is left out.
OpeningSave tab(const finance::OpeningSide& side, const QString& code = "C1") {
    OpeningSave s;
    s.side = &side;
    s.unit = "U1";
    s.handler = "经手";
    s.operatorName = "op";
    s.workDate = "2024-05-31";
    s.entryDate = "2024-06-01";
    s.rows = {row("C0", "100.5", "20", 7, {12}), row(code.toLatin1().constData(), "80", "0"), OpeningRow()};
    return s;
}

TEST(IniAmtSql, FirebirdRowsAsTheWindowWritesThem) {
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    const QStringList client = finance::OpeningSaveStatements(tab(finance::ClientOpeningSide()));
    ASSERT_EQ(client.size(), 3);
    EXPECT_EQ(client[0],
              " EXECUTE PROCEDURE P_ASHOULDGET('A', 'U1', 0, 'C1', '','2024-05-31', '80','备注',0, "
              "'0','经手','op','2024-06-01','-1', 0, '', -1,'');");
    EXPECT_EQ(client[1], " update aShouldGet set sGet_Amt = '100.5',GetRemark = '备注',Get_ComName = "
                         "'C0',sReal_Amt='20',HandleMan = '经手' where ComUnit_ID='U1' and GetOrder_ID=7;");
    EXPECT_EQ(client[2], " update aShouldGet set sGet_Amt = '0',GetRemark = '备注',Get_ComName = "
                         "'C0',sReal_Amt='0',HandleMan = '经手' where ComUnit_ID='U1' and GetOrder_ID=12;");
    const QStringList supplier = finance::OpeningSaveStatements(tab(finance::SupplierOpeningSide()));
    ASSERT_EQ(supplier.size(), 3);
    EXPECT_EQ(supplier[0], " EXECUTE PROCEDURE P_aSupplierPay('A', 'U1', 0,'C1','','2024-05-31','80','备注', "
                           "0,'经手','0','op', '2024-06-01', '-1', 0, '', -1);");
    EXPECT_EQ(supplier[1], " update aSupplierPay set sPay_Amt = '100.5',pReal_Amt='20',SupRemark = "
                           "'备注',Supplier_Com = 'C0',HandleMan = '经手' where ListNo ='7' and "
                           "ComUnit_ID='U1' ;");
}

TEST(IniAmtSql, SqlServerBatchesOfAnOpeningSave) {
    SqlServerTexts texts;
    OpeningSave updatesOnly = tab(finance::ClientOpeningSide());
    updatesOnly.rows.removeAt(1);
    const auto batch = [](const OpeningSave& s) {
        return TDBVar::BillSaveBatchSql(finance::BuildOpeningSaveRequest(s), true);
    };
    ExpectGoldenFiles("finance/opening", {{"receivables", batch(tab(finance::ClientOpeningSide(), "C'1"))},
                                          {"payables", batch(tab(finance::SupplierOpeningSide(), "S'1"))},
                                          {"updates-only", batch(updatesOnly)}});
    EXPECT_EQ(finance::BuildOpeningSaveRequest(updatesOnly).batchRefusals,
              QStringList{finance::OpeningChangedText});
}

// Each later row of a partner listed twice is asked about once.
TEST(IniAmtSql, EveryLaterDuplicateIsAskedAboutOnce) {
    const QList<OpeningRow> rows = {row("A", "0", "0"), row("B", "0", "0"), row("A", "0", "0"),
                                    OpeningRow(),       row("A", "0", "0"), row("B ", "0", "0")};
    QStringList pairs;
    for (const finance::OpeningDuplicate& d : finance::OpeningDuplicates(rows))
        pairs << QString("%1-%2").arg(d.first).arg(d.second);
    EXPECT_EQ(pairs.join(' '), "1-3 1-5 2-6 3-5");
    EXPECT_EQ(finance::OpeningDuplicateQuestion(finance::SupplierOpeningSide(), {2, 6}, "名B"),
              "第2行和6行的供应商重复，\r\n均为名B，继续吗？");
}

// A read that fails is told with its statement, never shown as a tab
// without partners.
TEST(IniAmtSql, AFailedReadNamesItsStatement) {
    const finance::OpeningSide& side = finance::ClientOpeningSide();
    const QString rowsSql = finance::OpeningRowsSql(side, "U1");
    const finance::SettlementReader reader = [&](const QString& sql, QString* error) {
        if (sql != rowsSql)
            return std::optional<QList<QStringList>>(QList<QStringList>{{"C1", "张三"}});
        *error = "lost connection";
        return std::optional<QList<QStringList>>();
    };
    QString failedSql, error;
    EXPECT_FALSE(finance::ReadOpeningRows(side, "U1", {}, reader, &failedSql, &error));
    EXPECT_EQ(failedSql, rowsSql);
    EXPECT_EQ(error, "lost connection");
}

} // namespace ini_amt_sql_test
