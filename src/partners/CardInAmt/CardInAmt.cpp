/*
 * Top-up dialog for a member card. Enter in the card field fills the holder's name and resets the
 * discount to "1". OK packs unit, card, amount, discount, remark, login date and operator into a
 * CardTopUp and hands it to SaveCardTopUp. On false the dialog stays open with the focus in the
 * card field. On success the refresh answer goes into RefreshFlag and the dialog closes.
 */
#include "partners/CardInAmt/CardInAmt.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "partners/CardInAmt/CardInAmtSql.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QLabel>

TCardInAmt_F::TCardInAmt_F(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("CardInAmt_F"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(330, 236);
    // The bold font is given only to the amount label.
    const QFont bold = ui::pointFont(QStringLiteral("宋体"), 10, true);
    ui::place(this, {
                        {"lLeaguer_Card", ui::make<QLabel>(lLeaguer_Card), "会员卡号", {24, 22, 70, 18}},
                        {"eLeaguer_Card", ui::make<TSMEdit>(eLeaguer_Card), {}, {100, 19, 200, 23}},
                        {"lClient_Name", ui::make<QLabel>(lClient_Name), "客户名称", {24, 54, 70, 18}},
                        {"eClient_Name", ui::make<TSMEdit>(eClient_Name), {}, {100, 51, 200, 23}},
                        {"lThisAdd_Amt", ui::make<QLabel>(lThisAdd_Amt), "充值金额", {24, 86, 70, 18}, bold},
                        {"eThisAdd_Amt", ui::make<TSMEdit>(eThisAdd_Amt), {}, {100, 83, 200, 23}},
                        {"lCard_Agio", ui::make<QLabel>(lCard_Agio), "折扣", {24, 118, 70, 18}},
                        {"eCard_Agio", ui::make<TSMEdit>(eCard_Agio), "1", {100, 115, 200, 23}},
                        {"lRemark", ui::make<QLabel>(lRemark), "备注", {24, 150, 70, 18}},
                        {"eRemark", ui::make<TSMEdit>(eRemark), {}, {100, 147, 200, 23}},
                        {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&O", {70, 190, 80, 27}},
                        {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {180, 190, 80, 27}},
                    });
    // Card number and client name are display-only, at most 15 characters each.
    for (TSMEdit* shown : {eLeaguer_Card, eClient_Name}) {
        shown->setReadOnly(true);
        shown->MaxLength = 15;
    }
    // Typed, pasted or composed, an amount is an unsigned number: a pasted
    // "-100" must neither take money off the card nor load 100.
    for (TSMEdit* number : {eThisAdd_Amt, eCard_Agio})
        TMVars::SetNumberKeys(number);
    // Discount takes at most 4 characters, the remark 80.
    eCard_Agio->MaxLength = 4;
    eRemark->MaxLength = 80;
    setCancelButton(btnCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { close(); });
    TMVars::OnEnterKey(eLeaguer_Card, [this] { eLeaguer_CardEnter(); });
    for (TSMEdit* edit : {eClient_Name, eThisAdd_Amt, eCard_Agio})
        TMVars::OnEnterKey(edit, [edit] { TMVars::FocusNextControl(edit); });
    // Enter in the remark presses OK; in the other editable fields it only moves the focus on.
    TMVars::OnEnterKey(eRemark, [this] { btnOK->click(); });
    ui::centreOnScreen(this);
}

void TCardInAmt_F::eLeaguer_CardEnter() {
    eClient_Name->setText(partners::CardHolderName(TDBVar::state().CurComUnit_ID, eLeaguer_Card->text()));
    // Loading a card resets the discount to "1", dropping any discount typed for the previous
    // card.
    eCard_Agio->setText(QStringLiteral("1"));
    TMVars::FocusNextControl(eLeaguer_Card);
}

void TCardInAmt_F::btnOKClick() {
    // The field texts go into the top-up exactly as typed.
    const partners::CardTopUp topUp{TDBVar::state().CurComUnit_ID,
                                    eLeaguer_Card->text(),
                                    eThisAdd_Amt->text(),
                                    eCard_Agio->text(),
                                    eRemark->text(),
                                    TMVars::state().LoginDateText,
                                    TsOperator.Operator_Name};
    if (!partners::SaveCardTopUp(topUp)) {
        TMVars::FocusVisibleControl(eLeaguer_Card, true);
        return;
    }
    RefreshFlag = TMVars::AskYesNo(QStringLiteral("充值成功！要刷新数据吗？")) == 6;
    close();
}
