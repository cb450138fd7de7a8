/*
 * Drives the report designer's surface with synthetic mouse events and direct calls, then checks
 * the report it edits. The areas covered are adding an armed item kind at a press, naming new
 * items, selecting items and bands with and without Shift, and moving and resizing at several
 * zooms. Clipboard and delete, stacking order, drawing, and writing and loading layouts are
 * covered as well. Most tests hand twoBands to setReport, press at widget pixels taken from
 * bandRect and itemRect, and read positions back from report() in paper units. A SurfaceObject is
 * a band index and an item index, with item -1 meaning the band itself, and changed() is checked
 * to show which steps count as edits.
 */
#include "platform/rpt/DesignSurface.h"

#include "platform/rpt/LayoutFile.h"

#include "support/MouseSteps.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace designsurface {

using rpt::DesignSurface;
using rpt::ItemKind;
using rpt::SurfaceObject;

// A page header and a detail band, each with one fixed text.
rpt::Report twoBands() {
    // The header is band 0, holding QRLabel1 at 200,5 sized 80x20; the detail is band 1, holding
    // QRLabel3 at 10,4 sized 60x17. Later expectations rely on these numbers and on QRLabel2 being
    // free.
    rpt::Report report;
    report.name = QStringLiteral("QuickRep1");
    rpt::Band header;
    header.name = QStringLiteral("PageHeaderBand1");
    header.kind = rpt::BandKind::PageHeader;
    header.height = 40;
    rpt::Label title;
    title.name = QStringLiteral("QRLabel1");
    title.caption = QStringLiteral("出库单");
    title.left = 200;
    title.top = 5;
    title.width = 80;
    title.height = 20;
    header.items.push_back(title);
    rpt::Band detail;
    detail.name = QStringLiteral("DetailBand1");
    detail.kind = rpt::BandKind::Detail;
    detail.height = 30;
    rpt::Label code;
    code.name = QStringLiteral("QRLabel3");
    code.caption = QStringLiteral("编号");
    code.left = 10;
    code.top = 4;
    code.width = 60;
    code.height = 17;
    detail.items.push_back(code);
    report.bands = {header, detail};
    return report;
}

using mousesteps::click;
using mousesteps::dragBy;
using mousesteps::send;

const rpt::ItemBase& itemOf(DesignSurface& surface, SurfaceObject object) {
    // rpt::common gives the fields every item kind shares, whichever alternative the band's item
    // variant holds.
    return rpt::common(surface.report()->bands[std::size_t(object.band)].items[std::size_t(object.item)]);
}

QRectF geometryOf(DesignSurface& surface, SurfaceObject object) {
    const rpt::ItemBase& base = itemOf(surface, object);
    // The item's paper-unit rectangle, for comparing with expected geometry.
    return QRectF(base.left, base.top, base.width, base.height);
}

TEST(DesignSurface, AddModePlacesTheItemAtThePressedPointOfThePressedBand) {
    // The same paper point, 40,12 from the band's corner, is pressed at each zoom by scaling the
    // offset: at 200 % it is 80,24 pixels, and at 50 % it is 20,6.
    for (const int zoom : {100, 200, 50}) {
        SCOPED_TRACE(zoom);
        DesignSurface surface;
        surface.setReport(twoBands());
        surface.setZoom(zoom);
        QSignalSpy added(&surface, &DesignSurface::added);
        // A press with nothing armed only selects.
        click(&surface, surface.bandRect(0).topLeft() + QPoint(40, 12) * zoom / 100);
        EXPECT_EQ(added.count(), 0);
        EXPECT_FALSE(surface.changed());

        // Arming chooses the kind the next press adds.
        surface.armAdd(ItemKind::Label);
        click(&surface, surface.bandRect(0).topLeft() + QPoint(40, 12) * zoom / 100);
        ASSERT_EQ(added.count(), 1);
        // The added signal carries the new SurfaceObject as its first argument.
        const auto object = added.at(0).at(0).value<SurfaceObject>();
        EXPECT_EQ(object.band, 0);
        EXPECT_TRUE(
            std::holds_alternative<rpt::Label>(surface.report()->bands[0].items[std::size_t(object.item)]));
        // Whatever the zoom, the item lands at the unscaled 40,12, so the surface divides pixel
        // offsets by zoom / 100.
        EXPECT_EQ(geometryOf(surface, object).topLeft(), QPointF(40, 12));
        // QRLabel1 and QRLabel3 are taken: the smallest free number.
        EXPECT_EQ(itemOf(surface, object).name, QStringLiteral("QRLabel2"));
        EXPECT_EQ(surface.selection(), std::vector<SurfaceObject>{object});
        EXPECT_TRUE(surface.changed());
        // The armed kind is cleared after one add.
        EXPECT_FALSE(surface.armedKind().has_value());

        // Armed once only: the next press selects again.
        click(&surface, surface.bandRect(1).topLeft() + QPoint(300, 10));
        EXPECT_EQ(added.count(), 1);
        // The press at 300,10 in the detail band hits no item (its label spans 10..70), so the
        // band itself, item -1, is selected.
        EXPECT_EQ(surface.selection(), (std::vector<SurfaceObject>{{1, -1}}));
    }
}

TEST(DesignSurface, ItemNamesTakeTheSmallestFreeNumberOfTheirClassWord) {
    rpt::Report report = twoBands();
    // QRLabel1 and QRLabel3 exist, so the gap 2 is chosen rather than one past the highest number.
    EXPECT_EQ(DesignSurface::freeName(report, ItemKind::Label), QStringLiteral("QRLabel2"));
    EXPECT_EQ(DesignSurface::freeName(report, ItemKind::Shape), QStringLiteral("QRShape1"));
    rpt::Shape shape;
    shape.name = QStringLiteral("QRShape1");
    report.bands[1].items.push_back(shape);
    EXPECT_EQ(DesignSurface::freeName(report, ItemKind::Shape), QStringLiteral("QRShape2"));
    // Data-bound text takes the word QRDBText, so the name prefix depends on the kind.
    EXPECT_EQ(DesignSurface::freeName(report, ItemKind::DataText), QStringLiteral("QRDBText1"));
    // Names differ by more than letter case: a filler finds either.
    report.bands[1].items.push_back(rpt::DataText());
    rpt::common(report.bands[1].items.back()).name = QStringLiteral("qrdbtext1");
    // With qrdbtext1 present, QRDBText1 counts as taken and 2 is chosen.
    EXPECT_EQ(DesignSurface::freeName(report, ItemKind::DataText), QStringLiteral("QRDBText2"));
}

TEST(DesignSurface, ShiftAddsToTheSelectionAndDraggingMovesEverySelectedItem) {
    DesignSurface surface;
    surface.setReport(twoBands());
    QSignalSpy selected(&surface, &DesignSurface::selected);
    QSignalSpy unselected(&surface, &DesignSurface::unselected);
    // Both labels are item 0 of their band: title in the header, code in the detail.
    const SurfaceObject title{0, 0}, code{1, 0};

    click(&surface, surface.itemRect(title).center());
    click(&surface, surface.itemRect(code).center(), Qt::ShiftModifier);
    EXPECT_EQ(surface.selection(), (std::vector<SurfaceObject>{title, code}));
    // One selected signal for each of the two clicks.
    EXPECT_EQ(selected.count(), 2);
    EXPECT_FALSE(surface.changed()) << "selecting changes nothing";

    // Dragging one of them (without Shift) keeps both selected and moves both.
    dragBy(&surface, surface.itemRect(title).center(), QPoint(30, 5));
    // A drag of 30,5 pixels at 100 % moves title from 200,5 to 230,10 and code from 10,4 to 40,9,
    // leaving both sizes as they were.
    EXPECT_EQ(geometryOf(surface, title), QRectF(230, 10, 80, 20));
    EXPECT_EQ(geometryOf(surface, code), QRectF(40, 9, 60, 17));
    EXPECT_TRUE(surface.changed());

    // A plain click elsewhere selects that alone; a press beside every band
    // unselects all.
    click(&surface, surface.itemRect(code).center());
    EXPECT_EQ(surface.selection(), std::vector<SurfaceObject>{code});
    // The bottom-right pixel lies outside every band and caption.
    click(&surface, QPoint(surface.width() - 1, surface.height() - 1));
    EXPECT_TRUE(surface.selection().empty());
    // unselected was not emitted by the earlier clicks that only changed the selection.
    EXPECT_EQ(unselected.count(), 1);
    // A band is selected by a press on it or on its caption; Shift adds.
    click(&surface, surface.bandRect(1).topLeft() + QPoint(300, 20));
    // Half a caption height above the header's top edge lands on its caption strip, so captions
    // are drawn just above their bands.
    click(&surface, surface.bandRect(0).topLeft() - QPoint(-5, DesignSurface::captionHeight / 2),
          Qt::ShiftModifier);
    // The selection keeps the order of the presses: the detail band first, then the header.
    EXPECT_EQ(surface.selection(), (std::vector<SurfaceObject>{{1, -1}, {0, -1}}));
}

TEST(DesignSurface, AMoveAtTwiceTheZoomIsHalfAsFarOnThePaper) {
    DesignSurface surface;
    surface.setReport(twoBands());
    surface.setZoom(200);
    dragBy(&surface, surface.itemRect({1, 0}).center(), QPoint(60, 10));
    // At 200 % a drag of 60,10 pixels is 30,5 on paper, so the code label moves from 10,4 to 40,9.
    EXPECT_EQ(geometryOf(surface, {1, 0}).topLeft(), QPointF(40, 9));
}

TEST(DesignSurface, HandlesSizeTheItemFromTheirSideOrCorner) {
    struct Case {
        int handle; // 0..7 clockwise from the top-left corner
        QPoint by;
        QRectF expected;
    };
    // The detail's text lies at (10, 4), 60 x 17.
    const Case cases[] = {
        {4, {20, 10}, {10, 4, 80, 27}}, // bottom-right corner
        {0, {5, 2}, {15, 6, 55, 15}},   // top-left corner: the far sides stay
        {3, {-20, 7}, {10, 4, 40, 17}}, // right side: the width only
        {5, {9, -7}, {10, 4, 60, 10}},  // bottom side: the height only
        {3, {-100, 0}, {10, 4, 1, 17}}, // never narrower than a pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        DesignSurface surface;
        surface.setReport(twoBands());
        const SurfaceObject code{1, 0};
        // The click selects the item first, so its handles are present to be dragged.
        click(&surface, surface.itemRect(code).center());
        const QRect r = surface.itemRect(code);
        // QRect's right() and bottom() are one pixel inside its far edge, hence the +1 on those
        // handle points.
        const QPoint corners[8] = {r.topLeft(),
                                   QPoint(r.center().x(), r.top()),
                                   QPoint(r.right() + 1, r.top()),
                                   QPoint(r.right() + 1, r.center().y()),
                                   QPoint(r.right() + 1, r.bottom() + 1),
                                   QPoint(r.center().x(), r.bottom() + 1),
                                   QPoint(r.left(), r.bottom() + 1),
                                   QPoint(r.left(), r.center().y())};
        dragBy(&surface, corners[c.handle], c.by);
        // For example, handle 0 moved by 5,2 takes the corner from 10,4 to 15,6 and the size from
        // 60x17 to 55x15, keeping the right and bottom sides. Handle 3 moved by -100 stops at
        // width 1.
        EXPECT_EQ(geometryOf(surface, code), c.expected);
        EXPECT_TRUE(surface.changed());
    }
}

TEST(DesignSurface, CopyCutPasteAndDeleteGoThroughTheSurfacesClipboard) {
    DesignSurface surface;
    surface.setReport(twoBands());
    EXPECT_FALSE(surface.paste()) << "nothing copied yet";

    surface.select({0, 0});
    // The copy is held on the surface's own clipboard, and the report is untouched.
    ASSERT_TRUE(surface.copySelection());
    EXPECT_FALSE(surface.changed()) << "copying changes nothing";
    // Into the single selected band, under a free name, at the same place.
    surface.select({1, -1});
    // With band 1 selected, the copy goes into the detail band. QRLabel1 is still in use, so the
    // copy becomes QRLabel2 while keeping its caption and geometry.
    ASSERT_TRUE(surface.paste());
    ASSERT_EQ(surface.report()->bands[1].items.size(), 2u);
    const SurfaceObject pasted{1, 1};
    EXPECT_EQ(itemOf(surface, pasted).name, QStringLiteral("QRLabel2"));
    EXPECT_EQ(std::get<rpt::Label>(surface.report()->bands[1].items[1]).caption, QStringLiteral("出库单"));
    EXPECT_EQ(geometryOf(surface, pasted), QRectF(200, 5, 80, 20));
    EXPECT_EQ(surface.selection(), std::vector<SurfaceObject>{pasted});
    EXPECT_TRUE(surface.changed());

    // Cut: gone from the report, back from the clipboard with its own name
    // (free again) into the band it came from when no band is selected.
    surface.setChanged(false);
    surface.select({0, 0});
    ASSERT_TRUE(surface.cutSelection());
    EXPECT_TRUE(surface.report()->bands[0].items.empty());
    EXPECT_TRUE(surface.selection().empty());
    EXPECT_TRUE(surface.changed());
    // No band is selected after the cut, so the paste returns to band 0, where the name QRLabel1
    // is free again.
    ASSERT_TRUE(surface.paste());
    ASSERT_EQ(surface.report()->bands[0].items.size(), 1u);
    EXPECT_EQ(itemOf(surface, {0, 0}).name, QStringLiteral("QRLabel1"));

    // Deleting several items and a band at once.
    surface.select({1, 0});
    surface.select({1, 1}, true);
    surface.select({0, -1}, true);
    // Both detail items and the whole header go, leaving one band: the emptied detail, now at
    // index 0.
    ASSERT_TRUE(surface.deleteSelection());
    ASSERT_EQ(surface.report()->bands.size(), 1u);
    EXPECT_TRUE(surface.report()->bands[0].items.empty());
    EXPECT_FALSE(surface.deleteSelection()) << "nothing selected";
}

TEST(DesignSurface, FrontAndBackDecideWhichOfOverlappingItemsAPressFinds) {
    DesignSurface surface;
    rpt::Report report = twoBands();
    rpt::Shape box;
    box.name = QStringLiteral("QRShape1");
    box.left = 0;
    box.top = 0;
    box.width = 100;
    box.height = 30;
    report.bands[1].items.push_back(box); // over the text, added later
    surface.setReport(report);
    // This point hits both items, since the box covers 0..100 by 0..30 and the text covers 10..70
    // by 4..21.
    const QPoint onBoth = surface.itemRect({1, 0}).center();

    click(&surface, onBoth);
    // The box, added after the text, is on top and is found first.
    EXPECT_EQ(surface.selection(), (std::vector<SurfaceObject>{{1, 1}}));
    ASSERT_TRUE(surface.bringToFront());
    EXPECT_FALSE(surface.changed()) << "already in front: the order stays";
    ASSERT_TRUE(surface.sendToBack());
    // Unlike the call above, this one alters the stacking, so it sets the changed mark.
    EXPECT_TRUE(surface.changed());
    click(&surface, onBoth);
    EXPECT_EQ(surface.selection(), (std::vector<SurfaceObject>{{1, 0}}));
    surface.select({1, 1});
    ASSERT_TRUE(surface.bringToFront());
    click(&surface, onBoth);
    EXPECT_EQ(surface.selection(), (std::vector<SurfaceObject>{{1, 1}}));

    surface.select({1, -1});
    EXPECT_FALSE(surface.bringToFront()) << "a band is no item";
}

TEST(DesignSurface, ItemsAreDrawnByTheEnginesPaintingAtTheZoom) {
    DesignSurface surface;
    rpt::Report report = twoBands();
    rpt::Shape box;
    box.name = QStringLiteral("QRShape1");
    box.left = 100;
    box.top = 5;
    box.width = 40;
    box.height = 20;
    box.brush.color = Qt::red;
    report.bands[1].items.push_back(box);
    // Bound to a column of data the surface does not have: shown by its field.
    rpt::DataText field;
    field.name = QStringLiteral("QRDBText1");
    field.dataField = QStringLiteral("WWWW");
    field.left = 10;
    field.top = 10;
    field.width = 60;
    report.bands[0].items.push_back(field);
    surface.setReport(report);
    // At 200 % the box's 40x20 on paper is drawn as 80x40 pixels.
    surface.setZoom(200);
    const QImage shot = surface.grab().toImage();
    int dark = 0;
    // Inset 2 pixels on each side, so only the item's inner area is scanned.
    const QRect fieldShown = surface.itemRect({0, 1}).adjusted(2, 2, -2, -2);
    for (int y = fieldShown.top(); y <= fieldShown.bottom(); ++y)
        for (int x = fieldShown.left(); x <= fieldShown.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 20) << "the field's name is drawn";
    const QRect shown = surface.itemRect({1, 1});
    EXPECT_EQ(shown.size(), QSize(80, 40));
    EXPECT_EQ(QColor(shot.pixel(shown.center())), QColor(Qt::red));
    // Six pixels past the box's right edge must not be red, so the fill stays within the item.
    EXPECT_NE(QColor(shot.pixel(shown.right() + 6, shown.center().y())), QColor(Qt::red));

    // Moved by mouse, then recoloured from outside: the picture follows both.
    dragBy(&surface, shown.center(), QPoint(100, 0));
    const QImage moved = surface.grab().toImage();
    EXPECT_EQ(QColor(moved.pixel(shown.center() + QPoint(100, 0))), QColor(Qt::red));
    // The old area 5,5 inside the former box is no longer red after the 100-pixel move.
    EXPECT_NE(QColor(moved.pixel(shown.topLeft() + QPoint(5, 5))), QColor(Qt::red));
    // The report is edited directly, past the surface, so refresh must be called for the next grab
    // to show blue.
    std::get<rpt::Shape>(surface.report()->bands[1].items[1]).brush.color = Qt::blue;
    surface.refresh();
    EXPECT_EQ(QColor(surface.grab().toImage().pixel(shown.center() + QPoint(100, 0))), QColor(Qt::blue));
}

TEST(DesignSurface, WrittenLayoutLoadsBackTheSameAndTheChangedMarkFollowsTheEdits) {
    DesignSurface surface;
    surface.setReport(twoBands());
    surface.armAdd(ItemKind::RotatedLabel);
    // Pressing 150,3 in the detail band adds the rotated label as item 1 there.
    click(&surface, surface.bandRect(1).topLeft() + QPoint(150, 3));
    surface.rearm();
    // After rearm the changed mark reads false, even though an item was just added.
    EXPECT_FALSE(surface.changed());
    const QByteArray written = surface.writeReport();

    DesignSurface other;
    ASSERT_TRUE(other.loadReport(written));
    EXPECT_TRUE(other.changed()) << "a loaded layout marks the surface changed";
    // Writing the loaded report gives the same bytes, so the written layout survives a load
    // unchanged.
    EXPECT_EQ(other.writeReport(), written);
    ASSERT_EQ(other.report()->bands[1].items.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<rpt::RotatedLabel>(other.report()->bands[1].items[1]));

    // A refused layout leaves the surface as it was.
    other.setChanged(false);
    QString error;
    // The text lacks its closing brace, so loading fails and fills error.
    EXPECT_FALSE(other.loadReport("{\"format\": \"zq-report-layout\"", &error));
    EXPECT_FALSE(error.isEmpty());
    // The report and the changed mark stay as they were before the failed load.
    EXPECT_EQ(other.writeReport(), written);
    EXPECT_FALSE(other.changed());

    other.clear();
    EXPECT_EQ(other.report(), nullptr);
    EXPECT_TRUE(other.writeReport().isEmpty());
    EXPECT_TRUE(other.changed());
}

} // namespace designsurface

namespace designsurface {

// With ZQ_SHOT_DIR set, writes "design-surface.png": both bands with their
// captions, a data-bound text, a filled shape and two selected items with
// their handles, at 150 %.
TEST(DesignSurface, Shots) {
    // The test only runs when ZQ_SHOT_DIR names a folder, and it checks just that the picture was
    // saved.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    rpt::Report report = twoBands();
    report.page.setCustom(1000, 600);
    rpt::DataText field;
    field.name = QStringLiteral("QRDBText1");
    field.dataField = QStringLiteral("商品名称");
    field.left = 90;
    field.top = 4;
    field.width = 100;
    report.bands[1].items.push_back(field);
    rpt::Shape box;
    box.name = QStringLiteral("QRShape1");
    box.left = 300;
    box.top = 5;
    box.width = 40;
    box.height = 20;
    box.brush.color = QColor(0xff, 0xe0, 0xa0);
    report.bands[1].items.push_back(box);
    DesignSurface surface;
    surface.setReport(report);
    surface.setZoom(150);
    surface.select({0, 0});
    // Passing true adds to the selection: here the data-bound text, item 1 of the detail, joins
    // the header's title.
    surface.select({1, 1}, true);
    surface.show();
    // Showing the widget and processing pending events lets it finish layout before grab renders
    // it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(surface.grab().save(folder + "/design-surface.png"));
}

} // namespace designsurface
