/*
 * Writes one worksheet to an .xlsx file through libxlsxwriter, into a hidden .part file beside the
 * target that is renamed over it only after a clean close. write makes each text either a number
 * with a matching number format or a string cut to the cell limit. Each distinct pair of style and
 * number format gets one lxw_format, which later cells reuse. Only the first cell error is kept,
 * and it makes save fail. save closes the workbook, after which a second call only reports an
 * error.
 */
#include "platform/office/XlsxWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace office {

namespace {

struct ShownNumber {
    double value;
    QByteArray format;
};

// Grouped or plain decimals, no leading zeros (so codes such as "00123" stay
// text) and no more than a double keeps exactly.
std::optional<ShownNumber> shownNumber(const QString& text) {
    // An optional minus; an integer part of 0, comma groups of three, or digits without a leading
    // zero; an optional fraction in group 4. "1,234.50" matches, while "00123", "1,23" and ".5" do
    // not.
    static const QRegularExpression pattern(R"(^-?(0|[1-9]\d{0,2}(,\d{3})+|[1-9]\d*)(\.(\d+))?$)");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString digits = text;
    digits.remove(',');
    QString significant = digits;
    significant.remove('-').remove('.');
    // Leading zeros do not count but trailing ones do: "0.000123" keeps 3 significant digits and
    // "1.50" keeps 3.
    while (significant.startsWith('0'))
        significant.remove(0, 1);
    // More than 15 significant digits stays text, as with an 18-digit identity number.
    if (significant.size() > 15)
        return std::nullopt;
    QByteArray format = text.contains(',') ? "#,##0" : "0";
    // "-0.50" gives "0.00" and "1,234.5" gives "#,##0.0".
    if (const int decimals = int(match.capturedLength(4)))
        format += '.' + QByteArray(decimals, '0');
    return ShownNumber{digits.toDouble(), format};
}

uint8_t horizontal(HAlign align) {
    switch (align) {
    case HAlign::Left:
        return LXW_ALIGN_LEFT;
    case HAlign::Center:
        return LXW_ALIGN_CENTER;
    case HAlign::Right:
        return LXW_ALIGN_RIGHT;
    case HAlign::General:
        break;
    }
    // General sets no alignment at all; format() skips the call for it.
    return LXW_ALIGN_NONE;
}

uint8_t vertical(VAlign align) {
    switch (align) {
    case VAlign::Center:
        return LXW_ALIGN_VERTICAL_CENTER;
    case VAlign::Top:
        return LXW_ALIGN_VERTICAL_TOP;
    case VAlign::Bottom:
        break;
    }
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

// Cut on a character boundary: half of a surrogate pair is no character.
QString fittedText(const QString& text, int& cutCount) {
    if (text.size() <= XlsxWriter::cellTextLimit)
        return text;
    ++cutCount;
    qsizetype kept = XlsxWriter::cellTextLimit;
    // If the last unit kept would be a high surrogate, its low half would be lost, so one unit
    // fewer is kept.
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept);
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(QDir::toNativeSeparators(path));
}

} // namespace

struct XlsxWriter::Impl {
    struct Format {
        CellStyle style;
        QByteArray numberFormat;
        lxw_format* format;
    };

    QString target;
    QString partial; // the file being written, renamed to the target when complete
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    // A workbook holds few distinct looks; a short list is the fastest lookup.
    std::vector<Format> formats;
    int cutCells = 0;
    QString writeError; // the first cell that could not be written

    lxw_format* format(const CellStyle& style, const QByteArray& numberFormat);
    void check(lxw_error result, int row, int col);
    bool finish(QString* error);
};

lxw_format* XlsxWriter::Impl::format(const CellStyle& style, const QByteArray& numberFormat) {
    // A linear search over the full CellStyle and the number format; a match reuses the
    // lxw_format, so repeated writes add no new formats.
    for (const Format& known : formats)
        if (known.style == style && known.numberFormat == numberFormat)
            return known.format;
    lxw_format* made = workbook_add_format(book);
    if (!style.fontName.isEmpty())
        format_set_font_name(made, style.fontName.toUtf8().constData());
    if (style.fontSize > 0)
        format_set_font_size(made, style.fontSize);
    if (style.bold)
        format_set_bold(made);
    if (style.align != HAlign::General)
        format_set_align(made, horizontal(style.align));
    // The vertical alignment is always set, Bottom included.
    format_set_align(made, vertical(style.valign));
    if (style.wrap)
        format_set_text_wrap(made);
    if (style.border)
        format_set_border(made, LXW_BORDER_THIN);
    if (!numberFormat.isEmpty())
        format_set_num_format(made, numberFormat.constData());
    formats.push_back({style, numberFormat, made});
    return made;
}

void XlsxWriter::Impl::check(lxw_error result, int row, int col) {
    // Later errors are ignored; the message names the 1-based row and column.
    if (result != LXW_NO_ERROR && writeError.isEmpty())
        writeError = QStringLiteral("第%1行第%2列：%3").arg(row).arg(col).arg(lxw_strerror(result));
}

bool XlsxWriter::Impl::finish(QString* error) {
    const lxw_error closed = workbook_close(book);
    // Set to null so that save reports the writer as spent and the destructor frees nothing more.
    book = nullptr;
    // A workbook that lacks a cell is not renamed over the target.
    QString reason = writeError;
    // A close error takes precedence over a cell error, and the rename runs only when both are
    // clear.
    if (closed != LXW_NO_ERROR)
        reason = QString::fromUtf8(lxw_strerror(closed));
    else if (reason.isEmpty() &&
             std::rename(nativePath(partial).constData(), nativePath(target).constData()) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    if (reason.isEmpty())
        return true;
    // On any failure the partial file goes, and the target is left as it was.
    QFile::remove(partial);
    if (error)
        *error = reason;
    return false;
}

XlsxWriter::XlsxWriter(const QString& fileName) : d(std::make_unique<Impl>()) {
    const QFileInfo info(fileName);
    d->target = info.absoluteFilePath();
    // "/data/out.xlsx" gives "/data/.out.xlsx.part".
    d->partial = info.absolutePath() + "/." + info.fileName() + ".part";
    d->book = workbook_new(nativePath(d->partial).constData());
    d->sheet = workbook_add_worksheet(d->book, nullptr);
}

XlsxWriter::~XlsxWriter() {
    // Reached only when save never ran; the workbook is freed without being written.
    if (d->book)
        lxw_workbook_free(d->book);
}

void XlsxWriter::write(int row, int col, const QString& text, const CellStyle& style) {
    // Numbers skip fittedText, since a matched number has at most 15 significant digits.
    if (const auto number = shownNumber(text)) {
        d->check(worksheet_write_number(d->sheet, row - 1, col - 1, number->value,
                                        d->format(style, number->format)),
                 row, col);
        return;
    }
    // An empty text fails the number pattern and lands here.
    d->check(worksheet_write_string(d->sheet, row - 1, col - 1,
                                    fittedText(text, d->cutCells).toUtf8().constData(), d->format(style, {})),
             row, col);
}

void XlsxWriter::writeText(int row, int col, const QString& text, const CellStyle& style) {
    d->check(worksheet_write_string(d->sheet, row - 1, col - 1,
                                    fittedText(text, d->cutCells).toUtf8().constData(), d->format(style, {})),
             row, col);
}

void XlsxWriter::merge(int firstRow, int firstCol, int lastRow, int lastCol, const QString& text,
                       const CellStyle& style) {
    // An error is reported at the range's first cell.
    d->check(worksheet_merge_range(d->sheet, firstRow - 1, firstCol - 1, lastRow - 1, lastCol - 1,
                                   fittedText(text, d->cutCells).toUtf8().constData(), d->format(style, {})),
             firstRow, firstCol);
}

int XlsxWriter::cutCells() const {
    return d->cutCells;
}

void XlsxWriter::setColumnWidth(int col, double width) {
    setColumnWidths(col, col, width);
}

void XlsxWriter::setColumnWidths(int firstCol, int lastCol, double width) {
    worksheet_set_column(d->sheet, firstCol - 1, lastCol - 1, width, nullptr);
}

void XlsxWriter::setRowHeight(int row, double points) {
    worksheet_set_row(d->sheet, row - 1, points, nullptr);
}

bool XlsxWriter::save(QString* error) {
    // After the first save the book is null, so a second save only reports this error.
    if (!d->book) {
        if (error)
            *error = QStringLiteral("the workbook was already saved");
        return false;
    }
    return d->finish(error);
}

} // namespace office
