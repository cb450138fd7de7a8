// The report centre's window shows what the rule function answers for the
// chosen report, and sets the presets choosing a report brings.

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "reports/support/BeginRptFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace showconditionstest {

using reports::ConditionView;

// The report as a tree click names it.
void choose(TBeginRpt_F& form, const QString& report) {
    if (form.cbRptName->count() == 0)
        form.cbRptName->addItem(report);
    else
        form.cbRptName->setItemText(form.cbRptName->currentIndex(), report);
    form.ShowReportConditions();
}

// Each field with the controls that show it, by object name.
const struct {
    const char* name;
    bool ConditionView::*field;
    const char* widgets;
} shows[] = {
    {"dates", &ConditionView::dates, "lDate eStartDate lDateTo eEndDate"},
    {"bigClass", &ConditionView::bigClass, "lBigType eMaterial_BigType pMaterialBigType_Name"},
    {"midClass", &ConditionView::midClass, "lMidType eMidType_ID pMidType_Name"},
    {"tinyClass", &ConditionView::tinyClass, "lTinyType eMaterial_TinyType pMaterialTinyType_Name"},
    {"goods", &ConditionView::goods, "lMaterial eMaterial_ID pMaterial_Name"},
    {"store", &ConditionView::store, "lStorePos eStorePos_ID pStorePos_Name"},
    {"client", &ConditionView::client, "lClient eClient_ID pClient_Name"},
    {"seller", &ConditionView::seller, "lSeller eCo_Seller"},
    {"notFW", &ConditionView::notFW, "cbNotFW"},
    {"agentSale", &ConditionView::agentSale, "cbAgentSale"},
    {"printZero", &ConditionView::printZero, "cbPrintZero"},
    {"kuNone", &ConditionView::kuNone, "cbKuNone"},
    {"sortQuantity", &ConditionView::sortQuantity, "GroupBox1"},
    {"sortDate", &ConditionView::sortDate, "gbSortDate"},
    {"shift", &ConditionView::shift, "cbWorkTime eBeginHour lHourTo eEndHour lHour"},
    {"hint", &ConditionView::hint, "lStatHInt"},
    {"validWarn", &ConditionView::validWarn, "lValidWarn eValidWarnMonths"},
    {"inDateWarn", &ConditionView::inDateWarn, "lInDateWarn eInDateWarnMonth lInDateWarn2"},
    {"costPriceFrom", &ConditionView::costPriceFrom, "cbCostPriceFrom"},
    {"monthCut", &ConditionView::monthCut, "lBeginDay eBeginDay lBeginDay2 eMonthNum lMonthNum"},
    {"viewCurKC", &ConditionView::viewCurKC, "cbViewCurKC"},
    {"selfDefNo", &ConditionView::selfDefNo, "cbSelfDefNo"},
    {"notPrnLessZero", &ConditionView::notPrnLessZero, "cbNotPrnLessZero"},
    {"year", &ConditionView::year, "lYear eYear"},
    {"notFW2", &ConditionView::notFW2, "cbNotFW2"},
    {"kuNone2", &ConditionView::kuNone2, "cbKuNone2"},
    {"clearButton", &ConditionView::clearButton, "btnClear"},
    {"acceptor", &ConditionView::acceptor, "lAcceptMan eAcceptMan"},
    {"inWareNo", &ConditionView::inWareNo, "lInWare_No eInWare_No"},
    {"paperSize", &ConditionView::paperSize, "lPaperSize ePaperSize"},
    {"titleAndCertificate", &ConditionView::titleAndCertificate, "lRptTitle eRptTitle lFitCert eFitCert"},
};

using BeginRptShowConditions = BeginRptFixture;

// A control counts as shown when the rules made it visible, on the tab out of
// sight too; only the tab itself is swapped.
TEST_F(BeginRptShowConditions, ShowsTheControlsOfTheRulesAnswer) {
    const struct {
        QChar mode;
        const char* report;
    } cases[] = {
        {'A', "销售明细表"},     {'A', "客户购物排行榜"}, {'A', "库存成本一览表"},   {'A', "月份库存表"},
        {'A', "月份收支汇总表"}, {'A', "入库明细表"},     {'B', "药品购进验收记录"}, {'B', "药品销售记录"},
    };
    for (const auto& c : cases) {
        auto form = openReportCentre(c.mode);
        const QString report = QString::fromUtf8(c.report);
        choose(*form, report);
        const ConditionView view =
            reports::ReportConditions(c.mode, report, reports::CurrentBeginRptParams());
        for (const auto& s : shows) {
            EXPECT_EQ(form->Shown.*s.field, view.*s.field) << c.report << ": " << s.name;
            for (const QString& name : QString(s.widgets).split(' ')) {
                const QWidget* widget = form->findChild<QWidget*>(name);
                ASSERT_NE(widget, nullptr) << name.toStdString();
                EXPECT_EQ(!widget->isHidden(), view.*s.field) << c.report << ": " << name.toStdString();
            }
        }
        QTabWidget* tabs = form->PageControl1;
        QWidget* page = view.arrangeTab ? form->tsArrange : form->tsStat;
        QWidget* otherPage = view.arrangeTab ? form->tsStat : form->tsArrange;
        EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(page))) << c.report;
        EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(otherPage))) << c.report;
        EXPECT_EQ(tabs->currentWidget(), page) << c.report;
    }
}

TEST_F(BeginRptShowConditions, TheMonthlyMoneySummaryShowsTheYearTabAndKeepsItsDatesShown) {
    auto form = openReportCentre();
    choose(*form, "月份收支汇总表");
    EXPECT_EQ(form->PageControl1->currentWidget(), form->tsArrange);
    EXPECT_FALSE(form->eStartDate->isVisible());
    EXPECT_FALSE(form->eStartDate->isHidden());
    EXPECT_TRUE(form->eYear->isVisible());
}

TEST_F(BeginRptShowConditions, TheBoxCaptionsCarryTheGoodsWord) {
    auto form = openReportCentre();
    choose(*form, "库存成本一览表");
    EXPECT_EQ(form->cbAgentSale->text(), "只统计代销药品");
    EXPECT_EQ(form->cbCostPriceFrom->text(), "进货价来自药品字典");
}

// The goods-history reports start at class "01".
TEST_F(BeginRptShowConditions, TheGoodsHistoryReportsSetBigClassOne) {
    auto form = openReportCentre();
    for (const char* report : {"库存历史表", "月份库存表", "进销存一览表"}) {
        form->eMaterial_BigType->setText("02");
        choose(*form, QString::fromUtf8(report));
        EXPECT_EQ(form->eMaterial_BigType->text(), "01") << report;
    }
}

// Moving to class "01" from another class empties the finer classes and the
// goods, as any change of the big class does.
TEST_F(BeginRptShowConditions, SettingBigClassOneEmptiesTheFinerClassesAndTheGoods) {
    auto form = openReportCentre();
    form->eMaterial_BigType->setText("02");
    form->eMidType_ID->setText("0201");
    form->eMaterial_TinyType->setText("020101");
    form->eMaterial_ID->setText("M9");
    choose(*form, "库存历史表");
    EXPECT_EQ(form->eMaterial_BigType->text(), "01");
    EXPECT_EQ(form->eMidType_ID->text(), "");
    EXPECT_EQ(form->eMaterial_TinyType->text(), "");
    EXPECT_EQ(form->eMaterial_ID->text(), "");
}

// The balance detail and the journal need one goods item: an empty field
// takes the first goods id; a typed one is kept.
TEST_F(BeginRptShowConditions, TheOneGoodsReportsFillAnEmptyGoodsField) {
    database.exec("delete from aMaterial");
    database.exec("insert into aMaterial(Material_ID,Material_Name) values('M1','甲')");
    const struct {
        const char* report;
        const char* before;
        const char* after;
    } cases[] = {
        {"库存余额明细表", "", "M1"},
        {"进销存明细台帐", "", "M1"},
        {"库存余额明细表", "M7", "M7"},
        {"销售明细表", "", ""},
    };
    for (const auto& c : cases) {
        auto form = openReportCentre();
        form->eMaterial_ID->setText(c.before);
        choose(*form, QString::fromUtf8(c.report));
        EXPECT_EQ(form->eMaterial_ID->text(), c.after) << c.report << " from \"" << c.before << "\"";
    }
}

// Hours left from an earlier report are reset only when the box comes back
// into sight; a hidden box keeps its check.
TEST_F(BeginRptShowConditions, TheShiftIsResetWhenItComesBackIntoSight) {
    auto form = openReportCentre();
    form->cbWorkTime->setChecked(true);
    form->eBeginHour->setValue(8);
    form->eEndHour->setValue(12);
    const struct {
        const char* report;
        bool shown, checked;
        int from, to;
    } steps[] = {
        {"销售明细表", true, true, 8, 12},
        {"客户购物明细表", false, true, 8, 12},
        {"销售明细表", true, false, 1, 24},
    };
    for (const auto& s : steps) {
        choose(*form, QString::fromUtf8(s.report));
        EXPECT_EQ(!form->cbWorkTime->isHidden(), s.shown) << s.report;
        EXPECT_EQ(form->cbWorkTime->isChecked(), s.checked) << s.report;
        EXPECT_EQ(form->eBeginHour->value(), s.from) << s.report;
        EXPECT_EQ(form->eEndHour->value(), s.to) << s.report;
    }
}

// The purchase acceptance record's title and certificate text come from the
// workstation's settings, or default to the record's name and "零头".
TEST_F(BeginRptShowConditions, TheAcceptanceRecordTakesTitleAndCertificateFromTheSettings) {
    const struct {
        const char* apara; // nullptr: no settings file
        const char* title;
        const char* certificate;
    } cases[] = {
        {nullptr, "药品购进验收记录", "零头"},
        {"[Hold]\nRptTitleGJYS=甲药房购进验收记录\nFitCertGJYS=合格\n", "甲药房购进验收记录", "合格"},
        {"[Hold]\nOther=1\n", "药品购进验收记录", "零头"},
    };
    for (const auto& c : cases) {
        if (c.apara)
            ws.write("APara.ini", c.apara);
        auto form = openReportCentre(QLatin1Char('B'));
        choose(*form, "药品购进验收记录");
        EXPECT_EQ(form->eRptTitle->text(), c.title) << (c.apara ? c.apara : "no file");
        EXPECT_EQ(form->eFitCert->text(), c.certificate) << (c.apara ? c.apara : "no file");
    }
}

} // namespace showconditionstest
