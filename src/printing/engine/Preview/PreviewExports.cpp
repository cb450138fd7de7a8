/*
 * Turns a document's prepared pages into the files the preview can save, and reads report files
 * back. Text runs from rpt::pageText become Pieces; PageRows groups them into rows, which the
 * spreadsheet export splits into columns with ColumnStarts and ColumnOf and the text export spaces
 * into lines. The web page uses each run's own box instead. SaveFilters lists the export functions
 * in SaveKind order, and SaveFiltersFor, SaveFilterForPath and SaveResult pick the entry for a
 * dialog, map a chosen name to its writer and word the outcome. OpenReportFile checks a file
 * before rpt::readPages parses it.
 */
#include "printing/engine/Preview/PreviewExports.h"

#include "platform/office/XlsxWriter.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/PagesFile.h"
#include "platform/text/Gbk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <map>

namespace printing {

namespace {

// One line of a text run where it stands on the page. column is the run's
// box's left edge: right-aligned amounts keep one column however wide they
// are.
struct Piece {
    double top = 0;
    // Line height in pixels, which decides whether two pieces share a row.
    double height = 0;
    double left = 0;
    double column = 0;
    QString text;
};

// The text lines of a page, grouped into rows of lines that share a line
// height's top, each row's pieces from left to right.
std::vector<std::vector<Piece>> PageRows(const rpt::Document& document, int pageNo) {
    std::vector<Piece> pieces;
    for (const rpt::TextRun& run : rpt::pageText(document, pageNo)) {
        // Without a line height the font's size stands in: points × pixelsPerInch / 72, so 12 pt
        // gives 16 px when pixelsPerInch is 96.
        const double height = run.lineHeight > 0 ? run.lineHeight : run.font.points * rpt::pixelsPerInch / 72;
        for (std::size_t i = 0; i < run.lines.size(); ++i) {
            const rpt::TextLine& line = run.lines[i];
            // Blank lines are dropped, so they form no rows and add no column edges.
            if (line.text.trimmed().isEmpty())
                continue;
            // A turned run reads as lines stacked in its box.
            const bool upright = run.angle == 0;
            // A turned run's line i sits at the box's top plus i line heights, at the box's left
            // edge.
            pieces.push_back({upright ? line.pos.y() : run.rect.top() + double(i) * height, height,
                              upright ? line.pos.x() : run.rect.left(), run.rect.left(), line.text});
        }
    }
    // A stable sort keeps pieces with equal tops in the order pageText gave them.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.top < b.top; });
    std::vector<std::vector<Piece>> rows;
    for (const Piece& piece : pieces) {
        if (!rows.empty()) {
            const Piece& first = rows.back().front();
            // A piece joins the row when it lies less than half the smaller line height below the
            // row's first piece. With a first top of 100 and height 16, a piece at 106 of height
            // 14 joins (6 < 7), and one at 107 starts a new row. Measuring from the first piece
            // keeps a row from drifting down the page.
            if (piece.top - first.top < std::min(first.height, piece.height) / 2) {
                rows.back().push_back(piece);
                continue;
            }
        }
        rows.push_back({piece});
    }
    // Within a row the pieces run left to right, which sets the order of texts that share a cell
    // or a text line.
    for (auto& row : rows)
        std::stable_sort(row.begin(), row.end(),
                         [](const Piece& a, const Piece& b) { return a.left < b.left; });
    return rows;
}

// The page's columns: the runs' left edges, those closer than this to the
// previous one counted as the same column.
constexpr double columnTolerance = 4;

std::vector<double> ColumnStarts(const std::vector<std::vector<Piece>>& rows) {
    // Every piece adds its edge, repeats included, before sorting.
    std::vector<double> edges;
    for (const auto& row : rows)
        for (const Piece& piece : row)
            edges.push_back(piece.column);
    std::sort(edges.begin(), edges.end());
    std::vector<double> starts;
    for (double edge : edges)
        if (starts.empty() || edge - starts.back() > columnTolerance)
            starts.push_back(edge);
        else
            starts.back() = edge; // a chain of near edges stays one column
    return starts;
}

// The column (from 1) of an edge.
int ColumnOf(const std::vector<double>& starts, double edge) {
    // starts holds each cluster's last edge, so the first not below the edge is its cluster.
    return int(std::lower_bound(starts.begin(), starts.end(), edge) - starts.begin()) + 1;
}

QString Written(QSaveFile& file, const QByteArray& bytes) {
    // A short write or a failing commit gives the error text. QSaveFile writes to a temporary file
    // and replaces the target only on commit, so a failed save leaves an existing file as it was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

QString WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    return Written(file, bytes);
}

// A half-width character's width in pixels, for spacing the text export.
constexpr double textCharWidth = 7;

QString PageTextLines(const rpt::Document& document, int pageNo) {
    // The smallest left edge on the page becomes character 0, so the leftmost text starts each
    // line without indent.
    const auto rows = PageRows(document, pageNo);
    double origin = 0;
    // A page with no text never sets origin and yields an empty string.
    bool first = true;
    for (const auto& row : rows)
        for (const Piece& piece : row) {
            origin = first ? piece.left : std::min(origin, piece.left);
            first = false;
        }
    QString text;
    for (const auto& row : rows) {
        QString line;
        int width = 0;
        for (const Piece& piece : row) {
            // Each piece goes to round((left − origin) / 7) characters. Width counts GBK bytes, so
            // a Chinese character takes two places. Example: "名称" at origin (width 4), then a
            // piece 70 px further at 10, gives a gap of 6 spaces. A piece that would overlap still
            // gets one space.
            const int at = int(std::lround((piece.left - origin) / textCharWidth));
            const int gap = width == 0 ? at : std::max(1, at - width);
            line += QString(gap, QLatin1Char(' '));
            line += piece.text;
            width += gap + text::gbkLength(piece.text);
        }
        // Every row ends in a newline, the last one included.
        text += line + QLatin1Char('\n');
    }
    return text;
}

QString Pixels(double value) {
    // Two decimals then "px": 12.5 gives "12.50px".
    return QString::number(value, 'f', 2) + QLatin1String("px");
}

// A family name as it may stand quoted in a style attribute.
QString CssFamily(QString family) {
    // Removes quotes, backslash, semicolon, braces, angle brackets and ampersand, so the name
    // cannot close the single-quoted value or the declaration it is placed in.
    family.remove(QRegularExpression(QStringLiteral(R"(['"\\;{}<>&])")));
    return family;
}

QString RunBlock(const rpt::TextRun& run) {
    QString style;
    const double height = run.lineHeight > 0 ? run.lineHeight : run.font.points * rpt::pixelsPerInch / 72;
    if (run.angle == 0) {
        // An upright run is placed at its box's left and its first line's y, falling back to the
        // box's top when it has no lines. The box's width lets text-align work inside it.
        const double top = run.lines.empty() ? run.rect.top() : run.lines.front().pos.y();
        style = QStringLiteral("left:%1;top:%2;width:%3;")
                    .arg(Pixels(run.rect.left()), Pixels(top), Pixels(run.rect.width()));
        if (run.alignment == rpt::HAlign::Center)
            style += QLatin1String("text-align:center;");
        else if (run.alignment == rpt::HAlign::Right)
            style += QLatin1String("text-align:right;");
    } else {
        // Turned about the first line's top-left corner, as the page turns it.
        const QPointF at = run.lines.empty() ? run.rect.topLeft() : run.lines.front().pos;
        // Example: an angle of 900 gives rotate(-90deg); CSS turns clockwise for positive degrees,
        // hence the sign.
        style = QStringLiteral("left:%1;top:%2;transform-origin:0 0;transform:rotate(%3deg);")
                    .arg(Pixels(at.x()), Pixels(at.y()), QString::number(-run.angle / 10.0));
    }
    // line-height is the pixel height found above, so lines break as far apart as on the page. The
    // colour is written as QColor::name's "#rrggbb".
    style += QStringLiteral("font-family:'%1';font-size:%2pt;line-height:%3;color:%4;")
                 .arg(CssFamily(run.font.family), QString::number(run.font.points), Pixels(height),
                      run.colour.name());
    if (run.font.bold)
        style += QLatin1String("font-weight:bold;");
    if (run.font.italic)
        style += QLatin1String("font-style:italic;");
    // Both flags give "underline line-through". With one flag the empty part leaves a space, which
    // trimmed() removes.
    if (run.font.underline || run.font.strikeOut)
        style += QStringLiteral("text-decoration:%1;")
                     .arg(QStringList{run.font.underline ? QStringLiteral("underline") : QString(),
                                      run.font.strikeOut ? QStringLiteral("line-through") : QString()}
                              .join(QLatin1Char(' '))
                              .trimmed());
    // Each line is HTML-escaped and lines are joined with <br>. The page style's white-space:pre
    // keeps their spaces.
    QStringList lines;
    for (const rpt::TextLine& line : run.lines)
        lines << line.text.toHtmlEscaped();
    return QStringLiteral("<div style=\"%1\">%2</div>\n")
        .arg(style.toHtmlEscaped(), lines.join(QLatin1String("<br>")));
}

QString SaveFailed(const QString& path, const QString& reason) {
    // The error box text: a heading with the path, then the reason on its own line.
    return QStringLiteral("文件保存失败：") + path + QLatin1Char('\n') + reason;
}

QString CannotOpen(const QString& path, const QString& reason) {
    // The same layout for a report file that cannot be opened.
    return QStringLiteral("无法打开报表文件：") + path + QLatin1Char('\n') + reason;
}

} // namespace

QString SaveReportFile(const rpt::Document& document, const QString& path) {
    // rpt::writePages serialises the whole document into one byte array, written in one piece.
    return WriteWhole(path, rpt::writePages(document));
}

QString ExportSpreadsheet(const rpt::Document& document, const QString& path) {
    // sheetRow keeps counting across pages, so the pages follow one below the other on one sheet.
    // Columns are worked out per page, so column 2 on two pages can come from different x
    // positions.
    office::XlsxWriter writer(path);
    std::map<int, int> widths; // column -> widest text in GBK bytes
    int sheetRow = 0;
    for (int pageNo = 1; pageNo <= document.pageCount(); ++pageNo) {
        const auto rows = PageRows(document, pageNo);
        const std::vector<double> starts = ColumnStarts(rows);
        for (const auto& row : rows) {
            ++sheetRow;
            // Texts that fall into one column of one line share its cell.
            std::map<int, QStringList> cells;
            for (const Piece& piece : row)
                cells[ColumnOf(starts, piece.column)] << piece.text.trimmed();
            for (const auto& [column, texts] : cells) {
                const QString text = texts.join(QLatin1Char(' '));
                writer.write(sheetRow, column, text);
                // widths keeps each column's widest text, in GBK bytes, over all pages.
                widths[column] = std::max(widths[column], text::gbkLength(text));
            }
        }
    }
    for (const auto& [column, width] : widths)
        writer.setColumnWidth(column, std::clamp(width + 2, 6, 60));
    QString error;
    if (!writer.save(&error))
        return error.isEmpty() ? QStringLiteral("无法写入文件") : error;
    return {};
}

QString ExportText(const rpt::Document& document, const QString& path) {
    QStringList pages;
    for (int pageNo = 1; pageNo <= document.pageCount(); ++pageNo)
        pages << PageTextLines(document, pageNo);
    // A form feed goes between pages but not after the last; the file is UTF-8.
    return WriteWhole(path, pages.join(QLatin1Char('\f')).toUtf8());
}

QString ExportWebPage(const rpt::Document& document, const QString& path) {
    // The title is escaped. Each .page is position:relative, so the runs' absolute positions count
    // from their own page's corner.
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                       "<style>\nbody{margin:0;padding:8px;background:#808080}\n"
                       ".page{position:relative;overflow:hidden;background:#fff;margin:0 auto 8px}\n"
                       ".page div{position:absolute;white-space:pre;margin:0;padding:0}\n"
                       "</style>\n</head>\n<body>\n")
            .arg(document.title().toHtmlEscaped());
    for (int pageNo = 1; pageNo <= document.pageCount(); ++pageNo) {
        // The sheet takes the page's own pixel size, so pages of different sizes keep them.
        const QSizeF size = document.page(pageNo).format.sizePixels();
        html += QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2\">\n")
                    .arg(Pixels(size.width()), Pixels(size.height()));
        for (const rpt::TextRun& run : rpt::pageText(document, pageNo))
            html += RunBlock(run);
        html += QLatin1String("</div>\n");
    }
    html += QLatin1String("</body>\n</html>\n");
    return WriteWhole(path, html.toUtf8());
}

QString ExportPdf(const rpt::Document& document, const QString& path) {
    QString error;
    // All pages, 1 to pageCount, go into one file.
    if (!rpt::writePdf(document, path, 1, document.pageCount(), &error))
        return error.isEmpty() ? QStringLiteral("无法写入文件") : error;
    return {};
}

QString ImageFileName(const QString& path, int pageNo) {
    const QFileInfo info(path);
    // "bill.png" with page 2 gives "bill-2.png". A name without a suffix gets "png" ("bill" gives
    // "bill-2.png"), and any other suffix is kept as typed.
    const QString suffix = info.suffix();
    QString base = path;
    if (!suffix.isEmpty())
        base.chop(suffix.size() + 1);
    return base + QLatin1Char('-') + QString::number(pageNo) + QLatin1Char('.') +
           (suffix.isEmpty() ? QStringLiteral("png") : suffix);
}

QString ExportImages(const rpt::Document& document, const QString& path) {
    // A pageless document is refused with a message, rather than writing nothing and reporting
    // success.
    if (document.pageCount() == 0)
        return QStringLiteral("报表没有页面");
    for (int pageNo = 1; pageNo <= document.pageCount(); ++pageNo) {
        // Writing stops at the first page that fails, and the message names that page's file.
        // Pages written before it stay on disk.
        QSaveFile file(ImageFileName(path, pageNo));
        if (!file.open(QIODevice::WriteOnly))
            return file.fileName() + QLatin1Char(' ') + file.errorString();
        // Each page is rendered at exportImageDpi and saved as PNG whatever the suffix.
        if (!rpt::renderPage(document, pageNo, exportImageDpi).save(&file, "PNG") || !file.commit())
            return file.fileName() + QLatin1Char(' ') + file.errorString();
    }
    return {};
}

const std::vector<SaveFilter>& SaveFilters() {
    // The order must follow the SaveKind values, because SaveFiltersFor reaches an entry as
    // all[index − 1].
    static const std::vector<SaveFilter> filters{
        {SaveKind::Spreadsheet, QStringLiteral("Excel文件(*.xlsx)"), QStringLiteral("xlsx"),
         &ExportSpreadsheet},
        {SaveKind::ReportFile, QStringLiteral("QRP文件(*.QRP)"), QStringLiteral("QRP"), &SaveReportFile},
        {SaveKind::Text, QStringLiteral("文本文件(*.Txt)"), QStringLiteral("Txt"), &ExportText},
        {SaveKind::WebPage, QStringLiteral("网页文件(*.htm)"), QStringLiteral("htm"), &ExportWebPage},
        {SaveKind::Pdf, QStringLiteral("PDF文件(*.pdf)"), QStringLiteral("pdf"), &ExportPdf},
        {SaveKind::Images, QStringLiteral("图片文件(*.png)"), QStringLiteral("png"), &ExportImages},
    };
    return filters;
}

std::vector<SaveFilter> SaveFiltersFor(const QString& layoutName) {
    const auto& all = SaveFilters();
    if (layoutName == QLatin1String("QuickRepys_Wrap") || layoutName == QLatin1String("QuickRepCheck"))
        return {all[std::size_t(SaveKind::ReportFile) - 1]};
    return all;
}

QString SaveFilterText(const std::vector<SaveFilter>& filters) {
    QStringList texts;
    for (const SaveFilter& filter : filters)
        texts << filter.filter;
    // Qt separates the entries of a filter text with ";;".
    return texts.join(QLatin1String(";;"));
}

const SaveFilter& SaveFilterForPath(const std::vector<SaveFilter>& filters, const QString& path) {
    // The list must not be empty, since front() is the fallback; SaveFiltersFor always gives at
    // least one entry. "a.XLSX" finds the spreadsheet entry; "a.doc" falls to the first offered
    // one.
    const QString suffix = QFileInfo(path).suffix();
    for (const SaveFilter& filter : filters)
        if (suffix.compare(filter.suffix, Qt::CaseInsensitive) == 0)
            return filter;
    return filters.front();
}

SaveReport SaveResult(const SaveFilter& filter, const QString& path, const QString& jobError) {
    if (!jobError.isEmpty())
        return {false, SaveFailed(path, jobError)};
    // For images the first page's file stands for the set: "bill.png" is checked as "bill-1.png".
    const QString written = filter.kind == SaveKind::Images ? ImageFileName(path, 1) : path;
    if (!QFileInfo::exists(written))
        return {false, SaveFailed(path, QStringLiteral("文件没有写出"))};
    return {true, QStringLiteral("文件保存完毕！")};
}

QString OpenFilterText() {
    return QStringLiteral("QuickReport文件(*.QRP)");
}

std::variant<std::shared_ptr<const rpt::Document>, QString> OpenReportFile(const QString& path) {
    QFile file(path);
    // Checks run in order: the file opens, is not empty, is not over rpt::maxPagesFileBytes, and
    // is read whole, before any parsing.
    if (!file.open(QIODevice::ReadOnly))
        return CannotOpen(path, file.errorString());
    if (file.size() == 0)
        return CannotOpen(path, QStringLiteral("文件是空的"));
    if (file.size() > rpt::maxPagesFileBytes)
        return CannotOpen(path, QStringLiteral("文件大于 %1 MB").arg(rpt::maxPagesFileBytes / (1024 * 1024)));
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return CannotOpen(path, file.errorString());
    auto read = rpt::readPages(bytes);
    // readPages gives either the pages or a LayoutError, whose message becomes the reason.
    if (const auto* error = std::get_if<rpt::LayoutError>(&read))
        return CannotOpen(path, error->message());
    return std::get<std::shared_ptr<const rpt::Document>>(std::move(read));
}

} // namespace printing
