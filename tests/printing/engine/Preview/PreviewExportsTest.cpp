/*
 * Tests the preview's save and open routines against a two-page bill and a small price list. Each
 * SaveKind entry's writer goes into a temporary folder. A per-kind check then reads the file back
 * with an independent reader (a sheet reader, pdfinfo and pdftotext, QImage, the report-file
 * opener) and compares it with the source document. The helpers above the tests scan sheets by
 * exact cell text. The entries are indexed by kind, so SaveKind values and the order of
 * SaveFilters() must match. Further tests cover running the writers concurrently, escaping in the
 * web page, the dialog's filter list, failure messages and damaged report files.
 */
#include "printing/engine/Preview/PreviewExports.h"

#include "platform/office/Sheet.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/PagesFile.h"
#include "platform/rpt/TextLayout.h"

#include "platform/rpt/PagesFixture.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "support/QtPrinters.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace previewexports {

// A file that cannot be opened yields an empty array, so a check against a missing file fails on
// its content instead of stopping.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open ends only this helper, because gtest's fatal assertions return from the enclosing
// function; the calling test goes on with nothing written.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The sheet's cells row by row, each row's non-empty cells as "column:text".
QStringList sheetRows(const office::Sheet& sheet) {
    QStringList rows;
    // Rows with no text still add an empty string, so a row's place in the list is its sheet row
    // minus one. For example, a row with text in columns 1 and 3 gives "1:编码 | 3:单价".
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col <= sheet.colCount(); ++col)
            if (!sheet.text(row, col).isEmpty())
                cells << QStringLiteral("%1:%2").arg(col).arg(sheet.text(row, col));
        rows << cells.join(QLatin1String(" | "));
    }
    return rows;
}

// The column (from 1) in which a text stands on its row; 0 when absent.
int columnOf(const office::Sheet& sheet, int row, const QString& text) {
    // Only a cell whose whole text matches counts, and the leftmost such cell wins.
    for (int col = 1; col <= sheet.colCount(); ++col)
        if (sheet.text(row, col) == text)
            return col;
    return 0;
}

// The topmost row holding a cell equal to the text, or 0 when no row does; callers assert a
// positive row before comparing rows.
int rowOf(const office::Sheet& sheet, const QString& text) {
    for (int row = 1; row <= sheet.rowCount(); ++row)
        if (columnOf(sheet, row, text) > 0)
            return row;
    return 0;
}

// A timeout, a nonzero exit or a program that never started all give an empty string, so the PDF
// checks fail through their contains() tests rather than hanging.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(patientWaitMs) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What a save of the two-page bill must have written, per entry.
struct SaveCase {
    // The check gets the source document too, so it can compare the file with the bill's own text
    // runs or renders.
    printing::SaveKind kind;
    std::function<void(const rpt::Document& bill, const QString& path)> check;
};

void checkSpreadsheet(const rpt::Document&, const QString& path) {
    QString error;
    const auto sheet = office::readFirstSheet(path, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    const QStringList rows = sheetRows(*sheet);
    // The header and the first item line are found by exact cell text; every later assertion
    // compares columns or rows relative to these two.
    const int header = rowOf(*sheet, QStringLiteral("商品名称"));
    const int line1 = rowOf(*sheet, QStringLiteral("阿莫西林胶囊 1"));
    ASSERT_GT(header, 0) << rows.join('\n').toStdString();
    ASSERT_GT(line1, header);
    // The amount is right-aligned in its box, its ink well right of the
    // header's, yet it lands under the header; stored as a number, the
    // reader shows it in its general form.
    EXPECT_EQ(columnOf(*sheet, line1, QStringLiteral("1234.5")),
              columnOf(*sheet, header, QStringLiteral("金额")))
        << rows.join('\n').toStdString();
    EXPECT_EQ(columnOf(*sheet, header, QStringLiteral("商品名称")),
              columnOf(*sheet, line1, QStringLiteral("阿莫西林胶囊 1")));
    // The amount's second text line, 1234.51, must fall on the next sheet row.
    EXPECT_EQ(rowOf(*sheet, QStringLiteral("1234.51")), line1 + 1) << "one row per text line";
    // The wrapped note: one row per line it was broken into.
    const int note = rowOf(*sheet, QStringLiteral("Goods delivered in good order and"));
    ASSERT_GT(note, 0) << rows.join('\n').toStdString();
    EXPECT_GT(rowOf(*sheet, QStringLiteral("完好无损，如有异议请于三日内提出")), note);
    // The second page follows below the first.
    EXPECT_GT(rowOf(*sheet, QStringLiteral("阿莫西林胶囊 4")),
              rowOf(*sheet, QStringLiteral("Checked by: Wang")));
}

void checkText(const rpt::Document&, const QString& path) {
    const QString text = QString::fromUtf8(bytesOf(path));
    // The text export separates pages with form feeds, so two pages split into exactly two pieces,
    // which means there is no trailing form feed.
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_EQ(pages.size(), 2) << text.toStdString();
    for (int page = 0; page < 2; ++page) {
        const QStringList lines = pages[page].split(QLatin1Char('\n'));
        // Gives -1 for a missing needle, so each EXPECT_LT comparing line positions also fails
        // when one of its texts is missing.
        const auto lineOf = [&](const QString& needle) {
            for (int i = 0; i < lines.size(); ++i)
                if (lines[i].contains(needle))
                    return i;
            return -1;
        };
        const int title = lineOf(QStringLiteral("销售出库单"));
        const int header = lineOf(QStringLiteral("商品名称"));
        // Each page holds three items: page index 0 starts with item 1 and index 1 with item 4 (1
        // × 3 + 1).
        const int first = lineOf(QStringLiteral("阿莫西林胶囊 %1").arg(page * 3 + 1));
        EXPECT_GE(title, 0) << pages[page].toStdString();
        EXPECT_LT(title, header);
        EXPECT_LT(header, first);
        EXPECT_TRUE(
            lines.value(header).contains(QRegularExpression(QStringLiteral("商品名称 +规格 +数量 +金额"))))
            << lines.value(header).toStdString();
        // Unlike the spreadsheet, the text export formats the amount with a thousands separator
        // and two decimals, so 1234.5 appears as "1,234.50".
        EXPECT_TRUE(lines.value(first).contains(QRegularExpression(QStringLiteral("胶囊 \\d +1,234.50"))))
            << lines.value(first).toStdString();
        EXPECT_GT(lineOf(QStringLiteral("Checked by: Wang")), first);
    }
}

void checkWebPage(const rpt::Document& bill, const QString& path) {
    const QByteArray bytes = bytesOf(path);
    // A strict decoder is used so that hasError() can tell whether the page really is valid UTF-8,
    // which its meta tag claims.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString html = utf8.decode(bytes);
    EXPECT_FALSE(utf8.hasError());
    EXPECT_TRUE(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
    EXPECT_EQ(html.count(QLatin1String("class=\"page\"")), 2);
    qsizetype runs = 0;
    for (int pageNo = 1; pageNo <= 2; ++pageNo)
        for (const rpt::TextRun& textRun : rpt::pageText(bill, pageNo)) {
            ++runs;
            // Every line of every text run on both pages must appear HTML-escaped, so the web page
            // loses no text.
            for (const rpt::TextLine& line : textRun.lines)
                EXPECT_TRUE(html.contains(line.text.toHtmlEscaped())) << line.text.toStdString();
        }
    // Each text run must be placed in exactly one absolutely positioned div, counted by its
    // leading style attribute.
    EXPECT_EQ(html.count(QLatin1String("<div style=\"left:")), runs) << "one placed block per text run";
    EXPECT_TRUE(html.contains(QStringLiteral("阿莫西林胶囊 6")));
}

void checkReportFile(const rpt::Document& bill, const QString& path) {
    // OpenReportFile gives either the document or an error text. The error is printed only when
    // the variant holds no document.
    const auto opened = printing::OpenReportFile(path);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<const rpt::Document>>(opened))
        << std::get<QString>(opened).toStdString();
    const auto& document = *std::get<std::shared_ptr<const rpt::Document>>(opened);
    // The round trip must keep the document equal, and its pages must render pixel for pixel as
    // the original at 96 dpi.
    EXPECT_TRUE(document == bill);
    for (int pageNo = 1; pageNo <= 2; ++pageNo)
        EXPECT_TRUE(rpt::renderPage(document, pageNo, 96) == rpt::renderPage(bill, pageNo, 96)) << pageNo;
}

void checkPdf(const rpt::Document&, const QString& path) {
    // pdfinfo and pdftotext must be on the path. Text extraction is limited to page 2 (-f 2 -l 2)
    // to prove that item 6 is on the second page.
    const QString info = run("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +2\\n")))) << info.toStdString();
    EXPECT_TRUE(
        run("pdftotext", {"-f", "2", "-l", "2", path, "-"}).contains(QStringLiteral("阿莫西林胶囊 6")));
}

void checkImages(const rpt::Document& bill, const QString& path) {
    // Pages are written beside the chosen name with a page suffix, so bill.png gives bill-2.png
    // for page 2, and nothing is written under the chosen name itself.
    EXPECT_EQ(printing::ImageFileName(path, 2), QFileInfo(path).dir().filePath("bill-2.png"));
    EXPECT_FALSE(QFileInfo::exists(path)) << "no file under the chosen name itself";
    EXPECT_FALSE(QFileInfo::exists(printing::ImageFileName(path, 3)));
    for (int pageNo = 1; pageNo <= 2; ++pageNo) {
        const QImage image(printing::ImageFileName(path, pageNo));
        ASSERT_FALSE(image.isNull()) << pageNo;
        // Both sides are converted to RGB32 so the comparison looks only at pixels, not at the
        // image format or alpha; the reference is rendered at the export's own dpi.
        EXPECT_TRUE(
            image.convertToFormat(QImage::Format_RGB32) ==
            rpt::renderPage(bill, pageNo, printing::exportImageDpi).convertToFormat(QImage::Format_RGB32))
            << pageNo;
    }
}

std::vector<SaveCase> saveCases() {
    // Listed in SaveFilters() order; filterOf relies on it through kind − 1.
    return {
        {printing::SaveKind::Spreadsheet, checkSpreadsheet},
        {printing::SaveKind::ReportFile, checkReportFile},
        {printing::SaveKind::Text, checkText},
        {printing::SaveKind::WebPage, checkWebPage},
        {printing::SaveKind::Pdf, checkPdf},
        {printing::SaveKind::Images, checkImages},
    };
}

const printing::SaveFilter& filterOf(printing::SaveKind kind) {
    // SaveKind values start at 1 and follow the filters' order: SaveKind::Text, the third entry,
    // is SaveFilters()[2].
    return printing::SaveFilters()[std::size_t(kind) - 1];
}

TEST(PreviewExports, EverySaveEntryWritesTheBillsPages) {
    const auto bill = pagesfixture::billDocument();
    const std::vector<SaveCase> cases = saveCases();
    // Every offered entry must have a case, so a new writer cannot go untested.
    ASSERT_EQ(cases.size(), printing::SaveFilters().size());
    for (const SaveCase& saveCase : cases) {
        const printing::SaveFilter& filter = filterOf(saveCase.kind);
        SCOPED_TRACE(filter.filter.toStdString());
        ASSERT_EQ(filter.kind, saveCase.kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("bill." + filter.suffix);
        // A writer returns an empty string on success and an error text otherwise.
        ASSERT_EQ(filter.write(*bill, path), QString());
        // An empty error passed to SaveResult, with the file present, means a successful save.
        const printing::SaveReport report = printing::SaveResult(filter, path, {});
        EXPECT_TRUE(report.saved);
        EXPECT_EQ(report.message, QStringLiteral("文件保存完毕！"));
        saveCase.check(*bill, path);
    }
}

// The writers are the background jobs' callables: each runs off the GUI
// thread, several at once over one shared document.
TEST(PreviewExports, TheWritersRunSideBySideOnWorkerThreads) {
    const auto bill = pagesfixture::billDocument();
    const std::vector<SaveCase> cases = saveCases();
    // Every slot is sized before any thread starts, so no vector reallocates while threads write
    // their own element i.
    std::vector<QTemporaryDir> dirs(cases.size());
    std::vector<QString> errors(cases.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < cases.size(); ++i)
        threads.emplace_back([&, i] {
            const printing::SaveFilter& filter = filterOf(cases[i].kind);
            errors[i] = filter.write(*bill, dirs[i].filePath("bill." + filter.suffix));
        });
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const printing::SaveFilter& filter = filterOf(cases[i].kind);
        SCOPED_TRACE(filter.filter.toStdString());
        ASSERT_EQ(errors[i], QString());
        cases[i].check(*bill, dirs[i].filePath("bill." + filter.suffix));
    }
}

// Texts and family names are the report's data: they must not break out of
// the page's markup.
TEST(PreviewExports, TheWebPageKeepsMarkupInTheTextsAsText) {
    rpt::Page page;
    // The family name carries a quote and a tag, to prove that font names placed in style
    // attributes are escaped as well as texts.
    rpt::PageFont font = pagesfixture::font("Fo'nt\"><script>", 9);
    page.entries.push_back(pagesfixture::text(pagesfixture::tag("detail", "DetailBand1", 1, "lNote"), font,
                                              QRectF(40, 40, 300, 20),
                                              QStringLiteral("<b>A&B</b> \"引号\"")));
    QTemporaryDir dir;
    const QString path = dir.filePath("note.htm");
    ASSERT_EQ(printing::ExportWebPage(rpt::Document(QStringLiteral("<i>标题</i>"), {page}), path), QString());
    const QString html = QString::fromUtf8(bytesOf(path));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;A&amp;B&lt;/b&gt; &quot;引号&quot;")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<title>&lt;i&gt;标题&lt;/i&gt;</title>")));
    for (const char* raw : {"<b>", "<script>", "<i>"})
        EXPECT_FALSE(html.contains(QLatin1String(raw))) << raw;
    // Exactly two divs: the page's container and the one placed text block, so nothing in the data
    // opened an element.
    EXPECT_EQ(html.count(QLatin1String("<div")), 2) << html.toStdString();
}

TEST(PreviewExports, TheDialogsEntriesKeepTheirPlaces) {
    EXPECT_EQ(
        printing::SaveFilterText(printing::SaveFiltersFor("QuickRep1")),
        QStringLiteral("Excel文件(*.xlsx);;QRP文件(*.QRP);;文本文件(*.Txt);;网页文件(*.htm);;PDF文件(*.pdf);;"
                       "图片文件(*.png)"));
    // The chosen name's suffix picks the entry; an unknown one gets the first
    // offered entry, whose suffix the dialog adds.
    struct Case {
        const char* layout;
        const char* path;
        int index;
    } cases[] = {
        {"QuickRep1", "/tmp/a.XLSX", 1},      {"QuickRep1", "/tmp/a.qrp", 2},
        {"QuickRep1", "/tmp/a.txt", 3},       {"QuickRep1", "/tmp/a.htm", 4},
        {"QuickRep1", "/tmp/a.pdf", 5},       {"QuickRep1", "/tmp/a.png", 6},
        {"QuickRep1", "/tmp/a.dat", 1},       {"QuickRepCheck", "/tmp/盘点.xlsx", 2},
        {"QuickRepys_Wrap", "/tmp/a.pdf", 2},
    };
    for (const Case& c : cases) {
        const auto filters = printing::SaveFiltersFor(c.layout);
        EXPECT_EQ(printing::SaveFilterForPath(filters, c.path).index(), c.index) << c.layout << " " << c.path;
    }
    for (const char* layout : {"QuickRepCheck", "QuickRepys_Wrap"})
        EXPECT_EQ(printing::SaveFilterText(printing::SaveFiltersFor(layout)),
                  QStringLiteral("QRP文件(*.QRP)"));
}

TEST(PreviewExports, AFileThatWasNotWrittenSaysWhy) {
    const auto bill = pagesfixture::billDocument();
    QTemporaryDir dir;
    for (const printing::SaveFilter& filter : printing::SaveFilters()) {
        SCOPED_TRACE(filter.filter.toStdString());
        // The missing folder makes every writer fail. The loop then checks that none created it
        // along the way.
        const QString path = dir.filePath("missing/bill." + filter.suffix);
        const QString error = filter.write(*bill, path);
        EXPECT_NE(error, QString());
        const printing::SaveReport report = printing::SaveResult(filter, path, error);
        EXPECT_FALSE(report.saved);
        // The failure message is the fixed head, the path, a newline and the writer's reason, in
        // that order.
        EXPECT_EQ(report.message, QStringLiteral("文件保存失败：") + path + "\n" + error);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
    }
    // A job that claims success but left no file is not believed.
    const printing::SaveFilter& text = printing::SaveFilters()[2];
    const printing::SaveReport report = printing::SaveResult(text, dir.filePath("never.Txt"), {});
    EXPECT_FALSE(report.saved);
    EXPECT_TRUE(
        report.message.startsWith(QStringLiteral("文件保存失败：") + dir.filePath("never.Txt") + "\n"));
}

TEST(PreviewExports, ADamagedOrForeignReportFileIsRefusedWithItsReason) {
    const auto bill = pagesfixture::billDocument();
    QTemporaryDir dir;
    const QByteArray whole = rpt::writePages(*bill);
    // A PDF written under a .QRP name gives a file of the right suffix but foreign content.
    ASSERT_EQ(printing::ExportPdf(*bill, dir.filePath("bill.QRP")), QString());
    // Half of a valid report file, to hit a read that ends midway.
    writeBytes(dir.filePath("truncated.QRP"), whole.left(whole.size() / 2));
    writeBytes(dir.filePath("empty.QRP"), {});
    // Well-formed JSON naming another format, to prove that a parse alone is not accepted.
    writeBytes(dir.filePath("other.QRP"), R"({"format": "something-else", "version": 1})");
    // absent.QRP is never written, so opening a missing file must fail with a reason as well.
    for (const char* name : {"truncated.QRP", "bill.QRP", "empty.QRP", "other.QRP", "absent.QRP"}) {
        const QString path = dir.filePath(name);
        const auto opened = printing::OpenReportFile(path);
        ASSERT_TRUE(std::holds_alternative<QString>(opened)) << name;
        const QString message = std::get<QString>(opened);
        const QString head = QStringLiteral("无法打开报表文件：") + path + "\n";
        EXPECT_TRUE(message.startsWith(head)) << message.toStdString();
        // The message must go on by at least two characters past the newline, so a reason really
        // follows.
        EXPECT_GT(message.size(), head.size() + 1) << name << ": the reason follows";
    }
}

// Runs laid out on one page the way a price list prints them: a header row
// and amounts right-aligned in their boxes, with one text set two pixels off
// its column and one a point larger than its neighbours.
rpt::Document priceList() {
    // Every box is 120 × 20; boxes at left 40, 170 and 300 form the three columns, and rows are 20
    // apart starting at top 40.
    rpt::Page page;
    const rpt::PageFont song = pagesfixture::font("宋体", 10.5);
    const rpt::PageFont big = pagesfixture::font("宋体", 12);
    const auto tag = pagesfixture::tag("detail", "DetailBand1", 1, "l");
    const auto put = [&](const rpt::PageFont& font, double left, double top, const char* text,
                         rpt::HAlign align = rpt::HAlign::Left) {
        page.entries.push_back(
            pagesfixture::text(tag, font, QRectF(left, top, 120, 20), QString::fromUtf8(text), align));
    };
    put(song, 40, 40, "编码");
    put(song, 170, 40, "品名");
    put(song, 300, 40, "单价");
    put(song, 40, 60, "007");
    // Two pixels right of its column's 170 must still land in column 2.
    put(song, 172, 60, "维生素C片");
    put(song, 300, 60, "5", rpt::HAlign::Right);
    put(song, 40, 80, "008");
    // A larger font set one pixel higher must still share row 2 with its neighbours.
    put(big, 170, 79, "板蓝根颗粒");
    put(song, 300, 80, "12,345.67", rpt::HAlign::Right);
    return rpt::Document(QStringLiteral("价格表"), {page});
}

TEST(PreviewExports, SpreadsheetColumnsFollowTheBoxesAndNumbersStayNumbers) {
    QTemporaryDir dir;
    const QString path = dir.filePath("prices.xlsx");
    ASSERT_EQ(printing::ExportSpreadsheet(priceList(), path), QString());
    const auto sheet = office::readFirstSheet(path);
    ASSERT_TRUE(sheet);
    // The right-aligned "5" lands in column 3 under 单价. "12,345.67" is stored as the number
    // 12345.67, so the reader shows it without the separator.
    EXPECT_EQ(sheetRows(*sheet), (QStringList{"1:编码 | 2:品名 | 3:单价", "1:007 | 2:维生素C片 | 3:5",
                                              "1:008 | 2:板蓝根颗粒 | 3:12345.67"}));
}

} // namespace previewexports
