// The stocktaking sheet's checks, and its save on a real database: a new
// sheet under one number with its lines in grid order, a failing line
// leaving nothing, a stored sheet rewritten and extended, quoted values, the
// statements saved with it, and the SQL Server batches.

#include "inventory/ChkIn/ChkInChecks.h"
#include "inventory/ChkIn/ChkInSaveSql.h"

#include "../../documents/DocumentsFixture.h"
#include "ChkSheetOf.h"
#include "core/records/CodeResult.h"
#include "core/sql/SqlExec.h"
#include "documents/BillSave.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "support/GoldenFiles.h"
#include "support/ScriptedMessages.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>

namespace {

using inventory::ChkCell;
using inventory::ChkLine;
using inventory::ChkSheet;

// Every goods line shares the pattern "250g", which is why the duplicate messages read 龙井250g.
ChkLine goodsLine(int row, const QString& code, const QString& name, const QString& book,
                  const QString& counted, const QString& remark = {}) {
    ChkLine line;
    line.row = row;
    line.code = code;
    line.name = name;
    line.pattern = "250g";
    line.book = book;
    line.counted = counted;
    line.rowRemark = remark;
    return line;
}

// A blank row carries only its grid row number. The checks skip it, and the save leaves no gap for
// it.
ChkLine blankRow(int row) {
    ChkLine line;
    line.row = row;
    return line;
}

ChkSheet sheetOf(const QList<ChkLine>& lines) {
    // The checker test expects a blank checker to be filled with this operator name. The saved
    // Input_Man keeps its first ten characters.
    return ChkSheetOf(lines, "操作员甲乙丙丁戊己庚辛");
}

// Rows 1 to n of goods G001…, grid row gap (when given) left empty.
ChkSheet longSheet(int lines, int gap = 0) {
    QList<ChkLine> rows;
    int row = 1;
    // When row reaches the gap, a blank row takes it and row advances. For example, with gap 50,
    // G049 sits on row 49, row 50 is blank, and G050 moves to row 51. Each goods is counted as its
    // own index i against a book of 5.
    for (int i = 1; i <= lines; ++i, ++row) {
        if (row == gap)
            rows << blankRow(row++);
        rows << goodsLine(row, QString("G%1").arg(i, 3, 10, QLatin1Char('0')), "龙井", "5",
                          QString::number(i));
    }
    return sheetOf(rows);
}

// Unit U1 holds one stored line (List_No 7) of an older sheet, unit U2 one
// with List_No 50; the store and the first two goods are known.
class ChkSave : public testing::Test {
  protected:
    ChkSave() {
        // U1 already holds List_No 7 and U2 holds 50. New U1 lines therefore start at 8, which
        // shows that list numbers continue per unit rather than from 51.
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U2', '分店')");
        database.exec("insert into aCheck (ComUnit_ID, List_No, Chk_No, Row_No, Material_ID) values "
                      "('U1', 7, '080201001', 1, 'G001')");
        database.exec("insert into aCheck (ComUnit_ID, List_No, Chk_No, Row_No, Material_ID) values "
                      "('U2', 50, '080305009', 1, 'G001')");
        database.exec(
            "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('U1', 1, '总库')");
        for (const char* goods : {"G001", "G002"})
            database.exec(QString("insert into aMaterial (Material_ID, Material_Name) values ('%1', '龙井')")
                              .arg(goods));
    }
    // SaveBill leaves the drawn number in TCodeResult.crNewNo. Clearing it here keeps a result
    // from one test out of the next.
    ~ChkSave() override { TCodeResult = {}; }

    // The preview is the number a sheet saved on 2008-03-05 should draw. The tests compare it with
    // crNewNo after the save.
    QString preview() { return TMVars::QueryScalarText(TDBVar::NextChkNoSql(QDate(2008, 3, 5))).trimmed(); }
    // "List_No:Row_No:goods" of the sheet's rows, in List_No order.
    QString rowsOf(const QString& number) {
        // Firebird's list() joins the rows, and the inner select's ORDER BY List_No fixes their
        // order. Only unit U1 is read.
        return database.scalar("select list(List_No || ':' || Row_No || ':' || trim(Material_ID), ' ') from "
                               "(select * from aCheck where ComUnit_ID='U1' and Chk_No=" +
                               db::quote(number) + " order by List_No)");
    }
    QString count(const QString& where) {
        return database.scalar("select count(*) from aCheck where " + where);
    }
    ScriptedMessages& messages() { return database.messages.port; }

    DocumentsDatabase database;
};

QString expectedRows(int from, int lines) {
    // For example, expectedRows(8, 3) gives "8:1:G001 9:2:G002 10:3:G003".
    QStringList rows;
    for (int i = 1; i <= lines; ++i)
        rows << QString("%1:%2:G%3").arg(from + i - 1).arg(i).arg(i, 3, 10, QLatin1Char('0'));
    return rows.join(' ');
}

} // namespace

TEST_F(ChkSave, ANewSheetIsOneNumberWithItsLinesInGridOrder) {
    const QString number = preview();
    ASSERT_FALSE(number.isEmpty());
    // A blank grid row leaves no gap on Firebird.
    ASSERT_TRUE(TDBVar::SaveBill(inventory::BuildChkSaveRequest(longSheet(120, 50))));
    EXPECT_EQ(TCodeResult.crNewNo, number);
    // Grid rows 1 to 121, with row 50 blank, are saved as Row_No 1 to 120 under List_No 8 to 127.
    EXPECT_EQ(rowsOf(number), expectedRows(8, 120));
    // The header fields are repeated on each of the 120 lines. Remain_Num is the book of 5 that
    // longSheet gives every line.
    EXPECT_EQ(count("Chk_No=" + db::quote(number) +
                    " and Chk_Date='2008-03-05' and StorePos_ID=1 and Chk_Man='老王' and "
                    "Input_Man='操作员甲乙丙丁戊己庚' "
                    "and Input_Date='2008-03-06' and Remark='月末' and Remain_Num=5"),
              "120");
    EXPECT_EQ(
        database.scalar("select Chk_Num from aCheck where Chk_No=" + db::quote(number) + " and Row_No=120"),
        "120");
}

TEST_F(ChkSave, AFailingLineLeavesNothingAndUsesNoNumber) {
    const QString number = preview();
    database.failRowsRemarked("aCheck", "坏行");
    ChkSheet sheet = longSheet(120);
    sheet.lines[109].rowRemark = "坏行";
    messages().answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::SaveBill(inventory::BuildChkSaveRequest(sheet)));
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_TRUE(messages().shown[0].text.contains("planted failure"))
        << messages().shown[0].text.toStdString();
    // Only U1's older stored line is left, so none of the 109 lines before the failing one were
    // kept.
    EXPECT_EQ(count("ComUnit_ID='U1'"), "1");

    sheet.lines[109].rowRemark.clear();
    ASSERT_TRUE(TDBVar::SaveBill(inventory::BuildChkSaveRequest(sheet)));
    // The second save draws the same number and starts again at List_No 8, so the failed save
    // consumed neither.
    EXPECT_EQ(TCodeResult.crNewNo, number);
    EXPECT_EQ(rowsOf(number), expectedRows(8, 120));
}

TEST_F(ChkSave, AStoredSheetRewritesItsHeaderOnEveryLineAndAddsLinesUnderItsNumber) {
    // The first save stores G001 to G003 as List_No 8 to 10. Setting those list numbers in edit
    // mode marks them as stored lines.
    ASSERT_TRUE(TDBVar::SaveBill(inventory::BuildChkSaveRequest(longSheet(3))));
    const QString number = TCodeResult.crNewNo;
    ChkSheet sheet = longSheet(3);
    sheet.mode = 'E';
    sheet.number = number;
    for (int i = 0; i < 3; ++i)
        sheet.lines[i].listNo = QString::number(8 + i);
    sheet.checkDate = "2008-03-04";
    sheet.checker = "小李";
    sheet.remark = "复盘";
    // This changes G002's count before the insert below shifts it to index 2. List_No 9 is
    // expected to hold 7.
    sheet.lines[1].counted = "7";
    // An added line between the stored ones, and one after a blank row.
    sheet.lines.insert(1, goodsLine(2, "G101", "毛峰", "1", "1"));
    sheet.lines << blankRow(6) << goodsLine(7, "G102", "毛峰", "2", "2");
    ASSERT_TRUE(TDBVar::SaveBill(inventory::BuildChkSaveRequest(sheet)));
    EXPECT_EQ(TCodeResult.crNewNo, number);
    // Stored lines keep their List_No and Row_No. The two added lines get List_No 11 and 12 and
    // Row_No 4 and 5 after them, whatever their grid positions.
    EXPECT_EQ(rowsOf(number), "8:1:G001 9:2:G002 10:3:G003 11:4:G101 12:5:G102");
    EXPECT_EQ(count("Chk_No=" + db::quote(number) +
                    " and Chk_Date='2008-03-04' and Chk_Man='小李' and Remark='复盘' and StorePos_ID=1"),
              "5");
    EXPECT_EQ(database.scalar("select Chk_Num from aCheck where List_No=9 and ComUnit_ID='U1'"), "7");
    // Rewriting U1's sheet leaves U2's line untouched.
    EXPECT_EQ(count("ComUnit_ID='U2'"), "1");
}

TEST_F(ChkSave, QuotesAndSemicolonsAreStoredAsTyped) {
    ChkSheet sheet = longSheet(2);
    sheet.remark = "O'Brien;2";
    sheet.checker = "O'Neil";
    sheet.lines[1].rowRemark = "a'b;c";
    sheet.lines[1].batch = "B'1";
    ASSERT_TRUE(TDBVar::SaveBill(inventory::BuildChkSaveRequest(sheet)));
    const QString number = TCodeResult.crNewNo;
    // The first line has no remark, hence the empty third field. Remark, checker and batch come
    // back exactly as typed, quotes and semicolons included.
    EXPECT_EQ(
        database.scalar("select list(Remark || '|' || Chk_Man || '|' || coalesce(Row_Remark, '') || '|' || "
                        "coalesce(Batch_No, ''), ' ') from (select * from V_aCheck where ComUnit_ID = 'U1' "
                        "and Chk_No=" +
                        db::quote(number) + " order by Row_No)"),
        "O'Brien;2|O'Neil|| O'Brien;2|O'Neil|a'b;c|B'1");

    sheet.mode = 'E';
    sheet.number = number;
    sheet.lines[0].listNo = "8";
    sheet.lines[1].listNo = "9";
    // In edit mode the new remark is written onto both stored lines.
    sheet.remark = "it's;done";
    ASSERT_TRUE(TDBVar::SaveBill(inventory::BuildChkSaveRequest(sheet)));
    EXPECT_EQ(count("Chk_No=" + db::quote(number) + " and Remark='it''s;done'"), "2");
}

// The equalisation's statements ride in the sheet's transaction and are
// given the number the sheet drew.
TEST_F(ChkSave, ExtraStatementsAreGivenTheNumberAndFailTheWholeSave) {
    const QString number = preview();
    ChkSheet sheet = longSheet(2);
    // The callback receives the number the save draws, and its statements run in the sheet's
    // transaction.
    sheet.extraStatements = [](const QString& drawn) {
        return QStringList{"insert into aCheck (ComUnit_ID, List_No, Chk_No, Row_Remark) values ('U3', 1, " +
                           db::quote(drawn) + ", 'extra')"};
    };
    ASSERT_TRUE(TDBVar::SaveBill(inventory::BuildChkSaveRequest(sheet)));
    EXPECT_EQ(count("ComUnit_ID='U3' and Chk_No=" + db::quote(number)), "1");

    // The same key again fails, and the sheet goes with it.
    messages().answer(ui::AnswerOk);
    // Saving again repeats the extra row's key (U3, 1), so that insert fails. U1 keeps its older
    // line plus the two from the first save, 3 in all.
    EXPECT_FALSE(TDBVar::SaveBill(inventory::BuildChkSaveRequest(sheet)));
    EXPECT_EQ(count("ComUnit_ID='U1'"), "3");
}

TEST(ChkSaveSqlServer, BatchesOfANewAndAStoredSheet) {
    SqlServerTexts texts;
    ChkSheet sheet = sheetOf(
        {goodsLine(1, "G001", "龙井", "5", "4", "a'b"), blankRow(2), goodsLine(3, "G002", "毛峰", "2", "2")});
    sheet.remark = "O'Brien;2";
    // The second argument of BillSaveBatchSql is true for all three batches. The blank row 2 sits
    // between the two goods lines.
    const QString newSheet = TDBVar::BillSaveBatchSql(inventory::BuildChkSaveRequest(sheet), true);
    sheet.mode = 'E';
    sheet.lines[0].listNo = "8";
    sheet.lines << goodsLine(4, "G003", "碧螺春", "1", "0");
    const QString storedSheet = TDBVar::BillSaveBatchSql(inventory::BuildChkSaveRequest(sheet), true);
    sheet.lines.removeLast();
    // Index 2 is G002, because index 1 is the blank row. With G003 removed, every line is stored.
    sheet.lines[2].listNo = "9";
    const QString storedLinesOnly = TDBVar::BillSaveBatchSql(inventory::BuildChkSaveRequest(sheet), true);
    ExpectGoldenFiles("inventory/chkin-save", {{"save-new-sheet", newSheet},
                                               {"save-stored-sheet", storedSheet},
                                               {"save-stored-lines-only", storedLinesOnly}});
}

namespace {

// What a check gave: "passed", or the box, its text and the focus.
QString outcome(const inventory::ChkCheckResult& result) {
    // Otherwise the text is the box kind as a number, the message and the focused control. For the
    // grid it adds the row and the cell name, indexed through the table below, with 1 to 4 being
    // code, name, counted and remark. For example: "<warning> 数量录入错误！ @StringGrid1:3:counted".
    if (result.passed)
        return "passed";
    static const char* cells[] = {"", "code", "name", "counted", "remark"};
    QString text = QString::number(int(result.box)) + " " + result.message + " @" + result.focus.control;
    if (result.focus.control == "StringGrid1")
        text += QString(":%1:%2").arg(result.focus.row).arg(cells[int(result.focus.cell)]);
    if (result.focus.selectAll)
        text += " selected";
    return text;
}

// The box kinds are turned into numbers so the expected strings match the prefix that outcome
// writes.
const QString info = QString::number(int(ui::BoxKind::Info));
const QString warning = QString::number(int(ui::BoxKind::Warning));
const QString error = QString::number(int(ui::BoxKind::Error));

} // namespace

// Every case starts from the same sheet: G001 on row 1, a blank row 2, and G002 on row 3. A
// refused question comes back as a box with an empty message, like "info + '  @'". Remark limits
// count a 月 character as two bytes, so 100 of them are exactly 200.
TEST(ChkChecks, EachCheckInOrder) {
    const QString dup = "第1行和3行的商品重复，\r\n均为龙井250g，请手工合并为一行";
    const struct {
        const char* name;
        std::function<void(ChkSheet&)> change;
        QList<int> answers;
        QString result;
        QStringList boxes = {};
        inventory::DifferenceQuestion difference = inventory::DifferenceQuestion::Ask;
    } cases[] = {
        {"a clean sheet", [](ChkSheet&) {}, {}, "passed"},
        {"a later date, No",
         [](ChkSheet& s) { s.checkDate = "2008-03-06"; },
         {ui::AnswerNo},
         info + "  @",
         {"WarningYesNo 盘点日期 大于 系统日期2008-03-05，保存吗？"}},
        {"a later date, Yes",
         [](ChkSheet& s) { s.checkDate = "2008-03-06"; },
         {ui::AnswerYes},
         "passed",
         {"WarningYesNo 盘点日期 大于 系统日期2008-03-05，保存吗？"}},
        {"no store", [](ChkSheet& s) { s.storeId = " "; }, {}, info + " 仓库不能为空！ @eStorePos_ID"},
        {"no number", [](ChkSheet& s) { s.number.clear(); }, {}, info + " 盘点单号不能为空！ @eChk_No"},
        {"row 1 without goods",
         [](ChkSheet& s) { s.lines[0].code.clear(); },
         {},
         warning + " 请双击光标所在处选择商品！ @StringGrid1:1:code"},
        {"no line with a name",
         [](ChkSheet& s) { s.lines = {goodsLine(1, "G001", "", "", "")}; },
         {},
         warning + " 请双击光标所在处选择商品！ @StringGrid1:1:code"},
        {"a store not found",
         [](ChkSheet& s) { s.storeName.clear(); },
         {},
         error + " 仓库输入错误！ @eStorePos_ID"},
        {"a remark of 201 bytes",
         [](ChkSheet& s) { s.remark = "a" + QString(100, QChar(0x6708)); },
         {},
         warning + " 说明超长，最长200位！ @eRemark selected"},
        {"a remark of 200 bytes", [](ChkSheet& s) { s.remark = QString(100, QChar(0x6708)); }, {}, "passed"},
        {"a difference, No",
         [](ChkSheet& s) { s.totalDifference = "-1,000.5"; },
         {ui::AnswerNo},
         info + "  @StringGrid1:1:counted",
         {"WarningYesNo 盈亏总数不为0（本期库存数与盘点数量不平），确实要保存吗？"}},
        {"a difference, Yes",
         [](ChkSheet& s) { s.totalDifference = "-1"; },
         {ui::AnswerYes},
         "passed",
         {"WarningYesNo 盈亏总数不为0（本期库存数与盘点数量不平），确实要保存吗？"}},
        {"a difference, not asked",
         [](ChkSheet& s) { s.totalDifference = "-1"; },
         {},
         "passed",
         {},
         inventory::DifferenceQuestion::Skip},
        {"a difference not asked, the lines still checked",
         [](ChkSheet& s) {
             s.totalDifference = "-1";
             // With the difference question skipped, the lines are still checked and the bad count
             // on row 3 is caught.
             s.lines[2].counted = "3x";
         },
         {},
         warning + " 数量录入错误！ @StringGrid1:3:counted",
         {},
         inventory::DifferenceQuestion::Skip},
        {"a count that is no number",
         [](ChkSheet& s) { s.lines[2].counted = "3x"; },
         {},
         warning + " 数量录入错误！ @StringGrid1:3:counted"},
        {"a count beyond the limit",
         [](ChkSheet& s) { s.lines[2].counted = "99999999999999"; },
         {ui::AnswerOk},
         warning + " 数量录入错误！ @StringGrid1:3:counted",
         {"Error 数字越界，数字不能大于9999999999999"}},
        {"a bad count on a row without a name", [](ChkSheet& s) { s.lines[1].counted = "3x"; }, {}, "passed"},
        {"a line remark of 101 bytes",
         [](ChkSheet& s) { s.lines[2].rowRemark = "a" + QString(50, QChar(0x6708)); },
         {},
         warning + " 备注超长，最长100位！ @StringGrid1:3:remark"},
        {"a long line remark, column hidden",
         [](ChkSheet& s) {
             s.lines[2].rowRemark = QString(60, QChar(0x6708));
             // Sixty 月 characters are 120 bytes, over the 100-byte limit, but a hidden remark
             // column is not checked.
             s.remarkColumnShown = false;
         },
         {},
         "passed"},
        {"the same goods twice",
         [](ChkSheet& s) { s.lines[2].code = "G001"; },
         {},
         info + " " + dup + " @StringGrid1:3:code"},
        {"the same goods twice, modify",
         [](ChkSheet& s) {
             // The trailing space still matches G001. In edit mode the focus goes to row 0 instead
             // of row 3.
             s.lines[2].code = "G001 ";
             s.mode = 'E';
         },
         {},
         info + " " + dup + " @StringGrid1:0:code"},
        {"the same goods twice, concise",
         [](ChkSheet& s) {
             s.lines[2].code = "G001";
             // In concise mode the duplicate focus moves from the code cell to the name cell.
             s.concise = true;
         },
         {},
         info + " " + dup + " @StringGrid1:3:name"},
        {"batches: the same goods in two batches",
         [](ChkSheet& s) {
             s.batchesListed = true;
             s.lines[2].code = "G001";
             s.lines[0].batch = "B1";
             // When batches are listed, the same goods in different batches are not a duplicate.
             // The next case shows that the same batch is.
             s.lines[2].batch = "B2";
         },
         {},
         "passed"},
        {"batches: the same goods and batch",
         [](ChkSheet& s) {
             s.batchesListed = true;
             s.lines[2].code = "G001";
             s.lines[0].batch = "B1";
             s.lines[2].batch = "B1";
         },
         {},
         info + " 第1行和3行的商品批号重复，\r\n均为龙井250g 批号：B1，请手工合并为一行 @StringGrid1:3:code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scope per case keeps queued answers and shown boxes from leaking between cases.
        ScriptedMessagesScope messages;
        for (int answer : c.answers)
            messages.port.answer(answer);
        ChkSheet sheet = sheetOf(
            {goodsLine(1, "G001", "龙井", "5", "5"), blankRow(2), goodsLine(3, "G002", "毛峰", "2", "2")});
        c.change(sheet);
        EXPECT_EQ(outcome(inventory::CheckSheet(sheet, c.difference)), c.result);
        QStringList boxes;
        for (const auto& box : messages.port.shown)
            boxes << box.kind + " " + box.text;
        EXPECT_EQ(boxes, c.boxes);
    }
}

TEST(ChkChecks, ABlankCheckerAndTheNumberCellsAreFilledIn) {
    ScriptedMessagesScope messages;
    // CheckSheet rewrites the sheet in place. A blank checker becomes the operator name, "1,234.5"
    // loses its separator, and empty or blank number cells, including the unset stock value,
    // become "0".
    ChkLine line = goodsLine(1, "G001", "龙井", "1,234.5", "");
    line.costPrice = " ";
    ChkSheet sheet = sheetOf({line});
    sheet.checker = " ";
    ASSERT_TRUE(inventory::CheckSheet(sheet).passed);
    EXPECT_EQ(sheet.checker, "操作员甲乙丙丁戊己庚辛");
    const ChkLine& cleaned = sheet.lines[0];
    EXPECT_EQ(QStringList({cleaned.book, cleaned.counted, cleaned.costPrice, cleaned.stockValue}),
              QStringList({"1234.5", "0", "0", "0"}));
}
