#pragma once

#include "platform/rpt/Document.h"

#include <QString>

#include <memory>
#include <variant>
#include <vector>

// What the preview windows write and read: the prepared pages saved as a
// report file, a spreadsheet, a text file, a web page, a PDF or images, and a
// report file opened again. Every writer only reads the document, so it may
// run as a background job on another thread; it gives an empty text when the
// file was written, else the reason it was not.
namespace printing {

// Writes the pages in our report-file format (".QRP"), to be opened again.
QString SaveReportFile(const rpt::Document& document, const QString& path);
// One worksheet: one row per text line of a page, the pages one below the
// other; the columns follow the texts' left edges, clustered per page. A
// text that reads as a number is stored as a number.
QString ExportSpreadsheet(const rpt::Document& document, const QString& path);
// UTF-8 text: the lines of each page in reading order, their texts spaced
// roughly where they stand; a form feed between pages.
QString ExportText(const rpt::Document& document, const QString& path);
// A UTF-8 web page: each page a white sheet of its size, each text run a
// block placed where it prints, in its font.
QString ExportWebPage(const rpt::Document& document, const QString& path);
// Every page into one PDF, fonts embedded.
QString ExportPdf(const rpt::Document& document, const QString& path);
// One PNG per page beside path: "bill.png" gives "bill-1.png", "bill-2.png" ….
QString ExportImages(const rpt::Document& document, const QString& path);
// The file ExportImages writes for a page.
QString ImageFileName(const QString& path, int pageNo);

// The resolution of the exported images.
inline constexpr int exportImageDpi = 150;

// The save dialog's entries, in the order the dialog shows them. index is
// the entry's position counted from 1, the number the window's save code
// compares: the first four are the old entries in their old places, the
// last two were added after them.
enum class SaveKind { Spreadsheet = 1, ReportFile = 2, Text = 3, WebPage = 4, Pdf = 5, Images = 6 };

using ExportFunction = QString (*)(const rpt::Document&, const QString&);

struct SaveFilter {
    SaveKind kind;
    QString filter; // Qt filter text, "Excel文件(*.xlsx)"
    QString suffix; // without the dot, as the filter spells it
    ExportFunction write;

    int index() const { return int(kind); }
};

// All six entries.
const std::vector<SaveFilter>& SaveFilters();
// What the save dialog offers for a report by the name of its layout: only
// the report file for the wrapped-list and stocktaking layouts
// ("QuickRepys_Wrap", "QuickRepCheck"), all six for any other.
std::vector<SaveFilter> SaveFiltersFor(const QString& layoutName);
// The entries as one Qt filter text, ";;" between them.
QString SaveFilterText(const std::vector<SaveFilter>& filters);
// The entry a chosen file name is written with: the offered one whose suffix
// the name ends in (any case), else the first offered one, as the dialog adds
// the first entry's suffix to a name typed without one.
const SaveFilter& SaveFilterForPath(const std::vector<SaveFilter>& filters, const QString& path);

// The box after a save job: whether it is an information or an error, and
// its text.
struct SaveReport {
    bool saved = false;
    QString message;
};
// "文件保存完毕！" when the job wrote the file and it is there (for images
// the first page's file); else "文件保存失败：" + path, a line break and the
// reason (the job's error, or that the file is missing).
SaveReport SaveResult(const SaveFilter& filter, const QString& path, const QString& jobError);

// The open dialog's filter for report files.
QString OpenFilterText();
// A report file read back: the pages, or the message "无法打开报表文件：" +
// path, a line break and the reason for a file that cannot be read, is
// damaged or is not a report file of ours.
std::variant<std::shared_ptr<const rpt::Document>, QString> OpenReportFile(const QString& path);

} // namespace printing
