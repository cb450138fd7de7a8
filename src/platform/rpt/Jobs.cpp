/*
 * Runs report output jobs on worker threads and brings their progress and end back to the GUI
 * thread. startJob wraps a JobWriter in a QThread and records the job in a list that jobRunning,
 * runningJobs and waitForJobs read. When the thread finishes, ended joins and frees it, drops the
 * job from the list and then calls the finished handler. The writer factories build JobWriters:
 * paintPages draws a page range on a printer or PDF writer, while image and file jobs hand the
 * work to other writers.
 */
#include "platform/rpt/Jobs.h"

#include "platform/rpt/Output.h"
#include "platform/ui/Application.h"
#include "platform/ui/HandlerGuard.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QProgressDialog>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <vector>

namespace rpt {

namespace {

// Returned when the range, once cut to the document, holds no page.
const QString noPages = QStringLiteral("没有要输出的页");

// One running job. It lives on the GUI thread from its start until its end
// has been handled there; the worker only posts to it.
class Job final : public QObject {
  public:
    // Reads as null once the owner is destroyed: progress is then dropped, while finished still
    // runs.
    QPointer<QObject> owner;
    JobHandlers handlers;
    QThread* thread = nullptr;
    QString error;               // written by the worker before it ends
    // Starts at -1 so that a first report of 0 still goes out; only the worker's progress callback
    // reads and writes it.
    std::atomic<int> posted{-1}; // the last percentage posted to the GUI thread
};

std::vector<Job*>& jobs() {
    // Jobs started whose end has not been handled yet; startJob adds to it and ended removes from
    // it.
    static std::vector<Job*> running;
    return running;
}

// Lets ended quit the wait's loop, and keeps waitForJobs from starting a second wait.
QEventLoop* waitingLoop = nullptr; // while waitForJobs runs

void progressed(Job* job, int percent) {
    // The queued call can arrive after the owner is gone, hence the owner check.
    if (job->owner && job->handlers.progress)
        ui::guarded([&] { job->handlers.progress(percent); });
}

void ended(Job* job) {
    // finished can arrive while the thread function is still returning; wait() joins the thread
    // before it is deleted.
    job->thread->wait();
    delete job->thread;
    auto& running = jobs();
    running.erase(std::remove(running.begin(), running.end(), job), running.end());
    // The handler is moved out before the job is scheduled for deletion, and the job has already
    // left the list, so the handler may start a new job for the same owner.
    const auto finished = std::move(job->handlers.finished);
    const QString error = job->error;
    // deleteLater rather than delete, since this runs inside a slot whose context object is the
    // job.
    job->deleteLater();
    if (finished)
        ui::guarded([&] { finished(error); });
    // The last job to end ends the wait of waitForJobs.
    if (running.empty() && waitingLoop)
        waitingLoop->quit();
}

QString paintPages(QPagedPaintDevice& device, const Document& document, int first, int last,
                   const JobProgress& progress, const QString& failure) {
    // In a 5-page document, pages 0 to 9 become 1 to 5, while 7 to 9 leaves nothing and gives
    // noPages.
    first = std::max(first, 1);
    last = std::min(last, document.pageCount());
    if (first > last)
        return noPages;
    // The first page's layout is set before begin() and each later one before newPage(), so every
    // page takes its own paper and orientation.
    device.setPageLayout(paperLayout(document, first));
    QPainter painter;
    if (!painter.begin(&device))
        return failure;
    const double scale = device.logicalDpiX() / pixelsPerInch;
    for (int pageNo = first; pageNo <= last; ++pageNo) {
        if (pageNo > first) {
            device.setPageLayout(paperLayout(document, pageNo));
            if (!device.newPage()) {
                painter.end();
                return failure;
            }
        }
        paintPage(painter, document, pageNo, scale);
        // Pages 3 to 7 report 20, 40, 60, 80 and 100.
        progress((pageNo - first + 1) * 100 / (last - first + 1));
    }
    return painter.end() ? QString() : failure;
}

} // namespace

bool startJob(QObject* owner, std::shared_ptr<const Document> document, JobWriter writer,
              JobHandlers handlers) {
    if (jobRunning(owner))
        return false;
    // The aboutToQuit connection is made on the first start only, so waitForJobs runs once at quit
    // however many jobs were started.
    static bool waitsAtQuit = false;
    if (!waitsAtQuit) {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &waitForJobs);
        waitsAtQuit = true;
    }
    auto* job = new Job;
    job->owner = owner;
    job->handlers = std::move(handlers);
    // The thread holds the document by shared pointer, so the document stays alive when the caller
    // drops its own.
    job->thread = QThread::create([job, document = std::move(document), writer = std::move(writer)] {
        const JobProgress progress = [job](int percent) {
            percent = std::clamp(percent, 0, 100);
            // Only rising percentages are posted: for 1000 pages, 0 goes out at page 1 and 1 at
            // page 10, so there are at most 101 posts instead of 1000.
            if (percent <= job->posted.load())
                return;
            job->posted = percent;
            // Queued on the job object, which lives on the GUI thread, so progressed runs there.
            QMetaObject::invokeMethod(
                job, [job, percent] { progressed(job, percent); }, Qt::QueuedConnection);
        };
        // Exceptions become the job's error text instead of leaving the thread function.
        try {
            job->error = writer(*document, progress);
        } catch (const std::exception& e) {
            job->error = QString::fromUtf8(e.what());
        } catch (...) {
            job->error = QStringLiteral("未知错误");
        }
    });
    // With the job as context, ended runs as a queued call on the GUI thread after the worker has
    // ended.
    QObject::connect(job->thread, &QThread::finished, job, [job] { ended(job); });
    jobs().push_back(job);
    job->thread->start();
    return true;
}

bool jobRunning(const QObject* owner) {
    return owner && std::any_of(jobs().begin(), jobs().end(),
                                [owner](const Job* job) { return job->owner && job->owner.data() == owner; });
}

int runningJobs() {
    return int(jobs().size());
}

void waitForJobs() {
    if (jobs().empty() || waitingLoop)
        return;
    // No cancel button and a zero range, which shows a busy indicator; the dialog is
    // application-modal while the loop runs.
    QProgressDialog box(QStringLiteral("正在打印…"), QString(), 0, 0);
    box.setWindowTitle(ui::applicationTitle());
    box.setWindowModality(Qt::ApplicationModal);
    box.setMinimumDuration(0);
    box.show();
    QEventLoop loop;
    waitingLoop = &loop;
    // Checked again before exec, because with no job left nothing would quit the loop.
    if (!jobs().empty())
        loop.exec();
    waitingLoop = nullptr;
}

JobWriter printJob(std::unique_ptr<QPrinter> printer, int first, int last) {
    // Shared so that the returned function stays copyable, as std::function requires.
    std::shared_ptr<QPrinter> shared(std::move(printer));
    return [shared, first, last](const Document& document, const JobProgress& progress) {
        QPrinter& printer = *shared;
        // Full-page mode puts the origin at the paper's corner.
        printer.setFullPage(true);
        if (printer.docName().isEmpty())
            printer.setDocName(document.title());
        const QString failure = printer.outputFormat() == QPrinter::PdfFormat
                                    ? QStringLiteral("无法写入文件 %1").arg(printer.outputFileName())
                                    : QStringLiteral("无法使用打印机 %1").arg(printer.printerName());
        return paintPages(printer, document, first, last, progress, failure);
    };
}

JobWriter pdfJob(const QString& fileName, int first, int last) {
    return [fileName, first, last](const Document& document, const JobProgress& progress) {
        QPdfWriter writer(fileName);
        writer.setTitle(document.title());
        return paintPages(writer, document, first, last, progress,
                          QStringLiteral("无法写入文件 %1").arg(fileName));
    };
}

JobWriter imagesJob(const QString& pattern, int dpi, int first, int last) {
    return [pattern, dpi, first, last](const Document& document, const JobProgress& progress) -> QString {
        const int from = std::max(first, 1);
        const int to = std::min(last, document.pageCount());
        if (from > to)
            return noPages;
        // One writeImages call per page gives progress page by page and stops at the first page
        // that fails.
        for (int pageNo = from; pageNo <= to; ++pageNo) {
            QString error;
            if (!writeImages(document, pattern, dpi, pageNo, pageNo, &error))
                return error;
            progress((pageNo - from + 1) * 100 / (to - from + 1));
        }
        return {};
    };
}

JobWriter fileJob(std::function<QString(const Document& document, const QString& path)> write,
                  const QString& path) {
    return [write = std::move(write), path](const Document& document, const JobProgress& progress) {
        QString error = write(document, path);
        // The only progress report is 100, and only on success.
        if (error.isEmpty())
            progress(100);
        return error;
    };
}

std::unique_ptr<QPrinter> copyPrinter(const QPrinter& printer) {
    auto copy = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A PDF printer keeps its output file and any other keeps its printer name; the resolution set
    // below replaces what HighResolution chose.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        copy->setOutputFormat(QPrinter::PdfFormat);
        copy->setOutputFileName(printer.outputFileName());
    } else {
        copy->setPrinterName(printer.printerName());
    }
    copy->setResolution(printer.resolution());
    copy->setCopyCount(printer.copyCount());
    copy->setCollateCopies(printer.collateCopies());
    copy->setDuplex(printer.duplex());
    copy->setColorMode(printer.colorMode());
    copy->setPageOrder(printer.pageOrder());
    copy->setDocName(printer.docName());
    return copy;
}

} // namespace rpt
