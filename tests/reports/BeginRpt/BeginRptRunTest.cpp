// A run of the report centre: the date check, the texts handed to the
// report's branch, mode 'B' handing its record's conditions over, and the
// end step however the run ends.

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/ports/FunctionCaption.h"
#include "reports/BeginRpt/BeginRptShow.h"
#include "reports/BeginRpt/ReportBranches.h"
#include "reports/support/BeginRptFixture.h"
#include "support/FakeMainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <optional>
#include <stdexcept>

namespace beginrptruntest {

// The window listed as open, as the menu lists it, on a main window that
// shows the progress; rights asked are recorded and "V9" can be refused.
class BeginRptRun : public BeginRptFixture {
  protected:
    BeginRptRun() {
        bindings().rightCheck = [this](const QString& code) {
            asked << code;
            return !refused.contains(code);
        };
    }
    ~BeginRptRun() override {
        reports::clearReportBranches();
        bindings().rightCheck = {};
        bindings().gspRecordReport = {};
    }

    std::unique_ptr<TBeginRpt_F> openListed(QChar mode = QLatin1Char('A')) {
        TMVars::state().OpenForms.clear();
        auto form = openReportCentre(mode);
        TMVars::RegisterChildForm(form.get());
        return form;
    }
    static void choose(TBeginRpt_F& form, const QString& report) { form.cbRptName->setItemText(0, report); }
    // A branch for the report that records the texts it was handed.
    void recordBranch(const QString& report) {
        reports::addReportBranch(QLatin1Char('A'), report,
                                 [this](TBeginRpt_F& form, const reports::RunTexts& texts) {
                                     handed = texts;
                                     buttonDuringRun = form.btnOK->isEnabled();
                                 });
    }
    void expectEnded(const TBeginRpt_F& form) {
        EXPECT_TRUE(form.btnOK->isEnabled());
        EXPECT_FALSE(main.progressShown);
        EXPECT_EQ(main.progress, 0);
    }

    FakeMainWindow main;
    QStringList asked;
    QStringList refused;
    std::optional<reports::RunTexts> handed;
    bool buttonDuringRun = true;
};

// The dates are checked while the start date counts as shown: on the
// condition tab, or on it while the other tab is in front.
TEST_F(BeginRptRun, StartAfterEndStopsTheRunWhileTheDatesCountAsShown) {
    const struct {
        const char* name;
        QString report;
        bool datesHidden;
        bool otherTabInFront;
        bool stopped;
    } cases[] = {
        {"dates shown", "入库明细表", false, false, true},
        {"dates on the tab behind", "月份收支汇总表", false, true, true},
        {"dates hidden", "库存预警", true, false, false},
    };
    for (const auto& [name, report, datesHidden, otherTabInFront, stopped] : cases) {
        SCOPED_TRACE(name);
        auto form = openListed();
        choose(*form, report);
        recordBranch(report);
        form->eStartDate->setVisible(!datesHidden);
        form->Shown.dates = !datesHidden;
        form->PageControl1->setCurrentWidget(otherTabInFront ? form->tsArrange : form->tsStat);
        form->eStartDate->setDate(QDate(2026, 12, 2));
        form->eEndDate->setDate(QDate(2026, 12, 1));
        if (stopped)
            messages.port.answer(ui::AnswerOk);
        form->btnOKClick();
        if (stopped) {
            ASSERT_EQ(messages.port.shown.size(), 1);
            EXPECT_EQ(messages.port.shown[0].kind, "Info");
            EXPECT_EQ(messages.port.shown[0].text, "起始日期不能大于截至日期！");
            EXPECT_EQ(form->focusWidget(), form->eEndDate);
            EXPECT_FALSE(handed);
            EXPECT_TRUE(main.progressHistory.isEmpty()) << "nothing run";
        } else {
            EXPECT_TRUE(messages.port.shown.isEmpty());
            EXPECT_TRUE(handed);
        }
        EXPECT_TRUE(form->btnOK->isEnabled());
        messages.port.shown.clear();
        handed.reset();
        main.progressHistory.clear();
    }
}

// The branch gets the texts of what the rules show and the fields hold
// (codes trimmed), the button held disabled and the bar at 20; the big class
// "FW" unticks "不包含服务项目".
TEST_F(BeginRptRun, TheBranchGetsTheRunsTextsAndTheEndStepFollows) {
    auto form = openListed();
    choose(*form, "销售明细表");
    recordBranch("销售明细表");
    form->Shown = reports::ConditionView{};
    form->Shown.dates = form->Shown.bigClass = form->Shown.client = form->Shown.notFW = true;
    form->eStartDate->setDate(QDate(2026, 12, 1));
    form->eEndDate->setDate(QDate(2026, 12, 31));
    form->eMaterial_BigType->setText(" FW ");
    form->eClient_ID->setText(" C1 ");
    form->cbNotFW->setChecked(true);
    form->btnOKClick();
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->CommonWhere,
              " and a.ComUnit_ID = '01'  and b.Material_BigType = 'FW'  and Client_ID2 = 'C1' ");
    EXPECT_EQ(handed->PeriodText, "统计日期：2026-12-01 至 2026-12-31");
    EXPECT_EQ(handed->NoServiceWhere, "");
    EXPECT_FALSE(form->cbNotFW->isChecked());
    EXPECT_FALSE(buttonDuringRun);
    EXPECT_EQ(main.progressHistory, (QList<int>{10, 20, 0}));
    expectEnded(*form);
}

// Mode 'B' hands over every condition as the form shows it; unbound it
// answers with the not-installed box; without "V9" nothing is called.
TEST_F(BeginRptRun, ModeBHandsTheRecordsConditionsOver) {
    const struct {
        const char* name;
        bool bound;
        bool right;
    } cases[] = {
        {"bound", true, true},
        {"not installed", false, true},
        {"without the right", true, false},
    };
    for (const auto& [name, bound, right] : cases) {
        SCOPED_TRACE(name);
        std::optional<TDBVar::GspRecordRequest> received;
        bindings().gspRecordReport = {};
        if (bound)
            bindings().gspRecordReport = [&received](const TDBVar::GspRecordRequest& request) {
                received = request;
            };
        refused = right ? QStringList{} : QStringList{"V9"};
        asked.clear();
        auto form = openListed(QLatin1Char('B'));
        choose(*form, "药品购进验收记录");
        recordBranch("药品购进验收记录"); // never mode 'A''s branch
        form->eStartDate->setDate(QDate(2026, 11, 1));
        form->eEndDate->setDate(QDate(2026, 11, 30));
        form->eRptMan->setText("王制表");
        form->eRptDate->setDate(QDate(2026, 12, 16));
        form->eAcceptMan->setText("李验收");
        form->eInWare_No->setText("RK0001");
        form->ePaperSize->setCurrentText("A3");
        form->eRptTitle->setText("药品购进验收记录（一店）");
        form->eFitCert->setText("合格");
        form->eMaterial_BigType->setText(" 01 ");
        form->pMaterialBigType_Name->setText("西药");
        form->eMidType_ID->setText("0101");
        form->pMidType_Name->setText("抗生素");
        form->eMaterial_BigType->show();
        form->eMidType_ID->hide();
        form->eMaterial_TinyType->show();
        if (!bound && right)
            messages.port.answer(ui::AnswerOk);
        form->btnOKClick();
        EXPECT_EQ(asked, QStringList{"V9"});
        EXPECT_FALSE(handed);
        if (bound && right) {
            ASSERT_TRUE(received);
            const TDBVar::GspRecordRequest& request = *received;
            EXPECT_EQ(request.recordName, "药品购进验收记录");
            EXPECT_EQ(request.dateFrom, QDate(2026, 11, 1));
            EXPECT_EQ(request.dateTo, QDate(2026, 11, 30));
            EXPECT_EQ(request.maker, "王制表");
            EXPECT_EQ(request.makingDate, "2026-12-16");
            EXPECT_EQ(request.acceptor, "李验收");
            EXPECT_EQ(request.inBillNo, "RK0001");
            EXPECT_EQ(request.paper, "A3");
            EXPECT_EQ(request.title, "药品购进验收记录（一店）");
            EXPECT_EQ(request.certificateText, "合格");
            EXPECT_EQ(request.classCodes, (std::array<QString, 3>{"01", "0101", ""}));
            EXPECT_EQ(request.classNames, (std::array<QString, 3>{"西药", "抗生素", ""}));
            EXPECT_EQ(request.classShown, (std::array<bool, 3>{true, false, true}));
            EXPECT_EQ(request.periodText, "统计日期：2026-11-01 至 2026-11-30");
        } else {
            EXPECT_FALSE(received);
        }
        QStringList texts;
        for (const auto& shown : messages.port.shown)
            texts << shown.text;
        EXPECT_EQ(texts, !bound ? QStringList{"此功能尚未安装"} : QStringList{});
        messages.port.shown.clear();
        expectEnded(*form);
    }
}

// However the run ends the button and the bar are set right, and a window
// the branch closed or freed is not touched.
TEST_F(BeginRptRun, TheEndStepRunsInEveryOutcome) {
    // A redraw lock the failing branch still holds when its error reaches
    // the end step.
    std::optional<reports::ReportRedrawLock> held;
    const struct {
        const char* name;
        std::function<void(TBeginRpt_F&)> branch; // none: no branch registered
        bool throws;
        bool closes;
        bool notInstalledBox;
    } cases[] = {
        {"a branch that throws while painting is paused",
         [&held](TBeginRpt_F&) {
             held.emplace();
             throw std::runtime_error("statement failed");
         },
         true, false, false},
        {"a missing branch", {}, false, false, true},
        {"a branch that closes the window", [](TBeginRpt_F& form) { form.close(); }, false, true, false},
        {"a branch that frees the window",
         [](TBeginRpt_F& form) {
             form.close();
             delete &form;
         },
         false, true, false},
    };
    for (const auto& [name, branch, throws, closes, notInstalledBox] : cases) {
        SCOPED_TRACE(name);
        reports::clearReportBranches();
        auto owned = openListed();
        choose(*owned, "库存预警");
        if (const std::function<void(TBeginRpt_F&)> run = branch)
            reports::addReportBranch(QLatin1Char('A'), "库存预警",
                                     [run](TBeginRpt_F& form, const reports::RunTexts&) { run(form); });
        if (notInstalledBox)
            messages.port.answer(ui::AnswerOk);
        const QPointer<TBeginRpt_F> form = owned.release();
        if (throws)
            EXPECT_THROW(form->btnOKClick(), std::runtime_error);
        else
            form->btnOKClick();
        EXPECT_FALSE(main.redrawLocked);
        if (!closes) {
            ASSERT_TRUE(form);
            expectEnded(*form);
        } else {
            EXPECT_FALSE(TMVars::FindChildForm("BeginRptA_F"));
            if (form) {
                EXPECT_FALSE(form->btnOK->isEnabled()) << "a closed window is left as it was";
            }
        }
        EXPECT_EQ(messages.port.shown.size(), notInstalledBox ? 1 : 0);
        messages.port.shown.clear();
        delete form.data();
    }
    // The lock released at the end step is not released again: a later
    // window's lock survives the stale guard.
    {
        const reports::ReportRedrawLock later;
        held.reset();
        EXPECT_TRUE(main.redrawLocked);
    }
    EXPECT_FALSE(main.redrawLocked);
}

} // namespace beginrptruntest
