// The report centre's remembered settings: one-line files in the workstation
// folder, read when the window is created and written at every run and on
// close.

#include "core/controls/ComboSMEdit.h"
#include "reports/support/BeginRptFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QSpinBox>

using BeginRptSettings = BeginRptFixture;

namespace {

const char* const rememberedSettingFiles[] = {"RptMan.emd",   "RptAcceptMan.emd",    "BeginDay.emd",
                                              "MonthNum.emd", "InDateWarnMonth.emd", "ViewCurKC.emd"};

} // namespace

// Missing, empty and unreadable files leave the defaults.
TEST_F(BeginRptSettings, DefaultsWhenTheFilesSayNothing) {
    const struct {
        const char* what;
        QByteArray content; // of every file; null: no files
        QString names;      // of the maker and the acceptor
    } cases[] = {
        {"missing", {}, ""}, {"empty", "", ""}, {"blank line", "\n", ""}, {"no number", "abc\n", "abc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* file : rememberedSettingFiles)
            if (c.content.isNull())
                QFile::remove(ws.path(file));
            else
                ws.write(file, c.content);
        auto form = openReportCentre();
        EXPECT_EQ(form->eRptMan->text(), c.names);
        EXPECT_EQ(form->eAcceptMan->text(), c.names);
        EXPECT_EQ(form->eBeginDay->value(), 1);
        EXPECT_EQ(form->eMonthNum->value(), 3);
        EXPECT_EQ(form->eInDateWarnMonth->value(), 3);
        EXPECT_FALSE(form->cbViewCurKC->isChecked());
    }
}

// What one window saves, the next one opens with.
TEST_F(BeginRptSettings, SavedSettingsOpenTheNextWindow) {
    {
        auto form = openReportCentre();
        form->eRptMan->setText("王五");
        form->eAcceptMan->setText("赵六");
        form->eBeginDay->setValue(15);
        form->eMonthNum->setValue(6);
        form->eInDateWarnMonth->setValue(-2);
        form->cbViewCurKC->setChecked(true);
        form->SaveSettings();
    }
    EXPECT_EQ(ws.read("RptMan.emd"), "王五\n");
    EXPECT_EQ(ws.read("RptAcceptMan.emd"), "赵六\n");
    EXPECT_EQ(ws.read("BeginDay.emd"), "15\n");
    EXPECT_EQ(ws.read("ViewCurKC.emd"), "Y\n");
    auto next = openReportCentre(QLatin1Char('B'));
    EXPECT_EQ(next->eRptMan->text(), "王五");
    EXPECT_EQ(next->eAcceptMan->text(), "赵六");
    EXPECT_EQ(next->eBeginDay->value(), 15);
    EXPECT_EQ(next->eMonthNum->value(), 6);
    EXPECT_EQ(next->eInDateWarnMonth->value(), -2);
    EXPECT_TRUE(next->cbViewCurKC->isChecked());

    next->cbViewCurKC->setChecked(false);
    next->SaveSettings();
    EXPECT_EQ(ws.read("ViewCurKC.emd"), "N\n");
}

// The cost-price box is remembered only while its report shows it.
TEST_F(BeginRptSettings, TheCostPriceIsSavedOnlyWhileShown) {
    const struct {
        bool shown, checked;
        QByteArray file;
    } cases[] = {{false, true, "Y\n"}, {false, false, "Y\n"}, {true, false, "N\n"}, {true, true, "Y\n"}};
    auto form = openReportCentre();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shown " << c.shown << ", checked " << c.checked);
        ws.write("CostPriceFrom.emd", "Y\n");
        form->cbCostPriceFrom->setVisible(c.shown);
        form->cbCostPriceFrom->setChecked(c.checked);
        form->SaveSettings();
        EXPECT_EQ(ws.read("CostPriceFrom.emd"), c.file);
    }
}

// The cost-price box takes its file's choice each time its report shows it.
TEST_F(BeginRptSettings, TheCostPriceIsReadEachTimeItIsShown) {
    const auto choose = [](TBeginRpt_F& form, const QString& report) {
        form.cbRptName->setItemText(0, report);
        form.ShowReportConditions();
    };
    auto form = openReportCentre();
    const struct {
        QByteArray file; // null: no file
        bool checked;
    } cases[] = {{"Y\n", true}, {"N\n", false}, {"Y\n", true}, {{}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.constData());
        choose(*form, "库存一览表");
        if (c.file.isNull())
            QFile::remove(ws.path("CostPriceFrom.emd"));
        else
            ws.write("CostPriceFrom.emd", c.file);
        choose(*form, "库存成本一览表");
        ASSERT_FALSE(form->cbCostPriceFrom->isHidden());
        EXPECT_EQ(form->cbCostPriceFrom->isChecked(), c.checked);
    }
}

// "制表人锁定为登录人": the maker is the operator and cannot be changed,
// whatever the maker's file holds.
TEST_F(BeginRptSettings, TheMakerCanBeLockedToTheOperator) {
    ws.write("RptMan.emd", "旧人\n");
    for (const bool locked : {false, true}) {
        TSysPara.RptManIsOpr = locked ? "Y" : "N";
        auto form = openReportCentre();
        EXPECT_EQ(form->eRptMan->text(), locked ? "店长" : "旧人") << locked;
        EXPECT_EQ(form->eRptMan->isEnabled(), !locked) << locked;
    }
}

// The maker's file doubles as the maker's history; after the window closes
// it holds the last maker alone.
TEST_F(BeginRptSettings, ClosingLeavesTheLastMakerAlone) {
    ws.write("RptMan.emd", "甲\n乙\n丙\n");
    auto form = openReportCentre();
    EXPECT_EQ(form->eRptMan->text(), "甲");
    form->eRptMan->setText("丁");
    QPointer<TBeginRpt_F> closing = form.release();
    closing->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(ws.read("RptMan.emd"), "丁\n");
}
