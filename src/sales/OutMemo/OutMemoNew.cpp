/*
 * Sets the window up for a new bill. btnAddClick marks the action 'A' and fills header defaults
 * from the values kept from the window's last saved bill, from parameters and workstation files,
 * and from the unit's newest line. It then opens the grid for entry. Several fields are set more
 * than once, and the later rule wins. The client type is settled before its name is looked up, and
 * the focus moves last. For bill type "3", ensureLossClient creates the loss client on first use.
 */
#include "platform/sys/Clock.h"
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/ClientServices.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "core/workstation/Settings.h"
#include "core/workstation/TextFiles.h"
#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemoSql.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

// A new bill: the header starts from the last bill saved in this window and
// from the unit's newest rows.

namespace {

// The client a unit's loss reports are booked to, made on its first one.
void ensureLossClient(const QString& name) {
    // The count is compared as text. Any result other than "0", an empty one included, skips the
    // insert.
    if (TMVars::QueryScalarText(outmemo::BuildLossClientCountSql()) != QLatin1String("0"))
        return;
    // A failed insert is reported by ExecSQL; the bill still opens.
    TMVars::ExecSQL(outmemo::BuildLossClientInsertSql(name));
}

} // namespace

bool TOutMemo_F::paraOn(const QString& value) {
    // Only an exact "Y" counts as on. "y" or " Y" are off.
    return value == QLatin1String("Y");
}

QString TOutMemo_F::unitId() {
    return TDBVar::state().CurComUnit_ID;
}

void TOutMemo_F::btnAddClick() {
    FAction = 'A';
    pOprHint->setText("新建记录");
    if (!eGet_Days->isHidden() && eGet_Days->text().isEmpty())
        eGet_Days->setText("90");
    TMVars::EnableEditControls(this, false, 0);
    if (!eTotalOut_Agio->isHidden()) {
        QString agio = QStringLiteral("1.0");
        // The discount starts at 1.0, and 1.0 is also given to ReadAParaHoldValue as its default.
        TDBVar::ReadAParaHoldValue("TotalOut_Agio", "1.0", agio);
        eTotalOut_Agio->setText(agio);
    }
    if (!paraOn(TSysPara.StoreNull))
        eStorePos_ID->setText(FLastStorePos_ID.isEmpty() ? QStringLiteral("1") : FLastStorePos_ID);
    eAmtMode_ID->setText("1");
    eOut_Tax->setCurrentText(FLastOut_Tax);

    QString bizType = FLastoBizType_ID;
    if (bizType.isEmpty())
        bizType = !eoBizType_ID->isHidden() && (FOutState == 'D' || FOutState == 'K') ? "1" : "2";
    if (paraOn(TSysPara.JobPriceSale))
        bizType = "1";
    eoBizType_ID->setText(bizType);
    {
        // The date's change handler would show a number NoOutNoIni keeps back.
        const QSignalBlocker quiet(eOut_Date);
        eOut_Date->setDate(FLastOut_Date.isValid() ? FLastOut_Date : TMVars::state().LoginDate);
    }
    if (!paraOn(TSysPara.NoOutNoIni))
        ShowNextOutBaseNo();

    // State 'D' takes "02". Otherwise a visible type is read from the workstation file for bill
    // type "1", and a normal sale ('N') turns "02" or "04" into "01". PF8 and an empty type both
    // lead to "01" further down.
    if (FOutState == 'D') {
        eClientType_ID->setText("02");
    } else if (!eClientType_ID->isHidden()) {
        if (OutBillType == QLatin1String("1"))
            eClientType_ID->setText(TMVars::ReadFirstLine(TMVars::EmdPath("ClientType_ID")));
        // Branch clients are served by distribution, not by a sale.
        const QString type = eClientType_ID->text();
        if (FOutState == 'N' && (type == QLatin1String("02") || type == QLatin1String("04")))
            eClientType_ID->setText("01");
    }
    if (OutBillType == QLatin1String("4")) {
        eoBizType_ID->setText("5");
        eoBizType_ID->setEnabled(false);
    }
    // The last client is reused unless ViewSeller is on, and its panels are refreshed right away.
    // SysModel 1 also fills the memo name.
    if (!FLastClient_ID2.isEmpty() && !paraOn(TSysPara.ViewSeller)) {
        eClient_ID2->setText(FLastClient_ID2);
        ShowClientOweBills();
        ShowClientHistorySums();
        if (TSysPara.SysModel == 1)
            mClient_Name->setText(
                TMVars::LookupFieldByKey("Client_ID", "Client_Name", "aClient", FLastClient_ID2));
    }
    // Outside state 'K', PF8 replaces any reused client with the walk-in client "gr001".
    if (paraOn(TSysPara.PF8) && FOutState != 'K') {
        eClientType_ID->setText("01");
        TDBVar::EnsureWalkInClient();
        eClient_ID2->setText("gr001");
    }
    // A loss bill always books to LossClientId under the name built from GoodsWord, and that name
    // is made read-only.
    if (OutBillType == QLatin1String("3")) {
        const QString name = TSysPara.GoodsWord + "报损";
        ensureLossClient(name);
        eClient_ID2->setText(outmemo::LossClientId);
        mClient_Name->setText(name);
        mClient_Name->setReadOnly(true);
    }
    if (!eClientType_ID->isHidden()) {
        if (eClientType_ID->text().isEmpty())
            eClientType_ID->setText("01");
        eClientType_Name->setText(TMVars::LookupFieldByKey("ClientType_ID", "ClientType_Name", "cClientType",
                                                           eClientType_ID->text()));
    }
    if (!eClient_ID2->text().isEmpty())
        eClient_Name->setText(
            TMVars::LookupFieldByKey("Client_ID", "Client_Name", "aClient", eClient_ID2->text()));

    const bool handlerByOperator = paraOn(TSysPara.HandleManIsOpr);
    // The row's value i fills the i-th pair. The array's order must therefore stay that of
    // BuildLinePeopleSql's columns. The second item says whether that control is filled.
    const std::pair<TComboSMEdit*, bool> people[] = {
        {eOut_Name, !pBottom->isHidden() && !eOut_Name->isHidden() && !handlerByOperator},
        {eChk_Man, !eChk_Man->isHidden()},
        {eKeep_Man, !eKeep_Man->isHidden()},
        {eAcc_Man, !eAcc_Man->isHidden()},
        {eCheck_Man2, !eCheck_Man2->isHidden()}};
    // The newest line is queried only when at least one field is to be filled. An empty result
    // fills nothing.
    if (std::any_of(std::begin(people), std::end(people), [](const auto& p) { return p.second; })) {
        const QString newest = TMVars::QueryScalarText(outmemo::BuildNewestLineSql());
        if (!newest.isEmpty()) {
            const QStringList row = TMVars::QueryRow(outmemo::BuildLinePeopleSql(newest));
            for (int i = 0; i < int(std::size(people)); ++i)
                if (people[i].second)
                    people[i].first->setText(row.value(i));
        }
    }
    if (handlerByOperator) {
        eOut_Name->setText(TsOperator.Operator_Name);
        eOut_Name->setEnabled(false);
    }
    // Each later setFocus wins. The client name beats the client code, and a client already chosen
    // moves the focus on to the co-seller or, when that is hidden, to the invoice number.
    if (isVisible()) {
        if (!eClient_ID2->isHidden())
            eClient_ID2->setFocus();
        if (!mClient_Name->isHidden())
            mClient_Name->setFocus();
        if (!eClient_ID2->text().isEmpty())
            (eCo_Seller->isHidden() ? static_cast<QWidget*>(eInvoice_No) : eCo_Seller)->setFocus();
    }
    SetEntryButtons(false);
    EnablePaperMenus(true);
    StringGrid1->setEnabled(true);
    StringGrid1->editing = true;
    StringGrid1->alwaysShowEditor = true;
    StringGrid1->tabs = true;
    StringGrid1->rowMoving = true;
    if (!eAudit_State->isHidden()) {
        eAudit_State->setEnabled(false);
        eAudit_State->setCurrentText("未审核");
    }
    if (paraOn(TSysPara.AutoRemarkOut) && !pBottom->isHidden())
        eOutRemark->setText(TMVars::QueryScalarText(outmemo::BuildNewestRemarkSql()));
    // Here "ADMIN" is compared without case. An operator who passes the WB check gets today's date
    // and cannot change it. The signal is blocked for the same reason as above.
    if (TsOperator.Operator_ID.compare("ADMIN", Qt::CaseInsensitive) != 0 && TDBVar::CheckRight("WB")) {
        const QSignalBlocker quiet(eOut_Date);
        eOut_Date->setDate(sys::clock().today());
        eOut_Date->setEnabled(false);
    }
    if (!eTrafficMode_ID->isHidden()) {
        QString traffic = eTrafficMode_ID->text();
        // The current traffic mode is both the default and the result of ReadAParaHoldValue.
        TDBVar::ReadAParaHoldValue("TrafficMode_ID", traffic, traffic);
        eTrafficMode_ID->setText(traffic);
    }
    // CursorToClient runs after the focus rules above, so it takes precedence over them.
    if (paraOn(TSysPara.CursorToClient) && isVisible())
        eClient_ID2->setFocus();
    if (FIsPos == QLatin1String("Y"))
        PosNewBill();
    // The row warning is reset for each new bill.
    FNoRowWarn = false;
}
