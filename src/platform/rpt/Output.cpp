/*
 * Draws prepared report pages through a QPainter, then uses that drawing to write PDF files and
 * PNG images, and reads the pages' texts back. paintPage does the drawing for every output. It
 * scales the painter by the caller's scale times the document's output scale, then passes each
 * page entry to the Painting visitor, which sets pen, brush and an optional clip for that entry.
 * renderPage and writePdf get their scale from the device resolution divided by pixelsPerInch.
 * pageText filters and sorts the text runs of a page, and bandTexts and itemText group or filter
 * its result.
 */
#include "platform/rpt/Output.h"

#include "platform/rpt/TextLayout.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <map>

namespace rpt {

namespace {

// None, and any value outside the listed cases, falls through to Qt::NoPen.
Qt::PenStyle qtPenStyle(StrokeStyle style) {
    switch (style) {
    case StrokeStyle::Solid:
        return Qt::SolidLine;
    case StrokeStyle::Dash:
        return Qt::DashLine;
    case StrokeStyle::Dot:
        return Qt::DotLine;
    case StrokeStyle::DashDot:
        return Qt::DashDotLine;
    case StrokeStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case StrokeStyle::None:
        break;
    }
    return Qt::NoPen;
}

// Flat caps end a line exactly at its endpoints, instead of reaching half the pen width past them,
// so rules meet frames without overshoot.
QPen qtPen(const Stroke& pen) {
    if (pen.style == StrokeStyle::None)
        return Qt::NoPen;
    QPen result(pen.colour, pen.width, qtPenStyle(pen.style));
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
    return result;
}

// An unfilled brush gives Qt::NoBrush, so rectangles and ellipses draw only their outline.
QBrush qtBrush(const Fill& brush) {
    return brush.filled ? QBrush(brush.colour) : QBrush(Qt::NoBrush);
}

// Saves the painter and clips it to a clip rectangle, when there is one.
class ClipScope {
  public:
    // A null clip rectangle leaves painter_ null, so neither save nor restore happens.
    // IntersectClip combines with any clip already on the painter, so a clip can only narrow the
    // drawn area.
    ClipScope(QPainter& painter, const QRectF& clip) : painter_(clip.isNull() ? nullptr : &painter) {
        if (!painter_)
            return;
        painter_->save();
        painter_->setClipRect(clip, Qt::IntersectClip);
    }
    // Restoring also reverts the pen and brush set inside the scope. Without a clip they stay set
    // on the painter for the next entry.
    ~ClipScope() {
        if (painter_)
            painter_->restore();
    }
    // Copying is deleted so that each save is matched by exactly one restore.
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

  private:
    QPainter* painter_;
};

// Whether a run's text stays inside its clip rectangle, so that clipping can
// be left out: a clip costs time on every device and bytes in a PDF.
bool insideClip(const TextRun& run) {
    // Rotated runs are always clipped, because an unrotated line box does not describe where
    // rotated glyphs fall. For example, a clip of (0, 0, 100, 20) holds a line at (2, 2) with
    // width 90 and lineHeight 16, so no clip is needed.
    if (run.clip.isNull())
        return true;
    if (run.angle != 0)
        return false;
    for (const TextLine& line : run.lines)
        if (!line.text.isEmpty() && !run.clip.contains(QRectF(line.pos, QSizeF(line.width, run.lineHeight))))
            return false;
    return true;
}

void paintText(QPainter& painter, const TextRun& run) {
    // A null rectangle tells ClipScope to skip clipping when every line already fits.
    ClipScope scope(painter, insideClip(run) ? QRectF() : run.clip);
    const QFont font = drawingFont(run.font);
    if (painter.font() != font)
        painter.setFont(font);
    painter.setPen(run.colour);
    // Each line is drawn in the font's measuring size, scaled down to the
    // page: the glyphs land where the line was measured on every device.
    const QTransform page = painter.transform();
    for (const TextLine& line : run.lines) {
        if (line.text.isEmpty())
            continue;
        QTransform at = QTransform::fromTranslate(line.pos.x(), line.pos.y());
        if (run.angle != 0)
            at.rotate(-run.angle / 10.0);
        // drawText at (0, 0) puts the baseline at the origin, and the ascent moves it down from
        // the line's top edge.
        at.translate(0, run.ascent);
        at.scale(1 / fontScale, 1 / fontScale);
        // In at * page, the line's transform applies first and the page scale second.
        painter.setTransform(at * page);
        painter.drawText(QPointF(0, 0), line.text);
    }
    // Without this, later entries would be drawn in the last line's transform.
    painter.setTransform(page);
}

struct Painting {
    QPainter& painter;

    void operator()(const TextRun& run) const { paintText(painter, run); }
    void operator()(const LineEntry& line) const {
        ClipScope scope(painter, line.clip);
        painter.setPen(qtPen(line.pen));
        painter.drawLine(line.from, line.to);
    }
    void operator()(const RectEntry& rect) const {
        ClipScope scope(painter, rect.clip);
        painter.setPen(qtPen(rect.pen));
        painter.setBrush(qtBrush(rect.brush));
        painter.drawRect(rect.rect);
    }
    void operator()(const EllipseEntry& ellipse) const {
        ClipScope scope(painter, ellipse.clip);
        // Antialiasing is only for curves. It is switched off again because paintPage keeps rules
        // and frames unsmoothed.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(qtPen(ellipse.pen));
        painter.setBrush(qtBrush(ellipse.brush));
        painter.drawEllipse(ellipse.rect);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    void operator()(const ImageEntry& image) const {
        // A missing or null image draws nothing, and the check runs before any clip is set up.
        if (!image.image || image.image->isNull())
            return;
        ClipScope scope(painter, image.clip);
        painter.drawImage(image.rect, *image.image);
    }
};

// Clamps the range in place through the references. On a 5-page document, 0..99 becomes 1..5,
// while 7..9 becomes 7..5 and fails. A document with no pages always fails.
bool validRange(const Document& document, int& first, int& last, QString* error) {
    first = std::max(first, 1);
    last = std::min(last, document.pageCount());
    if (first <= last)
        return true;
    if (error)
        *error = QStringLiteral("没有要输出的页");
    return false;
}

// "%1" in the pattern is replaced by the page number. Otherwise "-n" goes before the last
// extension, so "out/report.png" gives "out/report-3.png" for page 3 and "report" gives
// "report-3".
QString imageName(const QString& pattern, int pageNo) {
    if (pattern.contains(QLatin1String("%1")))
        return pattern.arg(pageNo);
    const QFileInfo info(pattern);
    const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    const QString stem = pattern.left(pattern.size() - suffix.size());
    return stem + QStringLiteral("-%1").arg(pageNo) + suffix;
}

// Tops are compared exactly, so runs whose tops differ by a fraction of a pixel are ordered by top
// rather than by left.
bool readingOrder(const TextRun& a, const TextRun& b) {
    if (a.rect.top() != b.rect.top())
        return a.rect.top() < b.rect.top();
    return a.rect.left() < b.rect.left();
}

} // namespace

// An out-of-range page leaves the painter untouched. save and restore return the caller's hints
// and transform afterwards.
void paintPage(QPainter& painter, const Document& document, int pageNo, double scale) {
    if (pageNo < 1 || pageNo > document.pageCount())
        return;
    painter.save();
    // Rules and frames sharp, text and pictures smooth.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double factor = scale * document.outputScale();
    painter.scale(factor, factor);
    const Painting painting{painter};
    for (const Entry& entry : document.page(pageNo).entries)
        std::visit(painting, entry);
    painter.restore();
}

QImage renderPage(const Document& document, int pageNo, int dpi) {
    if (pageNo < 1 || pageNo > document.pageCount() || dpi <= 0)
        return {};
    const double scale = dpi / pixelsPerInch;
    const QSizeF size = document.outputSizePixels(pageNo) * scale;
    // Format_RGB32 has no alpha channel, and the white fill is what shows wherever the page draws
    // nothing.
    QImage image(int(std::lround(size.width())), int(std::lround(size.height())), QImage::Format_RGB32);
    image.fill(Qt::white);
    // 300 dpi gives 300 / 0.0254 ≈ 11811 dots per metre. This is stored so that the saved PNG
    // records its resolution.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    paintPage(painter, document, pageNo, scale);
    return image;
}

// The first page's layout must be set before painting begins. Each later page sets its layout
// before newPage, so every page can use its own paper.
bool writePdf(const Document& document, const QString& fileName, int first, int last, QString* error) {
    if (!validRange(document, first, last, error))
        return false;
    QPdfWriter writer(fileName);
    writer.setTitle(document.title());
    writer.setPageLayout(paperLayout(document, first));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("无法写入文件 %1").arg(fileName);
        return false;
    }
    const double scale = writer.resolution() / pixelsPerInch;
    for (int pageNo = first; pageNo <= last; ++pageNo) {
        if (pageNo > first) {
            writer.setPageLayout(paperLayout(document, pageNo));
            writer.newPage();
        }
        paintPage(painter, document, pageNo, scale);
    }
    // Failure to end means the file could not be finished, and it is reported the same way as
    // failure to open.
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("无法写入文件 %1").arg(fileName);
        return false;
    }
    return true;
}

bool writeImages(const Document& document, const QString& pattern, int dpi, int first, int last,
                 QString* error) {
    if (!validRange(document, first, last, error))
        return false;
    // The range is checked before the resolution, so an empty range is reported first. The 2400
    // dpi cap bounds the size of each image.
    if (dpi <= 0 || dpi > 2400) {
        if (error)
            *error = QStringLiteral("分辨率 %1 dpi 无效").arg(dpi);
        return false;
    }
    for (int pageNo = first; pageNo <= last; ++pageNo) {
        const QString name = imageName(pattern, pageNo);
        // Writing stops at the first page that cannot be saved, and images already written stay on
        // disk.
        if (!renderPage(document, pageNo, dpi).save(name, "PNG")) {
            if (error)
                *error = QStringLiteral("无法写入文件 %1").arg(name);
            return false;
        }
    }
    return true;
}

std::vector<TextRun> pageText(const Document& document, int pageNo) {
    std::vector<TextRun> runs;
    if (pageNo < 1 || pageNo > document.pageCount())
        return runs;
    for (const Entry& entry : document.page(pageNo).entries)
        if (const auto* run = std::get_if<TextRun>(&entry); run && !run->decoration)
            runs.push_back(*run);
    // The stable sort keeps runs at the same position in the order they appear on the page.
    std::stable_sort(runs.begin(), runs.end(), readingOrder);
    return runs;
}

// Every entry, not only text, creates its band's record, so a band with only lines or pictures
// still appears with no texts. Kind and name come from the last entry with that ordinal, and the
// map yields the bands by ascending ordinal.
std::vector<BandText> bandTexts(const Document& document, int pageNo) {
    std::map<int, BandText> bands;
    if (pageNo < 1 || pageNo > document.pageCount())
        return {};
    for (const Entry& entry : document.page(pageNo).entries) {
        const EntryTag& tag = tagOf(entry);
        BandText& band = bands[tag.bandOrdinal];
        band.bandKind = tag.bandKind;
        band.bandName = tag.bandName;
        band.bandOrdinal = tag.bandOrdinal;
    }
    for (const TextRun& run : pageText(document, pageNo))
        bands[run.tag.bandOrdinal].texts << run.text();
    std::vector<BandText> result;
    for (auto& [ordinal, band] : bands)
        result.push_back(std::move(band));
    return result;
}

// Matching is exact. An invalid page gives an empty list through pageText.
QStringList itemText(const Document& document, int pageNo, const QString& itemName) {
    QStringList texts;
    for (const TextRun& run : pageText(document, pageNo))
        if (run.tag.itemName == itemName)
            texts << run.text();
    return texts;
}

// Sizes are in tenths of a millimetre, so 2100 × 2970 becomes 210 × 297 mm. ExactMatch keeps that
// size instead of snapping to a nearby standard paper. A conversion replaces the size but not the
// page's orientation. pageNo is not range-checked here, so callers pass a page already known to
// exist.
QPageLayout paperLayout(const Document& document, int pageNo) {
    const PageFormat& format = document.page(pageNo).format;
    const PaperConversion& conversion = document.conversion();
    const int width = conversion.active() ? conversion.paperWidth : format.paperWidth;
    const int length = conversion.active() ? conversion.paperLength : format.paperLength;
    const QPageSize size(QSizeF(width / 10.0, length / 10.0), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    QPageLayout layout(size, format.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // Zero margins with FullPageMode put the painter's origin at the paper's corner.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

} // namespace rpt
