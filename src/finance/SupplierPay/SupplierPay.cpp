/*
 * Enters, edits and deletes supplier payment rows of the current unit in a single-record window.
 * The constructor builds the widgets, binds their handlers and leaves the form idle through
 * finishEntry. New, Modify and Delete set EditMode ('A', 'E', 'D'; '0' when idle) and, for the
 * latter two, load the chosen row into loaded_ and the fields. Save checks the fields with
 * CheckInput, turns them into a SupplierPayRow with rowOfForm and hands it to TDBVar::SaveBill
 * through finance::BuildSupplierPaySaveRequest. finishEntry then clears the row numbers and
 * loaded_ again.
 */
#include "finance/SupplierPay/SupplierPay.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "core/text/NumberText.h"
#include "core/workstation/TextFiles.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Clock.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"
#include "shell/Caculator/Caculator.h"
#include "shell/Menu/Openers.h"

#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using finance::SupplierPayRow;
using TMVars::Money;

TSupplierPay_F::TSupplierPay_F(const QString& instanceName, QWidget* parent)
    : BillEntryForm(instanceName, parent) {
    // Widgets must exist before bindFace connects to them. finishEntry then disables the fields,
    // so the window opens idle and only New, Modify and Delete are usable.
    buildFace();
    bindFace();
    TMVars::InitFormControls(this);
    setWindowTitle(TMVars::state().PendingCaption.isEmpty() ? QStringLiteral("支出管理")
                                                            : TMVars::state().PendingCaption);
    finishEntry();
    esPay_Date->setDate(TMVars::state().LoginDate);
}

void TSupplierPay_F::buildFace() {
    resize(800, 420);
    QVBoxLayout* whole = ui::columnWithToolPanel(this, Panel1);
    // The buttons sit in one row, each starting 2 pixels after the previous one ends: 4 + 60 + 2
    // gives 66 for btnOK, and 314 + 80 + 2 gives 396 for btnQry.
    ui::place(Panel1, {
                          {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {4, 5, 60, 25}},
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {66, 5, 60, 25}},
                          {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {128, 5, 60, 25}},
                          {"btnModify", ui::make<TSMBitBtn>(btnModify), "修改&E", {190, 5, 60, 25}},
                          {"btnDel", ui::make<TSMBitBtn>(btnDel), "删除&D", {252, 5, 60, 25}},
                          {"btnGoAmt", ui::make<TSMBitBtn>(btnGoAmt), "付款录入&M", {314, 5, 80, 25}},
                          {"btnQry", ui::make<TSMBitBtn>(btnQry), "实付查询&Q", {396, 5, 80, 25}},
                          {"btnOther", ui::make<TSMBitBtn>(btnOther), "其它支出&Q", {478, 5, 80, 25}},
                          {"btnBill", ui::make<TSMBitBtn>(btnBill), "应付查询&F", {560, 5, 80, 25}},
                          {"btnCacu", ui::make<TSMBitBtn>(btnCacu), "计算器&V", {642, 5, 70, 25}},
                          {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {714, 5, 60, 25}},
                      });

    auto* body = new QFrame(this);
    body->setObjectName("pBody");
    body->setFrameShape(QFrame::StyledPanel);
    QLabel *l1 = nullptr, *l2 = nullptr, *l3 = nullptr, *l4 = nullptr, *l5 = nullptr, *l6 = nullptr,
           *l7 = nullptr;
    ui::place(body, {
                        {"pOprHint", ui::make<QLabel>(pOprHint), {}, {470, 12, 200, 24}},
                        {"lsPay_Date", ui::make<QLabel>(l1), "付款日期", {20, 18, 64, 17}},
                        {"esPay_Date", ui::make<QDateEdit>(esPay_Date), {}, {88, 14, 120, 22}},
                        {"lIn_Date", ui::make<QLabel>(lIn_Date), "入库日期", {232, 18, 64, 17}},
                        {"eIn_Date", ui::make<TSMEdit>(eIn_Date), {}, {300, 14, 120, 22}},
                        {"lPayType", ui::make<QLabel>(l2), "支出类型", {20, 52, 64, 17}},
                        {"ePayType_ID", ui::make<TComboSMEdit>(ePayType_ID), {}, {88, 48, 80, 22}},
                        {"ePayType_Name", ui::make<TSMEdit>(ePayType_Name), {}, {170, 48, 180, 22}},
                        {"lSupplier", ui::make<QLabel>(l3), "往来单位", {20, 86, 64, 17}},
                        {"eSupplier_Com", ui::make<TComboSMEdit>(eSupplier_Com), {}, {88, 82, 110, 22}},
                        {"eSupplierCom_Name", ui::make<TSMEdit>(eSupplierCom_Name), {}, {200, 82, 260, 22}},
                        {"lsPay_Amt", ui::make<QLabel>(lsPay_Amt), "应付金额", {20, 120, 64, 17}},
                        {"esPay_Amt", ui::make<TSMEdit>(esPay_Amt), {}, {88, 116, 120, 22}},
                        {"sPay_AmtYuan", ui::make<QLabel>(sPay_AmtYuan), "元", {212, 120, 20, 17}},
                        {"lpReal_Amt", ui::make<QLabel>(l4), "实付金额", {20, 154, 64, 17}},
                        {"epReal_Amt", ui::make<TSMEdit>(epReal_Amt), {}, {88, 150, 120, 22}},
                        {"lCheQue_No", ui::make<QLabel>(l5), "支票号", {20, 188, 64, 17}},
                        {"eCheQue_No", ui::make<TSMEdit>(eCheQue_No), {}, {88, 184, 160, 22}},
                        {"lHandleMan", ui::make<QLabel>(l6), "经手人", {20, 222, 64, 17}},
                        {"epHandleMan", ui::make<TComboSMEdit>(epHandleMan), {}, {88, 218, 160, 22}},
                        {"lSupRemark", ui::make<QLabel>(l7), "备注", {20, 256, 64, 17}},
                        {"eSupRemark", ui::make<TSMEdit>(eSupRemark), {}, {88, 252, 520, 22}},
                    });
    // A stretch of 1 lets the field panel take all the height below the tool panel.
    whole->addWidget(body, 1);

    esPay_Date->setDisplayFormat("yyyy-MM-dd");
    esPay_Date->setCalendarPopup(true);
    ePayType_ID->MaxLength = 5;
    eSupplier_Com->MaxLength = 12;
    esPay_Amt->MaxLength = 10;
    epReal_Amt->MaxLength = 10;
    eCheQue_No->MaxLength = 15;
    epHandleMan->MaxLength = 20;
    eSupRemark->MaxLength = 200;
    TMVars::SetNumberKeys(esPay_Amt, true);
    TMVars::SetNumberKeys(epReal_Amt, true);
    for (TSMEdit* amount : {esPay_Amt, epReal_Amt})
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (TSMEdit* shown : {ePayType_Name, eSupplierCom_Name, eIn_Date})
        shown->setReadOnly(true);
    pOprHint->setFrameShape(QFrame::Panel);
    pOprHint->setFrameShadow(QFrame::Sunken);
    pOprHint->setAlignment(Qt::AlignCenter);

    // The stock-in date only describes the row shown: no entry field.
    for (QObject* kept :
         std::initializer_list<QObject*>{btnAdd, btnOK, btnCancel, btnModify, btnDel, btnGoAmt, btnQry,
                                         btnOther, btnBill, btnCacu, btnExit, pOprHint, eIn_Date})
        ui::setTag(kept, 1);
}

void TSupplierPay_F::bindFace() {
    // Each click handler runs inside ui::guarded. Exit is connected directly without it.
    const auto click = [this](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { handler(); }); });
    };
    click(btnAdd, [this] { btnAddClick(); });
    click(btnOK, [this] { btnOKClick(); });
    click(btnCancel, [this] { btnCancelClick(); });
    click(btnModify, [this] { btnModifyClick(); });
    click(btnDel, [this] { btnDelClick(); });
    click(btnQry, [this] { TDBVar::OpenPaymentDetailQuery(QString(), this); });
    click(btnOther, [this] { TDBVar::OpenOtherPaymentsQuery(QString(), this); });
    click(btnGoAmt, [this] { TDBVar::StartSupplierPaymentEntry(this); });
    click(btnBill, [this] { TDBVar::OpenPayablesQuery(this); });
    click(btnCacu, [] { TDBVar::ShowCalculator(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });

    ePayType_ID->OnBtnClick = [this] { ePayType_IDBtnClick(); };
    eSupplier_Com->OnBtnClick = [this] { eSupplier_ComBtnClick(); };
    epHandleMan->OnBtnClick = [this] { epHandleManBtnClick(); };
    // The name is looked up again on every keystroke. When a code matches nothing, the name field
    // ends up empty, and CheckInput treats an empty name as a wrong code.
    connect(ePayType_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { ePayType_IDChange(); }); });
    connect(eSupplier_Com, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eSupplier_ComChange(); }); });
    // A new row is saved only once the supplier has been looked at, even
    // when it stays empty.
    eSupplier_Com->OnEnter = [this] {
        // Enter while idle (mode '0') enables nothing.
        if (EditMode != QChar('0'))
            btnOK->setEnabled(true);
    };

    TMVars::OnEnterKey(esPay_Date, [this] {
        // The kind field is disabled when a bill's payment or a kind-1 row is modified, so focus
        // stays on the date then.
        if (ePayType_ID->isEnabled())
            ePayType_ID->setFocus();
    });
    TMVars::OnEnterKey(ePayType_ID, [this] { eSupplier_Com->setFocus(); });
    // Skips the payable amount when kind 2 or 4 has hidden it, or when Modify left it disabled.
    TMVars::OnEnterKey(eSupplier_Com, [this] {
        (esPay_Amt->isHidden() || !esPay_Amt->isEnabled() ? epReal_Amt : esPay_Amt)->setFocus();
    });
    for (TCustomSMEdit* next :
         std::initializer_list<TCustomSMEdit*>{esPay_Amt, epReal_Amt, eCheQue_No, epHandleMan})
        TMVars::OnEnterKey(next, [next] { TMVars::FocusNextControl(next); });
    TMVars::OnEnterKey(eSupRemark, [this] { btnOK->setFocus(); });
}

QString TSupplierPay_F::unitId() const {
    return TDBVar::state().CurComUnit_ID;
}

QString TSupplierPay_F::kindId() const {
    return ePayType_ID->text().trimmed();
}

// The administrator holds no restriction.
bool TSupplierPay_F::restricted(const QString& code) const {
    // CheckRight's answer is used as "restricted": W9 locks the payment date and XO the paid
    // amount below.
    return TsOperator.Operator_Name != "ADMIN" && TDBVar::CheckRight(code);
}

// An empty word also returns the window to idle mode '0'. Callers set any other mode themselves
// before calling.
void TSupplierPay_F::SetOprHint(const QString& word) {
    if (word.isEmpty()) {
        EditMode = QLatin1Char('0');
        pOprHint->setText("录入请点击新建按钮");
    } else {
        pOprHint->setText(word + "记录");
    }
}

// When enabled is false, btnOK is left as it is. Modify and Delete enable it themselves, and New
// leaves it to the supplier field's Enter.
void TSupplierPay_F::SetButtonState(bool enabled) {
    for (QPushButton* button : {btnAdd, btnModify, btnDel})
        button->setEnabled(enabled);
    if (enabled)
        btnOK->setEnabled(false);
}

void TSupplierPay_F::showStockInDate(bool shown) {
    lIn_Date->setVisible(shown);
    eIn_Date->setVisible(shown);
}

void TSupplierPay_F::focusDate() {
    if (isVisible())
        esPay_Date->setFocus();
}

void TSupplierPay_F::btnAddClick() {
    EditMode = QLatin1Char('A');
    SetOprHint("新建");
    EditListNo.clear();
    EditInListNo.clear();
    // With the row numbers and loaded_ cleared, rowOfForm builds a fresh row with no head number
    // and no as-read values.
    loaded_.reset();
    TMVars::EnableEditControls(this, false, 0);
    esPay_Date->setDate(TMVars::state().LoginDate);
    epHandleMan->setText(TMVars::ReadFirstLine(TMVars::EmdPath("pHandleMan")));
    // An operator kept from choosing the date pays today.
    if (restricted("W9")) {
        // The clock's today is used here, not the login date set just above.
        esPay_Date->setDate(sys::clock().today());
        esPay_Date->setEnabled(false);
        if (isVisible())
            ePayType_ID->setFocus();
    } else {
        focusDate();
    }
    SetButtonState(false);
    showStockInDate(false);
}

void TSupplierPay_F::ePayType_IDChange() {
    const QString kind = kindId();
    // An empty kind clears the name without querying.
    ePayType_Name->setText(kind.isEmpty() ? QString()
                                          : TMVars::QueryScalarText(finance::PayTypeNameSql(kind)));
    // Paying a debt and lending owe nothing.
    const bool payable = kind != "2" && kind != "4";
    if (!payable)
        esPay_Amt->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{lsPay_Amt, esPay_Amt, sPay_AmtYuan})
        w->setVisible(payable);
}

void TSupplierPay_F::ePayType_IDBtnClick() {
    // Kind 1 is left out of the picker. TCodeResult.crFields holds the chosen code and name, and
    // an empty code means nothing was chosen.
    TDBVar::PickPayType(ePayType_ID->text(), " and PayType_ID<> 1 ");
    if (TCodeResult.crFields[0].isEmpty())
        return;
    // Setting the code fires ePayType_IDChange, which queries the name. The picker's name is then
    // written over it.
    ePayType_ID->setText(TCodeResult.crFields[0]);
    ePayType_Name->setText(TCodeResult.crFields[1]);
    eSupplier_Com->setFocus();
}

void TSupplierPay_F::eSupplier_ComChange() {
    const QString code = eSupplier_Com->text().trimmed();
    eSupplierCom_Name->setText(code.isEmpty() ? QString()
                                              : TMVars::LookupFieldByKey("SupplierCom_ID", "SupplierCom_Name",
                                                                         "cSupplierCom", code));
}

void TSupplierPay_F::eSupplier_ComBtnClick() {
    // Only suppliers of the current unit are offered, and never the unit itself.
    TDBVar::PickSupplier(eSupplier_Com->text(), " and ComUnit_ID=" + db::quote(unitId()) +
                                                    " and SupplierCom_ID<>" + db::quote(unitId()) + " ");
    if (!TCodeResult.crFields[0].isEmpty()) {
        eSupplier_Com->setText(TCodeResult.crFields[0]);
        eSupplierCom_Name->setText(TCodeResult.crFields[1]);
        (esPay_Amt->isHidden() ? epReal_Amt : esPay_Amt)->setFocus();
    }
    // The caption is restored whether or not a supplier was picked.
    TDBVar::SetFunctionCaption(windowTitle());
}

void TSupplierPay_F::epHandleManBtnClick() {
    // The current text goes into the history before the history is offered.
    TDBVar::SaveEditHistory(epHandleMan);
    TDBVar::PickEditHistory(epHandleMan);
}

void TSupplierPay_F::ShowPaymentRow(const SupplierPayRow& row) {
    eCheQue_No->setText(row.cheque);
    const QDate date = QDate::fromString(row.date, "yyyy-MM-dd");
    // A date that does not parse as yyyy-MM-dd falls back to the login date.
    esPay_Date->setDate(date.isValid() ? date : TMVars::state().LoginDate);
    // The kind must be set before the payable amount: its change handler may hide esPay_Amt, and a
    // hidden field is then left empty.
    ePayType_ID->setText(row.kind);
    eSupplier_Com->setText(row.supplier);
    epHandleMan->setText(row.handler);
    if (!esPay_Amt->isHidden())
        esPay_Amt->setText(row.payable.shown());
    epReal_Amt->setText(row.paid.shown());
    eSupRemark->setText(row.remark);
}

// Returns false when the picker is cancelled or the row cannot be read, leaving the mode and
// fields untouched. Otherwise it records the mode, numbers and row as read, then shows the row.
bool TSupplierPay_F::pickSavedRow(QChar mode) {
    TDBVar::PickSupplierPayment(QString());
    const QString listNo = TCodeResult.crFields[0].trimmed();
    if (listNo.isEmpty())
        return false;
    const std::optional<SupplierPayRow> row = finance::ReadPaymentRow(unitId(), listNo);
    if (!row)
        return false;
    EditMode = mode;
    EditListNo = listNo;
    EditInListNo = row->inListNo;
    loaded_ = row;
    ShowPaymentRow(*row);
    showStockInDate(false);
    if (row->ofStockInBill()) {
        // Only the first 10 characters, the date part, of the stock-in date are shown.
        eIn_Date->setText(TMVars::QueryScalarText(finance::StockInDateSql(unitId(), row->inListNo)).left(10));
        showStockInDate(true);
    }
    return true;
}

void TSupplierPay_F::btnModifyClick() {
    if (!pickSavedRow(QChar('E')))
        return;
    SetOprHint("修改");
    SetButtonState(false);
    btnOK->setEnabled(true);
    const SupplierPayRow& row = *loaded_;
    if (row.ofStockInBill() || row.headLine()) {
        // A bill's payment keeps its bill, kind and supplier; a payment
        // head's line also the amount the head was saved with.
        TMVars::DisableEditControls(this, false, 0);
        for (QWidget* w : std::initializer_list<QWidget*>{eCheQue_No, epHandleMan, eSupRemark, esPay_Date})
            w->setEnabled(true);
        epReal_Amt->setEnabled(!row.headLine());
    } else {
        TMVars::EnableEditControls(this, false, 0);
    }
    // The rights checks come after the row-type locks so that they override them. XO disables the
    // paid amount even where the branch above enabled it.
    if (restricted("W9")) {
        esPay_Date->setEnabled(false);
        if (isVisible() && ePayType_ID->isEnabled())
            ePayType_ID->setFocus();
    } else {
        focusDate();
    }
    if (restricted("XO"))
        epReal_Amt->setEnabled(false);
    if (row.kind == "1")
        ePayType_ID->setEnabled(false);
}

void TSupplierPay_F::btnDelClick() {
    if (!pickSavedRow(QChar('D')))
        return;
    const SupplierPayRow& row = *loaded_;
    // Head lines and bill payments cannot be deleted here. The window returns to idle with the
    // buttons as they were, and only a head line gets a warning.
    if (row.headLine() || row.ofStockInBill()) {
        SetOprHint(QString());
        if (row.headLine())
            TMVars::ShowWarning(finance::HeadLineText);
        return;
    }
    SetButtonState(false);
    btnOK->setEnabled(true);
    if (isVisible())
        btnOK->setFocus();
    SetOprHint("删除");
}

// Returns true when the input is refused, with focus on the offending field. False means the save
// may go on.
bool TSupplierPay_F::CheckInput() {
    const QString work = TMVars::state().LoginDateText;
    const QString date = esPay_Date->date().toString("yyyy-MM-dd");
    // Both dates are yyyy-MM-dd text, so comparing the strings orders them by date.
    if (date > work &&
        TMVars::AskWarningYesNo("付款日期 大于 系统日期" + work + "，保存吗？") != ui::AnswerYes)
        return true;
    if (kindId().isEmpty()) {
        ePayType_ID->setFocus();
        TMVars::ShowInfo(QStringLiteral("支出类型不能为空！"));
        return true;
    }
    const struct {
        TSMEdit* edit;
        const char* error;
    } amounts[] = {{esPay_Amt, "应付金额输入错误！"}, {epReal_Amt, "实付金额输入错误！"}};
    for (const auto& a : amounts) {
        const QString text = a.edit->text().trimmed();
        // An empty amount passes. A non-empty one must parse as money and stay within the number
        // limit.
        if (!text.isEmpty() && (!Money::parse(text) || !TMVars::NumberWithinLimit(text))) {
            a.edit->setFocus();
            a.edit->selectAll();
            TMVars::ShowError(QString::fromUtf8(a.error));
            return true;
        }
    }
    // An empty kind name means the kind code matched nothing.
    if (ePayType_Name->text().trimmed().isEmpty()) {
        ePayType_ID->setFocus();
        TMVars::ShowError(QStringLiteral("支出类型输入错误！"));
        return true;
    }
    // The supplier may stay empty, but a code that is given must resolve to a name.
    if (!eSupplier_Com->text().trimmed().isEmpty() && eSupplierCom_Name->text().trimmed().isEmpty()) {
        eSupplier_Com->setFocus();
        eSupplier_Com->selectAll();
        TMVars::ShowError(QStringLiteral("供应商输入错误！"));
        return true;
    }
    // Writes the trimmed kind and normalized amounts back, so the row built from the fields uses
    // the cleaned text.
    ePayType_ID->setText(kindId());
    for (TSMEdit* amount : {esPay_Amt, epReal_Amt})
        amount->setText(TMVars::NormalizeNumberText(amount->text().trimmed()));
    return false;
}

// The borrower of money lent becomes a client once, so the repayment can be
// entered as income; a failure here does not keep the payment from being
// saved. A payment without a supplier makes no nameless client.
void TSupplierPay_F::EnsureBorrowerClient() {
    const QString name = eSupplierCom_Name->text().trimmed();
    if (kindId() != "4" || name.isEmpty())
        return;
    // Only a count of exactly "0" creates the client, so a second loan to the same name adds none.
    if (TMVars::QueryScalarText(finance::BorrowerCountSql(name, unitId())) != "0")
        return;
    const QString sql = finance::BorrowerClientSql(unitId(), eSupplier_Com->text().trimmed(), name,
                                                   TMVars::state().ServerDateText);
    // On Firebird the insert runs through ExecSQLReturningNo. Any other dialect uses plain
    // ExecSQL.
    if (IsFirebird())
        TMVars::ExecSQLReturningNo(sql);
    else
        TMVars::ExecSQL(sql);
}

SupplierPayRow TSupplierPay_F::rowOfForm() const {
    SupplierPayRow row;
    row.unit = unitId();
    row.listNo = EditListNo;
    row.supplier = eSupplier_Com->text().trimmed();
    row.cheque = eCheQue_No->text().trimmed();
    row.date = esPay_Date->date().toString("yyyy-MM-dd");
    row.kind = kindId();
    // A hidden payable field (kinds 2 and 4) counts as empty text.
    row.payable = Money::fromText(esPay_Amt->isHidden() ? QString() : esPay_Amt->text());
    row.paid = Money::fromText(epReal_Amt->text());
    row.remark = eSupRemark->text().trimmed();
    row.handler = epHandleMan->text().trimmed();
    row.operatorName = TsOperator.Operator_Name;
    row.entryDate = TMVars::state().ServerDateText;
    row.inListNo = EditInListNo;
    if (loaded_) {
        row.headNo = loaded_->headNo;
        // The as-read values travel with the row for the save request.
        row.asRead = loaded_->asRead;
        // A head's line keeps its amounts whatever the fields show.
        if (loaded_->headLine()) {
            row.payable = loaded_->payable;
            row.paid = loaded_->paid;
        }
    }
    return row;
}

// Returns the window to idle: fields disabled, New, Modify and Delete enabled, Save disabled, mode
// '0'. The payable widgets hidden by kinds 2 and 4 are shown again.
void TSupplierPay_F::finishEntry() {
    TMVars::DisableEditControls(this, true, 0);
    SetButtonState(true);
    SetOprHint(QString());
    showStockInDate(false);
    eIn_Date->clear();
    EditListNo.clear();
    EditInListNo.clear();
    loaded_.reset();
    for (QWidget* w : std::initializer_list<QWidget*>{lsPay_Amt, esPay_Amt, sPay_AmtYuan})
        w->setVisible(true);
}

void TSupplierPay_F::btnOKClick() {
    // The disabled check also covers Save pressed through F5.
    if (!btnOK->isEnabled() || CheckInput())
        return;
    const char mode = EditMode.toLatin1();
    // Deleting a loan makes no borrower.
    if (mode != 'D')
        EnsureBorrowerClient();
    // Declining the delete ends the entry rather than returning to it.
    if (mode == 'D' && TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) != ui::AnswerYes) {
        TDBVar::SaveEditHistory(epHandleMan);
        finishEntry();
        return;
    }
    TDBVar::BillSaveRefusal refusal;
    if (!TDBVar::SaveBill(finance::BuildSupplierPaySaveRequest(mode, rowOfForm()), &refusal)) {
        // On a refusal the window keeps its mode and fields, so the save can be retried after
        // correcting them.
        if (!refusal.empty())
            focusRefusal(refusal);
        return;
    }
    saveSucceeded();
    TDBVar::SaveEditHistory(epHandleMan);
    finishEntry();
    if (isVisible())
        btnAdd->setFocus();
}

void TSupplierPay_F::btnCancelClick() {
    // The question is asked only while Save is enabled, meaning something may still be unsaved. A
    // yes keeps the entry open.
    if (btnOK->isEnabled() && TMVars::AskKeepEditing(EditMode))
        return;
    cancelPressed();
    TDBVar::SaveEditHistory(epHandleMan);
    finishEntry();
}

bool TSupplierPay_F::closeQuery() {
    // An enabled Save button stands for unsaved input when the window is closed.
    return confirmCloseUnsaved(btnOK);
}

void TSupplierPay_F::keyPressEvent(QKeyEvent* event) {
    // F5 presses Save before the base class sees the key.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    BillEntryForm::keyPressEvent(event);
}
