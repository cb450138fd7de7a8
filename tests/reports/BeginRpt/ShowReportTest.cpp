// The two ways a report branch shows its result: the printed table with the
// report centre's maker, date, period and store, and the grid window made
// once, brought forward again later, and finished after its fill.

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/ShownPreviews.h"
#include "reports/BeginRpt/BeginRpt.h"
#include "reports/BeginRpt/BeginRptShow.h"
#include "reports/support/PrintedCells.h"
#include "reports/support/StatFixture.h"
#include "support/FakeMainWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace showreporttest {

using shownpreviews::filledTexts;

// A grid report window as the grid reports name their parts.
class RecordingGridForm : public ChildForm {
  public:
    // Builds the three labels and the save button under the object names the grid branch looks
    // them up by, so the test can read back what ShowGridReport and FinishGridReport wrote. The
    // form name matches the instance the fixture binds and gridReport() asks for.
    RecordingGridForm() : ChildForm(QStringLiteral("TestGridRpt_F")) {
        for (const char* name : {"pSubTitle", "pFooter", "lStating"})
            (new QLabel(this))->setObjectName(QLatin1String(name));
        (new QPushButton(QStringLiteral("保存"), this))->setObjectName(QStringLiteral("btnSave"));
    }
    // findChild yields null for a name the constructor did not build, so only pSubTitle, pFooter
    // and lStating may be passed here.
    QString text(const char* name) const { return findChild<QLabel*>(QLatin1String(name))->text(); }
    // Returns null for an unknown name; the tests use it for the hidden and enabled state rather
    // than for text.
    QWidget* child(const char* name) const { return findChild<QWidget*>(QLatin1String(name)); }
};

// A report centre of December 2026 by "王制表" on the statistics layouts,
// the unit "仁心药房", a main window and a grid window under a test name.
class ShowReport : public statfixture::StatLayouts {
  protected:
    // Every label the tests expect is built from these values: the unit name, the first report
    // name, the period from 1 to 31 December 2026, the maker and the report date of the 16th.
    ShowReport() {
        TDBVar::state().CurComUnit_Name = "仁心药房";
        form = std::make_unique<TBeginRpt_F>();
        // The first item's text is the report name the grid window takes as its title.
        form->cbRptName->setItemText(0, "库存一览表");
        form->eStartDate->setDate(QDate(2026, 12, 1));
        form->eEndDate->setDate(QDate(2026, 12, 31));
        form->eRptMan->setText("王制表");
        form->eRptDate->setDate(QDate(2026, 12, 16));
        // The grid branch creates its window through this binding, so each new grid window here is
        // a RecordingGridForm.
        bindings().forms.add({"TestGridRpt_F"}, [] { return std::make_unique<RecordingGridForm>(); });
        // Records each right code asked and whether the main window's painting was paused at that
        // moment, and grants every code not listed in refused.
        bindings().rightCheck = [this](const QString& code) {
            asked << code;
            lockedWhenAsked = main.redrawLocked;
            return !refused.contains(code);
        };
    }
    // The right check captures this, so it is cleared before the fixture goes; the previews still
    // held are released as well.
    ~ShowReport() override {
        shownpreviews::takePreviews();
        bindings().rightCheck = {};
    }

    // The previews shown as child windows of the main window, released.
    std::vector<std::shared_ptr<const rpt::Document>> takeChildPreviews() {
        std::vector<std::shared_ptr<const rpt::Document>> shown;
        for (QMdiSubWindow* frame : main.childArea.subWindowList()) {
            // Only frames holding a TPreview_F are collected and deleted, so the next pass of a
            // loop starts with no preview left, and other child windows stay.
            if (auto* preview = qobject_cast<TPreview_F*>(frame->widget())) {
                shown.push_back(preview->document());
                delete frame;
            }
        }
        return shown;
    }

    // The instance matches the bound form name, and KC is the code the right check sees. setUp
    // counts its calls, so a test can tell a new window from a reused one.
    reports::GridReportSetup gridReport() {
        reports::GridReportSetup report;
        report.instance = "TestGridRpt_F";
        report.right = "KC";
        report.setUp = [this](ChildForm&) { ++setUps; };
        return report;
    }

    FakeMainWindow main;
    std::unique_ptr<TBeginRpt_F> form;
    QStringList asked;
    QStringList refused;
    // Snapshot taken inside the right check, so it still shows the pause after painting has
    // resumed.
    bool lockedWhenAsked = false;
    int setUps = 0;
};

// The sales detail table's labels from the report centre, whether the rows
// come from a statement or were read by the branch.
TEST_F(ShowReport, ThePrintedTableCarriesTheCentresLabels) {
    // The third case's store name is only spaces, yet it gets the same label as an empty name; it
    // is also the case that hands the branch rows already opened.
    const struct {
        const char* name;
        QString storeName;
        bool readByBranch;
        QString storeLabel;
    } cases[] = {
        {"a store", "一号库", false, "仓库：一号库"},
        {"no store", "", false, "所有仓库"},
        {"rows read by the branch", "  ", true, "所有仓库"},
    };
    reports::StatReport report;
    report.form = "TRptStat_F";
    report.layout = "QuickRepSellMemo";
    QStringList columns;
    {
        // Scoped so the layout form is gone before the runs and only its bound column names are
        // kept. The statement therefore yields each column the QuickRepSellMemo layout binds.
        auto layoutForm = printing::layoutForms().create(report.form);
        ASSERT_TRUE(layoutForm);
        columns = statfixture::boundColumns(layoutForm->report(report.layout));
    }
    for (const auto& [name, storeName, readByBranch, storeLabel] : cases) {
        SCOPED_TRACE(name);
        form->pStorePos_Name->setText(storeName);
        main.progressHistory.clear();
        db::Dataset rows(TMVars::state().Connection);
        rows.setSql(statfixture::statRowsSql(columns));
        // Rows already read are passed as an open dataset; otherwise the branch gets the statement
        // text and runs it itself.
        if (readByBranch) {
            ASSERT_TRUE(rows.open());
            EXPECT_TRUE(reports::ShowStatLayout(*form, report, rows));
        } else {
            EXPECT_TRUE(reports::ShowStatLayout(*form, report, statfixture::statRowsSql(columns)));
        }
        const std::vector<std::shared_ptr<const rpt::Document>> shown = takeChildPreviews();
        ASSERT_EQ(shown.size(), 1u);
        const rpt::Document& pages = *shown[0];
        EXPECT_EQ(filledTexts(pages, 1, "lRptMan1"), "制表人：王制表");
        EXPECT_EQ(filledTexts(pages, 1, "lRptDate1"), "制表日期：2026-12-16");
        EXPECT_EQ(filledTexts(pages, 1, "lPerOut_Date"), "统计日期：2026-12-01 至 2026-12-31");
        EXPECT_EQ(filledTexts(pages, 1, "lStorePos_Name2"), storeLabel);
        // The path shows in the progress history, 30 for opened rows and 50 for statement text,
        // and the progress is hidden again after either.
        EXPECT_TRUE(main.progressHistory.contains(readByBranch ? 30 : 50)) << "30 once the rows are read";
        EXPECT_FALSE(main.progressShown);
    }
}

TEST_F(ShowReport, ATableWithoutRowsSaysSo) {
    reports::StatReport report;
    report.form = "TRptStat_F";
    report.layout = "QuickRepOwe";
    // The answer is queued before the call because the branch shows its message while
    // ShowStatLayout runs. The false result and the missing preview show the empty table is not
    // printed.
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(reports::ShowStatLayout(*form, report, "select 1 from rdb$database where 1=0"));
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "没有满足条件的记录！");
    EXPECT_TRUE(takeChildPreviews().empty());
}

// Made once under the right with painting paused, then brought forward
// again without a second check; the labels follow the centre each time.
TEST_F(ShowReport, TheGridWindowIsMadeOnceAndLabelledEachTime) {
    form->pStorePos_Name->setText("一号库");
    ChildForm* first = reports::ShowGridReport(*form, gridReport());
    ASSERT_TRUE(first);
    auto* window = dynamic_cast<RecordingGridForm*>(first);
    ASSERT_TRUE(window);
    EXPECT_EQ(asked, QStringList{"KC"});
    EXPECT_TRUE(lockedWhenAsked);
    EXPECT_FALSE(main.redrawLocked);
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(TMVars::FindChildForm("TestGridRpt_F"), first);
    EXPECT_EQ(window->windowTitle(), "库存一览表");
    // The subtitle puts two spaces before the first part and three between the unit, the period
    // and the store.
    EXPECT_EQ(window->text("pSubTitle"),
              "  单位名称：仁心药房   统计日期：2026-12-01 至 2026-12-31   仓库：一号库");
    EXPECT_EQ(window->text("pFooter"), "  制表人：王制表   制表日期：2026-12-16");
    EXPECT_EQ(window->text("lStating"), "正在统计...");
    EXPECT_FALSE(window->child("lStating")->isHidden());
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_TRUE(frame);
    // The frame's size depends on the screen: at a width of 800 it is maximised, otherwise it is
    // two less than the screen width, 1918 on a screen 1920 wide.
    const int screenWidth = QGuiApplication::primaryScreen()->size().width();
    if (screenWidth == 800)
        EXPECT_TRUE(frame->isMaximized());
    else
        EXPECT_EQ(frame->width(), screenWidth - 2);

    // Again for another report, no store and no period, the window minimised.
    frame->showMinimized();
    form->cbRptName->setItemText(0, "库存成本一览表");
    form->pStorePos_Name->setText("");
    reports::GridReportSetup withoutPeriod = gridReport();
    // Without the period the subtitle holds only unit and store, and with the store name empty the
    // store part falls back to 所有仓库.
    withoutPeriod.withPeriod = false;
    // The second call finds the minimised open window and returns the same pointer. It makes no
    // right check, runs no setUp and opens no second form, yet restores the frame and rewrites
    // title and labels.
    EXPECT_EQ(reports::ShowGridReport(*form, withoutPeriod), first);
    EXPECT_EQ(asked, QStringList{"KC"}) << "no second right check";
    EXPECT_EQ(setUps, 1);
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(window->windowTitle(), "库存成本一览表");
    EXPECT_EQ(window->text("pSubTitle"), "  单位名称：仁心药房   所有仓库");
    EXPECT_EQ(TMVars::state().OpenForms.size(), 1);
}

TEST_F(ShowReport, WithoutTheRightNoWindowAndPaintingResumes) {
    // KC is refused, so ShowGridReport returns null. Painting still resumes afterwards, setUp
    // never runs, and no child window or registered form is left.
    refused << "KC";
    EXPECT_EQ(reports::ShowGridReport(*form, gridReport()), nullptr);
    EXPECT_TRUE(lockedWhenAsked);
    EXPECT_FALSE(main.redrawLocked);
    EXPECT_EQ(setUps, 0);
    EXPECT_TRUE(main.childArea.subWindowList().isEmpty());
    EXPECT_FALSE(TMVars::FindChildForm("TestGridRpt_F"));
}

// After the fill the save button follows the rows, the status label is
// emptied and hidden and the progress hidden.
TEST_F(ShowReport, FinishingTheGridFollowsItsRows) {
    // The window made in the first pass is brought forward again in the second, so
    // FinishGridReport must turn the save button off for no rows rather than leave it as it was.
    for (const bool withRows : {true, false}) {
        SCOPED_TRACE(withRows);
        auto* window = dynamic_cast<RecordingGridForm*>(reports::ShowGridReport(*form, gridReport()));
        ASSERT_TRUE(window);
        // Moves the progress on mid-fill, so a hidden progress afterwards is FinishGridReport's
        // doing.
        TDBVar::StepProgress(40);
        db::Dataset rows(TMVars::state().Connection);
        // The two statements differ only in where 1=0, giving the same Ku_Num column with one row
        // or none.
        rows.setSql(withRows ? "select cast(1.5 as numeric(18,4)) as Ku_Num from rdb$database"
                             : "select cast(1.5 as numeric(18,4)) as Ku_Num from rdb$database where 1=0");
        ASSERT_TRUE(rows.open());
        reports::FinishGridReport(*window, rows);
        EXPECT_EQ(window->child("btnSave")->isEnabled(), withRows);
        EXPECT_EQ(window->text("lStating"), "");
        EXPECT_TRUE(window->child("lStating")->isHidden());
        EXPECT_FALSE(main.progressShown);
    }
}

} // namespace showreporttest
