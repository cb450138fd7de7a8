// The property pages of shapes, pictures, bands and rotated labels over a
// small report: each control writes its value to the object at once, filling
// a page writes nothing, the band's font reaches its fixed texts only, the
// rotated label's limits and sizing modes, and loading a picture.

#include "printing/designer/QRSMEditor/BandPage.h"
#include "printing/designer/QRSMEditor/FontLabelPage.h"
#include "printing/designer/QRSMEditor/PicturePage.h"
#include "printing/designer/QRSMEditor/ShapePage.h"

#include "platform/rpt/LayoutFile.h"
#include "platform/rpt/Report.h"
#include "platform/ui/Layout.h"

#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace graphicpages_test {

// Where each kind of item sits in the band.
enum Slot { ShapeAt, ImageAt, DbImageAt, RotatedAt, LabelAt, DataTextAt, ExprAt, SysDataAt };

// Builds one page-header band, 60 high, holding one item of each kind in Slot order, so at() can
// fetch each by its slot. The shape's dark blue pen and yellow fill are the colours the colour
// dialogs later start from.
rpt::Report sample() {
    rpt::Report report;
    report.name = "QuickRep1";
    rpt::Band band;
    band.name = "PageHeaderBand1";
    band.kind = rpt::BandKind::PageHeader;
    band.height = 60;
    rpt::Shape shape;
    shape.name = "QRShape1";
    shape.left = 10;
    shape.top = 4;
    shape.width = 200;
    shape.height = 30;
    shape.pen.color = Qt::darkBlue;
    shape.brush.color = Qt::yellow;
    rpt::Image image;
    image.name = "QRImage1";
    image.stretch = true;
    rpt::DbImage dbImage;
    dbImage.name = "QRDBImage1";
    dbImage.dataField = "照片";
    rpt::RotatedLabel rotated;
    rotated.name = "QRLabel21";
    rotated.caption = "请输入艺术字标题";
    rotated.width = 120;
    // Angles are held in tenths of a degree: 450 is the 45 the angle box shows.
    rotated.setAngle(450);
    rotated.shadowColor = Qt::gray;
    rpt::Label label;
    label.name = "QRLabel1";
    label.caption = "出库单";
    label.parentFont = false;
    label.font.family = "黑体";
    rpt::DataText dataText;
    dataText.name = "QRDBText1";
    dataText.dataField = "商品名称";
    dataText.parentFont = false;
    rpt::Expr expr;
    expr.name = "QRExpr1";
    expr.expression = "sum([出库数量])";
    expr.parentFont = false;
    rpt::SysData sysData;
    sysData.name = "QRSysData1";
    sysData.parentFont = false;
    // This order must follow Slot exactly, or std::get in at() throws bad_variant_access.
    band.items = {shape, image, dbImage, rotated, label, dataText, expr, sysData};
    report.bands = {band};
    return report;
}

// A report, the item a page works on, the writes it reported and the
// colours the colour dialog answers with.
class GraphicPages : public testing::Test {
  protected:
    rpt::Band& band() { return report.bands.front(); }
    // Fetches the item in the given slot as type T, which must be the type sample() put there.
    template <class T> T& at(Slot slot) { return std::get<T>(band().items[slot]); }

    // Every callback reaches back into the fixture. The item and band are looked up afresh on each
    // call, so a page still finds its object after items are appended. A write only bumps the
    // counter.
    printing::PageTarget target(Slot slot) {
        printing::PageTarget t;
        t.item = [this, slot]() -> rpt::Item* { return &band().items[slot]; };
        t.band = [this]() -> rpt::Band* { return &band(); };
        t.written = [this] { ++writes; };
        // Stands in for the colour dialog: it records the colour it was opened with and returns
        // answerColour, where nullopt acts as a cancel.
        t.chooseColor = [this](const QColor& start) -> std::optional<QColor> {
            colourStarts.push_back(start);
            return answerColour;
        };
        return t;
    }

    rpt::Report report = sample();
    // How many times any page has reported a write through the written callback.
    int writes = 0;
    // Red unless a test changes it, so every colour control below expects red after a click.
    std::optional<QColor> answerColour = QColor(Qt::red);
    std::vector<QColor> colourStarts;
    // Both scopes script the message boxes and file dialogs, so tests can queue answers and
    // inspect what was shown or asked.
    ScriptedMessagesScope messages;
    ScriptedFileDialogsScope dialogs;
};

// One control worked, and what the object holds afterwards.
template <class Page, class Object> struct ControlCase {
    const char* what;
    std::function<void(Page&)> act;
    std::function<bool(const Object&)> holds;
};

// Runs the cases in turn on the same page, so later cases see what earlier ones changed. Each
// action must raise writes by exactly one, and the object, fetched anew through object, must then
// satisfy holds.
template <class Page, class Object, class Get>
void expectEachWritesOnce(std::initializer_list<ControlCase<Page, Object>> cases, Page& page, int& writes,
                          Get object) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = writes;
        c.act(page);
        EXPECT_EQ(writes, before + 1);
        EXPECT_TRUE(c.holds(object()));
    }
}

TEST_F(GraphicPages, ShapeControlsWriteAtOnce) {
    printing::TShapePage page(target(ShapeAt));
    // Fill first puts the shape's values into the controls; only changes made after that must
    // write.
    page.Fill();
    using Case = ControlCase<printing::TShapePage, rpt::Shape>;
    // Combo indices follow the ShapeKind order of ShapeFillOnlyForClosedOutlines: 4 is
    // TopAndBottomLines and 0 is Rectangle. The fill button is clicked only after going back to a
    // rectangle, since line kinds disable it.
    expectEachWritesOnce<printing::TShapePage, rpt::Shape>(
        {
            Case{"kind", [](auto& p) { p.eShpStyle->setCurrentIndex(4); },
                 [](const rpt::Shape& s) { return s.kind == rpt::ShapeKind::TopAndBottomLines; }},
            Case{"pen colour", [](auto& p) { p.BtnShpPen->click(); },
                 [](const rpt::Shape& s) { return s.pen.color == QColor(Qt::red); }},
            Case{"pen width", [](auto& p) { p.eShpPenWidth->setValue(5); },
                 [](const rpt::Shape& s) { return s.pen.width == 5; }},
            Case{"left", [](auto& p) { p.eShpX->setValue(-5); },
                 [](const rpt::Shape& s) { return s.left == -5; }},
            Case{"top", [](auto& p) { p.eShpY->setValue(33); },
                 [](const rpt::Shape& s) { return s.top == 33; }},
            Case{"width", [](auto& p) { p.eShpWidth->setValue(2000); },
                 [](const rpt::Shape& s) { return s.width == 2000; }},
            Case{"height", [](auto& p) { p.eShpHeight->setValue(1); },
                 [](const rpt::Shape& s) { return s.height == 1; }},
            Case{"back to a rectangle", [](auto& p) { p.eShpStyle->setCurrentIndex(0); },
                 [](const rpt::Shape& s) { return s.kind == rpt::ShapeKind::Rectangle; }},
            Case{"fill colour", [](auto& p) { p.BtnShpFill->click(); },
                 [](const rpt::Shape& s) { return s.brush.color == QColor(Qt::red); }},
        },
        page, writes, [this]() -> const rpt::Shape& { return at<rpt::Shape>(ShapeAt); });
    // Each colour dialog started from its swatch, which then shows the choice.
    EXPECT_EQ(colourStarts, (std::vector<QColor>{Qt::darkBlue, Qt::yellow}));
    EXPECT_EQ(printing::swatchColour(page.eShpPen), QColor(Qt::red));
    EXPECT_EQ(printing::swatchColour(page.eShpFill), QColor(Qt::red));
}

// Only Rectangle and Circle, the closed outlines, enable the fill button; the four line kinds
// disable it.
TEST_F(GraphicPages, ShapeFillOnlyForClosedOutlines) {
    const std::pair<rpt::ShapeKind, bool> cases[] = {
        {rpt::ShapeKind::Rectangle, true},          {rpt::ShapeKind::Circle, true},
        {rpt::ShapeKind::VerticalLine, false},      {rpt::ShapeKind::HorizontalLine, false},
        {rpt::ShapeKind::TopAndBottomLines, false}, {rpt::ShapeKind::LeftAndRightLines, false},
    };
    printing::TShapePage page(target(ShapeAt));
    for (const auto& [kind, fillable] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The shape is changed behind the page's back and Fill reads it again, so the button state
        // comes from the model, not the combo.
        at<rpt::Shape>(ShapeAt).kind = kind;
        page.Fill();
        EXPECT_EQ(page.BtnShpFill->isEnabled(), fillable) << "filled from the shape";
    }
    // Choosing the kind on the page switches it too.
    page.eShpStyle->setCurrentIndex(1);
    EXPECT_TRUE(page.BtnShpFill->isEnabled());
    page.eShpStyle->setCurrentIndex(2);
    EXPECT_FALSE(page.BtnShpFill->isEnabled());
}

// A chosen fill colour shows even on a shape that had no fill; a cancelled
// dialog changes nothing.
TEST_F(GraphicPages, ShapeFillColourFillsAndCancelKeeps) {
    at<rpt::Shape>(ShapeAt).brush.style = rpt::BrushStyle::Clear;
    printing::TShapePage page(target(ShapeAt));
    page.Fill();
    // Both dialogs are cancelled: nullopt leaves pen and brush alone and reports no write.
    answerColour = std::nullopt;
    page.BtnShpFill->click();
    page.BtnShpPen->click();
    EXPECT_EQ(writes, 0);
    // The swatch keeps the brush's yellow, even though a Clear brush paints nothing.
    EXPECT_EQ(printing::swatchColour(page.eShpFill), QColor(Qt::yellow));
    answerColour = QColor(Qt::green);
    page.BtnShpFill->click();
    // Choosing a colour makes the style Solid as well as setting the colour.
    EXPECT_EQ(at<rpt::Shape>(ShapeAt).brush.style, rpt::BrushStyle::Solid);
    EXPECT_EQ(at<rpt::Shape>(ShapeAt).brush.color, QColor(Qt::green));
}

TEST_F(GraphicPages, FillShowsTheObjectAndWritesNothing) {
    // Values unlike the defaults, so each control can be seen to show the object's value and not
    // its own starting state.
    band().frame.top = band().frame.right = true;
    band().frame.width = 3;
    band().color = Qt::cyan;
    band().font.bold = true;
    band().font.points = 12;
    at<rpt::Label>(LabelAt).fontColor = Qt::blue;
    rpt::RotatedLabel& rotated = at<rpt::RotatedLabel>(RotatedAt);
    rotated.textStyle = rpt::TextStyle::Shadow;
    rotated.alignment = rpt::Alignment::Right;
    rotated.autoSize = false;
    rotated.autoFit = true;
    // The serialised layout before any page fills; comparing it afterwards catches a change that
    // bypassed the written callback.
    const QByteArray before = rpt::writeLayout(report);

    printing::TShapePage shape(target(ShapeAt));
    printing::TPicturePage picture(target(DbImageAt));
    // The band page is given the shape's slot, yet it shows and edits the band itself.
    printing::TBandPage bandPage(target(ShapeAt));
    printing::TFontLabelPage art(target(RotatedAt));
    for (printing::PropertyPage* page :
         std::initializer_list<printing::PropertyPage*>{&shape, &picture, &bandPage, &art})
        page->Fill();
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(rpt::writeLayout(report), before);

    EXPECT_EQ(shape.eShpWidth->value(), 200);
    EXPECT_EQ(printing::swatchColour(shape.eShpPen), QColor(Qt::darkBlue));
    EXPECT_TRUE(bandPage.BtnTop->isChecked());
    EXPECT_FALSE(bandPage.BtnBottom->isChecked());
    EXPECT_TRUE(bandPage.BtnRight->isChecked());
    EXPECT_EQ(bandPage.wBandFrameWidth->value(), 3);
    // The band's 12-point size shows as the size combo's text.
    EXPECT_EQ(bandPage.wBandSize->currentText(), "12");
    EXPECT_TRUE(bandPage.wBandFontBold->isChecked());
    EXPECT_EQ(bandPage.wBandHeight->value(), 60);
    EXPECT_EQ(printing::swatchColour(bandPage.wBandFull), QColor(Qt::cyan));
    EXPECT_EQ(printing::swatchColour(bandPage.wFontColorShp), QColor(Qt::blue)) << "the fixed texts' colour";
    EXPECT_EQ(art.eAngle->value(), 45);
    EXPECT_EQ(art.eCaption->text(), "请输入艺术字标题");
    EXPECT_EQ(art.eTextStyle->currentText(), "自订阴影");
    EXPECT_TRUE(art.eAlignRight->isChecked());
    EXPECT_TRUE(art.eAutoFit->isChecked());
    EXPECT_FALSE(art.eAutoSize->isChecked());
    // Disabled because the label fills its box (autoFit), as RotatedLabelSizingModes spells out.
    EXPECT_FALSE(art.eFontWidth->isEnabled());
}

TEST_F(GraphicPages, BandControlsWriteAtOnce) {
    printing::TBandPage page(target(ShapeAt));
    page.Fill();
    using Case = ControlCase<printing::TBandPage, rpt::Band>;
    // Frame side buttons toggle, so a second click on Top turns it off again, which also counts
    // one write.
    expectEachWritesOnce<printing::TBandPage, rpt::Band>(
        {
            Case{"top", [](auto& p) { p.BtnTop->click(); }, [](const rpt::Band& b) { return b.frame.top; }},
            Case{"bottom", [](auto& p) { p.BtnBottom->click(); },
                 [](const rpt::Band& b) { return b.frame.bottom; }},
            Case{"left", [](auto& p) { p.BtnLeft->click(); },
                 [](const rpt::Band& b) { return b.frame.left; }},
            Case{"right", [](auto& p) { p.BtnRight->click(); },
                 [](const rpt::Band& b) { return b.frame.right; }},
            Case{"top off", [](auto& p) { p.BtnTop->click(); },
                 [](const rpt::Band& b) { return !b.frame.top; }},
            Case{"frame width", [](auto& p) { p.wBandFrameWidth->setValue(4); },
                 [](const rpt::Band& b) { return b.frame.width == 4; }},
            Case{"frame colour", [](auto& p) { p.BtnShapPen->click(); },
                 [](const rpt::Band& b) { return b.frame.color == QColor(Qt::red); }},
            Case{"band colour", [](auto& p) { p.BtnBandFull->click(); },
                 [](const rpt::Band& b) { return b.color == QColor(Qt::red); }},
            Case{"height", [](auto& p) { p.wBandHeight->setValue(0); },
                 [](const rpt::Band& b) { return b.height == 0; }},
        },
        page, writes, [this]() -> const rpt::Band& { return band(); });
    EXPECT_EQ(printing::swatchColour(page.wShapPen), QColor(Qt::red));
    EXPECT_EQ(printing::swatchColour(page.wBandFull), QColor(Qt::red));
}

// Each part of the font goes to the band and its fixed texts; data texts,
// sums and system values keep their own.
TEST_F(GraphicPages, BandFontReachesFixedTextsOnly) {
    printing::TBandPage page(target(ShapeAt));
    page.Fill();
    rpt::Label second;
    second.name = "QRLabel2"; // follows the band's font and keeps doing so
    band().items.push_back(second);
    // The data text's font and colour before the change. The sums, the system value and the
    // rotated label are compared with them, so all four must start alike.
    const rpt::Font itemFont = at<rpt::DataText>(DataTextAt).font;
    const QColor itemColour = at<rpt::DataText>(DataTextAt).fontColor;

    page.wBandFont->setCurrentText("楷体_GB2312");
    page.wBandSize->setCurrentText("14");
    page.wBandFontBold->setChecked(true);
    page.wBandFontItalic->setChecked(true);
    page.wBandFontUnderLine->setChecked(true);
    page.wFontColor->click();
    // One write per control, six in all, even though each change spreads to several items.
    EXPECT_EQ(writes, 6);

    rpt::Font expected;
    expected.family = "楷体_GB2312";
    expected.points = 14;
    expected.bold = expected.italic = expected.underline = true;
    EXPECT_EQ(band().font, expected);
    for (const rpt::Label* label : {&at<rpt::Label>(LabelAt), &std::get<rpt::Label>(band().items.back())}) {
        SCOPED_TRACE(label->name.toStdString());
        EXPECT_EQ(label->font, expected);
        EXPECT_EQ(label->fontColor, QColor(Qt::red));
    }
    // QRLabel1 had its own font; it gets the band's font all the same, but its parentFont stays
    // false.
    EXPECT_FALSE(at<rpt::Label>(LabelAt).parentFont);
    EXPECT_TRUE(std::get<rpt::Label>(band().items.back()).parentFont);
    for (Slot slot : {DataTextAt, ExprAt, SysDataAt, RotatedAt}) {
        SCOPED_TRACE(static_cast<int>(slot));
        const rpt::ItemBase& other = rpt::common(band().items[slot]);
        EXPECT_EQ(other.font, itemFont);
        EXPECT_EQ(other.fontColor, itemColour);
    }
    // Text that is not a size writes nothing.
    page.wBandSize->setCurrentText("abc");
    EXPECT_EQ(writes, 6);
    EXPECT_EQ(band().font.points, 14);
}

TEST_F(GraphicPages, RotatedLabelControlsWriteAtOnce) {
    printing::TFontLabelPage page(target(RotatedAt));
    // Fill runs before any keystroke, so the caption box holds the label's caption with the cursor
    // after it, where the typed 'a' lands.
    page.Fill();
    using Case = ControlCase<printing::TFontLabelPage, rpt::RotatedLabel>;
    using L = rpt::RotatedLabel;
    // The angle box works in degrees and the label in tenths, so 90 is stored as 900. Choosing a
    // font name also ends following the parent's font.
    expectEachWritesOnce<printing::TFontLabelPage, rpt::RotatedLabel>(
        {
            Case{"caption keystroke", [](auto& p) { QTest::keyClick(p.eCaption, Qt::Key_A); },
                 [](const L& l) { return l.caption == "请输入艺术字标题a"; }},
            Case{"font name", [](auto& p) { p.eFontName->setCurrentText("黑体"); },
                 [](const L& l) { return l.font.family == "黑体" && !l.parentFont; }},
            Case{"font height", [](auto& p) { p.eFontHeight->setValue(40); },
                 [](const L& l) { return l.fontHeight == 40; }},
            Case{"text style", [](auto& p) { p.eTextStyle->setCurrentIndex(3); },
                 [](const L& l) { return l.textStyle == rpt::TextStyle::Recess1; }},
            Case{"depth", [](auto& p) { p.eDepth->setValue(20); },
                 [](const L& l) { return l.shadowDepth == 20; }},
            Case{"shadow colour", [](auto& p) { p.eShadow->click(); },
                 [](const L& l) { return l.shadowColor == QColor(Qt::red); }},
            Case{"bold", [](auto& p) { p.eFontBold->setChecked(true); },
                 [](const L& l) { return l.font.bold; }},
            Case{"italic", [](auto& p) { p.eFontItalic->setChecked(true); },
                 [](const L& l) { return l.font.italic; }},
            Case{"underline", [](auto& p) { p.eFontUnderLine->setChecked(true); },
                 [](const L& l) { return l.font.underline; }},
            Case{"font colour", [](auto& p) { p.eFontColor->click(); },
                 [](const L& l) { return l.fontColor == QColor(Qt::red); }},
            Case{"left", [](auto& p) { p.eAlignLeft->click(); },
                 [](const L& l) { return l.alignment == rpt::Alignment::Left; }},
            Case{"right", [](auto& p) { p.eAlignRight->click(); },
                 [](const L& l) { return l.alignment == rpt::Alignment::Right; }},
            Case{"angle", [](auto& p) { p.eAngle->setValue(90); }, [](const L& l) { return l.angle == 900; }},
        },
        page, writes, [this]() -> const L& { return at<L>(RotatedAt); });
    // The shadow colour starts from the sample's gray; the font colour, never set in sample(),
    // starts from black.
    EXPECT_EQ(colourStarts, (std::vector<QColor>{Qt::gray, Qt::black}));
    // Left and right exclude each other, so the last click leaves only Right checked.
    EXPECT_TRUE(page.eAlignRight->isChecked());
    EXPECT_FALSE(page.eAlignLeft->isChecked());
}

TEST_F(GraphicPages, RotatedLabelLimits) {
    printing::TFontLabelPage page(target(RotatedAt));
    page.Fill();
    const rpt::RotatedLabel& label = at<rpt::RotatedLabel>(RotatedAt);

    // A whole turn is no turn.
    page.eAngle->setValue(360);
    EXPECT_EQ(label.angle, 0);
    EXPECT_EQ(page.eAngle->value(), 0);
    page.eAngle->setValue(359);
    EXPECT_EQ(label.angle, 3590);

    // Font widths are clamped to 8 … 800: 5 becomes 8 and 900 becomes 800.
    const std::pair<int, int> widths[] = {{5, 8}, {8, 8}, {800, 800}, {900, 800}};
    for (const auto& [asked, kept] : widths) {
        page.eFontWidth->setValue(asked);
        EXPECT_EQ(label.fontWidth, kept) << asked;
    }

    // Typing writes on Enter, not on each digit.
    page.eFontWidth->selectAll();
    const int before = writes;
    // Typed digits only sit in the box; the label keeps 800 until Return commits 120 with one
    // write.
    QTest::keyClicks(page.eFontWidth, "120");
    EXPECT_EQ(writes, before);
    EXPECT_EQ(label.fontWidth, 800);
    QTest::keyClick(page.eFontWidth, Qt::Key_Return);
    EXPECT_EQ(writes, before + 1);
    EXPECT_EQ(label.fontWidth, 120);
}

// The two sizing modes exclude each other; the size edits work only while
// the text does not fill the box.
TEST_F(GraphicPages, RotatedLabelSizingModes) {
    rpt::RotatedLabel& label = at<rpt::RotatedLabel>(RotatedAt);
    // Auto-size on and auto-fit off, with a 95 × 20 box, so switching modes has a width to change
    // and then restore.
    label.autoSize = true;
    label.autoFit = false;
    label.width = 95;
    label.height = 20;
    printing::TFontLabelPage page(target(RotatedAt));
    page.Fill();
    EXPECT_TRUE(page.eAutoSize->isChecked());
    EXPECT_TRUE(page.eFontWidth->isEnabled());

    // Turning auto-fit on switches auto-size off and disables both font size edits.
    page.eAutoFit->click();
    EXPECT_TRUE(label.autoFit);
    EXPECT_FALSE(label.autoSize);
    EXPECT_EQ(label.width, 100) << "grown by the width ratio";
    EXPECT_TRUE(page.eAutoFit->isChecked());
    EXPECT_FALSE(page.eAutoSize->isChecked());
    EXPECT_FALSE(page.eFontWidth->isEnabled());
    EXPECT_FALSE(page.eFontHeight->isEnabled());

    // Back to auto-size: auto-fit ends and the width returns to 95.
    page.eAutoSize->click();
    EXPECT_TRUE(label.autoSize);
    EXPECT_FALSE(label.autoFit);
    EXPECT_EQ(label.width, 95);
    EXPECT_TRUE(page.eAutoSize->isChecked());
    EXPECT_FALSE(page.eAutoFit->isChecked());
    EXPECT_TRUE(page.eFontWidth->isEnabled());

    // Clicking the checked auto-size box clears it and leaves neither mode on; three clicks make
    // three writes.
    page.eAutoSize->click();
    EXPECT_FALSE(label.autoSize);
    EXPECT_FALSE(label.autoFit);
    EXPECT_EQ(writes, 3);
}

// A placed label has both modes on; turning it applies auto-size again,
// which ends auto-fit.
TEST_F(GraphicPages, TurningAPlacedLabelEndsAutoFit) {
    rpt::RotatedLabel& label = at<rpt::RotatedLabel>(RotatedAt);
    // Angle 0 first, so the later turn to 30 degrees is a real change.
    label.setAngle(0);
    label.autoSize = true;
    label.autoFit = true;
    printing::TFontLabelPage page(target(RotatedAt));
    page.Fill();
    EXPECT_FALSE(page.eFontWidth->isEnabled());
    // The turn is stored as 300 tenths; auto-size stays on while auto-fit drops.
    page.eAngle->setValue(30);
    EXPECT_EQ(label.angle, 300);
    EXPECT_TRUE(label.autoSize);
    EXPECT_FALSE(label.autoFit);
    EXPECT_FALSE(page.eAutoFit->isChecked());
    EXPECT_TRUE(page.eFontWidth->isEnabled());
}

// A picture of w × h pixels in a temporary folder.
QString writePicture(const QTemporaryDir& dir, const QString& name, int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
}

TEST_F(GraphicPages, PictureLoadsEmbedsAndSizes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString jpg = writePicture(dir, "logo.jpg", 64, 48);
    printing::TPicturePage page(target(ImageAt));
    page.Fill();
    EXPECT_FALSE(page.ePicAutoSize->isEnabled()) << "no picture yet";

    // Queues the path the next open-file dialog returns.
    dialogs.port.choose(jpg);
    page.BtnLoadPic->click();
    const rpt::Image& image = at<rpt::Image>(ImageAt);
    // Loading a single file makes one write: it stores the picture, sizes the box to the picture's
    // 64 × 48 and turns auto-size on.
    EXPECT_EQ(image.picture().size(), QSize(64, 48));
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 48);
    EXPECT_TRUE(image.autoSize);
    EXPECT_EQ(writes, 1);
    // The page remembers the picture's folder; the first dialog, before any choice, was opened
    // with no folder.
    EXPECT_EQ(page.PictureFolder, QFileInfo(jpg).absolutePath());
    EXPECT_EQ(page.ePicWidth->value(), 64);
    EXPECT_TRUE(page.ePicAutoSize->isEnabled());
    EXPECT_TRUE(page.ePicAutoSize->isChecked());
    ASSERT_EQ(dialogs.port.openAsked.size(), 1);
    EXPECT_TRUE(dialogs.port.openAsked[0].folder.isEmpty());
    // The filter must list JPEG in both cases, plus PNG, GIF, BMP and EMF.
    for (const char* pattern : {"*.jpg", "*.JPG", "*.png", "*.gif", "*.bmp", "*.emf"})
        EXPECT_TRUE(dialogs.port.openAsked[0].filter.contains(pattern)) << pattern;

    // Up: stretched over the box; down again: its own size, the box with it.
    page.ePicAutoSize->setChecked(false);
    EXPECT_FALSE(image.autoSize);
    EXPECT_TRUE(image.stretch);
    // While auto-size is off, the box takes any width, here 300.
    page.ePicWidth->setValue(300);
    EXPECT_EQ(image.width, 300);
    page.ePicAutoSize->setChecked(true);
    EXPECT_TRUE(image.autoSize);
    EXPECT_FALSE(image.stretch);
    // Checking auto-size again resets the box to the picture's 64 pixels, both in the model and in
    // the width box.
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(page.ePicWidth->value(), 64);
    // A readable picture raises no message box.
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// A file Qt cannot read as a picture (EMF, a damaged file) gives the message
// and keeps the picture; the dialog starts in the folder of the last choice.
TEST_F(GraphicPages, UnreadablePictureKeepsThePicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = writePicture(dir, "first.png", 10, 20);
    QFile emf(dir.filePath("drawing.emf"));
    ASSERT_TRUE(emf.open(QIODevice::WriteOnly));
    // The explicit length of 28 is needed because the data holds zero bytes, which would end a C
    // string early.
    emf.write("\x01\x00\x00\x00 not a picture Qt reads", 28);
    emf.close();
    QFile damaged(dir.filePath("broken.jpg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\xff\xd8\xff\xe0 cut short", 14);
    damaged.close();

    printing::TPicturePage page(target(ImageAt));
    // A folder remembered before Fill, which the first dialog must open in.
    page.PictureFolder = "/tmp/somewhere";
    page.Fill();
    dialogs.port.choose(first);
    page.BtnLoadPic->click();
    // The stored PNG bytes of the good picture; each failed load must leave them unchanged.
    const QByteArray kept = at<rpt::Image>(ImageAt).png;
    ASSERT_FALSE(kept.isEmpty());

    for (const QString& path : {emf.fileName(), damaged.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        messages.port.shown.clear();
        // Answers the information box that each failed load shows.
        messages.port.answer(ui::AnswerOk);
        dialogs.port.choose(path);
        page.BtnLoadPic->click();
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].kind, "Info");
        EXPECT_EQ(messages.port.shown[0].caption, "");
        EXPECT_EQ(messages.port.shown[0].text, "无法载入图片文件,可能是格式不符合 !");
        EXPECT_EQ(at<rpt::Image>(ImageAt).png, kept);
        // The box also keeps the good picture's 10-pixel width.
        EXPECT_EQ(at<rpt::Image>(ImageAt).width, 10);
    }
    // Three dialogs: the first opened in the preset folder, the second in the folder of the
    // picture just loaded.
    ASSERT_EQ(dialogs.port.openAsked.size(), 3);
    EXPECT_EQ(dialogs.port.openAsked[0].folder, "/tmp/somewhere");
    EXPECT_EQ(dialogs.port.openAsked[1].folder, QFileInfo(first).absolutePath());

    // A cancelled dialog changes nothing.
    const int before = writes;
    // An empty path is what a cancelled dialog returns here.
    dialogs.port.choose({});
    page.BtnLoadPic->click();
    EXPECT_EQ(writes, before);
}

// A picture field gets its image from data, so the load button and auto-size are off, while the
// position and height edits still write, one write each.
TEST_F(GraphicPages, PictureFieldHasNoPictureToLoad) {
    printing::TPicturePage page(target(DbImageAt));
    page.Fill();
    EXPECT_FALSE(page.BtnLoadPic->isEnabled());
    EXPECT_FALSE(page.ePicAutoSize->isEnabled());
    page.ePicX->setValue(25);
    page.ePicY->setValue(-5);
    page.ePicHeight->setValue(80);
    const rpt::DbImage& field = at<rpt::DbImage>(DbImageAt);
    EXPECT_EQ(field.left, 25);
    EXPECT_EQ(field.top, -5);
    EXPECT_EQ(field.height, 80);
    EXPECT_EQ(writes, 3);
    EXPECT_FALSE(field.autoSize);
}

// With ZQ_SHOT_DIR set, writes the four pages there as PNGs.
TEST_F(GraphicPages, GraphicPagesShots) {
    // Skipped unless ZQ_SHOT_DIR is set, so ordinary runs write no files.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    printing::TShapePage shape(target(ShapeAt));
    printing::TPicturePage picture(target(ImageAt));
    printing::TBandPage bandPage(target(ShapeAt));
    printing::TFontLabelPage art(target(RotatedAt));
    const std::pair<printing::PropertyPage*, const char*> pages[] = {
        {&shape, "shape-page.png"},
        {&picture, "picture-page.png"},
        {&bandPage, "band-page.png"},
        {&art, "rotated-label-page.png"},
    };
    for (const auto& [page, file] : pages) {
        page->Fill();
        // A fixed 760 × 110 size keeps every shot the same size from run to run.
        page->resize(760, 110);
        page->show();
        // grab renders the shown page to a pixmap, which is saved under the page's file name.
        EXPECT_TRUE(page->grab().save(folder + "/" + file));
    }
}

} // namespace graphicpages_test
