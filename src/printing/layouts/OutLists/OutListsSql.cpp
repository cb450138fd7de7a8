/*
 * Builds the statements of the outbound lists as plain strings. Each statement function picks its
 * column list, and grouped turns that list into a select that takes the smallest RowNo, sums the
 * quantity and amount, and groups by every other column. The from parts end in "group by " so that
 * the grouped columns follow straight after. Values enter the text only through db::quote.
 * InvoiceListBills reads the dispatch's quoted bill list back into plain numbers, which
 * InvoiceListSql then quotes again.
 */
#include "printing/layouts/OutLists/OutListsSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

namespace printing {

namespace outlistssql {

// grouped compares each column with these two exact strings to leave the sums out of the group
// part, so a sum written any other way would be grouped on.
const QString quantitySum = QStringLiteral("sum(PerOut_Num) as PerOut_Num");
const QString amountSum = QStringLiteral("sum(CurOut_Amt) as CurOut_Amt");

// Splits on commas only, without trimming, so the literal lists below must carry no spaces around
// their names.
QStringList columns(const char* list) {
    return QString::fromLatin1(list).split(',');
}

// The selected columns after the first row number, then `from`, then the
// group part over every selected column but the sums.
QString grouped(const QStringList& selected, const QString& from) {
    // Example: selected {"A","B",quantitySum} with from " from T group by " gives " select
    // min(RowNo) as RowNo,A,B,sum(PerOut_Num) as PerOut_Num from T group by A,B".
    QStringList groups;
    for (const QString& column : selected)
        if (column != quantitySum && column != amountSum)
            groups << column;
    return " select min(RowNo) as RowNo," + selected.join(',') + from + groups.join(',');
}

// The bill's lines of the unit without service items: no item ticks, so no
// bracket to close. The condition stands where the item filter would.
QString fromBillWithoutServices(const OutPrintBill& bill) {
    // The bill and the unit are quoted values. Lines whose Material_ID has 'FW' in its first two
    // characters (substring from position 1 for 2) are dropped. The text ends in "group by " for
    // grouped to finish.
    return " from V_aOutMemo where OutBase_No=" + db::quote(bill.billNo) +
           " and ComUnit_ID=" + db::quote(bill.comUnitId) + " and PerOut_Num<>0  and substring(" +
           TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) + ")<>'FW'  group by ";
}

// The shared freight columns, with the one column that differs placed between the unit price and
// the contract number.
QStringList trafficColumns(const char* invoiceOrMode) {
    return columns("Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,Client_Name,"
                   "PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark") +
           QStringList{quantitySum, QStringLiteral("Out_UnitPrice"), QLatin1String(invoiceOrMode),
                       QStringLiteral("Pact_No"), amountSum};
}

} // namespace outlistssql

// Takes its from part from FromOutBill, so this list keeps whatever item choices that part
// applies.
QString OutTrafficListSql(const OutPrintBill& bill) {
    return outlistssql::grouped(outlistssql::trafficColumns("Invoice_No"), FromOutBill(bill));
}

QString SaleDeliveryNoteSql(const OutPrintBill& bill) {
    return outlistssql::grouped(outlistssql::trafficColumns("AmtMode_Name"), FromOutBill(bill));
}

// Both ids are quoted. An unknown client gives no row.
QString OutListClientSql(const QString& comUnitId, const QString& clientId) {
    return "select Tel,Post_Addr,Mobile,Receive_Man,Aim_Addr,Fax  from aClient where ComUnit_ID=" +
           db::quote(comUnitId) + " and Client_ID=" + db::quote(clientId);
}

// Selects the bank name and account as well as the seller box's fields.
QString OutListComUnitSql(const QString& comUnitId) {
    return "select ComUnit_Name,Tel,Fax,Post_Addr,Client_Bank,Bank_AccNo from cComUnit where ComUnit_ID=" +
           db::quote(comUnitId) + " ";
}

// Example: "'A1','A2'," becomes A1 and A2: each quote flips the quoted state, the comma after each
// closing quote takes the number, and the last empty piece is dropped. "'A''B'" gives A'B, and a
// bare "A1, A2" gives A1 and A2 once trimmed.
QStringList InvoiceListBills(const QString& list) {
    QStringList bills;
    QString number;
    bool quoted = false;
    const auto take = [&] {
        if (!number.trimmed().isEmpty())
            bills << number.trimmed();
        number.clear();
    };
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list[i];
        if (c == '\'') {
            // Within quotes a doubled quote is one quote of the number.
            if (quoted && i + 1 < list.size() && list[i + 1] == '\'') {
                number += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == ',' && !quoted) {
            // A comma outside quotes ends a number; inside quotes it stays part of the number.
            take();
        } else {
            number += c;
        }
    }
    // Takes the text after the last comma, which is empty when the list ends in a comma.
    take();
    return bills;
}

QString InvoiceListSql(const QStringList& billNos, const QString& comUnitId,
                       const TDBVar::PrintItemChoices& items) {
    using namespace outlistssql;
    QStringList quoted;
    for (const QString& number : billNos)
        quoted << db::quote(number);
    // No bill selects no line rather than breaking the "in" list.
    if (quoted.isEmpty())
        quoted << db::quote(QString());
    // The bills, the unit and the item filter form one from part. The ")" written after the filter
    // text closes the bracket that this text leaves to it.
    const QString from = " from V_aOutMemo where 1=1  and OutBase_No in (" + quoted.join(',') +
                         ")  and ComUnit_ID=" + db::quote(comUnitId) + " and PerOut_Num<>0 " +
                         TDBVar::BuildPrintItemFilter(items) + ") group by ";
    // The columns of the invoice list: the quantity sum after the row remark, and the tax rate
    // right after the unit price.
    const QStringList selected =
        columns(
            "Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,Client_Name,"
            "PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark") +
        QStringList{quantitySum} +
        columns(
            "Out_UnitPrice,Out_Tax,Post_Addr,Tel,Out_Name,Gen_Name,RefPrice,Pack_Num,Create_Addr,Batch_No,"
            "Valid_Date,Authorize_No,Face_Quali,MediFlow_Code") +
        QStringList{amountSum};
    // The order is added after the group part, so each bill's lines print together, in the order
    // of their first row numbers.
    return grouped(selected, from) + " order by OutBase_No,RowNo ";
}

// A fixed parameter row read by its id; the statement takes no input.
QString InvoiceListPrintNoSql() {
    return QStringLiteral("select Para_Name from sPaEx where Para_ID = 'InvoiceListPrintNo'");
}

QString ShipVoucherSql(const OutPrintBill& bill) {
    using namespace outlistssql;
    const QStringList selected =
        columns(
            "Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,Client_Name,"
            "PerOut_Date,StorePos_Name,OutBase_No,OutRemark,TrafficMode_Name,Co_Seller,Row_Remark") +
        QStringList{quantitySum} +
        columns("Out_UnitPrice,Post_Addr,Tel,Out_Name,Out_Agio,Job_Price,ReagentType_Name,Gen_Name,RefPrice,"
                "Pack_Num,Create_Addr,Batch_No,Valid_Date,Authorize_No,Face_Quali") +
        QStringList{amountSum};
    // Same grouping as the other lists, but over the from part without service items, so the
    // dialog's item ticks are never applied.
    return grouped(selected, fromBillWithoutServices(bill));
}

// Unlike the shipping voucher, this note carries MediFlow_Code, the mid-pack count, the tax rate
// and the registration mark, and drops OutRemark.
QString TaxDeliveryNoteSql(const OutPrintBill& bill) {
    using namespace outlistssql;
    const QStringList selected =
        columns(
            "Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Client_ID2,Client_Name,"
            "PerOut_Date,StorePos_Name,OutBase_No,TrafficMode_Name,Co_Seller,Row_Remark,MediFlow_Code") +
        QStringList{quantitySum} +
        columns("Out_UnitPrice,Post_Addr,Tel,Out_Name,Out_Agio,RefPrice,ReagentType_Name,Gen_Name,Pack_Num,"
                "MidPack_Num,Out_Tax,Reg_Mark,Create_Addr,Batch_No,Valid_Date,Authorize_No,Face_Quali") +
        QStringList{amountSum};
    return grouped(selected, fromBillWithoutServices(bill));
}

} // namespace printing
