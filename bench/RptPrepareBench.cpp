// Measures laying out a stock list of 100,000 rows (17 a page, the stock
// quantity table's shape: code, name, pattern, unit, quantity, price,
// amount, ruled rows, page header and footer with page numbers) and writing
// it as a PDF, against a bare baseline in the same run: the same strings
// drawn at precomputed positions straight into a QPdfWriter.

#include "platform/rpt/DataSource.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/TextLayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

// (100000 + 16) / 17 gives 5883 pages. The last page holds 100000 − 5882 × 17 = 6 rows.
constexpr int rows = 100000;
constexpr int rowsPerPage = 17;
// The heights are pixels at the baseline's 96 dpi. A page is 87 + 17 × 24 + 122 = 617 pixels high.
constexpr double headerHeight = 87;
constexpr double rowHeight = 24;
constexpr double footerHeight = 122;

// field names the column both for the data source's lookup and for the report's data texts. left
// and width are in the bands' units.
struct Column {
    const char* field;
    double left;
    double width;
    rpt::Alignment alignment;
};
const Column columns[] = {
    {"Material_ID", 4, 80, rpt::Alignment::Left},  {"Material_Name", 88, 200, rpt::Alignment::Left},
    {"Spec", 292, 120, rpt::Alignment::Left},      {"Unit", 416, 40, rpt::Alignment::Center},
    {"Stock_Num", 460, 80, rpt::Alignment::Right}, {"Price", 544, 80, rpt::Alignment::Right},
    {"Stock_Amt", 628, 90, rpt::Alignment::Right},
};

// Builds each cell from the row number alone, so no rows are stored. For row 100 this gives code
// 00000101, name suffix 100, quantity 100 mod 97 + 1 = 4, price 12.50 and amount 4 × 12.5 = 50.00.
// Column indexes past 5, and −1 for an unknown field, fall to the amount case.
QString cell(int row, int column) {
    switch (column) {
    case 0:
        return QString("%1").arg(row + 1, 8, 10, QChar('0'));
    case 1:
        return QStringLiteral("阿莫西林胶囊 %1").arg(row % 500);
    case 2:
        return QStringLiteral("0.25g*24粒");
    case 3:
        return QStringLiteral("盒");
    case 4:
        return QString::number(row % 97 + 1);
    case 5:
        return QString::number(12.5 + row % 10, 'f', 2);
    default:
        return QString::number((row % 97 + 1) * (12.5 + row % 10), 'f', 2);
    }
}

// A cursor over virtual rows that keeps only row_. Every value is built again from cell on each
// call, so the text-building cost falls inside the timed prepare.
class StockRows : public rpt::DataSource {
  public:
    int rowCount() const override { return rows; }
    int currentRow() const override { return row_; }
    void first() override { row_ = 0; }
    void next() override { ++row_; }
    bool hasColumn(const QString& column) const override { return index(column) >= 0; }
    QVariant value(const QString& column) const override { return text(column); }
    QString text(const QString& column) const override { return cell(row_, index(column)); }
    QString displayLabel(const QString& column) const override { return column; }
    bool visible(const QString&) const override { return true; }
    bool blob(const QString&) const override { return false; }

  private:
    // A linear search over the seven columns, made on every text call. It returns −1 for a name
    // not in the table.
    static int index(const QString& column) {
        for (int i = 0; i < int(std::size(columns)); ++i)
            if (column == QLatin1String(columns[i].field))
                return i;
        return -1;
    }
    int row_ = 0;
};

rpt::Report stockReport() {
    rpt::Report report;
    report.name = QStringLiteral("QuickRepStock");
    report.title = QStringLiteral("库存数量表");
    // The page has the same 617-pixel height as the baseline, converted by pixelsToTenths, and the
    // same 2100 width.
    report.page.setCustom(2100, rpt::pixelsToTenths(headerHeight + rowsPerPage * rowHeight + footerHeight));
    rpt::Band header;
    header.kind = rpt::BandKind::PageHeader;
    header.height = headerHeight;
    rpt::Label title;
    title.name = QStringLiteral("lTitle");
    title.caption = report.title;
    title.left = 200;
    title.top = 10;
    title.width = 300;
    title.height = 30;
    title.alignment = rpt::Alignment::Center;
    header.items.push_back(title);
    rpt::Band detail;
    detail.kind = rpt::BandKind::Detail;
    detail.height = rowHeight;
    for (const Column& column : columns) {
        rpt::DataText text;
        text.name = QStringLiteral("d") + QLatin1String(column.field);
        text.dataField = QLatin1String(column.field);
        text.left = column.left;
        text.top = 4;
        text.width = column.width;
        text.height = 17;
        text.alignment = column.alignment;
        detail.items.push_back(text);
    }
    rpt::Shape rule;
    rule.name = QStringLiteral("shpRule");
    rule.kind = rpt::ShapeKind::HorizontalLine;
    rule.top = 22;
    rule.width = 720;
    rule.height = 2;
    detail.items.push_back(rule);
    rpt::Band footer;
    footer.kind = rpt::BandKind::PageFooter;
    footer.height = footerHeight;
    rpt::Label page;
    page.name = QStringLiteral("lPage");
    page.left = 500;
    page.top = 10;
    page.width = 200;
    // The page text is produced at print time from the page number and page count passed in, not
    // from a fixed caption.
    page.onPrint = [](const rpt::ItemBase&, int pageNo, int pageCount, QString& text) {
        text = QStringLiteral("第 %1 页 / 共 %2 页").arg(pageNo).arg(pageCount);
    };
    footer.items.push_back(page);
    report.bands = {header, detail, footer};
    report.dataSource = std::make_shared<StockRows>();
    return report;
}

// The same page drawn by hand: the strings at positions worked out
// beforehand, one QPdfWriter, no layout.
void writeBaseline(const QString& file, int pages) {
    // Draws every page with one painter on one writer. It takes no page count from the report, so
    // main passes in the computed one.
    QPdfWriter writer(file);
    // At 96 dpi the painter's coordinates are the same pixels as the report's. The page height 617
    // × 25.4 / 96 comes to about 163.25 mm.
    writer.setResolution(96);
    writer.setPageSize(
        QPageSize(QSizeF(210, (headerHeight + rowsPerPage * rowHeight + footerHeight) * 25.4 / 96),
                  QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(12);
    painter.setFont(font);
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            writer.newPage();
        painter.drawText(QPointF(300, 30), QStringLiteral("库存数量表"));
        for (int r = 0; r < rowsPerPage; ++r) {
            const int row = p * rowsPerPage + r;
            // This stops the last page after its 6 rows.
            if (row >= rows)
                break;
            const double y = headerHeight + r * rowHeight;
            for (int c = 0; c < int(std::size(columns)); ++c)
                painter.drawText(QPointF(columns[c].left, y + 16), cell(row, c));
            painter.drawLine(QPointF(0, y + 23), QPointF(720, y + 23));
        }
        painter.drawText(QPointF(500, headerHeight + rowsPerPage * rowHeight + 24),
                         QStringLiteral("第 %1 页 / 共 %2 页").arg(p + 1).arg(pages));
    }
}

// ru_maxrss is the process's high-water mark in kilobytes, hence / 1024 for MB. It never falls, so
// each later reading also covers every earlier stage.
double peakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform must be set before QApplication is built, so the run needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const int pages = (rows + rowsPerPage - 1) / rowsPerPage;
    // Fonts are loaded once before either side is timed.
    rpt::textWidth(rpt::PageFont{QStringLiteral("宋体")}, QStringLiteral("库存"));

    QElapsedTimer timer;
    timer.start();
    writeBaseline(dir.filePath("baseline.pdf"), pages);
    const double baseline = timer.nsecsElapsed() / 1e6;
    const double baselinePeak = peakMb();

    rpt::Report report = stockReport();
    timer.restart();
    // Layout is timed apart from writing. writePdf then writes pages 1 through the prepared
    // document's page count.
    const auto document = rpt::prepare(report);
    const double prepare = timer.nsecsElapsed() / 1e6;
    const double preparePeak = peakMb();
    timer.restart();
    if (!rpt::writePdf(*document, dir.filePath("report.pdf"), 1, document->pageCount())) {
        std::fprintf(stderr, "writing the PDF failed\n");
        return 1;
    }
    const double pdf = timer.nsecsElapsed() / 1e6;

    std::printf("rows %d, pages %d\n", rows, document->pageCount());
    std::printf("baseline (strings straight into QPdfWriter): %.0f ms, peak %.0f MB\n", baseline,
                baselinePeak);
    std::printf("prepare: %.0f ms (%.2f us a row), peak %.0f MB\n", prepare, prepare * 1000 / rows,
                preparePeak);
    std::printf("PDF: %.0f ms, peak %.0f MB\n", pdf, peakMb());
    // The combined time is compared with the baseline against an aim of twice the baseline.
    std::printf("prepare + PDF: %.0f ms = %.2f x baseline (aim: 2 x)\n", prepare + pdf,
                (prepare + pdf) / baseline);
    return 0;
}
