// The commission ledger on an embedded database: which rows a salesperson's
// period lists when bills are collected in instalments or across months, and
// the save of those rows, read back as the window reads them.

#include "finance/SalePrize/SalePrizeSql.h"

#include "documents/DocumentsFixture.h"
#include "support/GoldenFiles.h"

#include <QSqlDatabase>

#include <gtest/gtest.h>

namespace sale_prize_save_test {

using finance::PrizeLine;
using finance::PrizePaidFilter;
using finance::PrizeQuery;
using finance::PrizeSave;
using finance::PrizeSettings;
using TMVars::Money;

// Goods G1 (cost 40) and G2 (cost 7.5) of unit U1; salesperson 张三 sells.
struct PrizeDatabase : DocumentsDatabase {
    PrizeDatabase() {
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        exec("insert into cMaterialUnit (MaterialUnit_ID, MaterialUnit_Name) values ('01', '台')");
        exec("insert into aMaterial (Material_ID, Material_Name, Material_Unit, Cost_Price, mFix_Per) values "
             "('G1', '空调', '01', 40, 3)");
        exec("insert into aMaterial (Material_ID, Material_Name, Material_Unit, Cost_Price, mFix_Per) values "
             "('G2', '风扇', '01', 7.5, 0)");
    }
    ~PrizeDatabase() {
        if (other.isValid())
            other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("prize-other");
    }

    // A line of a bill; lines of one bill share its number.
    void line(const QString& bill, const QString& goods, const QString& sold, const QString& quantity,
              const QString& price, const QString& client = "C1") {
        ++orders;
        exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, Client_ID2, "
             "Client_Name, "
             "Material_ID, PerOut_Num, Out_UnitPrice, Co_Seller) values ('U1', " +
             QString::number(orders) + ", " + db::quote(bill) + ", " + QString::number(orders) + ", " +
             db::quote(sold) + ", " + db::quote(client) + ", '客户一', " + db::quote(goods) + ", " +
             quantity + ", " + price + ", '张三')");
    }
    // A collection row of a bill.
    void collected(const QString& bill, const QString& date, const QString& received = "10") {
        exec(
            "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, EarnType_ID, "
            "sReal_Amt, OutListNo) values ('U1', " +
            QString::number(++collections) + ", 'C1', " + db::quote(date) + ", 0, 1, " + received + ", " +
            db::quote(bill) + ")");
    }

    QList<PrizeLine> load(int month = 0, PrizePaidFilter paid = PrizePaidFilter::All,
                          const finance::SettlementReader& reader = {}) {
        PrizeQuery query{"U1", "张三", 2024, month, paid, false};
        QString error;
        auto lines = finance::LoadPrizeLines(query, settings, "2024-12-31", reader, &error);
        EXPECT_TRUE(lines.has_value()) << error.toStdString();
        QList<PrizeLine> result = lines.value_or(QList<PrizeLine>());
        finance::ComputePrizeLines(result, settings);
        return result;
    }

    PrizeSave entry(const QList<PrizeLine>& lines) {
        return PrizeSave{"U1", "张三", "op", "2024-12-31", lines};
    }

    TDBVar::BillSaveResult save(const PrizeSave& s) {
        TDBVar::ConnectionBillSaveRunner runner(database.connection());
        return TDBVar::RunBillSave(finance::BuildPrizeSaveRequest(s), runner);
    }

    // A second workstation on the same database.
    QSqlDatabase otherConnection() {
        if (!other.isValid()) {
            other = QSqlDatabase::cloneDatabase(database.connection(), "prize-other");
            EXPECT_TRUE(other.open());
        }
        return other;
    }

    QString ledger() {
        return scalar(
            "select list(r, '; ') from (select trim(Material_ID) || ' ' || "
            "cast(cast(sGet_Date as date) as varchar(10)) || ' ' || cast(PerOut_Num as numeric(18,2)) || ' ' "
            "|| "
            "cast(DeDuct_Amt as numeric(18,2)) || ' ' || cast(cast(Give_Date as date) as varchar(10)) as r "
            "from rSalePrize order by Material_ID)");
    }

    PrizeSettings settings;
    QSqlDatabase other;
    int orders = 0;
    int collections = 0;
};

// "goods getDate quantity" of each listed row, "saved" when it has a ledger row.
QString listed(const QList<PrizeLine>& lines) {
    QStringList shown;
    for (const PrizeLine& l : lines)
        shown << l.goodsId + " " + l.getDate + " " + l.quantity + (l.listNo.isEmpty() ? "" : " saved");
    // Rows of one collection and sale date come in no set order.
    shown.sort();
    return shown.join("; ");
}

// A bill of two lines collected in two instalments lists each line once,
// under its last collection, in that month only; a bill collected in January
// and March is counted in March, unless its line was saved under January.
TEST(SalePrizeLoad, EachSaleIsCountedOnce) {
    PrizeDatabase db;
    db.line("XS1", "G1", "2024-01-05", "2", "100");
    db.line("XS1", "G2", "2024-01-05", "3", "10");
    db.collected("XS1", "2024-01-10");
    db.collected("XS1", "2024-01-20");
    db.line("XS2", "G1", "2024-01-06", "1", "120");
    db.collected("XS2", "2024-01-06", "0"); // on credit at the sale
    db.collected("XS2", "2024-03-10");

    EXPECT_EQ(listed(db.load()), "G1 2024-01-20 2; G1 2024-03-10 1; G2 2024-01-20 3");
    EXPECT_EQ(listed(db.load(1)), "G1 2024-01-20 2; G2 2024-01-20 3");
    EXPECT_EQ(listed(db.load(2)), "");
    EXPECT_EQ(listed(db.load(3)), "G1 2024-03-10 1");

    // The March line saved, as an older save left it, under January.
    QList<PrizeLine> march = db.load(3);
    march[0].getDate = "2024-01-06";
    ASSERT_TRUE(db.save(db.entry(march)).saved);
    EXPECT_EQ(listed(db.load(1)), "G1 2024-01-06 1 saved; G1 2024-01-20 2; G2 2024-01-20 3");
    EXPECT_EQ(listed(db.load(3)), "");

    // The year's sums count each sale once: 200 + 30 + 120 of sales.
    QList<PrizeLine> year = db.load();
    EXPECT_EQ(finance::ComputePrizeLines(year, db.settings).sales.toSqlText(), "350");
}

// New rows are inserted and paid ones updated; an empty payout date is
// stored as the empty date and read back empty; the filters then follow the
// payout dates; a second save updates instead of inserting again.
TEST(SalePrizeSave, RowsSavedReadBackUnderTheirFilters) {
    PrizeDatabase db;
    db.line("XS1", "G1", "2024-01-05", "2", "100.005");
    db.line("XS1", "G2", "2024-01-05", "3", "10");
    db.collected("XS1", "2024-01-10");
    QList<PrizeLine> lines = db.load(0, PrizePaidFilter::Unpaid);
    ASSERT_EQ(listed(lines), "G1 2024-01-10 2; G2 2024-01-10 3");
    const int g1 = lines[0].goodsId == "G1" ? 0 : 1;
    lines[g1].giveDate = "2024-02-01";
    lines[1 - g1].remark = "O'Brien";
    const TDBVar::BillSaveResult saved = db.save(db.entry(lines));
    ASSERT_TRUE(saved.saved) << saved.error.toStdString() << saved.refusal.text.toStdString();
    // G1: sales 200.01, tax 10.00, base 80; (200.01 - 10 - 80) × 70 % = 77.007.
    EXPECT_EQ(db.ledger(), "G1 2024-01-10 2.00 77.01 2024-02-01; G2 2024-01-10 3.00 4.20 1900-01-01");
    EXPECT_EQ(db.scalar("select cast(Out_UnitPrice as numeric(18,4)) from rSalePrize where Material_ID='G1'"),
              "100.005");

    const QList<PrizeLine> paid = db.load(0, PrizePaidFilter::Paid);
    EXPECT_EQ(listed(paid), "G1 2024-01-10 2 saved");
    EXPECT_EQ(paid[0].giveDate, "2024-02-01");
    EXPECT_EQ(paid[0].award.value_or(Money()).toSqlText(), "1.6");
    QList<PrizeLine> unpaid = db.load(0, PrizePaidFilter::Unpaid);
    EXPECT_EQ(listed(unpaid), "G2 2024-01-10 3 saved");
    EXPECT_EQ(unpaid[0].giveDate, "");
    EXPECT_EQ(unpaid[0].remark, "O'Brien");

    unpaid[0].giveDate = "2024-03-01";
    ASSERT_TRUE(db.save(db.entry(unpaid)).saved);
    EXPECT_EQ(db.ledger(), "G1 2024-01-10 2.00 77.01 2024-02-01; G2 2024-01-10 3.00 4.20 2024-03-01");
    EXPECT_EQ(listed(db.load(0, PrizePaidFilter::Unpaid)), "");
}

// Two workstations list the same unpaid rows and save them one after the
// other: the second is refused and every line keeps one row.
TEST(SalePrizeSave, APayoutSavedOnTwoWorkstationsIsStoredOnce) {
    PrizeDatabase db;
    db.line("XS1", "G1", "2024-01-05", "2", "100");
    db.line("XS1", "G2", "2024-01-05", "3", "10");
    db.collected("XS1", "2024-01-10");
    const finance::SettlementReader otherReader = finance::ConnectionReader("prize-other");
    db.otherConnection();
    const QList<PrizeLine> here = db.load();
    const QList<PrizeLine> there = db.load(0, PrizePaidFilter::All, otherReader);
    ASSERT_EQ(there.size(), 2);

    TDBVar::ConnectionBillSaveRunner otherRunner(db.otherConnection());
    const TDBVar::BillSaveResult first =
        TDBVar::RunBillSave(finance::BuildPrizeSaveRequest(db.entry(there), otherReader), otherRunner);
    ASSERT_TRUE(first.saved) << first.error.toStdString();
    const TDBVar::BillSaveResult second = db.save(db.entry(here));
    EXPECT_FALSE(second.saved);
    EXPECT_TRUE(second.refused);
    EXPECT_EQ(second.refusal.text, finance::PrizeSavedElsewhereText);
    EXPECT_EQ(db.scalar("select count(*) from rSalePrize"), "2");
    EXPECT_EQ(listed(db.load()), "G1 2024-01-10 2 saved; G2 2024-01-10 3 saved");
}

// Two bills of one client, goods and dates, of different quantities, are two
// rows saved together and listed again as two.
TEST(SalePrizeSave, TwoBillsOfOneClientGoodsAndDatesAreBothStored) {
    PrizeDatabase db;
    db.line("XS1", "G1", "2024-01-05", "2", "100");
    db.line("XS2", "G1", "2024-01-05", "1", "100");
    db.collected("XS1", "2024-01-10");
    db.collected("XS2", "2024-01-10");
    const QList<PrizeLine> lines = db.load();
    ASSERT_EQ(lines.size(), 2);
    const TDBVar::BillSaveResult saved = db.save(db.entry(lines));
    ASSERT_TRUE(saved.saved) << saved.error.toStdString() << saved.refusal.text.toStdString();
    EXPECT_EQ(db.scalar("select count(*) from rSalePrize"), "2");
    EXPECT_EQ(listed(db.load()), "G1 2024-01-10 1 saved; G1 2024-01-10 2 saved");
    ASSERT_TRUE(db.save(db.entry(db.load())).saved) << "updates only";
    EXPECT_EQ(db.scalar("select count(*) from rSalePrize"), "2");
}

TEST(SalePrizeSql, SqlServerTexts) {
    SqlServerTexts texts;
    PrizeLine fresh;
    fresh.saleDate = "2024-01-05";
    fresh.getDate = "2024-01-10";
    fresh.clientId = "C'1";
    fresh.goodsId = "G1";
    fresh.quantity = "2";
    fresh.price = "100.005";
    fresh.percent = "70";
    fresh.remark = "O'Brien";
    PrizeLine paid = fresh;
    paid.listNo = "7";
    paid.giveDate = "2024-02-01";
    PrizeSettings settings;
    QList<PrizeLine> lines{fresh, paid};
    finance::ComputePrizeLines(lines, settings);
    const PrizeSave save{"U1", "张'三", "op", "2024-12-31", lines};
    ExpectGoldenFiles(
        "finance/sale-prize",
        {{"lines-month", finance::PrizeLinesSql({"U1", "张'三", 2024, 3, PrizePaidFilter::Unpaid, true})},
         {"lines-paid", finance::PrizeLinesSql({"U1", "张三", 2024, 0, PrizePaidFilter::Paid, false})},
         {"save", TDBVar::BillSaveBatchSql(finance::BuildPrizeSaveRequest(save), false)},
         {"row-counts", finance::PrizeRowCountsSql(save)}});
}

} // namespace sale_prize_save_test
