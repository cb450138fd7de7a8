// Money tables: supplier payables and client receivables, the sums paid and
// received that settle them, the cash drawer, and the invoiced quantities of
// outbound and stock-in lines.

#include "schema/model/Families.h"

namespace schema {

namespace {

// Exchange files name a row by its leading columns (unit and ListNo here):
// with the supplier second, an import would delete every payable of that
// supplier before inserting each row.
Table supplierPay() {
    return {.name = "aSupplierPay",
            .columns = {{"ComUnit_ID", varchar(15)},
                        {"ListNo", Int},
                        {"Supplier_Com", varchar(12)},
                        {"sPay_Date", DateTime},
                        {"sPay_Amt", Float},
                        {"CheQue_No", varchar(15)},
                        {"SupRemark", varchar(200)},
                        added("GoNo", Int),
                        added("Rid_Amt2", Float),
                        added("RidMark2", fixedChar(1)),
                        added("InListNo", varchar(15)),
                        added("Input_Man", varchar(20)),
                        added("Input_Date", DateTime),
                        added("pReal_Amt", Float),
                        added("PayType_ID", Int),
                        added("HandleMan", varchar(20))},
            .installedOn = OnBoth,
            .chainCreates = OnNeither};
}

// Get_ComName holds a client code, yet the procedures of one kind pass it
// with 80 characters: both kinds take 80 so no value is cut.
Table shouldGet() {
    return {.name = "aShouldGet",
            .columns = {{"ComUnit_ID", varchar(15)},
                        {"GetOrder_ID", Int},
                        {"Get_ComName", varchar(80)},
                        {"GetCheQue_No", varchar(15)},
                        {"sGet_Date", DateTime},
                        {"sGet_Amt", Float},
                        {"GetRemark", varchar(200)},
                        added("ComeNo", Int),
                        added("Cs_Seller", varchar(10)),
                        added("Rid_Amt", Float),
                        added("RidMark", fixedChar(1)),
                        added("OutListNo", varchar(15)),
                        added("Input_Man", varchar(20)),
                        added("Input_Date", DateTime),
                        added("EarnType_ID", Int),
                        added("sReal_Amt", Float),
                        added("HandleMan", varchar(20))},
            .installedOn = OnBoth,
            .chainCreates = OnNeither};
}

// A sum received from a client (Come) or paid to a supplier (Go).
Table moneyMovement(const QString& name, const QString& side, const QString& partnerColumn) {
    return {.name = name,
            .columns = {{"ComUnit_ID", varchar(15), NotNull},
                        {side + "No", Int, NotNull},
                        {partnerColumn, varchar(12)},
                        {side + "_Date", DateTime},
                        {side + "_Amt", Float},
                        {"CheQue_No", varchar(15)},
                        {"Invoice_No", varchar(15)},
                        {"Input_Man", varchar(20)},
                        {"Input_Date", DateTime},
                        {"Remark", varchar(200)},
                        {side + "_Type", fixedChar(1)}},
            .key = {"ComUnit_ID", side + "No"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer};
}

Table cashFlow() {
    return {.name = "aCashFlow",
            .columns = {{"ComUnit_ID", varchar(15), NotNull},
                        {"List_No", Int, NotNull},
                        {"Biz_Type", varchar(20)},
                        {"Biz_Time", DateTime},
                        {"Add_Amt", Float},
                        {"Rid_Amt", Float},
                        {"Input_Man", varchar(20)},
                        {"Remark", varchar(200)},
                        added("HoldAmt", Float)},
            .key = {"ComUnit_ID", "List_No"},
            .installedOn = OnNeither,
            .chainCreates = OnBoth};
}

// The invoiced quantity of one bill line; lineColumn and billColumn name the
// line within the unit and the bill it belongs to.
Table invoiceTable(const QString& name, const QString& lineColumn, const QString& billColumn) {
    return {.name = name,
            .columns = {{"ComUnit_ID", varchar(15), NotNull},
                        {lineColumn, Int, NotNull},
                        {"RowNo", Int, NotNull},
                        {billColumn, varchar(15), NotNull},
                        {"Material_ID", varchar(15)},
                        {"InVoice_Date", DateTime},
                        {"InVoice_Num", Float},
                        {"Remark", varchar(100)},
                        {"InVoice_Man", varchar(20)},
                        {"Sale_InVoiceNo", varchar(30)},
                        {"Back_AmtDates", varchar(100)},
                        {"InVoice_Type", varchar(20)}},
            .key = {"ComUnit_ID", lineColumn, "RowNo", billColumn},
            .installedOn = OnNeither,
            .chainCreates = OnBoth};
}

// A client's or supplier's ledger line is numbered after its unit's largest
// line, and each save reads and writes its lines by number: without an index
// every save of a few lines reads the whole ledger, for every line.
QList<Index> financeIndexes() {
    return {{"IDX_ASHOULDGET_ORDER", "aShouldGet", "GetOrder_ID", OnFirebird, true},
            {"IDX_ASUPPLIERPAY_LIST", "aSupplierPay", "ListNo", OnFirebird, true}};
}

} // namespace

Family financeTables() {
    Table goAmt = moneyMovement("aGoAmt", "Go", "SupplierCom_ID");
    goAmt.columns.append({"Modify_Date", DateTime});
    return {{supplierPay(), shouldGet(), moneyMovement("aComeAmt", "Come", "Client_ID"), goAmt, cashFlow(),
             invoiceTable("aSaleInvoice", "Order_ID", "OutBase_No"),
             invoiceTable("aBuyInvoice", "List_No", "InWare_No")},
            {},
            financeIndexes()};
}

} // namespace schema
