/*
 * Tests background report jobs: startJob runs a JobWriter (printJob, pdfJob, imagesJob or fileJob)
 * for an owner object and reports through JobHandlers. Progress percentages and one finish call
 * come back to the GUI thread. An empty finish string means success; otherwise it holds the reason
 * for the failure. Gate and heldAtEachPage stop a worker after each page until the GUI thread's
 * event loop runs. That proves startJob returns before the work is done and the handlers arrive
 * through that loop. The PDFs are checked with poppler's pdfinfo and pdftotext, and pagedBill(n)
 * gives n pages, page k listing goods 3k-2 to 3k.
 */
#include "platform/rpt/Jobs.h"

#include "PreviewFixture.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "support/QtPrinters.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>

namespace jobstest {

// Returns an empty string on timeout, on a non-zero exit, or when the program cannot be started,
// since waitForFinished is then false.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(patientWaitMs) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    // pdfinfo prints a "Pages:" line. -1 means the tool is missing or the file could not be read.
    const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(run("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfPageText(const QString& pdf, int pageNo) {
    const QString page = QString::number(pageNo);
    // -f and -l name the same page so only that one is extracted, and "-" sends the text to
    // standard output. The page number counts within the PDF file, not the document.
    return run("pdftotext", {"-f", page, "-l", page, pdf, "-"});
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& fileName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    return printer;
}

// What the GUI thread heard of one job.
struct Heard {
    QList<int> progress;
    QStringList finished;

    // Both lambdas capture this, so a Heard must outlive its job. Each test keeps it on the stack
    // until waitForEnd has seen the finish.
    rpt::JobHandlers handlers() {
        return {[this](int percent) { progress << percent; },
                [this](const QString& error) { finished << error; }};
    }
};

void waitForEnd(const Heard& heard) {
    // qWaitFor spins the event loop, which is the only way the queued handlers get to run here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.finished.isEmpty(); }, patientWaitMs));
}

// Held shut until the GUI thread opens it; a worker that waits on it gives
// up (and so fails its job) only after the patient wait.
class Gate {
  public:
    // The flag guards against a second set_value, which would throw std::future_error. Both the
    // destroyed signal and every progress call may open the gate.
    void open() {
        if (!opened_) {
            promise_.set_value();
            opened_ = true;
        }
    }
    // Waits at most the patient wait. A false result makes the held writer throw, which fails the
    // job instead of hanging it.
    bool pass() const {
        return future_.wait_for(std::chrono::milliseconds(patientWaitMs)) == std::future_status::ready;
    }

  private:
    std::promise<void> promise_;
    // promise_ is declared first, so it exists before get_future is called here. Sharing the
    // future lets several workers wait on one gate through a const reference.
    std::shared_future<void> future_ = promise_.get_future().share();
    bool opened_ = false;
};

// A writer that stops after each page it has drawn until the gate opens.
rpt::JobWriter heldAtEachPage(rpt::JobWriter writer, const Gate& gate) {
    // The gate is captured by reference, so it must outlive every job that uses it.
    return
        [writer = std::move(writer), &gate](const rpt::Document& document, const rpt::JobProgress& progress) {
            return writer(document, [&](int percent) {
                // Progress is forwarded before waiting, so the GUI thread can hear the page and
                // open the gate that releases it.
                progress(percent);
                if (!gate.pass())
                    throw std::runtime_error("the GUI thread never opened the gate");
            });
        };
}

// Of 12 pages only 2 and 3 are printed, so each printed page is half the job: progress 50, then
// 100.
TEST(Jobs, PrintingPagesTwoToThreeGivesATwoPagePdfOfThosePages) {
    QTemporaryDir dir;
    const auto document = previewfixture::pagedBill(12);
    const QString pdf = dir.filePath("range.pdf");
    QObject owner;
    Heard heard;
    // The window keeps its printer; the job gets a copy of it.
    const auto chosen = pdfPrinter(pdf);
    ASSERT_TRUE(
        rpt::startJob(&owner, document, rpt::printJob(rpt::copyPrinter(*chosen), 2, 3), heard.handlers()));
    waitForEnd(heard);
    EXPECT_EQ(heard.finished, QStringList{QString()});
    EXPECT_EQ(heard.progress, (QList<int>{50, 100}));
    ASSERT_EQ(pdfPages(pdf), 2) << "pdfinfo (poppler-utils) missing?";
    // 595 x 420 points is 210 × 148 mm, the bill's paper, rounded.
    EXPECT_TRUE(run("pdfinfo", {pdf}).contains(QRegularExpression(R"(Page size:\s+595 x 420 )")));
    const QString second = pdfPageText(pdf, 1);
    const QString third = pdfPageText(pdf, 2);
    // The PDF's page 1 is document page 2, which lists goods 4 to 6.
    EXPECT_TRUE(second.contains(QStringLiteral("第 2 页"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("阿莫西林胶囊 4"))) << second.toStdString();
    EXPECT_TRUE(third.contains(QStringLiteral("第 3 页"))) << third.toStdString();
    EXPECT_TRUE(third.contains(QStringLiteral("阿莫西林胶囊 9"))) << third.toStdString();
    // Pages 1 and 4 list goods 1-3 and 10-12.
    EXPECT_FALSE((second + third).contains(QStringLiteral("阿莫西林胶囊 1"))) << "a page outside the range";

    // A document shown on other paper prints on that paper.
    const QString a4 = dir.filePath("a4.pdf");
    Heard converted;
    // The converted document is expected to print as A4, 595 x 842 points, not on the bill's own
    // paper.
    const auto onA4 = document->withConversion({QStringLiteral("A4"), 2100, 2970, 297.0 / 210.0});
    ASSERT_TRUE(rpt::startJob(&owner, onA4, rpt::printJob(pdfPrinter(a4), 1, 1), converted.handlers()));
    waitForEnd(converted);
    EXPECT_TRUE(run("pdfinfo", {a4}).contains(QRegularExpression(R"(Page size:\s+595 x 842 )")));
}

// Each page waits until the GUI thread has run the progress handler, and that handler opens the
// gate. The job can therefore end only if startJob returned at once and the event loop later
// delivered progress.
TEST(Jobs, APrintWhosePagesWaitForTheGuiThreadFinishes) {
    QTemporaryDir dir;
    const auto document = previewfixture::pagedBill(4);
    QObject owner;
    Gate gate;
    Heard heard;
    rpt::JobHandlers handlers = heard.handlers();
    handlers.progress = [&](int percent) {
        heard.progress << percent;
        gate.open(); // only ever reached through the GUI thread's loop
    };
    const QString pdf = dir.filePath("held.pdf");
    ASSERT_TRUE(rpt::startJob(&owner, document, heldAtEachPage(rpt::printJob(pdfPrinter(pdf), 1, 4), gate),
                              handlers));
    // Back at once, the job waiting for this thread.
    EXPECT_TRUE(rpt::jobRunning(&owner));
    EXPECT_TRUE(heard.progress.isEmpty());

    // One job at a time per owner; another owner is not held up.
    Heard refused;
    // A second job for a busy owner is refused. Its handlers are never called and its file is
    // never made, as checked below.
    EXPECT_FALSE(
        rpt::startJob(&owner, document, rpt::pdfJob(dir.filePath("second.pdf"), 1, 1), refused.handlers()));
    QObject other;
    Heard beside;
    EXPECT_TRUE(
        rpt::startJob(&other, document, rpt::pdfJob(dir.filePath("beside.pdf"), 1, 1), beside.handlers()));

    waitForEnd(heard);
    waitForEnd(beside);
    EXPECT_EQ(heard.finished, QStringList{QString()});
    // Four pages give 100 / 4 per page: 25, 50, 75, 100.
    EXPECT_EQ(heard.progress, (QList<int>{25, 50, 75, 100}));
    EXPECT_EQ(pdfPages(pdf), 4);
    EXPECT_FALSE(rpt::jobRunning(&owner));
    EXPECT_TRUE(refused.finished.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("second.pdf")));
    EXPECT_EQ(beside.finished, QStringList{QString()});
}

// The first progress call closes the window. WA_DeleteOnClose destroys it, and destroyed opens the
// gate. The rest of the job then runs with its owner gone.
TEST(Jobs, ClosingTheOwnerMidJobStillGivesTheWholeFile) {
    QTemporaryDir dir;
    const auto document = previewfixture::pagedBill(12);
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QPointer<QWidget> alive(window);
    Gate gate;
    QObject::connect(window, &QObject::destroyed, [&] { gate.open(); });
    Heard heard;
    rpt::JobHandlers handlers = heard.handlers();
    handlers.progress = [&](int percent) {
        heard.progress << percent;
        // The user closes the window while page 1 is printed; the job goes
        // on once the window is gone.
        window->close();
    };
    const QString pdf = dir.filePath("closed.pdf");
    ASSERT_TRUE(rpt::startJob(window, document, heldAtEachPage(rpt::printJob(pdfPrinter(pdf), 1, 12), gate),
                              handlers));
    waitForEnd(heard);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(heard.finished, QStringList{QString()});
    // 100 / 12 pages is 8 after page 1. No later progress reaches the handler once the owner is
    // destroyed, yet the finish still does.
    EXPECT_EQ(heard.progress, QList<int>{8}) << "progress reported to a closed window";
    EXPECT_EQ(pdfPages(pdf), 12);
    EXPECT_TRUE(pdfPageText(pdf, 12).contains(QStringLiteral("阿莫西林胶囊 36")));
}

// Every case must fail with exactly one finish call holding its reason, and no progress at all.
TEST(Jobs, AFailureComesBackOnceWithItsReason) {
    QTemporaryDir dir;
    const auto document = previewfixture::pagedBill(3);
    const QString unwritable = dir.filePath("no/such/folder/x.pdf");
    struct Case {
        const char* name;
        rpt::JobWriter writer;
        QString reason;
    };
    const Case cases[] = {
        {"a PDF into a missing folder", rpt::pdfJob(unwritable, 1, 3),
         QStringLiteral("无法写入文件 ") + unwritable},
        {"a print to a file in a missing folder", rpt::printJob(pdfPrinter(unwritable), 1, 3),
         QStringLiteral("无法写入文件 ") + unwritable},
        {"a range past the last page", rpt::printJob(pdfPrinter(dir.filePath("none.pdf")), 4, 6),
         QStringLiteral("没有要输出的页")},
        {"a range ending before its start", rpt::pdfJob(dir.filePath("none.pdf"), 3, 2),
         QStringLiteral("没有要输出的页")},
        {"a writer that throws",
         [](const rpt::Document&, const rpt::JobProgress&) -> QString {
             // The exception's message becomes the job's reason.
             throw std::runtime_error("磁盘已满");
         },
         QStringLiteral("磁盘已满")},
        {"an export that fails",
         rpt::fileJob(
             [](const rpt::Document&, const QString& path) { return QStringLiteral("不能写 ") + path; },
             dir.filePath("x.xlsx")),
         QStringLiteral("不能写 ") + dir.filePath("x.xlsx")},
    };
    for (const Case& c : cases) {
        QObject owner;
        Heard heard;
        ASSERT_TRUE(rpt::startJob(&owner, document, c.writer, heard.handlers())) << c.name;
        waitForEnd(heard);
        // Extra events are processed after the finish, so a duplicate finish or a late progress
        // call would show up in the checks below.
        QCoreApplication::processEvents();
        EXPECT_EQ(heard.finished, QStringList{c.reason}) << c.name;
        EXPECT_TRUE(heard.progress.isEmpty()) << c.name;
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("none.pdf")));
}

// Each writer must succeed with a last progress of 100 and leave output only for the pages asked
// for.
TEST(Jobs, EachWriterWritesThePagesAskedFor) {
    QTemporaryDir dir;
    const auto document = previewfixture::pagedBill(4);
    QString exportedTo;
    const QString table = dir.filePath("bill.xlsx");
    struct Case {
        const char* name;
        rpt::JobWriter writer;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"PDF", rpt::pdfJob(dir.filePath("bill.pdf"), 3, 4),
         [&] {
             EXPECT_EQ(pdfPages(dir.filePath("bill.pdf")), 2);
             EXPECT_TRUE(
                 pdfPageText(dir.filePath("bill.pdf"), 2).contains(QStringLiteral("阿莫西林胶囊 12")));
         }},
        {"images", rpt::imagesJob(dir.filePath("bill.png"), 96, 2, 3),
         [&] {
             EXPECT_EQ(QDir(dir.path()).entryList({"bill*.png"}), (QStringList{"bill-2.png", "bill-3.png"}));
             // PNG is lossless, so after conversion to RGB32 the file must equal a fresh render
             // pixel for pixel.
             EXPECT_TRUE(QImage(dir.filePath("bill-3.png")).convertToFormat(QImage::Format_RGB32) ==
                         rpt::renderPage(*document, 3, 96));
         }},
        {"an export",
         rpt::fileJob(
             [&](const rpt::Document& d, const QString& path) {
                 // The document's title is passed through, so the expected string starts with the
                 // bill's title.
                 exportedTo = QStringLiteral("%1 %2").arg(d.title()).arg(path);
                 return QString();
             },
             table),
         [&] { EXPECT_EQ(exportedTo, QStringLiteral("销售出库单 ") + table); }},
    };
    for (const Case& c : cases) {
        QObject owner;
        Heard heard;
        ASSERT_TRUE(rpt::startJob(&owner, document, c.writer, heard.handlers())) << c.name;
        waitForEnd(heard);
        EXPECT_EQ(heard.finished, QStringList{QString()}) << c.name;
        ASSERT_FALSE(heard.progress.isEmpty()) << c.name;
        EXPECT_EQ(heard.progress.last(), 100) << c.name;
        c.check();
    }
}

// waitForJobs runs its own event loop. The zero-delay timer fires inside it and records the label
// of any visible progress dialog. Only then does it open the gate that both held jobs wait on, so
// the box must be up while they run.
TEST(Jobs, WaitingForRunningJobsShowsTheBoxUntilTheLastHasEnded) {
    QTemporaryDir dir;
    const auto document = previewfixture::pagedBill(2);
    rpt::waitForJobs(); // nothing running: back at once, no box
    Gate gate;
    Heard first;
    Heard second;
    QObject owner;
    QObject other;
    ASSERT_TRUE(rpt::startJob(
        &owner, document, heldAtEachPage(rpt::pdfJob(dir.filePath("a.pdf"), 1, 2), gate), first.handlers()));
    ASSERT_TRUE(rpt::startJob(
        &other, document, heldAtEachPage(rpt::pdfJob(dir.filePath("b.pdf"), 1, 2), gate), second.handlers()));
    QString shown;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QProgressDialog*>(window); box && box->isVisible())
                shown = box->labelText();
        gate.open();
    });
    rpt::waitForJobs();
    EXPECT_EQ(shown, QStringLiteral("正在打印…"));
    // Both jobs belong to different owners, so both ran at once, and neither is left counted after
    // the wait.
    EXPECT_EQ(rpt::runningJobs(), 0);
    EXPECT_EQ(first.finished, QStringList{QString()});
    EXPECT_EQ(second.finished, QStringList{QString()});
    EXPECT_EQ(pdfPages(dir.filePath("b.pdf")), 2);
}

} // namespace jobstest
