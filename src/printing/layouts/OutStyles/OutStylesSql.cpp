/*
 * Assembles the grouped lines statement of an outbound style from a fixed column list plus per-set
 * additions, and also builds the statement for the company unit's telephone. The additions go in
 * at matching points of the select list and the group list, so every added column is both selected
 * and grouped.
 */
#include "printing/layouts/OutStyles/OutStylesSql.h"

#include "platform/db/SqlText.h"

namespace printing {

namespace {

// The texts each set adds, at the same places in the select list and in the
// group part.
struct Additions {
    QString afterBillNo;    // after OutBase_No
    QString afterMaker;     // after Create_Addr
    QString afterCode;      // after MediFlow_Code in the select list
    QString afterRowRemark; // the group part's last text
};

Additions additionsOf(OutStyleColumns columns) {
    const QString signers = QStringLiteral("linkMan_Name,oBizType_Name,Check_Man,Keep_Man");
    switch (columns) {
    case OutStyleColumns::A:
        return {};
    case OutStyleColumns::B:
        // Set B adds the four signer columns once at the end of the select list and once at the
        // end of the group list, with a trailing space after the group list.
        return {{}, {}, "," + signers, "," + signers + " "};
    case OutStyleColumns::C:
        return {QStringLiteral("AmtMode_Name,"), QStringLiteral("Ware_No,ReagentType_Name,"), "," + signers,
                "," + signers + " "};
    }
    return {};
}

} // namespace

// RowNo takes the minimum, PerOut_Num and CurOut_Amt are summed, and the group list starts right
// after FromOutBill's text.
QString OutStyleLinesSql(const OutPrintBill& bill, OutStyleColumns columns) {
    const Additions add = additionsOf(columns);
    return " select min(RowNo) as RowNo,Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,"
           "Material_Pattern,Client_ID2,Client_Name,PerOut_Date,StorePos_Name,OutBase_No," +
           add.afterBillNo +
           "Invoice_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark,sum(PerOut_Num) as PerOut_Num,"
           "Out_UnitPrice,Post_Addr,Tel,Out_Name,Gen_Name,RefPrice,Pack_Num,Create_Addr," +
           add.afterMaker + "Batch_No,Valid_Date,Authorize_No,Face_Quali,MediFlow_Code" + add.afterCode +
           ",sum(CurOut_Amt) as CurOut_Amt" + FromOutBill(bill) +
           "Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Out_UnitPrice,"
           "Post_Addr,Tel,Out_Name,Client_ID2,Client_Name,"
           "Gen_Name,RefPrice,Pack_Num,Create_Addr," +
           add.afterMaker +
           "Batch_No,Valid_Date,Authorize_No,Face_Quali,MediFlow_Code,"
           "PerOut_Date,StorePos_Name,OutBase_No," +
           add.afterBillNo + "Invoice_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark" +
           add.afterRowRemark;
}

QString OutStyleComTelSql(const QString& comUnitId) {
    // The id goes through db::quote rather than being pasted in as it is.
    return "select Tel  from cComUnit where ComUnit_ID=" + db::quote(comUnitId) + " ";
}

} // namespace printing
