// The opening balances on an embedded database, read as the window reads
// them: a saved tab reads back with its figures and its totals are the
// kind-0 rows' sums; a partner found with two opening rows keeps its total;
// a partner given a row meanwhile refuses the save; a failing row keeps
// nothing.

#include "finance/IniAmt/IniAmtSql.h"
#include "finance/MoneyQuery/MoneyQuerySql.h"
#include "finance/QrySupplierGet/QrySupplierGetSql.h"
#include "finance/QrySupplierPay/QrySupplierPaySql.h"
#include "finance/Settlement/SettlementFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace ini_amt_save_test {

using finance::OpeningRow;
using finance::OpeningSave;
using finance::OpeningSide;
using TMVars::Money;

Money m(const char* text) {
    return Money::fromText(text);
}

// Clients C1..C3 (C3 of type 02) and suppliers S1..S3 (S3 of type 02) of
// unit U1, and a client of another unit.
struct OpeningDatabase : SettlementDatabase {
    OpeningDatabase() {
        for (const char* c : {"C1", "C2", "C3"})
            exec(QString("insert into aClient (ComUnit_ID, Client_ID, Client_Name, ClientType_ID) values "
                         "('U1', '%1', '客户%1', '%2')")
                     .arg(c, QString(c) == "C3" ? "02" : "01"));
        exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U2', 'C1', '别家')");
        for (const char* s : {"S1", "S2", "S3"})
            exec(QString("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name, "
                         "SupplyType_ID) values ('U1', '%1', '供方%1', '%2')")
                     .arg(s, QString(s) == "S3" ? "02" : "01"));
    }

    // An opening row written before, as another window left it.
    void opening(const OpeningSide& side, int no, const QString& partner, const char* due, const char* paid) {
        exec("insert into " + side.table + " (ComUnit_ID, " + side.no + ", " + side.partner + ", " +
             side.due + ", " + side.paid + ", " + side.kind + ", " + side.remark + ") values ('U1', " +
             QString::number(no) + ", " + db::quote(partner) + ", " + due + ", " + paid + ", 0, '旧')");
    }

    QList<OpeningRow> read(const OpeningSide& side, const QString& condition = {}) {
        const auto rows = finance::ReadOpeningRows(side, "U1", condition);
        EXPECT_TRUE(rows.has_value());
        return rows.value_or(QList<OpeningRow>());
    }

    OpeningSave entry(const OpeningSide& side, const QList<OpeningRow>& rows) {
        OpeningSave s;
        s.side = &side;
        s.unit = "U1";
        s.handler = "经手";
        s.operatorName = "op";
        s.workDate = "2024-05-31";
        s.entryDate = "2024-06-01";
        s.rows = rows;
        return s;
    }

    TDBVar::BillSaveResult save(const OpeningSave& s) {
        TDBVar::ConnectionBillSaveRunner runner(database.connection());
        return TDBVar::RunBillSave(finance::BuildOpeningSaveRequest(s), runner);
    }

    // "partner due paid remark" of the kind-0 rows, in number order.
    QString rows(const OpeningSide& side) {
        return scalar("select list(r, '; ') from (select trim(" + side.partner + ") || ' ' || cast(" +
                      side.due + " as numeric(18,2)) || ' ' || cast(" + side.paid +
                      " as numeric(18,2)) || ' ' || coalesce(" + side.remark + ", '') as r from " +
                      side.table + " where " + side.kind + "=0 order by " + side.no + ")");
    }
    QString sums(const OpeningSide& side) {
        return scalar("select cast(sum(cast(" + side.due +
                      " as numeric(18,4))) as numeric(18,2)) || ' ' || "
                      "cast(sum(cast(" +
                      side.paid + " as numeric(18,4))) as numeric(18,2)) from " + side.table + " where " +
                      side.kind + "=0 and ComUnit_ID='U1'");
    }
    // The same sums over the rows the ledger's "其它款项查询" lists of kind 0.
    QString listedSums(const OpeningSide& side) {
        const finance::LedgerQuerySide& ledger =
            side.client ? finance::ReceiptLedgerSide() : finance::PaymentLedgerSide();
        const QString search = finance::BuildLedgerSearchSql(
            finance::BuildLedgerBaseSql(ledger), {" and " + ledger.typeField + "=0 "}, {},
            finance::BuildLedgerModeWhere(ledger, 'B'), "U1");
        return scalar("select cast(sum(cast(" + side.due +
                      " as numeric(18,4))) as numeric(18,2)) || ' ' || "
                      "cast(sum(cast(" +
                      side.paid + " as numeric(18,4))) as numeric(18,2)) from (" + search + ")");
    }
};

QString figures(const QList<OpeningRow>& rows) {
    QStringList shown;
    for (const OpeningRow& r : rows)
        shown << r.code + " " + r.due.toSqlText() + " " + r.paid.toSqlText() + " " + r.remark;
    return shown.join("; ");
}

const OpeningSide* sides[] = {&finance::ClientOpeningSide(), &finance::SupplierOpeningSide()};

// Typed, saved and read again: every listed partner has one row, one of
// them with nothing typed; the amounts and a remark with a quote read back
// as typed, and the totals are the rows' sums to the cent.
TEST(IniAmtSave, ATabSavedReadsBackWithItsFiguresAndTotals) {
    for (const OpeningSide* side : sides) {
        OpeningDatabase db;
        QList<OpeningRow> rows = db.read(*side);
        ASSERT_EQ(rows.size(), 3);
        rows[0].due = m("0.1");
        rows[0].paid = m("0.3");
        rows[1].due = m("0.2");
        rows[1].remark = "O'Brien";
        const TDBVar::BillSaveResult saved = db.save(db.entry(*side, rows));
        ASSERT_TRUE(saved.saved) << saved.error.toStdString() << saved.refusal.text.toStdString();
        EXPECT_EQ(saved.number, "");

        const QList<OpeningRow> again = db.read(*side);
        const QString p = side->client ? "C" : "S";
        EXPECT_EQ(figures(again), p + "1 0.1 0.3 ; " + p + "2 0.2 0 O'Brien; " + p + "3 0 0 ");
        for (const OpeningRow& r : again)
            EXPECT_TRUE(r.saved() && r.furtherNos.isEmpty()) << r.code.toStdString();
        const finance::OpeningTotals totals = finance::OpeningTotalsOf(again);
        EXPECT_EQ(totals.due.shown() + " " + totals.paid.shown() + " " + totals.owed.shown(),
                  "0.30 0.30 0.00");
        EXPECT_EQ(db.sums(*side), "0.30 0.30");
        EXPECT_EQ(db.listedSums(*side), "0.30 0.30");

        // Saved again from what was read: updates, no further rows.
        QList<OpeningRow> changed = again;
        changed[2].due = m("12.5");
        ASSERT_TRUE(db.save(db.entry(*side, changed)).saved);
        EXPECT_EQ(db.rows(*side), p + "1 0.10 0.30 ; " + p + "2 0.20 0.00 O'Brien; " + p + "3 12.50 0.00 ");
    }
}

// A category lists only its partners and their rows.
TEST(IniAmtSave, ACategoryListsItsOwnPartners) {
    for (const OpeningSide* side : sides) {
        OpeningDatabase db;
        const QString p = side->client ? "C" : "S";
        db.opening(*side, 1, p + "1", "5", "0");
        db.opening(*side, 2, p + "3", "7", "1");
        const QList<OpeningRow> rows = db.read(*side, finance::OpeningTypeCondition(*side, "02"));
        EXPECT_EQ(figures(rows), p + "3 7 1 旧");
        EXPECT_TRUE(db.read(*side, finance::OpeningTypeCondition(*side, "0'9")).isEmpty());
    }
}

// Two opening rows of one partner from before are shown as one figure and
// saved into the first; the second is set to 0, so the total never changes
// unseen, and the save is not refused for them.
TEST(IniAmtSave, TwoRowsFromBeforeAreShownAsOneAndSavedIntoTheFirst) {
    for (const OpeningSide* side : sides) {
        OpeningDatabase db;
        const QString p = side->client ? "C" : "S";
        db.opening(*side, 4, p + "2", "30", "10");
        db.opening(*side, 9, p + "2", "20.05", "0");
        QList<OpeningRow> rows = db.read(*side);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[1].savedNo, 4);
        EXPECT_EQ(rows[1].furtherNos, QList<int>{9});
        EXPECT_EQ(rows[1].due, m("50.05"));
        EXPECT_EQ(rows[1].paid, m("10"));
        rows[1].due = m("60");
        const TDBVar::BillSaveResult saved = db.save(db.entry(*side, rows));
        ASSERT_TRUE(saved.saved) << saved.refusal.text.toStdString() << saved.error.toStdString();
        EXPECT_EQ(db.rows(*side), p + "2 60.00 10.00 旧; " + p + "2 0.00 0.00 旧; " + p + "1 0.00 0.00 ; " +
                                      p + "3 0.00 0.00 ");
        EXPECT_EQ(db.sums(*side), "60.00 10.00");
    }
}

// Another workstation gave a partner its opening row after this tab was
// read: the save would leave two, so it is refused and keeps nothing.
TEST(IniAmtSave, APartnerGivenARowMeanwhileRefusesTheSave) {
    for (const OpeningSide* side : sides) {
        OpeningDatabase db;
        const QString p = side->client ? "C" : "S";
        db.opening(*side, 1, p + "1", "5", "0");
        QList<OpeningRow> rows = db.read(*side);
        rows[0].due = m("6");
        rows[2].due = m("3");
        db.opening(*side, 2, p + "3", "8", "0");
        const QString before = db.rows(*side);
        const TDBVar::BillSaveResult result = db.save(db.entry(*side, rows));
        EXPECT_FALSE(result.saved);
        EXPECT_TRUE(result.refused);
        EXPECT_EQ(result.refusal.text, finance::OpeningChangedText);
        EXPECT_EQ(db.rows(*side), before);
    }
}

TEST(IniAmtSave, AFailingRowLeavesNothing) {
    for (const OpeningSide* side : sides) {
        OpeningDatabase db;
        const QString p = side->client ? "C" : "S";
        db.opening(*side, 1, p + "1", "5", "0");
        db.exec("create exception E_PLANTED 'planted failure'");
        db.exec("create trigger T_PLANTED for " + side->table + " before insert as begin if (new." +
                side->remark + " = 'FAIL') then exception E_PLANTED; end");
        QList<OpeningRow> rows = db.read(*side);
        rows[0].due = m("9");
        rows[1].due = m("4");
        rows[2].remark = "FAIL";
        const QString before = db.rows(*side);
        const TDBVar::BillSaveResult result = db.save(db.entry(*side, rows));
        EXPECT_FALSE(result.saved);
        EXPECT_TRUE(result.error.contains("planted failure")) << result.error.toStdString();
        EXPECT_EQ(db.rows(*side), before);
    }
}

} // namespace ini_amt_save_test
