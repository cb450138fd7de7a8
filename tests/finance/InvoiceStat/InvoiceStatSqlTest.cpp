// The invoice statistics' figures: on a seeded set over two units every
// key's sold, invoiced, to-invoice and refund quantities equal those of the
// key-by-key computation, for both kinds, both date ranges and with a
// condition; the figures of a small set by hand; two runs of the two kinds
// at once each reading their own rows; and the SQL Server text.

#include "finance/InvoiceStat/InvoiceStatSql.h"
#include "finance/Scratch/ScratchRun.h"

#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "support/GoldenFiles.h"
#include "support/SeededInvoices.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace invoice_stat_sql_test {

using finance::InvoiceStatKind;
using finance::InvoiceStatRequest;

// "key: sold invoiced to-invoice refunded", the quantities at six decimals.
QString statRow(const QString& key, const InvoiceStatFigures& f) {
    return key + ": " + QString::number(f.sold, 'f', 6) + " " + QString::number(f.invoiced, 'f', 6) + " " +
           QString::number(f.toInvoice, 'f', 6) + " " + QString::number(f.refunded, 'f', 6);
}

// The rows a statistics run shows, as statRow gives them.
QStringList statRows(db::Dataset& rows) {
    QStringList seen;
    for (rows.first(); !rows.eof(); rows.next()) {
        QStringList key;
        for (const char* field : {"Co_Seller", "Client_ID", "Client_Name", "Client_Property", "Material_ID",
                                  "Material_Name", "Material_Pattern"})
            key << rows.text(rows.fieldIndex(field));
        const auto number = [&](const char* field) { return rows.value(rows.fieldIndex(field)).toDouble(); };
        seen << statRow(key.join('|'), {number("PerOut_Num"), number("InVoice_Num"), number("InVoice_UnNum"),
                                        number("InVoice_BackNum")});
    }
    seen.sort();
    return seen;
}

class InvoiceStatTest : public ServicesFixture {
  protected:
    QStringList run(InvoiceStatKind kind, const InvoiceStatRequest& request) {
        db::Dataset rows;
        EXPECT_TRUE(finance::RunInvoiceStat(kind, request, rows));
        return statRows(rows);
    }
    // The key-by-key computation, rolled back.
    QStringList byLoop(InvoiceStatKind kind, const InvoiceStatRequest& request) {
        QSqlDatabase connection = database.copy.connection();
        EXPECT_TRUE(connection.transaction());
        bool failed = false;
        const auto figures = InvoiceStatByLoop(connection,
                                               {kind == InvoiceStatKind::Sales, request.unit,
                                                request.conditions.join(QString()), request.byLineDate,
                                                request.from, request.to},
                                               failed);
        connection.rollback();
        EXPECT_FALSE(failed);
        QStringList seen;
        for (const auto& [key, f] : figures)
            seen << statRow(key, f);
        seen.sort();
        return seen;
    }
};

TEST_F(InvoiceStatTest, EveryKeyMatchesTheKeyByKeyComputation) {
    ASSERT_EQ(SeedInvoices(database.copy.connection()), QString());
    const QDate from(2024, 3, 1), to(2024, 9, 30);
    const QStringList goodsOne = {" and Material_Name like " + db::quote("%商品1%") + " "};
    const struct {
        const char* name;
        InvoiceStatKind kind;
        QString unit;
        QStringList conditions;
        bool byLineDate;
    } cases[] = {
        {"sales by invoice date", InvoiceStatKind::Sales, "U1", {}, false},
        {"sales by outbound date", InvoiceStatKind::Sales, "U1", {}, true},
        {"sales of the other unit", InvoiceStatKind::Sales, "U2", {}, true},
        {"sales of one goods", InvoiceStatKind::Sales, "U1", goodsOne, false},
        {"purchase by invoice date", InvoiceStatKind::Purchase, "U1", {}, false},
        {"purchase by stock-in date", InvoiceStatKind::Purchase, "U2", {}, true},
        {"purchase of one goods", InvoiceStatKind::Purchase, "U1", goodsOne, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const InvoiceStatRequest request{c.unit, c.conditions, c.byLineDate, from, to};
        const QStringList expected = byLoop(c.kind, request);
        // The set must show what can go wrong: several keys, refunds, and
        // lines left to invoice.
        EXPECT_GE(expected.size(), 3);
        EXPECT_EQ(run(c.kind, request), expected);
    }
    EXPECT_EQ(committedValue("select count(*) from rInvoiceNum").toInt(), 0);
}

// A client and goods by hand: the example of 12 sold, 10 invoiced and a
// refund of 2; a line of the other unit counted for the unit's key; a key
// with nothing sold in the range left out.
TEST_F(InvoiceStatTest, TheFiguresOfASmallSetByHand) {
    for (const char* unit : {"01", "02"}) {
        database.exec(
            QString("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('%1', '%1')").arg(unit));
        database.exec(
            QString("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('%1', 'C1', '甲')")
                .arg(unit));
    }
    for (const char* goods : {"'G1', '笔'", "'G2', '纸'"})
        database.exec(QString("insert into aMaterial (Material_ID, Material_Name) values (") + goods + ")");
    const auto line = [&](const char* unit, int order, const char* goods, const char* day,
                          const char* quantity) {
        database.exec(
            QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, "
                    "Client_ID2, Co_Seller, Material_ID, PerOut_Num) values ('%1', %2, 'B%2', 1, '%3', "
                    "'C1', '王', '%4', %5)")
                .arg(unit)
                .arg(order)
                .arg(day, goods, quantity));
    };
    const auto entry = [&](const char* unit, int order, int row, const char* day, const char* quantity) {
        database.exec(
            QString(
                "insert into aSaleInvoice (ComUnit_ID, Order_ID, RowNo, OutBase_No, Material_ID, "
                "InVoice_Date, InVoice_Num) select ComUnit_ID, Order_ID, %3, OutBase_No, Material_ID, '%4', "
                "%5 from aOutMemo where ComUnit_ID='%1' and Order_ID=%2")
                .arg(unit)
                .arg(order)
                .arg(row)
                .arg(day, quantity));
    };
    line("01", 1, "G1", "2024-05-02", "8");
    entry("01", 1, 1, "2024-05-03", "8");
    entry("01", 1, 2, "2024-07-01", "-2");
    line("02", 2, "G1", "2024-05-10", "4");
    entry("02", 2, 1, "2024-06-01", "2");
    // Sold in May, invoiced in April: counted by outbound date only.
    line("01", 3, "G1", "2024-04-20", "3.5");
    entry("01", 3, 1, "2024-04-25", "3.5");
    // A return only.
    line("01", 4, "G2", "2024-05-05", "-1");
    entry("01", 4, 1, "2024-05-06", "-1");
    const QString key = "王|C1|甲||G1|笔|";
    const struct {
        const char* name;
        bool byLineDate;
        QDate from;
        QDate to;
        QStringList rows;
    } cases[] = {
        {"May to July by outbound date", true, {2024, 5, 1}, {2024, 7, 31}, {statRow(key, {12, 10, 4, 2})}},
        {"April by outbound date", true, {2024, 4, 1}, {2024, 4, 30}, {statRow(key, {3.5, 3.5, 0, 0})}},
        {"April to July by invoice date",
         false,
         {2024, 4, 1},
         {2024, 7, 31},
         {statRow(key, {15.5, 13.5, 4, 2})}},
        {"July by invoice date", false, {2024, 7, 1}, {2024, 7, 31}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const InvoiceStatRequest request{"01", {}, c.byLineDate, c.from, c.to};
        EXPECT_EQ(run(InvoiceStatKind::Sales, request), c.rows);
        EXPECT_EQ(byLoop(InvoiceStatKind::Sales, request), c.rows);
    }
}

// Both kinds share one scratch table: a purchase run that starts and ends
// while a sales run holds its rows reads its own, and so does the sales run.
TEST_F(InvoiceStatTest, SalesAndPurchaseRunsAtOnceEachReadTheirOwnRows) {
    ASSERT_EQ(SeedInvoices(database.copy.connection()), QString());
    const InvoiceStatRequest request{"U1", {}, true, {2024, 1, 1}, {2024, 12, 31}};
    const QStringList sales = byLoop(InvoiceStatKind::Sales, request);
    const QStringList purchase = byLoop(InvoiceStatKind::Purchase, request);
    ASSERT_FALSE(sales.isEmpty());
    ASSERT_FALSE(purchase.isEmpty());
    QStringList salesSeen, purchaseSeen;
    const bool ran = TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
        for (const QString& sql : finance::BuildInvoiceStatFillSql(InvoiceStatKind::Sales, request))
            if (!run.exec(sql))
                return false;
        db::Dataset other;
        EXPECT_TRUE(finance::RunInvoiceStat(InvoiceStatKind::Purchase, request, other));
        purchaseSeen = statRows(other);
        db::Dataset own;
        if (!run.read(finance::BuildInvoiceStatResultSql({}), own))
            return false;
        salesSeen = statRows(own);
        return true;
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(salesSeen, sales);
    EXPECT_EQ(purchaseSeen, purchase);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST(InvoiceStatSql, SqlServerText) {
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    const QStringList conditions = {" and Client_Name like " + db::quote("%O'Neil%") + " "};
    std::map<QString, QString> texts;
    for (const bool byLine : {false, true}) {
        const InvoiceStatRequest request{"01", conditions, byLine, {2024, 1, 1}, {2024, 1, 31}};
        const QString range = byLine ? "-by-line-date" : "-by-invoice-date";
        texts["sales" + range] = finance::BuildInvoiceStatFillSql(InvoiceStatKind::Sales, request).join('\n');
        texts["purchase" + range] =
            finance::BuildInvoiceStatFillSql(InvoiceStatKind::Purchase, request).join('\n');
    }
    texts["result"] = finance::BuildInvoiceStatResultSql(conditions);
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("finance/invoice-stat", texts);
}

} // namespace invoice_stat_sql_test
