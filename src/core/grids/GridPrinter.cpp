/*
 * Paints a GridPrintout onto any QPagedPaintDevice with QPainter, and routes the print commands to
 * a printer, a PDF file or an installed port. PrintGrid first sets the page layout, choosing the
 * orientation from the columns' screen width, with 10 mm margins. PagePainter then walks through
 * the title lines, header, rows, footers and tail, moving the cursor y_ down and turning the page
 * when a row lacks room. The workbook variants export through ExportGridToExcel before printing
 * the same printout.
 */
#include "core/grids/GridPrinter.h"

#include "core/grids/GridExcelExport.h"
#include "core/ports/Messages.h"
#include "core/workstation/Folders.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <numeric>

namespace TMVars {

namespace {

// Grid widths are screen pixels at 96 per inch; layColumns and wantsLandscape convert them with
// this value.
constexpr double screenDpi = 96;
constexpr double marginMm = 10;

QFont songFont(double points, bool bold = false) {
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Header rows use the bold font and are the rows repeated on new pages. Footer rows are drawn
// without boxes.
enum class RowKind { Header, Data, Footer };

// Paints page after page, keeping the place where the next line goes.
class PagePainter {
  public:
    PagePainter(QPagedPaintDevice& device, const GridPrintout& printout)
        : device_(device), printout_(printout), bodyFont_(songFont(9)), headerFont_(songFont(9, true)) {}

    bool print();

  private:
    // Device units per millimetre, from the vertical logical DPI; padding and pen width are given
    // in millimetres through this.
    double unitsPerMm() const { return device_.logicalDpiY() / 25.4; }
    void layColumns();
    double rowHeight(const QStringList& texts, const QFont& font) const;
    void drawLine(const QString& text, const QFont& font, Qt::Alignment alignment);
    void drawRow(const QStringList& texts, RowKind kind);
    void ensureRoom(double height, bool withHeader);
    QStringList captions() const;
    QStringList footers() const;

    QPagedPaintDevice& device_;
    const GridPrintout& printout_;
    QFont bodyFont_;
    QFont headerFont_;
    QPainter painter_;
    QList<double> widths_;
    double tableWidth_ = 0;
    double padding_ = 0;
    // The top of the next line in device units; 0 marks a page with nothing on it yet.
    double y_ = 0;
};

void PagePainter::layColumns() {
    // Example: at 600 dpi one screen pixel is 6.25 device units, so a 100-pixel column becomes 625
    // units.
    const double unitsPerPixel = device_.logicalDpiX() / screenDpi;
    for (const GridTableColumn& column : printout_.table.columns)
        widths_ << std::max(column.width, 1) * unitsPerPixel;
    tableWidth_ = std::accumulate(widths_.begin(), widths_.end(), 0.0);
    // A table that is too wide is scaled down proportionally to the device width. A narrower table
    // keeps its natural widths and is not stretched.
    if (tableWidth_ > device_.width()) {
        const double shrink = device_.width() / tableWidth_;
        for (double& width : widths_)
            width *= shrink;
        tableWidth_ = device_.width();
    }
}

double PagePainter::rowHeight(const QStringList& texts, const QFont& font) const {
    const QFontMetricsF metrics(font, &device_);
    double height = metrics.height();
    for (int col = 0; col < widths_.size(); ++col) {
        // A column wraps within its width less padding on both sides, at least 1 unit wide. The
        // 1e9 height lets boundingRect report the full wrapped height.
        const QRectF room(0, 0, std::max(widths_[col] - 2 * padding_, 1.0), 1e9);
        height = std::max(height, metrics.boundingRect(room, Qt::TextWordWrap, texts.value(col)).height());
    }
    // The tallest cell decides the height, never less than one text line, plus padding above and
    // below.
    return height + 2 * padding_;
}

void PagePainter::drawLine(const QString& text, const QFont& font, Qt::Alignment alignment) {
    // Returning before ensureRoom means an empty line can never turn a page.
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(font, &device_);
    // Lines wrap to the table width, but never to less than half the page.
    const QRectF room(0, 0, std::max(tableWidth_, device_.width() / 2.0), 1e9);
    const double height = metrics.boundingRect(room, Qt::TextWordWrap | alignment, text).height() + padding_;
    // A title or tail line that turns the page does not bring the captions with it.
    ensureRoom(height, false);
    painter_.setFont(font);
    painter_.drawText(QRectF(0, y_, room.width(), height), Qt::TextWordWrap | alignment, text);
    y_ += height;
}

void PagePainter::drawRow(const QStringList& texts, RowKind kind) {
    const QFont& font = kind == RowKind::Header ? headerFont_ : bodyFont_;
    const bool boxed = kind != RowKind::Footer;
    const double height = rowHeight(texts, font);
    // Data and footer rows that turn the page repeat the captions; a header row asks for none.
    ensureRoom(height, kind != RowKind::Header);
    painter_.setFont(font);
    double x = 0;
    for (int col = 0; col < widths_.size(); ++col) {
        const QRectF cell(x, y_, widths_[col], height);
        if (boxed)
            painter_.drawRect(cell);
        painter_.drawText(cell.adjusted(padding_, padding_, -padding_, -padding_),
                          Qt::TextWordWrap | Qt::AlignVCenter | Qt::AlignLeft, texts.value(col));
        x += widths_[col];
    }
    y_ += height;
}

// A row that does not fit starts a new page, which repeats the captions when
// the row belongs to the table.
void PagePainter::ensureRoom(double height, bool withHeader) {
    // A page with nothing on it accepts any row, even one taller than the page, so an oversized
    // row cannot turn pages without end.
    if (y_ + height <= device_.height() || y_ == 0)
        return;
    device_.newPage();
    y_ = 0;
    if (withHeader)
        drawRow(captions(), RowKind::Header);
}

QStringList PagePainter::captions() const {
    QStringList texts;
    for (const GridTableColumn& column : printout_.table.columns)
        texts << column.caption;
    return texts;
}

QStringList PagePainter::footers() const {
    QStringList texts;
    for (const GridTableColumn& column : printout_.table.columns)
        texts << column.footer;
    return texts;
}

bool PagePainter::print() {
    if (!painter_.begin(&device_))
        return false;
    // Padding and pen width depend on the device, so they are set after begin succeeds and before
    // any measuring.
    padding_ = 0.8 * unitsPerMm();
    painter_.setPen(QPen(Qt::black, 0.2 * unitsPerMm()));
    // drawLine wraps to tableWidth_, so the columns must be laid out before the first line.
    layColumns();
    drawLine(printout_.title, songFont(16, true), Qt::AlignHCenter);
    drawLine(printout_.secondLine, bodyFont_, Qt::AlignHCenter);
    drawLine(printout_.printLine, bodyFont_, Qt::AlignLeft);
    drawRow(captions(), RowKind::Header);
    for (const QStringList& row : printout_.table.rows)
        drawRow(row, RowKind::Data);
    if (printout_.table.hasFooter())
        drawRow(footers(), RowKind::Footer);
    drawLine(printout_.tailText, bodyFont_, Qt::AlignLeft);
    return painter_.end();
}

// Screen pixels of all columns against the portrait page's printable width.
bool wantsLandscape(const QPagedPaintDevice& device, const GridTable& table) {
    // The pixel widths, at least 1 each, are converted to millimetres at 96 dpi and compared with
    // the printable width of this page size in portrait with 10 mm margins, whatever the current
    // orientation. Example: 900 pixels are 238.1 mm, wider than A4 portrait's 190 mm, so the page
    // turns to landscape.
    double pixels = 0;
    for (const GridTableColumn& column : table.columns)
        pixels += std::max(column.width, 1);
    const QPageLayout portrait(device.pageLayout().pageSize(), QPageLayout::Portrait,
                               QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
    return pixels / screenDpi * 25.4 > portrait.paintRect(QPageLayout::Millimeter).width();
}

} // namespace

bool PrintGrid(QPagedPaintDevice& device, const GridPrintout& printout) {
    QPageLayout layout = device.pageLayout();
    // Millimetre units make the margins set below count in millimetres.
    layout.setUnits(QPageLayout::Millimeter);
    layout.setOrientation(wantsLandscape(device, printout.table) ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
    layout.setMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm));
    device.setPageLayout(layout);
    return PagePainter(device, printout).print();
}

bool PrintGridToPdf(const GridPrintout& printout, const QString& fileName) {
    QPdfWriter writer(fileName);
    // The page size is always A4; PrintGrid then picks the orientation.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(printout.title);
    return PrintGrid(writer, printout);
}

namespace {
// Not owned. While it is null, printouts go to the system's default printer.
GridPrintPort* installedGridPrinter = nullptr;
} // namespace

void setGridPrinter(GridPrintPort* port) {
    installedGridPrinter = port;
}

bool PrintGridOnPrinter(const GridPrintout& printout) {
    // An installed port takes the printout before any check for installed printers.
    if (installedGridPrinter)
        return installedGridPrinter->print(printout);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        ShowInfo(QStringLiteral("请先安装好打印机的驱动程序"));
        return false;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter());
    return PrintGrid(printer, printout);
}

bool PrintGridThroughWorkbook(const GridPrintout& printout) {
    // The pages are painted from the same GridPrintout, not read back from the workbook.
    return ExportGridToExcel(printout.table, GridPrintFileName(), printout.title, printout.secondLine,
                             printout.printLine, printout.tailText) &&
           PrintGridOnPrinter(printout);
}

bool PrintQueryGrid(const GridPrintout& printout) {
    const QString folder = GetSystemFolder();
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("vQuery.xlsx"));
    // Removing the last workbook first means no earlier vQuery.xlsx is left behind after a refused
    // or failed export.
    QFile::remove(file);
    return ExportGridToExcel(printout.table, file, printout.title, printout.secondLine, printout.printLine,
                             printout.tailText) &&
           PrintGridOnPrinter(printout);
}

} // namespace TMVars
