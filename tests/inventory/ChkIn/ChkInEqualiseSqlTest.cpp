// Equalising stock to a count on a real database: the adjustment rows of a
// surplus and of a shortage, lots spread oldest first and marked as
// returned, the sheet stored with the book the writes leave, all of it in
// one save or none of it; a stored sheet refused whole when another bill
// moved a row's stock; one row on its own in both modes; and the SQL Server
// texts.

#include "inventory/ChkIn/ChkInEqualiseSql.h"
#include "inventory/ChkIn/ChkInChecks.h"
#include "inventory/ChkIn/ChkInSaveSql.h"

#include "../../documents/DocumentsFixture.h"
#include "ChkSheetOf.h"
#include "core/records/CodeResult.h"
#include "core/sql/SqlExec.h"
#include "documents/BillSave.h"
#include "documents/Lookups.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "support/FixedClock.h"
#include "support/GoldenFiles.h"
#include "support/ScriptedMessages.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using inventory::ChkLine;
using inventory::ChkSheet;
using inventory::EqualiseOutcome;

// Builds one counted grid line for the cases. The name is always "龙井", and the remark and batch
// default to empty. Book and count stay strings as the grid holds them, so cases can pass "1,000"
// or "" and the parsing is exercised too.
ChkLine countedLine(int row, const QString& code, const QString& book, const QString& counted,
                    const QString& remark = {}, const QString& batch = {}) {
    ChkLine line;
    line.row = row;
    line.code = code;
    line.name = "龙井";
    line.book = book;
    line.counted = counted;
    line.rowRemark = remark;
    line.batch = batch;
    return line;
}

// Every sheet carries the operator name "操作员甲". The adjustment-row query in
// EachCaseWritesItsAdjustments checks Input_Man against this name, so both must change together.
ChkSheet countedSheet(const QList<ChkLine>& lines) {
    return ChkSheetOf(lines, "操作员甲");
}

// A lot as a stock-in bill left it: "RK<List_No>", bill type 1.
struct Lot {
    QString unit;
    int listNo;
    QString goods;
    // In the cases, a lot's remainder is in minus out minus back. For example, in 10 with back 4
    // leaves 6 to return.
    double in;
    double out = 0;
    double back = 0;
    // A shortage takes lots in In_Date order, oldest first, so the dates set which lot is returned
    // first.
    QString date = "2008-03-01";
    // The price is concatenated into the insert without quotes, so it must be a numeric literal.
    QString price = "1";
    QString supplier = "S1";
    QString batch = {};
    // Defaults to store 1. The zero-count case puts a lot in store 2 to show that returns reach
    // every store of the unit.
    int store = 1;
};

// Unit U1 with stores 1 and 2, unit U2, goods G001 to G010, and the
// message port; the clock stands at 09:30.
struct EqualiseDatabase {
    // The fixed clock supplies the work date 2008-03-05 and the hour 9. The adjustment-row query
    // checks In_Date and Input_Time against these.
    EqualiseDatabase() : clock(QDateTime(QDate(2008, 3, 5), QTime(9, 30))) {
        // A second unit lets the surplus case copy a stock-in row that belongs to U2 rather than
        // U1.
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U2', '分店')");
        for (int store : {1, 2})
            database.exec(QString("insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values "
                                  "('U1', %1, '库%1')")
                              .arg(store));
        // arg(goods, 3, 10, '0') pads the number to three digits, so 1 becomes G001 and 10 becomes
        // G010.
        for (int goods = 1; goods <= 10; ++goods)
            database.exec(QString("insert into aMaterial (Material_ID, Material_Name) values ('G%1', '龙井')")
                              .arg(goods, 3, 10, QLatin1Char('0')));
        // PermitOut is global. The constructor resets it to "N" for every fresh database, and a
        // case that needs "Y" sets it afterwards.
        TSysPara.PermitOut = "N";
    }
    // TCodeResult is global and holds the last save's crNewNo. Clearing it keeps the next case
    // from reading a stale number.
    ~EqualiseDatabase() { TCodeResult = {}; }

    // Writes a verified stock-in lot with bill type 1, InWare_No "RK" plus its List_No, and a
    // fixed tax rate, payee and due date.
    void add(const Lot& lot) {
        database.exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                      "StorePos_ID, In_Date, In_Num, Out_Num, Back_Num, Batch_No, Audit_State, Unit_Price, "
                      "Supplier_Com, Tax_Rate, In_Name, ShouldPay_Date, iBillType_ID) values (" +
                      db::quote(lot.unit) + "," + QString::number(lot.listNo) + ",'RK" +
                      QString::number(lot.listNo) + "',1," + db::quote(lot.goods) + "," +
                      QString::number(lot.store) + "," + db::quote(lot.date) + "," + QString::number(lot.in) +
                      "," + QString::number(lot.out) + "," + QString::number(lot.back) + "," +
                      db::quote(lot.batch) + ",'V'," + lot.price + "," + db::quote(lot.supplier) +
                      ",0.17,'采购员','2008-04-01',1)");
    }

    // Each row's values joined by "|", numbers in their shortest form.
    QStringList rows(const QString& sql) {
        QSqlQuery query(database.database.connection());
        // A failing query returns one row naming the SQL, so the mismatch in EXPECT_EQ shows which
        // statement broke instead of an empty list.
        if (!query.exec(sql))
            return {"error: " + sql};
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString().trimmed();
            rows << values.join('|');
        }
        return rows;
    }
    QString scalar(const QString& sql) { return database.scalar(sql); }

    // The adjustment rows in the order written.
    QStringList adjustments() {
        // Equalisation writes its adjustments as bill type 8. Ordering by List_No gives the order
        // they were written.
        return rows(
            "select Material_ID, In_Num, Unit_Price, Supplier_Com, Batch_No, Row_Remark from aAuditor "
            "where iBillType_ID=8 order by List_No");
    }
    // Back_Num of the unit's lots (bill type 1) by List_No.
    QStringList marks() {
        // Back_Num of the U1 lots grows as shortages return stock, so these rows show which lots
        // each return marked.
        return rows("select List_No, Back_Num from aAuditor where ComUnit_ID='U1' and iBillType_ID=1 "
                    "order by List_No");
    }
    // The stored lines of a sheet: book, count, line remark.
    QStringList storedLines(const QString& number) {
        return rows("select Remain_Num, Chk_Num, Row_Remark from aCheck where ComUnit_ID='U1' and Chk_No=" +
                    db::quote(number) + " order by Row_No");
    }
    // Runs the number query for the work date without saving. It shows the number the next save
    // would draw; reading it reserves nothing.
    QString preview() { return TMVars::QueryScalarText(TDBVar::NextChkNoSql(QDate(2008, 3, 5))).trimmed(); }

    // Saves the sheet as it is, then hands it back as a stored sheet opened
    // for modify, its lines carrying their List_No.
    ChkSheet stored(ChkSheet sheet) {
        // The sheet is stored before any remark is applied, so its stored lines start with empty
        // remarks.
        EXPECT_TRUE(TDBVar::SaveBill(inventory::BuildChkSaveRequest(sheet)));
        sheet.mode = 'E';
        // A stored sheet is reopened under the number its save drew.
        sheet.number = TCodeResult.crNewNo;
        const QStringList listNos =
            rows("select List_No from aCheck where ComUnit_ID='U1' and Chk_No=" + db::quote(sheet.number) +
                 " order by Row_No");
        int at = 0;
        // Only lines that count() receive a List_No, matched in Row_No order. If fewer rows came
        // back, value() gives an empty string.
        for (ChkLine& line : sheet.lines)
            if (line.counts())
                line.listNo = listNos.value(at++);
        return sheet;
    }

    ScriptedMessages& messages() { return database.messages.port; }

    DocumentsDatabase database;
    FixedClock clock;
};

// The whole sheet equalised and saved, as the window sends it.
bool equaliseSheet(ChkSheet sheet, const std::shared_ptr<EqualiseOutcome>& outcome) {
    // The sheet is taken by value, so the whole-sheet remarks never reach the caller's copy. The
    // shared outcome lets the test read the refusals, the changed row and the inbound numbers
    // afterwards.
    inventory::ApplyWholeSheetRemarks(sheet);
    return TDBVar::SaveBill(inventory::BuildSheetEqualiseRequest(sheet, outcome));
}

} // namespace

// The difference is book minus count. Its remark shows the opposite sign: 5 booked and 8 counted
// gives -3 and "找平数3;". "1,000" against 0.5 reads as 999.5. Both 4.999 against 5 and 2.004 against
// 0 round, to 0 and to -2.
TEST(EqualiseRemarks, DifferenceAsTheGridShowsItAndTheRemarksStored) {
    const struct {
        QString book, counted;
        double difference;
        QString remark;
    } cases[] = {
        {"5", "8", -3, "找平数3;"},
        {"10", "2", 8, "找平数-8;"},
        {"5", "4.999", 0, ""},
        {"1,000", "0.5", 999.5, "找平数-999.5;"},
        {"", "", 0, ""},
        {"0", "2.004", -2, "找平数2;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book.toStdString() + " / " + c.counted.toStdString());
        // The existing remark "旧" is kept, and the equalisation note is appended after it.
        ChkLine line = countedLine(1, "G001", c.book, c.counted, "旧");
        EXPECT_EQ(inventory::EqualiseDifference(line), c.difference);
        inventory::ApplyRowRemark(line);
        EXPECT_EQ(line.rowRemark, "旧" + c.remark);
    }

    ChkSheet sheet = countedSheet({countedLine(1, "G001", "5", "8"), countedLine(2, "", "", ""),
                                   countedLine(3, "G002", "5", "5", "齐")});
    // Row 2 has neither code nor name, so the whole-sheet pass leaves it without a remark. Row 3
    // counts even, so "齐" stays unchanged.
    sheet.lines[1].name.clear();
    inventory::ApplyWholeSheetRemarks(sheet);
    // The sheet remark takes the date and ends with a space, which the stored remark later shows
    // trimmed.
    EXPECT_EQ(sheet.remark, "月末2008-03-05整个盘点单找平 ");
    EXPECT_EQ(QStringList({sheet.lines[0].rowRemark, sheet.lines[1].rowRemark, sheet.lines[2].rowRemark}),
              QStringList({"找平数3;", "", "齐"}));

    // The sheet's checks see the remark as it will be stored: 190 bytes
    // grow past 200 and nothing is equalised.
    ScriptedMessagesScope messages;
    ChkSheet full = countedSheet({countedLine(1, "G001", "5", "8")});
    // The remark is 95 copies of one character, set before the whole-sheet remark is added.
    full.remark = QString(95, QChar(0x6708));
    inventory::ApplyWholeSheetRemarks(full);
    EXPECT_EQ(inventory::CheckSheet(full).message, "说明超长，最长200位！");
}

// Each case lists its lots, counted lines, and the expected adjustment rows, lot marks and stored
// lines. The refusals, PermitOut and batch listing default to none, "N" and off.
TEST(EqualiseRows, EachCaseWritesItsAdjustmentsAndStoresTheBookTheyLeave) {
    const struct {
        const char* name;
        QList<Lot> lots;
        QList<ChkLine> lines;
        QStringList adjustments;
        QStringList marks;
        QStringList stored;
        QStringList refusals = {};
        QString permitOut = "N";
        bool batches = false;
    } cases[] = {
        {"a surplus copies the fullest stock-in row of any unit, its batch too",
         {{"U1", 1, "G001", 5, 0, 0, "2008-03-01", "1", "S1"},
          {"U2", 1, "G001", 20, 0, 0, "2008-02-01", "2.5", "S2", "B9"}},
         {countedLine(1, "G001", "5", "8", "O'Brien")},
         {"G001|3|2.5|S2|B9|O'Brien找平数3;"},
         {"1|0"},
         {"8|8|O'Brien找平数3;"}},
        {"a shortage takes the lots oldest first and marks them",
         {{"U1", 1, "G002", 3, 0, 0, "2008-03-01", "1", "S1"},
          {"U1", 2, "G002", 4, 0, 0, "2008-03-02", "2", "S2"},
          {"U1", 3, "G002", 6, 3, 0, "2008-03-03", "3", "S3"}},
         {countedLine(1, "G002", "10", "2")},
         {"G002|-3|1|S1||找平数-3;", "G002|-4|2|S2||找平数-4;", "G002|-1|3|S3||找平数-1;"},
         {"1|3", "2|4", "3|1"},
         {"2|2|找平数-8;"}},
        {"a shortage beyond every remainder returns what there is",
         {{"U1", 1, "G003", 10, 0, 4}},
         {countedLine(1, "G003", "10", "0")},
         {"G003|-6|1|S1||找平数-6;"},
         {"1|10"},
         {"4|0|找平数-10;"}},
        {"no lot while negative stock is refused: only the marks, the other rows go on",
         {{"U1", 1, "G001", 5}},
         {countedLine(1, "G004", "5", "0"), countedLine(2, "G001", "5", "6")},
         {"G001|1|1|S1||找平数1;"},
         {"1|0"},
         {"0|0|找平数-5;", "6|6|找平数1;"},
         {"龙井G004无货可退，否则产生负库存，找平失败！"}},
        {"no lot while negative stock is allowed: nothing to return",
         {},
         {countedLine(1, "G004", "5", "0")},
         {},
         {},
         {"0|0|找平数-5;"},
         {},
         "Y"},
        {"a difference that rounds to 0 writes nothing",
         {{"U1", 1, "G005", 5}},
         {countedLine(1, "G005", "5", "4.999", "齐")},
         {},
         {"1|0"},
         {"5|4.999|齐"}},
        // The second row finds the first row's return marked on the lot of
        // its batch, as the row's own save would have left it.
        {"one goods in two batches: each row's returns carry its batch",
         {{"U1", 1, "G006", 5, 0, 0, "2008-03-01", "1", "S1", "B1"},
          {"U1", 2, "G006", 4, 0, 0, "2008-03-02", "2", "S2", "B2"}},
         {countedLine(1, "G006", "5", "2", {}, "B1"), countedLine(2, "G006", "4", "0", {}, "B2")},
         {"G006|-3|1|S1|B1|找平数-3;", "G006|-2|1|S1|B2|找平数-2;", "G006|-2|2|S2|B2|找平数-2;"},
         {"1|3", "2|4"},
         {"2|2|找平数-3;", "0|0|找平数-4;"},
         {},
         "N",
         true},
        // The first row's stock-in row is a lot the second row may return.
        {"one goods in two batches: a later shortage returns an earlier surplus",
         {{"U1", 1, "G009", 5, 0, 2, "2008-03-01", "1", "S1", "B2"}},
         {countedLine(1, "G009", "0", "2", {}, "B1"), countedLine(2, "G009", "5", "0", {}, "B2")},
         {"G009|2|1|S1|B1|找平数2;", "G009|-3|1|S1|B2|找平数-3;", "G009|-2|1|S1|B2|找平数-2;"},
         {"1|5"},
         {"2|2|找平数2;", "0|0|找平数-5;"},
         {},
         "N",
         true},
        {"a zero count empties every row, from every store of the unit",
         {{"U1", 1, "G007", 2, 0, 0, "2008-03-01", "1", "S1", {}, 2},
          {"U1", 2, "G007", 3},
          {"U1", 3, "G008", 4}},
         {countedLine(1, "G007", "3", "0"), countedLine(2, "G008", "4", "0")},
         {"G007|-2|1|S1||找平数-2;", "G007|-1|1|S1||找平数-1;", "G008|-4|1|S1||找平数-4;"},
         {"1|0", "2|3", "3|4"},
         {"0|0|找平数-3;", "0|0|找平数-4;"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own database, so the lots, marks and numbers of one case never
        // reach the next.
        EqualiseDatabase db;
        for (const Lot& lot : c.lots)
            db.add(lot);
        // This is set after construction, because the constructor resets PermitOut to "N".
        TSysPara.PermitOut = c.permitOut;
        ChkSheet sheet = countedSheet(c.lines);
        // With batches listed, a line's stock is read per batch, and the stock check below
        // switches to GetBatchStockNum.
        sheet.batchesListed = c.batches;
        // The number is read before saving. The assertion below shows the save drew exactly the
        // number that was previewed.
        const QString number = db.preview();
        auto outcome = std::make_shared<EqualiseOutcome>();
        // In the surplus case, 8 counted against 5 booked needs 3 more. The row copies U2's lot of
        // 20, the fullest, with its price 2.5, supplier S2 and batch B9. The shortage case needs
        // 8: it takes 3, then 4, then the 1 left in lot 3 after its 3 sold.
        ASSERT_TRUE(equaliseSheet(sheet, outcome));
        EXPECT_EQ(TCodeResult.crNewNo, number);
        EXPECT_EQ(db.adjustments(), c.adjustments);
        EXPECT_EQ(db.marks(), c.marks);
        EXPECT_EQ(db.storedLines(number), c.stored);
        EXPECT_EQ(outcome->refusals, c.refusals);
        // Every adjustment row a stock-in bill of its own under the sheet's
        // number, dated with the work date.
        EXPECT_EQ(
            db.scalar("select count(distinct InWare_No) from aAuditor where iBillType_ID=8 and "
                      "ComUnit_ID='U1' and Head_No=" +
                      db::quote(number) +
                      " and In_Date='2008-03-05' and iBizType_ID=1 and Audit_State='V' and StorePos_ID=1 "
                      "and Input_Man='操作员甲' and Input_Time=9 and (InRemark='自动找平生成的\"入库单\"' "
                      "and In_Num>0 or InRemark='自动找平生成的\"采购退货单\"' and In_Num<0)"),
            QString::number(c.adjustments.size()));
        // The stock the line stored is the stock there is.
        for (const ChkLine& line : c.lines) {
            // Whatever the mode, the stored book must equal the stock left after the adjustments.
            // Otherwise a later run would find the stock moved.
            const QString stock = c.batches ? TDBVar::GetBatchStockNum(line.code, "1", line.batch)
                                            : TDBVar::GetStockNum(line.code, "1");
            // Rows are numbered from 1 and stored in Row_No order, so row - 1 indexes the stored
            // line. Its first column is Remain_Num.
            EXPECT_TRUE(db.storedLines(number).value(line.row - 1).startsWith(stock + "|"))
                << line.code.toStdString();
        }
    }
}

TEST(EqualiseSheet, AFailureOnRowSevenOfTenLeavesNothing) {
    EqualiseDatabase db;
    QList<ChkLine> lines;
    // Each goods has one lot of 5. Odd rows count 8, a surplus of 3, and even rows count 1, a
    // shortage of 4. Row 7 is odd and carries "坏", so its remark becomes "坏找平数3;".
    for (int i = 1; i <= 10; ++i) {
        const QString goods = QString("G%1").arg(i, 3, 10, QLatin1Char('0'));
        db.add({"U1", i, goods, 5});
        lines << countedLine(i, goods, "5", i % 2 ? "8" : "1", i == 7 ? "坏" : "");
    }
    // An adjustment insert whose remark matches this text fails, so row 7's stock-in row breaks
    // the save midway.
    db.database.failRowsRemarked("aAuditor", "坏找平数3;");
    const QString number = db.preview();
    auto outcome = std::make_shared<EqualiseOutcome>();
    db.messages().answer(ui::AnswerOk);
    EXPECT_FALSE(equaliseSheet(countedSheet(lines), outcome));
    // The failure reaches the user as exactly one message box, answered by the queued OK.
    ASSERT_EQ(db.messages().shown.size(), 1);
    EXPECT_TRUE(db.messages().shown[0].text.contains("planted failure"));
    // Rows 1 to 6 had already written adjustments and marks. These counts show all of it rolled
    // back together with the sheet.
    EXPECT_EQ(db.scalar("select count(*) from aAuditor where iBillType_ID=8"), "0");
    EXPECT_EQ(db.scalar("select sum(Back_Num) from aAuditor"), "0");
    EXPECT_EQ(db.scalar("select count(*) from aCheck"), "0");
    // The failed save consumed no number, so the retry below draws the same one.
    EXPECT_EQ(db.preview(), number);

    // Without the failing remark the same sheet goes through whole.
    lines[6].rowRemark.clear();
    ASSERT_TRUE(equaliseSheet(countedSheet(lines), outcome));
    // Five surpluses and five shortages each write one row, because every shortage fits in one
    // lot. The marks total 5 × 4 = 20.
    EXPECT_EQ(db.scalar("select count(*) from aAuditor where iBillType_ID=8"), "10");
    EXPECT_EQ(db.scalar("select sum(Back_Num) from aAuditor"), "20");
    EXPECT_EQ(db.storedLines(number).size(), 10);
}

TEST(EqualiseSheet, AStoredSheetWhoseStockMovedIsRefusedWholeUntilItsBookIsRead) {
    EqualiseDatabase db;
    QList<ChkLine> lines;
    for (int i = 1; i <= 5; ++i) {
        const QString goods = QString("G%1").arg(i, 3, 10, QLatin1Char('0'));
        db.add({"U1", i, goods, 5});
        // Odd rows count 7, a surplus of 2, and even rows count 2, a shortage of 3, each against a
        // booked 5.
        lines << countedLine(i, goods, "5", i % 2 ? "7" : "2");
    }
    // A service item counted: the look-ups never see its stock move.
    lines << countedLine(6, "FW001", "0", "1");
    ChkSheet sheet = db.stored(countedSheet(lines));
    // Another workstation sells 2 of row 4's goods.
    db.database.exec("update aAuditor set Out_Num=2 where Material_ID='G004'");

    auto outcome = std::make_shared<EqualiseOutcome>();
    db.messages().answer(ui::AnswerOk);
    EXPECT_FALSE(equaliseSheet(sheet, outcome));
    ASSERT_EQ(db.messages().shown.size(), 1);
    EXPECT_EQ(db.messages().shown[0].kind, "Warning");
    EXPECT_EQ(db.messages().shown[0].text, "G004 龙井 最新库存为3，请审核无误后再重新找平");
    // The outcome names the row and the stock now in the books. The caller uses them to update
    // that line, as below.
    EXPECT_EQ(outcome->changedRow, 4);
    EXPECT_EQ(outcome->changedBook, "3");
    EXPECT_EQ(db.scalar("select count(*) from aAuditor where iBillType_ID=8"), "0");
    EXPECT_EQ(db.scalar("select sum(Back_Num) from aAuditor"), "0");
    // The stored lines keep their books and their empty remarks, so the refusal left the sheet as
    // it was saved.
    EXPECT_EQ(db.storedLines(sheet.number), QStringList({"5|7|", "5|2|", "5|7|", "5|2|", "5|7|", "0|1|"}));

    // lines[3] is row 4. With book 3 and count 2, its shortage becomes 1, and the second run goes
    // through.
    sheet.lines[3].book = outcome->changedBook;
    ASSERT_TRUE(equaliseSheet(sheet, outcome));
    // A stored sheet is saved again under its own number.
    EXPECT_EQ(TCodeResult.crNewNo, sheet.number);
    // FW001 stays at book 0 against count 1 after its stock-in row, as its stock is not looked up.
    EXPECT_EQ(db.storedLines(sheet.number), QStringList({"7|7|找平数2;", "2|2|找平数-3;", "7|7|找平数2;",
                                                         "2|2|找平数-1;", "7|7|找平数2;", "0|1|找平数1;"}));
    EXPECT_EQ(TDBVar::GetStockNum("G004", "1"), "2");
    // Six rows: three surpluses of 2, shortages of 3 and 1 each taken from one lot, and FW001's
    // surplus of 1.
    EXPECT_EQ(db.scalar("select count(*) from aAuditor where iBillType_ID=8 and Head_No=" +
                        db::quote(sheet.number)),
              "6");
}

TEST(EqualiseRow, AStoredSheetsRowWritesItsLineWithItsAdjustmentsOrNeither) {
    EqualiseDatabase db;
    db.add({"U1", 1, "G001", 5});
    db.add({"U1", 2, "G002", 5});
    ChkSheet sheet =
        db.stored(countedSheet({countedLine(1, "G001", "5", "3"), countedLine(2, "G002", "5", "8", "坏")}));
    for (ChkLine& line : sheet.lines)
        inventory::ApplyRowRemark(line);

    auto outcome = std::make_shared<EqualiseOutcome>();
    // Only row 1 is equalised. Its adjustment carries the stored sheet's number as Head_No.
    ASSERT_TRUE(TDBVar::SaveBill(inventory::BuildRowEqualiseRequest(sheet, 1, outcome)));
    EXPECT_EQ(db.adjustments(), QStringList({"G001|-2|1|S1||找平数-2;"}));
    EXPECT_EQ(db.scalar("select Head_No from aAuditor where iBillType_ID=8"), sheet.number);
    // Row 1's line is aligned to 3 booked and 3 counted, with its stored remark left empty. Row 2
    // is untouched.
    EXPECT_EQ(db.storedLines(sheet.number), QStringList({"3|3|", "5|8|坏"}));

    // A failing adjustment takes the line's update with it.
    db.database.failRowsRemarked("aAuditor", "坏找平数3;");
    db.messages().answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::SaveBill(inventory::BuildRowEqualiseRequest(sheet, 2, outcome)));
    EXPECT_EQ(db.adjustments().size(), 1);
    EXPECT_EQ(db.storedLines(sheet.number), QStringList({"3|3|", "5|8|坏"}));

    // The row's stock moved: refused, nothing written.
    db.database.exec("update aAuditor set Out_Num=1 where Material_ID='G002' and iBillType_ID=1");
    // With the remark reset, the planted failure no longer applies, so the refusal below comes
    // from the stock check alone.
    sheet.lines[1].rowRemark = "找平数3;";
    db.messages().answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::SaveBill(inventory::BuildRowEqualiseRequest(sheet, 2, outcome)));
    EXPECT_EQ(outcome->changedRow, 2);
    // One unit sold from the lot of 5 leaves 4, which differs from the line's book of 5.
    EXPECT_EQ(outcome->changedBook, "4");
    EXPECT_EQ(db.adjustments().size(), 1);
}

TEST(EqualiseRow, ANewSheetsRowIsWrittenAtOnceAndTheSheetsSaveNamesItsNumberOnIt) {
    EqualiseDatabase db;
    // Two lots of G001 total 6. Counting 1 is a shortage of 5: 2 from the older lot, then 3 from
    // the newer one.
    db.add({"U1", 1, "G001", 2, 0, 0, "2008-03-01"});
    db.add({"U1", 2, "G001", 4, 0, 0, "2008-03-02"});
    ChkSheet sheet = countedSheet({countedLine(1, "G001", "6", "1"), countedLine(2, "G002", "0", "0")});
    // A new sheet has no number yet, so the row is written under the previewed one.
    sheet.number = db.preview();
    inventory::ApplyRowRemark(sheet.lines[0]);

    auto outcome = std::make_shared<EqualiseOutcome>();
    ASSERT_TRUE(TDBVar::SaveBill(inventory::BuildRowEqualiseRequest(sheet, 1, outcome)));
    EXPECT_EQ(db.adjustments(), QStringList({"G001|-2|1|S1||找平数-2;", "G001|-3|1|S1||找平数-3;"}));
    const QStringList written =
        db.rows("select InWare_No from aAuditor where iBillType_ID=8 and Head_No=" + db::quote(sheet.number) +
                " order by List_No");
    ASSERT_EQ(written.size(), 2);
    // The outcome lists the InWare_No of every row written, in order. The sheet's save later uses
    // that list to rename their Head_No.
    EXPECT_EQ(outcome->inboundNumbers, written);
    // The row wrote only its adjustments. No sheet line exists until the sheet is saved.
    EXPECT_EQ(db.scalar("select count(*) from aCheck"), "0");

    // Another workstation's sheet takes the preview first.
    ASSERT_TRUE(
        TDBVar::SaveBill(inventory::BuildChkSaveRequest(countedSheet({countedLine(1, "G003", "0", "0")}))));
    EXPECT_EQ(TCodeResult.crNewNo, sheet.number);

    const QStringList inbound = outcome->inboundNumbers;
    // The line's book is read again after the row's own writes. It is now 1, which equals the
    // count, so the save moves no more stock.
    sheet.lines[0].book = TDBVar::GetStockNum("G001", "1");
    // Runs with the number the save actually draws, and points the earlier rows' Head_No at it,
    // whatever number was previewed.
    sheet.extraStatements = [inbound](const QString& number) {
        return QStringList{inventory::BuildHeadNoSql("U1", inbound, number)};
    };
    ASSERT_TRUE(TDBVar::SaveBill(inventory::BuildChkSaveRequest(sheet)));
    const QString saved = TCodeResult.crNewNo;
    EXPECT_NE(saved, sheet.number);
    EXPECT_EQ(db.rows("select distinct Head_No from aAuditor where iBillType_ID=8"), QStringList{saved});
    // The row's remark set by ApplyRowRemark is stored with the aligned line.
    EXPECT_EQ(db.storedLines(saved), QStringList({"1|1|找平数-5;", "0|0|"}));
}

// Two workstations start sheets under the same preview number: each
// sheet's rows name the number its save drew, also those one row wrote
// before the sheet was saved.
TEST(EqualiseSheet, AdjustmentRowsNameTheNumberTheirSheetWasSavedUnder) {
    EqualiseDatabase db;
    for (int i = 1; i <= 3; ++i)
        db.add({"U1", i, QString("G00%1").arg(i), 5});
    const QString preview = db.preview();
    ChkSheet first = countedSheet({countedLine(1, "G001", "5", "7"), countedLine(2, "G003", "5", "1")});
    first.number = preview;
    inventory::ApplyRowRemark(first.lines[0]);
    auto outcome = std::make_shared<EqualiseOutcome>();
    // Equalising row 1 alone writes one stock-in row of 2 under the preview.
    ASSERT_TRUE(TDBVar::SaveBill(inventory::BuildRowEqualiseRequest(first, 1, outcome)));
    const QStringList inbound = outcome->inboundNumbers;
    ASSERT_EQ(inbound.size(), 1);

    ChkSheet second = countedSheet({countedLine(1, "G002", "5", "9")});
    second.number = preview;
    // The second sheet saves first and draws the previewed number itself.
    ASSERT_TRUE(equaliseSheet(second, outcome));
    EXPECT_EQ(TCodeResult.crNewNo, preview);

    // Row 1 was already equalised. With book 7 it has no difference left, so the sheet writes only
    // G003's shortage of 4.
    first.lines[0].book = "7";
    first.extraStatements = [inbound](const QString& number) {
        return QStringList{inventory::BuildHeadNoSql("U1", inbound, number)};
    };
    // The first sheet draws a later number. Its extra statement renames G001's earlier row, and
    // G003's row takes that number when written.
    ASSERT_TRUE(equaliseSheet(first, outcome));
    const QString saved = TCodeResult.crNewNo;
    EXPECT_NE(saved, preview);
    EXPECT_EQ(db.rows("select trim(Material_ID) || ':' || Head_No from aAuditor where iBillType_ID=8 "
                      "order by List_No"),
              QStringList({"G001:" + saved, "G002:" + preview, "G003:" + saved}));
    // Row 1 keeps the remark from its own equalisation, since the whole-sheet pass added nothing
    // at zero difference.
    EXPECT_EQ(db.storedLines(saved), QStringList({"7|7|找平数2;", "1|1|找平数-4;"}));
}

TEST(EqualiseSqlServer, BuildersAndBatches) {
    EqualiseDatabase db;
    db.add({"U1", 1, "G002", 3, 0, 0, "2008-03-01", "1", "S1"});
    // A quote in the supplier name, like those in "O'Brien", "B'1", "G'1" and "RK'2", shows how
    // each builder escapes literals.
    db.add({"U1", 2, "G002", 4, 0, 0, "2008-03-02", "2", "S'2"});
    // The dialect is switched globally before any builder runs, so every text below is rendered
    // for SQL Server.
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();

    inventory::EqualiseSource model{"2.5",  "3",      "2.8", "0.17",     "2.93", "15", "2008-04-01 00:00:00",
                                    "S'1",  "采购员", "B9",  "20091231", "5",    "",   "好",
                                    "合格", "检",     "保",  "会",       "购",   "审", "2008-03-02 00:00:00"};
    ChkLine surplus = countedLine(1, "G001", "5", "8", "O'Brien找平数3;");
    ChkLine shortage = countedLine(2, "G002", "10", "2", {}, "B'1");
    // A shortage line with a List_No, so the mark and return texts name a stored line.
    shortage.listNo = "12";
    ChkSheet texts = countedSheet({surplus, shortage});
    ChkLine aligned = shortage;
    // With book 2 equal to count 2, the line-align text shows a line brought level after
    // equalising.
    aligned.book = "2";

    // A new sheet: a shortage spread over two lots, a refused one, an even
    // row; a stored sheet: the same with an added line.
    ChkSheet sheet = countedSheet({countedLine(1, "G002", "7", "1"), countedLine(2, "G004", "3", "0"),
                                   countedLine(3, "G005", "0", "0", "a'b")});
    sheet.remark = "O'Brien";
    inventory::ApplyWholeSheetRemarks(sheet);
    // The save request is only rendered to text, not run. The same sheet is rendered new, then as
    // stored with List_Nos, then for row 1 alone.
    const QString newSheet = TDBVar::BillSaveBatchSql(
        inventory::BuildSheetEqualiseRequest(sheet, std::make_shared<EqualiseOutcome>()), false);
    sheet.mode = 'E';
    sheet.lines[0].listNo = "21";
    sheet.lines[1].listNo = "22";
    const QString storedSheet = TDBVar::BillSaveBatchSql(
        inventory::BuildSheetEqualiseRequest(sheet, std::make_shared<EqualiseOutcome>()), false);
    const QString storedRow = TDBVar::BillSaveBatchSql(
        inventory::BuildRowEqualiseRequest(sheet, 1, std::make_shared<EqualiseOutcome>()), false);

    // Each text is compared with its stored golden file under this directory, one file per name.
    ExpectGoldenFiles("inventory/chkin-equalise",
                      {{"stock-in", inventory::BuildStockInSql(texts, surplus, 3, model, "080305001")},
                       {"return", inventory::BuildReturnSql(texts, shortage, 4, {}, "")},
                       {"back-num", inventory::BuildBackNumSql(texts, shortage, 8)},
                       {"line-align", inventory::BuildLineAlignSql(texts, aligned)},
                       {"model-row", inventory::BuildModelRowSql("G'1")},
                       {"return-lots", inventory::BuildReturnLotsSql("U1", "G'1")},
                       {"head-no", inventory::BuildHeadNoSql("U1", {"RK1", "RK'2"}, "")},
                       {"new-sheet", newSheet},
                       {"stored-sheet", storedSheet},
                       {"stored-row", storedRow}});
}
