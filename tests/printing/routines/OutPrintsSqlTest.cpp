// The stock-out print statements on a real database: every style opens on the
// outbound view, prints the rows of its own unit's bill that agree in every
// printed column as one line with the quantity and the amount summed, in the
// order of each line's first row, and leaves out the goods the dialog's item
// ticks and the system parameters leave out. The SQL Server texts as golden
// files.

#include "printing/routines/OutPrints/OutPrintsSql.h"
#include "printing/layouts/OutNotes/OutNotesSql.h"
#include "printing/layouts/OutStyles/OutStylesSql.h"

#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Dataset.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace out_prints_sql_test {

// Unit 01's stock-out bill "XC1" of 8 rows:
//   1 P2 1 × 19 (retail 20)        5 FW98 客户返利 1 × -5
//   2 P1 2 × 9 (retail 10)         6 P1 1 × 9: agrees with row 2
//   3 FW01 service 1 × 30          7 FW99 运输费用 1 × 8
//   4 P2 quantity 0                8 P1 1 × 8 (retail 10): another price
// Unit 02's bill of the same number holds P1 9 × 9. P1 belongs to the big
// class "茶叶".
class OutPrintsSql : public ServicesFixture {
  protected:
    // Runs before each test body and seeds one bill number, XC1, under two units, so every
    // statement must filter by unit as well as by number. The big class row goes in first so that
    // P1 can name class '01'; P2 and the FW goods get no big class, and the FW goods get no retail
    // price of their own.
    OutPrintsSql() {
        const char* const rows[] = {
            "insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values('01','茶叶')",
            "insert into "
            "aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,mtInput_Date,Use_Flag,"
            "Retail_Price) values('P1','甲茶','01','-','2006-01-20','Y',10)",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Retail_Price) "
            "values('P2','乙茶','-','2006-01-20','Y',20)",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
            "values('FW01','上门服务','-','2006-01-20','Y')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
            "values('FW98','客户返利','-','2006-01-20','Y')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
            "values('FW99','运输费用','-','2006-01-20','Y')",
            "insert into cComUnit(ComUnit_ID,ComUnit_Name,Tel,Post_Addr) "
            "values('01','总店','0571-1','湖滨路1号')",
            "insert into "
            "aClient(ComUnit_ID,Client_ID,Client_Name,Tel,Fax,linkMan_Name,Code_Status,Card_Status,"
            "CardAdd_Amt,CardRemain_Amt,Birth_Cal) "
            "values('01','C1','甲公司','0571-2','0571-3','王','使用','Y',0,0,"
            "'阳历')",
        };
        // The statements run in array order. Each literal is read as UTF-8 so that the Chinese
        // names arrive intact.
        for (const char* row : rows)
            database.exec(QString::fromUtf8(row));
        // Order_ID runs 1 to 9 over both units, so it stays unique, while RowNo restarts at 1 for
        // unit 02's row. The expected lines read RowNo back, never Order_ID.
        const struct {
            const char* unit;
            int order;
            int rowNo;
            const char* goods;
            int quantity;
            int price;
            int retail;
        } lines[] = {
            {"01", 1, 1, "P2", 1, 19, 20}, {"01", 2, 2, "P1", 2, 9, 10},    {"01", 3, 3, "FW01", 1, 30, 30},
            {"01", 4, 4, "P2", 0, 19, 20}, {"01", 5, 5, "FW98", 1, -5, -5}, {"01", 6, 6, "P1", 1, 9, 10},
            {"01", 7, 7, "FW99", 1, 8, 8}, {"01", 8, 8, "P1", 1, 8, 10},    {"02", 9, 1, "P1", 9, 9, 10},
        };
        // Every row shares the bill number, the outbound date and the client. The unit and the
        // numbers come from the table, and each arg() fills one %n in turn.
        for (const auto& l : lines)
            database.exec(QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                                  "PerOut_Num,Out_UnitPrice,Retail_Price,PerOut_Date,Client_ID2,Client_Name) "
                                  "values('%1',%2,'XC1',%3,'%4',%5,%6,%7,'2006-01-20','C1','甲公司')")
                              .arg(l.unit)
                              .arg(l.order)
                              .arg(l.rowNo)
                              .arg(l.goods)
                              .arg(l.quantity)
                              .arg(l.price)
                              .arg(l.retail));
    }

    // Opens a statement; fails the test when it does not open.
    void open(db::Dataset& query, const QString& sql) {
        // Every dataset runs on the fixture's copy connection, so it sees the rows the constructor
        // inserted.
        query.setConnection(database.copy.connection());
        query.setSql(sql);
        // The failure message carries both the driver's error and the statement text. ASSERT_TRUE
        // in a void helper returns only from this helper, not from the calling test.
        ASSERT_TRUE(query.open()) << query.lastError().toStdString() << "\n" << sql.toStdString();
    }

    // "RowNo goods quantity amount" of every line, in the result's order.
    QStringList lines(const QString& sql, const QString& amountField) {
        // Each call opens its own dataset, so one statement's rows never mix with another's.
        db::Dataset query;
        open(query, sql);
        QStringList result;
        // Lines are read in the order the statement returns them. OrderedByRow decides that order,
        // not this loop.
        for (query.first(); !query.eof(); query.next())
            result << QString("%1 %2 %3 %4")
                          .arg(query.value("RowNo").toInt())
                          .arg(query.text("Material_ID").trimmed())
                          .arg(query.value("PerOut_Num").toDouble())
                          .arg(query.value(amountField).toDouble());
        // The formatting gives each line as "RowNo goods quantity amount". Material_ID is trimmed,
        // so trailing spaces do not enter the compared text. The doubles go through arg(double) in
        // its default format, so whole sums print without decimals. For example, P1's rows 2 and 6
        // at price 9 give quantity 2+1=3 and amount 18+9=27, read as "2 P1 3 27".
        return result;
    }
};

using Builder = std::function<QString(const printing::OutPrintBill&)>;

// The styles that group by the price after discount and print its amount.
const struct Style {
    // The style's name, which only labels a failing expectation through SCOPED_TRACE.
    const char* name;
    // Builds the style's statement from a bill. Plain builders fit directly; those that need more
    // arguments are wrapped in a lambda.
    Builder sql;
    // The column the line's amount is read from: CurOut_Amt for the price after discount, Sell_Amt
    // for the retail price.
    const char* amount;
} agioStyles[] = {
    {"样式一 with the price after discount",
     [](const printing::OutPrintBill& b) { return printing::OutListSql(b, true); }, "CurOut_Amt"},
    {"maker column", printing::OutOriginListSql, "CurOut_Amt"},
    {"ruled list", printing::OutRuledListSql, "CurOut_Amt"},
    {"subtotal list", printing::OutSubtotalListSql, "CurOut_Amt"},
    {"pieces list", printing::OutPiecesListSql, "CurOut_Amt"},
    {"sales stock-out note", printing::SaleOutNoteSql, "CurOut_Amt"},
    {"batch note", printing::OutBatchNoteSql, "CurOut_Amt"},
    {"validity note", printing::OutValidDateNoteSql, "CurOut_Amt"},
    {"retail-price note", printing::OutBatchRetailNoteSql, "CurOut_Amt"},
    {"OTC note", printing::OutOtcNoteSql, "CurOut_Amt"},
    {"outbound styles, set A",
     [](const printing::OutPrintBill& b) {
         // The outbound-style builder also takes a column set, so each set gets its own lambda
         // that fixes it. Sets B and C below follow the same shape.
         return printing::OutStyleLinesSql(b, printing::OutStyleColumns::A);
     },
     "CurOut_Amt"},
    {"outbound styles, set B",
     [](const printing::OutPrintBill& b) {
         return printing::OutStyleLinesSql(b, printing::OutStyleColumns::B);
     },
     "CurOut_Amt"},
    {"outbound styles, set C",
     [](const printing::OutPrintBill& b) {
         return printing::OutStyleLinesSql(b, printing::OutStyleColumns::C);
     },
     "CurOut_Amt"},
};
// The styles that group by the retail price and print the retail amount: the
// third P1 row at another price after discount joins the first two.
const Style retailStyles[] = {
    {"样式一 at the retail price",
     [](const printing::OutPrintBill& b) { return printing::OutListSql(b, false); }, "Sell_Amt"},
    {"supply note", printing::OutSupplyNoteSql, "Sell_Amt"},
};

// With no arguments this yields unit 01's bill XC1 with value-initialised item choices, the case
// that asks for none of the optional rows. The braces fill OutPrintBill's members in declaration
// order.
printing::OutPrintBill bill(const QString& number = "XC1", const QString& unit = "01",
                            TDBVar::PrintItemChoices items = {}) {
    return {number, unit, items};
}

TEST_F(OutPrintsSql, EveryStylePrintsItsOwnUnitsLinesGroupedInTheOrderOfTheirFirstRow) {
    // These lines assume the price after discount. Row 1 P2 1×19 stays alone. P1's rows 2 and 6,
    // both at 9, merge into quantity 3 and amount 27 under their first row, 2. Row 8, P1 at 8,
    // stays apart at "8 P1 1 8". Row 4 of quantity 0 and the FW rows are expected to be left out.
    const QStringList agioLines = {"1 P2 1 19", "2 P1 3 27", "8 P1 1 8"};
    // At the retail price all three P1 rows share price 10, so they merge into quantity 2+1+1=4
    // and amount 40 under row 2. P2 becomes 1×20.
    const QStringList retailLines = {"1 P2 1 20", "2 P1 4 40"};
    // Each case pairs one bill with the lines expected from the discount-price styles and from the
    // retail-price styles.
    const struct {
        const char* name;
        printing::OutPrintBill bill;
        QStringList agio;
        QStringList retail;
    } cases[] = {
        {"unit 01: service items, zero quantity left out", bill(), agioLines, retailLines},
        {"unit 02's bill of the same number", bill("XC1", "02"), {"1 P1 9 81"}, {"1 P1 9 90"}},
        {"a quote in the number is a value like any other", bill("XC1' or ''='"), {}, {}},
        {"a unit that has no such bill", bill("XC1", "03"), {}, {}},
    };
    // Every case runs through every style, so a single statement that ignores the unit or
    // mishandles the number fails under its own case and style name.
    for (const auto& c : cases) {
        for (const Style& style : agioStyles) {
            // The trace names both the case and the style on any failure inside this scope.
            SCOPED_TRACE(std::string(c.name) + " / " + style.name);
            // OrderedByRow wraps the style's statement so that the lines come in the order of
            // their first row. The comparison therefore checks order as well as content.
            EXPECT_EQ(lines(printing::OrderedByRow(style.sql(c.bill)), style.amount), c.agio);
        }
        for (const Style& style : retailStyles) {
            SCOPED_TRACE(std::string(c.name) + " / " + style.name);
            // Unit 02's case expects 9×9=81 here and 9×10=90 in the retail styles. The quoted
            // number and unit 03 must both yield no lines at all.
            EXPECT_EQ(lines(printing::OrderedByRow(style.sql(c.bill)), style.amount), c.retail);
        }
    }
}

// The notes with batch and validity keep the rows of two batches apart; a
// style without them merges every row of the goods at that price.
TEST_F(OutPrintsSql, BatchNotesKeepTwoBatchesApart) {
    // Three rows of P2 on a new bill, XC2, at one price and one validity date. Rows 1 and 2 share
    // batch B1 and row 3 is B2.
    const struct {
        int rowNo;
        const char* batch;
        int quantity;
    } rows[] = {{1, "B1", 1}, {2, "B1", 2}, {3, "B2", 1}};
    // Order_ID 20+RowNo, that is 21 to 23, keeps clear of the fixture's 1 to 9.
    for (const auto& r : rows)
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "Out_UnitPrice,Retail_Price,Batch_No,Valid_Date,PerOut_Date,Client_ID2,Client_Name) "
                    "values('01',%1,'XC2',%2,'P2',%3,19,20,'%4','2026-01-01','2006-01-20','C1','甲公司')")
                .arg(20 + r.rowNo)
                .arg(r.rowNo)
                .arg(r.quantity)
                .arg(r.batch));
    const printing::OutPrintBill twoBatches = bill("XC2");
    // Each function pointer is wrapped in a Builder so that the braced list has a single element
    // type.
    for (const Builder& note : {Builder(printing::SaleOutNoteSql), Builder(printing::OutBatchNoteSql),
                                Builder(printing::OutValidDateNoteSql),
                                Builder(printing::OutBatchRetailNoteSql), Builder(printing::OutOtcNoteSql)})
        EXPECT_EQ(lines(printing::OrderedByRow(note(twoBatches)), "CurOut_Amt"),
                  QStringList({"1 P2 3 57", "3 P2 1 19"}));
    // List style one ignores batches, so all three rows merge into 4×19=76 under row 1.
    EXPECT_EQ(lines(printing::OrderedByRow(printing::OutListSql(twoBatches, true)), "CurOut_Amt"),
              QStringList({"1 P2 4 76"}));
}

// The service items, the client rebate and the freight rows each by their
// tick and system parameter; the rows every style adds are the same.
TEST_F(OutPrintsSql, ServiceRebateAndFreightRowsFollowTheTicksAndSystemParameters) {
    // Each case fixes the dialog's item ticks and the two system parameters and lists the FW rows
    // it adds. Going by the cases, the first tick asks for service items, which bring rows 3, 5
    // and 7 whatever else is set. The second tick drops the rebate row and the third drops the
    // freight row, even when their parameter is "Y".
    const struct {
        const char* name;
        TDBVar::PrintItemChoices items;
        const char* ridClientPrize;
        const char* viewTraffic;
        QStringList added;
    } cases[] = {
        {"nothing asked for", {}, "N", "N", {}},
        {"service items asked for",
         {true, false, false},
         "N",
         "N",
         {"3 FW01 1 30", "5 FW98 1 -5", "7 FW99 1 8"}},
        {"service items with every other tick",
         {true, true, true},
         "Y",
         "Y",
         {"3 FW01 1 30", "5 FW98 1 -5", "7 FW99 1 8"}},
        {"rebates in use", {}, "Y", "N", {"5 FW98 1 -5"}},
        {"rebates in use, not printed", {false, true, false}, "Y", "N", {}},
        {"freight in use", {}, "N", "Y", {"7 FW99 1 8"}},
        {"freight in use, not printed", {false, false, true}, "N", "Y", {}},
        {"both in use", {}, "Y", "Y", {"5 FW98 1 -5", "7 FW99 1 8"}},
        {"rebates not printed, freight in use", {false, true, false}, "Y", "Y", {"7 FW99 1 8"}},
    };
    // Adds a case's extra rows to the base lines and orders the whole by the leading RowNo. For
    // example, base 1, 2, 8 plus 5 and 7 gives 1, 2, 5, 7, 8. std::sort is not stable, but the row
    // numbers here are distinct, so the order is fully determined.
    const auto merged = [](QStringList base, const QStringList& added) {
        base += added;
        std::sort(base.begin(), base.end(), [](const QString& a, const QString& b) {
            // section(' ', 0, 0) takes the text before the first space, which is the RowNo, and
            // compares it as a number.
            return a.section(' ', 0, 0).toInt() < b.section(' ', 0, 0).toInt();
        });
        return base;
    };
    for (const auto& c : cases) {
        // Both parameters are set before the statements are built for this case, so each case sees
        // only its own values.
        TSysPara.RidClientPrize = c.ridClientPrize;
        TSysPara.ViewTraffic = c.viewTraffic;
        for (const Style& style : agioStyles) {
            SCOPED_TRACE(std::string(c.name) + " / " + style.name);
            // The FW goods have equal price and retail price: 30, -5 and 8. That is why one list
            // of added rows fits both the discount-price and the retail-price styles.
            EXPECT_EQ(lines(printing::OrderedByRow(style.sql(bill("XC1", "01", c.items))), style.amount),
                      merged({"1 P2 1 19", "2 P1 3 27", "8 P1 1 8"}, c.added));
        }
        for (const Style& style : retailStyles) {
            SCOPED_TRACE(std::string(c.name) + " / " + style.name);
            EXPECT_EQ(lines(printing::OrderedByRow(style.sql(bill("XC1", "01", c.items))), style.amount),
                      merged({"1 P2 1 20", "2 P1 4 40"}, c.added));
        }
    }
}

// The columns the layouts read, by name, from a style's line: the supply note
// prints the big class and sums the lines' preferential amounts, the list
// at the retail price no price after discount.
TEST_F(OutPrintsSql, LinesCarryTheColumnsTheLayoutsRead) {
    // The supply note groups at the retail price, so bill XC1 gives two lines: P2 and all of P1.
    db::Dataset query;
    open(query, printing::OrderedByRow(printing::OutSupplyNoteSql(bill())));
    const struct {
        const char* goods;
        const char* bigClass;
        double fitPrice; // (retail - price after discount) × quantity over the line's rows
    } note[] = {{"P2", "", 1}, {"P1", "茶叶", 5}};
    // The count is asserted first, so the loop below never reads past the last line.
    ASSERT_EQ(query.recordCount(), 2);
    // The dataset is walked in step with the expected array, one next() per line.
    query.first();
    for (const auto& line : note) {
        SCOPED_TRACE(line.goods);
        EXPECT_EQ(query.text("Material_ID").trimmed(), line.goods);
        EXPECT_EQ(query.text("MaterialBigType_Name").trimmed(), QString::fromUtf8(line.bigClass));
        EXPECT_DOUBLE_EQ(query.value("FitPrice").toDouble(), line.fitPrice);
        EXPECT_EQ(query.text("Client_Name").trimmed(), "甲公司");
        query.next();
    }

    // Each statement is opened and only its column names are checked, by the names the layouts
    // read. Columns in absent must not appear at all.
    const struct {
        const char* name;
        QString sql;
        QStringList present;
        QStringList absent;
    } columns[] = {
        {"样式一 at the retail price",
         printing::OutListSql(bill(), false),
         {"Retail_Price", "Sell_Amt"},
         {"Out_UnitPrice", "CurOut_Amt"}},
        {"样式一 with the price after discount",
         printing::OutListSql(bill(), true),
         {"Out_UnitPrice", "CurOut_Amt"},
         {"Retail_Price", "Sell_Amt"}},
        {"subtotal list", printing::OutSubtotalListSql(bill()), {"Ware_No", "oBizType_Name"}, {}},
        {"ruled list", printing::OutRuledListSql(bill()), {"oBizType_Name"}, {"Ware_No"}},
        {"maker column",
         printing::OutOriginListSql(bill()),
         {"Car_Type", "Car_No", "Fix_No", "Create_Addr"},
         {}},
        {"pieces list", printing::OutPiecesListSql(bill()), {"Pack_Num", "Batch_No", "Valid_Date"}, {}},
        {"sales stock-out note",
         printing::SaleOutNoteSql(bill()),
         {"Gen_Name", "ReagentType_Name", "RefPrice", "Pack_Num", "Authorize_No", "Face_Quali",
          "MediFlow_Code"},
         {}},
        {"batch note",
         printing::OutBatchNoteSql(bill()),
         {"Permit_No", "Batch_No", "Authorize_No"},
         {"Valid_Date"}},
        {"validity note",
         printing::OutValidDateNoteSql(bill()),
         {"Invoice_No", "Valid_Date", "ReagentType_Name", "Face_Quali"},
         {"SelfDef_No"}},
        {"retail-price note",
         printing::OutBatchRetailNoteSql(bill()),
         {"Bar_No", "Retail_Price", "RefPrice"},
         {}},
        {"OTC note", printing::OutOtcNoteSql(bill()), {"Gen_Name", "Authorize_No"}, {"Pack_Num"}},
        {"outbound styles, set A",
         printing::OutStyleLinesSql(bill(), printing::OutStyleColumns::A),
         {"Invoice_No", "Pack_Num", "Batch_No", "Valid_Date"},
         {"Check_Man", "Ware_No"}},
        {"outbound styles, set B",
         printing::OutStyleLinesSql(bill(), printing::OutStyleColumns::B),
         {"linkMan_Name", "oBizType_Name", "Check_Man", "Keep_Man"},
         {"AmtMode_Name", "Ware_No"}},
        {"outbound styles, set C",
         printing::OutStyleLinesSql(bill(), printing::OutStyleColumns::C),
         {"Check_Man", "AmtMode_Name", "Ware_No", "ReagentType_Name"},
         {}},
    };
    for (const auto& c : columns) {
        SCOPED_TRACE(c.name);
        db::Dataset opened;
        open(opened, c.sql);
        QStringList names;
        // The names are upper-cased on both sides, so the check does not depend on the case in
        // which the driver reports field names.
        for (int i = 0; i < opened.fieldCount(); ++i)
            names << opened.field(i).name.toUpper();
        for (const QString& name : c.present)
            EXPECT_TRUE(names.contains(name.toUpper())) << name.toStdString();
        for (const QString& name : c.absent)
            EXPECT_FALSE(names.contains(name.toUpper())) << name.toStdString();
    }
}

// The header statements run on the shared queries: the client's phone and
// the unit's lines, only the bill's unit's.
TEST_F(OutPrintsSql, HeaderStatementsReadTheUnitsClientAndCompany) {
    // Each case opens a header statement and joins the listed fields of its first row with '|'.
    // For example, the supply note's company line gives Tel, Post_Addr, three empty fields,
    // ComUnit_Name and an empty Web_Addr.
    const struct {
        const char* name;
        QString sql;
        QStringList fields;
        QString expected;
    } cases[] = {
        {"client phone", printing::OutClientTelSql("01", "C1"), {"Tel"}, "0571-2"},
        {"another unit's client", printing::OutClientTelSql("02", "C1"), {"Tel"}, ""},
        {"company lines", printing::OutComUnitSql("01"), {"Tel", "Post_Addr"}, "0571-1|湖滨路1号"},
        {"supply note company lines",
         printing::OutSupplyNoteComUnitSql("01"),
         {"Tel", "Post_Addr", "PostNo", "Fax", "E_Mail", "ComUnit_Name", "Web_Addr"},
         "0571-1|湖滨路1号||||总店|"},
        {"supply note client lines",
         printing::OutSupplyNoteClientSql("01", "C1"),
         {"Fax", "linkMan_Name"},
         "0571-3|王"},
        {"a quote in the client", printing::OutClientTelSql("01", "C1' or ''='"), {"Tel"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db::Dataset query;
        open(query, c.sql);
        QStringList cells;
        // With no row, cells stays empty and joins to "", which is the text expected for another
        // unit's client and for the quoted client.
        query.first();
        if (!query.eof())
            for (const QString& field : c.fields)
                cells << query.text(field).trimmed();
        EXPECT_EQ(cells.join('|'), c.expected);
    }
}

// This test uses no database. It builds the statement texts in the SQL Server dialect and compares
// them with stored golden files.
TEST(OutPrintsSqlText, SqlServerText) {
    // TempWorkstation restores the workstation parameters when it goes out of scope at the end of
    // the test.
    TempWorkstation ws; // puts the parameters back afterwards
    TrSetup.DBKind = "SQL";
    // FillSqlLang runs after DBKind is set, so the builders below pick the SQL Server forms.
    TDBVar::FillSqlLang();
    // Both parameters are "Y", so the texts include the rebate and freight handling.
    TSysPara.RidClientPrize = "Y";
    TSysPara.ViewTraffic = "Y";
    // The three bills cover, between them, a quote in the number, the second and third ticks, and
    // the first tick alone.
    const printing::OutPrintBill quoted = bill("XC'1", "01");
    const printing::OutPrintBill fees = bill("XC1", "01", {false, true, true});
    const printing::OutPrintBill service = bill("XC1", "01", {true, false, false});
    // A std::map keeps the names in sorted order.
    std::map<QString, QString> texts;
    texts["out-list-agio-price"] = printing::OrderedByRow(printing::OutListSql(quoted, true));
    texts["out-list-retail-price"] = printing::OrderedByRow(printing::OutListSql(fees, false));
    texts["out-origin-list"] = printing::OrderedByRow(printing::OutOriginListSql(quoted));
    texts["out-ruled-list"] = printing::OrderedByRow(printing::OutRuledListSql(service));
    texts["out-subtotal-list"] = printing::OrderedByRow(printing::OutSubtotalListSql(quoted));
    texts["out-supply-note"] = printing::OrderedByRow(printing::OutSupplyNoteSql(quoted));
    texts["out-pieces-list"] = printing::OrderedByRow(printing::OutPiecesListSql(quoted));
    texts["sale-out-note"] = printing::OrderedByRow(printing::SaleOutNoteSql(quoted));
    texts["out-batch-note"] = printing::OrderedByRow(printing::OutBatchNoteSql(fees));
    texts["out-valid-date-note"] = printing::OrderedByRow(printing::OutValidDateNoteSql(quoted));
    texts["out-batch-retail-note"] = printing::OrderedByRow(printing::OutBatchRetailNoteSql(service));
    texts["out-otc-note"] = printing::OrderedByRow(printing::OutOtcNoteSql(quoted));
    texts["out-style-columns-a"] =
        printing::OrderedByRow(printing::OutStyleLinesSql(quoted, printing::OutStyleColumns::A));
    texts["out-style-columns-b"] =
        printing::OrderedByRow(printing::OutStyleLinesSql(fees, printing::OutStyleColumns::B));
    texts["out-style-columns-c"] =
        printing::OrderedByRow(printing::OutStyleLinesSql(service, printing::OutStyleColumns::C));
    // A quote in the unit code is also written into the golden text.
    texts["out-style-com-tel"] = printing::OutStyleComTelSql("0'1");
    texts["out-client-tel"] = printing::OutClientTelSql("01", "C'1");
    texts["out-com-unit"] = printing::OutComUnitSql("0'1");
    texts["out-supply-note-com-unit"] = printing::OutSupplyNoteComUnitSql("01");
    texts["out-supply-note-client"] = printing::OutSupplyNoteClientSql("01", "C'1");
    // The dialect is switched back to FB and the language table refilled before the comparison, so
    // whatever runs next sees the FB forms again.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("printing/out-prints", texts);
}

} // namespace out_prints_sql_test
