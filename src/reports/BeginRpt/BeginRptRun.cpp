/*
 * Runs the report chosen in the report centre form. btnOKClick checks the date range, saves the
 * settings, and builds the shared run texts from the shown conditions and the field values. Mode
 * 'B' then passes a filled request to the gspRecordReport binding; otherwise the branch registered
 * for mode 'A' under the report name is called. A RunEndStep guard, made once the range check
 * passes, re-enables the button and hides the progress on every later return or exception, but
 * only while the form is still the window listed for its mode. Values and StoreText give branches
 * the raw field contents and the store label.
 */
#include "reports/BeginRpt/BeginRpt.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "reports/BeginRpt/BeginRptShow.h"
#include "reports/BeginRpt/ReportBranches.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include <exception>

namespace reports::beginrptrun {

// Gives the name the form's window is listed under: 'B' gives "BeginRptB_F", and any other mode
// character gives "BeginRptA_F".
QString instanceOf(QChar mode) {
    return mode == QLatin1Char('B') ? QStringLiteral("BeginRptB_F") : QStringLiteral("BeginRptA_F");
}

// The end of every run, however it ends. The button and the progress are
// touched only while this window is still the one listed under its mode's
// name: a branch may have closed it, or the user during a long fill. An
// error passing through first resumes the main window's painting if a grid
// window being built still holds it paused.
class RunEndStep {
  public:
    explicit RunEndStep(TBeginRpt_F& form)
        : form_(&form), instance_(instanceOf(form.RptMode)), exceptions_(std::uncaught_exceptions()) {}
    ~RunEndStep() {
        // A higher count than at construction means an exception thrown during the run is passing
        // through, so any paused main-window painting is resumed before anything else.
        if (std::uncaught_exceptions() > exceptions_)
            ReleaseReportRedrawLock();
        // The QPointer turns null once the form is destroyed, and a different listed window means
        // this one was replaced; in either case the controls are not touched.
        if (!form_ || TMVars::FindChildForm(instance_) != form_.data())
            return;
        form_->btnOK->setEnabled(true);
        TDBVar::HideProgress();
    }
    RunEndStep(const RunEndStep&) = delete;
    RunEndStep& operator=(const RunEndStep&) = delete;

  private:
    QPointer<TBeginRpt_F> form_;
    QString instance_;
    int exceptions_;
};

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace reports::beginrptrun

// Returns true, meaning the run must stop, only when the dates are shown and the start lies after
// the end. Zero-padded year-month-day text sorts in the same order as the dates, so comparing the
// two strings compares the days.
bool TBeginRpt_F::CheckDateRange() {
    // A field on the hidden tab counts as shown when the rules made it so.
    if (eStartDate->isHidden())
        return false;
    using reports::beginrptrun::dateText;
    if (dateText(eStartDate->date()) <= dateText(eEndDate->date()))
        return false;
    eEndDate->setFocus();
    TMVars::ShowInfo(QStringLiteral("起始日期不能大于截至日期！"));
    return true;
}

void TBeginRpt_F::btnOKClick() {
    // A rejected range returns before the guard exists, so the button is never disabled in that
    // case.
    if (CheckDateRange())
        return;
    // Made before the button is disabled, so every return and exception below re-enables it
    // through the guard's destructor.
    const reports::beginrptrun::RunEndStep endStep(*this);
    btnOK->setEnabled(false);
    // Saved before any branch runs, so the choices are kept even when the report fails or closes
    // the form.
    SaveSettings();
    TDBVar::StepProgress(10);
    const QString name = ReportName();
    const reports::RunTexts texts =
        reports::BuildRunTexts(name, Shown, Values(), reports::CurrentBeginRptParams());
    // Record mode stops here whether the right check passes or not; of the run texts, only
    // PeriodText reaches the request.
    if (RptMode == QLatin1Char('B')) {
        if (TDBVar::CheckRight(QStringLiteral("V9")))
            requestGspRecord(texts);
        return;
    }
    // BuildRunTexts sets this flag when the big class is "FW", so the box is unticked to match the
    // texts it built.
    if (texts.notFWUnchecked)
        cbNotFW->setChecked(false);
    TDBVar::StepProgress(10);
    // Null when no branch is registered under this name for mode 'A'.
    const reports::ReportBranch* found = reports::reportBranch(QLatin1Char('A'), name);
    if (!found) {
        reportNotInstalled();
        return;
    }
    // A copy: the branch may register branches, or close this window.
    const reports::ReportBranch branch = *found;
    branch(*this, texts);
}

// Without the binding the user is told the report is missing. Otherwise the request copies the
// form's fields, and the three class levels go in the order big, mid, tiny, at indexes 0, 1 and 2.
void TBeginRpt_F::requestGspRecord(const reports::RunTexts& texts) {
    if (!bindings().gspRecordReport) {
        reportNotInstalled();
        return;
    }
    TDBVar::GspRecordRequest request;
    request.recordName = ReportName();
    request.dateFrom = eStartDate->date();
    request.dateTo = eEndDate->date();
    request.maker = eRptMan->text();
    request.makingDate = reports::beginrptrun::dateText(eRptDate->date());
    request.acceptor = eAcceptMan->text();
    request.inBillNo = eInWare_No->text();
    request.paper = ePaperSize->currentText();
    request.title = eRptTitle->text();
    request.certificateText = eFitCert->text();
    const TComboSMEdit* codes[] = {eMaterial_BigType, eMidType_ID, eMaterial_TinyType};
    const TSMPanel* names[] = {pMaterialBigType_Name, pMidType_Name, pMaterialTinyType_Name};
    for (int i = 0; i < 3; ++i) {
        request.classCodes[i] = codes[i]->text().trimmed();
        request.classNames[i] = names[i]->Text();
        // A level counts as shown when its code box is visible, which ShowClassAndGoodsFields
        // decides for the report.
        request.classShown[i] = !codes[i]->isHidden();
    }
    request.periodText = texts.PeriodText;
    bindings().gspRecordReport(request);
}

QString TBeginRpt_F::ReportName() const {
    return cbRptName->currentText();
}

// Every field is read whether shown or not; BuildRunTexts uses the view in Shown to decide which
// values apply.
reports::ConditionValues TBeginRpt_F::Values() const {
    reports::ConditionValues values;
    values.unit = TDBVar::state().CurComUnit_ID;
    values.start = eStartDate->date();
    values.end = eEndDate->date();
    values.bigClass = eMaterial_BigType->text().trimmed();
    values.midClass = eMidType_ID->text().trimmed();
    values.tinyClass = eMaterial_TinyType->text().trimmed();
    values.goods = eMaterial_ID->text().trimmed();
    values.store = eStorePos_ID->text().trimmed();
    values.client = eClient_ID->text().trimmed();
    values.seller = eCo_Seller->text().trimmed();
    values.notFW = cbNotFW->isChecked();
    values.agentSale = cbAgentSale->isChecked();
    values.printZero = cbPrintZero->isChecked();
    values.kuNone = cbKuNone->isChecked();
    values.notFW2 = cbNotFW2->isChecked();
    values.kuNone2 = cbKuNone2->isChecked();
    values.shift = cbWorkTime->isChecked();
    values.fromHour = eBeginHour->value();
    values.toHour = eEndHour->value();
    return values;
}

QString TBeginRpt_F::StoreText() const {
    const QString name = pStorePos_Name->Text();
    // A blank or all-space name gives "所有仓库"; otherwise the untrimmed name follows the "仓库："
    // prefix.
    return name.trimmed().isEmpty() ? QStringLiteral("所有仓库") : QStringLiteral("仓库：") + name;
}
