/*
 * Tests the pages file. writePages turns a prepared document into JSON bytes and readPages turns
 * them back, returning either a document or a LayoutError. A LayoutError carries a JSON path, a
 * reason and, for parse failures, a byte offset. The round-trip test checks equality, identical
 * rewritten bytes, identical rendering and a shared picture stored once. The refusal test starts
 * from a good file and damages one value at a time through changed, which parses the bytes,
 * rewrites one path with replaced and serialises the result again.
 */
#include "platform/rpt/PagesFile.h"
#include "platform/rpt/Output.h"

#include "PagesFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pagesfile {

// The value at a path of object keys and array indexes replaced, the rest
// left as it was.
QJsonValue replaced(const QJsonValue& value, QStringList path, const QJsonValue& with) {
    // Each call consumes one path step, and an empty path means the value itself is replaced. For
    // example, pages.0.entries with Undefined descends into pages, then into index 0, and then
    // removes entries.
    if (path.isEmpty())
        return with;
    const QString step = path.takeFirst();
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        // Inside an array the step is read as an index, and QString::toInt gives 0 for a step that
        // is not a number.
        const int index = step.toInt();
        array[index] = replaced(array[index], path, with);
        return array;
    }
    QJsonObject object = value.toObject();
    // On the last key, an undefined replacement deletes the key. This is how the cases produce a
    // missing field.
    if (path.isEmpty() && with.isUndefined()) {
        object.remove(step);
        return object;
    }
    object[step] = replaced(object[step], path, with);
    return object;
}

QByteArray changed(const QByteArray& bytes, const char* path, const QJsonValue& with) {
    // The dotted path is split into steps, so pages.1.entries.11 becomes four steps. Only the
    // fixture's good bytes are passed in, so the root is always an object.
    const QJsonValue root = QJsonDocument::fromJson(bytes).object();
    return QJsonDocument(replaced(root, QString::fromLatin1(path).split('.'), with).toObject()).toJson();
}

// Where the fixture keeps its entries (page 2, by position in the list).
constexpr const char* logoEntry = "pages.1.entries.0";
// Indices into page 2's entry list follow the order billPage pushes them: 0 is the logo, 1 the
// title, and 11 the rule under the first detail row (after two header texts, the frame, four
// heads, and the row's name and amount).
constexpr const char* titleEntry = "pages.1.entries.1";
constexpr const char* ruleEntry = "pages.1.entries.11";

// Appends a field below an entry path, so at(titleEntry, "kind") gives pages.1.entries.1.kind.
QByteArray at(const char* entry, const char* rest) {
    return QByteArray(entry) + '.' + rest;
}

TEST(PagesFile, WrittenPagesReadBackTheSameAndPaintTheSame) {
    // withConversion attaches an A4 conversion, so the conversion is written and read back as
    // well.
    const auto document =
        pagesfixture::billDocument()->withConversion({QStringLiteral("A4"), 2100, 2970, 1.41});
    const QByteArray bytes = rpt::writePages(*document);
    const auto read = rpt::readPages(bytes);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<const rpt::Document>>(read))
        << std::get<rpt::LayoutError>(read).message().toStdString();
    const rpt::Document& back = *std::get<std::shared_ptr<const rpt::Document>>(read);
    EXPECT_TRUE(back == *document);
    // Writing the read document must give the same bytes, so nothing is lost or reordered in the
    // round trip.
    EXPECT_EQ(rpt::writePages(back), bytes);
    // Rendering each page at 96 pixels per inch must give the same result from the read document
    // as from the source.
    for (int pageNo = 1; pageNo <= 2; ++pageNo)
        EXPECT_EQ(rpt::renderPage(back, pageNo, 96), rpt::renderPage(*document, pageNo, 96))
            << "page " << pageNo;
    // The logo of both pages is one picture in the file and after reading.
    EXPECT_EQ(QJsonDocument::fromJson(bytes).object()["images"].toArray().size(), 1);
    EXPECT_EQ(std::get<rpt::ImageEntry>(back.page(1).entries[0]).image,
              std::get<rpt::ImageEntry>(back.page(2).entries[0]).image);
}

TEST(PagesFile, DamagedInputIsRefusedWithWhatAndWhere) {
    const QByteArray good = rpt::writePages(*pagesfixture::billDocument());
    // Repeated A is valid base64, so this case can only be refused for its size, and the reason
    // must mention MB.
    const QByteArray hugeImage = QByteArray(30 * 1024 * 1024, 'A');
    // A line of 70000 characters, whose count the reason must name.
    const QString longLine(70000, QChar(u'药'));
    // Expected paths are written in bracketed form, such as pages[1].entries[1].rect, while
    // changed takes dotted paths. Failures before any field is reached carry an empty path.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* path;
        const char* reason; // a part of the reason
    } cases[] = {
        {"empty", "", "", "空"},
        {"blanks only", "  \n ", "", "空"},
        {"truncated", good.left(good.size() / 2), "", "JSON"},
        {"not JSON", "QRP\x01\x02", "", "JSON"},
        {"a JSON array", "[1, 2]", "", "对象"},
        {"a layout instead", changed(good, "format", "zq-report-layout"), "format", "zq-report-layout"},
        {"no format", changed(good, "format", QJsonValue::Undefined), "format", "缺少"},
        {"version 2", changed(good, "version", 2), "version", "2"},
        {"version 0", changed(good, "version", 0), "version", "版本"},
        {"no pages", changed(good, "pages", QJsonValue::Undefined), "pages", "缺少"},
        {"a page without entries", changed(good, "pages.0.entries", QJsonValue::Undefined),
         "pages[0].entries", "缺少"},
        {"paper of no width", changed(good, "pages.0.paperWidth", 0), "pages[0].paperWidth", "不在"},
        {"a negative margin", changed(good, "pages.1.leftMargin", -5), "pages[1].leftMargin", "负数"},
        {"an unknown entry kind", changed(good, at(titleEntry, "kind"), "arc"), "pages[1].entries[1].kind",
         "arc"},
        {"an unknown band kind", changed(good, at(titleEntry, "band"), "groupHeader"),
         "pages[1].entries[1].band", "groupHeader"},
        {"a negative width", changed(good, at(titleEntry, "rect"), QJsonArray{10, 10, -40, 18}),
         "pages[1].entries[1].rect", "负数"},
        {"a rectangle of three numbers", changed(good, at(titleEntry, "rect"), QJsonArray{10, 10, 40}),
         "pages[1].entries[1].rect", "四个数"},
        {"a number as text", changed(good, at(titleEntry, "angle"), "900"), "pages[1].entries[1].angle",
         "数"},
        {"an angle of a full turn", changed(good, at(titleEntry, "angle"), 3600), "pages[1].entries[1].angle",
         "3600"},
        {"a font not in the list", changed(good, at(titleEntry, "font"), 99), "pages[1].entries[1].font",
         "99"},
        {"a colour by name", changed(good, at(titleEntry, "colour"), "red"), "pages[1].entries[1].colour",
         "red"},
        {"a line of two items", changed(good, at(titleEntry, "lines.0"), QJsonArray{"销售", 1}),
         "pages[1].entries[1].lines[0]", "四项"},
        {"a line of 70000 characters", changed(good, at(titleEntry, "lines.0.0"), longLine),
         "pages[1].entries[1].lines[0]", "70000"},
        {"a pen of negative width", changed(good, at(ruleEntry, "pen.width"), -1),
         "pages[1].entries[11].pen.width", "负数"},
        {"a picture not in the list", changed(good, at(logoEntry, "image"), 3), "pages[1].entries[0].image",
         "3"},
        {"a picture that is no PNG",
         changed(good, "images.0", QString::fromLatin1(QByteArray("GIF89a").toBase64())), "images[0]", "PNG"},
        {"a picture of 30 MB", changed(good, "images.0", QString::fromLatin1(hugeImage)), "images[0]", "MB"},
        {"a font of no size", changed(good, "fonts.0.points", 0), "fonts[0].points", "不在"},
    };
    for (const auto& c : cases) {
        const auto read = rpt::readPages(c.bytes);
        // ASSERT stops at the first case that reads successfully, since std::get on the other
        // alternative would throw.
        ASSERT_TRUE(std::holds_alternative<rpt::LayoutError>(read)) << c.name;
        const rpt::LayoutError& error = std::get<rpt::LayoutError>(read);
        EXPECT_EQ(error.path, QString::fromUtf8(c.path)) << c.name << ": " << error.message().toStdString();
        EXPECT_TRUE(error.reason.contains(QString::fromUtf8(c.reason)))
            << c.name << ": " << error.message().toStdString();
    }
    // A parse error says where the text stops making sense.
    const auto truncated = rpt::readPages(good.left(100));
    // The input is cut at 100 bytes, so the reported offset must lie past 90, near the cut.
    EXPECT_GT(std::get<rpt::LayoutError>(truncated).offset, 90);
}

} // namespace pagesfile
