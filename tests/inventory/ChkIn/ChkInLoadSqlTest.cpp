// The store loads of a stocktaking sheet on a real database, and their SQL
// Server text as golden files.

#include "inventory/ChkIn/ChkInLoadSql.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"

#include "../../documents/DocumentsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace inventory;

// Unit "01", stores 1 and 2, the login date 2006-01-20:
// A1 two batches in store 1 (10 in, 4 out; 5 in on 01-15), one in store 2;
// A2 a passed lot and an unpassed one; A3 used up; A4 and A5 consignment
// goods of two makers; A6 stopped; FW01 a service item; A7 lots of 0.1 and
// 0.2 and a shortage of 0.3 at three prices; A1 of unit "02" in store 1.
// Issued from A1 batch B1 on 01-18: 4 at 8.
class ChkInLoad : public ServicesFixture {
  protected:
    ChkInLoad() {
        // The fixture resets the shared parameter record first, so flags that
        // TheParametersChooseTheLoad sets on TSysPara cannot leak into these loads. The destructor
        // resets it again.
        TSysPara = TSysParaRecord();
        // The login date is the same 2006-01-20 that every load passes as today. A check date
        // before it makes the load historical.
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        // Unit '91' and colour 91 are inserted before the goods that refer to them.
        // LinesCarryTheGoodsAndTheirPrices reads them back as 斤 and 绿.
        database.exec("insert into cMaterialUnit (MaterialUnit_ID, MaterialUnit_Name) values ('91', '斤')");
        database.exec("insert into cColor (Color_ID, Color_Name) values (91, '绿')");
        goods("'A1', '龙井', 'T1', 'M1', 'S1', 'Y', 10, 15, '否', '杭州', 'W2', '91', 91, '特级'");
        goods("'A2', '碧螺春', 'T1', 'M2', 'S2', 'Y', 20, 30, '否', '苏州', 'W2', '91', null, null");
        goods("'A3', '毛峰', 'T2', null, null, 'Y', 4, 6, '否', '黄山', 'W1', null, null, null");
        // The doubled quote is SQL escaping, so the maker is stored as O'Brien. The
        // consignment-of-a-maker case uses it to check that a quoted maker survives the condition.
        goods("'A4', '普洱', 'T2', null, null, 'Y', 10, 12, '是', 'O''Brien', 'W2', null, null, null");
        goods("'A5', '白茶', 'T2', null, null, 'Y', 50, 60, '是', '福鼎', 'W2', null, null, null");
        // A6 has Use_Flag 'S' and 9 in stock, yet no expected line ever lists A6.
        goods("'A6', '停用茶', 'T2', null, null, 'S', 1, 1, '否', null, 'W2', null, null, null");
        // FW01 has big type 'FW' and stock of 1, but it never appears in any expected result.
        goods("'FW01', '加工费', 'FW', null, null, 'Y', 1, 1, '否', null, 'W2', null, null, null");
        goods("'A7', '尾数茶', 'T2', null, null, 'Y', 5, 5, '否', null, 'W2', null, null, null");
        // The arguments are unit, list number, goods, in-date, store, in, out, price, batch,
        // validity and audit state. The current book is In_Num minus Out_Num, so this lot holds 10
        // - 4 = 6 at price 8. With lot 2 (5 at 9), A1 is 11 worth 6*8 + 5*9 = 93.
        lot("01", 1, "A1", "2006-01-05", 1, 10, 4, 8, "B1", "2027-01-01", "V");
        lot("01", 2, "A1", "2006-01-15", 1, 5, 0, 9, "B2", "2027-06-01", "V");
        // This lot is in store 2 and the next one is in unit 02. Every load here asks for unit 01
        // and store 1, so neither lot adds to A1's 11.
        lot("01", 3, "A1", "2006-01-05", 2, 7, 0, 8, "B1", "2027-01-01", "V");
        lot("02", 1, "A1", "2006-01-05", 1, 100, 0, 8, "B1", "2027-01-01", "V");
        lot("01", 4, "A2", "2006-01-03", 1, 2, 0, 18, "B1", "", "V");
        // The empty audit state marks this lot as not passed. With passedOnly set, A2 drops from 5
        // to 2.
        lot("01", 5, "A2", "2006-01-12", 1, 3, 0, 18, "B1", "", "");
        // A3 has 5 in and 5 out, so its book is 0. It is still listed, as "A3:0".
        lot("01", 6, "A3", "2006-01-02", 1, 5, 5, 4, "", "", "V");
        lot("01", 7, "A4", "2006-01-02", 1, 6, 0, 10, "", "", "V");
        lot("01", 8, "A5", "2006-01-02", 1, 1, 0, 50, "", "", "V");
        lot("01", 9, "A6", "2006-01-02", 1, 9, 0, 1, "", "", "V");
        lot("01", 10, "FW01", "2006-01-02", 1, 1, 0, 1, "", "", "V");
        lot("01", 11, "A7", "2006-01-02", 1, 0.1, 0, 3, "", "", "V");
        lot("01", 12, "A7", "2006-01-03", 1, 0.2, 0, 7, "", "", "V");
        // A7's lots sum to 0.1 + 0.2 - 0.3, which is not exactly zero in double arithmetic, yet
        // the load shows 0. Its value is 0, not 0.3 + 1.4 - 1.5.
        lot("01", 13, "A7", "2006-01-04", 1, -0.3, 0, 5, "", "", "V");
        // A historical book counts this issue by its date. At 2006-01-10 A1 is 10 at price 8,
        // giving 80.00, because lot 2 and this issue come later. At 2006-01-19, B1 is 10 - 4 = 6.
        database.exec(
            "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Material_ID, PerOut_Num, "
            "PerOut_Date, OStorePos_ID, Batch_No, Valid_Date, Unit_Price) values ('01', 1, 'XS1', 'A1', 4, "
            "'2006-01-18', 1, 'B1', '2027-01-01', 8)");
    }
    ~ChkInLoad() override { TSysPara = TSysParaRecord(); }

    // The values are pasted into the statement as raw text. Callers must quote and escape their
    // own strings, as in 'O''Brien'.
    void goods(const char* values) {
        database.exec("insert into aMaterial (Material_ID, Material_Name, Material_BigType, MidType_ID, "
                      "Material_TinyType, Use_Flag, Cost_Price, Retail_Price, IsAgentSale, Create_Addr, "
                      "Ware_No, Material_Unit, Color_ID, Material_Pattern) values (" +
                      QString::fromUtf8(values) + ")");
    }
    // Each lot goes into aAuditor under InWare_No 'RK' plus the list number, since %2 is used
    // twice. Strings are not escaped here. Empty batch and validity are stored as '' rather than
    // NULL. The doubles go through QString::arg's default formatting, so 0.1 stays "0.1".
    void lot(const char* unit, int listNo, const char* goods, const char* date, int store, double in,
             double out, double price, const char* batch, const char* valid, const char* audit) {
        database.exec(QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, Material_ID, In_Date, "
                              "StorePos_ID, In_Num, Out_Num, Unit_Price, Batch_No, Valid_Date, Audit_State) "
                              "values ('%1', %2, 'RK%2', '%3', '%4', %5, %6, %7, %8, '%9', '%10', '%11')")
                          .arg(unit)
                          .arg(listNo)
                          .arg(goods, date)
                          .arg(store)
                          .arg(in)
                          .arg(out)
                          .arg(price)
                          .arg(batch, valid, audit));
    }
};

// code[/batch][/validity]:book[=value], a line each.
QString render(const StockLines& read) {
    // For example, a lot with batch and value renders as "A1/B1/2027-01-01:6=48". Lines are joined
    // by single spaces in load order.
    QStringList lines;
    for (const StockLine& line : read.lines) {
        QString text = line.materialId;
        // Batch comes before validity, and an empty part is skipped with its slash. A
        // validity-only load therefore renders "A1/2027-01-01:6".
        for (const QString& part : {line.batchNo, line.validDate})
            if (!part.isEmpty())
                text += "/" + part;
        text += ":" + line.book;
        if (!line.value.isEmpty())
            text += "=" + line.value;
        lines << text;
    }
    return lines.join(" ");
}

// An empty condition loads the whole store. The flags are passed to StockLoad in the same order as
// its positional fields.
struct LoadCase {
    const char* name;
    QString condition;
    QString checkDate = "2006-01-20";
    bool byBatch = false;
    bool validDate = false;
    bool passedOnly = false;
    bool valueShown = false;
    const char* expected;
};

// Each case loads unit 01, store 1, with today fixed at 2006-01-20. Only the case's check date,
// condition and flags vary. The historical cases give values with two decimals, while the current
// book's values are whole.
TEST_F(ChkInLoad, StoreLoads) {
    const LoadCase cases[] = {
        {"whole store, used up listed with 0, no stopped or service goods or other unit",
         {},
         "2006-01-20",
         false,
         false,
         false,
         false,
         "A1:11 A2:5 A3:0 A4:6 A5:1 A7:0"},
        {"stock value; a quantity that cancels to a floating residue is worth 0",
         {},
         "2006-01-20",
         false,
         false,
         false,
         true,
         "A1:11=93 A2:5=90 A3:0=0 A4:6=60 A5:1=50 A7:0=0"},
        {"a check date after today counts the current book",
         {},
         "2006-02-01",
         false,
         false,
         false,
         false,
         "A1:11 A2:5 A3:0 A4:6 A5:1 A7:0"},
        {"by batch", ClassCondition("T1", {}, {}), "2006-01-20", true, false, false, false,
         "A1/B1:6 A1/B2:5 A2/B1:5"},
        {"by batch and validity", ClassCondition("T1", "M1", {}), "2006-01-20", true, true, false, true,
         "A1/B1/2027-01-01:6=48 A1/B2/2027-06-01:5=45"},
        {"by validity only", ClassCondition("T1", {}, "S1"), "2006-01-20", false, true, false, false,
         "A1/2027-01-01:6 A1/2027-06-01:5"},
        {"passed stock-in rows only", ClassCondition("T1", "M2", "S2"), "2006-01-20", false, false, true,
         false, "A2:2"},
        {"counter group", CounterGroupCondition("W1"), "2006-01-20", false, false, false, false, "A3:0"},
        {"consignment", ConsignmentCondition({}), "2006-01-20", false, false, false, false, "A4:6 A5:1"},
        {"consignment of a maker with a quote", ConsignmentCondition("O'Brien"), "2006-01-20", false, false,
         false, false, "A4:6"},
        {"historical book without value", ClassCondition("T1", {}, {}), "2006-01-10", false, false, false,
         false, "A1:10 A2:2"},
        {"historical book with value", ClassCondition("T1", {}, {}), "2006-01-10", false, false, false, true,
         "A1:10=80.00 A2:2=36.00"},
        {"historical book by batch, after the issue", ClassCondition("T1", {}, {}), "2006-01-19", true, false,
         false, false, "A1/B1:6 A1/B2:5 A2/B1:5"},
        {"historical book by validity date, each line its own rows", ClassCondition("T1", {}, "S1"),
         "2006-01-19", false, true, false, false, "A1/2027-01-01:6 A1/2027-06-01:5"},
        {"historical book by batch and validity with value", ClassCondition("T1", "M1", {}), "2006-01-19",
         true, true, false, true, "A1/B1/2027-01-01:6=48.00 A1/B2/2027-06-01:5=45.00"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // This positional initialisation depends on StockLoad declaring unit, store, checkDate,
        // today, condition and then the four flags in this order.
        StockLoad load{"01",      "1",         c.checkDate,  "2006-01-20", c.condition,
                       c.byBatch, c.validDate, c.passedOnly, c.valueShown};
        QList<int> progress;
        const StockLines read = ReadStockLines(load, [&](int percent) { progress << percent; });
        EXPECT_TRUE(read.ok);
        EXPECT_EQ(render(read), c.expected);
        // The callback is invoked once per loaded line and the last report is 100. An empty result
        // reports nothing, so the last-value check is skipped.
        ASSERT_EQ(progress.size(), read.lines.size());
        if (!progress.isEmpty()) {
            EXPECT_EQ(progress.last(), 100);
        }
    }
}

TEST_F(ChkInLoad, LinesCarryTheGoodsAndTheirPrices) {
    // Designated initialisers leave every flag false. A1 therefore comes back as one line with no
    // batch, no validity and no value, while its prices are formatted with two decimals.
    const StockLines read = ReadStockLines(StockLoad{.unit = "01",
                                                     .store = "1",
                                                     .checkDate = "2006-01-20",
                                                     .today = "2006-01-20",
                                                     .condition = ClassCondition("T1", "M1", {})});
    ASSERT_EQ(read.lines.size(), 1);
    const StockLine& line = read.lines[0];
    EXPECT_EQ(QStringList({line.materialId, line.name, line.unit, line.pattern, line.color, line.maker,
                           line.costPrice, line.retailPrice, line.batchNo, line.validDate, line.value}),
              QStringList({"A1", "龙井", "斤", "特级", "绿", "杭州", "10.00", "15.00", "", "", ""}));
}

TEST_F(ChkInLoad, TheParametersChooseTheLoad) {
    // The three parameters map to byBatch, passedOnly and valueShown. No parameter here turns
    // validDate on, so it stays false.
    TSysPara.ListByBatNo = "Y";
    TSysPara.Need_InAudit = "Y";
    TSysPara.ChkHoldAmt = "Y";
    const StockLoad load = StockLoadOf("2", "2006-01-19", "2006-01-20", " and x=1 ");
    EXPECT_EQ(load.unit, "01");
    EXPECT_TRUE(load.byBatch && load.passedOnly && load.valueShown && !load.validDate);
    // A check date of 2006-01-19, one day before today, makes the load historical. The hint then
    // names that date as the cut-off of the book.
    EXPECT_TRUE(IsHistoricalBook(load));
    EXPECT_EQ(HistoricalBookHint(load.checkDate),
              "提示：按盘点日期统计库存，本期库存数的截至日期为2006-01-19");
}

// Rows of one goods whose batch is stored once empty and once NULL are one
// line of an earlier day's book, counted once.
TEST_F(ChkInLoad, AnEarlierBookCountsABlankBatchOnce) {
    // This row of A5 has a NULL batch, while lot 8 has ''. In an earlier book by batch they merge
    // into one line of 1 + 2 = 3 with no batch part.
    database.exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, Material_ID, In_Date, StorePos_ID, "
                  "In_Num, Out_Num, Unit_Price, Batch_No, Audit_State) values ('01', 14, 'RK14', 'A5', "
                  "'2006-01-03', 1, 2, 0, 50, null, 'V')");
    StockLoad load{"01", "1",   "2006-01-10", "2006-01-20", ConsignmentCondition("福鼎"),
                   true, false, false,        false};
    const StockLines read = ReadStockLines(load);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(render(read), "A5:3");
}

TEST(ChkInLoadSql, SqlServerTexts) {
    SqlServerTexts dialect;
    StockLoad store;
    store.unit = "U1";
    store.store = "3";
    // The quotes in T'1 and O'Brien make the golden texts show how the condition values are
    // escaped.
    store.checkDate = store.today = "2008-03-01";
    StockLoad detailed = store;
    detailed.condition = ClassCondition("T'1", "M1", "S1");
    detailed.byBatch = detailed.validDate = detailed.passedOnly = true;
    StockLoad consignment = store;
    consignment.condition = ConsignmentCondition("O'Brien");
    StockLoad group = store;
    group.condition = CounterGroupCondition("W1");
    StockLoad historical = detailed;
    // The historical load is the detailed one with an earlier check date and values on. It is
    // rendered both as a whole load and through its separate in and out book queries.
    historical.checkDate = "2008-02-01";
    historical.valueShown = true;
    const TDBVar::StockAtDateSql book = BuildHistoricalBookSql(historical);
    ExpectGoldenFiles("inventory/chkin-load", {
                                                  {"store", BuildStockLoadSql(store)},
                                                  {"class-by-batch", BuildStockLoadSql(detailed)},
                                                  {"consignment-maker", BuildStockLoadSql(consignment)},
                                                  {"counter-group", BuildStockLoadSql(group)},
                                                  {"historical", BuildStockLoadSql(historical)},
                                                  {"historical-book-in", book.in},
                                                  {"historical-book-out", book.out},
                                              });
}

} // namespace
