// Two connections through the server save a paper each at once, a
// quotation of one unit or a contract of one buyer: the second waits for the
// unit's lock while the first holds its transaction open with its rows
// written, and then draws the next number. The preview both forms showed is
// the same; the saved numbers are not.

#include "server/SharedDatabase.h"

#include "core/records/TrSetup.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlLang.h"
#include "documents/BillSave.h"
#include "platform/db/Connection.h"
#include "sales/OutPrice/OutPriceSql.h"
#include "sales/aPact/aPactSql.h"

#include <QSqlError>

#include <gtest/gtest.h>

namespace papers_saved_at_once_test {

outprice::Quotation threeLines(const QString& remark) {
    outprice::Quotation q;
    q.unitId = "U1";
    q.date = QDate(2024, 6, 1);
    q.bizTypeId = "2";
    q.clientTypeId = "01";
    q.clientId = "C1";
    q.dutyName = "张三";
    q.remark = remark;
    q.operatorName = "op";
    q.inputDate = "2024-06-01";
    for (const char* goods : {"G1", "G2", "G3"})
        q.lines << outprice::QuotationLine{goods, "1", "10", "1", "10", {}, {}};
    q.total = TMVars::Money::fromText("30");
    return q;
}

apact::Contract twoLineContract(const QString& remark) {
    apact::Contract c;
    c.unitId = "U1";
    c.date = QDate(2024, 6, 1);
    c.pactName = "购销合同";
    c.supplierComId = "U1";
    c.clientTypeId = "01";
    c.clientId = "C1";
    c.bizTypeId = "2";
    c.remark = remark;
    c.operatorName = "op";
    c.inputDate = "2024-06-01";
    c.lines = {{"G1", "1", "10", "1", "10", {}, {}, {}}, {"G2", "2", "10", "1", "10", {}, {}, {}}};
    c.total = TMVars::Money::fromText("30");
    return c;
}

// Both saves go through; the first holds its rows written until the second
// waits for the unit's lock.
SavedAtOnce saveAtOnce(SharedDatabase& db, const TDBVar::BillSaveRequest& first,
                       const TDBVar::BillSaveRequest& second) {
    const SavedAtOnce run = saveTwoAtOnce(db, first, second);
    EXPECT_TRUE(run.held);
    EXPECT_TRUE(run.waited) << "the second save did not wait for the first";
    EXPECT_TRUE(run.results[0].saved) << run.results[0].error.toStdString();
    EXPECT_TRUE(run.results[1].saved) << run.results[1].error.toStdString();
    return run;
}

class PapersSavedAtOnce : public ::testing::Test {
  protected:
    PapersSavedAtOnce() {
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
    }
    SharedDatabase db;
};

TEST_F(PapersSavedAtOnce, TwoQuotationsOfOneUnitGetTwoNumbersAndAreBothComplete) {
    ASSERT_EQ(db.error, QString());
    db.exec(
        "insert into cComUnit (ComUnit_ID, ComUnit_Name, Price_Fmt) values ('U1', '一店', 'BJ;YYMMDD001')");
    const SavedAtOnce run = saveAtOnce(db, outprice::BuildOutPriceSaveRequest(threeLines("first")),
                                       outprice::BuildOutPriceSaveRequest(threeLines("second")));
    EXPECT_EQ(run.results[0].number, "BJ240601001");
    EXPECT_EQ(run.results[1].number, "BJ240601002");
    EXPECT_EQ(db.scalar("select list(r, '; ') from (select trim(Price_No) || ' ' || Remark || ' ' || "
                        "count(*) || ' ' || min(RowNo) || '-' || max(RowNo) || ' ' || "
                        "cast(sum(Sum_Amt) as integer) as r from aOutPrice group by Price_No, Remark "
                        "order by Price_No)"),
              "BJ240601001 first 3 1-3 30; BJ240601002 second 3 1-3 30");
    EXPECT_EQ(db.scalar("select count(distinct List_No) from aOutPrice"), "6");
}

// Numbered by the buyer's prefix and the year.
TEST_F(PapersSavedAtOnce, TwoContractsOfOneBuyerGetTwoNumbersAndAreBothComplete) {
    ASSERT_EQ(db.error, QString());
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");
    db.exec(
        "update or insert into sPaEx (Para_ID, Para_Name) values ('PactFmtClient', 'Y') matching (Para_ID)");
    db.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, Pact_Prefix) values ('U1', 'C1', "
            "'西湖茶社', "
            "'HT')");
    const SavedAtOnce run = saveAtOnce(db, apact::BuildPactSaveRequest(twoLineContract("first")),
                                       apact::BuildPactSaveRequest(twoLineContract("second")));
    EXPECT_EQ(run.results[0].number, "HT240001");
    EXPECT_EQ(run.results[1].number, "HT240002");
    EXPECT_EQ(db.scalar("select list(r, '; ') from (select trim(Pact_No) || ' ' || Remark || ' ' || "
                        "count(*) || ' ' || min(RowNo) || '-' || max(RowNo) || ' ' || "
                        "cast(sum(Sum_Amt) as integer) as r from aPact group by Pact_No, Remark "
                        "order by Pact_No)"),
              "HT240001 first 2 1-2 30; HT240002 second 2 1-2 30");
}

} // namespace papers_saved_at_once_test
