// Measures printing a long prepared report from the preview: 5,900 pages of
// a bill list printed to a PDF-file printer as a background job, against
// rpt::writePdf of the same pages on the calling thread, in the same run (twice each); and
// the longest gap between two ticks of a 10 ms GUI timer while the job runs.
// Aim: the job within 1.2 times the bare write.

#include "platform/rpt/Jobs.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/TextLayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int pageCount = 5900;
constexpr int rowsPerPage = 20;

rpt::PageFont font(const char* family, double points, bool bold = false) {
    rpt::PageFont result;
    result.family = QString::fromUtf8(family);
    result.points = points;
    result.bold = bold;
    return result;
}

void addText(rpt::Page& page, const char* band, int ordinal, const char* item, const rpt::PageFont& font,
             const QRectF& box, const QString& text, rpt::HAlign alignment = rpt::HAlign::Left) {
    rpt::TextRun run = rpt::layoutText(font, box, text, alignment, false);
    run.tag = {QString::fromUtf8(band), QString::fromUtf8(band), ordinal, QString::fromUtf8(item)};
    run.clip = box;
    page.entries.push_back(std::move(run));
}

// An A4 page of a bill list: title, header, 20 ruled rows of five columns,
// page footer; every page with its own numbers.
rpt::Page listPage(int pageNo) {
    rpt::Page page;
    page.format.topMargin = page.format.bottomMargin = 100;
    page.format.leftMargin = page.format.rightMargin = 100;
    const rpt::PageFont song = font("宋体", 10.5);
    const rpt::Stroke rule;
    addText(page, "title", 0, "lTitle", font("黑体", 18, true), QRectF(150, 40, 494, 32),
            QStringLiteral("销售出库单清单"), rpt::HAlign::Center);
    addText(page, "pageHeader", 1, "lClient", song, QRectF(40, 84, 400, 18),
            QStringLiteral("客户：Acme 药业有限公司 第%1批").arg(pageNo));
    const char* captions[] = {"单据编号", "商品名称", "规格", "数量", "金额"};
    const double left[] = {40, 160, 360, 500, 600};
    const double width[] = {116, 196, 136, 96, 130};
    page.entries.push_back(rpt::RectEntry{{"columnHeader", "columnHeader", 2, "shpFrame"},
                                          QRectF(40, 108, 700, 24),
                                          rule,
                                          rpt::Fill{QColor(235, 235, 235), true},
                                          QRectF()});
    for (int c = 0; c < 5; ++c)
        addText(page, "columnHeader", 2, "lHead", song, QRectF(left[c] + 2, 112, width[c], 18),
                QString::fromUtf8(captions[c]));
    for (int r = 0; r < rowsPerPage; ++r) {
        const int line = (pageNo - 1) * rowsPerPage + r + 1;
        const double top = 132 + r * 40;
        const QString texts[] = {QStringLiteral("XS%1").arg(line, 8, 10, QChar('0')),
                                 QStringLiteral("阿莫西林胶囊 %1").arg(line % 700),
                                 QStringLiteral("0.25g*24粒"), QString::number(line % 97 + 1),
                                 QString::number((line % 1000) * 12.5, 'f', 2)};
        for (int c = 0; c < 5; ++c)
            addText(page, "detail", 3 + r, "lCell", song, QRectF(left[c] + 2, top + 10, width[c], 18),
                    texts[c], c >= 3 ? rpt::HAlign::Right : rpt::HAlign::Left);
        page.entries.push_back(rpt::LineEntry{{"detail", "detail", 3 + r, "shpRule"},
                                              QPointF(40, top + 40),
                                              QPointF(740, top + 40),
                                              rule,
                                              QRectF()});
    }
    addText(page, "pageFooter", 3 + rowsPerPage, "lPage", font("Arial", 9), QRectF(560, 1060, 180, 16),
            QStringLiteral("第 %1 页 / 共 %2 页").arg(pageNo).arg(pageCount), rpt::HAlign::Right);
    return page;
}

// The processor time of the whole process so far, in seconds. Beside the
// elapsed time it shows how much of a difference came from other programs
// on a busy machine.
double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

struct Run {
    double seconds = 0;
    double processor = 0;
    qint64 longestGapMs = 0;
};

// rpt::writePdf of every page on this thread.
Run bareWrite(const rpt::Document& document, const QString& fileName) {
    QElapsedTimer timer;
    timer.start();
    const double processor = processorSeconds();
    QString error;
    if (!rpt::writePdf(document, fileName, 1, pageCount, &error)) {
        std::printf("writePdf failed: %s\n", qPrintable(error));
        std::exit(1);
    }
    return {timer.nsecsElapsed() / 1e9, processorSeconds() - processor, 0};
}

// Every page printed to a PDF-file printer as a background job while a 10 ms
// timer ticks on this thread.
Run printInBackground(const std::shared_ptr<const rpt::Document>& document, const QString& fileName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    QEventLoop loop;
    QObject owner;
    QString error;
    Run run;
    QElapsedTimer sinceTick;
    QTimer ticks;
    ticks.setInterval(10);
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { run.longestGapMs = std::max(run.longestGapMs, sinceTick.restart()); });
    QElapsedTimer timer;
    timer.start();
    const double processor = processorSeconds();
    sinceTick.start();
    ticks.start();
    rpt::startJob(&owner, document, rpt::printJob(std::move(printer), 1, pageCount),
                  {{}, [&](const QString& reason) {
                       error = reason;
                       loop.quit();
                   }});
    loop.exec();
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.processor = processorSeconds() - processor;
    if (!error.isEmpty()) {
        std::printf("print job failed: %s\n", qPrintable(error));
        std::exit(1);
    }
    return run;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;

    QElapsedTimer timer;
    timer.start();
    std::vector<rpt::Page> pages;
    pages.reserve(pageCount);
    for (int pageNo = 1; pageNo <= pageCount; ++pageNo)
        pages.push_back(listPage(pageNo));
    const auto document =
        std::make_shared<const rpt::Document>(QStringLiteral("销售出库单清单"), std::move(pages));
    std::printf("%d pages of %zu entries prepared in %.2f s\n", pageCount, document->page(1).entries.size(),
                timer.nsecsElapsed() / 1e9);
    // Fonts found and loaded before either run is timed.
    rpt::writePdf(*document, dir.filePath("warm.pdf"), 1, 5);

    // Bare, job, job, bare: a machine that slows down or speeds up during
    // the run weighs on both sides alike.
    const QString barePdf = dir.filePath("bare.pdf");
    const QString jobPdf = dir.filePath("job.pdf");
    const Run bare1 = bareWrite(*document, barePdf);
    const Run job1 = printInBackground(document, jobPdf);
    const Run job2 = printInBackground(document, jobPdf);
    const Run bare2 = bareWrite(*document, barePdf);
    std::printf("writePdf on the calling thread: %.2f s and %.2f s (processor %.2f s and %.2f s; %.1f MB)\n",
                bare1.seconds, bare2.seconds, bare1.processor, bare2.processor,
                QFileInfo(barePdf).size() / 1e6);
    std::printf("print job to a PDF-file printer: %.2f s and %.2f s (processor %.2f s and %.2f s; %.1f MB)\n",
                job1.seconds, job2.seconds, job1.processor, job2.processor, QFileInfo(jobPdf).size() / 1e6);
    std::printf("job / bare: %.2f (aim: at most 1.20); processor time job / bare: %.2f\n",
                (job1.seconds + job2.seconds) / (bare1.seconds + bare2.seconds),
                (job1.processor + job2.processor) / (bare1.processor + bare2.processor));
    std::printf("longest gap between 10 ms GUI ticks during the jobs: %lld ms\n",
                static_cast<long long>(std::max(job1.longestGapMs, job2.longestGapMs)));
    return 0;
}
