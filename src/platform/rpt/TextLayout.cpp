#include "platform/rpt/TextLayout.h"

#include "platform/rpt/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <memory>

namespace rpt {

size_t qHash(const PageFont& font, size_t seed) {
    return qHashMulti(seed, font.family, font.points, font.bold, font.italic, font.underline, font.strikeOut,
                      font.charWidth);
}

namespace {

// Fonts and their metrics are kept per thread: painting runs on worker
// threads and QFontMetricsF is not meant to be shared between threads.
struct Measured {
    QFont font;
    QFontMetricsF metrics;
    // Widths of texts measured before: a report repeats its captions, units
    // and many values on every row. Per thread like the rest, and bounded.
    mutable QHash<QString, double> widths;
};

// The installed families, read once; the layout families' stand-ins are
// registered with Qt before the first font is made, so that a glyph missing
// from the chosen face falls back along the same table.
const QStringList& layoutFamilies() {
    static const QStringList families = [] {
        installFontSubstitutions();
        return QFontDatabase::families();
    }();
    return families;
}

QFont resolvedFont(const QString& design) {
    QFont font(printFamily(design, layoutFamilies()));
    QStringList families{font.family()};
    for (const FontMapping& row : fontTable())
        if (row.design.compare(design, Qt::CaseInsensitive) == 0)
            families += row.installed;
    families.removeDuplicates();
    font.setFamilies(families);
    return font;
}

const Measured& measured(const PageFont& wanted) {
    thread_local QHash<PageFont, std::shared_ptr<const Measured>> cache;
    auto found = cache.constFind(wanted);
    if (found != cache.constEnd())
        return **found;
    QFont font = resolvedFont(wanted.family);
    font.setPixelSize(std::max(1, int(std::lround(wanted.points * pixelsPerInch / 72.0 * fontScale))));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (wanted.charWidth > 0) {
        const double natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0)
            font.setStretch(
                std::clamp(int(std::lround(wanted.charWidth * fontScale / natural * 100)), 1, 4000));
    }
    auto entry = std::make_shared<const Measured>(Measured{font, QFontMetricsF(font), {}});
    cache.insert(wanted, entry);
    return *entry;
}

double advance(const Measured& m, const QString& text) {
    if (const auto found = m.widths.constFind(text); found != m.widths.constEnd())
        return *found;
    const double width = m.metrics.horizontalAdvance(text) / fontScale;
    constexpr qsizetype remembered = 8192;
    if (m.widths.size() >= remembered)
        m.widths.clear();
    m.widths.insert(text, width);
    return width;
}

QString trimmedEnd(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// The breaks a line may take inside a paragraph (after blanks, between
// Chinese characters), and the character boundaries for a word too wide for
// its line.
std::vector<qsizetype> boundaries(QTextBoundaryFinder::BoundaryType type, const QString& text) {
    std::vector<qsizetype> result;
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary())
        if (at > 0)
            result.push_back(at);
    return result;
}

void breakParagraph(const Measured& m, double width, const QString& paragraph, std::vector<BrokenLine>& out) {
    const std::vector<qsizetype> breaks = boundaries(QTextBoundaryFinder::Line, paragraph);
    qsizetype start = 0;
    std::size_t next = 0;
    constexpr double slack = 1e-6;
    while (start < paragraph.size()) {
        qsizetype fit = start;
        double fitWidth = 0;
        while (next < breaks.size()) {
            const QString candidate = trimmedEnd(paragraph.mid(start, breaks[next] - start));
            const double w = advance(m, candidate);
            if (w > width + slack)
                break;
            fit = breaks[next];
            fitWidth = w;
            ++next;
        }
        if (fit == start) {
            // Not even one word fits: break it between characters, at least
            // one character to a line so the text always moves on.
            const qsizetype wordEnd = next < breaks.size() ? breaks[next] : paragraph.size();
            const QString word = paragraph.mid(start, wordEnd - start);
            qsizetype cut = 0;
            double cutWidth = 0;
            for (qsizetype at : boundaries(QTextBoundaryFinder::Grapheme, word)) {
                const double w = advance(m, word.left(at));
                if (cut > 0 && w > width + slack)
                    break;
                cut = at;
                cutWidth = w;
            }
            out.push_back({word.left(cut), cutWidth});
            start += cut;
            if (start >= wordEnd)
                ++next;
            continue;
        }
        out.push_back({trimmedEnd(paragraph.mid(start, fit - start)), fitWidth});
        start = fit;
    }
}

} // namespace

QFont drawingFont(const PageFont& font) {
    return measured(font).font;
}

FontMetricsPx fontMetrics(const PageFont& font) {
    const Measured& m = measured(font);
    return {m.metrics.ascent() / fontScale, m.metrics.descent() / fontScale, m.metrics.height() / fontScale};
}

double textWidth(const PageFont& font, const QString& text) {
    return advance(measured(font), text);
}

std::vector<BrokenLine> breakLines(const PageFont& font, double width, const QString& text, bool wordWrap) {
    const Measured& m = measured(font);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    std::vector<BrokenLine> lines;
    if (!text.contains('\n') && !text.contains('\r') && (!wordWrap || text.isEmpty())) {
        lines.push_back({text, advance(m, text)});
        return lines;
    }
    for (const QString& paragraph : text.split(lineEnd)) {
        if (!wordWrap || paragraph.isEmpty()) {
            lines.push_back({paragraph, advance(m, paragraph)});
            continue;
        }
        breakParagraph(m, width, paragraph, lines);
    }
    return lines;
}

TextRun layoutText(const PageFont& font, const QRectF& box, const QString& text, HAlign alignment,
                   bool wordWrap) {
    const FontMetricsPx metrics = fontMetrics(font);
    TextRun run;
    run.font = font;
    run.rect = box;
    run.alignment = alignment;
    run.ascent = metrics.ascent;
    run.lineHeight = metrics.lineHeight;
    double y = box.top();
    for (const BrokenLine& line : breakLines(font, box.width(), text, wordWrap)) {
        double x = box.left();
        if (alignment == HAlign::Right)
            x = box.right() - line.width;
        else if (alignment == HAlign::Center)
            x = box.left() + (box.width() - line.width) / 2;
        run.lines.push_back({line.text, QPointF(x, y), line.width});
        y += metrics.lineHeight;
    }
    return run;
}

} // namespace rpt
