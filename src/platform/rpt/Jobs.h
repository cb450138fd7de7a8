#pragma once

#include "platform/rpt/Document.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;

// Printing and writing prepared pages in the background, so that a window
// stays usable while a thousand pages go to the printer or into a file. A job
// runs on a worker thread of its own and only reads the document it holds;
// everything it reports arrives on the GUI thread. Every function here is for
// the GUI thread.
namespace rpt {

// How far a job has come, in percent (0 to 100). Called on the worker thread.
using JobProgress = std::function<void(int percent)>;

// The work of a job. It runs on the worker thread, may only read the
// document, and gives the reason when it failed (empty: done).
using JobWriter = std::function<QString(const Document& document, const JobProgress& progress)>;

struct JobHandlers {
    // The percentage done, each time it grows, while the owner lives.
    std::function<void(int percent)> progress;
    // Once at the end, also when the owner has gone meanwhile: empty when the
    // job succeeded, else the reason. It may not use the owner without
    // checking that it still lives.
    std::function<void(const QString& error)> finished;
};

// Starts the writer on a worker thread with the document and returns at once.
// An owner has one job at a time: false, and nothing started, while its
// previous job runs. The owner may be destroyed meanwhile: the job holds the
// document and runs to its end.
bool startJob(QObject* owner, std::shared_ptr<const Document> document, JobWriter writer,
              JobHandlers handlers);
bool jobRunning(const QObject* owner);
int runningJobs();

// Returns when every job has ended, showing the box "正在打印…" meanwhile (the
// GUI keeps running: the jobs' handlers run as they end). The program calls it
// on its own when the application is about to quit.
void waitForJobs();

// Prints pages first..last (counted from 1, cut to the document) on the
// printer, each on its own paper in its own orientation from the paper's
// corner. The printer is set up on the GUI thread and then belongs to the job.
JobWriter printJob(std::unique_ptr<QPrinter> printer, int first, int last);
// Pages first..last as one PDF file, as rpt::writePdf writes it.
JobWriter pdfJob(const QString& fileName, int first, int last);
// Pages first..last as PNG files, one per page, named as rpt::writeImages names them.
JobWriter imagesJob(const QString& pattern, int dpi, int first, int last);
// Any writer of a whole document into a file (a spreadsheet, a text file…).
JobWriter fileJob(std::function<QString(const Document& document, const QString& path)> write,
                  const QString& path);

// A new printer with the settings a user chooses in the print dialog (printer
// or output file, copies, collation, duplex, colour), for handing to a job
// while the window keeps its own. The paper and orientation come from each
// page when it prints.
std::unique_ptr<QPrinter> copyPrinter(const QPrinter& printer);

} // namespace rpt
