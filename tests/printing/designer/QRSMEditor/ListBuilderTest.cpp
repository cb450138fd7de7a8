// The list builder of a new template: the ruled list with its columns, frame,
// title, print time and page number; the price-tag block; fields it leaves
// out; the turn to landscape; bands the report already has; the naming of
// new objects; and the fields it reads from a dataset. Every layout is read
// back from its layout file first, so it is also one a template can hold.

#include "printing/designer/QRSMEditor/ListBuilder.h"

#include "platform/db/Dataset.h"
#include "platform/rpt/LayoutFile.h"
#include "platform/rpt/Report.h"
#include "printing/designer/SMReport/SMReport.h"

#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace listbuilder_test {

using printing::ListField;
using K = rpt::BandKind;

// Checks the list builder by building into a new or prepared rpt::Report, writing the layout out
// and reading it back through reread, and only then inspecting the result. The helpers turn a band
// into its items of one kind ordered by left edge, pick shapes by exact height to tell column
// rules from frame lines, and compare shapes as sorted (kind, left, top, width, height) tuples so
// that item order does not matter. Most tests draw their fields from goods, while the last two
// cover the naming of unnamed objects and fields read from a live dataset under the global
// template style.
constexpr auto L = rpt::Alignment::Left;
constexpr auto R = rpt::Alignment::Right;
// The width of upright A4 without margins (793.7 pixels) and of A4 turned.
constexpr double a4Width = 793;
// Used only as a yardstick: the widest test expects its last column to end beyond twice this
// width.
constexpr double a4LandscapeWidth = 1122;

// The first nine entries are ordinary printable fields; Photo is a blob, and the last six carry a
// dash, space, slash, backslash, ampersand or percent sign in their names, which the leave-out
// test expects the builder to refuse. Numeric fields are right aligned, and their alignment must
// reach the detail values.
const std::vector<ListField> goods = {
    {"Material_Code", "商品编码", false, L},
    {"Material_Name", "商品名称", false, L},
    {"Spec", "规格", false, L},
    {"Unit", "单位", false, L},
    {"PerOut_Num", "数量", false, R},
    {"Price", "单价", false, R},
    {"Amount", "金额", false, R},
    {"Store_Name", "仓库", false, L},
    {"Memo", "备注", false, L},
    {"Photo", "照片", true, L},
    {"A-B", "横线", false, L},
    {"A B", "空格", false, L},
    {"A/B", "斜线", false, L},
    {"A\\B", "反斜线", false, L},
    {"A&B", "和号", false, L},
    {"A%B", "百分号", false, L},
};

// Takes the names of the first count fields in table order; count must be at most fields.size(),
// since operator[] does no bounds check.
QStringList namesOf(const std::vector<ListField>& fields, std::size_t count) {
    QStringList names;
    for (std::size_t i = 0; i < count; ++i)
        names << fields[i].name;
    return names;
}

// The layout as its file reads back; a layout the reader refuses fails the test.
rpt::Report reread(const rpt::Report& report) {
    // The read result is a variant holding either the report or a LayoutError.
    auto read = rpt::readLayout(rpt::writeLayout(report));
    if (const auto* refused = std::get_if<rpt::LayoutError>(&read)) {
        // ADD_FAILURE is not fatal, so the test goes on and checks the layout as it was built.
        ADD_FAILURE() << "layout refused: " << refused->message().toStdString();
        return report;
    }
    return std::get<rpt::Report>(std::move(read));
}

// The report is taken by value, so the caller's report is left untouched and the rebuilt copy is
// returned after a write and read. BuildList returns the names it left out, which are copied out
// only when leftOut is given.
rpt::Report built(rpt::Report report, const QStringList& names, QChar style = 'R',
                  const QString& title = QStringLiteral("销售出库单"), QStringList* leftOut = nullptr) {
    const QStringList out = printing::BuildList(report, goods, names, style, title);
    if (leftOut)
        *leftOut = out;
    return reread(report);
}

const rpt::Band& bandOf(const rpt::Report& report, K kind) {
    // An empty band to return when the kind is missing, so callers can still read its items after
    // the failed expectation instead of dereferencing null.
    static const rpt::Band none;
    const rpt::Band* found = report.band(kind);
    EXPECT_TRUE(found) << "no band of kind " << int(kind);
    return found ? *found : none;
}

// The band's items of one kind, left to right.
template <class T> std::vector<T> itemsOf(const rpt::Band& band) {
    std::vector<T> found;
    for (const rpt::Item& item : band.items)
        if (const T* kind = std::get_if<T>(&item))
            found.push_back(*kind);
    // A stable sort keeps the band's own order for items that share a left edge.
    std::stable_sort(found.begin(), found.end(), [](const T& a, const T& b) { return a.left < b.left; });
    return found;
}

std::vector<rpt::Shape> shapesOf(const rpt::Band& band, double height) {
    std::vector<rpt::Shape> found = itemsOf<rpt::Shape>(band);
    // Exact comparison of doubles works here because the heights tested are whole numbers taken
    // from the reread layout.
    std::erase_if(found, [&](const rpt::Shape& s) { return s.height != height; });
    return found;
}

using Box = std::tuple<rpt::ShapeKind, double, double, double, double>;

std::vector<Box> boxesOf(const rpt::Band& band) {
    std::vector<Box> boxes;
    for (const rpt::Shape& s : itemsOf<rpt::Shape>(band))
        boxes.emplace_back(s.kind, s.left, s.top, s.width, s.height);
    // Tuples compare kind first, then left, top, width and height, so two bands with the same
    // shapes in any order give equal vectors.
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}

// Puts the expected boxes in the same order as boxesOf, so a test can list them in whatever order
// reads best.
std::vector<Box> sorted(std::vector<Box> boxes) {
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}

TEST(ListBuilder, NineFieldsMakeNineColumnsOfCaptionAndValue) {
    // Starts non-empty, so the later isEmpty check shows that the builder's result overwrote it.
    QStringList leftOut{"stale"};
    const rpt::Report report =
        built(rpt::Report(), namesOf(goods, 9), 'R', QStringLiteral("销售出库单"), &leftOut);
    EXPECT_TRUE(leftOut.isEmpty());

    // The bands a list needs, in print order; a new detail band is 40 high,
    // so p = round(40 / 1.5) = 27: 2.5p = 67.5 and 1.5p = 40.5 round to even.
    std::vector<std::pair<K, double>> bands;
    for (const rpt::Band& band : report.bands)
        bands.emplace_back(band.kind, band.height);
    EXPECT_EQ(bands, (std::vector<std::pair<K, double>>{{K::PageHeader, 68},
                                                        {K::ColumnHeader, 40},
                                                        {K::Detail, 40},
                                                        {K::Summary, 40},
                                                        {K::PageFooter, 68}}));
    EXPECT_EQ(report.page.orientation, rpt::Orientation::Portrait);

    const auto captions = itemsOf<rpt::Label>(bandOf(report, K::ColumnHeader));
    const auto values = itemsOf<rpt::DataText>(bandOf(report, K::Detail));
    // The rules between the columns, told from the frame by their height.
    const auto captionRules = shapesOf(bandOf(report, K::ColumnHeader), 37);
    const auto valueRules = shapesOf(bandOf(report, K::Detail), 26);
    ASSERT_EQ(captions.size(), 9u);
    ASSERT_EQ(values.size(), 9u);
    // One rule per column, including one after the last column.
    ASSERT_EQ(captionRules.size(), 9u);
    ASSERT_EQ(valueRules.size(), 9u);
    // Column pitch, traced from the checks below: caption 0 starts at 10 with width w0, its rule
    // stands at 20 + w0, and caption 1 starts at 34 + w0, after the 4-wide rule and a 10 gap.
    EXPECT_EQ(captions[0].left, 10);
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // A caption is the field's display label with one space on each side.
        EXPECT_EQ(captions[i].caption, " " + goods[i].displayLabel + " ");
        // Captions carry their own bold font instead of inheriting the report font.
        EXPECT_TRUE(captions[i].font.bold && !captions[i].parentFont);
        EXPECT_TRUE(captions[i].autoSize);
        EXPECT_GT(captions[i].width, 0);
        EXPECT_EQ(captions[i].top, 5);
        EXPECT_EQ(values[i].dataField, goods[i].name);
        EXPECT_EQ(values[i].alignment, goods[i].alignment);
        EXPECT_TRUE(values[i].autoSize);
        // Each value sits exactly under its caption, so a column keeps the same left edge and
        // width in both bands.
        EXPECT_EQ(values[i].left, captions[i].left);
        EXPECT_EQ(values[i].width, captions[i].width);
        EXPECT_EQ(values[i].top, 5);
        // Each new item 10 right of its band's rightmost item.
        EXPECT_EQ(captionRules[i].left, captions[i].left + captions[i].width + 10);
        EXPECT_EQ(captionRules[i].kind, rpt::ShapeKind::VerticalLine);
        // Header rules run from top 2 and are 37 high, while detail rules start at 0 and are 26
        // high, which is how shapesOf tells them apart from the frame.
        EXPECT_EQ(captionRules[i].top, 2);
        EXPECT_EQ(captionRules[i].width, 4);
        EXPECT_EQ(valueRules[i].left, captionRules[i].left);
        EXPECT_EQ(valueRules[i].top, 0);
        // The last column has no caption after it to place.
        if (i + 1 < 9) {
            EXPECT_EQ(captions[i + 1].left, captionRules[i].left + 4 + 10);
        }
    }
}

TEST(ListBuilder, WithoutFieldsTheListHasItsFrameTitleTimeAndPageNumber) {
    const rpt::Report report = built(rpt::Report(), {});
    const double w = a4Width;

    const rpt::Band& header = bandOf(report, K::PageHeader);
    // With no fields the header holds only the print-time caption, the title and the time value.
    ASSERT_EQ(header.items.size(), 3u);
    const auto labels = itemsOf<rpt::Label>(header);
    ASSERT_EQ(labels.size(), 2u);
    // Sorted by left edge, the caption at 5 comes before the centred title.
    const rpt::Label& printedAt = labels[0];
    const rpt::Label& title = labels[1];
    EXPECT_EQ(title.caption, "销售出库单");
    EXPECT_TRUE(title.font.bold && !title.parentFont);
    EXPECT_EQ(title.font.points, 18);
    EXPECT_EQ(title.alignment, rpt::Alignment::Center);
    EXPECT_TRUE(title.autoSize);
    EXPECT_EQ(title.top, 2);
    EXPECT_GT(title.width, 40);
    // The title's centre lies within one pixel of the page centre, about 396.5 for a width of 793.
    EXPECT_NEAR(title.left + title.width / 2, w / 2, 1);
    EXPECT_EQ(std::tuple(printedAt.caption, printedAt.left, printedAt.top, printedAt.alignment),
              std::tuple(QStringLiteral("打印时间："), 5.0, 20.0, L));
    const auto time = itemsOf<rpt::SysData>(header);
    ASSERT_EQ(time.size(), 1u);
    EXPECT_EQ(std::tuple(time[0].kind, time[0].left, time[0].top, time[0].alignment),
              std::tuple(rpt::SysDataKind::DateTime, 85.0, 20.0, L));

    using S = rpt::ShapeKind;
    // The frame: horizontal lines at top 0 and 37 run from x 1 with width w - 1, which is 792 for
    // a width of 793, and 4-wide posts stand at 0 and at w - 3, which is 790.
    EXPECT_EQ(boxesOf(bandOf(report, K::ColumnHeader)), sorted({{S::HorizontalLine, 1, 0, w - 1, 4},
                                                                {S::HorizontalLine, 1, 37, w - 1, 4},
                                                                {S::VerticalLine, 0, 2, 4, 40},
                                                                {S::VerticalLine, w - 3, 2, 4, 40}}));
    // The detail band repeats the posts from top 0 and draws only the bottom line, so stacked rows
    // share a line between them.
    EXPECT_EQ(boxesOf(bandOf(report, K::Detail)), sorted({{S::HorizontalLine, 1, 37, w - 1, 4},
                                                          {S::VerticalLine, 0, 0, 4, 40},
                                                          {S::VerticalLine, w - 3, 0, 4, 40}}));
    EXPECT_TRUE(bandOf(report, K::ColumnHeader).items.size() == 4 &&
                bandOf(report, K::Detail).items.size() == 3);
    EXPECT_TRUE(bandOf(report, K::Summary).items.empty());

    const rpt::Band& footer = bandOf(report, K::PageFooter);
    ASSERT_EQ(footer.items.size(), 2u);
    const auto page = itemsOf<rpt::Label>(footer);
    const auto number = itemsOf<rpt::SysData>(footer);
    ASSERT_TRUE(page.size() == 1 && number.size() == 1);
    // The page caption is right aligned at 5 and the page number follows at 55.
    EXPECT_EQ(std::tuple(page[0].caption, page[0].left, page[0].top, page[0].alignment),
              std::tuple(QStringLiteral("页号："), 5.0, 10.0, R));
    EXPECT_EQ(std::tuple(number[0].kind, number[0].left, number[0].top, number[0].alignment),
              std::tuple(rpt::SysDataKind::PageNumber, 55.0, 10.0, L));

    // Bands and items named by kind, in band order and item order.
    QStringList names;
    for (const rpt::Band& band : report.bands) {
        names << band.name;
        for (const rpt::Item& item : band.items)
            names << rpt::common(item).name;
    }
    // A number runs across the whole report for each kind: bands 1 to 5 in print order, labels 1
    // and 2 in the header and 3 in the footer, and shapes 1 to 7 across the column header and
    // detail bands.
    EXPECT_EQ(names, QStringList({"QRBand1", "QRLabel1", "QRLabel2", "QRSysData1", "QRBand2", "QRShape1",
                                  "QRShape2", "QRShape3", "QRShape4", "QRBand3", "QRShape5", "QRShape6",
                                  "QRShape7", "QRBand4", "QRBand5", "QRLabel3", "QRSysData2"}));
}

TEST(ListBuilder, LeavesOutFieldsItCannotPrintWithoutAWord) {
    const QStringList names = {"Material_Name", "A-B", "A B",   "A/B",         "A\\B",
                               "A&B",           "A%B", "Photo", "NoSuchField", "Amount"};
    QStringList leftOut;
    const rpt::Report report = built(rpt::Report(), names, 'R', QStringLiteral("销售出库单"), &leftOut);
    // mid(1, 8) expects, in the order asked, the six names with punctuation or spaces, the blob
    // Photo and the unknown NoSuchField.
    EXPECT_EQ(leftOut, names.mid(1, 8));

    QStringList captions, fields;
    for (const rpt::Label& label : itemsOf<rpt::Label>(bandOf(report, K::ColumnHeader)))
        captions << label.caption;
    for (const rpt::DataText& text : itemsOf<rpt::DataText>(bandOf(report, K::Detail)))
        fields << text.dataField;
    EXPECT_EQ(captions, QStringList({" 商品名称 ", " 金额 "}));
    EXPECT_EQ(fields, QStringList({"Material_Name", "Amount"}));
    // Only the two kept fields get a rule.
    EXPECT_EQ(shapesOf(bandOf(report, K::ColumnHeader), 37).size(), 2u);
}

// Fields with long captions, far more than a landscape page holds.
std::vector<ListField> wideFields() {
    std::vector<ListField> fields;
    // Thirty columns with long captions end far beyond even a landscape page.
    for (int i = 1; i <= 30; ++i)
        fields.push_back(
            {QStringLiteral("F%1").arg(i), QStringLiteral("第%1个很长的字段名称").arg(i), false, L});
    return fields;
}

TEST(ListBuilder, ColumnsPassingTheUprightPageTurnItLandscapeOnce) {
    struct Case {
        const char* name;
        rpt::PageSetup page;
        rpt::PageSetup expected;
    };
    rpt::PageSetup a4;
    rpt::PageSetup a4Turned;
    a4Turned.setPaper(QPageSize::A4, rpt::Orientation::Landscape);
    rpt::PageSetup roll; // 80 mm continuous paper
    // Custom paper has its own sides, so turning it must swap width and length rather than switch
    // to landscape A4.
    roll.setCustom(800, 3000);
    roll.leftMargin = roll.rightMargin = 50;
    // The expected turned roll keeps its margins and swaps the two sides.
    rpt::PageSetup rollTurned = roll;
    rollTurned.orientation = rpt::Orientation::Landscape;
    rollTurned.width = 3000;
    rollTurned.length = 800;
    const Case cases[] = {
        {"upright A4 turns", a4, a4Turned},
        {"custom paper turns its sides", roll, rollTurned},
        {"a landscape page stays", a4Turned, a4Turned},
    };
    const std::vector<ListField> fields = wideFields();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rpt::Report report;
        report.page = c.page;
        EXPECT_TRUE(
            printing::BuildList(report, fields, namesOf(fields, fields.size()), 'R', "出库单").isEmpty());
        // BuildList is called directly here, so the round trip through the layout file is done by
        // hand.
        report = reread(report);
        EXPECT_EQ(report.page, c.expected);

        // Every column stays in its place, those beyond the page too; the
        // frame spans the page as it now lies.
        const auto values = itemsOf<rpt::DataText>(bandOf(report, K::Detail));
        ASSERT_EQ(values.size(), fields.size());
        // Columns that do not fit are not squeezed or wrapped: the last one still ends beyond
        // twice the landscape width.
        EXPECT_GT(values.back().left + values.back().width, 2 * a4LandscapeWidth);
        // The frame follows the printable width of the page after turning, floored, minus one.
        const double w = std::floor(report.page.printableWidthPixels());
        // Height 4 picks the frame's one horizontal line out of the detail band.
        const auto frame = shapesOf(bandOf(report, K::Detail), 4);
        ASSERT_EQ(frame.size(), 1u);
        EXPECT_EQ(frame[0].width, w - 1);
    }
}

TEST(ListBuilder, BandsTheReportHasKeepTheirHeights) {
    rpt::Report report;
    rpt::Band header;
    header.kind = K::PageHeader;
    header.height = 100;
    rpt::Label own;
    own.name = "lOwn";
    own.caption = "已有标题";
    header.items.push_back(own);
    rpt::Band detail;
    detail.kind = K::Detail;
    detail.height = 60;
    report.bands = {header, detail};

    // The existing header of 100 and detail of 60 remain as they were.
    report = built(report, namesOf(goods, 2));
    // p = round(60 / 1.5) = 40 sizes the bands the builder added only.
    std::vector<std::pair<K, double>> bands;
    for (const rpt::Band& band : report.bands)
        bands.emplace_back(band.kind, band.height);
    // The footer gets 2.5p = 100, and the new column header and summary get 1.5p = 60.
    EXPECT_EQ(bands, (std::vector<std::pair<K, double>>{{K::PageHeader, 100},
                                                        {K::ColumnHeader, 60},
                                                        {K::Detail, 60},
                                                        {K::Summary, 60},
                                                        {K::PageFooter, 100}}));
    const auto labels = itemsOf<rpt::Label>(bandOf(report, K::PageHeader));
    // A label that was already in the header survives with its name and caption.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const rpt::Label& l) { return l.name == "lOwn" && l.caption == "已有标题"; }));
    EXPECT_EQ(itemsOf<rpt::DataText>(bandOf(report, K::Detail)).size(), 2u);
}

TEST(ListBuilder, ADetailBandTooLowForItsRulesStillGivesALayout) {
    rpt::Report report;
    rpt::Band detail;
    detail.kind = K::Detail;
    detail.height = 9;
    report.bands = {detail};
    report = built(report, namesOf(goods, 1)); // reread fails on a negative size
    for (const rpt::Shape& rule : itemsOf<rpt::Shape>(bandOf(report, K::Detail)))
        EXPECT_GE(rule.height, 0);
}

// Style D lays every field out as a caption over a value inside one tall detail band, without
// rules or frame.
TEST(ListBuilder, PriceTagsGetOneBlockPerRecordUnderTheTitle) {
    struct Case {
        const char* name;
        std::vector<rpt::Band> bands;
    };
    rpt::Band low;
    low.kind = K::Detail;
    low.height = 80;
    // The second case checks that an existing detail band of 80 is raised to the price-tag height
    // of 150.
    const Case cases[] = {{"new report", {}}, {"detail band of its own height", {low}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rpt::Report report;
        report.bands = c.bands;
        report = built(report, {"Material_Name", "Price"}, 'D', QStringLiteral("价签"));

        // No page header, column header, summary or footer is added in this style.
        ASSERT_EQ(report.bands.size(), 1u);
        const rpt::Band& detail = report.bands[0];
        EXPECT_EQ(detail.kind, K::Detail);
        EXPECT_EQ(detail.height, 150);
        EXPECT_TRUE(itemsOf<rpt::Shape>(detail).empty());
        EXPECT_EQ(report.page.orientation, rpt::Orientation::Portrait);

        auto labels = itemsOf<rpt::Label>(detail);
        // The title is the label at top 2; the field captions sit lower, at 35.
        const auto title =
            std::find_if(labels.begin(), labels.end(), [](const rpt::Label& l) { return l.top == 2; });
        ASSERT_NE(title, labels.end());
        EXPECT_EQ(title->caption, "价签");
        EXPECT_TRUE(title->font.bold && title->font.points == 18 &&
                    title->alignment == rpt::Alignment::Center);
        EXPECT_NEAR(title->left + title->width / 2, a4Width / 2, 1);
        // With the title removed, the remaining labels are the field captions.
        labels.erase(title);

        const auto values = itemsOf<rpt::DataText>(detail);
        ASSERT_EQ(labels.size(), 2u);
        ASSERT_EQ(values.size(), 2u);
        EXPECT_EQ(labels[0].left, 10);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            // Entries 1 and 5 of goods are Material_Name and Price.
            EXPECT_EQ(labels[i].caption, " " + goods[i == 0 ? 1 : 5].displayLabel + " ");
            // Unlike list captions, price-tag captions inherit the report font.
            EXPECT_TRUE(labels[i].parentFont);
            EXPECT_EQ(labels[i].top, 35);
            EXPECT_EQ(values[i].top, 55);
            EXPECT_EQ(values[i].left, labels[i].left);
            EXPECT_EQ(values[i].width, labels[i].width);
        }
        // Price keeps its right alignment from goods.
        EXPECT_EQ(values[1].alignment, R);
        // Caption placement runs as in the list: start at 10, then 10 to the right of the previous
        // caption.
        EXPECT_EQ(labels[1].left, labels[0].left + labels[0].width + 10);
    }
}

TEST(ListBuilder, UnnamedObjectsTakeTheSmallestFreeNumberOfTheirKind) {
    rpt::Report report;
    rpt::Band first;
    first.kind = K::PageHeader;
    rpt::Band second;
    second.kind = K::Detail;
    second.name = "QRBand2";
    const auto label = [](const QString& name) {
        rpt::Label l;
        l.name = name;
        return l;
    };
    // Empty names are to be filled; the other names, including the lower-case qrlabel3 and
    // QRLabel21 in the next band, are taken already.
    first.items = {label(""), label("QRLabel1"), label("qrlabel3"), label(""), rpt::RotatedLabel()};
    rpt::Shape shape;
    shape.name = "QRShape1";
    second.items = {label(""), rpt::Shape(), shape, rpt::DataText(), label("QRLabel21"), rpt::RotatedLabel()};
    report.bands = {first, second};

    printing::NameUnnamedObjects(report);
    QStringList names;
    for (const rpt::Band& band : report.bands) {
        names << band.name;
        for (const rpt::Item& item : band.items)
            names << rpt::common(item).name;
    }
    // As the expected names show, names in use anywhere in the report count, in any letter case:
    // plain labels fill the gaps 2, 4 and 5; rotated labels get 22 and 23, above the highest label
    // number 21; and each other kind gets its own prefix and series.
    EXPECT_EQ(names,
              QStringList({"QRBand1", "QRLabel2", "QRLabel1", "qrlabel3", "QRLabel4", "QRLabel22", "QRBand2",
                           "QRLabel5", "QRShape2", "QRShape1", "QRDBText1", "QRLabel21", "QRLabel23"}));
}

TEST(ListBuilder, ReadsTheFieldsOfTheRowsAndTheStyleOfTheTemplate) {
    TempDatabase database;
    database.exec("create table GOODSROWS (Material_Name varchar(40), Qty integer, Price numeric(18,2), "
                  "Rate double precision, Photo blob sub_type 0, Note blob sub_type 1)");
    db::Dataset rows(database.connection());
    rows.setSql("select Material_Name, Qty, Price, Rate, Photo, Note from GOODSROWS");
    ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
    rows.setDisplayLabel("Material_Name", QStringLiteral("商品名称"));

    std::vector<std::tuple<QString, QString, bool, rpt::Alignment>> seen;
    for (const ListField& f : printing::ListFieldsOf(rows))
        seen.emplace_back(f.name, f.displayLabel, f.blob, f.alignment);
    // The dataset reports the names in upper case; the label set under Material_Name appears on
    // MATERIAL_NAME, the other labels fall back to the field name, number types are right aligned,
    // and both binary and text blobs are marked as blobs.
    EXPECT_EQ(seen, (std::vector<std::tuple<QString, QString, bool, rpt::Alignment>>{
                        {"MATERIAL_NAME", "商品名称", false, L},
                        {"QTY", "QTY", false, R},
                        {"PRICE", "PRICE", false, R},
                        {"RATE", "RATE", false, R},
                        {"PHOTO", "PHOTO", true, L},
                        {"NOTE", "NOTE", true, L}, // memos are blobs too
                    }));

    // QRSMCreateList reads its style and title from the global TSMStruct, so the record is saved
    // and put back before any assertion can end the test early.
    const TSMStructRecord kept = TSMStruct;
    TSMStruct.StyleChar = 'D';
    TSMStruct.KindTitle = QStringLiteral("价签");
    rpt::Report report;
    const QStringList leftOut = printing::QRSMCreateList(report, rows, {"Material_Name", "Photo"});
    TSMStruct = kept;
    // Material_Name is accepted although the dataset calls it MATERIAL_NAME, and only the blob
    // Photo is left out.
    EXPECT_EQ(leftOut, QStringList({"Photo"}));
    ASSERT_EQ(report.bands.size(), 1u);
    // One band of 150 shows that the price-tag style D from TSMStruct was used.
    EXPECT_EQ(report.bands[0].height, 150);
    const auto labels = itemsOf<rpt::Label>(report.bands[0]);
    EXPECT_TRUE(
        std::any_of(labels.begin(), labels.end(), [](const rpt::Label& l) { return l.caption == "价签"; }));
}

} // namespace listbuilder_test
