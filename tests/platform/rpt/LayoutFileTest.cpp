/*
 * Tests the JSON layout file. writeLayout turns a Report into bytes, and readLayout returns either
 * a Report or a LayoutError with a reason, an object path and a byte offset. everything builds a
 * layout with one band of each kind and one item of each kind, each property set away from its
 * default. That layout is round-tripped and also damaged in many ways. Damage is made either by
 * editing the parsed JSON and writing it compactly, or by splicing bytes into the written text for
 * inputs too large to build as JSON.
 */
#include "platform/rpt/LayoutFile.h"
#include "platform/rpt/Report.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace layoutfiletest {

rpt::Font oddFont(int n) {
    // The size grows with n so each band and item gets a different font; every flag is set.
    return {QStringLiteral("黑体"), 10.5 + n, true, true, true, true};
}

rpt::Frame oddFrame() {
    return {true, true, true, true, QColor(0x12, 0x34, 0x56), 2.5, rpt::LineStyle::DashDot};
}

// Every common property away from its default.
template <class T> T odd(const QString& name, int n) {
    T item;
    item.name = name;
    // left is negative here and is accepted, while a negative width is refused in the
    // damaged-input test.
    item.left = -5000 + n;
    item.top = 3.25 + n;
    item.width = 120.5 + n;
    item.height = 18 + n;
    item.font = oddFont(n);
    item.parentFont = false;
    item.fontColor = QColor(0x80, 0x10, 0x20);
    // An alpha of 0x7f checks that a colour's transparency also survives the round trip.
    item.fillColor = QColor(0x20, 0x30, 0x40, 0x7f);
    item.transparent = false;
    item.alignment = rpt::Alignment::Right;
    // Flipping the defaults keeps these away from their default whatever the defaults are.
    item.autoSize = !item.autoSize;
    item.wordWrap = !item.wordWrap;
    item.frame = oddFrame();
    item.zOrder = 7 + n;
    return item;
}

// Encodes a solid colour picture as PNG in memory. It makes both the 3 × 2 picture and the 20001 ×
// 1 one that is too big.
QByteArray pngOf(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(200, 10, 10));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// A layout holding every band kind and every item kind, every property set
// to a value that is not its default.
rpt::Report everything() {
    rpt::Report report;
    report.name = QStringLiteral("QuickRepOut_21");
    report.title = QStringLiteral("销售出库单");
    report.page.setCustom(2410, 1397);
    report.page.orientation = rpt::Orientation::Landscape;
    report.page.topMargin = 52.5;
    report.page.bottomMargin = 40;
    report.page.leftMargin = 61;
    report.page.rightMargin = 30;
    report.page.columns = 3;
    report.page.columnSpace = 12;
    report.units = rpt::Units::Characters;
    report.font = oddFont(0);
    report.frame = oddFrame();
    report.pageHeaderOnFirstPage = false;
    report.pageFooterOnLastPage = false;
    report.printIfEmpty = false;
    report.dataSourceName = QStringLiteral("ADOQueryOut");

    // One band of each kind, since a second band of a kind is refused.
    const rpt::BandKind kinds[] = {rpt::BandKind::Title,        rpt::BandKind::PageHeader,
                                   rpt::BandKind::ColumnHeader, rpt::BandKind::Detail,
                                   rpt::BandKind::Summary,      rpt::BandKind::PageFooter};
    int n = 0;
    for (rpt::BandKind kind : kinds) {
        rpt::Band band;
        band.name = QStringLiteral("Band%1").arg(n);
        band.kind = kind;
        band.height = 24.5 + n;
        band.font = oddFont(n);
        band.color = QColor(0xee, 0xdd, 0xcc);
        band.frame = oddFrame();
        report.bands.push_back(band);
        ++n;
    }
    // Items are pushed in the order of the Item variant's alternatives, because the round-trip
    // test expects item i to hold alternative i.
    auto& items = report.bands[3].items;
    auto label = odd<rpt::Label>("lTitle", 1);
    // A quote and a newline check that the writer escapes them and the reader restores them.
    label.caption = QStringLiteral("出库单 \"引号\"\n第二行");
    items.push_back(label);
    auto data = odd<rpt::DataText>("lMaterial_Name", 2);
    data.dataField = QStringLiteral("商品名称");
    items.push_back(data);
    auto sum = odd<rpt::Expr>("eSum", 3);
    // A sum of one column is the only expression form the reader accepts.
    sum.expression = QStringLiteral("SUM(ADOQueryRpt.CurOut_Amt)");
    sum.resultType = rpt::ResultType::Chinese;
    sum.mask = QStringLiteral("#,##0.00");
    sum.designCaption = QStringLiteral("大写合计");
    items.push_back(sum);
    auto sys = odd<rpt::SysData>("QRSysData2_21", 4);
    sys.kind = rpt::SysDataKind::PageCount;
    sys.text = QStringLiteral("共");
    items.push_back(sys);
    auto shape = odd<rpt::Shape>("sLine", 5);
    shape.kind = rpt::ShapeKind::LeftAndRightLines;
    shape.pen = {QColor(1, 2, 3), 3, rpt::LineStyle::Dot};
    shape.brush = {QColor(4, 5, 6), rpt::BrushStyle::Clear};
    items.push_back(shape);
    auto image = odd<rpt::Image>("iLogo", 6);
    image.png = pngOf(3, 2);
    image.stretch = true;
    items.push_back(image);
    auto dbImage = odd<rpt::DbImage>("iPhoto", 7);
    dbImage.dataField = QStringLiteral("Photo");
    dbImage.stretch = true;
    items.push_back(dbImage);
    auto rich = odd<rpt::RichText>("rMemo", 8);
    rich.addLine(QStringLiteral("第一行"));
    rich.addLine(QStringLiteral("second line"));
    items.push_back(rich);
    auto rotated = odd<rpt::RotatedLabel>("lArt", 9);
    // 900 is within the 0 to 3599 range the reader allows.
    rotated.angle = 900;
    rotated.fontWidth = 12;
    rotated.fontHeight = 30;
    rotated.xAspectRatio = 900;
    rotated.yAspectRatio = 1100;
    rotated.autoFit = true;
    rotated.textStyle = rpt::TextStyle::Shadow;
    rotated.shadowColor = QColor(9, 9, 9);
    rotated.shadowDepth = 5;
    rotated.caption = QStringLiteral("艺术字");
    items.push_back(rotated);
    return report;
}

QJsonObject parsed(const QByteArray& bytes) {
    // Invalid bytes give a null document and so an empty object.
    return QJsonDocument::fromJson(bytes).object();
}

TEST(LayoutFile, EveryBandAndItemKindSurvivesARoundTripByteForByte) {
    const QByteArray first = rpt::writeLayout(everything());
    const auto read = rpt::readLayout(first);
    ASSERT_TRUE(std::holds_alternative<rpt::Report>(read))
        << std::get<rpt::LayoutError>(read).message().toStdString();
    const rpt::Report& report = std::get<rpt::Report>(read);
    // Writing what was read must give the same bytes, so the writer is deterministic and the
    // reader loses nothing it writes.
    EXPECT_EQ(rpt::writeLayout(report).toStdString(), first.toStdString());

    // The values themselves came back, not only the text.
    EXPECT_EQ(report.page, everything().page);
    ASSERT_EQ(report.bands.size(), 6u);
    EXPECT_EQ(report.bands[5].kind, rpt::BandKind::PageFooter);
    const auto& items = report.bands[3].items;
    // One item per alternative means every item kind is present.
    ASSERT_EQ(items.size(), std::variant_size_v<rpt::Item>);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].index(), i) << "item " << i << " came back as another kind";
    EXPECT_EQ(std::get<rpt::Label>(items[0]).caption, QStringLiteral("出库单 \"引号\"\n第二行"));
    EXPECT_EQ(std::get<rpt::Label>(items[0]).fillColor, QColor(0x20, 0x30, 0x40, 0x7f));
    EXPECT_EQ(std::get<rpt::Image>(items[5]).picture().size(), QSize(3, 2));
    EXPECT_EQ(std::get<rpt::RichText>(items[7]).text, QStringLiteral("第一行\nsecond line"));
    EXPECT_EQ(std::get<rpt::RotatedLabel>(items[8]).textStyle, rpt::TextStyle::Shadow);
    // A design caption is written only when there is one.
    EXPECT_EQ(std::get<rpt::Expr>(items[2]).designCaption, QStringLiteral("大写合计"));
    EXPECT_TRUE(std::get<rpt::DataText>(items[1]).designCaption.isEmpty());
    // An empty design caption leaves no key at all, while every other property is always written.
    EXPECT_FALSE(first.contains("\"designCaption\": \"\""));

    // Every property is written: a default-made item carries as many
    // properties as the odd one.
    rpt::Report plain;
    plain.bands.push_back({});
    plain.bands[0].items.push_back(rpt::RotatedLabel{});
    // at() past the end yields an undefined value, whose toObject is empty, so a missing item
    // shows as an empty key list.
    const auto itemOf = [](const QByteArray& bytes, int band, int item) {
        const QJsonObject report = parsed(bytes).value("report").toObject();
        return report.value("bands")
            .toArray()
            .at(band)
            .toObject()
            .value("items")
            .toArray()
            .at(item)
            .toObject();
    };
    const QJsonObject oddItem = itemOf(first, 3, 8);
    const QJsonObject plainItem = itemOf(rpt::writeLayout(plain), 0, 0);
    // keys() is sorted, so the comparison ignores the order in which properties were written.
    EXPECT_EQ(plainItem.keys(), oddItem.keys());
}

// A valid layout changed by `edit`, as JSON text.
QByteArray edited(const std::function<void(QJsonObject& root)>& edit) {
    // Compact output changes the byte positions, so errors in these inputs are measured against
    // compact text.
    QJsonObject root = parsed(rpt::writeLayout(everything()));
    edit(root);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// A valid layout with the text of the first property `key` replaced by
// `content` in the bytes themselves: big inputs are made without building
// them as JSON.
QByteArray withText(const char* key, const char* was, const QByteArray& content) {
    // The indented writer output is searched for the text "key": "was, so the match depends on the
    // written spacing. was selects the right occurrence of a key that appears more than once, such
    // as the rich text's text.
    QByteArray bytes = rpt::writeLayout(everything());
    const QByteArray opening = QByteArray("\"") + key + "\": \"" + was;
    // start lands just after the value's opening quote. With was "" it is simply the end of the
    // opening.
    const qsizetype start = bytes.indexOf(opening) + opening.size() - qsizetype(strlen(was));
    const qsizetype end = bytes.indexOf('"', start);
    // The whole old string value, up to its closing quote, is replaced by content.
    return bytes.replace(start, end - start, content);
}

// Sets a property of item i of the detail band.
std::function<void(QJsonObject&)> itemProperty(int i, const QString& key, const QJsonValue& value) {
    // QJsonObject and QJsonArray hold values, so each level is changed on a copy and written back,
    // from the item outward to the root.
    return [=](QJsonObject& root) {
        QJsonObject report = root["report"].toObject();
        QJsonArray bands = report["bands"].toArray();
        QJsonObject band = bands[3].toObject();
        QJsonArray items = band["items"].toArray();
        QJsonObject item = items[i].toObject();
        item[key] = value;
        items[i] = item;
        band["items"] = items;
        bands[3] = band;
        report["bands"] = bands;
        root["report"] = report;
    };
}

// reason is matched as a substring. A null path leaves the path unchecked, as in the truncated and
// nested cases, where the parser decides where it stops.
TEST(LayoutFile, RefusesDamagedInputWithItsReasonAndPlace) {
    const QByteArray good = rpt::writeLayout(everything());
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason; // a part of the reason
        const char* path;   // the object path, "" for the whole input
    };
    const Case cases[] = {
        {"empty file", QByteArray(), "empty", ""},
        {"truncated JSON", good.left(good.size() / 2), "not JSON", nullptr},
        {"not JSON at all", QByteArray("TPF0\x0aTQuickRep"), "not JSON", ""},
        {"a JSON list", QByteArray("[1, 2]"), "not an object", ""},
        {"wrong format name", edited([](QJsonObject& r) { r["format"] = "zq-report-pages"; }),
         "not a report layout", "format"},
        {"version 2", edited([](QJsonObject& r) { r["version"] = 2; }), "version 2 is newer", "version"},
        {"version 0", edited([](QJsonObject& r) { r["version"] = 0; }), "below 1", "version"},
        {"missing report", edited([](QJsonObject& r) { r.remove("report"); }), "missing property \"report\"",
         ""},
        {"unknown item kind", edited(itemProperty(1, "kind", "chart")), "unknown item kind \"chart\"",
         "report.bands[3].items[1].kind"},
        {"negative width", edited(itemProperty(0, "width", -3)), "negative value -3",
         "report.bands[3].items[0].width"},
        {"missing property", edited([](QJsonObject& r) {
             // Two faults at once. The expected error is the page's missing leftMargin, not the
             // item's numeric mask.
             itemProperty(2, "mask", 0)(r);
             QJsonObject report = r["report"].toObject();
             QJsonObject page = report["page"].toObject();
             page.remove("leftMargin");
             report["page"] = page;
             r["report"] = report;
         }),
         "missing property \"leftMargin\"", "report.page"},
        {"unknown property", edited(itemProperty(0, "widht", 5)), "unknown property \"widht\"",
         "report.bands[3].items[0].widht"},
        {"unknown band kind", edited([](QJsonObject& r) {
             QJsonObject report = r["report"].toObject();
             QJsonArray bands = report["bands"].toArray();
             QJsonObject band = bands[1].toObject();
             band["kind"] = "groupHeader";
             bands[1] = band;
             report["bands"] = bands;
             r["report"] = report;
         }),
         "unknown value \"groupHeader\"", "report.bands[1].kind"},
        {"fractional count", edited(itemProperty(8, "angle", 90.5)), "not a whole number",
         "report.bands[3].items[8].angle"},
        {"angle out of range", edited(itemProperty(8, "angle", 3600)), "above 3599",
         "report.bands[3].items[8].angle"},
        {"expression beyond a sum", edited(itemProperty(2, "expression", "count(x)+1")),
         "not the sum of one column", "report.bands[3].items[2].expression"},
        {"bad colour", edited(itemProperty(0, "fontColor", "red")), "not #rrggbb",
         "report.bands[3].items[0].fontColor"},
        {"picture not a PNG",
         edited(itemProperty(5, "picture", QString::fromLatin1(QByteArray("GIF89a").toBase64()))),
         "not a PNG", "report.bands[3].items[5].picture"},
        {"picture too many pixels",
         edited(itemProperty(5, "picture", QString::fromLatin1(pngOf(20001, 1).toBase64()))),
         "pixels, more than", "report.bands[3].items[5].picture"},
        {"two items of one name", edited(itemProperty(1, "name", "lTitle")), "a second item named \"lTitle\"",
         "report.bands[3].items[1].name"},
        {"nested beyond reason", QByteArray(100000, '['), "not JSON", nullptr},
        {"items beyond a sane count", edited([](QJsonObject& r) {
             QJsonObject report = r["report"].toObject();
             QJsonArray bands = report["bands"].toArray();
             QJsonObject band = bands[2].toObject();
             QJsonArray items;
             // maxItemsPerBand plus one empty items. The expected error is the count, not the
             // empty items' missing properties.
             for (int i = 0; i <= rpt::maxItemsPerBand; ++i)
                 items.append(QJsonObject());
             band["items"] = items;
             bands[2] = band;
             report["bands"] = bands;
             r["report"] = report;
         }),
         "10001 items, more than 10000", "report.bands[2].items"},
        {"two bands of one kind", edited([](QJsonObject& r) {
             QJsonObject report = r["report"].toObject();
             QJsonArray bands = report["bands"].toArray();
             // Removing the title band moves the detail band to index 2. Its copy is appended at
             // index 5, where the second detail band is reported.
             bands.removeAt(0);
             bands.append(bands[2]);
             report["bands"] = bands;
             r["report"] = report;
         }),
         "a second detail band", "report.bands[5]"},
        {"a 10 MB rich text", withText("text", "第一行", QByteArray(10 * 1024 * 1024, 'x')),
         "more than 1048576", "report.bands[3].items[7].text"},
        {"a 200 MB picture", withText("picture", "", QByteArray(200 * 1024 * 1024, 'A')),
         "more than 67108864", "report.bands[3].items[5].picture"},
    };
    for (const Case& c : cases) {
        const auto read = rpt::readLayout(c.bytes);
        ASSERT_TRUE(std::holds_alternative<rpt::LayoutError>(read)) << c.what;
        const rpt::LayoutError& error = std::get<rpt::LayoutError>(read);
        EXPECT_TRUE(error.reason.contains(QString::fromUtf8(c.reason)))
            << c.what << ": " << error.message().toStdString();
        if (c.path) {
            EXPECT_EQ(error.path.toStdString(), c.path) << c.what;
        }
        // Even the empty input must give an offset in range, that is, 0.
        EXPECT_GE(error.offset, 0) << c.what;
        EXPECT_LE(error.offset, c.bytes.size()) << c.what;
    }
}

TEST(LayoutFile, AnErrorPointsAtTheByteWhereTheRefusedValueStarts) {
    const QByteArray bytes = edited(itemProperty(0, "width", -3));
    const auto read = rpt::readLayout(bytes);
    ASSERT_TRUE(std::holds_alternative<rpt::LayoutError>(read));
    const rpt::LayoutError& error = std::get<rpt::LayoutError>(read);
    // In the compact text the offset points at the first byte of the refused number, so the two
    // bytes read there are "-3".
    EXPECT_EQ(bytes.mid(error.offset, 2).toStdString(), "-3");
    // message() includes the path as well as the reason.
    EXPECT_TRUE(error.message().contains(QStringLiteral("report.bands[3].items[0].width")));
}

} // namespace layoutfiletest
