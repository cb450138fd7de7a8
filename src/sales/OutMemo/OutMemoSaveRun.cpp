#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/workstation/Settings.h"
#include "core/workstation/TextFiles.h"
#include "documents/BillSave.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/WaitCursor.h"
#include "sales/OutMemo/OutMemoSave.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace outmemo_save_run {

// The hourglass and FSaving for as long as the save runs, however it ends.
class SavingScope {
  public:
    explicit SavingScope(bool& saving) : saving_(saving) {
        saving_ = true;
        ui::showWaitCursor();
    }
    ~SavingScope() {
        saving_ = false;
        ui::restoreCursor();
    }
    SavingScope(const SavingScope&) = delete;
    SavingScope& operator=(const SavingScope&) = delete;

  private:
    bool& saving_;
};

} // namespace outmemo_save_run

void TOutMemo_F::btnOKClick() {
    const outmemo_save_run::SavingScope saving(FSaving);
    SyncRebateLine();
    SyncFreightLine();
    btnOK->setEnabled(false);
    const bool tookReceivable = TakeReceivableAsReceived();
    // Whatever stops the save, nothing was written: the bill stays to be
    // mended and saved again.
    const auto keepBill = [this, tookReceivable] {
        btnOK->setEnabled(true);
        if (tookReceivable)
            eOReal_Amt->clear();
    };
    if (FOutState == 'K') {
        // A transfer's counterpart is stored as its client.
        const QSignalBlocker quietType(eClientType_ID);
        const QSignalBlocker quietClient(eClient_ID2);
        eClientType_ID->setText(QStringLiteral("00"));
        eClient_ID2->setText(eStorePos_ID2->text());
        eClient_Name->setText(eStorePos_Name2->text());
        mClient_Name->setText(eStorePos_Name2->text());
    }
    if (CheckOutMemo() || !PosBeforeSave()) {
        keepBill();
        return;
    }

    const bool isNew = FAction == 'A';
    QChar letter = paraOn(TSysPara.NeedAudit) ? QChar('I') : QChar('D');
    bool settled = false;
    if (isNew) {
        FLastClient_ID2 = eClient_ID2->text();
        FLastStorePos_ID = eStorePos_ID->text();
        FLastoBizType_ID = eoBizType_ID->text();
        FLastOut_Date = eOut_Date->date();
        FLastOut_Tax = eOut_Tax->currentText();
    } else {
        bool closeForm = false;
        if (!AskSavedBillAudit(letter, closeForm)) {
            if (closeForm) {
                saveSucceeded();
                close();
            } else {
                keepBill();
            }
            return;
        }
        settled = IsSettledRepairBill(eOutBase_No->text().trimmed());
    }
    eOShould_Amt->setText(outmemo::RecalcShouldAmt(readLines()));

    TDBVar::ConnectionBillSaveRunner runner(TMVars::state().Connection);
    std::optional<TDBVar::BillSaveRequest> request =
        outmemo::BuildOutMemoSaveRequest(saveInput(letter, settled), runner);
    if (!request) {
        keepBill();
        focusRefusal(TDBVar::BillSaveRefusal{});
        return;
    }
    SaveRequestBuilt(*request);
    const TDBVar::BillSaveResult result = TDBVar::RunBillSave(*request, runner);
    TCodeResult.crNewNo = result.saved ? result.number : QString();
    if (!result.saved) {
        keepBill();
        // Keys typed at the desk while the save ran (the next scan) belong to
        // the sale kept on screen: delivered before the box, they never
        // answer it.
        if (FIsPos == QLatin1String("Y")) {
            // Nothing was written: a line scanned meanwhile totals the kept
            // sale as any edit does, amount received included.
            FSaving = false;
            QCoreApplication::processEvents();
        }
        TDBVar::ReportBillSaveFailure(result);
        focusRefusal(result.refusal);
        return;
    }
    afterOutMemoSaved(TCodeResult.crNewNo, isNew);
}

void TOutMemo_F::afterOutMemoSaved(const QString& number, bool isNew) {
    eOutBase_No->setText(number);
    FLastOutBase_No = number;
    FLastOutAmt = eAmt->text();
    if (OutBillType == QLatin1String("5") && FOutState == 'D')
        CopyBatchToReceivingRows(number, eClient_ID2->text().trimmed());
    else if (OutBillType == QLatin1String("2") && FOutState == 'K')
        CopyBatchToReceivingRows(number, unitId());
    // Written with this bill: the next one starts without them.
    FHead_No.clear();
    FRecMedi_No.clear();
    if (isNew && paraOn(TSysPara.OutViewInvoiceMemo))
        RegisterSaleInvoices(number);
    if (!isNew && paraOn(TSysPara.SaleInvoiceNum))
        RefreshInvoiceStates(number);
    TDBVar::WriteAParaValue("Prn", "LastOutBase_No", number);
    TDBVar::WriteAParaValue("Prn", "LastOReal_Amt", eOReal_Amt->text());
    TDBVar::WriteAParaValue("Prn", "LastOutAmt", FLastOutAmt);
    if (isNew && OutBillType == QLatin1String("1"))
        TMVars::WriteLineToFile(eClientType_ID->text(), TMVars::EmdPath("ClientType_ID"));
    if (isNew && !eTrafficMode_ID->isHidden())
        TDBVar::WriteAParaHoldValue("TrafficMode_ID", eTrafficMode_ID->text());
    if (!eTotalOut_Agio->isHidden())
        TDBVar::WriteAParaHoldValue("TotalOut_Agio", eTotalOut_Agio->text());
    PosAfterSave();
    if (OpenedByOpener) {
        saveSucceeded();
        close();
        return;
    }
    btnCancelClick();
    // The bill just saved stays printable while the next is entered.
    for (QPushButton* button : {btnPrintOut, btnQuickPrint, btnPrintBan, btnPrnPos})
        button->setEnabled(true);
    saveSucceeded();
    btnAddClick();
}
