#include "sales/PaperEntry/PaperEntryForm.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Abort.h"
#include "sales/PaperEntry/PaperEntryChecks.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>

namespace salesdoc {

namespace {

QString textOf(const QLineEdit* edit) {
    return edit ? edit->text() : QString();
}

// Shown as far as the form goes: a control it hides stays hidden also while
// the form itself is not on screen.
bool shown(const QWidget* widget) {
    return widget && !widget->isHidden();
}

void setChanged(QLineEdit* edit, const QString& text) {
    if (edit && edit->text() != text)
        edit->setText(text);
}

// A kind's own control by its name, whichever widget the kind made it: an
// edit, a name panel or a spin edit. Empty when the form has none.
QString controlText(const QObject* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* panel = qobject_cast<const TSMPanel*>(control))
        return panel->Text();
    if (auto* spin = qobject_cast<const QSpinBox*>(control))
        return QString::number(spin->value());
    return {};
}

bool askQuestion(const PaperCheckResult& question) {
    const int answer = question.question == PaperQuestion::Warning ? TMVars::AskWarningYesNo(question.message)
                                                                   : TMVars::AskYesNo(question.message);
    return answer == ui::AnswerYes;
}

void showRefusal(const PaperCheckResult& refusal) {
    // An empty message: the question answered No was the box.
    if (refusal.message.isEmpty())
        return;
    switch (refusal.box) {
    case ui::BoxKind::Error:
        TMVars::ShowError(refusal.message);
        break;
    case ui::BoxKind::Info:
        TMVars::ShowInfo(refusal.message);
        break;
    default:
        TMVars::ShowWarning(refusal.message);
        break;
    }
}

} // namespace

bool PaperEntryForm::CheckBeforeSave() {
    // Only the run that lets the save go on leaves its catalogue updates.
    FGoodsUpdates.clear();
    PaperSnapshot s;
    s.kind = kind_;
    s.action = EditMode;
    s.workDate = TMVars::state().LoginDateText;
    s.operatorName = TsOperator.Operator_Name;
    s.unitId = unitId();
    s.firebird = IsFirebird();
    s.switches = PaperCheckSwitchesOf(TSysPara);
    s.shown = {.clientType = shown(eClientType_ID),
               .client = shown(eClient_ID2),
               .clientName = shown(mClient_Name),
               .bizType = shown(eoBizType_ID),
               .remarkColumn = columnShown(Role::Row_Remark)};
    PaperCheckHeader& h = s.header;
    h.date = eDate ? eDate->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
    h.no = textOf(eNo);
    h.clientTypeId = textOf(eClientType_ID);
    h.clientId = textOf(eClient_ID2);
    h.clientName = textOf(mClient_Name);
    h.bizTypeId = textOf(eoBizType_ID);
    h.bizTypeName = eoBizType_Name ? eoBizType_Name->Text() : QString();
    h.numSum = textOf(eNumSum);
    h.sumAmt = textOf(eSum_Amt);
    h.duty = textOf(eDuty);
    // The contract's own controls, found by name so that a form without them
    // checks as before.
    QLineEdit* trafficMode = nullptr;
    QLineEdit* trafficFee = nullptr;
    if (kind_ == Kind::Contract) {
        trafficMode = qobject_cast<QLineEdit*>(control(QStringLiteral("eTrafficMode_ID")));
        trafficFee = qobject_cast<QLineEdit*>(control(QStringLiteral("eTraffic_Fee")));
    }
    h.trafficModeId = textOf(trafficMode);
    h.trafficFee = textOf(trafficFee);
    // The slip's store and hold days; a spin edit holds a number already.
    QLineEdit* holdDays = nullptr;
    if (kind_ == Kind::Hold) {
        h.storeId = controlText(control(QStringLiteral("eStorePos_ID")));
        h.storeName = controlText(control(QStringLiteral("eStorePos_Name")));
        QObject* days = control(QStringLiteral("eHold_Days"));
        holdDays = qobject_cast<QLineEdit*>(days);
        h.holdDays = controlText(days);
    }
    s.rows = TMVars::GridDataRows(*StringGrid1);

    PaperCheckHooks hooks = DatabaseCheckHooks();
    hooks.ask = askQuestion;
    hooks.createMissingGoods = [this](PaperSnapshot& snapshot) {
        TMVars::WriteChangedGridRows(*StringGrid1, snapshot.rows);
        CreateMissingGoods();
        snapshot.rows = TMVars::GridDataRows(*StringGrid1);
    };
    const PaperSnapshot typed = s;
    PaperCheckResult result;
    bool aborted = false;
    try {
        result = CheckPaper(s, hooks);
    } catch (const ui::Abort&) {
        // What the quick-adds made stays made.
        aborted = true;
    }
    const bool refused = aborted || !result.passed();
    if (refused) {
        // The updates of goods found by name wait for the save, so a refused
        // save drops them. The lines go back to the codes they had: the next
        // save finds those goods by name again and takes their updates anew,
        // with whatever the user changed meanwhile.
        FGoodsUpdates.clear();
        for (int row = 1; row <= typed.rows.size(); ++row)
            s.setCell(Role::Material_ID, row, typed.cell(Role::Material_ID, row));
    }
    setChanged(eClient_ID2, h.clientId);
    setChanged(mClient_Name, h.clientName);
    setChanged(eoBizType_ID, h.bizTypeId);
    setChanged(eSum_Amt, h.sumAmt);
    setChanged(eDuty, h.duty);
    setChanged(trafficMode, h.trafficModeId);
    setChanged(trafficFee, h.trafficFee);
    setChanged(holdDays, h.holdDays);
    TMVars::WriteChangedGridRows(*StringGrid1, s.rows);
    if (!refused)
        return false;
    // A failed quick-add has said why.
    if (aborted)
        return true;
    showRefusal(result);
    focusRefusal(TDBVar::BillSaveRefusal(result.message, result.box, result.focus));
    return true;
}

void PaperEntryForm::CreateMissingGoods() {
    FGoodsUpdates.clear();
    // The standard interface's lines hold goods picked from the catalogue.
    if (!concise())
        return;
    QList<QStringList> rows = TMVars::GridDataRows(*StringGrid1);
    const auto write = qScopeGuard([&] { TMVars::WriteChangedGridRows(*StringGrid1, rows); });
    EnsurePaperGoods(kind_, rows, FGoodsUpdates);
}

} // namespace salesdoc
