/*
 * Handles auditing on the out memo. AskSavedBillAudit decides at save time which audit letter to
 * store, and other methods run the audit state, date and man controls. Two commands are also
 * handled: one sets every line's quantity to zero, the other opens the current line's sales
 * invoice entry without entry allowed. bindAuditHandlers connects the combo box, the two button
 * edits and the named commands to these methods.
 */
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/services/InvoiceServices.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "documents/BillAuditTexts.h"
#include "documents/BillEntry/AuditFields.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include <QAction>
#include <QComboBox>

// Picks the audit letter a save writes and returns whether the save goes on. Without NeedAudit the
// letter is 'D' and the result is true. A stored 'V' bill asks before changing; on No it returns
// false with closeForm set. If the audit man is hidden, the letter stays 'I'. Otherwise 通过 maps to
// V, 不通过 to U, and anything else to I.
bool TOutMemo_F::AskSavedBillAudit(QChar& letter, bool& closeForm) {
    closeForm = false;
    letter = 'I';
    if (!paraOn(TSysPara.NeedAudit)) {
        letter = 'D';
        return true;
    }
    const QString number = eOutBase_No->text().trimmed();
    if (TMVars::QueryScalarText("select Audit_State from aOutMemo where OutBase_No =" + db::quote(number) +
                                " and ComUnit_ID=" + db::quote(unitId()) + " ") == QLatin1String("V") &&
        TMVars::AskWarningYesNo(TDBVar::AuditedBillChangeText) != ui::AnswerYes) {
        closeForm = true;
        return false;
    }
    if (eAudit_Man->isHidden())
        return true;
    const QString state = eAudit_State->currentText();
    letter = state == u"通过" ? QChar('V') : state == u"不通过" ? QChar('U') : QChar('I');
    // An audit window may not save an undecided state. The user is told, focus goes to the state
    // box, and false is returned with closeForm still false.
    if (letter == QChar('I') && windowTitle().contains("审核")) {
        TMVars::ShowInfo(TDBVar::ChooseAuditStateText);
        eAudit_State->setFocus();
        return false;
    }
    return letter != QChar('V') || TMVars::AskYesNo(TDBVar::AuditPassText) == ui::AnswerYes;
}

void TOutMemo_F::eAudit_StateChange() {
    // Outside an audit window, a state change leaves the man and date alone.
    if (windowTitle().contains("审核"))
        TDBVar::FollowAuditState(eAudit_State->currentIndex(), eAudit_Man, eAudit_Date);
}

void TOutMemo_F::eAudit_DateBtnClick() {
    const QString date = TDBVar::PickDate(eAudit_Date->text());
    if (!date.isEmpty())
        eAudit_Date->setText(date);
}

void TOutMemo_F::eAudit_ManBtnClick() {
    // PickOperator reports through the shared TCodeResult. An empty first field keeps the current
    // man; otherwise the second field is written.
    TDBVar::PickOperator(eAudit_Man->text());
    if (!TCodeResult.crFields[0].isEmpty())
        eAudit_Man->setText(TCodeResult.crFields[1]);
}

void TOutMemo_F::NZeroClick() {
    if (TMVars::AskWarningYesNo(TDBVar::ZeroBillQuestionText) != ui::AnswerYes)
        return;
    // Row 0 is the header, so data rows start at 1. The totals are recomputed once, after every
    // row is set.
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        StringGrid1->setCell(outmemo::iNum, row, QStringLiteral("0"));
    CacuOutSum(false);
    TMVars::ShowInfo(TDBVar::ZeroBillDoneText);
}

void TOutMemo_F::NInvoiceNumClick() {
    // The command acts only in action 'E'.
    if (FAction != QChar('E'))
        return;
    const int row = StringGrid1->row();
    TDBVar::SalesInvoiceEntryRequest request;
    request.caption = QStringLiteral("浏览销售开票信息");
    request.goodsId = StringGrid1->cell(outmemo::iID, row).trimmed();
    request.lineNo = StringGrid1->cell(outmemo::iOrder_ID, row).trimmed();
    request.billNo = eOutBase_No->text().trimmed();
    request.unitPrice = StringGrid1->cell(outmemo::iOut_UnitPrice, row).trimmed();
    request.entryAllowed = false;
    TDBVar::OpenSalesInvoiceEntry(request);
}

void TOutMemo_F::bindAuditHandlers() {
    connect(eAudit_State, &QComboBox::currentIndexChanged, this,
            [this] { ui::guarded([this] { eAudit_StateChange(); }); });
    eAudit_Date->OnBtnClick = [this] { eAudit_DateBtnClick(); };
    eAudit_Man->OnBtnClick = [this] { eAudit_ManBtnClick(); };
    onCommand("NZero", &TOutMemo_F::NZeroClick);
    onCommand("NInvoiceNum", &TOutMemo_F::NInvoiceNumClick);
}
