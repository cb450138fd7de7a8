/*
 * Lays out the condition form for the chosen report. ReportConditions turns the mode, report name
 * and system parameters into a view. The view is stored in Shown, where the run later reads it.
 * Then the wanted tab is chosen, and each field group is shown or hidden from its flag. The goods
 * word is put into two box texts, and stale shift hours are reset. ShowClassAndGoodsFields handles
 * the class, goods and record fields and fills the preset values the view asks for.
 */
#include "reports/BeginRpt/BeginRpt.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/workstation/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

#include <initializer_list>

namespace reports::beginrpt {

// Visibility set here is read later: CheckDateRange, SaveSettings and requestGspRecord all test
// isHidden on these widgets.
void setShown(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* widget : widgets)
        widget->setVisible(shown);
}

} // namespace reports::beginrpt

void TBeginRpt_F::ShowReportConditions() {
    using reports::beginrpt::setShown;
    const reports::BeginRptParams params = reports::CurrentBeginRptParams();
    const reports::ConditionView view = reports::ReportConditions(RptMode, ReportName(), params);
    // Read before the shift widgets are shown or hidden below, so it records the state left by the
    // previous report.
    const bool shiftWasHidden = cbWorkTime->isHidden();
    // Kept for btnOKClick, which hands it to BuildRunTexts as the view of this report.
    Shown = view;

    // The wanted tab is shown and chosen before the other is hidden, so the
    // tab widget never falls back to a page of its own choosing.
    QWidget* const page = view.arrangeTab ? tsArrange : tsStat;
    QWidget* const otherPage = view.arrangeTab ? tsStat : tsArrange;
    PageControl1->setTabVisible(PageControl1->indexOf(page), true);
    PageControl1->setCurrentWidget(page);
    PageControl1->setTabVisible(PageControl1->indexOf(otherPage), false);

    setShown({lDate, eStartDate, lDateTo, eEndDate}, view.dates);
    ShowClassAndGoodsFields(view);
    setShown({lStorePos, eStorePos_ID, pStorePos_Name}, view.store);
    setShown({lClient, eClient_ID, pClient_Name}, view.client);
    setShown({lSeller, eCo_Seller}, view.seller);
    setShown({cbNotFW}, view.notFW);
    setShown({cbAgentSale}, view.agentSale);
    setShown({cbPrintZero}, view.printZero);
    setShown({cbKuNone}, view.kuNone);
    setShown({GroupBox1}, view.sortQuantity);
    setShown({gbSortDate}, view.sortDate);
    setShown({cbWorkTime, eBeginHour, lHourTo, eEndHour, lHour}, view.shift);
    setShown({lStatHInt}, view.hint);
    setShown({lValidWarn, eValidWarnMonths}, view.validWarn);
    setShown({lInDateWarn, eInDateWarnMonth, lInDateWarn2}, view.inDateWarn);
    setShown({cbCostPriceFrom}, view.costPriceFrom);
    setShown({lBeginDay, eBeginDay, lBeginDay2, eMonthNum, lMonthNum}, view.monthCut);
    setShown({cbViewCurKC}, view.viewCurKC);
    setShown({cbSelfDefNo}, view.selfDefNo);
    setShown({cbNotPrnLessZero}, view.notPrnLessZero);
    setShown({lYear, eYear}, view.year);
    setShown({cbNotFW2}, view.notFW2);
    setShown({cbKuNone2}, view.kuNone2);
    setShown({btnClear}, view.clearButton);

    // Both labels use the system's goods word, so they follow the same parameter as the report
    // tree.
    cbAgentSale->setText("只统计代销" + params.goodsWord);
    cbCostPriceFrom->setText("进货价来自" + params.goodsWord + "字典");
    // Read only when the box is shown; SaveSettings writes it only while shown, so a hidden box
    // never overwrites the remembered choice.
    if (view.costPriceFrom)
        readCostPriceSetting();
    // Hours left over from an earlier report would limit this one unseen; a
    // checked box that is hidden keeps its check (the shift still applies).
    if (view.shift && shiftWasHidden) {
        cbWorkTime->setChecked(false);
        eBeginHour->setValue(1);
        eEndHour->setValue(24);
    }
}

// Shows the class, goods and record fields from the view. It then sets a preset big class, fills
// an empty goods field with the first goods item, and loads the title and certificate texts when
// the record fields are shown.
void TBeginRpt_F::ShowClassAndGoodsFields(const reports::ConditionView& view) {
    using reports::beginrpt::setShown;
    setShown({lBigType, eMaterial_BigType, pMaterialBigType_Name}, view.bigClass);
    setShown({lMidType, eMidType_ID, pMidType_Name}, view.midClass);
    setShown({lTinyType, eMaterial_TinyType, pMaterialTinyType_Name}, view.tinyClass);
    setShown({lMaterial, eMaterial_ID, pMaterial_Name}, view.goods);
    setShown({lAcceptMan, eAcceptMan}, view.acceptor);
    setShown({lInWare_No, eInWare_No}, view.inWareNo);
    setShown({lPaperSize, ePaperSize}, view.paperSize);
    setShown({lRptTitle, eRptTitle, lFitCert, eFitCert}, view.titleAndCertificate);

    // A changed big class empties the finer classes and the goods through its
    // change handler.
    if (!view.presetBigClass.isEmpty())
        eMaterial_BigType->setText(view.presetBigClass);
    // An item the user already typed is kept. The query text depends on IsFirebird, whose result
    // is passed negated.
    if (view.presetFirstGoods && eMaterial_ID->text().trimmed().isEmpty())
        eMaterial_ID->setText(TMVars::QueryScalarText(reports::FirstGoodsSql(!IsFirebird())));
    if (view.titleAndCertificate) {
        // Without APara.ini the read leaves the defaults in place.
        QString title = ReportName();
        // The report name and "零头" are the fallbacks for the two reads below.
        QString certificate = QStringLiteral("零头");
        TDBVar::ReadAParaHoldValue(QStringLiteral("RptTitleGJYS"), title, title);
        TDBVar::ReadAParaHoldValue(QStringLiteral("FitCertGJYS"), certificate, certificate);
        eRptTitle->setText(title);
        eFitCert->setText(certificate);
    }
}
