// The reminders' figures on a seeded ledger: every partner's due, done and
// balance equal to the cent to the partner-by-partner computation and to
// sums over the base tables; the filters; and the SQL Server text.

#include "finance/ReminderRpt/ReminderRptSql.h"
#include "finance/Scratch/ScratchRun.h"

#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "support/GoldenFiles.h"
#include "support/SeededLedger.h"
#include "support/ServicesFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace reminder_rpt_sql_test {

using finance::ReminderRequest;
using finance::ReminderSide;

// The cut-off date for the seeded-ledger test. Bills count only up to it, while the other money in
// fromBaseTables is taken at any date.
const QString D = "2024-09-30";

// "code due done balance" in cents.
QStringList shown(const std::map<QString, PartnerSums>& sums) {
    // Partners whose balance() is zero are left out, as the report leaves them out. The std::map
    // yields codes in ascending order, so the list can be compared row for row with the report's
    // output.
    QStringList rows;
    for (const auto& [code, s] : sums)
        if (s.balance() != 0)
            rows << QString("%1 %2 %3 %4").arg(code).arg(s.due).arg(s.done).arg(s.balance());
    return rows;
}

class ReminderRptTest : public ServicesFixture {
  protected:
    // An empty LedgerSize seeds the default ledger. SeedLedger returns an empty string on success
    // and the error text otherwise, so the assert shows why seeding failed.
    void seed(const LedgerSize& size = {}) {
        ASSERT_EQ(SeedLedger(database.copy.connection(), size), QString());
    }

    // The report's rows as "code due done balance" in cents.
    QStringList report(const ReminderSide& side, const ReminderRequest& request) {
        // Columns 0, 2, 3 and 4 give code, due, done and balance; column 1 is not compared. Each
        // amount is rounded to whole cents so that sums such as 0.1 + 0.2 compare exactly.
        db::Dataset rows;
        EXPECT_TRUE(finance::RunReminderReport(side, request, rows));
        QStringList seen;
        for (rows.first(); !rows.eof(); rows.next())
            seen << QString("%1 %2 %3 %4")
                        .arg(rows.text(0).trimmed())
                        .arg(qRound64(rows.value(2).toDouble() * 100))
                        .arg(qRound64(rows.value(3).toDouble() * 100))
                        .arg(qRound64(rows.value(4).toDouble() * 100));
        return seen;
    }

    // Sums over the base tables, row by row in cents: the bills up to D,
    // the other money's Remain_Amt as the ledger views give it, and the
    // loans by name.
    std::map<QString, PartnerSums> fromBaseTables(bool client, const QString& unit, bool withOther) {
        // Each query yields a partner code in column 0 and an amount in column 1. The first row
        // for a code creates its entry, and onDue picks whether the cents go to due or to done.
        std::map<QString, PartnerSums> sums;
        const QString u = db::quote(unit);
        auto add = [&](const QString& sql, bool onDue) {
            QSqlQuery q(database.copy.connection());
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
            while (q.next()) {
                PartnerSums& s = sums[q.value(0).toString().trimmed()];
                (onDue ? s.due : s.done) += qRound64(q.value(1).toDouble() * 100);
            }
        };
        if (client) {
            // On the client side, only the head line (RowNo=1) of each sales bill up to D counts.
            // Its OShould_Amt is due and its OReal_Amt is done.
            add("select Client_ID2, OShould_Amt from aOutMemo where RowNo=1 and ComUnit_ID=" + u +
                    " and PerOut_Date<='" + D + "'",
                true);
            add("select Client_ID2, OReal_Amt from aOutMemo where RowNo=1 and ComUnit_ID=" + u +
                    " and PerOut_Date<='" + D + "'",
                false);
            if (withOther) {
                // Other money carries no bill ('-1'). Its Remain_Amt from the ledger view is added
                // to due, with no date limit.
                add("select Get_ComName, Remain_Amt from V_aShouldGet where OutListNo='-1' and ComUnit_ID=" +
                        u,
                    true);
                // A no-bill payment of kind 4 to a supplier counts as owed by the client of the
                // same unit whose Client_Name equals the supplier's name.
                add("select c.Client_ID, p.pReal_Amt from aSupplierPay p join cSupplierCom s on "
                    "s.ComUnit_ID=p.ComUnit_ID and s.SupplierCom_ID=p.Supplier_Com join aClient c on "
                    "c.ComUnit_ID=p.ComUnit_ID and c.Client_Name=s.SupplierCom_Name where p.PayType_ID=4 and "
                    "p.InListNo='-1' and p.ComUnit_ID=" +
                        u,
                    true);
            }
        } else {
            // The supplier side mirrors the client side. It uses the head row (aOrder_ID=1) of
            // each stock-in up to D, then the payments' Remain_Amt, then kind-2 receipts from a
            // client mapped to the supplier of the same name.
            add("select Supplier_Com, Should_Amt from aAuditor where aOrder_ID=1 and ComUnit_ID=" + u +
                    " and In_Date<='" + D + "'",
                true);
            add("select Supplier_Com, Real_Amt from aAuditor where aOrder_ID=1 and ComUnit_ID=" + u +
                    " and In_Date<='" + D + "'",
                false);
            if (withOther) {
                add("select Supplier_Com, Remain_Amt from V_aSupplierPay where InListNo='-1' and "
                    "ComUnit_ID=" +
                        u,
                    true);
                add("select s.SupplierCom_ID, g.sReal_Amt from aShouldGet g join aClient c on "
                    "c.ComUnit_ID=g.ComUnit_ID and c.Client_ID=g.Get_ComName join cSupplierCom s on "
                    "s.ComUnit_ID=g.ComUnit_ID and s.SupplierCom_Name=c.Client_Name where g.EarnType_ID=2 "
                    "and "
                    "g.OutListNo='-1' and g.ComUnit_ID=" +
                        u,
                    true);
            }
        }
        return sums;
    }
    // Keeps only code and balance (fields 0 and 3). fromBaseTables puts all other money on the due
    // side, so only the balance is compared with it.
    static QStringList balances(const QStringList& rows) {
        QStringList out;
        for (const QString& row : rows)
            out << row.section(' ', 0, 0) + " " + row.section(' ', 3, 3);
        return out;
    }
    static QStringList balances(const std::map<QString, PartnerSums>& sums) { return balances(shown(sums)); }
};

// For both sides and units U1 and U2, the report must equal ReminderByLoop's partner-by-partner
// figures and the base tables' balances. With other money off, it must equal the bills' due and
// done exactly.
TEST_F(ReminderRptTest, EveryPartnersFiguresAddUpBothWays) {
    seed();
    for (const ReminderSide* side : {&finance::CollectionSide(), &finance::PaymentSide()}) {
        for (const char* unit : {"U1", "U2"}) {
            // The empty second member asks for every partner. The final true adds the other money.
            const ReminderRequest request{unit, {}, D, true};
            const QStringList rows = report(*side, request);
            EXPECT_GT(rows.size(), 10) << unit;
            const auto loop = ReminderByLoop(database.copy.connection(), side->client, unit, D);
            ASSERT_FALSE(loop.empty());
            EXPECT_EQ(rows, shown(loop)) << side->scratch.toStdString() << " " << unit;
            EXPECT_EQ(balances(rows), balances(fromBaseTables(side->client, unit, true)))
                << side->scratch.toStdString() << " " << unit;
            // Bills only: every partner with bills up to the date.
            const QStringList billsOnly = report(*side, {unit, {}, D, false});
            EXPECT_EQ(billsOnly, shown(fromBaseTables(side->client, unit, false)))
                << side->scratch.toStdString() << " " << unit;
        }
    }
    // After every run, the scratch tables r_ShouldGet and r_SupplierPay hold no committed rows.
    EXPECT_EQ(committedValue("select count(*) from r_ShouldGet").toInt(), 0);
    EXPECT_EQ(committedValue("select count(*) from r_SupplierPay").toInt(), 0);
}

// Unit U1 with clients C1 and C2 (named as supplier S1) and supplier S2.
class ReminderCasesTest : public ServicesFixture {
  protected:
    // U2's client C1 tests the unit filter. Supplier S1 shares C2's name 乙, which is what links a
    // loan to S1 to C2.
    ReminderCasesTest() {
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");
        database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U1', 'C1', '甲')");
        database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U1', 'C2', '乙')");
        database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U2', 'C1', '甲')");
        database.exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values ('U1', "
                      "'S1', '乙')");
    }
    // One counter shared by bill, clientMoney and lent, so every inserted row gets its own order
    // number and bill number.
    int order = 0;
    void bill(const char* unit, const char* client, const char* date, const char* due, const char* received) {
        ++order;
        database.exec(
            QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, "
                    "Client_ID2, Client_Name, OShould_Amt, OReal_Amt) values ('%1', %2, 'XS%2', 1, '%3', "
                    "'%4', 'n', %5, %6)")
                .arg(unit)
                .arg(order)
                .arg(date, client, due, received));
    }
    // Inserts no-bill client money of EarnType kind. setOff goes into Rid_Amt, the part already
    // set off against bills.
    void clientMoney(const char* client, int kind, const char* date, const char* due, const char* received,
                     const char* setOff = "0") {
        ++order;
        database.exec(
            QString("insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, "
                    "EarnType_ID, sReal_Amt, OutListNo, Rid_Amt) values ('U1', %1, '%2', '%3', %4, %5, "
                    "%6, '-1', %7)")
                .arg(order)
                .arg(client, date, due)
                .arg(kind)
                .arg(received, setOff));
    }
    // A kind-4 payment to a supplier with no bill and no set-off, which the report counts as a
    // loan by name.
    void lent(const char* supplier, const char* amount) {
        ++order;
        database.exec(
            QString("insert into aSupplierPay (ComUnit_ID, ListNo, Supplier_Com, sPay_Amt, PayType_ID, "
                    "pReal_Amt, InListNo, Rid_Amt2) values ('U1', %1, '%2', 0, 4, %3, '-1', 0)")
                .arg(order)
                .arg(supplier, amount));
    }
    // Amounts stay as the dataset's text, not cents, so the expected rows read like "100.1".
    QStringList report(const ReminderRequest& request) {
        db::Dataset rows;
        EXPECT_TRUE(finance::RunReminderReport(finance::CollectionSide(), request, rows));
        QStringList seen;
        for (rows.first(); !rows.eof(); rows.next())
            seen << rows.text(0).trimmed() + " " + rows.text(2) + " " + rows.text(3) + " " + rows.text(4);
        return seen;
    }
};

// Worked through: C1's June bill gives due 100.1 and done 0.1, so balance 100. The July bill and
// the U2 bill fall outside. Adding other money puts the opening 30 on due (130.1), and the advance
// adds its unused 100 − 60 = 40 to done (40.1), leaving 90. C2 ends at 0.3 due and 0.3 done and
// drops out.
TEST_F(ReminderCasesTest, FiltersDatesLoansAndExactZeros) {
    bill("U1", "C1", "2024-06-01", "100.1", "0.1");
    bill("U1", "C1", "2024-07-01", "50", "0"); // after the date
    bill("U2", "C1", "2024-06-01", "70", "0"); // another unit
    bill("U1", "C2", "2024-06-01", "0.3", "0.1");
    // C2's other money brings it to exactly zero: 0.1 + 0.2 received.
    clientMoney("C2", 3, "2024-12-01", "0", "0.2");
    // C1: an opening after the date counts; an advance of 100 of which 60
    // was used on a bill counts only its unused 40.
    clientMoney("C1", 0, "2024-12-01", "30", "0");
    clientMoney("C1", 4, "2024-01-01", "0", "100", "60");
    const struct {
        const char* name;
        ReminderRequest request;
        bool loan;
        QStringList rows;
    } cases[] = {
        {"bills up to the date",
         {"U1", {}, "2024-06-30", false},
         false,
         {"C1 100.1 0.1 100", "C2 0.3 0.1 0.2"}},
        {"one client", {"U1", "C2", "2024-06-30", false}, false, {"C2 0.3 0.1 0.2"}},
        {"with other money", {"U1", {}, "2024-06-30", true}, false, {"C1 130.1 40.1 90"}},
        {"one client with other money", {"U1", "C1", "2024-06-30", true}, false, {"C1 130.1 40.1 90"}},
        // Money lent to supplier S1, who bears C2's name, is owed by C2.
        {"a loan by name", {"U1", {}, "2024-06-30", true}, true, {"C1 130.1 40.1 90", "C2 25.3 0.3 25"}},
    };
    // Rows inserted by earlier cases persist. The loan is added only in the last case, so the
    // cases before it see no loan.
    for (const auto& c : cases) {
        if (c.loan)
            lent("S1", "25");
        EXPECT_EQ(report(c.request), c.rows) << c.name;
        // None of the cases may raise a message box.
        EXPECT_TRUE(messages.port.shown.isEmpty()) << c.name;
    }
}

// Two workstations run the reminder for two dates at once, the first held
// open after its fill: each reads its own figures, and nothing is left.
TEST_F(ReminderCasesTest, TwoRunsAtOnceReadTheirOwnDates) {
    // A June bill of 100 and a July bill of 50: balance 100 at the end of June and 150 at the end
    // of July.
    bill("U1", "C1", "2024-06-01", "100", "0");
    bill("U1", "C1", "2024-07-01", "50", "0");
    // Runs every fill statement and then the report on the same scratch run. It stops with false
    // at the first statement or read that fails.
    const auto fillAndRead = [](TDBVar::ScratchRun& run, const char* date, QStringList& seen) {
        for (const QString& sql :
             finance::ReminderFillSql(finance::CollectionSide(), {"U1", {}, date, false}, false))
            if (!run.exec(sql))
                return false;
        db::Dataset rows;
        if (!run.read(finance::ReminderReportSql(finance::CollectionSide()), rows))
            return false;
        for (rows.first(); !rows.eof(); rows.next())
            seen << rows.text(0).trimmed() + " " + rows.text(4);
        return true;
    };
    QStringList june, july, juneAgain;
    // The second run starts and finishes while the first is still open after its fill. The first
    // then reads again and must still see only its June figures.
    EXPECT_TRUE(TDBVar::RunScratchReport([&](TDBVar::ScratchRun& first) {
        if (!fillAndRead(first, "2024-06-30", june))
            return false;
        EXPECT_TRUE(TDBVar::RunScratchReport(
            [&](TDBVar::ScratchRun& second) { return fillAndRead(second, "2024-07-31", july); }));
        db::Dataset rows;
        if (!first.read(finance::ReminderReportSql(finance::CollectionSide()), rows))
            return false;
        for (rows.first(); !rows.eof(); rows.next())
            juneAgain << rows.text(0).trimmed() + " " + rows.text(4);
        return true;
    }));
    EXPECT_EQ(june, QStringList({"C1 100"}));
    EXPECT_EQ(july, QStringList({"C1 150"}));
    EXPECT_EQ(juneAgain, june);
    EXPECT_EQ(committedValue("select count(*) from r_ShouldGet").toInt(), 0);
}

// Switches the global dialect to SQL Server to build the texts, then sets it back to Firebird
// before comparing. Later tests therefore run on the Firebird text even if a golden file differs.
TEST(ReminderRptSql, SqlServerText) {
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    std::map<QString, QString> texts;
    for (const ReminderSide* side : {&finance::CollectionSide(), &finance::PaymentSide()}) {
        const QString name = side->client ? "collection" : "payment";
        // The partner code contains a quote, so the golden text records how a partner filter with
        // a quote is written.
        texts[name + "-bills"] =
            finance::ReminderFillSql(*side, {"01", "A'1", "2024-06-30", false}, false).join('\n');
        texts[name + "-other"] =
            finance::ReminderFillSql(*side, {"01", {}, "2024-06-30", true}, false).join('\n');
        texts[name + "-other-loans"] =
            finance::ReminderFillSql(*side, {"01", "A1", "2024-06-30", true}, true).join('\n');
        texts[name + "-report"] = finance::ReminderReportSql(*side);
        texts[name + "-loan-count"] = finance::ReminderLoanCountSql(*side, "01");
    }
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("finance/reminders", texts);
}

} // namespace reminder_rpt_sql_test
