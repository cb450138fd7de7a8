/*
 * Builds the SQL text of the stock-out bill's short prints by joining strings. The two bill
 * statements put FromOutBill's text between their select list and a trailing column list that,
 * next to the min and sum aggregates, acts as the grouping. The balance and summary statements
 * build their own where clauses from db::quote'd values.
 */
#include "printing/routines/Receipts/ReceiptsSql.h"

#include "platform/db/SqlText.h"

namespace printing {

QString OutReceiptSql(const OutPrintBill& bill) {
    // Every column selected without min or sum must also appear in the list after FromOutBill. The
    // literals split inside Client_Name join again at compile time.
    return " select min(RowNo) as RowNo,Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,"
           "Client_ID2,Client_Name,PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,"
           "Row_Remark,sum(PerOut_Num) as PerOut_Num,Out_UnitPrice,sum(CurOut_Amt) as CurOut_Amt" +
           FromOutBill(bill) +
           "Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Out_UnitPrice,Client_ID2,Client_"
           "Name,"
           "PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark"
           " order by RowNo ";
}

// Same shape as the counter receipt. Co_Seller is split across two literals, which join again at
// compile time.
QString ConsumptionReceiptSql(const OutPrintBill& bill) {
    return " select min(RowNo) as RowNo,Material_ID,Material_Name,Client_Name,Leaguer_Card,PerOut_Date,"
           "OutBase_No,Co_Seller,AmtMode_Name,sum(PerOut_Num) as PerOut_Num,Out_UnitPrice,"
           "sum(CurOut_Amt) as CurOut_Amt" +
           FromOutBill(bill) +
           "Material_ID,Material_Name,Out_UnitPrice,Client_Name,Leaguer_Card,PerOut_Date,OutBase_No,Co_"
           "Seller,"
           "AmtMode_Name order by RowNo ";
}

// A card that no row of the unit holds gives an empty result, not a zero balance.
QString CardBalanceSql(const QString& comUnitId, const QString& cardNo) {
    return "select CardRemain_Amt from aClient where Leaguer_Card=" + db::quote(cardNo) +
           " and ComUnit_ID=" + db::quote(comUnitId) + " ";
}

QString SalesSummarySql(const QString& billNo, const QString& comUnitId) {
    // The amount is quantity times unit price per line, summed, so one row comes back per client
    // and date pair.
    return " select Client_Name,PerOut_Date,sum(PerOut_Num) as PerOut_Num,"
           "sum(PerOut_Num*Out_UnitPrice) as CurOut_Amt from aOutMemo where OutBase_No=" +
           db::quote(billNo) + " and ComUnit_ID=" + db::quote(comUnitId) +
           " and PerOut_Num<>0 group by Client_Name,PerOut_Date";
}

} // namespace printing
