/*
 * Builds the stock-out print statements as text. Each style joins its own select list,
 * FromOutBill's shared source and filter, and a group-by list naming every selected column that is
 * neither summed nor taken as min. Callers append OrderedByRow. The bill number and the unit id go
 * in through db::quote. The lookup statements read the client's and the company unit's contact
 * columns by the unit id and, for clients, the client id.
 */
#include "printing/routines/OutPrints/OutPrintsSql.h"

#include "platform/db/SqlText.h"

namespace printing {

namespace outprintssql {

// The ruled list's columns; the subtotal list adds the ware position after
// the line remark.
QString ruledListSql(const OutPrintBill& bill, bool warePosition) {
    // The ware column is added to both the select list and the group-by list, since a grouped
    // statement cannot select an ungrouped column.
    const QString ware = warePosition ? QStringLiteral(",Ware_No") : QString();
    // min(RowNo) gives a merged line the position of its first row, which OrderedByRow sorts on.
    // Quantity and amount are summed, and every other selected column is a group column.
    return " select min(RowNo) as "
           "RowNo,Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,"
           "Client_ID2,Client_Name,PerOut_Date,StorePos_Name,OutBase_No,oBizType_Name,Row_Remark" +
           ware + ",sum(PerOut_Num) as PerOut_Num,Out_UnitPrice,Create_Addr,sum(CurOut_Amt) as CurOut_Amt" +
           FromOutBill(bill) +
           "Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Out_UnitPrice,Client_ID2,"
           "Client_Name,PerOut_Date,StorePos_Name,OutBase_No,oBizType_Name,Row_Remark" +
           ware + ",Create_Addr";
}

} // namespace outprintssql

QString FromOutBill(const OutPrintBill& bill) {
    // Lines with a zero quantity never print; the item filter built from the dialog's ticks
    // follows that condition.
    return " from V_aOutMemo where OutBase_No=" + db::quote(bill.billNo) +
           " and ComUnit_ID=" + db::quote(bill.comUnitId) + " and PerOut_Num<>0 " +
           TDBVar::BuildPrintItemFilter(bill.items) + ") group by ";
}

QString OutListSql(const OutPrintBill& bill, bool agioPrice) {
    // p1 selects the price and sums its amount, while p2 groups by the price alone. With
    // agioPrice, rows at the same discounted price merge even when their retail prices differ.
    const QString p1 = agioPrice ? QStringLiteral(",Out_UnitPrice,sum(CurOut_Amt) as CurOut_Amt")
                                 : QStringLiteral(",Retail_Price,sum(Sell_Amt) as Sell_Amt");
    const QString p2 = agioPrice ? QStringLiteral(",Out_UnitPrice") : QStringLiteral(",Retail_Price");
    return " select min(RowNo) as "
           "RowNo,Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,"
           "Client_Name,PerOut_Date,StorePos_Name,OutBase_No,Invoice_No,OutRemark,TrafficMode_Name,Co_Seller,"
           "Row_Remark,sum(PerOut_Num) as PerOut_Num" +
           p1 + FromOutBill(bill) + "Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern" + p2 +
           ",Client_ID2,Client_Name,PerOut_Date,StorePos_Name,OutBase_No,Invoice_No,OutRemark,TrafficMode_"
           "Name,"
           "Co_Seller,Row_Remark";
}

// Grouping by oBizType_ID and the car columns keeps rows apart whenever any of these differ, even
// if the goods agree.
QString OutOriginListSql(const OutPrintBill& bill) {
    return " select min(RowNo) as RowNo,oBizType_ID,Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,"
           "Material_Pattern,Create_Addr,Client_ID2,Client_Name,PerOut_Date,StorePos_Name,OutBase_No,"
           "OutRemark,"
           "TrafficMode_Name,Co_Seller,Row_Remark,sum(PerOut_Num) as "
           "PerOut_Num,Out_UnitPrice,Fix_No,Car_Type,"
           "Car_No,sum(CurOut_Amt) as CurOut_Amt" +
           FromOutBill(bill) +
           "oBizType_ID,Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Create_Addr,"
           "Out_UnitPrice,Client_ID2,Client_Name,PerOut_Date,StorePos_Name,OutBase_No,OutRemark,"
           "TrafficMode_Name,Co_Seller,Row_Remark,Car_Type,Car_No,Fix_No";
}

// The two ruled lists share one builder and differ only in Ware_No.
QString OutRuledListSql(const OutPrintBill& bill) {
    return outprintssql::ruledListSql(bill, false);
}

QString OutSubtotalListSql(const OutPrintBill& bill) {
    return outprintssql::ruledListSql(bill, true);
}

// The big class is read by the note's big-class cell. FitPrice is a row's
// preferential amount, summed like the other amounts: as a group column it
// would keep rows of one line apart, or count only one of them when their
// amounts agree.
QString OutSupplyNoteSql(const OutPrintBill& bill) {
    // Traffic_Fee and the signer columns are group columns, so they repeat on every line rather
    // than add up.
    return " select min(RowNo) as "
           "RowNo,Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,"
           "Client_ID2,Client_Name,PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,"
           "Row_Remark,sum(PerOut_Num) as "
           "PerOut_Num,Traffic_Fee,Chk_Man,Acc_Man,Keep_Man,Out_Name,Retail_Price,"
           "sum(FitPrice) as FitPrice,MaterialBigType_Name,sum(Sell_Amt) as Sell_Amt" +
           FromOutBill(bill) +
           "Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Retail_Price,"
           "MaterialBigType_Name,Traffic_Fee,Chk_Man,Acc_Man,Keep_Man,Out_Name,Client_ID2,Client_Name,"
           "PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark";
}

QString OutPiecesListSql(const OutPrintBill& bill) {
    // Batch_No, Valid_Date and Pack_Num are group columns, so one item from two batches prints as
    // two lines.
    return " select min(RowNo) as "
           "RowNo,Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,"
           "Client_Name,PerOut_Date,OutBase_No,sum(PerOut_Num) as "
           "PerOut_Num,Out_UnitPrice,Create_Addr,Pack_Num,"
           "Retail_Price,Batch_No,Valid_Date,Check_Man,Out_Name,sum(CurOut_Amt) as CurOut_Amt" +
           FromOutBill(bill) +
           "Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Out_UnitPrice,Client_ID2,Client_"
           "Name,"
           "PerOut_Date,OutBase_No,Create_Addr,Pack_Num,Retail_Price,Batch_No,Valid_Date,Check_Man,Out_Name";
}

QString OrderedByRow(const QString& sql) {
    // RowNo here is the min(RowNo) alias from each style's select list.
    return sql + " order by RowNo ";
}

QString OutClientTelSql(const QString& comUnitId, const QString& clientId) {
    return "select Tel from aClient where ComUnit_ID=" + db::quote(comUnitId) +
           " and Client_ID=" + db::quote(clientId) + " ";
}

QString OutComUnitSql(const QString& comUnitId) {
    return "select Tel,Post_Addr from cComUnit where ComUnit_ID=" + db::quote(comUnitId) + " ";
}

QString OutSupplyNoteComUnitSql(const QString& comUnitId) {
    return "select Tel,Post_Addr,PostNo,Fax,E_Mail,ComUnit_Name,Web_Addr from cComUnit where ComUnit_ID=" +
           db::quote(comUnitId) + " ";
}

QString OutSupplyNoteClientSql(const QString& comUnitId, const QString& clientId) {
    return "select Fax,linkMan_Name from aClient where ComUnit_ID=" + db::quote(comUnitId) +
           " and Client_ID=" + db::quote(clientId);
}

} // namespace printing
