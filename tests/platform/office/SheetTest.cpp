/*
 * Checks that office::readFirstSheet gives the same cell texts from an xlsx written by
 * libxlsxwriter, with shared or inline strings, and from a hand-built xls. It also checks that
 * office::XlsxWriter output reads back with its numbers, styles, sizes, cuts and failure rules.
 * Every reader test ends in expectFixture, which compares the sheet with fixtureCells and a list
 * of gaps, so both writers must place identical values. libxlsxwriter calls take 0-based rows and
 * columns, while XlsFixture and Sheet::text take 1-based ones. Dates are stored as serial numbers
 * under a date format, and the reader must return them as formatted text.
 */
#include "platform/office/Sheet.h"
#include "XlsFixture.h"
#include "platform/office/XlsxWriter.h"
#include "support/XlsxLook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The cells every fixture holds, whatever wrote it: text, numbers, dates and
// gaps (B2 and the whole row 3 empty).
struct Expected {
    int row, col;
    const char* text;
};
// Rows and columns are 1-based. Texts are what the reader must return: numbers in general form
// such as 12.5 and 1e+20, formatted dates, and "00123" with its zeros, because it is stored as a
// string.
const Expected fixtureCells[] = {
    {1, 1, "自设编号"},   {1, 2, "入库数量"},   {1, 3, "入库单价"},
    {1, 4, "日期"},       {2, 1, "00123"},      {2, 3, "12.5"},
    {2, 4, "2024-03-01"}, {4, 1, "A-7"},        {4, 2, "3"},
    {4, 3, "0.1"},        {4, 4, "1900-01-01"}, {5, 1, "阿莫西林胶囊"},
    {5, 2, "-1234567"},   {5, 3, "1e+20"},      {5, 4, "2000-01-01 12:00:00"},
};

void expectFixture(const QString& path) {
    QString error;
    const auto sheet = office::readFirstSheet(path, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    // The bounds come from the last filled cell, row 5 column 4; the empty row 3 still counts.
    EXPECT_EQ(sheet->rowCount(), 5);
    EXPECT_EQ(sheet->colCount(), 4);
    for (const Expected& cell : fixtureCells)
        EXPECT_EQ(sheet->text(cell.row, cell.col), QString::fromUtf8(cell.text))
            << cell.row << "," << cell.col;
    // Gaps inside the data and just outside it, including row 0, which 1-based indexing never
    // fills, all read as empty text.
    for (auto [row, col] : {std::pair{2, 2}, {3, 1}, {3, 4}, {6, 1}, {1, 5}, {0, 1}})
        EXPECT_EQ(sheet->text(row, col), "") << row << "," << col;
}

// Serials: 2024-03-01 is 45352; 1 is 1900-01-01; 36526.5 is noon on 2000-01-01.
void writeWithLibxlsxwriter(const QString& path, bool constantMemory) {
    lxw_workbook_options options{};
    options.constant_memory = constantMemory; // inline strings instead of the shared table
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* date = workbook_add_format(book);
    // The escaped hyphens keep the custom date format literal; through it the reader must turn
    // serial 45352 into 2024-03-01.
    format_set_num_format(date, "yyyy\\-mm\\-dd");
    lxw_format* dateTime = workbook_add_format(book);
    format_set_num_format(dateTime, "yyyy\\-mm\\-dd hh:mm:ss");
    lxw_format* builtInDate = workbook_add_format(book);
    // Index 14 is the built-in format the xls fixture also uses for dates, so the reader must know
    // built-in formats as well as custom strings.
    format_set_num_format_index(builtInDate, 14);
    const char* titles[] = {"自设编号", "入库数量", "入库单价", "日期"};
    // libxlsxwriter counts from 0, so row 0 here is fixture row 1.
    for (int c = 0; c < 4; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c], nullptr);
    worksheet_write_string(sheet, 1, 0, "00123", nullptr);
    worksheet_write_number(sheet, 1, 2, 12.5, nullptr);
    worksheet_write_number(sheet, 1, 3, 45352, date);
    worksheet_write_string(sheet, 3, 0, "A-7", nullptr);
    worksheet_write_number(sheet, 3, 1, 3, nullptr);
    worksheet_write_number(sheet, 3, 2, 0.1, nullptr);
    worksheet_write_number(sheet, 3, 3, 1, builtInDate);
    worksheet_write_string(sheet, 4, 0, "阿莫西林胶囊", nullptr);
    worksheet_write_number(sheet, 4, 1, -1234567, nullptr);
    worksheet_write_number(sheet, 4, 2, 1e20, nullptr);
    worksheet_write_number(sheet, 4, 3, 36526.5, dateTime);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

} // namespace

TEST(Sheet, ReadsXlsxWithSharedOrInlineStrings) {
    QTemporaryDir dir;
    // false writes the shared string table and true writes inline strings, so both string paths of
    // the xlsx reader run on identical cells.
    for (bool inlineStrings : {false, true}) {
        const QString path = dir.filePath(inlineStrings ? "inline.xlsx" : "shared.xlsx");
        writeWithLibxlsxwriter(path, inlineStrings);
        SCOPED_TRACE(path.toStdString());
        expectFixture(path);
    }
}

TEST(Sheet, ReadsXlsWithSharedAndCellStringsIntegersAndDates) {
    QTemporaryDir dir;
    XlsFixture xls;
    xls.text(1, 1, "自设编号");
    xls.text(1, 2, "入库数量");
    xls.text(1, 3, "入库单价");
    // Inline labels at 1, 4 and 4, 1 sit among shared strings, so one file exercises both string
    // records, RK integers and plain doubles.
    xls.inlineText(1, 4, "日期");
    xls.text(2, 1, "00123");
    xls.number(2, 3, 12.5);
    xls.date(2, 4, 45352);
    xls.inlineText(4, 1, "A-7");
    xls.integer(4, 2, 3);
    xls.number(4, 3, 0.1);
    xls.date(4, 4, 1);
    xls.text(5, 1, "阿莫西林胶囊");
    xls.integer(5, 2, -1234567);
    xls.number(5, 3, 1e20);
    xls.dateTime(5, 4, 36526.5);
    const QString path = dir.filePath("fixture.xls");
    ASSERT_TRUE(xls.save(path));
    expectFixture(path);
}

TEST(Sheet, TellsTheKindByContentAndRefusesOtherFiles) {
    QTemporaryDir dir;
    // An xlsx under an .xls name must still be read, so the reader goes by the content, not the
    // extension.
    const QString misnamed = dir.filePath("really-xlsx.xls");
    writeWithLibxlsxwriter(misnamed, false);
    EXPECT_EQ(office::readFirstSheet(misnamed)->text(5, 1), QStringLiteral("阿莫西林胶囊"));

    QFile text(dir.filePath("notes.xlsx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just text, no workbook");
    text.close();
    QString error;
    EXPECT_FALSE(office::readFirstSheet(text.fileName(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(office::readFirstSheet(dir.filePath("missing.xlsx"), &error));

    QFile broken(dir.filePath("broken.xls"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // These are the leading bytes XlsFixture writes at the start of its compound document,
    // followed by filler, so the file looks like an xls but cannot be parsed.
    broken.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(100, 'x'));
    broken.close();
    EXPECT_FALSE(office::readFirstSheet(broken.fileName(), &error));
}

TEST(XlsxWriter, StoresPlainNumbersAsNumbersAndEverythingElseAsText) {
    QTemporaryDir dir;
    const QString path = dir.filePath("values.xlsx");
    office::XlsxWriter writer(path);
    // Each pair is the text written and the text read back. "1,234.5" returns as 1234.5, so it was
    // stored as a number. "00123", "12,34", "1.2.3" and the date return unchanged, and the 13- and
    // 16-digit codes return digit for digit.
    const struct {
        const char* written;
        const char* read; // numbers come back in their general form
    } cases[] = {
        {"12", "12"},
        {"12.50", "12.5"},
        {"-0.88", "-0.88"},
        {"1,234.5", "1234.5"},
        {"00123", "00123"},
        {"2024-03-01", "2024-03-01"},
        {"1.2.3", "1.2.3"},
        {"12,34", "12,34"},
        {"6901234567890", "6901234567890"},
        {"1234567890123456", "1234567890123456"},
        {"", ""},
        {"药品", "药品"},
    };
    int row = 0;
    for (const auto& c : cases)
        writer.write(++row, 1, QString::fromUtf8(c.written));
    QString error;
    ASSERT_TRUE(writer.save(&error)) << error.toStdString();
    const auto sheet = office::readFirstSheet(path);
    ASSERT_TRUE(sheet);
    row = 0;
    for (const auto& c : cases)
        EXPECT_EQ(sheet->text(++row, 1), QString::fromUtf8(c.read)) << c.written;
}

TEST(XlsxWriter, WritesStylesWidthsHeightsAndMergedCells) {
    QTemporaryDir dir;
    const QString path = dir.filePath("look.xlsx");
    office::XlsxWriter writer(path);
    office::CellStyle title;
    title.fontName = "宋体";
    title.fontSize = 20;
    title.bold = true;
    office::CellStyle boxed;
    boxed.align = office::HAlign::Center;
    boxed.valign = office::VAlign::Center;
    boxed.wrap = true;
    boxed.border = true;
    // The title spans row 1 across columns 1 to 3; the boxed cell is written empty to show that
    // its border is kept.
    writer.merge(1, 1, 1, 3, "标题", title);
    writer.write(2, 2, "", boxed);
    writer.setColumnWidths(1, 2, 10);
    writer.setColumnWidth(3, 40);
    writer.setRowHeight(1, 28);
    ASSERT_TRUE(writer.save());

    const XlsxLook look(path);
    ASSERT_TRUE(look.isValid());
    EXPECT_EQ(look.cell(1, 1).font, "宋体");
    EXPECT_EQ(look.cell(1, 1).size, 20);
    EXPECT_TRUE(look.cell(1, 1).bold);
    EXPECT_EQ(look.cell(2, 2).align, "center");
    EXPECT_EQ(look.cell(2, 2).valign, "center");
    EXPECT_TRUE(look.cell(2, 2).wrap);
    EXPECT_TRUE(look.cell(2, 2).border) << "an empty cell keeps its border";
    EXPECT_FALSE(look.cell(1, 1).border);
    EXPECT_EQ(look.columnWidth(1), 10);
    EXPECT_EQ(look.columnWidth(2), 10);
    EXPECT_EQ(look.columnWidth(3), 40);
    EXPECT_EQ(look.rowHeight(1), 28);
    EXPECT_EQ(office::readFirstSheet(path)->text(1, 1), QStringLiteral("标题"));
}

TEST(XlsxWriter, CutsTextsToWhatACellHoldsAndCountsThem) {
    QTemporaryDir dir;
    const QString path = dir.filePath("long.xlsx");
    const int limit = office::XlsxWriter::cellTextLimit;
    // The limit - 1 letters put the emoji's two UTF-16 units at positions limit - 1 and limit, so
    // a cut at the limit would split it. The pair is dropped whole and limit - 1 characters
    // remain.
    const QString pairAcrossTheLimit = QString(limit - 1, 'z') + QString::fromUcs4(U"\U0001F600") + "tail";
    const struct {
        const char* name;
        QString text;
        QString kept;
    } cases[] = {
        {"at the limit", QString(limit, 'x'), QString(limit, 'x')},
        {"one over", QString(limit + 1, 'y'), QString(limit, 'y')},
        {"forty thousand", QString(40000, QChar(0x4E00)), QString(limit, QChar(0x4E00))},
        {"a surrogate pair across the limit", pairAcrossTheLimit, QString(limit - 1, 'z')},
    };
    office::XlsxWriter writer(path);
    int row = 0;
    for (const auto& c : cases)
        writer.write(++row, 1, c.text);
    const int mergedRow = ++row;
    writer.merge(mergedRow, 1, mergedRow, 3, QString(40000, 'm'));
    // Four cells are cut: the one over, the forty thousand, the pair and the merged text; the text
    // exactly at the limit is not counted.
    EXPECT_EQ(writer.cutCells(), 4);
    QString error;
    ASSERT_TRUE(writer.save(&error)) << error.toStdString();

    const auto sheet = office::readFirstSheet(path);
    ASSERT_TRUE(sheet);
    row = 0;
    for (const auto& c : cases)
        EXPECT_EQ(sheet->text(++row, 1), c.kept) << c.name;
    EXPECT_EQ(sheet->text(++row, 1), QString(limit, 'm')) << "a merged range";
}

TEST(XlsxWriter, ACellOutsideTheSheetFailsTheSave) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tall.xlsx");
    office::XlsxWriter writer(path);
    writer.write(1, 1, "first");
    // Row 1048577 is one past the last row a sheet holds; the error must name that row and column.
    writer.write(1048577, 1, "one row past the last");
    QString error;
    EXPECT_FALSE(writer.save(&error));
    EXPECT_TRUE(error.startsWith("第1048577行第1列：")) << error.toStdString();
    // Hidden files are listed too, so a leftover dot-named partial file would show.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << "no file, no partial file";
}

TEST(XlsxWriter, AFailedSaveLeavesTheOldFileAndNoPartialFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.xlsx");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old workbook");
    old.close();
    // The partial file's place is taken, so the workbook cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(".old.xlsx.part"));
    {
        // The writer lives in its own scope, so it is gone before the old file is read again.
        office::XlsxWriter writer(path);
        writer.write(1, 1, "new");
        QString error;
        EXPECT_FALSE(writer.save(&error));
        EXPECT_FALSE(error.isEmpty());
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old workbook");
    old.close();

    office::XlsxWriter nowhere(dir.filePath("no/such/folder/x.xlsx"));
    EXPECT_FALSE(nowhere.save());
    // Once the blocking folder is gone, the same path saves and only old.xlsx remains, with no
    // partial file left beside it.
    QDir(dir.path()).rmdir(".old.xlsx.part");
    office::XlsxWriter writer(path);
    writer.write(1, 1, "new");
    ASSERT_TRUE(writer.save());
    EXPECT_EQ(office::readFirstSheet(path)->text(1, 1), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.xlsx"});
}
