// The batch entry of clients without its window, on a real database: the
// checks in their order, the code completion, the numbering counted on with
// its retry, the stop at a failing row, and the statement's SQL Server text.

#include "partners/ClientBat/ClientBatSql.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"

#include "BatchCellsFixture.h"
#include "support/ChainDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace client_bat_sql_test {

using namespace partners::ClientCol;

// Cells with every client column, shown as the batch form shows them.
partners::BatchCells clientCells(int dataRows) {
    return emptyBatchCells(dataRows, Count, partners::ClientBatShownColumns());
}

class ClientBatSqlTest : public testing::Test {
  protected:
    // The client and code tables are emptied, so existing rows and code numbering start from known
    // contents.
    ClientBatSqlTest() {
        TDBVar::FillSqlLang();
        TDBVar::state().CurComUnit_ID = "1";
        for (const char* table :
             {"aClient", "cProvince", "cCity", "cCardType", "cBalanceMode", "cCertifiType", "cEnrollment"})
            database.exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    }
    ~ClientBatSqlTest() override { TDBVar::resetState(); }

    // Checks, completes the codes and saves, as the form's Save does.
    partners::BatchSaveResult checkAndSave(partners::BatchCells& cells,
                                           const partners::BatchProgress& progress = {}) {
        // A check or completion with nothing to stop returns an empty result. The progress
        // callback is handed to the save, which calls it with a row number.
        EXPECT_FALSE(partners::CheckClientBatRows(cells, "业务员", "1"));
        EXPECT_FALSE(completion.complete(cells, partners::ClientBatCodePairs()));
        return partners::SaveClientBatRows(cells, context, progress);
    }
    QString scalar(const QString& sql) { return database.scalar(sql); }

    ChainDatabase database;
    partners::CodeCompletion completion;
    // Unit 1, client type 01, input date 2026-03-01 and input man 店长, as they appear in the
    // statement in the last test.
    partners::ClientBatContext context{"1", "01", "2026-03-01", "店长"};
};

TEST_F(ClientBatSqlTest, EachCheckStopsOnItsCellWithItsBox) {
    // Each case puts one bad cell beside a valid name and expects the check to stop on that cell,
    // with its boxes shown as kind:text in order. The certificate type is ten Chinese characters
    // and an A: counted two per character it is 21, one over the limit of 20. The 10^14 discount
    // first breaks the 13-digit bound, then fails the discount check.
    const struct {
        const char* name;
        std::function<void(partners::BatchCells&)> fill;
        QStringList boxes; // kind: text
        int row;
        int column;
    } cases[] = {
        {"row 1 empty", [](auto& c) { c.set(2, Name, "张三"); }, {"Warning:第一行必须输入客户！"}, 1, Name},
        {"month 13",
         [](auto& c) { c.set(2, BirthDay, "20261301"); },
         {"Error:" + TMVars::DateErrorText},
         2,
         BirthDay},
        {"id card of 16",
         [](auto& c) { c.set(2, IdCard, "1234567890123456"); },
         {"Warning:身份证号只能15位或18位！"},
         2,
         IdCard},
        {"certificate type of 21 bytes",
         [](auto& c) { c.set(2, CertifiType, "证件类型证件类型证件类A"); },
         {"Warning:证件类型超长，最长20位！"},
         2,
         CertifiType},
        {"discount 1.2.3",
         [](auto& c) { c.set(2, Agio, "1.2.3"); },
         {"Warning:默认折扣率录入错误！"},
         2,
         Agio},
        {"discount 10^14",
         [](auto& c) { c.set(2, Agio, "100000000000000"); },
         {"Error:数字越界，数字不能大于9999999999999", "Warning:默认折扣率录入错误！"},
         2,
         Agio},
        {"salesman word",
         [](auto& c) { c.set(2, Seller, "12345678901"); },
         {"Warning:业务员超长，最长10位！"},
         2,
         Seller},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        partners::BatchCells cells = clientCells(3);
        // Row 1 gets a name in every case except the one about an empty first row.
        if (QLatin1String(test.name) != QLatin1String("row 1 empty"))
            cells.set(1, Name, "李四");
        cells.set(2, Name, "张三");
        test.fill(cells);
        database.messages.port.shown.clear();
        // One OK is queued for each expected box.
        for (int i = 0; i < test.boxes.size(); ++i)
            database.messages.port.answer(ui::AnswerOk);
        // A stop comes back as row and column; the label 业务员 passed in names the salesman column
        // in its box.
        const auto stop = partners::CheckClientBatRows(cells, "业务员", "1");
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->row, test.row);
        EXPECT_EQ(stop->column, test.column);
        QStringList shown;
        for (const auto& box : database.messages.port.shown)
            shown << box.kind + ":" + box.text;
        EXPECT_EQ(shown, test.boxes);
    }
}

// Rows that pass: no id card, a 15- or 18-digit one, and the over-long certificate type when its
// column is hidden.
TEST_F(ClientBatSqlTest, PassingRowsGetCompletedDatesAndNormalisedNumbers) {
    const struct {
        const char* idCard;
        const char* certifiType;
        bool certifiShown;
    } passing[] = {{"", "", true},
                   {"123456789012345", "", true},
                   {"123456789012345678", "", true},
                   {"", "证件类型证件类型证件类A", false}};
    for (const auto& test : passing) {
        SCOPED_TRACE(test.idCard);
        partners::BatchCells cells = clientCells(2);
        cells.shown[CertifiType] = test.certifiShown;
        cells.set(1, Name, " 张三 ");
        cells.set(1, IdCard, test.idCard);
        cells.set(1, CertifiType, test.certifiType);
        cells.set(1, BirthDay, "20260315");
        // Passing the check also fills the row. The birthday 20260315 becomes 2026-03-15, and the
        // empty start date, card type and discount get 1900-01-01, 0 and 0.
        EXPECT_FALSE(partners::CheckClientBatRows(cells, "业务员", "1"));
        EXPECT_EQ(cells.text(1, BirthDay), "2026-03-15");
        EXPECT_EQ(cells.text(1, StartCo), "1900-01-01");
        EXPECT_EQ(cells.text(1, CardTypeId), "0");
        EXPECT_EQ(cells.text(1, Agio), "0");
        EXPECT_EQ(cells.text(2, StartCo), "") << "a row without a name is left alone";
    }
}

// Unit 1 holds card 880001 and unit 2 holds 880009.
TEST_F(ClientBatSqlTest, ACardShownTwiceOrHeldInTheUnitStopsBeforeAnythingIsWritten) {
    database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, Leaguer_Card) values "
                  "('1', '01000001', '老会员', '880001')");
    database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, Leaguer_Card) values "
                  "('2', '01000001', '别店会员', '880009')");
    const struct {
        const char* name;
        QStringList cards;
        std::optional<int> stopRow;
    } cases[] = {
        {"twice in the grid", {"880002", "880003", "880002"}, 3},
        {"held in the unit", {"880002", "880001", ""}, 2},
        {"another unit's card", {"880009", "", ""}, std::nullopt},
    };
    // A card repeated in the grid stops at its second row, and a card held in unit 1 stops at its
    // row. Unit 2's card passes. A box is queued only for a stop.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        partners::BatchCells cells = clientCells(3);
        for (int row = 1; row <= 3; ++row) {
            cells.set(row, Name, QString("客户%1").arg(row));
            cells.set(row, Card, test.cards[row - 1]);
            cells.set(row, Province, "新省");
        }
        if (test.stopRow)
            database.messages.port.answer(ui::AnswerOk);
        const auto stop = partners::CheckClientBatRows(cells, "业务员", "1");
        ASSERT_EQ(stop.has_value(), test.stopRow.has_value());
        if (stop) {
            EXPECT_EQ(stop->row, *test.stopRow);
            EXPECT_EQ(stop->column, Card);
            EXPECT_EQ(database.messages.port.shown.last().text, "此会员卡号已存在，请输入其它卡号！");
        }
        // The check writes no code: the province 新省 is still absent.
        EXPECT_EQ(scalar("select count(*) from cProvince"), "0");
    }
}

TEST_F(ClientBatSqlTest, CodeCompletionFindsOrMakesEveryCode) {
    // Known codes: provinces 05 and 07, city 07001 under 07, card type 7 and balance mode 3.
    database.exec("insert into cProvince (Province_ID, Province_Name) values ('05', '浙江')");
    database.exec("insert into cProvince (Province_ID, Province_Name) values ('07', '江苏')");
    database.exec("insert into cCity (City_ID, City_Name, Province_ID) values ('07001', '南京', '07')");
    database.exec("insert into cCardType (CardType_ID, CardType_Name) values (7, '金卡')");
    database.exec("insert into cBalanceMode (BalanceMode_ID, BalanceMode_Name) values (3, '月结')");
    partners::BatchCells cells = clientCells(5);
    const char* rows[][5] = {
        // name, province, city, card type, balance mode
        {"甲", "浙江", "杭州", "银卡", "现结"},
        {"乙", "浙江", "宁波", "金卡", "月结"},
        {"丙", "浙江", "南京", "银卡", ""},
        {"丁", "", "无省城", "", ""},
    };
    for (int row = 1; row <= 4; ++row) {
        cells.set(row, Name, rows[row - 1][0]);
        cells.set(row, Province, rows[row - 1][1]);
        cells.set(row, City, rows[row - 1][2]);
        cells.set(row, CardType, rows[row - 1][3]);
        cells.set(row, BalanceMode, rows[row - 1][4]);
    }
    cells.set(5, Province, "无名行的省");
    ASSERT_FALSE(completion.complete(cells, partners::ClientBatCodePairs()));
    const auto codes = [&cells](int row) {
        return QStringList{cells.text(row, ProvinceId), cells.text(row, CityId), cells.text(row, CardTypeId),
                           cells.text(row, BalanceModeId)};
    };
    // New cities take their province code and a three-digit serial, 05001 then 05002. A new card
    // type or balance mode takes one more than the highest, 8 and 4.
    EXPECT_EQ(codes(1), (QStringList{"05", "05001", "8", "4"}));
    EXPECT_EQ(codes(2), (QStringList{"05", "05002", "7", "3"}));
    EXPECT_EQ(codes(3), (QStringList{"05", "07001", "8", ""})) << "a city known under another province";
    // Without a province, a new city gets only the serial 001 and no province code.
    EXPECT_EQ(codes(4), (QStringList{"", "001", "", ""}));
    // Row 5 has no name, so its province is not added.
    EXPECT_EQ(scalar("select count(*) from cProvince where Province_Name = '无名行的省'"), "0");
    EXPECT_EQ(scalar("select Province_ID || '/' || City_Name from cCity where City_ID = '05002'"), "05/宁波");
    // 银卡 is named in two rows but added once.
    EXPECT_EQ(scalar("select count(*) from cCardType where CardType_Name = '银卡'"), "1");

    // A new table's first codes.
    partners::BatchCells fresh = clientCells(1);
    fresh.set(1, Name, "戊");
    fresh.set(1, Enrollment, "新会员");
    fresh.set(1, CertifiType, "护照");
    database.exec("delete from cProvince");
    fresh.set(1, Province, "新疆");
    ASSERT_FALSE(partners::CodeCompletion().complete(fresh, partners::ClientBatCodePairs()));
    // With the tables empty, the first province and enrollment codes are 01 and the first
    // certificate type is 1.
    EXPECT_EQ(fresh.text(1, ProvinceId), "01");
    EXPECT_EQ(fresh.text(1, EnrollmentId), "01");
    EXPECT_EQ(fresh.text(1, CertifiTypeId), "1");
}

// The highest stored id is 01000007.
TEST_F(ClientBatSqlTest, IdsRunOnFromTheStoredHighestAndEveryCellIsStoredAsWritten) {
    database.exec("insert into aClient (ComUnit_ID, Client_ID, ClientType_ID, Client_Name) values "
                  "('1', '01000007', '01', '老客户')");
    partners::BatchCells cells = clientCells(4);
    const QString written = QStringLiteral("O'Hara (张), Ltd");
    cells.set(1, Name, written);
    cells.set(2, Name, "李四");
    cells.set(4, Name, "王五");
    cells.set(4, Remark, "a,b'c");
    // Row 3 has no name and is skipped, so savedRows lists grid rows 1, 2 and 4, and the ids run
    // 01000008 to 01000010.
    const partners::BatchSaveResult result = checkAndSave(cells);
    EXPECT_FALSE(result.stop);
    EXPECT_EQ(result.savedRows, (QVector<int>{1, 2, 4}));
    EXPECT_EQ(scalar("select list(Client_ID, ',') from (select Client_ID from aClient where Client_ID > "
                     "'01000007' order by Client_ID)"),
              "01000008,01000009,01000010");
    // The quote, comma and brackets reach the column as typed.
    EXPECT_EQ(scalar("select Client_Name from aClient where Client_ID = '01000008'"), written);
    EXPECT_EQ(scalar("select Remark from aClient where Client_ID = '01000010'"), "a,b'c");
    // A row without a birthday stores 1900-01-01.
    EXPECT_EQ(scalar("select cast(BirthDay as date) from aClient where Client_ID = '01000009'"),
              "1900-01-01");
    // Each row stores the code status 使用, the card status Y and the context's input man.
    EXPECT_EQ(scalar("select trim(Code_Status) || Card_Status || Input_Man1 from aClient where Client_ID = "
                     "'01000009'"),
              "使用Y店长");
}

TEST_F(ClientBatSqlTest, AFailingRowStopsTheSaveAndASecondSaveStoresEveryClientOnce) {
    // The trigger refuses any client named 坏 with an exception, so row 2's insert fails.
    database.exec("create exception E_BATCH_TEST 'refused'");
    database.exec("create trigger T_BATCH_TEST for aClient before insert as begin "
                  "if (new.Client_Name = '坏') then exception E_BATCH_TEST; end");
    partners::BatchCells cells = clientCells(3);
    for (int row = 1; row <= 3; ++row) {
        cells.set(row, Name, QString("客户%1").arg(row));
        cells.set(row, Province, "新省");
    }
    cells.set(2, Name, "坏");
    database.messages.port.answer(ui::AnswerOk);
    partners::BatchSaveResult result = checkAndSave(cells);
    // The save stops at row 2 after one box, keeping row 1 stored and the province made for the
    // batch.
    ASSERT_TRUE(result.stop);
    EXPECT_EQ(result.stop->row, 2);
    EXPECT_EQ(result.savedRows, QVector<int>{1});
    EXPECT_EQ(database.messages.port.shown.size(), 1);
    EXPECT_EQ(scalar("select count(*) from cProvince where Province_Name = '新省'"), "1");

    // Removing the saved row leaves the title and two rows. The first column is renumbered, so 坏
    // is now row 1.
    partners::RemoveSavedRows(cells, result.savedRows);
    ASSERT_EQ(cells.rowCount(), 3);
    EXPECT_EQ(cells.text(1, Name), "坏");
    EXPECT_EQ(cells.text(1, 0), "1");
    cells.set(1, Name, "好");
    // The second save stores the two remaining rows, three clients in all, with no name stored
    // twice.
    result = checkAndSave(cells);
    EXPECT_FALSE(result.stop);
    EXPECT_EQ(scalar("select count(*) from aClient"), "3");
    EXPECT_EQ(scalar("select count(distinct Client_Name) from aClient"), "3");
}

// Rows 1 to 3 would get 01000001 to 01000003.
TEST_F(ClientBatSqlTest, AnIdTakenMeanwhileIsRenumberedWithoutABox) {
    partners::BatchCells cells = clientCells(3);
    for (int row = 1; row <= 3; ++row)
        cells.set(row, Name, QString("客户%1").arg(row));
    // Another workstation's connection takes the id the next row would get.
    QSqlDatabase other = QSqlDatabase::cloneDatabase(database.database.connection(), "other workstation");
    ASSERT_TRUE(other.open()) << other.lastError().text().toStdString();
    // After row 1, the other connection takes 01000002, the id row 2 would get next.
    const partners::BatchSaveResult result = checkAndSave(cells, [&other](int row, int) {
        if (row == 1) {
            EXPECT_TRUE(QSqlQuery(other).exec("insert into aClient (ComUnit_ID, Client_ID, ClientType_ID, "
                                              "Client_Name) values ('1', '01000002', '01', '别的工作站')"));
        }
    });
    other.close();
    EXPECT_FALSE(result.stop);
    EXPECT_EQ(result.savedRows, (QVector<int>{1, 2, 3}));
    // Row 2 moves on to 01000003 and row 3 to 01000004, and no box is shown.
    EXPECT_EQ(scalar("select list(Client_Name || '=' || Client_ID, ',') from (select * from aClient order by "
                     "Client_ID)"),
              "客户1=01000001,别的工作站=01000002,客户2=01000003,客户3=01000004");
    EXPECT_TRUE(database.messages.port.shown.isEmpty());
}

TEST_F(ClientBatSqlTest, TheSqlServerStatementOfOneRow) {
    // The statement is built with SQL Server's dialect. The check first fills the row's defaults,
    // and the id is set by hand because no save runs.
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    partners::BatchCells cells = clientCells(1);
    cells.set(1, Name, " 王'五 ");
    cells.set(1, Tel, "123");
    cells.set(1, Card, "880001");
    cells.set(1, ProvinceId, "05");
    cells.set(1, CityId, "05001");
    EXPECT_FALSE(partners::CheckClientBatRows(cells, "业务员", "1"));
    cells.set(1, Id, "01000001");
    const QString sql = partners::BuildClientBatInsertSql(cells.rows[1], context);
    TrSetup.DBKind = "FB";
    // The name comes trimmed with its quote doubled, and C_Abbr is WW. Text columns are quoted
    // even when they hold 0; only CardAdd_Amt and CardRemain_Amt are bare numbers.
    EXPECT_EQ(
        sql,
        " insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,Tel,Post_Addr,E_Mail,Fax,PostNo,"
        "Remark,Sex,BirthDay,IDcard,Leaguer_Card,Province_ID,City_ID,Enrollment_ID,EnrollmentBeg_Date,"
        "EnrollmentEnd_Date,EduDegree_ID,Metier_ID,FamilyStructrue_ID,FamilyMInclude_ID,Input_Date,"
        "Input_Man1,C_Abbr,C_Seller,Client_Bank,Bank_AccNo,Tick_Level,License_No,StartCo_Date,Agio_Rate,"
        "linkMan_Name,Web_Addr,CardType_ID,Car_Type,Car_No,Mobile,BalanceMode_ID,Aim_Addr,Receive_Man,"
        "Pact_Prefix,Client_Property,CertifiType_ID,GSPEnd_Date,PermitEnd_Date,LicenseEnd_Date,GSP_No,"
        "Cn_Birth,Birth_Cal,Client_Kind,Client_Com,Client_Duty,Ill_His,Card_Status,CardAdd_Amt,"
        "CardRemain_Amt,Permit_No,Law_Man,Biz_Range,Code_Status)  values('1','01000001','01','王''五','123',"
        "'','','','','','','','','880001','05','05001','','','','','','','','2026-03-01','店长','WW','','',"
        "'','','','','0','','','0','','','','0','','','','','0','','','','','','','','','','','Y',0,0,'','',"
        "'','使用')");
}

} // namespace client_bat_sql_test
