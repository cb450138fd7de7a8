#pragma once

#include <QString>
#include <QVariant>

// The client receipt and the supplier payment are one window and one save
// over two sets of tables: everything in which the two sides differ is data
// here, so the rules and the statements are written once.
namespace finance {

struct SettlementSide {
    bool client = true;

    // The head: aComeAmt | aGoAmt.
    QString headTable;     // "aComeAmt"
    QString headNo;        // "ComeNo"
    QString headPartner;   // "Client_ID"
    QString headDate;      // "Come_Date"
    QString headAmount;    // "Come_Amt"
    QString headKind;      // "Come_Type"
    QString headProcedure; // "P_ACOMEAMT"
    QString headView;      // "V_aComeAmt"

    // The money ledger: aShouldGet | aSupplierPay.
    QString lineTable;     // "aShouldGet"
    QString lineNo;        // "GetOrder_ID"
    QString linePartner;   // "Get_ComName"
    QString lineInvoice;   // "GetCheQue_No"
    QString lineDate;      // "sGet_Date"
    QString lineDue;       // "sGet_Amt"
    QString lineRemark;    // "GetRemark"
    QString lineKind;      // "EarnType_ID"
    QString linePaid;      // "sReal_Amt"
    QString lineBill;      // "OutListNo"
    QString lineRidMark;   // "RidMark"
    QString lineRidAmount; // "Rid_Amt"
    QString lineHead;      // "ComeNo"
    QString lineSeller;    // "Cs_Seller"; empty on the supplier side
    QString lineProcedure; // "P_ASHOULDGET"
    // P_aSupplierPay takes the handler before the amount paid; P_ASHOULDGET
    // the amount before the handler.
    bool handlerBeforeAmount = false;
    int billKind = 1;
    int advanceKind = 4; // 5 on the supplier side

    // The bills, their totals on the first row: aOutMemo | aAuditor.
    QString billTable;    // "aOutMemo"
    QString billFirstRow; // "RowNo=1" | "aOrder_ID=1"
    QString billNo;       // "OutBase_No"
    QString billDate;     // "PerOut_Date"
    QString billDue;      // "OShould_Amt"
    QString billPaid;     // "OReal_Amt"
    QString billPartner;  // "Client_ID2"
    QString billSeller;   // "Co_Seller"; empty on the supplier side
    // TDBVar::MakeOutBillPayStateSql | TDBVar::MakeInBillPayStateSql.
    QString (*payStateSql)(const QString& billNo, const QVariant& due, const QVariant& paid) = nullptr;

    // Words and messages.
    QString partnerWord; // "客户" | "供应商"
    QString modeWord;    // "收款" | "付款": the mode hint and the next entry
    QString amountWord;  // "来款金额" | "付款金额": lThisSum in money mode
    QString advanceWord; // "预收款" | "预付款": lThisSum in set-off mode, an advance row's bill
    QString dateWord;    // "来款日期" | "付款日期"
    QString advanceShort; // "预收款余额不足，请重新读取！" | "预付款余额不足，请重新读取！"
    QString instanceName; // "SupplyIn_F" | "GoAmt_F"
};

const SettlementSide& ClientSide();
const SettlementSide& SupplierSide();

// The refusal of a save that found a settled bill changed by another
// workstation since it was listed: "单据" + bill + "的欠款已被其他操作改变，请重新标记！".
QString BillChangedText(const QString& billNo);

} // namespace finance
