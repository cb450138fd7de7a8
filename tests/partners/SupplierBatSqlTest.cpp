// The batch entry of suppliers without its window, on a real database: its
// own checks, the supply types and provinces found or made, the ids and own
// numbers counted on, and the statement's SQL Server text.

#include "partners/SupplierBat/SupplierBatSql.h"

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"

#include "BatchCellsFixture.h"
#include "support/ChainDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace supplier_bat_sql_test {

using namespace partners::SupplierCol;

// Exercises the batch supplier entry's checks, code completion, saving and SQL building directly
// on a grid of cells, with no window. Each case fills a BatchCells grid whose data rows start at 1
// and runs CheckSupplierBatRows, which returns the row and column to stop on and shows one message
// box. Otherwise checkAndSave completes the codes and writes the rows, which are read back with
// Firebird list() queries. The last test switches the dialect to SQL Server only to build one
// insert statement.
class SupplierBatSqlTest : public testing::Test {
  protected:
    SupplierBatSqlTest() {
        TDBVar::FillSqlLang();
        TDBVar::state().CurComUnit_ID = "1";
        // Each test starts with no suppliers, provinces or supply types, so ids and own numbers
        // count from the first.
        for (const char* table : {"cSupplierCom", "cProvince", "cSupplyType"})
            database.exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    }
    ~SupplierBatSqlTest() override { TDBVar::resetState(); }

    partners::BatchCells cells(int dataRows) {
        return emptyBatchCells(dataRows, Count, partners::SupplierBatShownColumns());
    }
    // A save is attempted only after the checks find no stop and code completion reports nothing;
    // either failure is recorded as a failed expectation.
    partners::BatchSaveResult checkAndSave(partners::BatchCells& grid) {
        EXPECT_FALSE(partners::CheckSupplierBatRows(grid));
        EXPECT_FALSE(partners::CodeCompletion().complete(grid, partners::SupplierBatCodePairs()));
        return partners::SaveSupplierBatRows(grid, context);
    }
    QString scalar(const QString& sql) { return database.scalar(sql); }

    ChainDatabase database;
    // Unit, input date and input man written into every saved row; the SQL Server statement below
    // shows them as '1', '2026-03-01' and '店长'.
    partners::SupplierBatContext context{"1", "2026-03-01", "店长"};
};

TEST_F(SupplierBatSqlTest, EachCheckStopsOnItsCellWithItsBox) {
    const struct {
        const char* name;
        bool useSupplyType;
        std::function<void(partners::BatchCells&)> fill;
        QString box;
        int row;
        int column;
    } cases[] = {
        {"row 1 empty", false, [](auto& c) { c.set(1, Name, " "); }, "第一行必须输入！", 1, Name},
        {"capital no number", false, [](auto& c) { c.set(2, RegAmt, "1.2.3"); }, "注册资金录入错误！", 2,
         RegAmt},
        {"bad date", false, [](auto& c) { c.set(2, PermitEnd, "2026-02-30"); }, TMVars::DateErrorText, 2,
         PermitEnd},
        {"empty type while shown", true, [](auto& c) { c.set(2, SupplyType, " "); }, "供应商类别不能为空！",
         2, SupplyType},
        {"empty province while shown", true, [](auto& c) { c.set(2, Province, ""); }, "省份不能为空！", 2,
         Province},
        {"authorised person of 61 bytes", false, [](auto& c) { c.set(2, ImPowerMan, QString(61, 'a')); },
         "授权委托书人超长，最长60位！", 2, ImPowerMan},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TSysPara.UseSupplyType = test.useSupplyType ? "Y" : "N";
        partners::BatchCells grid = cells(2);
        // Both rows are first made valid, so the single broken cell decides where the check stops;
        // row 1 blanked to a space shows that whitespace counts as empty.
        for (int row = 1; row <= 2; ++row) {
            grid.set(row, Name, "供应商");
            grid.set(row, SupplyType, "厂家");
            grid.set(row, Province, "北京");
        }
        test.fill(grid);
        database.messages.port.shown.clear();
        database.messages.port.answer(ui::AnswerOk);
        const auto stop = partners::CheckSupplierBatRows(grid);
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->row, test.row);
        EXPECT_EQ(stop->column, test.column);
        ASSERT_EQ(database.messages.port.shown.size(), 1);
        EXPECT_EQ(database.messages.port.shown[0].text, test.box);
    }
}

TEST_F(SupplierBatSqlTest, WithoutSupplyTypesTheCodesStayEmptyAndAZeroDateIsTheEmptyDate) {
    TSysPara.UseSupplyType = "N";
    partners::BatchCells grid = cells(2);
    grid.set(1, Name, "甲供应");
    // StartCo 0 is stored as 1900-01-01, the empty date, while 20270101 in row 2 becomes
    // 2027-01-01.
    grid.set(1, StartCo, "0");
    grid.set(1, PayEndDays, "30");
    grid.set(2, Name, "乙供应");
    grid.set(2, LicenseEnd, "20270101");
    const partners::BatchSaveResult result = checkAndSave(grid);
    EXPECT_FALSE(result.stop);
    // With no types or provinces the ids run 0300001, 0300002 and the own number is a three-digit
    // count alone: 001, 002.
    EXPECT_EQ(scalar("select list(SupplierCom_ID || '/' || SupplyType_ID || '/' || Province_ID || '/' || "
                     "SupplySelf_ID, ',') from (select * from cSupplierCom order by SupplierCom_ID)"),
              "0300001///001,0300002///002");
    EXPECT_EQ(scalar("select cast(StartCo_Date as date) from cSupplierCom where SupplierCom_ID = '0300001'"),
              "1900-01-01");
    EXPECT_EQ(
        scalar("select cast(LicenseEnd_Date as date) from cSupplierCom where SupplierCom_ID = '0300002'"),
        "2027-01-01");
    // Pay days and level concatenated: 30 and the default level 03 give 3003.
    EXPECT_EQ(
        scalar("select csPay_EndDays || Supplier_Level from cSupplierCom where SupplierCom_ID = '0300001'"),
        "3003");
}

TEST_F(SupplierBatSqlTest, OwnNumbersRunOnPerSupplyTypeAndProvince) {
    TSysPara.UseSupplyType = "Y";
    database.exec("insert into cSupplyType (SupplyType_ID, SupplyType_Name) values ('01', '厂家')");
    database.exec("insert into cProvince (Province_ID, Province_Name) values ('11', '北京')");
    // The existing supplier holds own number 0111004 (type 01, province 11, count 004) and id
    // 0300004.
    database.exec(
        "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name, Supplier_Level, "
        "SupplyType_ID, Province_ID, SupplySelf_ID) values ('1', '0300004', '老', '03', '01', '11', "
        "'0111004')");
    partners::BatchCells grid = cells(4);
    const char* rows[][3] = {
        {"甲", "厂家", "北京"}, {"乙", "批发", "北京"}, {"丙", "厂家", "北京"}, {"丁", "批发", "上海"}};
    for (int row = 1; row <= 4; ++row) {
        grid.set(row, Name, rows[row - 1][0]);
        grid.set(row, SupplyType, rows[row - 1][1]);
        grid.set(row, Province, rows[row - 1][2]);
    }
    const partners::BatchSaveResult result = checkAndSave(grid);
    EXPECT_FALSE(result.stop);
    // 甲 and 丙 share 厂家/北京 and continue 0111004 as 005 and 006. 批发 becomes new type 02 and 上海 new
    // province 12, each new pair starting at 001, while the ids continue after 0300004 in row
    // order.
    EXPECT_EQ(
        scalar("select list(SupplierCom_Name || '=' || SupplierCom_ID || '/' || SupplySelf_ID, ',') from "
               "(select * from cSupplierCom where SupplierCom_Name <> '老' order by SupplierCom_ID)"),
        "甲=0300005/0111005,乙=0300006/0211001,丙=0300007/0111006,丁=0300008/0212001");
    EXPECT_EQ(scalar("select list(SupplyType_ID || SupplyType_Name) from cSupplyType"), "01厂家,02批发");
}

TEST_F(SupplierBatSqlTest, TheSqlServerStatementOfOneRow) {
    // The dialect is picked from DBKind when the SQL language is filled, so FillSqlLang must run
    // again after the switch.
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    partners::BatchCells grid = cells(1);
    grid.set(1, Name, "甲'供 ");
    grid.set(1, StartCo, "0");
    grid.set(1, Tel, "(010) 1,2");
    EXPECT_FALSE(partners::CheckSupplierBatRows(grid));
    // The statement reads the id and own number from the row, so they are set by hand here.
    grid.set(1, Id, "0300001");
    grid.set(1, SelfId, "001");
    const QString sql = partners::BuildSupplierBatInsertSql(grid.rows[1], context);
    // DBKind is set back to FB before comparing, leaving the later tests on that kind.
    TrSetup.DBKind = "FB";
    // The name is trimmed and its apostrophe doubled, and empty pay days and registered capital
    // become '0'. StartCo 0 becomes an empty string, the level is 03 and the status 使用.
    EXPECT_EQ(
        sql,
        " insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,"
        "linkMan_Name,Tel,Mobile,Post_Addr,PostNo,E_Mail,Fax,Chair_Man,Provider_Bank,Bank_AccNo,Fax_No,"
        "WebAddr,Reg_Amt,License_No,Deal_Item,StartCo_Date,Input_Man,Input_Date,Remark,S_Seller,"
        "Supplier_Level,Permit_No,GSP_No,SupplyType_ID,Province_ID,SupplySelf_ID,GSPEnd_Date,"
        "PermitEnd_Date,LicenseEnd_Date,Code_Status,ImPower_Man,ImPower_Date)  values('1','0300001',"
        "'甲''供','0','JG','','(010) 1,2','','','','','','','','','','','0','','','','店长','2026-03-01',"
        "'','','03','','','','','001','','','','使用','','')");
}

} // namespace supplier_bat_sql_test
