// The steps every print routine shares: paging by rows, the continuous-paper
// length, the logo, the report mark and the three closings.

#include "printing/routines/FillerSteps.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"

#include "TestLayoutForm.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fillerstepstest {

namespace steps = printing::FillerSteps;

// A form of the test layout with nothing in its queries.
class FillerStepsTest : public testing::Test {
  protected:
    // The test form is registered on an empty database handle, so its queries return no rows. The
    // print info, PF4 and direct-print state are reset, and pages sent to the printer are captured
    // in printed instead.
    void SetUp() override {
        testlayouts::registerTestForms({"TFillerTest_F"}, QSqlDatabase(), log);
        TPrnInfor = {};
        TSysPara.PF4.clear();
        TDBVar::state().DirectPrint = false;
        steps::setDirectPrinter(
            [this](std::shared_ptr<const rpt::Document> pages) { printed.push_back(pages); });
    }
    // This undoes SetUp's global changes and deletes any preview windows a test left open, so
    // later tests do not find them.
    void TearDown() override {
        steps::setDirectPrinter({});
        printing::layoutForms().clear();
        TSysPara.PF4.clear();
        TDBVar::state().DirectPrint = false;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<TPreview_F*>(top))
                delete top;
    }

    // Returns the first visible preview window, or null when none is open.
    static TPreview_F* openPreview() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<TPreview_F*>(top); preview && preview->isVisible())
                return preview;
        return nullptr;
    }

    testlayouts::Log log;
    std::vector<std::shared_ptr<const rpt::Document>> printed;
    printing::MemoryOptions options;
    ScriptedMessagesScope messages;
};

// The number of pages is lines divided by rows, rounded up, with at least one page; the blank rows
// are pages × rows − lines. For 13 lines at 6 rows: 3 pages, 18 − 13 = 5 blank; for 0 lines at 6
// rows: 1 page and 6 blank.
TEST_F(FillerStepsTest, RowsPerPageGiveThePagesAndTheBlankRowsThatFillTheLast) {
    const struct {
        int lines, rows, pages, blank;
    } cases[] = {
        {17, 17, 1, 0}, {18, 17, 2, 16}, {0, 6, 1, 6},     {13, 6, 3, 5},
        {12, 6, 2, 0},  {21, 10, 3, 9},  {150, 1, 150, 0},
    };
    for (const auto& c : cases) {
        auto form = steps::CreateForm("TFillerTest_F");
        steps::PageByRows(*form, c.lines, c.rows);
        EXPECT_EQ(form->PrnPageRows, c.rows) << c.lines << "/" << c.rows;
        EXPECT_EQ(form->PrnPageCount, c.pages) << c.lines << "/" << c.rows;
        EXPECT_EQ(form->PrnBlankRows, c.blank) << c.lines << "/" << c.rows;
    }
}

TEST_F(FillerStepsTest, ContinuousPaperIsAsLongAsItsLinesUpToTheLimit) {
    auto form = steps::CreateForm("TFillerTest_F");
    rpt::Report& report = form->report("QuickRepTest");
    const QStringList others = {"PageHeaderBand1", "PageFooterBand1"};
    // (11 × 19 + 40 + 30) / 3.77 = 74.0 mm, + 10 + 5 mm margins + 8.
    EXPECT_FALSE(steps::SetContinuousLength(report, 10, "DetailBand1", others, 8));
    // Lengths are in tenths of a millimetre, so the 97 mm above becomes 970; the width stays 2100.
    EXPECT_EQ(report.page.paper, QPageSize::Custom);
    EXPECT_DOUBLE_EQ(report.page.length, 970);
    EXPECT_DOUBLE_EQ(report.page.width, 2100);
    // A constant below zero shortens it; a long bill stops at the limit.
    EXPECT_FALSE(steps::SetContinuousLength(report, 10, "DetailBand1", others, -5));
    EXPECT_DOUBLE_EQ(report.page.length, 840);
    TPrnInfor.MaxPageLength = 2311;
    // A cap of 2311 mm binds the 1000-line bill at 23110, and true reports that the limit was
    // reached; the two runs above returned false.
    EXPECT_TRUE(steps::SetContinuousLength(report, 1000, "DetailBand1", others, 8));
    EXPECT_DOUBLE_EQ(report.page.length, 23110);
}

// A picture in the header band keeps its offsets of 12 and 3. A footer placement with unreadable
// offsets "-" and "" sits at 0,0. A file that does not exist places no image at all. A placed
// image takes the picture's 30 by 12 pixel size.
TEST_F(FillerStepsTest, TheLogoGoesOnTheChosenBandAtItsOffsetsAndAMissingFileIsSkipped) {
    QTemporaryDir folder;
    const QString logo = folder.filePath("logo.png");
    QImage picture(30, 12, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(logo));
    const struct {
        const char* path;
        bool header;
        const char* left;
        const char* top;
        const char* band; // where it lands; empty: nowhere
        QPointF at;
    } cases[] = {
        {"logo.png", true, "12", "3", "PageHeaderBand1", {12, 3}},
        {"logo.png", false, "-", "", "PageFooterBand1", {0, 0}},
        {"missing.png", true, "12", "3", "", {}},
    };
    for (const auto& c : cases) {
        auto form = steps::CreateForm("TFillerTest_F");
        rpt::Report& report = form->report("QuickRepTest");
        options.setText("eRptLogoPath", folder.filePath(c.path));
        options.setChecked("rbPageHead", c.header);
        options.setText("eImgLeftMargin", c.left);
        options.setText("eImgTopMargin", c.top);
        steps::PlaceLogo(options, report, "PageHeaderBand1", "PageFooterBand1");
        const rpt::Image* placed = nullptr;
        QString band;
        // Searches every band and keeps the last image found, so both the band and the position
        // come from it.
        for (const rpt::Band& b : report.bands)
            for (const rpt::Item& item : b.items)
                if (const auto* image = std::get_if<rpt::Image>(&item)) {
                    placed = image;
                    band = b.name;
                }
        // An empty band text means no image may have been placed anywhere.
        if (!*c.band) {
            EXPECT_EQ(placed, nullptr) << c.path;
            continue;
        }
        ASSERT_NE(placed, nullptr) << c.path;
        EXPECT_EQ(band, c.band);
        EXPECT_EQ(QPointF(placed->left, placed->top), c.at);
        EXPECT_EQ(QSizeF(placed->width, placed->height), QSizeF(30, 12));
    }
}

// Pairs PF4 and direct print with the closing used. A plain closing, or PF4 off, previews through
// the layout unless direct print is on. PF4 on previews prepared pages in its own window, or
// prints them at once when direct print is on. Every case must carry the report mark.
TEST_F(FillerStepsTest, TheClosingsPreviewOrPrintAtOnce) {
    TDBVar::state().ReportMakerLabel = "【标记】";
    const struct {
        const char* what;
        const char* pf4;
        bool direct;
        int closing; // 0 plain, 1 prepared by PF4
        bool formPreview;
        bool printedAtOnce;
        bool c22Preview;
    } cases[] = {
        {"plain, previewed by the layout", "N", false, 0, true, false, false},
        {"plain, printed at once", "N", true, 0, false, true, false},
        {"PF4 off: as plain", "N", false, 1, true, false, false},
        {"PF4 on: prepared pages previewed on C22", "Y", false, 1, false, false, true},
        {"PF4 on, direct: printed at once", "Y", true, 1, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSysPara.PF4 = c.pf4;
        TDBVar::state().DirectPrint = c.direct;
        printed.clear();
        log.forms.clear();
        {
            // The form lives only inside this block, so the closing's effects are checked after it
            // is destroyed, through the log and the windows it left.
            auto form = steps::CreateForm("TFillerTest_F");
            rpt::Report& report = form->report("QuickRepTest");
            steps::SetReportMark(report, "lWWW1");
            if (c.closing == 0)
                steps::ClosePlain(*form, "QuickRepTest", options);
            else
                steps::ClosePreparedByPF4(*form, "QuickRepTest", "lTitle", options);
        }
        EXPECT_EQ(log.last().previews.contains("QuickRepTest"), c.formPreview);
        EXPECT_EQ(printed.size(), c.printedAtOnce ? 1u : 0u);
        // QPointer is used because the preview window is deleted below.
        QPointer<TPreview_F> preview = openPreview();
        EXPECT_EQ(preview != nullptr, c.c22Preview);
        if (preview) {
            EXPECT_EQ(preview->ReportTitle, "出库单");
            delete preview;
        }
        rpt::Report left = log.last().reports.at("QuickRepTest");
        // Every closing keeps the report maker label set above on the label named in
        // SetReportMark.
        EXPECT_EQ(left.find<rpt::Label>("lWWW1").caption, "【标记】");
    }
}

TEST_F(FillerStepsTest, AFormNotInstalledSaysSoAndCreatesNothing) {
    // The scripted answer must be queued before the message appears, or the message box would have
    // no answer.
    messages.port.answer(ui::AnswerOk);
    EXPECT_EQ(steps::CreateForm("TNoSuch_F"), nullptr);
    EXPECT_EQ(messages.port.shown.last().text, "此功能尚未安装");
    // WholeNumber ignores surrounding spaces and takes a sign; a lone "-" gives 0.
    EXPECT_EQ(steps::WholeNumber(" 7 "), 7);
    EXPECT_EQ(steps::WholeNumber("-3"), -3);
    EXPECT_EQ(steps::WholeNumber("-"), 0);
}

} // namespace fillerstepstest
