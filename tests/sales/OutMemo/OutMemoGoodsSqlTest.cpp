// The goods, lots and stores an outbound line is filled from, read from a
// real database: exact scans, wildcard names, the oldest open batch, the
// stores in order, stock gone back to the supplier left out, and the
// service store made once. SQL Server as exact text.

#include "sales/OutMemo/OutMemoGoodsSql.h"
#include "../../documents/DocumentsFixture.h"
#include "../../schema/procedures/ProcedureRows.h"
#include "codes/GoodsPickers/GoodsPickersSql.h"
#include "core/sql/SqlExec.h"
#include "platform/db/FbStatement.h"
#include "support/GoldenFiles.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

class OutMemoGoods : public testing::Test {
  protected:
    OutMemoGoods() {
        TSysPara.DigitNumOfNum = "2";
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('U1',1,'一号库')");
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('U1',2,'二号库')");
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('U1',3,'三号库')");
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('U2',1,'分店库')");
    }

    void goods(const QString& id, const QString& name, const QString& barcode, const QString& ownCode = {}) {
        database.exec("insert into aMaterial(Material_ID,Material_Name,Bar_No,SelfDef_No,Retail_Price,"
                      "Lowest_Amt,Use_Flag) values(" +
                      db::quote(id) + "," + db::quote(name) + "," + db::quote(barcode) + "," +
                      db::quote(ownCode) + ",12.5,9,'Y')");
    }

    struct Lot {
        int listNo;
        QString store;
        QString batch;
        QString inDate;
        double in = 10, out = 0, back = 0;
        QString unit = "U1";
        QString material = "M1";
        QString audit = {};
    };
    void lot(const Lot& l) {
        database.exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Batch_No,"
                      "Create_Date,In_Date,In_Num,Out_Num,Back_Num,Audit_State) values(" +
                      db::quote(l.unit) + "," + QString::number(l.listNo) + ",'RK1'," +
                      db::quote(l.material) + "," + l.store + "," + db::quote(l.batch) + ",'2023-12-01','" +
                      l.inDate + "'," + QString::number(l.in) + "," + QString::number(l.out) + "," +
                      QString::number(l.back) + "," +
                      (l.audit.isEmpty() ? QStringLiteral("null") : db::quote(l.audit)) + ")");
    }

    // The rows as "field/field row ..." (see rowsOf).
    QString rows(const QString& sql) { return rowsOf(database.database.connection(), sql); }
    // The first field of every row.
    QStringList column(const QString& sql) {
        QStringList result;
        for (const QString& row : rows(sql).split(' ', Qt::SkipEmptyParts))
            result << row.section('/', 0, 0);
        return result;
    }

    // The named fields of every row, as rows() gives them.
    QString fields(const QString& sql, const QStringList& names) {
        QSqlQuery query(database.database.connection());
        if (!query.exec(sql))
            return "error: " + query.lastError().text();
        QStringList result;
        while (query.next()) {
            QStringList values;
            for (const QString& name : names)
                values << query.value(name).toString().trimmed();
            result << values.join('/');
        }
        return result.join(' ');
    }

    DocumentsDatabase database;
};

TEST_F(OutMemoGoods, AScanFindsOnlyItsExactCodeAndMayHoldAQuote) {
    goods("M1", "阿莫西林", "6901'23", "A'1");
    goods("M2", "布洛芬", "690123");
    struct Case {
        QString code;
        bool ownCode;
        QString found;
    } cases[] = {{"6901'23", false, "M1 阿莫西林"},
                 {"690123", false, "M2 布洛芬"},
                 {"6901", false, ""},
                 {"A'1", true, "M1 阿莫西林"},
                 {"A'1", false, ""},
                 {"690123", true, ""}};
    for (const Case& c : cases) {
        const QStringList row = TMVars::QueryRow(outmemo::BuildScanGoodsSql(c.code, c.ownCode));
        EXPECT_EQ(row.mid(0, 2).join(' '), c.found) << c.code.toStdString() << c.ownCode;
        if (!row.isEmpty()) {
            EXPECT_EQ(row.size(), 10);
        }
    }
}

// The scan's one read: the goods, their default quantity and their stock in
// the line's store (every store for a blank one) counted as the stock
// look-up counts it; no stock column when the store is not known yet.
TEST_F(OutMemoGoods, AScanReadsItsGoodsAndTheirStockAtOnce) {
    goods("M1", "阿莫西林", "6901'23");
    lot({1, "1", "", "2024-01-01", 10, 4});
    lot({2, "2", "", "2024-01-02", 7});
    lot({3, "1", "", "2024-01-03", 5, 0, 0, "U2"});
    const struct {
        std::optional<QString> store;
        QStringList tail;
    } cases[] = {{QString("1"), {"6"}}, {QString(""), {"13"}}, {QString("3"), {""}}, {std::nullopt, {}}};
    for (const auto& c : cases) {
        const QStringList row = TMVars::QueryRow(outmemo::BuildScanLineSql("6901'23", false, c.store));
        EXPECT_EQ(row.mid(0, 2).join('/'), "M1/阿莫西林");
        EXPECT_EQ(row.size(), 11 + c.tail.size());
        EXPECT_EQ(row.mid(11), c.tail) << c.store.value_or("none").toStdString();
    }
    EXPECT_EQ(TMVars::QueryRow(outmemo::BuildScanLineSql("6901", false, QString("1"))), QStringList());
}

// A typed name is a pattern inside the name: "%" and "_" match as the user
// typed them, a quote is a character, and the lowest code comes first.
TEST_F(OutMemoGoods, ATypedNameKeepsItsWildcardsAndTakesTheLowestCode) {
    goods("M3", "75%酒精", "1");
    goods("M2", "维生素B_6片", "2");
    goods("M4", "维生素B6片", "3");
    goods("M5", "O'Neil 牙膏", "4");
    struct Case {
        QString typed;
        QString first;
    } cases[] = {{"酒精", "M3"}, {"5%酒", "M3"},   {"维生素B_6", "M2"}, {"素B_片", "M4"},
                 {"B6", "M4"},   {"O'Neil", "M5"}, {"%", "M2"},         {"无此药", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(TMVars::QueryScalarText(outmemo::BuildGoodsByNameSql(c.typed)), c.first)
            << c.typed.toStdString();
    EXPECT_EQ(TMVars::QueryRow(outmemo::BuildGoodsByNameSql("B6")).size(), 11);
}

TEST_F(OutMemoGoods, CatalogueFieldsAreReadForTheGoodsOfTheLine) {
    goods("M'1", "阿莫西林", "1");
    goods("M1", "布洛芬", "2");
    EXPECT_EQ(TMVars::QueryRow(outmemo::BuildGoodsFieldsSql("Material_Name,Lowest_Amt", "M'1")).join('/'),
              "阿莫西林/9");
    EXPECT_EQ(
        rows("select Material_Name from aMaterial where 1=1 " + outmemo::BuildSplitPricePickerWhere("M'1")),
        "阿莫西林");
}

// Lots are taken oldest first (by date, then by number), so the batch shown
// is the one the issue will draw on. A lot whose stock was issued or went
// back to the supplier has nothing left to offer.
TEST_F(OutMemoGoods, AScannedGoodsTakesTheBatchOfItsOldestOpenLot) {
    lot({1, "1", "B-NEW", "2024-03-01", 10, 0, 0, "U1", "M1", "V"});
    lot({7, "1", "B-LATE", "2024-01-01"});
    lot({5, "1", "B-FIRST", "2024-01-01"});
    lot({2, "1", "B-OUT", "2023-06-01", 10, 10});
    lot({3, "1", "B-BACK", "2023-06-01", 10, 0, 10});
    lot({4, "1", "B-MIXED", "2023-06-01", 10, 4, 6});
    lot({6, "1", "", "2023-01-01"});
    lot({8, "2", "B-STORE2", "2023-01-01"});
    lot({9, "1", "B-UNIT2", "2023-01-01", 10, 0, 0, "U2"});
    lot({10, "1", "B-OTHER", "2023-01-01", 10, 0, 0, "U1", "M2"});
    database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,OutList_No,Client_ID2) "
                  "values('U1',1,'CK1',7,'C''1')");
    struct Case {
        outmemo::ScanBatchFilter filter;
        QStringList batches;
    } cases[] = {
        {{"M1", QString("1"), false, {}}, {"B-FIRST", "B-LATE", "B-NEW"}},
        {{"M1", std::nullopt, false, {}}, {"B-STORE2", "B-FIRST", "B-LATE", "B-NEW"}},
        {{"M1", QString("3"), false, {}}, {}},
        {{"M1", QString("1"), true, {}}, {"B-NEW"}},
        {{"M1", QString("1"), false, "C'1"}, {"B-LATE"}},
    };
    for (const Case& c : cases) {
        const QString sql = outmemo::BuildScanBatchSql(c.filter);
        EXPECT_EQ(column(sql), c.batches) << sql.toStdString();
        EXPECT_EQ(TMVars::QueryScalarText(sql), c.batches.value(0)) << sql.toStdString();
    }
}

// The stores of a line come with what each holds in one read, counted as
// the stock look-ups count it: stock that went back to the supplier stays
// in the stock, not in the open remainder; lots not yet passed count only
// while stock-in needs no passing; a reservation counts while open ("N",
// "G"), except the one the bill was taken from.
TEST_F(OutMemoGoods, TheStoresOfALineComeWithTheirStockAndHeldInOneRead) {
    database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('U1',4,'退货库')");
    lot({1, "3", "", "2024-01-01", 10, 0, 0, "U1", "M1", "V"});
    lot({2, "1", "", "2024-01-02", 10, 0, 0, "U1", "M1", "V"});
    lot({3, "2", "", "2024-01-03", 10, 2});
    lot({4, "1", "", "2024-01-04", 10, 3, 5, "U1", "M1", "V"});
    lot({5, "4", "", "2024-01-05", 10, 0, 10, "U1", "M1", "V"});
    lot({6, "1", "", "2024-01-06", 10, 0, 0, "U2", "M1", "V"});
    const struct {
        int listNo;
        const char* unit;
        const char* holdNo;
        int store;
        int held, out;
        const char* state;
    } holds[] = {{1, "U1", "YL'1", 1, 5, 1, "N"},
                 {2, "U1", "YL2", 1, 2, 0, "G"},
                 {3, "U1", "YL3", 3, 4, 0, "N"},
                 {4, "U1", "YL4", 2, 9, 0, "Y"},
                 {5, "U2", "YL5", 1, 8, 0, "N"}};
    for (const auto& h : holds)
        database.exec(QString("insert into aHold(ComUnit_ID,List_No,Hold_No,Material_ID,StorePos_ID,Hold_Num,"
                              "OutH_Num,Hold_State) values('%1',%2,%3,'M1',%4,%5,%6,'%7')")
                          .arg(h.unit)
                          .arg(h.listNo)
                          .arg(db::quote(h.holdNo))
                          .arg(h.store)
                          .arg(h.held)
                          .arg(h.out)
                          .arg(h.state));
    using outmemo::HeldExcept;
    const struct {
        const char* needInAudit;
        bool permitOut;
        std::optional<HeldExcept> held;
        QString stores; // store/name/stock/remainder[/held]
    } cases[] = {
        {"", false, HeldExcept{}, "1/一号库/17/12/6 2/二号库/8/8/0 3/三号库/10/10/4"},
        {"", true, std::nullopt, "1/一号库/17/12 2/二号库/8/8 3/三号库/10/10 4/退货库/10/0"},
        {"", false, HeldExcept{"YL'1", "预留单号"}, "1/一号库/17/12/2 2/二号库/8/8/0 3/三号库/10/10/4"},
        {"", false, HeldExcept{"YL'1", "合同号"}, "1/一号库/17/12/6 2/二号库/8/8/0 3/三号库/10/10/4"},
        {"Y", false, std::nullopt, "1/一号库/17/12 2/二号库/0/0 3/三号库/10/10"},
    };
    for (const auto& c : cases) {
        TSysPara.Need_InAudit = c.needInAudit;
        EXPECT_EQ(rows(outmemo::BuildLineStoresStockSql("M1", c.permitOut, c.held)), c.stores)
            << c.stores.toStdString();
    }
    TSysPara.Need_InAudit = "";
}

TEST_F(OutMemoGoods, TheServiceStoreIsMadeOnceForItsUnit) {
    for (int i = 0; i < 2; ++i) {
        const std::optional<outmemo::StoreRef> store = outmemo::ServiceStore();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->id, "-1");
        EXPECT_EQ(store->name, "服务仓库");
    }
    EXPECT_EQ(
        rows("select ComUnit_ID, StorePos_ID, StorePos_Abbr from aStorePos where StorePos_Name='服务仓库'"),
        "U1/-1/FWCK");
}

TEST_F(OutMemoGoods, TheStorePickerOfALineListsTheCurrentUnitsStores) {
    EXPECT_EQ(rows("select StorePos_ID from aStorePos where 1=1 " + outmemo::BuildRowStorePickerWhere() +
                   " order by StorePos_ID"),
              "1 2 3");
}

// The pickers a line opens list what the bill may take: the header store's
// lots, no service items, a return client's lots, the caller's own
// condition; a warehouse transfer never offers the receiving store.
TEST_F(OutMemoGoods, ThePickersOfALineListTheLotsTheBillMayTake) {
    goods("M1", "阿莫西林", "1");
    goods("FW01", "上门服务", "2");
    lot({1, "1", "B1", "2024-01-01"});
    lot({2, "2", "B2", "2024-01-02"});
    lot({3, "1", "B3", "2024-01-03"});
    lot({4, "1", "F1", "2024-01-04", 10, 0, 0, "U1", "FW01"});
    database.exec(
        "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,OutList_No,Client_ID2) values('U1',1,'CK1',3,"
        "'C''1')");
    const codes::GoodsPickSettings settings;
    const auto batches = [&](const outmemo::PickerFilter& filter) {
        return fields(codes::BuildStockBatchSql(outmemo::BuildBatchPickerWhere(filter), settings).sql,
                      {"StorePos_ID", "Material_ID", "Batch_No"});
    };
    EXPECT_EQ(batches({QString("1"), false, {}, {}}), "1/M1/B1 1/M1/B3");
    EXPECT_EQ(batches({std::nullopt, false, {}, {}}), "1/M1/B1 2/M1/B2 1/M1/B3");
    EXPECT_EQ(batches({std::nullopt, false, "C'1", {}}), "1/M1/B3");
    EXPECT_EQ(batches({std::nullopt, false, {}, " and Batch_No<>'B1' "}), "2/M1/B2 1/M1/B3");

    const auto goodsListed = [&](const outmemo::GoodsPickerSwitches& switches) {
        const outmemo::GoodsPickerCall call = outmemo::BuildGoodsPickerCall(switches);
        const QStringList listed =
            call.mode == 'M' ? QStringList{"Material_ID"} : QStringList{"StorePos_ID", "Material_ID"};
        return QString(call.mode) + " " +
               fields(codes::BuildPickGoodsSql(call.mode, call.where, settings).sql, listed);
    };
    struct Case {
        outmemo::GoodsPickerSwitches switches;
        QString listed;
    } cases[] = {
        {{}, "A 1/FW01 1/M1 2/M1"},
        {{.noServices = true}, "A 1/M1 2/M1"},
        {{.outMateFromDic = true, .noServices = true}, "M M1"},
        {{.outRemainNum = true, .headerStore = "1"}, "K 1/FW01 1/M1"},
        {{.outRemainNum = true, .noServices = true, .transferTarget = "1"}, "K 2/M1"},
        {{.outRemainNum = true, .salesReturn = true}, "M FW01 M1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(goodsListed(c.switches), c.listed) << c.listed.toStdString();
}

// A sales return picks from what was sold: to this client, from the header
// store, no service lines, passed bills only when bills need passing.
TEST_F(OutMemoGoods, TheSoldLinePickerListsTheClientsLinesFromTheStore) {
    goods("M1", "阿莫西林", "1");
    goods("FW01", "上门服务", "2");
    const auto sold = [&](int order, const QString& bill, const QString& material, const QString& store,
                          const QString& client, const QString& audit) {
        database.exec(
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,OStorePos_ID,Client_ID2,"
            "PerOut_Num,oBillType_ID,Audit_State) values('U1'," +
            QString::number(order) + "," + db::quote(bill) + "," + db::quote(material) + "," + store + "," +
            db::quote(client) + ",2,1," + audit + ")");
    };
    sold(1, "CK1", "M1", "1", "C'1", "'V'");
    sold(2, "CK2", "M1", "2", "C'1", "null");
    sold(3, "CK3", "FW01", "1", "C'1", "'V'");
    sold(4, "CK4", "M1", "1", "C2", "'V'");
    const codes::GoodsPickSettings settings;
    const auto lines = [&](const outmemo::PickerFilter& filter) {
        return fields(codes::BuildSoldGoodsLineSql(outmemo::BuildSoldLinePickerWhere(filter), settings).sql,
                      {"OutBase_No"});
    };
    EXPECT_EQ(lines({QString("1"), false, "C'1", {}}), "CK1");
    EXPECT_EQ(lines({std::nullopt, false, "C'1", {}}), "CK2 CK1");
    EXPECT_EQ(lines({std::nullopt, true, "C'1", {}}), "CK1");
    EXPECT_EQ(lines({std::nullopt, false, {}, " and OutBase_No<>'CK2' "}), "CK4 CK1");
}

// A scan is answered while the scanner types on, over a catalogue and a
// ledger of any size: each statement finds its rows by the barcode or the
// goods index alone.
TEST_F(OutMemoGoods, TheScanAndItsLotsAreReadByOneIndex) {
    const struct {
        const char* name;
        QString sql;
        QString read;
    } cases[] = {
        {"scan", outmemo::BuildScanGoodsSql("6901", false), "AMATERIAL INDEX (IDX_AMATERIAL_BARNO)"},
        {"scan line", outmemo::BuildScanLineSql("6901", false, QString("1")),
         "AMATERIAL INDEX (IDX_AMATERIAL_BARNO)"},
        {"scan line stock", outmemo::BuildScanLineSql("6901", false, QString("1")),
         "PLAN (S INDEX (IDX_AAUDITOR1))"},
        {"batch", outmemo::BuildScanBatchSql({"M1", QString("1"), true, "C1"}),
         "PLAN SORT (AAUDITOR INDEX (IDX_AAUDITOR1))"},
        {"stores with stock", outmemo::BuildLineStoresStockSql("M1", false, outmemo::HeldExcept{}),
         "(A INDEX (IDX_AAUDITOR1)"},
    };
    for (const auto& c : cases) {
        const QString plan = db::firebirdPlan(database.database.connection(), c.sql);
        EXPECT_TRUE(plan.contains(c.read)) << c.name << " " << plan.toStdString();
        EXPECT_FALSE(plan.contains("NATURAL")) << c.name << " " << plan.toStdString();
    }
}

TEST(OutMemoGoodsSql, OnSqlServerTheLotAndStoreStatementsUseItsDialect) {
    TempWorkstation ws;
    SqlServerTexts texts;
    TSysPara.DigitNumOfNum = "2";
    const codes::GoodsPickSettings settings;
    const outmemo::GoodsPickerCall goodsPicker = outmemo::BuildGoodsPickerCall(
        {.outRemainNum = true, .noServices = true, .transferTarget = "2", .headerStore = "1"});
    TSysPara.Need_InAudit = "Y";
    const QString passedStores = outmemo::BuildLineStoresStockSql("M1", true, std::nullopt);
    TSysPara.Need_InAudit = "";
    ExpectGoldenFiles(
        "sales/outmemo-goods",
        {{"scan-line", outmemo::BuildScanLineSql("69'01", false, QString("1"))},
         {"scan-batch", outmemo::BuildScanBatchSql({"M'1", QString("1"), true, "C'1"})},
         {"scan-batch-any-store", outmemo::BuildScanBatchSql({"M1", std::nullopt, false, {}})},
         {"line-stores-stock",
          outmemo::BuildLineStoresStockSql("M'1", false, outmemo::HeldExcept{"YL'1", "预留单号"})},
         {"line-stores-stock-passed-permit-out", passedStores},
         {"batch-picker", codes::BuildStockBatchSql(
                              outmemo::BuildBatchPickerWhere({QString("1"), false, "C'1", {}}), settings)
                              .sql},
         {"goods-picker", codes::BuildPickGoodsSql(goodsPicker.mode, goodsPicker.where, settings).sql}});
}

} // namespace
