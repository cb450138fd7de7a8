/*
 * Gathers what the save stores from the form, after the checks have passed. SaveLinesBill feeds
 * the line, fee, payment-mode and card statements, and OutHeadValues feeds the header row. A
 * transfer or distribution also gets a ReceivingBill and its receiving side. The paper statements
 * are callbacks evaluated later per attempt, and the check input carries the stock keys left by
 * the checks. The bill is filled first because the head copies several of its trimmed values
 * (client, payment mode, seller, remark, invoice, audit flag). Two database reads happen here: the
 * saved bill's client, and a client snapshot except on Firebird.
 */
#include "platform/sys/Clock.h"
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemoChecks.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoPaperStateSql.h"
#include "sales/OutMemo/OutMemoSave.h"
#include "sales/OutMemo/OutMemoSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>

// What the save stores, read off the form once the checks have passed and
// cleaned it.

using namespace outmemo;

namespace outmemo_save_input {

// The further payment modes' grid: name, code (hidden), amount and remark
// from column 1; a row counts with both its code and its name.
QList<SaveLinesOtherMode> otherModesOf(const grid::StringGrid& cells) {
    QList<SaveLinesOtherMode> modes;
    // The loop starts at row 1, and the grid row number is kept so BuildOtherAmtModesSql stores it
    // as RowNo.
    for (int row = 1; row < cells.rowCount(); ++row) {
        // Id, name and amount are trimmed so a cell of spaces counts as empty in the test below;
        // the remark is kept as typed.
        const SaveLinesOtherMode mode{.row = row,
                                      .modeId = cells.cell(2, row).trimmed(),
                                      .modeName = cells.cell(1, row).trimmed(),
                                      .amount = cells.cell(3, row).trimmed(),
                                      .remark = cells.cell(4, row)};
        // A row with only an amount, or only one of code and name, is dropped.
        // BuildOtherAmtModesSql repeats the same test on the trimmed values.
        if (!mode.modeId.isEmpty() && !mode.modeName.isEmpty())
            modes << mode;
    }
    return modes;
}

} // namespace outmemo_save_input

OutMemoSaveInput TOutMemo_F::saveInput(QChar letter, bool settled) {
    using namespace outmemo_save_input;
    const QString unit = unitId();
    // For a new bill the number stays empty, which SaveLinesBill::isNew reads as new.
    // loadedCardPart and loadedClientId then keep their defaults of 0 and empty.
    const bool isNew = FAction == 'A';
    const QString number = isNew ? QString() : eOutBase_No->text().trimmed();
    // The ISO form matches SaveLinesBill.outDate and the Qt::ISODate parse in BuildOutNumberSql.
    const QString outDate = eOut_Date->date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString serverDate = TMVars::state().ServerDateText;
    const QString hour = TMVars::CurrentHourText();
    const QList<CheckLine> lines = LinesOfGrid(*StringGrid1);

    OutMemoSaveInput input;
    SaveLinesBill& bill = input.bill;
    bill.unitId = unit;
    bill.number = number;
    // arith turns this into "B" or "F" for the procedures, and it picks batch or stock lot
    // allocation on SQL Server.
    bill.byBatch = TSysPara.OutArith == QLatin1String("B");
    bill.needAudit = paraOn(TSysPara.NeedAudit);
    bill.auditLetter = letter;
    bill.outDate = outDate;
    bill.invoiceNo = eInvoice_No->text().trimmed();
    bill.clientTypeId = eClientType_ID->text().trimmed();
    bill.clientId = eClient_ID2->text().trimmed();
    bill.remark = eOutRemark->text();
    bill.outName = eOut_Name->text().trimmed();
    bill.seller = eCo_Seller->text().trimmed();
    bill.operatorName = TsOperator.Operator_Name;
    bill.serverDate = serverDate;
    bill.hour = hour;
    bill.lines = lines;
    bill.amtModeId = eAmtMode_ID->text().trimmed();
    bill.realAmt = eOReal_Amt->text();
    if (!isNew) {
        // What the card paid as loaded, and to whom the stored rows still
        // say it went.
        bill.loadedCardPart = CardPart(OldAmtMode_ID.trimmed(), TMVars::ShownAmountToFloat(OldOReal_Amt));
        // max() returns a single value even when the bill has several rows. BuildCardDebitSql
        // treats an empty result as the current client.
        bill.loadedClientId = TMVars::QueryScalarText(
            "select max(Client_ID2) from aOutMemo where ComUnit_ID=" + db::quote(unit) +
            " and OutBase_No=" + db::quote(number));
    }
    bill.profitRidCard = paraOn(TSysPara.ProfitRidCard);
    bill.cardAgio = TSysPara.CardAgio;
    bill.profitRidInvoice = paraOn(TSysPara.ProfitRidInvoice);
    bill.invoiceRate = TSysPara.InvoiceRate;
    bill.invoiceTicked = cbIS_Invoice->isChecked();
    bill.otherModesTicked = cbOtherAmtMode->isChecked();
    bill.otherModes = otherModesOf(*StringGridAmtMode);

    OutHeadValues& head = input.head;
    head.unit = unit;
    head.billNo = number;
    // These are copied from bill rather than read off the form again, so the header and the lines
    // carry the same trimmed values.
    head.clientId = bill.clientId;
    head.billDate = outDate;
    head.points = {eIndividual_Integral->text(), eProduct_AddCent->text(), eEnlist_AddCent->text(),
                   eHalve_Enjoyment->text(),     eOther_AddCent->text(),   eIntegral_Consume->text(),
                   eBalance_Integral->text()};
    head.carType = eCar_Type->text().trimmed();
    head.carNo = eCar_No->text().trimmed();
    head.carKm = eCar_KM->text().trimmed();
    head.fixNo = eFix_No->text().trimmed();
    head.amtModeId = bill.amtModeId;
    head.coSeller = bill.seller;
    head.chkMan = eChk_Man->text().trimmed();
    head.keepMan = eKeep_Man->text().trimmed();
    head.accMan = eAcc_Man->text().trimmed();
    head.checkMan = eCheck_Man2->text().trimmed();
    head.trafficModeId = eTrafficMode_ID->text().trimmed();
    head.trafficFee = eTraffic_Fee->text();
    head.billTypeId = OutBillType;
    head.bizTypeId = eoBizType_ID->text().trimmed();
    // It is trimmed once and used twice: for the header's link column here and for check.paperNo
    // below.
    const QString paperNo = ePaper_No->text().trimmed();
    if (!paperNo.isEmpty()) {
        // The label's caption decides the column. A quotation fills priceNo, a reservation fills
        // holdNo, and any other caption fills pactNo.
        const PaperLink link = PaperLinkOfCaption(lPaper_No->text());
        if (link == PaperLink::Quotation)
            head.priceNo = paperNo;
        else if (link == PaperLink::Reservation)
            head.holdNo = paperNo;
        else
            head.pactNo = paperNo;
    }
    head.autoAgio = cbCacuAgio->isChecked();
    head.invoice = cbIS_Invoice->isChecked();
    head.trafficToAmt = cbTraffic_ToAmt->isChecked();
    head.auditLetter = letter;
    head.auditMan = eAudit_Man->text().trimmed();
    head.auditDate = eAudit_Date->text().trimmed();
    head.clientPrize = eClient_Prize->text();
    head.shouldAmt = eOShould_Amt->text();
    head.realAmt = eOReal_Amt->text();
    head.handler = bill.outName;
    head.operatorName = TsOperator.Operator_Name;
    head.serverDate = serverDate;
    // saveTime comes from the local clock through sys::clock, while serverDate is the server date
    // held in TMVars.
    head.saveTime = sys::clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    head.drawMateMan = eDrawMate_Man->text().trimmed();
    head.mediFlowCode = eMediFlow_Code->text().trimmed();
    head.receiveMan = eReceive_Man->text().trimmed();
    head.getDays = eGet_Days->text().trimmed();
    // The header's paperNo receives the invoice number. The drawn-from paper number went into
    // priceNo, holdNo or pactNo above.
    head.paperNo = bill.invoiceNo;
    head.remark = bill.remark;
    // On Firebird no snapshot is read and clientSnapshot keeps its default.
    if (!IsFirebird())
        head.clientSnapshot =
            ClientSnapshotFromRow(TMVars::QueryRow(BuildClientSnapshotSql(unit, bill.clientId)));
    head.needAudit = bill.needAudit;
    head.accDefAmt = paraOn(TSysPara.AccDefAmt);
    head.carRepair = TSysPara.ProductKind == QChar('4');
    head.storeFix = paraOn(TSysPara.Store_Fix);

    // Only these two pairs (bill type 2 in state K, type 5 in state D) build a receiving bill.
    // afterOutMemoSaved tests the same pairs to copy batches to the receiving rows.
    const bool transfer = OutBillType == QLatin1String("2") && FOutState == 'K';
    const bool distribution = OutBillType == QLatin1String("5") && FOutState == 'D';
    if (transfer || distribution) {
        ReceivingBill receiving;
        receiving.billType = OutBillType;
        receiving.billNo = number;
        receiving.unitId = unit;
        receiving.unitName = TDBVar::state().CurComUnit_Name;
        receiving.outDate = outDate;
        receiving.invoiceNo = bill.invoiceNo;
        receiving.outName = bill.outName;
        receiving.remark = bill.remark;
        receiving.amtModeId = bill.amtModeId;
        receiving.shouldAmt = head.shouldAmt;
        receiving.realAmt = head.realAmt;
        receiving.chkMan = head.chkMan;
        receiving.keepMan = head.keepMan;
        receiving.accMan = head.accMan;
        receiving.seller = bill.seller;
        // The source store is the first store field and the destination the second; in state K
        // btnOKClick has also set the client to that second store.
        receiving.storeId = eStorePos_ID->text().trimmed();
        receiving.storeName = eStorePos_Name->text().trimmed();
        receiving.destStoreId = eStorePos_ID2->text().trimmed();
        receiving.destStoreName = eStorePos_Name2->text().trimmed();
        receiving.clientId = bill.clientId;
        receiving.clientName = eClient_Name->text().trimmed();
        receiving.clientType = bill.clientTypeId;
        // The receiving bill is marked auditing only when auditing is on and the audit man field
        // is shown.
        receiving.auditing = bill.needAudit && !eAudit_Man->isHidden();
        receiving.auditState = eAudit_State->currentText();
        receiving.operatorName = TsOperator.Operator_Name;
        receiving.entryDate = serverDate;
        receiving.hour = hour;
        receiving.lines = lines;
        input.receivingSide = ReadReceivingSide(receiving);
        input.receiving = receiving;
    }

    // Both lambdas capture this, so they stay valid only while the form lives; btnOKClick builds
    // and runs the request before it returns.
    input.paperStatements = [this](const QString& attempt) { return PaperStatements(attempt); };
    input.paperLinkDrop = [this](const QString& attempt) { return PaperLinkDropStatement(attempt); };
    // The catalogue write-back uses the grid's current lines and the retail price column's row 0
    // cell.
    input.catalogueStatements =
        BuildCatalogPriceWriteBackSql(readLines(), StringGrid1->cell(iRetail_Price, 0));
    input.repairStatements = RepairLinkStatements(number, settled);
    // headNo is passed only in state Y. afterOutMemoSaved clears FHead_No and FRecMedi_No once the
    // save has committed.
    input.recordLinks = {.headNo = FOutState == 'Y' ? FHead_No : QString(), .recMediNo = FRecMedi_No};
    input.logStatements = FModLogStatements;
    // The stock keys are the ones the checks stored in FSaveStockKeys. cardDebit is not set here
    // and keeps its default.
    input.check = {.stock = FSaveStockKeys,
                   .paperNo = paperNo,
                   .paperCaption = lPaper_No->text(),
                   .clientId = bill.clientId,
                   .leaguerCard = eLeaguer_Card->text().trimmed()};
    return input;
}
