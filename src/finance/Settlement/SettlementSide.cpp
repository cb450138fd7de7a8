/*
 * Defines the two settlement sides as static tables of the table, column, procedure and text names
 * that the shared settlement code reads, one table for client receipts and one for supplier
 * payments. Each table is built once, on its function's first call, and returned by reference, so
 * every caller shares the same object. BillChangedText builds the message that names a bill whose
 * open amount was changed by another operation.
 */
#include "finance/Settlement/SettlementSide.h"

#include "documents/Lookups.h"

namespace finance {

// Client receipts: a seller column is named on both the lines and the bills, handlerBeforeAmount
// is false and the advance kind is 4.
const SettlementSide& ClientSide() {
    // A function-local static is initialised once, on first call, which C++11 makes thread-safe,
    // and it lives until the program exits.
    static const SettlementSide side{
        .client = true,
        .headTable = "aComeAmt",
        .headNo = "ComeNo",
        .headPartner = "Client_ID",
        .headDate = "Come_Date",
        .headAmount = "Come_Amt",
        .headKind = "Come_Type",
        .headProcedure = "P_ACOMEAMT",
        .headView = "V_aComeAmt",
        .lineTable = "aShouldGet",
        .lineNo = "GetOrder_ID",
        .linePartner = "Get_ComName",
        .lineInvoice = "GetCheQue_No",
        .lineDate = "sGet_Date",
        .lineDue = "sGet_Amt",
        .lineRemark = "GetRemark",
        .lineKind = "EarnType_ID",
        .linePaid = "sReal_Amt",
        .lineBill = "OutListNo",
        .lineRidMark = "RidMark",
        .lineRidAmount = "Rid_Amt",
        .lineHead = "ComeNo",
        .lineSeller = "Cs_Seller",
        .lineProcedure = "P_ASHOULDGET",
        .handlerBeforeAmount = false,
        .billKind = 1,
        .advanceKind = 4,
        .billTable = "aOutMemo",
        .billFirstRow = "RowNo=1",
        .billNo = "OutBase_No",
        .billDate = "PerOut_Date",
        .billDue = "OShould_Amt",
        .billPaid = "OReal_Amt",
        .billPartner = "Client_ID2",
        .billSeller = "Co_Seller",
        .payStateSql = &TDBVar::MakeOutBillPayStateSql,
        .partnerWord = "客户",
        .modeWord = "收款",
        .amountWord = "来款金额",
        .advanceWord = "预收款",
        .dateWord = "来款日期",
        .advanceShort = "预收款余额不足，请重新读取！",
        .instanceName = "SupplyIn_F",
    };
    return side;
}

// Supplier payments: both seller names are empty, handlerBeforeAmount is true and the advance kind
// is 5; the bill kind is 1, as on the client side.
const SettlementSide& SupplierSide() {
    static const SettlementSide side{
        .client = false,
        .headTable = "aGoAmt",
        .headNo = "GoNo",
        .headPartner = "SupplierCom_ID",
        .headDate = "Go_Date",
        .headAmount = "Go_Amt",
        .headKind = "Go_Type",
        .headProcedure = "P_aGoAmt",
        .headView = "V_aGoAmt",
        .lineTable = "aSupplierPay",
        .lineNo = "ListNo",
        .linePartner = "Supplier_Com",
        .lineInvoice = "CheQue_No",
        .lineDate = "sPay_Date",
        .lineDue = "sPay_Amt",
        .lineRemark = "SupRemark",
        .lineKind = "PayType_ID",
        .linePaid = "pReal_Amt",
        .lineBill = "InListNo",
        .lineRidMark = "RidMark2",
        .lineRidAmount = "Rid_Amt2",
        .lineHead = "GoNo",
        .lineSeller = "",
        .lineProcedure = "P_aSupplierPay",
        .handlerBeforeAmount = true,
        .billKind = 1,
        .advanceKind = 5,
        .billTable = "aAuditor",
        .billFirstRow = "aOrder_ID=1",
        .billNo = "InWare_No",
        .billDate = "In_Date",
        .billDue = "Should_Amt",
        .billPaid = "Real_Amt",
        .billPartner = "Supplier_Com",
        .billSeller = "",
        .payStateSql = &TDBVar::MakeInBillPayStateSql,
        .partnerWord = "供应商",
        .modeWord = "付款",
        .amountWord = "付款金额",
        .advanceWord = "预付款",
        .dateWord = "付款日期",
        .advanceShort = "预付款余额不足，请重新读取！",
        .instanceName = "GoAmt_F",
    };
    return side;
}

// The bill number is placed into the text exactly as given.
QString BillChangedText(const QString& billNo) {
    return "单据" + billNo + "的欠款已被其他操作改变，请重新标记！";
}

} // namespace finance
