/*
 * Builds the SQL texts for the stock-out and stock-in style prints. Each of the three stock-out
 * line queries is a select list, then the FROM part from FromOutBill, then a trailing column list,
 * all wrapped by OrderedByRow. The other functions are single-table lookups by company unit and a
 * client, supplier or bill key, and every value goes through db::quote. Callers read results by
 * position, so the order of selected columns is part of each function's contract.
 */
#include "printing/routines/StylePrints/StylePrintsSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

namespace printing {

// The trailing list repeats every non-aggregated selected column, as grouping by them needs. Lines
// equal in all of them merge into one, with summed PerOut_Num and CurOut_Amt and the smallest
// RowNo. A new column must go into both lists.
QString OutDebtNoteSql(const OutPrintBill& bill) {
    return OrderedByRow(
        " select min(RowNo) as RowNo,Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,"
        "Client_ID2,Client_Name,PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,"
        "Row_Remark,Ware_No,sum(PerOut_Num) as PerOut_Num,Out_UnitPrice,AmtMode_Name,sum(CurOut_Amt) as "
        "CurOut_Amt" +
        FromOutBill(bill) +
        "Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,Client_Name,"
        "PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark,Ware_No,"
        "Out_UnitPrice,AmtMode_Name");
}

// Same shape, adding oBizType_ID and Create_Addr and leaving out Ware_No and AmtMode_Name.
QString OutPriceListSql(const OutPrintBill& bill) {
    return OrderedByRow(
        " select min(RowNo) as RowNo,oBizType_ID,Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,"
        "Material_Pattern,Create_Addr,Client_ID2,Client_Name,PerOut_Date,StorePos_Name,OutBase_No,OutRemark,"
        "TrafficMode_Name,Co_Seller,Row_Remark,sum(PerOut_Num) as PerOut_Num,sum(CurOut_Amt) as CurOut_Amt,"
        "Out_UnitPrice" +
        FromOutBill(bill) +
        "oBizType_ID,Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Create_Addr,"
        "Client_ID2,Client_Name,PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,"
        "Row_Remark,Out_UnitPrice");
}

// Same shape, adding Post_Addr, Tel, Out_Name, RefPrice, Create_Addr, Batch_No, Valid_Date,
// Create_Date and Authorize_No for the sale and page-subtotal styles.
QString OutStyleListSql(const OutPrintBill& bill) {
    return OrderedByRow(
        " select min(RowNo) as RowNo,Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,"
        "Client_Name,PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark,"
        "sum(PerOut_Num) as PerOut_Num,sum(CurOut_Amt) as CurOut_Amt,Out_UnitPrice,Post_Addr,Tel,Out_Name,"
        "RefPrice,Create_Addr,Batch_No,Valid_Date,Create_Date,Authorize_No" +
        FromOutBill(bill) +
        "Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,Client_Name,PerOut_Date,"
        "StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark,Out_UnitPrice,Post_Addr,"
        "Tel,Out_Name,RefPrice,Create_Addr,Batch_No,Valid_Date,Create_Date,Authorize_No");
}

// Appends to baseSql starting with " and", so baseSql must end inside a WHERE clause. Lines with
// zero In_Num are dropped, and rows come ordered by Material_ID.
QString InStyleListSql(const QString& baseSql, const QString& billNo, const QString& comUnitId) {
    return baseSql + " and InWare_No=" + db::quote(billNo) + " and ComUnit_ID=" + db::quote(comUnitId) +
           "  and In_Num<>0 order by Material_ID";
}

QString StyleClientReceiverSql(const QString& comUnitId, const QString& clientId) {
    return "select Receive_Man from aClient where ComUnit_ID=" + db::quote(comUnitId) +
           " and Client_ID=" + db::quote(clientId) + " ";
}

QString StylePriceListComUnitSql(const QString& comUnitId) {
    return "select Tel,Post_Addr,PostNo,Fax,E_Mail,Web_Addr from cComUnit where ComUnit_ID=" +
           db::quote(comUnitId) + " ";
}

QString StylePriceListClientSql(const QString& comUnitId, const QString& clientId) {
    return "select Fax,linkMan_Name from aClient where ComUnit_ID=" + db::quote(comUnitId) +
           " and Client_ID=" + db::quote(clientId);
}

// Returns Post_Addr then Tel, the order setSaleHeader reads them in.
QString StyleComUnitAddrSql(const QString& comUnitId) {
    return "select Post_Addr,Tel from cComUnit where ComUnit_ID=" + db::quote(comUnitId) + " ";
}

// Same columns as StyleComUnitAddrSql in the opposite order, with Tel first.
QString StyleComUnitTelSql(const QString& comUnitId) {
    return "select Tel,Post_Addr  from cComUnit where ComUnit_ID=" + db::quote(comUnitId) + " ";
}

QString StyleSupplierSql(const QString& comUnitId, const QString& supplierId) {
    return "select Post_Addr,linkMan_Name,Tel from cSupplierCom where ComUnit_ID=" + db::quote(comUnitId) +
           " and SupplierCom_ID=" + db::quote(supplierId) + " ";
}

// Matches only row 1 of the memo, and only when the first two characters of Material_ID are not
// 'FW'. BuildSubstringArgs supplies the substring arguments.
QString DebtNoteAmountsSql(const QString& billNo, const QString& comUnitId) {
    return "select OShould_Amt,OReal_Amt from aOutMemo where OutBase_No=" + db::quote(billNo) +
           " and ComUnit_ID=" + db::quote(comUnitId) + " and RowNo=1 and substring(" +
           TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) + ")<>'FW' ";
}

// Zero-quantity lines are excluded, and goods are matched on exact Material_Name equality.
QString DebtNoteHiddenLinesSql(const QString& billNo, const QString& comUnitId, const QString& goodsName) {
    return "select PerOut_Num,Out_UnitPrice from V_aOutMemo where OutBase_No=" + db::quote(billNo) +
           " and ComUnit_ID=" + db::quote(comUnitId) +
           " and PerOut_Num<>0 and Material_Name=" + db::quote(goodsName) + " ";
}

// Returns Post_Addr, Tel and Mobile, the order addClientAddress reads them in.
QString DebtNoteClientSql(const QString& comUnitId, const QString& clientId) {
    return "select Post_Addr,Tel,Mobile from aClient where Client_ID= " + db::quote(clientId) +
           " and ComUnit_ID=" + db::quote(comUnitId) + " ";
}

} // namespace printing
