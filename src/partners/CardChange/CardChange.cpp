/*
 * Dialog that moves a member card to a new number. Enter in the old-card field fills the holder's
 * name through CardHolderName and moves the focus on. OK runs its checks in a fixed order: old
 * number given, known, still usable; then new number given and unused. The first failing check
 * shows its box and focuses its field. Only after every check passes is the batch from
 * BuildCardChangeSql run, followed by the refresh question.
 */
#include "partners/CardChange/CardChange.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "partners/CardChange/CardChangeSql.h"
#include "partners/CardInAmt/CardInAmtSql.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QLabel>

TCardChange_F::TCardChange_F(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("CardChange_F"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(330, 172);
    ui::place(this, {
                        {"lLeaguer_Card", ui::make<QLabel>(lLeaguer_Card), "原卡号", {24, 22, 70, 18}},
                        {"eLeaguer_Card", ui::make<TSMEdit>(eLeaguer_Card), {}, {100, 19, 200, 23}},
                        {"lClient_Name", ui::make<QLabel>(lClient_Name), "客户名称", {24, 54, 70, 18}},
                        {"eClient_Name", ui::make<TSMEdit>(eClient_Name), {}, {100, 51, 200, 23}},
                        {"lLeaguerCardNew", ui::make<QLabel>(lLeaguerCardNew), "新卡号", {24, 86, 70, 18}},
                        {"eLeaguerCardNew", ui::make<TSMEdit>(eLeaguerCardNew), {}, {100, 83, 200, 23}},
                        {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&O", {70, 126, 80, 27}},
                        {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {180, 126, 80, 27}},
                    });
    // The old card and client name are display-only; the new number goes through SetNumberKeys and
    // takes at most 10 characters.
    eLeaguer_Card->setReadOnly(true);
    eLeaguer_Card->MaxLength = 20;
    eClient_Name->setReadOnly(true);
    eClient_Name->MaxLength = 80;
    eLeaguerCardNew->MaxLength = 10;
    TMVars::SetNumberKeys(eLeaguerCardNew);
    setCancelButton(btnCancel);
    // OK runs inside ui::guarded; Cancel only closes, so RefreshFlag stays false.
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { close(); });
    TMVars::OnEnterKey(eLeaguer_Card, [this] { eLeaguer_CardEnter(); });
    // Enter in these fields just moves the focus to the next control.
    for (TSMEdit* edit : {eClient_Name, eLeaguerCardNew})
        TMVars::OnEnterKey(edit, [edit] { TMVars::FocusNextControl(edit); });
    ui::centreOnScreen(this);
}

void TCardChange_F::eLeaguer_CardEnter() {
    eClient_Name->setText(partners::CardHolderName(TDBVar::state().CurComUnit_ID, eLeaguer_Card->text()));
    TMVars::FocusNextControl(eLeaguer_Card);
}

void TCardChange_F::refuse(bool warning, const char* text, TSMEdit* field) {
    // warning chooses a warning box, otherwise an info box; the focus goes to the field either
    // way.
    if (warning)
        TMVars::ShowWarning(QString::fromUtf8(text));
    else
        TMVars::ShowInfo(QString::fromUtf8(text));
    TMVars::FocusVisibleControl(field, true);
}

void TCardChange_F::btnOKClick() {
    const QString unit = TDBVar::state().CurComUnit_ID;
    // Both numbers are trimmed, and the same trimmed texts serve the checks and the update.
    const QString oldCard = text::trim(eLeaguer_Card->text());
    const QString newCard = text::trim(eLeaguerCardNew->text());
    // Counts the unit's holder rows for a card; the count is compared as text, so only exactly "0"
    // means no holder.
    const auto holders = [&unit](const QString& card) {
        return TMVars::QueryScalarText(partners::BuildCardHolderCountSql(unit, card));
    };
    if (oldCard.isEmpty()) {
        refuse(false, "原会员卡号不能为空！", eLeaguer_Card);
        return;
    }
    if (holders(oldCard) == QLatin1String("0")) {
        refuse(true, "原会员卡号不正确！", eLeaguer_Card);
        return;
    }
    // Checked only after the card is known to exist, so an unknown card gets the "incorrect" box
    // rather than the "disabled" one.
    if (TMVars::QueryScalarText(partners::BuildUsableCardCountSql(unit, oldCard)) == QLatin1String("0")) {
        refuse(true, "原会员卡已禁用！", eLeaguer_Card);
        return;
    }
    if (newCard.isEmpty()) {
        refuse(false, "新会员卡号不能为空！", eLeaguerCardNew);
        return;
    }
    // The new number must not already belong to anyone in this unit.
    if (holders(newCard) != QLatin1String("0")) {
        refuse(true, "新会员卡号已存在，请输入别的号！", eLeaguerCardNew);
        return;
    }
    // All renumbering statements go as one batch. On failure the error is shown and the dialog
    // stays open for another try.
    if (!TMVars::ExecSQL(partners::BuildCardChangeSql(unit, oldCard, newCard, TSysPara.ProductKind))) {
        TMVars::ShowError(QStringLiteral("换卡失败，请重试！"));
        return;
    }
    // The dialog closes only after a successful change.
    RefreshFlag = TMVars::AskYesNo(QStringLiteral("换卡成功！要刷新数据吗？")) == 6;
    close();
}
