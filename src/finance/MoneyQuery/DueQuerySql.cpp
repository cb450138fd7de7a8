/*
 * Defines the receivables and payables sides as function-local statics, built on first call and
 * shared after that, plus the two builders that read a side. Receivables take outbound bills from
 * V_aOutMemo with aShouldGet as the ledger; payables take stock-in bills from V_aAuditor with
 * aSupplierPay.
 */
#include "finance/MoneyQuery/DueQuerySql.h"

#include "documents/BillEntry/Openers.h"
#include "platform/db/SqlText.h"
#include "sales/OutboundQuery/OutboundQuerySql.h"

namespace finance {

const DueQuerySide& ReceivablesSide() {
    static const DueQuerySide side{
        QStringLiteral(" select distinct ClientType_Name,Client_Property,Client_ID2,Client_Name,Co_Seller,"
                       "OutBase_No,OShould_Amt,OReal_Amt,Owe_Amt,PerOut_Date"
                       " from V_aOutMemo where RowNo=1 and Client_Name<>''"),
        QStringLiteral("V_aOutMemo"),
        QStringLiteral("OutBase_No"),
        QStringLiteral("select GetOrder_ID,GetCheQue_No,sGet_Date,GetRemark,sReal_Amt,"
                       "HandleMan,Input_Man,Input_Date,RidMark from aShouldGet where 1=1 "),
        QStringLiteral("OutListNo"),
        QStringLiteral("EarnType_ID"),
        true,
        QStringLiteral("CJ"),
        QStringLiteral("BY"),
        TDBVar::OpenStockOutBill,
    };
    return side;
}

const DueQuerySide& PayablesSide() {
    static const DueQuerySide side{
        QStringLiteral(" select distinct Supplier_Com,SupplierCom_Name,S_Seller,InWare_No,In_Date,"
                       "Should_Amt,Real_Amt,Owe_Amt from V_aAuditor where aOrder_ID=1 and Supplier_Com<>''"),
        QStringLiteral("V_aAuditor"),
        QStringLiteral("InWare_No"),
        QStringLiteral("select ListNo,CheQue_No,sPay_Date,SupRemark,pReal_Amt,"
                       "HandleMan,Input_Man,Input_Date,RidMark2 from aSupplierPay where 1=1 "),
        QStringLiteral("InListNo"),
        QStringLiteral("PayType_ID"),
        false,
        QStringLiteral("CI"),
        QStringLiteral("BZ"),
        TDBVar::OpenStockInBill,
    };
    return side;
}

QString BuildDueLedgerSql(const DueQuerySide& side, const QString& billNo, const QString& unit) {
    // For bill B and unit U on the receivables side, this appends " and OutListNo='B' and
    // ComUnit_ID = 'U' and EarnType_ID=1 ". The kind field at 1 keeps other money booked on the
    // same number out.
    return side.ledgerBaseSql + QStringLiteral(" and ") + side.ledgerBillField + QLatin1Char('=') +
           db::quote(billNo) + QStringLiteral(" and ComUnit_ID = ") + db::quote(unit) +
           QStringLiteral(" and ") + side.ledgerKindField + QStringLiteral("=1 ");
}

QString BuildDueOwnLimits(const DueQuerySide& side, bool ownEntriesOnly, bool ownSalesOnly,
                          const QString& operatorName) {
    // The salesman limit applies only when the side has it and XF is set, so payables ignore XF.
    return sales::BuildOutboundOwnDataLimits(ownEntriesOnly, side.salesmanLimit && ownSalesOnly,
                                             operatorName);
}

} // namespace finance
