/*
 * Runs the out memo's save checks. It copies the form into an OutMemoSnapshot, passes the snapshot
 * to the check functions, and writes back whatever they changed. CheckOutMemo goes in this order:
 * header checks, line checks, stock checks, added duplicates for edits, then closing checks; at
 * the first refusal it shows the messages, moves focus and stops. The ask helpers here answer the
 * questions the checks raise. It returns true to stop the save and false to let it go on, after
 * filling FSaveStockKeys and, for edits, FModLogStatements.
 */
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/text/NumberText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Abort.h"
#include "sales/OutMemo/OutMemoChecks.h"
#include "sales/OutMemo/OutMemoModLog.h"
#include "sales/OutMemo/OutMemoQuickAdd.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

using namespace outmemo;

namespace outmemo_check_run {

// The header edits whose texts the checks read and may clean.
struct HeaderEdit {
    // Pointer to the header member that is read from, and written back to, the control named next.
    QString OutMemoHeader::*field;
    const char* control;
};
// Each entry pairs a header field with a line edit found by object name. A name with no matching
// line edit is skipped both when reading and when writing back.
constexpr HeaderEdit headerEdits[] = {
    {&OutMemoHeader::fixNo, "eFix_No"},
    {&OutMemoHeader::carNo, "eCar_No"},
    {&OutMemoHeader::storeId, "eStorePos_ID"},
    {&OutMemoHeader::storeName, "eStorePos_Name"},
    {&OutMemoHeader::destStoreId, "eStorePos_ID2"},
    {&OutMemoHeader::clientTypeId, "eClientType_ID"},
    {&OutMemoHeader::clientId, "eClient_ID2"},
    {&OutMemoHeader::clientName, "mClient_Name"},
    {&OutMemoHeader::leaguerCard, "eLeaguer_Card"},
    {&OutMemoHeader::amtModeId, "eAmtMode_ID"},
    {&OutMemoHeader::amtModeName, "eAmtMode_Name"},
    {&OutMemoHeader::bizTypeId, "eoBizType_ID"},
    {&OutMemoHeader::bizTypeName, "eoBizType_Name"},
    {&OutMemoHeader::trafficModeId, "eTrafficMode_ID"},
    {&OutMemoHeader::trafficModeName, "eTrafficMode_Name"},
    {&OutMemoHeader::trafficFee, "eTraffic_Fee"},
    {&OutMemoHeader::shouldAmt, "eOShould_Amt"},
    {&OutMemoHeader::realAmt, "eOReal_Amt"},
    {&OutMemoHeader::oweAmt, "eOwe_Amt"},
    {&OutMemoHeader::clientPrize, "eClient_Prize"},
    {&OutMemoHeader::carKm, "eCar_KM"},
    {&OutMemoHeader::auditDate, "eAudit_Date"},
    {&OutMemoHeader::outName, "eOut_Name"},
    {&OutMemoHeader::numSum, "eNumSum"},
    {&OutMemoHeader::tendered, "eAmt"},
    {&OutMemoHeader::change, "eChange"},
};
// In the order of OutMemoHeader::points.
constexpr const char* pointEdits[] = {"eIndividual_Integral", "eProduct_AddCent",  "eEnlist_AddCent",
                                      "eHalve_Enjoyment",     "eIntegral_Consume", "eOther_AddCent",
                                      "eBalance_Integral"};

// Searches all descendants by object name; the result is null when nothing matches or the match is
// not a QLineEdit.
QLineEdit* lineEdit(const TOutMemo_F& form, const char* name) {
    return form.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Null edits are skipped, and text that is already equal is not rewritten.
void setChanged(QLineEdit* edit, const QString& text) {
    if (edit && edit->text() != text)
        edit->setText(text);
}

bool askHeaderQuestion(const CheckResult& question) {
    const int answer = question.question == QuestionKind::Warning ? TMVars::AskWarningYesNo(question.message)
                                                                  : TMVars::AskYesNo(question.message);
    return answer == ui::AnswerYes;
}

// Notice only shows a warning and counts as Yes. YesNo maps the warning box's answer. Three offers
// Yes, Yes to all and No.
Answer askLineQuestion(const Question& question) {
    switch (question.kind) {
    case Question::Notice:
        TMVars::ShowWarning(question.text);
        return Answer::Yes;
    case Question::YesNo:
        return TMVars::AskWarningYesNo(question.text) == ui::AnswerYes ? Answer::Yes : Answer::No;
    case Question::Three:
        break;
    }
    // Closing the box refuses, as its third button does.
    switch (TMVars::ShowThreeButtonBox(QStringLiteral("警告"), question.text, QStringLiteral("是&Y"),
                                       QStringLiteral("全是&A"), QStringLiteral("否&N"))) {
    // Button 1 is Yes and button 2 is Yes to all; button 3 and any other result fall through to
    // No.
    case 1:
        return Answer::Yes;
    case 2:
        return Answer::YesToAll;
    default:
        return Answer::No;
    }
}

} // namespace outmemo_check_run

OutMemoSnapshot TOutMemo_F::checkSnapshot() const {
    using namespace outmemo_check_run;
    OutMemoSnapshot s;
    s.action = FAction;
    // An empty bill type counts as '1'.
    s.billType = OutBillType.isEmpty() ? QChar('1') : OutBillType.at(0);
    s.outState = FOutState;
    s.workDate = TMVars::state().LoginDateText;
    s.operatorName = TsOperator.Operator_Name;
    // A saved bill has paid its card part already: the card is checked only
    // against what this save adds.
    if (FAction != 'A')
        s.loadedCardPart = CardPart(OldAmtMode_ID, TMVars::ShownAmountToFloat(OldOReal_Amt));
    s.switches = SwitchesOf(TSysPara);
    s.rightP4 = TDBVar::CheckRight(QStringLiteral("P4"));
    s.rightWN = TDBVar::CheckRight(QStringLiteral("WN"));
    s.shown = {.repairPanel = !pCar->isHidden(),
               .store = !eStorePos_ID->isHidden(),
               .clientType = !eClientType_ID->isHidden(),
               .client = !eClient_ID2->isHidden(),
               .clientName = !mClient_Name->isHidden(),
               .destStore = !eStorePos_ID2->isHidden(),
               .bizType = !eoBizType_ID->isHidden(),
               .trafficMode = !eTrafficMode_ID->isHidden(),
               .charge = !pCharge->isHidden(),
               .realAmt = !eOReal_Amt->isHidden(),
               .amtModeGrid = !StringGridAmtMode->isHidden(),
               .barNoColumn = columnShown(iBar_No),
               .form = isVisible()};
    OutMemoHeader& h = s.header;
    for (const HeaderEdit& edit : headerEdits)
        if (const QLineEdit* control = lineEdit(*this, edit.control))
            h.*edit.field = control->text();
    // Element i of points reads the edit named at pointEdits[i].
    for (int i = 0; i < h.points.size(); ++i)
        h.points[i] = lineEdit(*this, pointEdits[i])->text();
    // The date goes into the snapshot as yyyy-MM-dd text.
    h.outDate = eOut_Date->date().toString(QStringLiteral("yyyy-MM-dd"));
    h.outTax = eOut_Tax->currentText();
    h.auditState = eAudit_State->currentText();
    h.shouldCaption = lOShould_Amt->text();
    h.realCaption = lOReal_Amt->text();
    s.rows = TMVars::GridDataRows(*StringGrid1);
    s.amtModeRows = TMVars::GridDataRows(*StringGridAmtMode);
    return s;
}

// Writes back the header edits, points, tax and the changed rows of both grids. The date, audit
// state and captions are not written back.
void TOutMemo_F::takeCheckedValues(const OutMemoSnapshot& s) {
    using namespace outmemo_check_run;
    const OutMemoHeader& h = s.header;
    for (const HeaderEdit& edit : headerEdits)
        setChanged(lineEdit(*this, edit.control), h.*edit.field);
    for (int i = 0; i < h.points.size(); ++i)
        setChanged(lineEdit(*this, pointEdits[i]), h.points[i]);
    if (eOut_Tax->currentText() != h.outTax)
        eOut_Tax->setEditText(h.outTax);
    TMVars::WriteChangedGridRows(*StringGrid1, s.rows);
    TMVars::WriteChangedGridRows(*StringGridAmtMode, s.amtModeRows);
}

// Returns true in every case, so callers can return it directly to stop the save. errorFirst is
// shown before the main message, and the box kind picks error, info or warning, with warning as
// the fallback.
bool TOutMemo_F::refuseSave(const CheckResult& refusal) {
    if (!refusal.errorFirst.isEmpty())
        TMVars::ShowError(refusal.errorFirst);
    // An empty message: the question answered No was the box.
    if (!refusal.message.isEmpty()) {
        if (refusal.box == ui::BoxKind::Error)
            TMVars::ShowError(refusal.message);
        else if (refusal.box == ui::BoxKind::Info)
            TMVars::ShowInfo(refusal.message);
        else
            TMVars::ShowWarning(refusal.message);
    }
    const CheckFocus& focus = refusal.focus;
    // An empty focus.control, or a name with no match, leaves the focus where it is.
    QWidget* target = focus.control.isEmpty() ? nullptr : findChild<QWidget*>(focus.control);
    // A hidden control would take the keys the user types next.
    if (target && !target->isVisibleTo(this))
        return true;
    // A grid gets focus and its current cell moves to focus.col and focus.row; any other widget
    // just gets focus.
    if (auto* cells = qobject_cast<grid::StringGrid*>(target)) {
        cells->setFocus();
        cells->moveCurrent(focus.col, focus.row);
    } else if (target) {
        target->setFocus();
    }
    return true;
}

bool TOutMemo_F::CheckOutMemo() {
    using namespace outmemo_check_run;
    // Both outputs are cleared first, so a refused run leaves nothing from an earlier run.
    FModLogStatements.clear();
    FSaveStockKeys.clear();
    OutMemoSnapshot s = checkSnapshot();
    const CheckHooks hooks{askHeaderQuestion, EnsureTypedGoods};
    CheckResult header;
    try {
        header = CheckHeader(s, hooks);
    } catch (const ui::Abort&) {
        // A quick-add failed and said why; what it made stays on the form.
        takeCheckedValues(s);
        // Returns true, which stops the save, once the values the checks changed are on the form.
        return true;
    }
    // The values are written back before the result is judged, so cleaned texts show even on a
    // refusal.
    takeCheckedValues(s);
    if (!header.passed())
        return refuseSave(header);

    const OutMemoHeader& h = s.header;
    const bool storeShown = !eStorePos_ID->isHidden();
    const LineCheckBill lineBill{.action = FAction,
                                 .billType = OutBillType,
                                 .outState = FOutState,
                                 .concise = concise(),
                                 .billNo = eOutBase_No->text().trimmed(),
                                 .clientId = h.clientId,
                                 .headerTax = h.outTax,
                                 .headerStoreId = h.storeId,
                                 .headerStoreName = h.storeName,
                                 .storeShown = storeShown,
                                 .storeCodeShown = columnShown(iStorePos_ID),
                                 .outBatchShown = columnShown(iOBat_No),
                                 .remarkShown = columnShown(iRow_Remark),
                                 .lowestShown = StringGrid1->colWidth(iLowest_Price) != -1,
                                 .priceCaption = StringGrid1->cell(iRetail_Price, 0)};
    const StockCheckBill stockBill{.action = FAction,
                                   .billType = OutBillType,
                                   .concise = concise(),
                                   .auditPassed = h.auditState == QStringLiteral("通过"),
                                   .paperNo = ePaper_No->text().trimmed(),
                                   .paperCaption = lPaper_No->text()};
    // The lines come from the grid and may be changed by the checks. WriteLinesToGrid puts them
    // back whether or not they passed.
    QList<CheckLine> lines = LinesOfGrid(*StringGrid1);
    LinePassResult pass = CheckLines(lines, lineBill, askLineQuestion);
    // The stock the user was shown: the save's own check judges a
    // modification on the same reads.
    StockLookups lookups;
    // The stock checks run only after the line checks pass, and they fill the lookups that
    // SaveStockKeys reads below.
    if (pass.passed())
        pass = CheckStock(lines, stockBill, lookups, askLineQuestion);
    WriteLinesToGrid(*StringGrid1, lines);
    // A batch to pick stops the save and opens the batch picker for that row.
    if (pass.batchPick) {
        PickBatchForRow(pass.batchPick->where, pass.batchPick->row);
        return true;
    }
    if (pass.refusal)
        return refuseSave(CheckResult::refused(*pass.refusal));

    // Only edits go through CheckAddedDuplicates; any refusal it returns stops the save.
    if (FAction == 'E')
        if (const std::optional<Refusal> twice =
                CheckAddedDuplicates(lines, OutBillType, concise(), s.switches.goodsWord))
            return refuseSave(CheckResult::refused(*twice));
    const CheckResult closing = CheckClosing(s, hooks);
    // The closing checks may change amount-mode rows, so those rows are written back whether or
    // not the checks pass; the header edits are not rewritten here.
    TMVars::WriteChangedGridRows(*StringGridAmtMode, s.amtModeRows);
    if (!closing.passed())
        return refuseSave(closing);
    // Kept only for a save that goes on, which writes them in its transaction.
    FSaveStockKeys = SaveStockKeys(lines, FAction, lookups);
    if (FAction == 'E')
        FModLogStatements = ModificationLogStatements(eOutBase_No->text().trimmed(),
                                                      ModificationLogLines(OldOut_Date, h.outDate, lines));
    // False means every check passed and the save may go on.
    return false;
}
