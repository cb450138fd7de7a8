// The page-settings dialog over a small report: what it shows in each unit,
// what 确定 applies (paper, bands, refusals that change nothing), that an
// apply without changes keeps every value exact, the entry rules of the
// measures and the arrows, and 应用 followed by 取消.

#include "printing/designer/QRSMPageSet/QRSMPageSet.h"

#include "core/controls/SMEdit.h"
#include "platform/rpt/LayoutFile.h"
#include "platform/rpt/Report.h"
#include "platform/ui/Layout.h"

#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace qrsmpageset_test {

// A4 upright with 10 mm margins; a page header holding a label and a detail
// band holding a data text, each 40 pixels high.
rpt::Report sample(rpt::Units units = rpt::Units::Millimetres) {
    // Margins are in the report's native units: 100 here is what the millimetre case shows as
    // 10.00, so one native unit is a tenth of a millimetre.
    rpt::Report report;
    report.name = "QuickRep1";
    report.units = units;
    report.page.setPaper(QPageSize::A4, rpt::Orientation::Portrait);
    // The chained assignment sets all four margins to the same 100.
    report.page.topMargin = report.page.bottomMargin = report.page.leftMargin = report.page.rightMargin = 100;
    rpt::Band header;
    header.name = "PageHeaderBand1";
    header.kind = rpt::BandKind::PageHeader;
    rpt::Label title;
    title.name = "lTitle";
    title.caption = "出库单";
    header.items.push_back(title);
    rpt::Band detail;
    detail.name = "DetailBand1";
    detail.kind = rpt::BandKind::Detail;
    rpt::DataText field;
    field.name = "dGoods";
    field.dataField = "商品名称";
    detail.items.push_back(field);
    // The header comes first and the detail second; later tests reach the detail as bands[1] and
    // expect new bands to be placed around these two.
    report.bands = {header, detail};
    return report;
}

// Tests compare these serialized bytes before and after the dialog, so any change to any field of
// the report, however small, shows up as a difference.
QByteArray layout(const rpt::Report& report) {
    return rpt::writeLayout(report);
}

// Message boxes go through the scripted port: a test queues an answer with port.answer before the
// action that shows a box, then reads the texts back from port.shown.
class PageSet : public testing::Test {
  protected:
    ScriptedMessagesScope messages;
};

TEST_F(PageSet, ShowsTheReportInItsUnits) {
    struct Shown {
        rpt::Units units;
        const char *width, *length, *top, *left, *detail, *unitName;
    };
    // A character is a tenth of an inch across and a sixth of an inch down.
    const Shown cases[] = {
        {rpt::Units::Millimetres, "210.00", "297.00", "10.00", "10.00", "10.58", "MM"},
        {rpt::Units::Inches, "8.27", "11.69", "0.39", "0.39", "0.42", "Inches"},
        {rpt::Units::Pixels, "793.70", "1122.52", "37.80", "37.80", "40.00", "Pixes"},
        {rpt::Units::Characters, "82.68", "70.16", "2.36", "3.94", "2.50", "Characters"},
        {rpt::Units::Native, "2100.00", "2970.00", "100.00", "100.00", "105.83", "Native"},
    };
    // Worked numbers for the detail band of 40 pixels: 40 / 96 inch is 0.4167 inch, shown as 0.42;
    // times 25.4 it is 10.583 mm, shown as 10.58. In characters it is 0.4167 × 6 = 2.50 down. The
    // A4 width of 8.2677 inches is 82.68 across, and the 10 mm margin gives 2.36 down for the top
    // but 3.94 across for the left.
    for (const Shown& c : cases) {
        rpt::Report report = sample(c.units);
        TQRSMPageSet_F form(report);
        SCOPED_TRACE(c.unitName);
        EXPECT_EQ(form.Units->currentText(), c.unitName);
        EXPECT_EQ(form.PageWidth->text(), c.width);
        EXPECT_EQ(form.PageLength->text(), c.length);
        EXPECT_EQ(form.Topmargin->text(), c.top);
        EXPECT_EQ(form.LeftMargin->text(), c.left);
        EXPECT_EQ(form.DetailLength->text(), c.detail);
        // The sample has no title band, so its height field stays empty rather than showing zero.
        EXPECT_EQ(form.TitleLength->text(), "") << "no title band";
        EXPECT_FALSE(form.Title->isChecked());
        EXPECT_TRUE(form.PageHeader->isChecked());
    }
    rpt::Report report = sample();
    TQRSMPageSet_F form(report);
    EXPECT_EQ(form.PaperSize->currentText(), "A4");
    EXPECT_EQ(form.OrientationCB->currentText(), "Portrait");
    EXPECT_EQ(form.FontName->currentText(), "宋体");
    EXPECT_EQ(form.FontSize->currentText(), "9");
    EXPECT_EQ(form.FontSize->count(), 16);
    EXPECT_EQ(form.Columns->text(), "1");
    EXPECT_TRUE(form.FirstPageHeader->isChecked());
    EXPECT_FALSE(form.Preview->isVisibleTo(&form));
    // The paper list must be in alphabetical order, which is checked by comparing it with a sorted
    // copy.
    QStringList papers;
    for (int i = 0; i < form.PaperSize->count(); ++i)
        papers << form.PaperSize->itemText(i);
    EXPECT_TRUE(papers.contains("Custom"));
    EXPECT_TRUE(papers.contains("Letter"));
    QStringList sorted = papers;
    sorted.sort();
    EXPECT_EQ(papers, sorted);
}

// One entry scenario: enter edits the open form. An empty refusal means 确定 must succeed and check
// then inspects the report. Otherwise refusal is the one expected message text, and focused is the
// object name of the widget that must hold focus afterwards.
struct Entered {
    const char* name;
    std::function<void(TQRSMPageSet_F&)> enter;
    std::function<void(const rpt::Report&)> check; // after 确定; none for a refusal
    QString refusal = {};
    const char* focused = "";
};

TEST_F(PageSet, OkAppliesTheEntries) {
    const Entered cases[] = {
        {"custom paper takes the typed width and length",
         [](TQRSMPageSet_F& f) {
             // 241 by 140 mm becomes 2410 by 1400 native units, because the paper is Custom.
             f.PaperSize->setCurrentText("Custom");
             f.PageWidth->setText("241");
             f.PageLength->setText("140");
         },
         [](const rpt::Report& r) {
             EXPECT_EQ(r.page.paper, QPageSize::Custom);
             EXPECT_DOUBLE_EQ(r.page.width, 2410);
             EXPECT_DOUBLE_EQ(r.page.length, 1400);
         }},
        {"another paper ignores them and turns with the orientation",
         [](TQRSMPageSet_F& f) {
             // The typed width is ignored for a named paper. A5 is 148 by 210 mm, so landscape
             // gives a width of 2100 and a length of 1480.
             f.PaperSize->setCurrentText("A5");
             f.PageWidth->setText("241");
             f.OrientationCB->setCurrentText("Landscape");
         },
         [](const rpt::Report& r) {
             EXPECT_EQ(r.page.paper, QPageSize::A5);
             EXPECT_EQ(r.page.orientation, rpt::Orientation::Landscape);
             EXPECT_DOUBLE_EQ(r.page.width, 2100);
             EXPECT_DOUBLE_EQ(r.page.length, 1480);
         }},
        {"unticking the page header removes it with its items",
         [](TQRSMPageSet_F& f) { f.PageHeader->setChecked(false); },
         [](const rpt::Report& r) {
             // Only the detail band is left, and the header's label goes with its band.
             EXPECT_EQ(r.band(rpt::BandKind::PageHeader), nullptr);
             ASSERT_EQ(r.bands.size(), 1u);
             EXPECT_EQ(r.bands[0].items.size(), 1u) << "the detail keeps its item";
         }},
        {"a band ticked without a height comes at the default height, in its place",
         [](TQRSMPageSet_F& f) {
             // Title has no height typed, so it gets a default-constructed band's height. Summary
             // gets 20 mm stored as pixels: 20 / 25.4 × 96 ≈ 75.59. Title goes before the header
             // and summary after the detail, giving four bands.
             f.Title->setChecked(true);
             f.Summary->setChecked(true);
             f.SummaryLength->setText("20");
         },
         [](const rpt::Report& r) {
             ASSERT_EQ(r.bands.size(), 4u);
             EXPECT_EQ(r.bands[0].kind, rpt::BandKind::Title);
             EXPECT_EQ(r.bands[0].name, "TitleBand1");
             EXPECT_DOUBLE_EQ(r.bands[0].height, rpt::Band().height);
             EXPECT_EQ(r.bands[3].kind, rpt::BandKind::Summary);
             EXPECT_NEAR(r.bands[3].height, 20 / 25.4 * 96, 1e-9);
         }},
        {"margins, columns, font, frame, units and options",
         [](TQRSMPageSet_F& f) {
             // Units switch to Inches in the same apply, yet 25.5 is read as millimetres and
             // becomes 255 native. The column margin of 3 mm likewise becomes 30.
             f.Topmargin->setText("25.5");
             f.ColumnMargin->setText("3");
             f.Columns->setText("2");
             f.FontName->setCurrentText("黑体");
             f.FontSize->setCurrentText("12");
             f.PageFrameLeft->setChecked(true);
             // ChooseColor replaces the colour dialog; here it returns red as if the user had
             // picked it.
             f.ChooseColor = [](const QColor&) { return QColor(Qt::red); };
             f.ColorButton->click();
             f.PageFramePenWidth->setText("2");
             f.Units->setCurrentText("Inches");
             f.FirstPageHeader->setChecked(false);
         },
         [](const rpt::Report& r) {
             EXPECT_DOUBLE_EQ(r.page.topMargin, 255) << "read in the units shown, not the new ones";
             EXPECT_DOUBLE_EQ(r.page.columnSpace, 30);
             EXPECT_EQ(r.page.columns, 2);
             EXPECT_EQ(r.font, (rpt::Font{"黑体", 12}));
             EXPECT_EQ(r.frame, (rpt::Frame{false, false, true, false, Qt::red, 2}));
             EXPECT_EQ(r.units, rpt::Units::Inches);
             EXPECT_FALSE(r.pageHeaderOnFirstPage);
             // Untouched here, the last-page footer option keeps its true value.
             EXPECT_TRUE(r.pageFooterOnLastPage);
         }},
        {"a cancelled colour dialog keeps the colour",
         [](TQRSMPageSet_F& f) {
             // Returning nullopt stands for a cancelled dialog, so the frame keeps its black.
             f.ChooseColor = [](const QColor&) { return std::nullopt; };
             f.ColorButton->click();
         },
         [](const rpt::Report& r) { EXPECT_EQ(r.frame.color, QColor(Qt::black)); }},
        {"a decimal in a whole-number field applies nothing",
         [](TQRSMPageSet_F& f) {
             // The valid top margin sits next to the bad column count to show that a refusal also
             // drops the entries that were valid.
             f.Topmargin->setText("20");
             f.Columns->setText("1.5");
         },
         {},
         "请输入整数",
         "Columns"},
        {"a font size of 0 applies nothing",
         [](TQRSMPageSet_F& f) { f.FontSize->setCurrentText("0"); },
         {},
         "请输入1到1000之间的整数",
         "FontSize"},
        {"a measure that is no number applies nothing",
         [](TQRSMPageSet_F& f) {
             // The header is unticked next to the bad measure, and it must survive too because
             // nothing is applied.
             f.PageHeader->setChecked(false);
             f.DetailLength->setText(".");
         },
         {},
         "请输入数字",
         "DetailLength"},
        {"margins that leave no room on the paper apply nothing",
         [](TQRSMPageSet_F& f) {
             // 150 + 60 mm equals the whole 210 mm A4 width, leaving no printable width.
             f.LeftMargin->setText("150");
             f.RightMargin->setText("60");
         },
         {},
         "页边距超出了纸张，请减小页边距",
         "LeftMargin"},
    };
    // Each case starts from a fresh report and a shown, active form, so that the widget holding
    // focus can be checked after a refusal.
    for (const Entered& c : cases) {
        SCOPED_TRACE(c.name);
        rpt::Report report = sample();
        const QByteArray before = layout(report);
        TQRSMPageSet_F form(report);
        form.show();
        QApplication::setActiveWindow(&form);
        c.enter(form);
        // The answer is queued before the click because the refusal box is shown during the click.
        if (!c.refusal.isEmpty())
            messages.port.answer(ui::AnswerOk);
        form.OK1->click();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(messages.port.shown.isEmpty());
            EXPECT_EQ(form.modalResult(), ui::mrOk);
            EXPECT_FALSE(form.isVisible());
            c.check(report);
            // The saved layout is read back and the read result must hold its first alternative.
            EXPECT_TRUE(rpt::readLayout(layout(report)).index() == 0) << "the layout can be saved and read";
        } else {
            ASSERT_EQ(messages.port.shown.size(), 1);
            EXPECT_EQ(messages.port.shown[0].text, c.refusal);
            EXPECT_EQ(layout(report), before);
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), form.findChild<QWidget*>(c.focused));
        }
        messages.port.shown.clear();
    }
}

// The shown texts are rounded; an apply that changes nothing must not round
// the report.
TEST_F(PageSet, OkWithoutChangesKeepsEveryValueExact) {
    // The values are chosen to be non-round. For example, a top margin of 123.4 native units is
    // shown as 0.49 in inches, and reading that text back would give 124.46. An unchanged apply
    // must therefore keep every stored value rather than re-read the rounded texts.
    for (rpt::Units units : {rpt::Units::Millimetres, rpt::Units::Inches, rpt::Units::Pixels,
                             rpt::Units::Characters, rpt::Units::Native}) {
        rpt::Report report = sample(units);
        report.page.setCustom(2413, 1397);
        report.page.topMargin = 123.4;
        report.page.columnSpace = 7.77;
        report.font.points = 10.5;
        report.frame.width = 1.5;
        report.bands[1].height = 33.3;
        const QByteArray before = layout(report);
        TQRSMPageSet_F form(report);
        form.OK1->click();
        EXPECT_EQ(layout(report), before) << int(units);
    }
}

// Cases run in order on one field, so each restored text is the value left by the case before.
// 1000.5 falls back to 10.00 and later to 1000.00. 7.125 rounds to 7.13, the x of x7 is not taken,
// and an empty field stays empty.
TEST_F(PageSet, MeasuresAboveAThousandGoBackToTheirText) {
    rpt::Report report = sample();
    TQRSMPageSet_F form(report);
    form.show();
    QApplication::setActiveWindow(&form);
    struct Typed {
        const char* keys;
        bool byEnter;
        const char* shown;
        bool tooBig;
    };
    const Typed cases[] = {
        {"1000.5", false, "10.00", true},  {"1000", false, "1000.00", false},
        {"1000.5", true, "1000.00", true}, {"7.125", true, "7.13", false},
        {"x7", false, "7.00", false},      {"", true, "", false},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.byEnter ? " Enter" : " leave"));
        // Selecting all and pressing Delete clears the field so the typed keys replace its text.
        form.Topmargin->setFocus();
        form.Topmargin->selectAll();
        QTest::keyClick(form.Topmargin, Qt::Key_Delete);
        QTest::keyClicks(form.Topmargin, c.keys);
        // The too-big box appears when the field is left or Enter is pressed, so its answer is
        // queued first.
        if (c.tooBig)
            messages.port.answer(ui::AnswerOk);
        if (c.byEnter)
            QTest::keyClick(form.Topmargin, Qt::Key_Return);
        else
            form.BottomMargin->setFocus();
        EXPECT_EQ(form.Topmargin->text(), c.shown);
        ASSERT_EQ(messages.port.shown.size(), c.tooBig ? 1 : 0);
        if (c.tooBig) {
            EXPECT_EQ(messages.port.shown[0].text, "Value too big");
        }
        messages.port.shown.clear();
    }
    // Passing through a field shown above 1000 without typing is no entry.
    rpt::Report native = sample(rpt::Units::Native);
    TQRSMPageSet_F nativeForm(native);
    nativeForm.show();
    QApplication::setActiveWindow(&nativeForm);
    nativeForm.PageLength->setFocus();
    nativeForm.OrientationCB->setFocus();
    EXPECT_EQ(nativeForm.PageLength->text(), "2970.00");
    EXPECT_TRUE(messages.port.shown.isEmpty());
    // Focus moves back to the first form for the whole-number field check below.
    QApplication::setActiveWindow(&form);

    // Enter in a whole-number field changes nothing.
    form.Columns->setFocus();
    // Columns holds 1, and the typed 5 is appended after it. Enter neither reformats nor checks it
    // as it does for measures, so the field shows 15.
    QTest::keyClicks(form.Columns, "5");
    QTest::keyClick(form.Columns, Qt::Key_Return);
    EXPECT_EQ(form.Columns->text(), "15");
}

// UpDown2 steps Columns, which stops at 1, and UpDown1 steps the pen width, which stops at 0. The
// width is set to 0 so both start at their lowest value.
TEST_F(PageSet, ArrowsStopAtTheirLowestValue) {
    rpt::Report report = sample();
    report.frame.width = 0;
    TQRSMPageSet_F form(report);
    form.UpDown2->Down->click();
    EXPECT_EQ(form.Columns->text(), "1");
    form.UpDown2->Up->click();
    form.UpDown2->Up->click();
    EXPECT_EQ(form.Columns->text(), "3");
    form.UpDown1->Down->click();
    EXPECT_EQ(form.PageFramePenWidth->text(), "0");
    form.UpDown1->Up->click();
    EXPECT_EQ(form.PageFramePenWidth->text(), "1");
}

// Apply writes 20 mm as 200 native and switches the units, then shows the fields again from the
// report. Cancel afterwards discards only the later edits, so the margin stays at 200, the units
// stay Native and the header stays.
TEST_F(PageSet, ApplyThenCancelKeepsWhatApplyApplied) {
    rpt::Report report = sample();
    TQRSMPageSet_F form(report);
    form.show();
    form.LeftMargin->setText("20");
    form.Units->setCurrentText("Native");
    form.Apply1->click();
    EXPECT_DOUBLE_EQ(report.page.leftMargin, 200);
    EXPECT_EQ(form.LeftMargin->text(), "200.00") << "shown again from the report, in its new units";
    EXPECT_TRUE(form.isVisible());
    form.LeftMargin->setText("300");
    form.PageHeader->setChecked(false);
    form.Cancel1->click();
    EXPECT_EQ(form.modalResult(), ui::mrCancel);
    EXPECT_FALSE(form.isVisible());
    EXPECT_DOUBLE_EQ(report.page.leftMargin, 200);
    EXPECT_EQ(report.units, rpt::Units::Native);
    EXPECT_NE(report.band(rpt::BandKind::PageHeader), nullptr);
}

// With ZQ_SHOT_DIR set, writes there "page-settings.png".
TEST(PageSetShots, Shots) {
    // Without the variable the screenshot test is skipped. Design fonts are substituted before
    // grabbing, and the top and bottom frame are ticked before the form is shown.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    rpt::Report report = sample();
    report.frame.top = report.frame.bottom = true;
    TQRSMPageSet_F form(report);
    form.show();
    EXPECT_TRUE(form.grab().save(folder + "/page-settings.png"));
}

} // namespace qrsmpageset_test
