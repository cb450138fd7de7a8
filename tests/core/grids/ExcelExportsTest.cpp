/*
 * Tests the TMVars Excel writers on files read back through readFirstSheet and styled as XlsxLook
 * reports. The query-grid export writes to a given path, while the plain data grid and string-grid
 * reports ask for a file. The batch and stock-in templates also ask for a file and then open it
 * through the shell. The fixture fixes the operator, login date, clock and temporary folder, so
 * header lines and the print file name are predictable.
 */
#include "core/grids/DataGridTable.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridTable.h"
#include "core/grids/StringGridExport.h"
#include "core/grids/TemplateExport.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/Sheet.h"
#include "support/FixedClock.h"
#include "support/RecordingShell.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TempDatabase.h"
#include "support/TempWorkstation.h"
#include "support/XlsxLook.h"

#include <QDir>
#include <QFile>

#include <functional>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class ExcelExports : public testing::Test {
  protected:
    // TMPDIR is saved before it is overwritten so that TearDown can restore it; GridPrintFileName
    // is then expected to lie in this test's own home.
    void SetUp() override {
        TsOperator.Operator_Name = QStringLiteral("张三");
        TMVars::SetLoginDate(QDate(2024, 3, 5));
        TrSetup.UserFolder = ws.home();
        // The print file lies in the temporary folder under a fixed name:
        // each test gets a folder of its own, as tests run side by side.
        savedTemp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", ws.home().toLocal8Bit());
    }
    // A null saved value means TMPDIR was unset before, so it is unset again rather than set
    // empty.
    void TearDown() override {
        TsOperator = {};
        if (savedTemp_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTemp_);
    }

    QString file(const QString& name) const { return ws.home() + '/' + name; }
    // On a failed read the error is recorded as a failed expectation and an empty sheet is
    // returned, so the test runs on.
    office::Sheet read(const QString& path) const {
        QString error;
        const auto sheet = office::readFirstSheet(path, &error);
        EXPECT_TRUE(sheet) << error.toStdString();
        return sheet.value_or(office::Sheet{});
    }
    QStringList shownTexts() const {
        QStringList texts;
        for (const auto& box : messages.port.shown)
            texts << box.kind + ": " + box.text;
        return texts;
    }

    TempWorkstation ws;
    QByteArray savedTemp_;
    ScriptedMessagesScope messages;
    ScriptedFileDialogsScope dialogs;
    // The fixed time appears in the header lines as "时间：14:30:05".
    FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 5))};
};

// The ASSERT inside this void helper returns only from the helper, not from the calling test.
void writeFile(const QString& path, const QByteArray& content) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
}

// fieldCount is 7 while only three columns exist, and the query title placement depends on it.
// Codes are padded to five digits, so row 1 has "00001"; quantities are the row number times 5.
GridTable goodsTable(int rows, bool footers) {
    GridTable table;
    table.fieldCount = 7;
    table.columns = {{"药品名称", 120, ""}, {"数量", 60, footers ? "合计：30" : ""}, {"编码", 40, ""}};
    for (int r = 1; r <= rows; ++r)
        table.rows << QStringList{QString("药品%1").arg(r), QString::number(r * 5),
                                  QString("%1").arg(r, 5, 10, QChar('0'))};
    return table;
}

} // namespace

// Each case changes only fieldCount and the title; the second line always lands one column right
// of the title.
TEST_F(ExcelExports, QueryGridTitleColumnFollowsTheFieldCountAndTheTitleLength) {
    const struct {
        int fields;
        const char* title;
        int column;
    } cases[] = {
        {7, "进货明细查询", 4},                   // 3.5 rounds to the even 4
        {9, "二零二四年三月份进货明细查询表", 3}, // 28 bytes: one column earlier
        {9, "二零二四年进货明细表", 4},           // exactly 20 bytes still fits
        {5, "销售查询", 2},                       // 2.5 rounds to the even 2
        {20, "库存查询", 5},
        {1, "单列", 1}, // half of one field is no column; the first one serves
    };
    for (const auto& c : cases) {
        GridTable table = goodsTable(1, false);
        table.fieldCount = c.fields;
        const QString path = file("title.xlsx");
        messages.port.answer(ui::AnswerOk);
        ASSERT_TRUE(TMVars::ExportGridToExcel(table, path, QString::fromUtf8(c.title), "第二行", "", ""));
        const office::Sheet sheet = read(path);
        EXPECT_EQ(sheet.text(1, c.column), QString::fromUtf8(c.title)) << c.fields << " fields";
        EXPECT_EQ(sheet.text(2, c.column + 1), "第二行") << c.fields << " fields";
    }
}

// Row 3 holds the date, time and operator line, row 4 the headers, and data starts in row 5. With
// n = 3 rows the footer is row 8 and the tail row 9. Without footers the footer row stays empty
// and the tail still comes at n + 6. The first column width of 24 is 120 pixels divided by 5.
TEST_F(ExcelExports, QueryGridPutsHeaderRowsFooterAndTailInPlace) {
    const QString path = file("query.xlsx");
    messages.port.answer(ui::AnswerOk);
    ASSERT_TRUE(TMVars::ExportGridToExcel(goodsTable(3, true), path, "进货明细查询", "", "", ""));
    EXPECT_EQ(shownTexts(), QStringList{"Info: Excel文件保存完毕！"});

    const office::Sheet sheet = read(path);
    EXPECT_EQ(sheet.text(3, 2), "打印日期：2024-03-05    时间：14:30:05    制表人：张三");
    EXPECT_EQ(sheet.text(4, 1), "药品名称");
    EXPECT_EQ(sheet.text(4, 3), "编码");
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(sheet.text(4 + r, 1), QString("药品%1").arg(r));
        EXPECT_EQ(sheet.text(4 + r, 2), QString::number(r * 5));
    }
    EXPECT_EQ(sheet.text(5, 3), "00001") << "codes keep their leading zeros";
    EXPECT_EQ(sheet.text(8, 2), "合计：30");   // n + 5
    EXPECT_EQ(sheet.text(9, 2), "表格结束："); // n + 6
    EXPECT_EQ(sheet.rowCount(), 9);

    const XlsxLook look(path);
    EXPECT_EQ(look.cell(1, 4).font, "宋体");
    EXPECT_EQ(look.cell(1, 4).size, 20);
    EXPECT_EQ(look.rowHeight(1), 28);
    EXPECT_TRUE(look.cell(4, 1).bold);
    EXPECT_TRUE(look.cell(6, 2).border);
    EXPECT_TRUE(look.cell(6, 2).wrap);
    EXPECT_EQ(look.cell(6, 2).valign, "center");
    EXPECT_EQ(look.columnWidth(1), 24) << "a fifth of 120 pixels";

    messages.port.answer(ui::AnswerOk);
    ASSERT_TRUE(TMVars::ExportGridToExcel(goodsTable(2, false), path, "进货明细查询", "", "本月",
                                          "共2条   表格结束"));
    const office::Sheet plain = read(path);
    EXPECT_EQ(plain.text(3, 2), "本月");
    EXPECT_EQ(plain.text(7, 2), "") << "no footer row without footers";
    EXPECT_EQ(plain.text(8, 2), "共2条   表格结束");
}

// Group A is closed, so the grid shows three rows. The sheet still lists a1 and a2 under A's
// heading, which shows that the export writes the records, not the visible rows.
TEST_F(ExcelExports, GroupedQueryGridWritesTheRecordsOfClosedGroupsToo) {
    TempDatabase database;
    database.exec("create table G (NAME varchar(20), KIND varchar(10))");
    database.exec("insert into G values ('a1', 'A')");
    database.exec("insert into G values ('b1', 'B')");
    database.exec("insert into G values ('a2', 'A')");
    db::Dataset records(database.connection());
    records.setSql("select NAME, KIND from G order by NAME");
    ASSERT_TRUE(records.open());
    grid::DataGrid grid;
    grid.setObjectName("dxDBGrid1");
    grid.setDataset(&records);
    grid.groupBy(grid.column(grid.columnOfField("KIND")).name);
    grid.setGroupExpanded(0, false);
    ASSERT_EQ(grid.rowCount(), 3) << "two headings and the open group's one record";

    const QString path = file("grouped.xlsx");
    messages.port.answer(ui::AnswerOk);
    ASSERT_TRUE(TMVars::ExportGridToExcel(TableOfDataGrid(grid), path, "查询", "", "", ""));
    const office::Sheet sheet = read(path);
    QStringList written;
    for (int row = 5; row <= 9; ++row)
        written << sheet.text(row, 1);
    EXPECT_EQ(written, QStringList({grid.groupText(0), "a1", "a2", grid.groupText(1), "b1"}));
}

// Writing to the print file name shows no completion box.
TEST_F(ExcelExports, QueryGridPrintFileIsWrittenWithoutCompletionMessage) {
    const QString path = TMVars::GridPrintFileName();
    QFile::remove(path);
    ASSERT_TRUE(TMVars::ExportGridToExcel(goodsTable(1, false), path, "查询", "", "", ""));
    EXPECT_TRUE(messages.port.shown.isEmpty());
    EXPECT_EQ(read(path).text(5, 1), "药品1");
    QFile::remove(path);
}

// Right "XG" is the one the export checks. The refusal shows a single info box and returns false,
// leaving the old file unchanged.
TEST_F(ExcelExports, RefusedExportRightLeavesAnExistingFileUntouched) {
    bindings().rightCheck = [](const QString& code) { return code == "XG"; }; // held: forbidden
    const QString path = file("kept.xlsx");
    writeFile(path, "the user's own workbook");
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TMVars::ExportGridToExcel(goodsTable(2, false), path, "查询", "", "", ""));
    EXPECT_EQ(shownTexts(), QStringList{"Info: 权限不够，请与超级管理员联系！"});
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the user's own workbook");
}

// A path in a folder that does not exist gives one error box starting with "文件保存失败：" and no
// completion message.
TEST_F(ExcelExports, AFailedWriteIsReportedNotAnnouncedAsSaved) {
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(
        TMVars::ExportGridToExcel(goodsTable(1, false), file("no/such/folder/q.xlsx"), "查询", "", "", ""));
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
    EXPECT_TRUE(messages.port.shown[0].text.startsWith("文件保存失败："))
        << messages.port.shown[0].text.toStdString();
}

// An empty choice returns false before anything is written. The dialog starts in the user folder
// and suggests the title as the name. This layout puts the title in column 3, the second line in
// column 4 and the operator line in column 2.
TEST_F(ExcelExports, PlainDataGridAsksForTheFileAndWritesItsLayout) {
    dialogs.port.choose("");
    EXPECT_FALSE(TMVars::ExportDBGridToExcel(goodsTable(2, false), "客户清单", "", "", ""));
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].folder, ws.home());
    EXPECT_EQ(dialogs.port.asked[0].fileName, "客户清单");
    EXPECT_EQ(dialogs.port.asked[0].filter, "*.xlsx");

    const QString path = file("客户清单.xlsx");
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    ASSERT_TRUE(TMVars::ExportDBGridToExcel(goodsTable(2, false), "客户清单", "第二行", "", ""));
    EXPECT_EQ(shownTexts(), QStringList{"Info: 文件保存完毕！"});
    const office::Sheet sheet = read(path);
    EXPECT_EQ(sheet.text(1, 3), "客户清单");
    EXPECT_EQ(sheet.text(2, 4), "第二行");
    EXPECT_EQ(sheet.text(3, 2), "制表人：张三    打印日期：2024-03-05    时间：14:30:05");
    EXPECT_EQ(sheet.text(4, 2), "数量");
    EXPECT_EQ(sheet.text(6, 1), "药品2");
    EXPECT_EQ(sheet.text(8, 2), "表格结束：");
    const XlsxLook look(path);
    EXPECT_EQ(look.cell(1, 3).size, 18);
    EXPECT_TRUE(look.cell(1, 3).bold);
    EXPECT_EQ(look.cell(4, 2).size, 13);
    EXPECT_EQ(look.cell(4, 2).align, "center");
    EXPECT_TRUE(look.cell(5, 1).border);
    EXPECT_EQ(look.columnWidth(1), 10);
}

namespace {

// A report grid: column 0 the row numbers, row 0 the titles, cell texts
// "r<row>c<col>".
void fillGrid(grid::StringGrid& grid, int cols, int rows) {
    grid.setColCount(cols);
    grid.setRowCount(rows);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            grid.setCell(c, r, r == 0 ? QString("标题%1").arg(c) : QString("r%1c%2").arg(r).arg(c));
}

} // namespace

// Column 0 is the row numbers and column 3 is hidden, so grid column 11 lands in sheet column 10.
// The unit name fills row 3. The operator line comes in row 7, right after the two data rows.
TEST_F(ExcelExports, StringGridReportPlacesTitleAndSecondLineAndSkipsHiddenColumns) {
    TDBVar::state().CurComUnit_Name = QStringLiteral("总店");
    grid::StringGrid grid;
    fillGrid(grid, 12, 3);
    grid.setColWidth(3, -1);
    const QString path = file("report.xlsx");
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    const QString secondLine = QString(20, QChar(0x4E00)); // 40 bytes
    ASSERT_TRUE(TMVars::ExportStringGridToExcel(grid, "销售报表", "销售报表", secondLine, "", ""));
    EXPECT_EQ(shownTexts(), QStringList{"Info: " + path + "保存成功！"});
    EXPECT_EQ(dialogs.port.asked[0].fileName, "销售报表");
    EXPECT_EQ(dialogs.port.asked[0].filter, "Excel文件(*.xlsx)");

    const office::Sheet sheet = read(path);
    EXPECT_EQ(sheet.text(1, 5), "销售报表");
    EXPECT_EQ(sheet.text(2, 2), secondLine);
    EXPECT_EQ(sheet.text(3, 1), "单位名称：总店");
    EXPECT_EQ(sheet.text(4, 1), "标题1");
    EXPECT_EQ(sheet.text(4, 2), "标题2");
    EXPECT_EQ(sheet.text(4, 3), "标题4") << "hidden column 3 is skipped";
    EXPECT_EQ(sheet.text(6, 10), "r2c11");
    EXPECT_EQ(sheet.text(6, 11), "");
    EXPECT_EQ(sheet.text(7, 2), "制表人：张三  制表日期：2024-03-05");
    const XlsxLook look(path);
    EXPECT_TRUE(look.cell(4, 1).bold);
    EXPECT_EQ(look.cell(4, 1).align, "center");
    EXPECT_TRUE(look.cell(5, 1).border);
    EXPECT_FALSE(look.cell(5, 1).bold);
    EXPECT_EQ(look.columnWidth(2), 10);
}

// Each case pairs a grid width and a second-line length with the columns the title and second line
// must land in.
TEST_F(ExcelExports, StringGridReportTitleColumnBySize) {
    const struct {
        int columns; // the grid's, row-number column included
        int secondLineBytes;
        int titleColumn;
        int secondLineColumn;
    } cases[] = {{2, 30, 1, 4}, {3, 31, 2, 2}, {5, 0, 2, 4},   {6, 10, 3, 4},
                 {8, 10, 3, 4}, {9, 10, 4, 4}, {10, 10, 4, 4}, {11, 10, 5, 4}};
    for (const auto& c : cases) {
        grid::StringGrid grid;
        fillGrid(grid, c.columns, 2);
        const QString path = file("size.xlsx");
        QFile::remove(path);
        dialogs.port.choose(path);
        messages.port.answer(ui::AnswerOk);
        const QString second = c.secondLineBytes ? QString(c.secondLineBytes, 'x') : QString();
        ASSERT_TRUE(
            TMVars::ExportStringGridToExcel(grid, "r", "报表", second.isEmpty() ? "" : second, "单位", "人"));
        const office::Sheet sheet = read(path);
        EXPECT_EQ(sheet.text(1, c.titleColumn), "报表") << c.columns << " columns";
        if (!second.isEmpty()) {
            EXPECT_EQ(sheet.text(2, c.secondLineColumn), second) << c.secondLineBytes << " bytes";
        }
    }
}

// No to the overwrite question returns false and keeps the file. Yes, followed by Ok for the
// completion box, writes the report.
TEST_F(ExcelExports, NoToTheOverwriteQuestionKeepsTheOldFile) {
    grid::StringGrid grid;
    fillGrid(grid, 4, 2);
    const QString path = file("old.xlsx");
    writeFile(path, "old");
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerNo);
    EXPECT_FALSE(TMVars::ExportStringGridToExcel(grid, "old", "报表", "", "", ""));
    EXPECT_EQ(shownTexts(), QStringList{"YesNo: 文件已存在，确实要覆盖吗？"});
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    old.close();

    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    ASSERT_TRUE(TMVars::ExportStringGridToExcel(grid, "old", "报表", "", "", ""));
    EXPECT_EQ(read(path).text(4, 1), "标题1");
}

// Column 0 and the -1 columns are left out, so sheet columns 1 to 4 come from grid columns 2, 3, 5
// and 6. Each sheet width follows its grid column's width, and cell text is trimmed, so "  阿莫西林 "
// becomes "阿莫西林". No box is shown; the shell only receives an open request.
TEST_F(ExcelExports, BatchTemplateKeepsEachWidthWithItsColumnAndTrimsTexts) {
    RecordingShell shell;
    grid::StringGrid grid;
    fillGrid(grid, 7, 3);
    const int widths[] = {30, -1, 100, 300, -1, 150, 20}; // column 0 is the row numbers
    for (int c = 0; c < 7; ++c)
        grid.setColWidth(c, widths[c]);
    grid.setCell(2, 1, "  阿莫西林 ");
    const QString path = file("药品字典Excel模板.xlsx");
    dialogs.port.choose(path);
    ASSERT_TRUE(TMVars::ExportBatchGridToExcel(grid, "药品字典Excel模板"));
    EXPECT_TRUE(messages.port.shown.isEmpty()) << "no completion message";
    EXPECT_EQ(shell.requests, QStringList{"open " + path});

    const office::Sheet sheet = read(path);
    EXPECT_EQ(sheet.text(1, 1), "标题2");
    EXPECT_EQ(sheet.text(1, 2), "标题3");
    EXPECT_EQ(sheet.text(1, 3), "标题5");
    EXPECT_EQ(sheet.text(1, 4), "标题6");
    EXPECT_EQ(sheet.text(2, 1), "阿莫西林");
    EXPECT_EQ(sheet.text(3, 4), "r2c6");
    EXPECT_EQ(sheet.colCount(), 4);
    const XlsxLook look(path);
    const double expected[] = {20, 40, 30, 10}; // 100, 300, 150 and 20 pixels
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(look.columnWidth(c), expected[c - 1]) << "sheet column " << c;
    EXPECT_TRUE(look.cell(1, 1).bold);
    EXPECT_EQ(look.cell(1, 1).size, 10);
    EXPECT_EQ(look.cell(1, 1).align, "center");
    EXPECT_TRUE(look.cell(3, 2).border);
    EXPECT_TRUE(look.cell(3, 2).wrap);
}

// The goods word prefixes the first header. Borders reach row 11 of column 3 but not row 12 or
// column 4. An empty choice returns false and sends no second open request.
TEST_F(ExcelExports, StockInTemplateHasTheGoodsWordInItsFirstHeader) {
    RecordingShell shell;
    TSysPara.GoodsWord = QStringLiteral("配件");
    const QString path = file("入库单模板.xlsx");
    dialogs.port.choose(path);
    ASSERT_TRUE(TMVars::ExportStockInTemplate("入库单模板"));
    EXPECT_EQ(dialogs.port.asked[0].fileName, "入库单模板");
    EXPECT_EQ(shell.requests, QStringList{"open " + path});
    const office::Sheet sheet = read(path);
    EXPECT_EQ(sheet.text(1, 1), "配件自设编号");
    EXPECT_EQ(sheet.text(1, 2), "入库数量");
    EXPECT_EQ(sheet.text(1, 3), "入库单价");
    const XlsxLook look(path);
    EXPECT_TRUE(look.cell(1, 3).bold);
    EXPECT_TRUE(look.cell(11, 3).border);
    EXPECT_FALSE(look.cell(12, 1).border);
    EXPECT_FALSE(look.cell(2, 4).border);

    dialogs.port.choose("");
    EXPECT_FALSE(TMVars::ExportStockInTemplate("入库单模板"));
    EXPECT_EQ(shell.requests.size(), 1);
}

TEST_F(ExcelExports, ATextLongerThanACellHoldsIsCutAndTheMessageSaysSo) {
    RecordingShell shell;
    const QString longText = QString(40000, QChar(0x4E00));
    const QString kept = longText.left(32767);
    const QString note = "1个单元格的内容超过32767个字符，已截断为32767个字符。";
    const QString path = file("long.xlsx");
    GridTable table = goodsTable(1, false);
    table.rows[0][0] = longText;
    grid::StringGrid report;
    fillGrid(report, 4, 2);
    // Every exporter cuts the 40000-character text to 32767 characters and reports it. The note
    // follows any completion message after a "\r\n". The print file, which shows no completion
    // message, gets the note alone. The batch template has its titles in row 1, so its data begins
    // in row 2, not row 5.
    report.setCell(1, 1, longText);
    const QString printFile = TMVars::GridPrintFileName();
    const struct {
        const char* name;
        std::function<bool()> run;
        QString written;
        bool asksForFile;
        int row, col;
        QString message;
    } cases[] = {
        {"query grid", [&] { return TMVars::ExportGridToExcel(table, path, "查询", "", "", ""); }, path,
         false, 5, 1, "Excel文件保存完毕！\r\n" + note},
        {"print file", [&] { return TMVars::ExportGridToExcel(table, printFile, "查询", "", "", ""); },
         printFile, false, 5, 1, note},
        {"plain data grid", [&] { return TMVars::ExportDBGridToExcel(table, "客户清单", "", "", ""); }, path,
         true, 5, 1, "文件保存完毕！\r\n" + note},
        {"string-grid report",
         [&] { return TMVars::ExportStringGridToExcel(report, "r", "报表", "", "", ""); }, path, true, 5, 1,
         path + "保存成功！\r\n" + note},
        {"batch template", [&] { return TMVars::ExportBatchGridToExcel(report, "r"); }, path, true, 2, 1,
         note},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(c.written);
        if (c.asksForFile)
            dialogs.port.choose(c.written);
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        ASSERT_TRUE(c.run());
        EXPECT_EQ(read(c.written).text(c.row, c.col), kept);
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, c.message);
    }
    QFile::remove(TMVars::GridPrintFileName());
}
