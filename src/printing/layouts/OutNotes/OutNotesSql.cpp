/*
 * Builds the grouped SELECT statements of the outbound notes. Each note lists its columns with the
 * quantity and amount sums at the positions its layout expects, and every row starts with the
 * smallest RowNo of its group. groupedBySelected derives the grouping list from the selection
 * itself, so the two cannot drift apart. The sales note writes its grouping list out by hand.
 * FromOutBill supplies the text between the selection and the grouping list.
 */
#include "printing/layouts/OutNotes/OutNotesSql.h"

#include <QStringList>

namespace printing {

namespace outnotessql {

// groupedBySelected recognises the two sums by their exact text, so notes must use these
// constants. A sum written any other way would be copied into the grouping list.
const QString quantitySum = QStringLiteral("sum(PerOut_Num) as PerOut_Num");
const QString amountSum = QStringLiteral("sum(CurOut_Amt) as CurOut_Amt");

// The note's selected columns after the first row number, the two sums
// where they stand; grouped by `groupBy`.
QString groupedLines(const OutPrintBill& bill, const QStringList& selected, const QString& groupBy) {
    // groupBy holds bare column names and is appended directly after FromOutBill's text, with
    // nothing between them.
    return " select min(RowNo) as RowNo," + selected.join(',') + FromOutBill(bill) + groupBy;
}

// Grouped by every selected column but the sums, in their order, and then by
// `moreGroups`.
QString groupedBySelected(const OutPrintBill& bill, const QStringList& selected,
                          const QString& moreGroups = {}) {
    // Example: selected {A, quantitySum, B, amountSum} with moreGroups ",Pack_Num" gives the
    // grouping text "A,B,Pack_Num".
    QStringList groups;
    for (const QString& column : selected)
        if (column != quantitySum && column != amountSum)
            groups << column;
    // moreGroups is glued on as given, so it must bring its own leading comma.
    return groupedLines(bill, selected, groups.join(',') + moreGroups);
}

// The list is split on commas with no trimming, so the lists must have no spaces around their
// commas.
QStringList columns(const char* list) {
    return QString::fromLatin1(list).split(',');
}

} // namespace outnotessql

QString SaleOutNoteSql(const OutPrintBill& bill) {
    using namespace outnotessql;
    const QStringList selected =
        columns(
            "Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,Client_Name,"
            "PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark") +
        QStringList{quantitySum} +
        columns(
            "Out_UnitPrice,Post_Addr,Tel,Out_Name,Gen_Name,ReagentType_Name,RefPrice,Pack_Num,Create_Addr,"
            "Batch_No,Valid_Date,Authorize_No,Face_Quali,MediFlow_Code") +
        QStringList{amountSum};
    // The hand-written list holds the same 28 non-sum columns as the selection, only in a
    // different order. A column added to the selection has to be added here as well, or the
    // statement groups by fewer columns than it selects.
    return groupedLines(
        bill, selected,
        "Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Out_UnitPrice,"
        "Post_Addr,Tel,Out_Name,Client_ID2,Client_Name,"
        "Gen_Name,ReagentType_Name,RefPrice,Pack_Num,Create_Addr,Batch_No,Valid_Date,"
        "Authorize_No,Face_Quali,MediFlow_Code,"
        "PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark");
}

QString OutBatchNoteSql(const OutPrintBill& bill) {
    using namespace outnotessql;
    // Batch_No and Permit_No are among the grouped columns, so rows of different batches print as
    // separate lines.
    return groupedBySelected(
        bill,
        columns("Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,"
                "Client_Name,PerOut_Date,StorePos_Name,OutBase_No,OutRemark,Co_Seller,Row_Remark") +
            QStringList{quantitySum} +
            columns("Out_UnitPrice,Post_Addr,Tel,Out_Name,Create_Addr,Permit_No,Batch_No,Authorize_No") +
            QStringList{amountSum});
}

QString OutValidDateNoteSql(const OutPrintBill& bill) {
    using namespace outnotessql;
    // Valid_Date and Batch_No are grouped, so rows that differ in either stay apart.
    return groupedBySelected(
        bill, columns("Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,Client_Name,"
                      "PerOut_Date,StorePos_Name,OutBase_No,OutRemark,Co_Seller,Invoice_No") +
                  QStringList{quantitySum} +
                  columns("Out_UnitPrice,Post_Addr,Tel,Out_Name,Valid_Date,Create_Addr,Batch_No,"
                          "ReagentType_Name,Face_Quali") +
                  QStringList{amountSum});
}

QString OutBatchRetailNoteSql(const OutPrintBill& bill) {
    using namespace outnotessql;
    // Retail_Price and RefPrice are both grouped, so rows at different prices of the same goods
    // stay apart.
    return groupedBySelected(
        bill, columns("Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Bar_No,Client_ID2,"
                      "Client_Name,PerOut_Date,StorePos_Name,OutBase_No,OutRemark,Co_Seller") +
                  QStringList{quantitySum} +
                  columns("Out_UnitPrice,Post_Addr,Tel,Retail_Price,RefPrice,Out_Name,Valid_Date,Create_Addr,"
                          "Batch_No,ReagentType_Name,Face_Quali") +
                  QStringList{amountSum});
}

// The OTC note's group names the packing too, which it does not select: its
// rows of one goods never differ in it.
QString OutOtcNoteSql(const OutPrintBill& bill) {
    using namespace outnotessql;
    // Pack_Num is added to the grouping only, through moreGroups.
    return groupedBySelected(
        bill,
        columns(
            "Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,Client_Name,"
            "PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark") +
            QStringList{quantitySum} +
            columns("Out_UnitPrice,Post_Addr,Tel,Out_Name,Gen_Name,RefPrice,Create_Addr,Batch_No,Valid_Date,"
                    "Authorize_No,Face_Quali") +
            QStringList{amountSum},
        QStringLiteral(",Pack_Num"));
}

} // namespace printing
