// The invoice save on an embedded database, the line read as a window reads
// it: the entries replaced whole with the line's state; and the saves another
// workstation makes impossible refused whole: entries saved meanwhile for the
// same line, or the line's quantity lowered since it was read.

#include "finance/Invoice/InvoiceFixture.h"
#include "support/QtPrinters.h"

#include <QSqlDatabase>

#include <gtest/gtest.h>

namespace invoice_save_test {

using finance::InvoiceSave;

// A second workstation on the same database.
struct OtherWorkstation {
    explicit OtherWorkstation(InvoiceDatabase& db)
        : connection(QSqlDatabase::cloneDatabase(db.database.connection(), name)) {
        EXPECT_TRUE(connection.open());
    }
    ~OtherWorkstation() {
        connection.close();
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    void exec(const QString& sql) {
        QSqlQuery query(connection);
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    }
    const QString name = QStringLiteral("other-workstation");
    QSqlDatabase connection;
};

// Three entries making the whole line, replaced by two of 4 and 3: the two
// rows at their grid rows, a quote kept as typed, and the line partly
// invoiced; then refunds on a return line, and zeros on a stock-in line.
TEST(InvoiceSave, TheEntriesAreReplacedWholeWithTheLinesState) {
    InvoiceDatabase db;
    const auto line = InvoiceDatabase::sales();
    db.entry(line, 1, "2");
    db.entry(line, 2, "3");
    db.entry(line, 3, "5");
    InvoiceSave save = db.opened(line);
    ASSERT_EQ(save.loaded.size(), 3);
    EXPECT_EQ(save.quantity, "10");
    save.entries = {InvoiceDatabase::invoice(1, "4", "O'Brien"), InvoiceDatabase::invoice(3, "3")};
    const TDBVar::BillSaveResult saved = db.save(save);
    ASSERT_TRUE(saved.saved) << saved.error.toStdString() << saved.refusal.text.toStdString();
    EXPECT_EQ(db.entries(line), "1 4.000 FP1 O'Brien; 3 3.000 FP3 备注");
    EXPECT_EQ(db.state(line), "B");
    EXPECT_EQ(db.scalar("select InvoiceState from V_aOutMemo where Order_ID=5"), "部分开票");

    const auto refund = InvoiceDatabase::sales(6, "XT1");
    InvoiceSave back = db.opened(refund);
    EXPECT_TRUE(back.returnLine);
    back.entries = {InvoiceDatabase::invoice(1, "-1"), InvoiceDatabase::invoice(2, "-2")};
    ASSERT_TRUE(db.save(back).saved);
    EXPECT_EQ(db.state(refund), "A");

    const auto stockIn = InvoiceDatabase::purchase();
    InvoiceSave in = db.opened(stockIn);
    in.entries = {InvoiceDatabase::invoice(1, "0")};
    ASSERT_TRUE(db.save(in).saved);
    EXPECT_EQ(db.entries(stockIn), "1 0.000 FP1 备注");
    EXPECT_EQ(db.state(stockIn), "C");
    EXPECT_EQ(db.entries(line), "1 4.000 FP1 O'Brien; 3 3.000 FP3 备注") << "other lines untouched";
}

// Two windows read the same line of 10 with nothing invoiced and each
// enters 6: the first is saved, the second is refused and keeps nothing,
// never replacing the first one's entry unseen.
TEST(InvoiceSave, TwoWindowsOnOneLineCannotBothInvoiceIt) {
    InvoiceDatabase db;
    OtherWorkstation other(db);
    const auto line = InvoiceDatabase::sales();
    InvoiceSave here = db.opened(line);
    InvoiceSave there = db.opened(line, other.name);
    here.entries = {InvoiceDatabase::invoice(1, "6")};
    there.entries = {InvoiceDatabase::invoice(1, "6", "那边")};

    ASSERT_TRUE(db.save(here).saved);
    const TDBVar::BillSaveResult refused = db.save(there, other.name);
    EXPECT_FALSE(refused.saved);
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(refused.refusal.text, finance::InvoiceChangedText);
    EXPECT_EQ(db.entries(line), "1 6.000 FP1 备注");
    EXPECT_EQ(db.state(line), "B");

    // Read again, the other window sees the entry and may add to it.
    InvoiceSave again = db.opened(line, other.name);
    again.entries = {InvoiceDatabase::invoice(1, "6"), InvoiceDatabase::invoice(2, "4", "那边")};
    ASSERT_TRUE(db.save(again, other.name).saved);
    EXPECT_EQ(db.state(line), "A");
}

// The bill was changed from 10 to 5 after the window read the line: an entry
// of 6 would exceed it, and the state was worked out from 10; refused. An
// entry changed in quantity meanwhile refuses as well.
TEST(InvoiceSave, ALineChangedSinceItWasReadRefusesTheSave) {
    InvoiceDatabase db;
    OtherWorkstation other(db);
    const auto line = InvoiceDatabase::sales();
    InvoiceSave save = db.opened(line);
    save.entries = {InvoiceDatabase::invoice(1, "6")};
    other.exec("update aOutMemo set PerOut_Num=5 where Order_ID=5");
    TDBVar::BillSaveResult result = db.save(save);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.refusal.text, finance::InvoiceChangedText);
    EXPECT_EQ(db.entries(line), "");
    EXPECT_EQ(db.state(line), "");

    db.entry(line, 1, "2");
    save = db.opened(line);
    save.entries = {InvoiceDatabase::invoice(1, "2"), InvoiceDatabase::invoice(2, "3")};
    other.exec("update aSaleInvoice set InVoice_Num=2.5 where Order_ID=5");
    result = db.save(save);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.refusal.text, finance::InvoiceChangedText);
    EXPECT_EQ(db.entries(line), "1 2.500  ");
}

} // namespace invoice_save_test
