// A linked quotation, contract or reservation kept up to date by the saves
// of its outbound bills, run through the save on an embedded database: each
// save sends the paper statements, rewrites the bill's rows with the link
// as the header does, then drops the link when nothing is delivered. The
// same saves as SQL Server text.

#include "../../documents/DocumentsFixture.h"
#include "../../purchasing/OtherWorkstation.h"
#include "documents/BillSave.h"
#include "sales/OutMemo/OutMemoPaperStateSql.h"
#include "support/GoldenFiles.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace outmemo;

// The paper's number: a quote in it must reach the database as typed.
const QString Paper = "HT'1";

struct PaperLine {
    QString goods;
    double ordered;
    double delivered;
};

struct BillRow {
    QString goods;
    double quantity;
};

// One save of a bill and what it leaves.
struct Save {
    QString bill;
    QChar action;
    QList<BillRow> rows;
    // The delivered quantities of the paper's lines and its state ("3 G"); a
    // quotation shows its state alone.
    QString paper;
    // How many of the bill's rows still name the paper.
    int linked;
    bool needAudit = false;
    bool passed = true;
};

struct Story {
    QString name; // also the golden file's
    PaperLink link;
    QList<PaperLine> lines;
    QList<Save> saves;
    // Its SQL Server text has a golden file: one story of each shape.
    bool golden = false;
};

const Story stories[] = {
    {"contract-line-of-five",
     PaperLink::Contract,
     {{"M1", 5, 0}},
     {{"XS1", 'A', {{"M1", 3}}, "3 G", 1},
      {"XS1", 'E', {{"M1", 5}}, "5 E", 1},
      {"XS1", 'E', {{"M1", 6}}, "6 L", 1},
      {"XS1", 'E', {{"M1", 0}}, "0 N", 0}}},
    {"contract-second-bill",
     PaperLink::Contract,
     {{"M1", 5, 0}},
     {{"XS1", 'A', {{"M1", 3}}, "3 G", 1},
      {"XS2", 'A', {{"M1", 2}}, "5 E", 1},
      {"XS2", 'E', {{"M1", 4}}, "7 L", 1}}},
    {"contract-goods-on-two-rows",
     PaperLink::Contract,
     {{"M1", 5, 0}, {"M2", 4, 0}},
     {{"XS1", 'A', {{"M1", 1}, {"M2", 4}, {"M1", 2}}, "3 4 G", 3},
      {"XS1", 'E', {{"M1", 2}, {"M2", 4}, {"M1", 2}}, "4 4 G", 3},
      {"XS1", 'E', {{"M1", 2.5}, {"M2", 4}, {"M1", 2.5}}, "5 4 E", 3}},
     true},
    {"contract-line-partly-delivered",
     PaperLink::Contract,
     {{"M1", 10, 10}, {"M2", 5, 3}},
     {{"XS1", 'A', {{"M2", 2}}, "10 5 E", 1}, {"XS1", 'E', {{"M2", 3}}, "10 6 L", 1}}},
    {"contract-under-audit",
     PaperLink::Contract,
     {{"M1", 5, 0}},
     {{"XS1", 'A', {{"M1", 3}}, "0 N", 1, true, false}, {"XS1", 'V', {{"M1", 3}}, "3 G", 1, true, true}},
     true},
    {"reservation",
     PaperLink::Reservation,
     {{"M1", 5, 0}, {"M2", 2, 0}},
     {{"XS1", 'A', {{"M1", 5}, {"M2", 2}}, "5 2 E", 2},
      {"XS1", 'E', {{"M1", 5}, {"M2", 3}}, "5 3 L", 2},
      {"XS1", 'E', {{"M1", 0}, {"M2", 0}}, "0 0 N", 0}},
     true},
    {"quotation",
     PaperLink::Quotation,
     {{"M1", 5, 0}},
     {{"XS1", 'A', {{"M1", 2}}, "E", 1}, {"XS1", 'E', {{"M1", 0}}, "N", 0}},
     true},
};

struct PaperColumns {
    QString table, number, ordered, delivered, state;
};

PaperColumns columnsOf(PaperLink link) {
    switch (link) {
    case PaperLink::Quotation:
        return {"aOutPrice", "Price_No", "Price_Num", {}, "Price_State"};
    case PaperLink::Reservation:
        return {"aHold", "Hold_No", "Hold_Num", "OutH_Num", "Hold_State"};
    default:
        return {"aPact", "Pact_No", "Pact_Num", "Deliver_Num", "Pact_State"};
    }
}

PaperStateBill billOf(PaperLink link, const Save& save, bool firebird) {
    PaperStateBill bill;
    bill.link = link;
    bill.paperNo = Paper;
    bill.unitId = "U1";
    bill.action = save.action;
    // A new bill's number is drawn in the batch on SQL Server.
    bill.billNo = firebird || save.action != QChar('A') ? save.bill : QString();
    bill.billDate = "2024-05-10";
    bill.needAudit = save.needAudit;
    bill.passed = save.passed;
    for (const BillRow& row : save.rows) {
        CheckLine line;
        line.iID = row.goods;
        line.iName = "药";
        line.iStorePos_ID = "1";
        line.iNum = QString::number(row.quantity);
        bill.lines << line;
    }
    // A line the grid left without a name is not stored.
    CheckLine unnamed;
    unnamed.iID = "M1";
    unnamed.iNum = "7";
    bill.lines << unnamed;
    return bill;
}

struct PaperStateDatabase : DocumentsDatabase {
    PaperStateDatabase() { exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')"); }

    // The paper in unit U1, and the same number in unit U2, which no save
    // of U1 touches.
    void paper(PaperLink link, const QList<PaperLine>& lines) {
        const PaperColumns c = columnsOf(link);
        int row = 0;
        for (const char* unit : {"U1", "U2"})
            for (const PaperLine& line : lines) {
                ++row;
                exec(QString("insert into %1 (ComUnit_ID, List_No, %2, RowNo, Material_ID, %3, %4%5) values "
                             "('%6', %7, %8, %7, '%9', %10, 'N'%11)")
                         .arg(c.table, c.number, c.ordered, c.state,
                              c.delivered.isEmpty() ? QString() : ", " + c.delivered, unit)
                         .arg(row)
                         .arg(db::quote(Paper), line.goods)
                         .arg(line.ordered)
                         .arg(c.delivered.isEmpty() ? QString() : ", " + QString::number(line.delivered)));
            }
    }

    // The bill's save as the outbound save runs it: the paper first, while
    // the rows still hold what the bill carried, then the rows as the
    // header leaves them, naming the paper, then the link's drop. A row
    // remarked "planted" fails its insert.
    static TDBVar::BillSaveRequest request(const PaperStateBill& bill, const QList<BillRow>& rows,
                                           const QString& remarkOfLast = {}) {
        TDBVar::BillSaveRequest request;
        request.unitId = "U1";
        request.modifyNumber = bill.billNo;
        request.statements = [bill, rows, remarkOfLast](const QString& number) {
            QStringList sql = UpdatePaperState(bill);
            sql << "delete from aOutMemo where ComUnit_ID='U1' and OutBase_No=" + db::quote(number);
            for (qsizetype i = 0; i < rows.size(); ++i)
                sql << QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, "
                               "PerOut_Num, PerOut_Date, Row_Remark, %1) values ('U1', (select coalesce(max("
                               "Order_ID), 0) + 1 from aOutMemo), %2, %3, %4, %5, '2024-05-10', %6, %7)")
                           .arg(columnsOf(bill.link).number, db::quote(number))
                           .arg(i + 1)
                           .arg(db::quote(rows[i].goods))
                           .arg(rows[i].quantity)
                           .arg(db::quote(i + 1 == rows.size() ? remarkOfLast : QString()), db::quote(Paper));
            sql << BuildPaperLinkDropSql(bill);
            sql.removeAll(QString());
            return sql;
        };
        return request;
    }

    TDBVar::BillSaveResult save(const PaperStateBill& bill, const QList<BillRow>& rows,
                                const QString& remarkOfLast = {}) {
        TDBVar::ConnectionBillSaveRunner runner(database.connection());
        return TDBVar::RunBillSave(request(bill, rows, remarkOfLast), runner);
    }

    // "3 4 G": the delivered quantities of unit's lines of the paper and
    // its state letters.
    QString paperOf(PaperLink link, const QString& unit = "U1") {
        const PaperColumns c = columnsOf(link);
        const QString where =
            " from " + c.table + " where ComUnit_ID='" + unit + "' and " + c.number + "=" + db::quote(Paper);
        QString delivered;
        if (!c.delivered.isEmpty())
            delivered = scalar("select list(" + c.delivered + ", ' ') from (select " + c.delivered + where +
                               " order by RowNo)") +
                        " ";
        // Doubles print in Firebird's own way: 5.000000000000000 is 5.
        delivered.replace(QRegularExpression("\\.0+(?= |$)"), QString());
        return delivered + scalar("select list(distinct trim(" + c.state + "))" + where);
    }

    QString linkedRows(PaperLink link, const QString& bill) {
        return scalar("select count(*) from aOutMemo where OutBase_No=" + db::quote(bill) + " and " +
                      columnsOf(link).number + "=" + db::quote(Paper));
    }
};

} // namespace

TEST(OutMemoPaperState, EachSaveMovesThePaperByWhatItsBillCarries) {
    for (const Story& story : stories) {
        SCOPED_TRACE(story.name.toStdString());
        PaperStateDatabase db;
        db.paper(story.link, story.lines);
        const QString untouched = db.paperOf(story.link, "U2");
        for (const Save& save : story.saves) {
            SCOPED_TRACE((save.bill + " " + save.action).toStdString());
            const TDBVar::BillSaveResult result = db.save(billOf(story.link, save, true), save.rows);
            ASSERT_TRUE(result.saved) << result.error.toStdString() << "\n" << result.failedSql.toStdString();
            EXPECT_EQ(db.paperOf(story.link), save.paper);
            EXPECT_EQ(db.linkedRows(story.link, save.bill), QString::number(save.linked));
        }
        EXPECT_EQ(db.paperOf(story.link, "U2"), untouched);
    }
}

// The calls of a long bill run in the save's blocks: a failure after them,
// at the bill's last row, leaves the contract as it was; the same bill then
// saved moves every line.
TEST(OutMemoPaperState, AHundredAndTwentyLineBillMovesItsContractOnlyWithItsRows) {
    PaperStateDatabase db;
    QList<PaperLine> lines;
    Save save{"XS1", 'A', {}, {}, 120};
    for (int n = 1; n <= 120; ++n) {
        lines << PaperLine{"M" + QString::number(n), 1, 0};
        save.rows << BillRow{"M" + QString::number(n), 1};
    }
    db.paper(PaperLink::Contract, lines);
    db.failRowsRemarked("aOutMemo", "planted");
    const PaperStateBill bill = billOf(PaperLink::Contract, save, true);
    EXPECT_FALSE(db.save(bill, save.rows, "planted").saved);
    const auto delivered = [&db] {
        return db.scalar("select cast(sum(Deliver_Num) as integer) || ' ' || list(distinct trim(Pact_State)) "
                         "from aPact where "
                         "ComUnit_ID='U1'");
    };
    EXPECT_EQ(delivered(), "0 N");

    const TDBVar::BillSaveResult result = db.save(bill, save.rows);
    ASSERT_TRUE(result.saved) << result.error.toStdString();
    EXPECT_EQ(delivered(), "120 E");
}

// Two bills each taking the last 3 of a contract line of 5 saved at once,
// on two connections: the second waits for the first's lock and adds its
// own 3 to what the first delivered.
TEST(OutMemoPaperState, TwoWorkstationsDeliveringTheSameLineBothCount) {
    PaperStateDatabase db;
    db.paper(PaperLink::Contract, {{"M1", 5, 2}});
    const QList<BillRow> rows{{"M1", 3}};
    const auto bill = [&rows](const QString& number) {
        return billOf(PaperLink::Contract, Save{number, 'A', rows, {}, 1}, true);
    };
    OtherWorkstation other(db.database.path(), PaperStateDatabase::request(bill("XS1"), rows));
    other.lockHeld.acquire();
    const TDBVar::BillSaveResult second = db.save(bill("XS2"), rows);
    other.join();
    EXPECT_TRUE(other.result.saved) << other.result.error.toStdString();
    EXPECT_TRUE(other.sawWaiter);
    EXPECT_TRUE(second.saved) << second.error.toStdString();
    EXPECT_EQ(db.paperOf(PaperLink::Contract), "8 L");
}

TEST(OutMemoPaperState, SqlServerTextOfEachSave) {
    SqlServerTexts sqlServer;
    std::map<QString, QString> texts;
    for (const Story& story : stories) {
        QStringList batches;
        for (const Save& save : story.saves) {
            const PaperStateBill bill = billOf(story.link, save, false);
            QStringList sql = UpdatePaperState(bill);
            sql << BuildPaperLinkDropSql(bill);
            sql.removeAll(QString());
            // A bill not passed under auditing leaves its paper alone.
            EXPECT_EQ(sql.isEmpty(), save.needAudit && !save.passed) << story.name.toStdString();
            batches << "-- " + save.bill + " " + save.action + "\n" + sql.join('\n');
        }
        if (story.golden)
            texts[story.name] = batches.join("\ngo\n") + "\n";
    }
    ExpectGoldenFiles("sales/outmemo-paperstate", texts);

    EXPECT_EQ((QList<PaperLink>{PaperLinkOfCaption("报价单号"), PaperLinkOfCaption("合同编号"),
                                PaperLinkOfCaption("预留单号 "), PaperLinkOfCaption("")}),
              (QList<PaperLink>{PaperLink::Quotation, PaperLink::Contract, PaperLink::Reservation,
                                PaperLink::None}));
}
