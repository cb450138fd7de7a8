/*
 * Supplier side of the shared settlement window: the money paid to a supplier against open
 * stock-in bills. supplierFace gives the SettlementForm base the captions, widget names and grid
 * and list columns, and each override routes one of the base's hooks to the supplier pickers,
 * queries or SQL builders. The supplier's own look-ups and the saved payment's kind come from
 * GoAmtSql; the edited number and reversal statement come from the GoAmtPort fields.
 */
#include "finance/GoAmt/GoAmt.h"

#include "codes/Histories/Histories.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "finance/GoAmt/GoAmtSql.h"
#include "finance/Settlement/SettlementSide.h"
#include "shell/Menu/Openers.h"

#include <QDateEdit>

namespace {

// Words shared with other supplier screens come from SupplierSide; the rest are this window's own.
// listColumns and listTitles pair up by position, five of each.
finance::SettlementFace supplierFace() {
    const finance::SettlementSide& side = finance::SupplierSide();
    finance::SettlementFace f;
    f.caption = "付款录入";
    f.partnerWord = side.partnerWord;
    f.partnerEdit = "eSupplierCom_ID";
    f.partnerName = "eSupplierCom_Name";
    f.historyName = "btnSupHis";
    f.historyWord = "供货历史";
    f.dateEdit = "eGo_Date";
    f.dateWord = side.dateWord;
    f.amountWord = side.amountWord;
    f.advanceWord = side.advanceWord;
    f.remainderWord = "预付款";
    f.modeWord = side.modeWord;
    f.queryName = "btnGoQry";
    f.detailWord = "实付查询&R";
    f.dueWord = "应付查询&Q";
    f.dueColumnWord = "应付金额";
    f.paidColumnWord = "实付金额";
    f.dateColumnWord = "付款日期";
    f.gridColumns = {"colNo",        "colListNo",    "colInListNo",  "colsPay_Date",
                     "colsPay_Amt",  "colpReal_Amt", "colRid_Amt2",  "colRemain_Amt",
                     "colCheQue_No", "colHandleMan", "colSupRemark", "colRidMark2"};
    f.listColumns = {"OutBase_No", "PerOut_Date", "Input_Man", "Owe_Amt", "Mark"};
    f.listTitles = {"业务单号", "业务日期", "录入人", "应付金额", "标记"};
    // Marks the face as the supplier side rather than the client side.
    f.client = false;
    return f;
}

} // namespace

TGoAmt_F::TGoAmt_F(const QString& instanceName, QWidget* parent)
    : SettlementForm(supplierFace(), instanceName, parent) {}

const finance::SettlementSide& TGoAmt_F::side() const {
    return finance::SupplierSide();
}

QString TGoAmt_F::partnerPickWhere() const {
    return finance::BuildSupplierPickWhere(unitId());
}

void TGoAmt_F::pickPartner(const QString& text, const QString& where) {
    TDBVar::PickSupplier(text, where);
}

QString TGoAmt_F::partnerNameSql(const QString& code) const {
    return finance::BuildSupplierNameSql(code, unitId());
}

bool TGoAmt_F::historyShown(const QString& code) const {
    // An empty code also hides the history.
    return !code.isEmpty() && code != finance::OpeningStockSupplier;
}

void TGoAmt_F::showHistory() {
    TDBVar::ShowSupplierSupplyHistory(partnerCode(), ePartnerName->text());
}

void TGoAmt_F::openDetailQuery() {
    TDBVar::OpenPaymentDetailQuery(QString(), this);
}

void TGoAmt_F::openOtherQuery() {
    TDBVar::OpenOtherPaymentsQuery(QString(), this);
}

void TGoAmt_F::openDueQuery() {
    TDBVar::OpenPayablesQuery(this);
}

void TGoAmt_F::openPartnerQuery() {
    TDBVar::OpenSupplierPaymentQuery(this);
}

QString TGoAmt_F::savedKindSql(const QString& number) const {
    return finance::BuildPaymentKindSql(number, unitId());
}

void TGoAmt_F::billsListed(int count) {
    // No bills listed: the date is always editable. With bills listed, it stays editable only when
    // CheckRight("W9") is false.
    eDate->setEnabled(count == 0 || !TDBVar::CheckRight(QStringLiteral("W9")));
}
