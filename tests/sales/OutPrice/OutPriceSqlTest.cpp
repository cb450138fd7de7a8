// The quotation's save on an embedded database, run as the form runs it (one
// transaction through the bill save): numbering, RowNo and List_No, the
// total on the first row, a failure deep inside that leaves nothing, a
// modify, exact money and hostile text; the SQL Server batches as golden
// files.

#include "sales/OutPrice/OutPriceSql.h"
#include "../../documents/DocumentsFixture.h"
#include "core/records/CodeResult.h"
#include "core/records/Operator.h"
#include "documents/BillSave.h"
#include "support/GoldenFiles.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace outprice_sql_test {

using outprice::Quotation;
using outprice::QuotationLine;

// The line's agio is 1 and its unit price equals its price; an empty List_No marks it as a line
// not yet stored.
QuotationLine goods(const QString& id, const QString& quantity, const QString& price,
                    const QString& remark = {}) {
    return {id, quantity, price, "1", price, remark, {}};
}

// A new quotation of unit U1 for client C1 on 2008-03-05, its total the
// exact sum of its lines.
Quotation quotation(const QList<QuotationLine>& lines) {
    // The total is summed with Money::product, so the lines add up as exact decimals rather than
    // as doubles.
    Quotation q;
    q.unitId = "U1";
    q.date = QDate(2008, 3, 5);
    q.bizTypeId = "2";
    q.clientTypeId = "01";
    q.clientId = "C1";
    q.dutyName = "张三";
    q.remark = "报价";
    q.operatorName = "op";
    q.inputDate = "2008-03-05";
    q.lines = lines;
    // For example, lines of 2 × 10 and 3 × 5 give a total of 35.
    for (const QuotationLine& line : lines)
        q.total += TMVars::Money::product(line.quantity, line.unitPrice);
    return q;
}

// Line n costs n, so 120 lines total 1 + … + 120 = 7260; only the line numbered failingRow carries
// the "FAIL" remark.
Quotation manyLines(int count, int failingRow = 0) {
    QList<QuotationLine> lines;
    for (int row = 1; row <= count; ++row)
        lines << goods("G1", "1", QString::number(row), row == failingRow ? "FAIL" : QString());
    return quotation(lines);
}

// Unit U1 numbers its quotations "BJ" + YYMMDD + three digits; a save fails
// on a row whose line remark is "FAIL" when the trap is set.
struct QuotationDatabase : DocumentsDatabase {
    // Two units share the same format, so their quotations can have the same number, and each
    // unit's serials are counted apart. A server date of 2008-03-05 gives the 080305 in
    // BJ080305001.
    QuotationDatabase() {
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Price_Fmt) values ('U1', '总店', "
             "'BJ;YYMMDD001')");
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Price_Fmt) values ('U2', '分店', "
             "'BJ;YYMMDD001')");
        TsOperator.Operator_Name = "op";
        TMVars::state().ServerDateText = "2008-03-05";
    }
    ~QuotationDatabase() { TsOperator = {}; }

    // The trap is armed by the tests after any setup saves, so those saves go through.
    void setTrap() { failRowsRemarked("aOutPrice", "FAIL"); }

    // The request is built and run on the test connection through the same bill save the form
    // uses, in one transaction.
    TDBVar::BillSaveResult save(const Quotation& q) {
        TDBVar::ConnectionBillSaveRunner runner(database.connection());
        return TDBVar::RunBillSave(outprice::BuildOutPriceSaveRequest(q), runner);
    }

    // The saved quotation as the modify opener loads it, rows in RowNo order.
    Quotation loaded(const QString& number) {
        // Each row's List_No is carried into its line, so a later save updates the stored rows in
        // place rather than inserting new ones.
        Quotation q = quotation({});
        q.isNew = false;
        q.number = number;
        QSqlQuery query(database.connection());
        EXPECT_TRUE(query.exec("select List_No, trim(Material_ID), Price_Num, Retail_Price, Out_Agio, "
                               "UnitPrice, Row_Remark from aOutPrice where Price_No = '" +
                               number + "' order by RowNo"));
        while (query.next()) {
            QuotationLine line{query.value(1).toString(), query.value(2).toString(),
                               query.value(3).toString(), query.value(4).toString(),
                               query.value(5).toString(), query.value(6).toString(),
                               query.value(0).toString()};
            q.lines << line;
            q.total += TMVars::Money::product(line.quantity, line.unitPrice);
        }
        return q;
    }

    // One "RowNo goods quantity price total" a row of the number.
    QString rows(const QString& number) {
        // Values are cast for reading: the quantity to an integer, the price and the total to two
        // decimals.
        return scalar("select list(r, '; ') from (select RowNo || ' ' || trim(Material_ID) || ' ' || "
                      "cast(Price_Num as integer) || ' ' || cast(UnitPrice as numeric(18,2)) || ' ' || "
                      "cast(Sum_Amt as numeric(18,2)) as r from aOutPrice where Price_No = '" +
                      number + "' order by RowNo)");
    }
};

// The U1 row with List_No 41 sets the start of the unit's serials, and the U2 row with 900 is
// ignored, so row n gets List_No 41 + n.
TEST(OutPriceSql, AHundredAndTwentyLinesTakeOneNumberTheirRowNosAndTheUnitsNextSerials) {
    QuotationDatabase db;
    // Another quotation of the unit, and one of another unit with a higher
    // serial, which does not count.
    db.exec("insert into aOutPrice (ComUnit_ID, List_No, Price_No, RowNo, Material_ID) values "
            "('U1', 41, 'BJ070101001', 1, 'G9')");
    // The same number under unit U2 shows that numbering is kept per unit.
    db.exec("insert into aOutPrice (ComUnit_ID, List_No, Price_No, RowNo, Material_ID) values "
            "('U2', 900, 'BJ070101001', 1, 'G9')");
    // 120 lines are saved under one number, BJ080305001.
    const TDBVar::BillSaveResult result = db.save(manyLines(120));
    ASSERT_TRUE(result.saved) << result.error.toStdString();
    EXPECT_EQ(result.number, "BJ080305001");
    // Row n holds line n (price n), serial 41 + n; the total, 7260, on row 1 only.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || min(RowNo) || ' ' || max(RowNo) || ' ' || "
                        "min(List_No - RowNo) || ' ' || max(List_No - RowNo) || ' ' || "
                        "cast(max(abs(UnitPrice - RowNo)) as integer) || ' ' || count(distinct Price_No) "
                        "from aOutPrice where ComUnit_ID = 'U1' and Price_No = 'BJ080305001'"),
              "120 1 120 41 41 0 1");
    // 7260 = 120 × 121 / 2, stored on row 1 only; every other row holds 0.
    EXPECT_EQ(db.scalar("select list(RowNo || ':' || cast(Sum_Amt as integer)) from aOutPrice where "
                        "Price_No = 'BJ080305001' and Sum_Amt <> 0"),
              "1:7260");
    EXPECT_EQ(db.scalar("select list(distinct cast(Price_Date as date) || ' ' || oBizType_ID || ' ' || "
                        "trim(ClientType_ID) || ' ' || trim(Client_ID2) || ' ' || trim(Price_Name) || ' ' || "
                        "trim(Input_Man) || ' ' || cast(Input_Date as date) || ' ' || Remark || ' ' || "
                        "Price_State) from aOutPrice where Price_No = 'BJ080305001'"),
              "2008-03-05 2 01 C1 张三 op 2008-03-05 报价 N");
    // The next quotation of the day.
    EXPECT_EQ(db.save(manyLines(2)).number, "BJ080305002");
}

// Each case sets up the database, returns a quotation that fails under the trap, and gives the
// number under which that same quotation is expected to save once it is mended.
struct FailureCase {
    const char* name;
    // Sets up what was saved before and gives the quotation whose save fails.
    std::function<Quotation(QuotationDatabase&)> failing;
    QString numberAfter; // the number the same quotation, mended, is saved under
};

TEST(OutPriceSql, AFailureDeepInsideLeavesNothingAndUsesUpNoNumber) {
    // Both cases expect BJ080305001 afterwards: the failed new save used up no number, and the
    // modify keeps its own number.
    const QList<FailureCase> cases = {
        {"a new quotation failing at line 75 of 120", [](QuotationDatabase&) { return manyLines(120, 75); },
         "BJ080305001"},
        {"a modify whose added line fails after its stored lines were rewritten",
         [](QuotationDatabase& db) {
             // The 60 lines are saved before the trap is armed, so this save succeeds.
             EXPECT_TRUE(db.save(manyLines(60)).saved);
             Quotation q = db.loaded("BJ080305001");
             for (QuotationLine& line : q.lines)
                 line.quantity = "5";
             // The stored lines are changed to a quantity of 5 and a failing line is added; if the
             // failure rolls everything back, the stored rows keep their quantity of 1.
             q.lines << goods("G2", "1", "1", "FAIL");
             return q;
         },
         "BJ080305001"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        QuotationDatabase db;
        // A goods record the concise interface would update with the save.
        db.exec("insert into aMaterial (Material_ID, Material_Name, Retail_Price) values ('G1', '药', 5)");
        // This runs before the snapshot and before the trap is set, so any earlier save it makes
        // counts as the state to keep.
        Quotation q = c.failing(db);
        // The goods update travels with the save, so the retail price of G1 shows whether it was
        // committed (9) or rolled back (5).
        q.goodsUpdates = {"update aMaterial set Retail_Price=9 where Material_ID='G1'"};
        // The row count and total quantity of all quotations are taken before the failing save, to
        // compare afterwards.
        const QString before =
            db.scalar("select count(*) || ' ' || coalesce(sum(Price_Num), 0) from aOutPrice");
        db.setTrap();

        // The save fails on the line whose remark is "FAIL", after the lines before it have
        // already been written inside the transaction.
        const TDBVar::BillSaveResult failed = db.save(q);
        EXPECT_FALSE(failed.saved);
        EXPECT_TRUE(failed.error.contains("planted failure")) << failed.error.toStdString();
        EXPECT_EQ(db.scalar("select count(*) || ' ' || coalesce(sum(Price_Num), 0) from aOutPrice"), before);
        // The goods update is rolled back together with the quotation rows.
        EXPECT_EQ(db.scalar("select cast(Retail_Price as integer) from aMaterial where Material_ID = 'G1'"),
                  "5");

        // Clearing every remark removes the "FAIL" that sets off the trap, so the same quotation
        // can now save.
        for (QuotationLine& line : q.lines)
            line.rowRemark.clear();
        const TDBVar::BillSaveResult saved = db.save(q);
        ASSERT_TRUE(saved.saved) << saved.error.toStdString();
        EXPECT_EQ(saved.number, c.numberAfter);
        // The row count matches the lines: 120 in the first case and 60 + 1 in the second.
        EXPECT_EQ(db.scalar("select count(*) from aOutPrice where Price_No = '" + c.numberAfter + "'"),
                  QString::number(q.lines.size()));
        EXPECT_EQ(db.scalar("select cast(Retail_Price as integer) from aMaterial where Material_ID = 'G1'"),
                  "9");
    }
}

TEST(OutPriceSql, AModifyKeepsTheNumberContinuesRowNoAndRewritesTheHeaderOnEveryRow) {
    QuotationDatabase db;
    // The total 2 × 10 + 3 × 5 = 35 sits on row 1, and row 2 holds 0.
    ASSERT_TRUE(db.save(quotation({goods("G1", "2", "10"), goods("G2", "3", "5")})).saved);
    EXPECT_EQ(db.rows("BJ080305001"), "1 G1 2 10.00 35.00; 2 G2 3 5.00 0.00");
    // Another quotation between, so that the added rows' serials go on
    // after the unit's highest, not the quotation's.
    ASSERT_TRUE(db.save(quotation({goods("G3", "1", "1")})).saved);

    // The loaded quotation carries List_No 1 and 2, and the G3 quotation saved in between took
    // serial 3.
    Quotation q = db.loaded("BJ080305001");
    q.date = QDate(2008, 3, 9);
    q.bizTypeId = "1";
    q.clientTypeId = "02";
    q.clientId = "C2";
    q.dutyName = "李四";
    q.remark = "改过";
    q.lines[1].quantity = "4";
    q.lines << goods("G4", "1", "7") << goods("G5", "2", "1");
    // The save writes q.total as given: 66 is stored on row 1 even though the lines now sum to
    // 2×10 + 4×5 + 1×7 + 2×1 = 49.
    q.total = TMVars::Money::fromText("66");
    const TDBVar::BillSaveResult result = db.save(q);
    ASSERT_TRUE(result.saved) << result.error.toStdString();
    // A modify keeps its number and draws no new one.
    EXPECT_EQ(result.number, "BJ080305001");
    EXPECT_EQ(db.rows("BJ080305001"),
              "1 G1 2 10.00 66.00; 2 G2 4 5.00 0.00; 3 G4 1 7.00 0.00; 4 G5 2 1.00 0.00");
    // The added lines continue from the unit's highest serial, 3, so they get 4 and 5.
    EXPECT_EQ(db.scalar("select list(List_No) from (select List_No from aOutPrice where Price_No = "
                        "'BJ080305001' order by RowNo)"),
              "1,2,4,5");
    EXPECT_EQ(
        db.scalar("select count(*) || ' ' || list(distinct cast(Price_Date as date) || ' ' || oBizType_ID || "
                  "' ' || trim(ClientType_ID) || ' ' || trim(Client_ID2) || ' ' || trim(Price_Name) || "
                  "' ' || Remark) from aOutPrice where Price_No = 'BJ080305001'"),
        "4 2008-03-09 1 02 C2 李四 改过");
    EXPECT_EQ(db.rows("BJ080305002"), "1 G3 1 1.00 1.00");
}

TEST(OutPriceSql, TheTotalOfPointOnePointTwoPointThreeReadsBackAsTyped) {
    QuotationDatabase db;
    const Quotation q =
        quotation({goods("G1", "1", "0.1"), goods("G2", "1", "0.2"), goods("G3", "1", "0.3")});
    // The exact decimal sum of 0.1, 0.2 and 0.3 gives the text 0.6.
    EXPECT_EQ(q.total.toSqlText(), "0.6");
    ASSERT_TRUE(db.save(q).saved);
    QSqlQuery query(db.database.connection());
    ASSERT_TRUE(query.exec("select Sum_Amt from aOutPrice where RowNo = 1"));
    ASSERT_TRUE(query.next());
    // Summed as doubles the lines give 0.6000000000000001.
    EXPECT_EQ(query.value(0).toDouble(), 0.6);
}

// Product kind 5 keeps a hidden business type blank; the column is an
// integer.
TEST(OutPriceSql, ABlankBusinessTypeIsStoredAsZero) {
    QuotationDatabase db;
    Quotation q = quotation({goods("G1", "1", "5")});
    // A blank business type is saved as 0 because the column holds integers.
    q.bizTypeId = " ";
    ASSERT_TRUE(db.save(q).saved);
    EXPECT_EQ(db.scalar("select oBizType_ID from aOutPrice"), "0");
}

// Quotes, semicolons and percent signs are put into every text field, both on a new save and on a
// modify.
TEST(OutPriceSql, QuotesSemicolonsAndPercentSignsAreStoredAsTyped) {
    QuotationDatabase db;
    const QString hostile = "O'Neil; 100% '--";
    // Each of these fields goes into the statement text, so a quote that is not escaped would
    // break the statement or change what it stores.
    Quotation q = quotation({goods("G'1;%", "1", "10", "a'b;c%")});
    q.clientId = "C';%1";
    q.dutyName = "李';%";
    q.remark = hostile;
    const QString expected = "G'1;%|a'b;c%|C';%1|李';%|" + hostile;
    const QString stored =
        "select trim(Material_ID) || '|' || Row_Remark || '|' || trim(Client_ID2) || '|' || trim(Price_Name) "
        "|| '|' || Remark from aOutPrice where Price_No = 'BJ080305001'";
    ASSERT_TRUE(db.save(q).saved);
    EXPECT_EQ(db.scalar(stored), expected);

    // Rewritten by a modify, and a line added to it.
    Quotation modified = db.loaded("BJ080305001");
    // These values are copied back because the loaded quotation starts from quotation({}) and does
    // not read them from the database.
    modified.clientId = q.clientId;
    modified.dutyName = q.dutyName;
    modified.remark = hostile + "'";
    // The added line goes through the procedure call, while the stored line is rewritten by an
    // update, so both ways of writing are covered.
    modified.lines << goods("G2", "1", "1", "%'");
    ASSERT_TRUE(db.save(modified).saved);
    EXPECT_EQ(db.scalar("select list(r, '#') from (select trim(Material_ID) || '|' || Row_Remark || '|' || "
                        "trim(Client_ID2) || '|' || Remark as r from aOutPrice order by RowNo)"),
              "G'1;%|a'b;c%|C';%1|" + hostile + "'#G2|%'|C';%1|" + hostile + "'");
}

// The text is checked for values that contain no quote: a new save is one procedure call with an
// empty number, the total '35' on its first line and the number read into RltNo.
TEST(OutPriceSql, FirebirdTextOfQuoteFreeValues) {
    QuotationDatabase db;
    Quotation q = quotation({goods("G1", "2", "10"), goods("G2", "3", "5")});
    EXPECT_EQ(
        *outprice::BuildOutPriceSaveRequest(q).numberStatement,
        " select * from P_aOutPrice('A', 'U1', 0,'', '2008-03-05', '2', '01', 'C1', 0, 'G1', '2','10','1',"
        "'10','', '张三','35','op','2008-03-05', 0, '报价', 'I') into RltNo;");
    // In a modify, a line with List_No 7 is updated by its serial and unit, a line without one is
    // added through the procedure with total 0, and a final update puts the total on RowNo 1.
    q.isNew = false;
    q.number = "BJ080305001";
    q.lines[0].listNo = "7";
    EXPECT_EQ(
        outprice::BuildOutPriceSaveRequest(q).statements({}),
        QStringList({" update aOutPrice set Price_Date='2008-03-05',oBizType_ID='2',ClientType_ID='01',"
                     "Client_ID2='C1',Material_ID='G1',Price_Num='2',Retail_Price='10',Out_Agio='1',"
                     "UnitPrice='10',Row_Remark='',Price_Name='张三',Remark='报价'  where List_No = '7' "
                     "and ComUnit_ID='U1' ;",
                     " select * from P_aOutPrice('A', 'U1', 0,'BJ080305001', '2008-03-05', '2', '01', "
                     "'C1', 0, 'G2', '3','5','1','5','', '张三',0,'op','2008-03-05', 0, '报价', 'I') "
                     "into RltNo;",
                     " update aOutPrice set Sum_Amt='35' where ComUnit_ID='U1' and "
                     "Price_No='BJ080305001' and RowNo=1 ;"}));
}

TEST(OutPriceSql, SqlServerBatches) {
    SqlServerTexts texts;
    // The number prefix and format are set here for the SQL Server batches.
    TCompanyInfor.PricePre = "BJ";
    TCompanyInfor.PriceFmt = "YYMMDD001";
    // The remark O'Neil puts a quote into the batch text, and the goods update appears only in the
    // new batch.
    Quotation fresh = quotation({goods("G1", "2", "10"), goods("G2", "3", "5", "O'Neil")});
    fresh.goodsUpdates = {"update aMaterial set Retail_Price='10' where Material_ID='G1'"};
    Quotation modified = fresh;
    modified.isNew = false;
    modified.number = "BJ080305001";
    modified.goodsUpdates.clear();
    modified.lines[0].listNo = "7";
    modified.lines[0].quantity = "4";
    // Clearing its List_No turns the second line into one that is added rather than updated.
    modified.lines[1].listNo.clear();
    // The modify's total of 55 is written as given.
    modified.total = TMVars::Money::fromText("55");
    ExpectGoldenFiles(
        "sales/outprice",
        {{"new-two-lines", TDBVar::BillSaveBatchSql(outprice::BuildOutPriceSaveRequest(fresh), true)},
         {"modify-changed-and-added",
          TDBVar::BillSaveBatchSql(outprice::BuildOutPriceSaveRequest(modified), true)}});
}

} // namespace outprice_sql_test
