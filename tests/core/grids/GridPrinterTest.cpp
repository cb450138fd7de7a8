/*
 * Tests printing grid printouts. A PDF is rendered and read back per page with pdftotext to check
 * page breaks, repeated captions and first- and last-page text. Paper orientation is checked
 * against the total column width. Printing to the printer in use is checked through a recording
 * printer, and the case with no printer through a scripted message answer.
 */
#include "core/grids/GridPrinter.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/QtPrinters.h"
#include "support/RecordingGridPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

namespace {

// Column c is captioned "栏目c" and cell (r, c) holds "行r" in column 1 and r * c elsewhere; only
// column 2 has a footer, "合计：150".
GridPrintout stockPrintout(int rows, int columns, int width) {
    GridPrintout printout;
    printout.title = QStringLiteral("库存查询");
    printout.printLine = QStringLiteral("打印日期：2024-03-05    时间：14:30:05    制表人：张三");
    printout.tailText = QStringLiteral("表格结束：");
    for (int c = 1; c <= columns; ++c)
        printout.table.columns << GridTableColumn{QString("栏目%1").arg(c), width, c == 2 ? "合计：150" : ""};
    for (int r = 1; r <= rows; ++r) {
        QStringList texts;
        for (int c = 1; c <= columns; ++c)
            texts << (c == 1 ? QString("行%1").arg(r) : QString::number(r * c));
        printout.table.rows << texts;
    }
    return printout;
}

// The text of each page, read by pdftotext (poppler-utils), which ends every
// page with a form feed.
QStringList pdfPages(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    // A missing tool, a timeout or a failed run gives an empty list, which the page-count
    // assertion then reports.
    if (!process.waitForFinished(patientWaitMs) || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    // The form feed after the last page leaves an empty piece after the split; it is dropped so
    // the pages are counted right.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace

TEST(GridPrinter, PrintsA150RowGridOnThreePagesWithTheCaptionsOnEach) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("grid.pdf");
    ASSERT_TRUE(TMVars::PrintGridToPdf(stockPrintout(150, 5, 120), pdf));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3) << "pdftotext (poppler-utils) missing or the layout changed";
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("栏目1")));
        EXPECT_TRUE(page.contains(QStringLiteral("栏目5")));
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("库存查询")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("制表人：张三")));
    // The trailing space tells row 1 apart from rows 10 to 150, which also start with "行1".
    EXPECT_TRUE(pages[0].contains(QStringLiteral("行1 ")));
    // The title appears on the first page only, while column captions repeat on every page.
    EXPECT_FALSE(pages[1].contains(QStringLiteral("库存查询")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("行150")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("合计：150")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("表格结束：")));
    // Every row printed once.
    int rowsSeen = 0;
    for (const QString& page : pages)
        rowsSeen += int(page.count(QStringLiteral("行")));
    EXPECT_EQ(rowsSeen, 150);
}

TEST(GridPrinter, TurnsToLandscapeOnlyWhenTheColumnsAreWiderThanAPortraitPage) {
    QTemporaryDir dir;
    const struct {
        int columns, width;
        QPageLayout::Orientation orientation;
    } cases[] = {{5, 120, QPageLayout::Portrait},
                 {12, 100, QPageLayout::Landscape},
                 {30, 100, QPageLayout::Landscape}};
    for (const auto& c : cases) {
        QPdfWriter writer(dir.filePath("wide.pdf"));
        ASSERT_TRUE(TMVars::PrintGrid(writer, stockPrintout(3, c.columns, c.width)));
        EXPECT_EQ(writer.pageLayout().orientation(), c.orientation) << c.columns << " columns";
    }
}

TEST(GridPrinter, AQueryWindowsPrintoutGoesToThePrinterInUse) {
    GridPrintout printout;
    printout.title = "日志查询";
    {
        RecordingGridPrinter printer;
        EXPECT_TRUE(TMVars::PrintGridOnPrinter(printout));
        ASSERT_EQ(printer.printed.size(), 1);
        EXPECT_EQ(printer.printed[0].title, "日志查询");
    }
}

TEST(GridPrinter, WithoutAPrinterTheUserIsAskedToInstallOne) {
    // The no-printer path can only run where the system reports no printers.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    ScriptedMessagesScope messages;
    // The scripted Ok answers the install prompt, after which printing reports failure.
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TMVars::PrintGridOnPrinter(GridPrintout()));
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "请先安装好打印机的驱动程序");
}
