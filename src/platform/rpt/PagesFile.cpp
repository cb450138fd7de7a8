/*
 * Stores a Document as compact JSON and reads it back, checking every value on the way in. Writer
 * turns each entry into an object and collects the fonts and images into file-wide tables that
 * entries refer to by index. writePages wraps the pages, paper conversion and tables with the
 * format name and version. readPages checks size and JSON syntax, then PagesReader walks the root
 * in a fixed order, reading fonts and images before pages because entries point into them. Reader
 * tracks a path such as "pages[2].entries[5].rect" and throws Refusal at the first bad value,
 * which readPages returns as a LayoutError, as it does for running out of memory.
 */
#include "platform/rpt/PagesFile.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <cmath>
#include <new>

namespace rpt {

namespace {

// ---- words of the format ----

const char* const bandKindWords[] = {"",       "title",   "pageHeader", "columnHeader",
                                     "detail", "summary", "pageFooter"};

// Reading casts an index in alignmentWords straight to HAlign, so these words and that array must
// follow the enum's order. Values outside the cases are written as "left".
QString alignmentWord(HAlign alignment) {
    switch (alignment) {
    case HAlign::Left:
        break;
    case HAlign::Center:
        return QStringLiteral("center");
    case HAlign::Right:
        return QStringLiteral("right");
    }
    return QStringLiteral("left");
}

// The reader turns a position in strokeStyleWords into StrokeStyle directly, so the words written
// here must match that array's order.
QString strokeStyleWord(StrokeStyle style) {
    switch (style) {
    case StrokeStyle::Solid:
        break;
    case StrokeStyle::Dash:
        return QStringLiteral("dash");
    case StrokeStyle::Dot:
        return QStringLiteral("dot");
    case StrokeStyle::DashDot:
        return QStringLiteral("dashDot");
    case StrokeStyle::DashDotDot:
        return QStringLiteral("dashDotDot");
    case StrokeStyle::None:
        return QStringLiteral("none");
    }
    return QStringLiteral("solid");
}

// An opaque colour is written as "#rrggbb" and any other as "#aarrggbb". Both fit the 16-character
// limit and the leading '#' that the reader's colour() demands.
QString colourWord(const QColor& colour) {
    return colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

// ---- writing ----

QJsonArray rectArray(const QRectF& rect) {
    // The order is left, top, width, height, which is the order rectValue reads back.
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// A null clip becomes JSON null, which the reader's clip() turns back into "no clip".
QJsonValue clipValue(const QRectF& clip) {
    return clip.isNull() ? QJsonValue() : QJsonValue(rectArray(clip));
}

QJsonObject fontObject(const PageFont& font) {
    return {{"family", font.family},      {"points", font.points},       {"bold", font.bold},
            {"italic", font.italic},      {"underline", font.underline}, {"strikeOut", font.strikeOut},
            {"charWidth", font.charWidth}};
}

QJsonObject strokeObject(const Stroke& pen) {
    return {{"colour", colourWord(pen.colour)}, {"width", pen.width}, {"style", strokeStyleWord(pen.style)}};
}

QJsonObject fillObject(const Fill& brush) {
    return {{"colour", colourWord(brush.colour)}, {"filled", brush.filled}};
}

// The PNG bytes are later stored as a base64 string in the file's images table.
QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One Writer serves a whole document, so its font and image tables span all pages and an index
// means the same thing on every page.
class Writer {
  public:
    // The kind-specific body comes first, then the tag fields are added to the same object. The
    // reader's entry() expects every entry to carry them.
    QJsonObject entry(const Entry& entry) {
        QJsonObject object = std::visit([this](const auto& e) { return body(e); }, entry);
        const EntryTag& tag = tagOf(entry);
        object.insert("band", tag.bandKind);
        object.insert("bandName", tag.bandName);
        object.insert("bandOrdinal", tag.bandOrdinal);
        object.insert("item", tag.itemName);
        return object;
    }

    // writePages reads these tables only after every entry has been written, because they grow as
    // entries are converted. Each item's position is its index.
    QJsonArray fonts;
    QJsonArray images;

  private:
    // Each line is stored as a four-item array of text, x, y and width, the layout textRun checks
    // for.
    QJsonObject body(const TextRun& run) {
        QJsonArray lines;
        for (const TextLine& line : run.lines)
            lines.append(QJsonArray{line.text, line.pos.x(), line.pos.y(), line.width});
        return {{"kind", "text"},
                {"font", fontIndex(run.font)},
                {"colour", colourWord(run.colour)},
                {"rect", rectArray(run.rect)},
                {"clip", clipValue(run.clip)},
                {"alignment", alignmentWord(run.alignment)},
                {"angle", run.angle},
                {"ascent", run.ascent},
                {"lineHeight", run.lineHeight},
                {"decoration", run.decoration},
                {"lines", lines}};
    }
    QJsonObject body(const LineEntry& line) {
        return {{"kind", "line"},
                {"from", QJsonArray{line.from.x(), line.from.y()}},
                {"to", QJsonArray{line.to.x(), line.to.y()}},
                {"pen", strokeObject(line.pen)},
                {"clip", clipValue(line.clip)}};
    }
    QJsonObject body(const RectEntry& rect) {
        return {{"kind", "rect"},
                {"rect", rectArray(rect.rect)},
                {"pen", strokeObject(rect.pen)},
                {"brush", fillObject(rect.brush)},
                {"clip", clipValue(rect.clip)}};
    }
    QJsonObject body(const EllipseEntry& ellipse) {
        return {{"kind", "ellipse"},
                {"rect", rectArray(ellipse.rect)},
                {"pen", strokeObject(ellipse.pen)},
                {"brush", fillObject(ellipse.brush)},
                {"clip", clipValue(ellipse.clip)}};
    }
    QJsonObject body(const ImageEntry& image) {
        return {{"kind", "image"},
                {"rect", rectArray(image.rect)},
                {"image", imageIndex(image.image)},
                {"clip", clipValue(image.clip)}};
    }

    // The search is linear by value equality, so runs with equal fonts share the index of the
    // first occurrence. The fonts array grows in step with fontList_.
    int fontIndex(const PageFont& font) {
        for (int i = 0; i < int(fontList_.size()); ++i)
            if (fontList_[std::size_t(i)] == font)
                return i;
        fontList_.push_back(font);
        fonts.append(fontObject(font));
        return int(fontList_.size()) - 1;
    }
    // Images are deduplicated by pointer, not by content. One shared image is stored once, but two
    // separate images with equal pixels are stored twice. A null image is stored as an empty
    // string, which readImages reads back as null.
    int imageIndex(const std::shared_ptr<const QImage>& image) {
        const QImage* key = image.get();
        auto found = imageIndexes_.constFind(key);
        if (found != imageIndexes_.constEnd())
            return *found;
        const int index = int(images.size());
        imageIndexes_.insert(key, index);
        images.append(QString::fromLatin1(image ? pngBytes(*image).toBase64() : QByteArray()));
        return index;
    }

    // The original fonts are kept next to their JSON form so that later runs can be compared
    // against them.
    std::vector<PageFont> fontList_;
    QHash<const QImage*, int> imageIndexes_;
};

// ---- reading ----

struct Refusal {
    // Refusals use -1 in the second field, as does the out-of-memory case in readPages, while JSON
    // syntax errors carry the parser's offset there.
    LayoutError error;
};

// Reads JSON values while keeping the object path of the value in hand, so
// every refusal names where it happened.
class Reader {
  public:
    // The path is captured before the throw, while every Step is still in place. Unwinding then
    // pops the steps. [[noreturn]] lets callers such as word() end without a return.
    [[noreturn]] void refuse(const QString& reason) const { throw Refusal{{reason, -1, path()}}; }

    QString path() const { return steps_.join(QString()); }

    // Enters a property or an array element for the length of a scope.
    class Step {
      public:
        // The first step and array indexes like "[3]" are added bare, and other names get a '.'.
        // "pages", "[2]", "entries", "[5]" therefore join to "pages[2].entries[5]".
        Step(Reader& reader, const QString& step) : reader_(reader) {
            reader_.steps_ << (reader_.steps_.isEmpty() || step.startsWith('[') ? step : '.' + step);
        }
        ~Step() { reader_.steps_.removeLast(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

      private:
        Reader& reader_;
    };

    // A missing property is reported with its own name in the path. Callers enter the name's step
    // after this call, so type errors are located the same way.
    QJsonValue required(const QJsonObject& object, const char* name) {
        const auto found = object.constFind(QLatin1String(name));
        if (found == object.constEnd()) {
            Step step(*this, QString::fromLatin1(name));
            refuse(QStringLiteral("缺少属性“%1”").arg(QLatin1String(name)));
        }
        return *found;
    }

    QJsonObject object(const QJsonObject& parent, const char* name) {
        const QJsonValue value = required(parent, name);
        Step step(*this, QString::fromLatin1(name));
        if (!value.isObject())
            refuse(QStringLiteral("应为对象"));
        return value.toObject();
    }

    // The count is checked before any element is read, so an oversized array is refused without
    // walking it.
    QJsonArray array(const QJsonObject& parent, const char* name, qsizetype limit) {
        const QJsonValue value = required(parent, name);
        Step step(*this, QString::fromLatin1(name));
        if (!value.isArray())
            refuse(QStringLiteral("应为数组"));
        const QJsonArray array = value.toArray();
        if (array.size() > limit)
            refuse(QStringLiteral("个数 %1 超过上限 %2").arg(array.size()).arg(limit));
        return array;
    }

    QString text(const QJsonObject& parent, const char* name, qsizetype limit = maxLineChars) {
        const QJsonValue value = required(parent, name);
        Step step(*this, QString::fromLatin1(name));
        return textValue(value, limit);
    }

    // The limit counts UTF-16 code units, as QString::size does.
    QString textValue(const QJsonValue& value, qsizetype limit = maxLineChars) {
        if (!value.isString())
            refuse(QStringLiteral("应为文字"));
        const QString result = value.toString();
        if (result.size() > limit)
            refuse(QStringLiteral("文字长 %1 超过上限 %2").arg(result.size()).arg(limit));
        return result;
    }

    // Only JSON true and false are accepted; 0 and 1 are refused.
    bool flag(const QJsonObject& parent, const char* name) {
        const QJsonValue value = required(parent, name);
        Step step(*this, QString::fromLatin1(name));
        if (!value.isBool())
            refuse(QStringLiteral("应为 true 或 false"));
        return value.toBool();
    }

    // A negative value where the range starts at zero or above gets its own message. With a range
    // of 0..10000, -3 reports "cannot be negative" and 20000 reports that it is out of range.
    double numberValue(const QJsonValue& value, double low, double high) {
        if (!value.isDouble())
            refuse(QStringLiteral("应为数"));
        const double number = value.toDouble();
        if (!std::isfinite(number) || number < low || number > high) {
            if (number < 0 && low >= 0)
                refuse(QStringLiteral("不能为负数"));
            refuse(QStringLiteral("数 %1 不在 %2 到 %3 之内")
                       .arg(number, 0, 'g', 12)
                       .arg(low, 0, 'g', 12)
                       .arg(high, 0, 'g', 12));
        }
        return number;
    }

    double number(const QJsonObject& parent, const char* name, double low, double high) {
        const QJsonValue value = required(parent, name);
        Step step(*this, QString::fromLatin1(name));
        return numberValue(value, low, high);
    }

    // The range is checked before the fraction, so the int conversion cannot overflow. 3.0 gives
    // 3, while 2.5 is refused.
    int integer(const QJsonObject& parent, const char* name, int low, int high) {
        const QJsonValue value = required(parent, name);
        Step step(*this, QString::fromLatin1(name));
        const double number = numberValue(value, low, high);
        if (number != std::floor(number))
            refuse(QStringLiteral("应为整数"));
        return int(number);
    }

    // The text step has already been left by now, so it is entered again to name the property. The
    // '#' requirement refuses colour names that QColor::fromString would otherwise accept.
    QColor colour(const QJsonObject& parent, const char* name) {
        const QString word = text(parent, name, 16);
        Step step(*this, QString::fromLatin1(name));
        const QColor result = QColor::fromString(word);
        if (!word.startsWith('#') || !result.isValid())
            refuse(QStringLiteral("颜色“%1”无效").arg(word));
        return result;
    }

    // Returns the word's position in the array, which callers turn into an enum or a switch case.
    template <std::size_t N>
    int word(const QJsonObject& parent, const char* name, const char* const (&words)[N]) {
        const QString value = text(parent, name, 64);
        for (std::size_t i = 0; i < N; ++i)
            if (value == QLatin1String(words[i]))
                return int(i);
        Step step(*this, QString::fromLatin1(name));
        refuse(QStringLiteral("未知的取值“%1”").arg(value));
    }

    // The array limit of 2 refuses longer arrays, and the size check refuses shorter ones.
    QPointF point(const QJsonObject& parent, const char* name) {
        const QJsonArray values = array(parent, name, 2);
        Step step(*this, QString::fromLatin1(name));
        if (values.size() != 2)
            refuse(QStringLiteral("应为两个数"));
        return {numberValue(values[0], -maxCoordinate, maxCoordinate),
                numberValue(values[1], -maxCoordinate, maxCoordinate)};
    }

    // The sign check comes first so that a negative width or height gets the specific message. A
    // non-number reads as 0 there, passes, and is then refused by numberValue.
    QRectF rectValue(const QJsonValue& value) {
        if (!value.isArray() || value.toArray().size() != 4)
            refuse(QStringLiteral("应为四个数：左、上、宽、高"));
        const QJsonArray values = value.toArray();
        const double x = numberValue(values[0], -maxCoordinate, maxCoordinate);
        const double y = numberValue(values[1], -maxCoordinate, maxCoordinate);
        if (values[2].toDouble() < 0 || values[3].toDouble() < 0)
            refuse(QStringLiteral("宽和高不能为负数"));
        return {x, y, numberValue(values[2], 0, maxCoordinate), numberValue(values[3], 0, maxCoordinate)};
    }

    QRectF rect(const QJsonObject& parent, const char* name) {
        const QJsonValue value = required(parent, name);
        Step step(*this, QString::fromLatin1(name));
        return rectValue(value);
    }

    // The property must be present, but null is allowed and means no clip.
    QRectF clip(const QJsonObject& parent) {
        const QJsonValue value = required(parent, "clip");
        if (value.isNull())
            return {};
        Step step(*this, QStringLiteral("clip"));
        return rectValue(value);
    }

  private:
    QStringList steps_;
};

// Readers cast these positions straight to HAlign and StrokeStyle, test orientation index 0 for
// portrait, and switch on the kind index. Reordering any of these arrays changes how files are
// read.
const char* const alignmentWords[] = {"left", "center", "right"};
const char* const strokeStyleWords[] = {"solid", "dash", "dot", "dashDot", "dashDotDot", "none"};
const char* const orientationWords[] = {"portrait", "landscape"};
const char* const entryKindWords[] = {"text", "line", "rect", "ellipse", "image"};

// Serves one document. fonts_ and images_ must be filled before any page is read, because entries
// refer to them by index.
class PagesReader {
  public:
    std::shared_ptr<const Document> document(const QJsonObject& root) {
        const QString format = r_.text(root, "format", 256);
        if (format != QLatin1String(pagesFormatName)) {
            Reader::Step step(r_, QStringLiteral("format"));
            r_.refuse(QStringLiteral("不是报表页面文件（格式为“%1”）").arg(format));
        }
        {
            // The version must be a whole number from 1 up to pagesVersion. 1.5 and 0 are refused,
            // and a newer file is refused with both version numbers in the message.
            const QJsonValue version = r_.required(root, "version");
            Reader::Step step(r_, QStringLiteral("version"));
            if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) ||
                version.toDouble() < 1)
                r_.refuse(QStringLiteral("版本号无效"));
            if (version.toDouble() > pagesVersion)
                r_.refuse(QStringLiteral("文件版本 %1 高于本程序能读的版本 %2")
                              .arg(version.toDouble())
                              .arg(pagesVersion));
        }
        const QString title = r_.text(root, "title");
        readFonts(r_.array(root, "fonts", maxEntriesPerPage));
        readImages(r_.array(root, "images", maxPagesImages));
        const PaperConversion conversion = readConversion(r_.object(root, "conversion"));
        const QJsonArray pageArray = r_.array(root, "pages", maxPages);
        std::vector<Page> pages;
        pages.reserve(std::size_t(pageArray.size()));
        // The step is entered after array() has left its own, so the path reads "pages[i]" for
        // each page.
        Reader::Step step(r_, QStringLiteral("pages"));
        for (qsizetype i = 0; i < pageArray.size(); ++i) {
            Reader::Step at(r_, QStringLiteral("[%1]").arg(i));
            if (!pageArray[i].isObject())
                r_.refuse(QStringLiteral("应为对象"));
            pages.push_back(page(pageArray[i].toObject()));
        }
        const Document document(title, std::move(pages));
        // The conversion is always read and checked, but it is applied only when active().
        return conversion.active() ? document.withConversion(conversion)
                                   : std::make_shared<const Document>(document);
    }

  private:
    // Fonts are appended in file order, so positions match the indexes Writer assigned.
    void readFonts(const QJsonArray& array) {
        Reader::Step step(r_, QStringLiteral("fonts"));
        for (qsizetype i = 0; i < array.size(); ++i) {
            Reader::Step at(r_, QStringLiteral("[%1]").arg(i));
            if (!array[i].isObject())
                r_.refuse(QStringLiteral("应为对象"));
            const QJsonObject object = array[i].toObject();
            PageFont font;
            font.family = r_.text(object, "family", 256);
            font.points = r_.number(object, "points", 0.5, 1000);
            font.bold = r_.flag(object, "bold");
            font.italic = r_.flag(object, "italic");
            font.underline = r_.flag(object, "underline");
            font.strikeOut = r_.flag(object, "strikeOut");
            font.charWidth = r_.number(object, "charWidth", 0, 10000);
            fonts_.push_back(font);
        }
    }

    // The string length is bounded before decoding: base64 needs 4 characters per 3 bytes, plus up
    // to 4 for the last group. A 3000-byte limit would allow 4004 characters. Characters outside
    // Latin-1 become '?', which the aborting decoder rejects.
    void readImages(const QJsonArray& array) {
        Reader::Step step(r_, QStringLiteral("images"));
        for (qsizetype i = 0; i < array.size(); ++i) {
            Reader::Step at(r_, QStringLiteral("[%1]").arg(i));
            if (!array[i].isString())
                r_.refuse(QStringLiteral("应为 base64 编码的 PNG 图片"));
            const QString base64 = array[i].toString();
            if (base64.size() > qsizetype(maxPagesImageBytes) / 3 * 4 + 4)
                r_.refuse(QStringLiteral("图片大于 %1 MB").arg(maxPagesImageBytes / 1024 / 1024));
            const auto decoded =
                QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                r_.refuse(QStringLiteral("图片不是有效的 base64 文字"));
            // An empty string stands for a null image, matching what Writer writes for one.
            if (decoded.decoded.isEmpty()) {
                images_.push_back(nullptr);
                continue;
            }
            QBuffer buffer;
            buffer.setData(decoded.decoded);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "PNG");
            // Only the PNG header is read at this point, so oversized dimensions are refused
            // before the pixels are decoded.
            const QSize size = reader.size();
            if (!size.isValid())
                r_.refuse(QStringLiteral("图片不是有效的 PNG"));
            if (size.width() > maxPagesImageSide || size.height() > maxPagesImageSide)
                r_.refuse(QStringLiteral("图片 %1×%2 像素超过上限 %3")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(maxPagesImageSide));
            QImage image;
            if (!reader.read(&image))
                r_.refuse(QStringLiteral("图片不是有效的 PNG"));
            images_.push_back(std::make_shared<const QImage>(std::move(image)));
        }
    }

    // Paper sizes of 0 are accepted here, while page sizes need at least 1.
    PaperConversion readConversion(const QJsonObject& object) {
        Reader::Step step(r_, QStringLiteral("conversion"));
        PaperConversion conversion;
        conversion.paper = r_.text(object, "paper", 64);
        conversion.paperWidth = r_.integer(object, "paperWidth", 0, maxPaperTenthMm);
        conversion.paperLength = r_.integer(object, "paperLength", 0, maxPaperTenthMm);
        conversion.scale = r_.number(object, "scale", 0.001, 1000);
        return conversion;
    }

    // The order of the reads decides which problem is reported first when several are present.
    Page page(const QJsonObject& object) {
        Page page;
        page.format.paperWidth = r_.integer(object, "paperWidth", 1, maxPaperTenthMm);
        page.format.paperLength = r_.integer(object, "paperLength", 1, maxPaperTenthMm);
        page.format.orientation = r_.word(object, "orientation", orientationWords) == 0
                                      ? QPageLayout::Portrait
                                      : QPageLayout::Landscape;
        page.format.topMargin = r_.integer(object, "topMargin", 0, maxPaperTenthMm);
        page.format.bottomMargin = r_.integer(object, "bottomMargin", 0, maxPaperTenthMm);
        page.format.leftMargin = r_.integer(object, "leftMargin", 0, maxPaperTenthMm);
        page.format.rightMargin = r_.integer(object, "rightMargin", 0, maxPaperTenthMm);
        const QJsonArray entries = r_.array(object, "entries", maxEntriesPerPage);
        page.entries.reserve(std::size_t(entries.size()));
        Reader::Step step(r_, QStringLiteral("entries"));
        for (qsizetype i = 0; i < entries.size(); ++i) {
            Reader::Step at(r_, QStringLiteral("[%1]").arg(i));
            if (!entries[i].isObject())
                r_.refuse(QStringLiteral("应为对象"));
            page.entries.push_back(entry(entries[i].toObject()));
        }
        return page;
    }

    // The tag fields are read for every kind before the kind-specific ones. Cases 0 to 3 follow
    // entryKindWords, and the only remaining index, 4, falls through to the image code.
    Entry entry(const QJsonObject& object) {
        const int kind = r_.word(object, "kind", entryKindWords);
        EntryTag tag;
        tag.bandKind = QLatin1String(bandKindWords[r_.word(object, "band", bandKindWords)]);
        tag.bandName = r_.text(object, "bandName", 256);
        tag.bandOrdinal = r_.integer(object, "bandOrdinal", 0, maxEntriesPerPage);
        tag.itemName = r_.text(object, "item", 256);
        switch (kind) {
        case 0:
            return textRun(object, tag);
        case 1:
            return LineEntry{tag, r_.point(object, "from"), r_.point(object, "to"), stroke(object),
                             r_.clip(object)};
        case 2:
            return RectEntry{tag, r_.rect(object, "rect"), stroke(object), fill(object), r_.clip(object)};
        case 3:
            return EllipseEntry{tag, r_.rect(object, "rect"), stroke(object), fill(object), r_.clip(object)};
        default:
            break;
        }
        const QRectF rect = r_.rect(object, "rect");
        const int index = r_.integer(object, "image", 0, maxPagesImages);
        // The integer limit only bounds the value. The index must also fall within the images
        // actually read, and an entry there may be null, which painting skips.
        if (index >= int(images_.size())) {
            Reader::Step step(r_, QStringLiteral("image"));
            r_.refuse(QStringLiteral("没有第 %1 张图片").arg(index));
        }
        return ImageEntry{tag, rect, images_[std::size_t(index)], r_.clip(object)};
    }

    TextRun textRun(const QJsonObject& object, const EntryTag& tag) {
        TextRun run;
        run.tag = tag;
        const int font = r_.integer(object, "font", 0, maxEntriesPerPage);
        // Fonts come earlier in the file than the pages, so every valid index is already in
        // fonts_.
        if (font >= int(fonts_.size())) {
            Reader::Step step(r_, QStringLiteral("font"));
            r_.refuse(QStringLiteral("没有第 %1 种字体").arg(font));
        }
        run.font = fonts_[std::size_t(font)];
        run.colour = r_.colour(object, "colour");
        run.rect = r_.rect(object, "rect");
        run.clip = r_.clip(object);
        run.alignment = HAlign(r_.word(object, "alignment", alignmentWords));
        // Angles are tenths of a degree, so 0 to 3599 covers one full turn.
        run.angle = r_.integer(object, "angle", 0, 3599);
        run.ascent = r_.number(object, "ascent", 0, maxCoordinate);
        run.lineHeight = r_.number(object, "lineHeight", 0, maxCoordinate);
        run.decoration = r_.flag(object, "decoration");
        const QJsonArray lines = r_.array(object, "lines", maxLinesPerRun);
        Reader::Step step(r_, QStringLiteral("lines"));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            Reader::Step at(r_, QStringLiteral("[%1]").arg(i));
            // toArray gives an empty array for a non-array, so isArray is tested as well, and the
            // size test catches wrong lengths.
            const QJsonArray line = lines[i].toArray();
            if (!lines[i].isArray() || line.size() != 4)
                r_.refuse(QStringLiteral("应为文字、左、上、宽四项"));
            run.lines.push_back({r_.textValue(line[0]),
                                 QPointF(r_.numberValue(line[1], -maxCoordinate, maxCoordinate),
                                         r_.numberValue(line[2], -maxCoordinate, maxCoordinate)),
                                 r_.numberValue(line[3], 0, maxCoordinate)});
        }
        return run;
    }

    // The pen step is entered after object() has left its own, giving paths such as
    // "pages[0].entries[3].pen.colour".
    Stroke stroke(const QJsonObject& parent) {
        const QJsonObject object = r_.object(parent, "pen");
        Reader::Step step(r_, QStringLiteral("pen"));
        Stroke pen;
        pen.colour = r_.colour(object, "colour");
        pen.width = r_.number(object, "width", 0, 10000);
        pen.style = StrokeStyle(r_.word(object, "style", strokeStyleWords));
        return pen;
    }

    Fill fill(const QJsonObject& parent) {
        const QJsonObject object = r_.object(parent, "brush");
        Reader::Step step(r_, QStringLiteral("brush"));
        Fill brush;
        brush.colour = r_.colour(object, "colour");
        brush.filled = r_.flag(object, "filled");
        return brush;
    }

    Reader r_;
    std::vector<PageFont> fonts_;
    std::vector<std::shared_ptr<const QImage>> images_;
};

} // namespace

// Every entry is written before the root is built, because Writer fills its font and image tables
// as it goes.
QByteArray writePages(const Document& document) {
    Writer writer;
    QJsonArray pages;
    for (int pageNo = 1; pageNo <= document.pageCount(); ++pageNo) {
        const Page& page = document.page(pageNo);
        QJsonArray entries;
        for (const Entry& entry : page.entries)
            entries.append(writer.entry(entry));
        pages.append(QJsonObject{
            {"paperWidth", page.format.paperWidth},
            {"paperLength", page.format.paperLength},
            {"orientation", page.format.orientation == QPageLayout::Landscape ? "landscape" : "portrait"},
            {"topMargin", page.format.topMargin},
            {"bottomMargin", page.format.bottomMargin},
            {"leftMargin", page.format.leftMargin},
            {"rightMargin", page.format.rightMargin},
            {"entries", entries},
        });
    }
    const PaperConversion& conversion = document.conversion();
    const QJsonObject root{
        {"format", pagesFormatName},
        {"version", pagesVersion},
        {"title", document.title()},
        {"conversion", QJsonObject{{"paper", conversion.paper},
                                   {"paperWidth", conversion.paperWidth},
                                   {"paperLength", conversion.paperLength},
                                   {"scale", conversion.scale}}},
        {"fonts", writer.fonts},
        {"images", writer.images},
        {"pages", pages},
    };
    // Compact output leaves out the indentation and line breaks that indented output would add.
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Empty or whitespace-only input, and input over the size limit, are refused before any parsing.
std::variant<std::shared_ptr<const Document>, LayoutError> readPages(const QByteArray& bytes) {
    if (bytes.trimmed().isEmpty())
        return LayoutError{QStringLiteral("文件是空的"), 0, QString()};
    if (bytes.size() > maxPagesFileBytes)
        return LayoutError{QStringLiteral("文件大于 %1 MB").arg(maxPagesFileBytes / 1024 / 1024), 0,
                           QString()};
    // The try block covers parsing too, so running out of memory while parsing a large file is
    // also returned as an error.
    try {
        QJsonParseError parsed;
        const QJsonDocument json = QJsonDocument::fromJson(bytes, &parsed);
        if (parsed.error != QJsonParseError::NoError)
            return LayoutError{QStringLiteral("不是有效的 JSON：%1").arg(parsed.errorString()), parsed.offset,
                               QString()};
        if (!json.isObject())
            return LayoutError{QStringLiteral("不是报表页面文件（应为 JSON 对象）"), 0, QString()};
        // A fresh PagesReader per call keeps one file's font and image tables out of the next.
        return PagesReader().document(json.object());
    } catch (const Refusal& refusal) {
        return refusal.error;
    } catch (const std::bad_alloc&) {
        return LayoutError{QStringLiteral("文件太大，内存不足"), -1, QString()};
    }
}

} // namespace rpt
