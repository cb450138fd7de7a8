// Documents fulfilled by later bills on the embedded engine: the fulfilled
// quantity a bill line moves, the state letter that follows, and the link a
// bill drops when nothing of the document is fulfilled any more. Every call
// goes through the save helper as the bill saves send it.

#include "core/sql/SqlExec.h"
#include "schema/render/ProcedureText.h"
#include "schema/upgrade/StructureCheck.h"

#include "support/ChainDatabase.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A document kind; its number, state and link columns are named after its
// table, and stock-in bills name orders and receipts, outbound bills the rest.
struct PaperKind {
    int type;
    QString table;
    QString ordered;
    QString fulfilled;

    // For "aIndent" the leading letter is dropped, giving "Indent_No"; state() below builds
    // "Indent_State" the same way.
    QString number() const { return table.mid(1) + "_No"; }
    QString state() const { return table.mid(1) + "_State"; }
    // Types 1 and 2 (orders and receipts) take the stock-in columns and the aAuditor bill table;
    // types 3 and 4 take the outbound ones.
    QString total() const { return type <= 2 ? "Should_Amt" : "Sum_Amt"; }
    QString billTable() const { return type <= 2 ? "aAuditor" : "aOutMemo"; }
    QString billNumber() const { return type <= 2 ? "InWare_No" : "OutBase_No"; }
};

const PaperKind orderKind{1, "aIndent", "In_Num", "InI_Num"};
const PaperKind receiptKind{2, "aReceipt", "In_Num", "InI_Num"};
const PaperKind pactKind{3, "aPact", "Pact_Num", "Deliver_Num"};
const PaperKind holdKind{4, "aHold", "Hold_Num", "OutH_Num"};
// The upgrade test pairs these kinds with its procedure names by position, so this order must stay
// orderKind, receiptKind, pactKind, holdKind.
const PaperKind paperKinds[] = {orderKind, receiptKind, pactKind, holdKind};

struct PaperLine {
    QString goods;
    double ordered;
    double fulfilled;
};

struct BillLine {
    QString bill;
    QString goods;
    double quantity;
};

// Document D1 of unit U1, its lines numbered from 1, every line in store 1.
void addPaperLines(ChainDatabase& db, const PaperKind& kind, const QList<PaperLine>& lines) {
    // Contract lines get no StorePos_ID; every other kind gets store 1.
    const bool stored = kind.type != 3;
    int row = 0;
    for (const PaperLine& line : lines) {
        ++row;
        // The seven-string arg fills %1 to %7, then each later arg fills the lowest marker left,
        // so the row number goes into both List_No and RowNo. Each line starts in state 'N' with a
        // total of 0.
        db.exec(QString("insert into %1 (ComUnit_ID, List_No, %2, RowNo, Material_ID, %3, %4, %5, %6%7) "
                        "values ('U1', %8, 'D1', %8, '%9', %10, %11, 'N', 0%12)")
                    .arg(kind.table, kind.number(), kind.ordered, kind.fulfilled, kind.state(), kind.total(),
                         stored ? ", StorePos_ID" : "")
                    .arg(row)
                    .arg(line.goods)
                    .arg(line.ordered)
                    .arg(line.fulfilled)
                    .arg(stored ? ", 1" : ""));
    }
}

void addBillLines(ChainDatabase& db, const PaperKind& kind, const QList<BillLine>& lines,
                  const QString& unit = "U1") {
    // The counter is shared by every call in the process, so ids never repeat within one database
    // but do not start at 1 in each test.
    static int serial = 0;
    for (const BillLine& line : lines) {
        ++serial;
        // Stock-in bill rows link to the document through aOrder_ID's table and carry In_Num and
        // store 1; outbound rows carry PerOut_Num. Either way the document number column of the
        // kind holds 'D1'.
        if (kind.billTable() == "aAuditor")
            db.exec(QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                            "StorePos_ID, In_Num, %1) values ('%2', %3, '%4', %3, '%5', 1, %6, 'D1')")
                        .arg(kind.number(), unit)
                        .arg(serial)
                        .arg(line.bill, line.goods)
                        .arg(line.quantity));
        else
            db.exec(QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, "
                            "PerOut_Num, %1) values ('%2', %3, '%4', %3, '%5', %6, 'D1')")
                        .arg(kind.number(), unit)
                        .arg(serial)
                        .arg(line.bill, line.goods)
                        .arg(line.quantity));
    }
}

// The statement a bill save sends for one of its lines.
bool sendBillLine(const PaperKind& kind, char action, const QString& quantity, const QString& goods,
                  const QString& bill) {
    // The quantity goes in as unquoted text, so "2.5" reaches the procedure as written; unit,
    // document and store are fixed at U1, D1 and '1'.
    return TMVars::ExecSQL(QString(" EXECUTE PROCEDURE P_UPDATEPAPERNOSTATE(%1,'%2', 'U1', 'D1', %3, '1', "
                                   "'%4', '%5');")
                               .arg(kind.type)
                               .arg(QChar(action))
                               .arg(quantity, goods, bill));
}

double fulfilledOf(ChainDatabase& db, const PaperKind& kind, const QString& goods) {
    return db
        .scalar(QString("select %1 from %2 where ComUnit_ID = 'U1' and %3 = 'D1' and Material_ID = '%4'")
                    .arg(kind.fulfilled, kind.table, kind.number(), goods))
        .toDouble();
}

// The letter of every line, once when they agree.
QString stateOf(ChainDatabase& db, const PaperKind& kind) {
    // Lines that agree give a single letter such as "N"; lines that differ give a comma-separated
    // list, which fails the equality checks.
    return db.scalar(QString("select list(distinct trim(%1)) from %2 where ComUnit_ID = 'U1' and %3 = 'D1'")
                         .arg(kind.state(), kind.table, kind.number()));
}

// Counts every row of the bill that still names D1, whatever its goods, so "0" means all of them
// lost the link.
QString linkedRows(ChainDatabase& db, const PaperKind& kind, const QString& bill) {
    return db.scalar(QString("select count(*) from %1 where %2 = '%3' and %4 = 'D1'")
                         .arg(kind.billTable(), kind.billNumber(), bill, kind.number()));
}

} // namespace

TEST(PaperState, AnOrderLineOfTenIsPartlyThenExactlyThenOverFulfilled) {
    ChainDatabase db;
    addPaperLines(db, orderKind, {{"M1", 10, 0}});
    // Each 'A' adds to the running total of 10 ordered: 0+4=4 is partly fulfilled (G), 4+6=10 is
    // exact (E), and 10+1=11 is over (L).
    const std::tuple<QString, double, QString> steps[] = {{"4", 4, "G"}, {"6", 10, "E"}, {"1", 11, "L"}};
    for (const auto& [quantity, fulfilled, state] : steps) {
        SCOPED_TRACE(quantity.toStdString());
        ASSERT_TRUE(sendBillLine(orderKind, 'A', quantity, "M1", "RK1"));
        EXPECT_EQ(fulfilledOf(db, orderKind, "M1"), fulfilled);
        EXPECT_EQ(stateOf(db, orderKind), state);
    }
}

// An 'E' line takes away what this bill already carried for the goods and adds the new quantity.
// For the contract case that is 5-2+4=7.
TEST(PaperState, AModifiedLineReplacesOnlyWhatItsOwnBillCarried) {
    struct Case {
        const char* name;
        PaperKind kind;
        QList<PaperLine> lines;
        QList<BillLine> bills;
        QString quantity;
        QString bill;
        double fulfilled;
        QString state;
    };
    // In the contract case M2 is over-fulfilled (4 of 3), yet M1 at 7 of 10 keeps the document at
    // G. In the reservation case the result is 3-3+1=1.
    const Case cases[] = {
        {"a stock-in line from 4 to 6 raises the order by 2",
         orderKind,
         {{"M1", 10, 4}},
         {{"RK1", "M1", 4}},
         "6",
         "RK1",
         6,
         "G"},
        {"the second bill of a contract from 2 to 4 raises it by 2; a short line outweighs an over one",
         pactKind,
         {{"M1", 10, 5}, {"M2", 3, 4}},
         {{"XS1", "M1", 3}, {"XS2", "M1", 2}, {"XS1", "M2", 4}},
         "4",
         "XS2",
         7,
         "G"},
        {"a reservation line from 3 to 1 gives 2 back",
         holdKind,
         {{"M1", 5, 3}},
         {{"XS1", "M1", 3}},
         "1",
         "XS1",
         1,
         "G"},
        {"a receipt without earlier bills takes the whole fractional quantity",
         receiptKind,
         {{"M1", 10, 0}},
         {},
         "2.5",
         "RK1",
         2.5,
         "G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh database, so no rows from an earlier case affect the sums.
        ChainDatabase db;
        addPaperLines(db, c.kind, c.lines);
        addBillLines(db, c.kind, c.bills);
        ASSERT_TRUE(sendBillLine(c.kind, 'E', c.quantity, "M1", c.bill));
        EXPECT_EQ(fulfilledOf(db, c.kind, "M1"), c.fulfilled);
        EXPECT_EQ(stateOf(db, c.kind), c.state);
    }
}

TEST(PaperState, ABillModifiedToZeroMakesTheDocumentOpenAndDropsOnlyItsOwnLink) {
    for (const PaperKind& kind : paperKinds) {
        SCOPED_TRACE(kind.table.toStdString());
        ChainDatabase db;
        addPaperLines(db, kind, {{"M1", 10, 4}, {"M2", 5, 0}});
        // B1 has two rows, one of them for M2 with quantity 0. B2 also carries 0, so keeping B2's
        // link shows that a link goes only for the bill being saved.
        addBillLines(db, kind, {{"B1", "M1", 4}, {"B1", "M2", 0}, {"B2", "M2", 0}});
        // The fulfilled amount becomes 4-4+0=0; both lines are then at 0, so the state falls back
        // to 'N'.
        ASSERT_TRUE(sendBillLine(kind, 'E', "0", "M1", "B1"));
        EXPECT_EQ(fulfilledOf(db, kind, "M1"), 0.0);
        EXPECT_EQ(stateOf(db, kind), "N");
        EXPECT_EQ(linkedRows(db, kind, "B1"), "0");
        EXPECT_EQ(linkedRows(db, kind, "B2"), "1");
    }
}

TEST(PaperState, AnEditedDocumentGetsItsTotalOnRowOneAndIsOpenUntilABillNamesIt) {
    for (const PaperKind& kind : paperKinds) {
        SCOPED_TRACE(kind.table.toStdString());
        ChainDatabase db;
        addPaperLines(db, kind, {{"M1", 10, 4}, {"M2", 5, 0}});
        // A bill of another unit does not count.
        addBillLines(db, kind, {{"B9", "M1", 4}}, "U2");
        const QString edit =
            QString(" EXECUTE PROCEDURE P_%1_STATE('E','U1', 'D1', '99.5'); ").arg(kind.table);
        ASSERT_TRUE(TMVars::ExecSQL(edit));
        EXPECT_EQ(stateOf(db, kind), "N");
        const QString total = QString("select %1 from %2 where ComUnit_ID = 'U1' and %3 = 'D1' and RowNo = ")
                                  .arg(kind.total(), kind.table, kind.number());
        // The whole total lands on row 1, and every other row gets 0.
        EXPECT_EQ(db.scalar(total + "1").toDouble(), 99.5);
        EXPECT_EQ(db.scalar(total + "2").toDouble(), 0.0);
        // A U1 bill for M1 now names D1, so the same edit yields 'G' (4 of 10).
        addBillLines(db, kind, {{"B1", "M1", 4}});
        ASSERT_TRUE(TMVars::ExecSQL(edit));
        EXPECT_EQ(stateOf(db, kind), "G");
    }
}

TEST(PaperState, ALapsedReservationKeepsItsLetter) {
    ChainDatabase db;
    addPaperLines(db, holdKind, {{"M1", 5, 0}});
    // The fulfilled amount still moves from 0 to 2, but the state stays 'C' rather than becoming
    // 'G'.
    db.exec("update aHold set Hold_State = 'C'");
    ASSERT_TRUE(sendBillLine(holdKind, 'A', "2", "M1", "XS1"));
    EXPECT_EQ(fulfilledOf(db, holdKind, "M1"), 2.0);
    EXPECT_EQ(stateOf(db, holdKind), "C");
}

// A delivery gives the contract's lines of the goods that have no delivery
// date the bill's date, as the SQL Server save does; a modified bill does not.
TEST(PaperState, ADeliveryDatesTheContractLinesThatHadNone) {
    const struct {
        const char* name;
        char action;
        QString bill;
        QString dates; // lines 1 to 4: empty, null, dated, another goods' empty
    } cases[] = {
        {"a new bill", 'A', "XS1", "2008-03-05 2008-03-05 2008-04-01 1900-01-01"},
        {"a passed bill", 'V', "XS1", "2008-03-05 2008-03-05 2008-04-01 1900-01-01"},
        {"a modified bill", 'E', "XS1", "1900-01-01 - 2008-04-01 1900-01-01"},
        {"a bill with no row yet", 'A', "XS9", "today today 2008-04-01 1900-01-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db;
        addPaperLines(db, pactKind, {{"M1", 10, 0}, {"M1", 5, 0}, {"M1", 5, 0}, {"M2", 5, 0}});
        // Row 2 becomes null, row 3 is dated, and rows 1 and 4 get 1900-01-01.
        db.exec("update aPact set Deliver_Date = decode(RowNo, 2, null, 3, '2008-04-01', '1900-01-01')");
        // This XS1 row supplies 2008-03-05 as the bill's date. XS9 has no row, so its case gets
        // the current date instead.
        db.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, PerOut_Num, "
                "PerOut_Date) values ('U1', 1, 'XS1', 1, 'M1', 2, '2008-03-05')");
        ASSERT_TRUE(sendBillLine(pactKind, c.action, "2", "M1", c.bill));
        EXPECT_EQ(db.scalar("select list(iif(Deliver_Date = current_date, 'today', coalesce(cast(cast("
                            "Deliver_Date as date) as varchar(10)), '-')), ' ') from (select Deliver_Date "
                            "from aPact order by RowNo)"),
                  c.dates);
    }
}

// A database made by an earlier build holds the state procedures as they
// were then; its upgrade brings this build's, which count a difference
// within a millionth as none.
TEST(PaperState, AnUpgradeBringsTheStateProceduresOfThisBuild) {
    const char* const names[] = {"P_AINDENT_STATE", "P_aReceipt_STATE", "P_aPact_STATE", "P_aHold_STATE"};
    ChainDatabase db;
    for (const char* name : names) {
        const QString text = schema::procedureText(schema::DbKind::Firebird, name);
        // The first six characters are swapped for "alter" and the header is kept up to its body,
        // so each procedure keeps its parameters but gets an empty body.
        db.exec("alter" + text.mid(6, text.indexOf("\nas\n") - 6) + " as begin end");
    }
    // This version number makes the upgrade treat the database as one made by an earlier build.
    db.setVersion("342");
    ASSERT_TRUE(schema::ensureDatabaseStructure());
    for (size_t i = 0; i < std::size(names); ++i) {
        const PaperKind& kind = paperKinds[i];
        SCOPED_TRACE(kind.table.toStdString());
        addPaperLines(db, kind, {{"M1", 0.3, 0}});
        // In double arithmetic 0.1+0.2 is not exactly 0.3, but the gap is far below a millionth.
        // The upgraded procedure must therefore call the line exactly fulfilled (E) rather than
        // over.
        db.exec(QString("update %1 set %2 = 0.1e0 + 0.2e0").arg(kind.table, kind.fulfilled));
        db.exec(QString("execute procedure %1('I', 'U1', 'D1', 0)").arg(names[i]));
        EXPECT_EQ(stateOf(db, kind), "E");
    }
}
