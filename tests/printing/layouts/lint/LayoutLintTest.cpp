// Every built-in layout file of the repository against its row of the lint
// table: the file reads, keeps the designed paper, page values and band
// heights, holds every item its form and routines fill, names only fonts
// that are installed, and prints nothing past the page's edge or clipped in
// its headings. Each failure names the file and the item.

#include "printing/support/LayoutLint.h"

#include "platform/rpt/Document.h"
#include "platform/rpt/Fonts.h"
#include "platform/rpt/Report.h"
#include "platform/rpt/TextLayout.h"
#include "printing/layouts/LayoutFiles.h"

#include "printing/support/InstalledLayouts.h"
#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QSet>

#include <functional>

#include <ostream>
#include <variant>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace layoutlint {

// A failing row shows as its file, not as bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.layout.toStdString();
}

} // namespace layoutlint

namespace layoutlinttest {

using installedlayouts::installedFolder;

// A row names its layout by its path under the layouts folder without the extension, so
// "TQROut_F/QRaOutMemo" reads the file TQROut_F/QRaOutMemo.json there.
QString layoutPath(const QString& layout) {
    return installedFolder() + "layouts/" + layout + ".json";
}

std::string text(const QString& value) {
    return value.toStdString();
}

// The band of that name, else the first of that kind.
const rpt::Band* bandOf(const rpt::Report& report, const QString& nameOrKind) {
    // An exact band name is searched for first, across all bands, before any kind word is tried;
    // so a band whose name equals some kind word is found by that name. This lets a row name a
    // band by its kind, as the fixture's "pageHeader" does for the band named Header.
    for (const rpt::Band& band : report.bands)
        if (band.name == nameOrKind)
            return &band;
    for (const rpt::Band& band : report.bands)
        if (nameOrKind == QLatin1String(layoutlint::bandKindWord(band.kind)))
            return &band;
    // Neither name nor kind matched; lint then records "no band" and moves to the next height.
    return nullptr;
}

// The names of all items of all bands fall into one set, so a row's item counts as present if any
// band holds it, and duplicate names collapse.
QSet<QString> itemNames(const rpt::Report& report) {
    QSet<QString> names;
    for (const rpt::Band& band : report.bands)
        for (const rpt::Item& item : band.items)
            names.insert(rpt::common(item).name);
    return names;
}

// An item with parentFont set prints in its band's font, otherwise in its own. A size of zero or
// less falls back to 9 points, so a caption whose font leaves the size unset is still measured.
rpt::PageFont printedFont(const rpt::Band& band, const rpt::ItemBase& item) {
    const rpt::Font& font = item.parentFont ? band.font : item.font;
    rpt::PageFont made;
    made.family = font.family;
    made.points = font.points > 0 ? font.points : 9;
    made.bold = font.bold;
    made.italic = font.italic;
    made.underline = font.underline;
    made.strikeOut = font.strikeOut;
    return made;
}

// Only labels in these three bands are measured for clipped captions.
bool headerBand(rpt::BandKind kind) {
    return kind == rpt::BandKind::Title || kind == rpt::BandKind::PageHeader ||
           kind == rpt::BandKind::ColumnHeader;
}

// Everything the row asks of the layout, checked on the layout as read.
void lint(const layoutlint::Row& row, const rpt::Report& report, const QString& path) {
    const std::string file = text(path);
    EXPECT_EQ(report.page.paper, row.paper) << file << ": paper";
    EXPECT_EQ(report.page.orientation == rpt::Orientation::Landscape, row.landscape)
        << file << ": orientation";
    // The order of these entries must match the order of the row's page values: bottom margin,
    // length, top margin, width, left, right, column space. The fixture's {0, 2970, 0, 2100, 0, 0,
    // 0} therefore asks for length 2970 and width 2100.
    const struct {
        const char* what;
        double value;
    } page[] = {{"bottom margin", report.page.bottomMargin}, {"length", report.page.length},
                {"top margin", report.page.topMargin},       {"width", report.page.width},
                {"left margin", report.page.leftMargin},     {"right margin", report.page.rightMargin},
                {"column space", report.page.columnSpace}};
    // Only as many values as the row gives are compared, each within 0.05.
    for (size_t i = 0; i < row.page.size(); ++i)
        EXPECT_NEAR(page[i].value, row.page[i], 0.05) << file << ": page " << page[i].what;

    // Each wanted height must lie within half a pixel; a band that cannot be found counts as one
    // failure and the remaining bands are still checked.
    for (const layoutlint::BandHeight& want : row.bands) {
        const rpt::Band* band = bandOf(report, want.band);
        if (!band) {
            ADD_FAILURE() << file << ": no band " << text(want.band);
            continue;
        }
        EXPECT_NEAR(band->height, want.pixels, 0.5) << file << ": height of band " << text(band->name);
    }

    const QSet<QString> names = itemNames(report);
    for (const QString& name : row.items)
        EXPECT_TRUE(names.contains(name)) << file << ": no item " << text(name);

    // printFamily gives the family a layout's font actually prints in, chosen from the installed
    // list; that result, not the name in the file, must be installed, compared without regard to
    // case.
    const QStringList available = QFontDatabase::families();
    for (const QString& family : rpt::fontFamilies(report)) {
        const QString printed = rpt::printFamily(family, available);
        EXPECT_TRUE(available.contains(printed, Qt::CaseInsensitive))
            << file << ": font family " << text(family) << " prints in " << text(printed)
            << ", which is not installed";
    }

    // Only items of the detail band are held to the printable width: in the fixture, left 693 plus
    // width 100 must fit and left 700 plus width 100 must not.
    const double printable = report.page.printableWidthPixels();
    for (const rpt::Band& band : report.bands)
        for (const rpt::Item& item : band.items) {
            const rpt::ItemBase& common = rpt::common(item);
            if (band.kind == rpt::BandKind::Detail) {
                EXPECT_LE(common.left + common.width, printable + 0.01)
                    << file << ": item " << text(common.name) << " of band " << text(band.name)
                    << " reaches past the printable width";
            }
            // Autosized and wrapping labels are skipped because they grow or break rather than
            // clip; empty captions have nothing to measure.
            const auto* label = std::get_if<rpt::Label>(&item);
            if (!label || !headerBand(band.kind) || label->autoSize || label->wordWrap ||
                label->caption.isEmpty())
                continue;
            // The caption is measured in the font it prints in and must fit the label's own width:
            // "送货清单" fits the fixture's 200 but not 40.
            const double wide = rpt::textWidth(printedFont(band, *label), label->caption);
            EXPECT_LE(wide, label->width + 0.01)
                << file << ": caption \"" << text(label->caption) << "\" of item "
                << text(label->name.isEmpty() ? QStringLiteral("(no name)") : label->name) << " in band "
                << text(band.name) << " is clipped";
        }
}

// The lint itself on a small layout that keeps its row, then with one fault
// each: every check must speak up, and naming the file and the item.
rpt::Report fixtureReport;
// Both are globals because EXPECT_NONFATAL_FAILURE cannot use local variables in the statement it
// runs; each case resets them before running lintFixture.
layoutlint::Row fixtureRow;

// The fixed path makes every message start with "fixture.json", which the expected messages rely
// on.
void lintFixture() {
    lint(fixtureRow, fixtureReport, QStringLiteral("fixture.json"));
}

// The header's lGrows and lWraps are too narrow for the caption but autosize or wrap, so the
// clipping check must pass them over; only lTitle at width 200 is measured.
rpt::Report fittingLayout() {
    rpt::Report report;
    report.page.setPaper(QPageSize::A4, rpt::Orientation::Portrait);
    rpt::Band header;
    header.name = QStringLiteral("Header");
    header.kind = rpt::BandKind::PageHeader;
    header.height = 40;
    rpt::Label title;
    title.name = QStringLiteral("lTitle");
    title.caption = QStringLiteral("送货清单");
    title.width = 200;
    rpt::Label grows = title;
    grows.name = QStringLiteral("lGrows");
    grows.width = 10;
    grows.autoSize = true;
    rpt::Label wraps = grows;
    wraps.name = QStringLiteral("lWraps");
    wraps.autoSize = false;
    wraps.wordWrap = true;
    header.items = {title, grows, wraps};
    rpt::Band detail;
    detail.name = QStringLiteral("Detail");
    detail.kind = rpt::BandKind::Detail;
    detail.height = 20;
    rpt::DataText name;
    name.name = QStringLiteral("dName");
    name.dataField = QStringLiteral("Material_Name");
    name.left = 693;
    name.width = 100;
    detail.items = {name};
    report.bands = {header, detail};
    return report;
}

TEST(LayoutLint, SpeaksUpForEveryKindOfFault) {
    fixtureReport = fittingLayout();
    fixtureRow = {QStringLiteral("fixture"),
                  QPageSize::A4,
                  false,
                  {0, 2970, 0, 2100, 0, 0, 0},
                  {{QStringLiteral("pageHeader"), 40}, {QStringLiteral("Detail"), 20}},
                  {QStringLiteral("lTitle"), QStringLiteral("dName")}};
    // This first run sits outside EXPECT_NONFATAL_FAILURE, so any failure here fails the test: the
    // untouched fixture must satisfy its row.
    lintFixture();

    // Each case breaks either the layout or the row in one place and names a piece of the message
    // it must produce.
    const struct {
        const char* fault;
        std::function<void(rpt::Report&, layoutlint::Row&)> make;
        const char* said;
    } cases[] = {
        {"clipped heading", [](rpt::Report& r, layoutlint::Row&) { r.find<rpt::Label>("lTitle").width = 40; },
         "caption \"送货清单\" of item lTitle in band Header is clipped"},
        {"wide detail item",
         [](rpt::Report& r, layoutlint::Row&) { r.find<rpt::DataText>("dName").left = 700; },
         "item dName of band Detail reaches past the printable width"},
        {"item renamed",
         [](rpt::Report& r, layoutlint::Row&) { r.find<rpt::DataText>("dName").name = "dOther"; },
         "fixture.json: no item dName"},
        {"band height", [](rpt::Report& r, layoutlint::Row&) { r.bands[1].height = 21; },
         "height of band Detail"},
        {"band missing",
         [](rpt::Report&, layoutlint::Row& w) {
             // The band is added to the row, not the layout, so the lint looks for a band that
             // does not exist.
             w.bands.push_back({"summary", 20});
         },
         "no band summary"},
        {"unknown font", [](rpt::Report& r, layoutlint::Row&) { r.font.family = "Nowhere Sans"; },
         "font family Nowhere Sans prints in Nowhere Sans, which is not installed"},
        {"page value", [](rpt::Report& r, layoutlint::Row&) { r.page.leftMargin = 1; }, "page left margin"},
        {"orientation", [](rpt::Report&, layoutlint::Row& w) { w.landscape = true; }, "orientation"},
    };
    // Copies of the passing pair, so every case starts from the same fitting state and no fault
    // carries into the next.
    const rpt::Report fitting = fixtureReport;
    const layoutlint::Row row = fixtureRow;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        fixtureReport = fitting;
        fixtureRow = row;
        c.make(fixtureReport, fixtureRow);
        // EXPECT_NONFATAL_FAILURE passes only if the call produces exactly one non-fatal failure
        // whose message contains the text, so each fault must trip exactly one check.
        EXPECT_NONFATAL_FAILURE(lintFixture(), c.said);
    }
}

// One test per row, named after its file ("TQROut_F_QRaOutMemo"), so that a
// failure reads as the file and one layout can be run alone.
class LayoutFile : public testing::TestWithParam<layoutlint::Row> {};

TEST_P(LayoutFile, KeepsWhatItsRowAsks) {
    const layoutlint::Row& row = GetParam();
    const QString path = layoutPath(row.layout);
    // A file that cannot be read stops this test with its reason; FAIL returns, so lint only sees
    // a report that was read.
    auto read = printing::layouts::readLayoutFile(path);
    if (const auto* error = std::get_if<printing::layouts::LayoutLoadError>(&read))
        FAIL() << text(path) << ": " << text(error->reason);
    lint(row, std::get<rpt::Report>(read), path);
}

// Test names may not contain '/', so the layout's path separators become underscores in the name.
INSTANTIATE_TEST_SUITE_P(LayoutLint, LayoutFile, testing::ValuesIn(layoutlint::rows()),
                         [](const testing::TestParamInfo<layoutlint::Row>& info) {
                             return text(QString(info.param.layout).replace('/', '_'));
                         });

// The reverse of the per-row test: every .json file found under the layouts folder, in any
// subfolder, must have a row, so a new layout cannot go unchecked.
TEST(LayoutLint, EveryInstalledLayoutFileHasARow) {
    QSet<QString> listed;
    for (const layoutlint::Row& row : layoutlint::rows())
        listed.insert(row.layout);
    const QDir root(installedFolder() + "layouts");
    ASSERT_TRUE(root.exists()) << text(root.path());
    int files = 0;
    for (QDirIterator it(root.path(), {"*.json"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString relative = root.relativeFilePath(it.next());
        ++files;
        // chopped(5) drops ".json" so the relative path compares with the row's layout name.
        EXPECT_TRUE(listed.contains(relative.chopped(5)))
            << text(it.filePath()) << " has no row in the lint table";
    }
    // Guards against an empty or wrongly placed folder letting the loop pass without checking
    // anything.
    EXPECT_GT(files, 0);
}

} // namespace layoutlinttest
