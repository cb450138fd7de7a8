// The stock ledger (stock-in lines, each one stock entry), purchase orders,
// supplier receipts, stocktaking, the stock snapshot and goods flow.
//
// Column order matters beyond creation: exchange files identify a row by its
// leading columns (a stock-in line also by its seventh), so those stay put.

#include "schema/model/Families.h"

namespace schema {

namespace {

// The columns every stock-in insert of the system lists first, in its order;
// InWare_No is the seventh. Older databases let InWare_No be null; the
// chain's key rebuild fills it before it joins the key.
QList<Column> stockInIdentity() {
    return unitNumbered("List_No") +
           QList<Column>{
               {"In_Date", DateTime}, {"Material_ID", varchar(15)},        {"Invoice_No", varchar(10)},
               {"aOrder_ID", Int},    {"InWare_No", varchar(15), NotNull},
           };
}

QList<Column> stockInPriceColumns() {
    return {
        {"In_Num", Float},
        {"Unit_Price", Float},
        {"Tax_Rate", Float},
        {"UnitPrice_Tax", Float},
        {"sPay_EndDays", Int},
        {"ShouldPay_Date", DateTime},
        {"ChangePrice_No", varchar(15)},
        {"Out_Num", Float},
        {"Out_Date", DateTime},
        {"Supplier_Com", varchar(12)},
        {"InRemark", varchar(200)},
        {"In_Name", varchar(20)},
        added("StorePos_ID", Int),
        added("Should_Amt", Float),
        added("Real_Amt", Float),
        added("Batch_No", varchar(15)),
        added("Valid_Date", varchar(20)),
        {"Input_Man", varchar(20)},
        added("Input_Date", DateTime),
        added("Input_Time", TinyInt),
        added("AmtMode_ID", Int),
    };
}

QList<Column> stockInCheckAndLinkColumns() {
    return {
        added("Create_Date", DateTime),    added("Face_Quali", varchar(20)),
        added("Chk_Conclu", varchar(20)),  added("HeadOutBase_No", varchar(15)),
        added("iBillType_ID", Int),        added("iBizType_ID", Int),
        added("Row_Remark", varchar(100)), added("Chk_Man", varchar(20)),
        added("Keep_Man", varchar(20)),    added("Acc_Man", varchar(20)),
        added("Buy_Man", varchar(20)),     added("Audit_Man", varchar(20)),
        added("Audit_Date", DateTime),     added("Audit_State", fixedChar(1)),
        added("InDent_No", varchar(15)),   added("Pact_No", varchar(15)),
        added("Receipt_No", varchar(15)),  added("Head_No", varchar(15)),
        added("Pre_RetailPrice", Float),   added("Pre_JobPrice", Float),
        added("Back_Num", Float),          added("InvoiceState", fixedChar(1)),
        added("OldIn_Price", Float),
    };
}

Table auditor() {
    return {.name = "aAuditor",
            .columns = stockInIdentity() + stockInPriceColumns() + stockInCheckAndLinkColumns(),
            .key = {"ComUnit_ID", "List_No", "InWare_No"},
            .installedOn = OnBoth,
            .chainCreates = OnNeither};
}

// Purchase orders and supplier receipts share their leading columns.
QList<Column> orderHead(const QString& numberColumn) {
    return unitNumbered("List_No") + QList<Column>{
                                         {"Deliver_Date", DateTime},
                                         {"Deliver_Addr", varchar(100)},
                                         {numberColumn, varchar(15)},
                                         {"SupplierCom_ID", varchar(12)},
                                         {"RowNo", Int},
                                         {"Material_ID", varchar(15)},
                                         {"In_Num", Float},
                                     };
}

QList<Column> orderPriceAndEntry() {
    return {
        {"Tax_Rate", Float},         {"UnitPrice_Tax", Float},   {"Should_Amt", Float},
        {"Handle_Man", varchar(20)}, {"Input_Man", varchar(20)}, {"Input_Date", DateTime},
        {"Remark", varchar(200)},
    };
}

Table indent() {
    return {.name = "aIndent",
            .columns = orderHead("InDent_No") +
                       QList<Column>{{"Unit_Price", Float}, {"Row_Remark", varchar(100)}} +
                       orderPriceAndEntry() +
                       QList<Column>{{"StorePos_ID", Int},
                                     {"Indent_State", fixedChar(1)},
                                     {"InI_Num", Float},
                                     {"InDent_Date", DateTime},
                                     {"Self_No", varchar(15)}},
            .key = {"ComUnit_ID", "List_No"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer};
}

Table receipt() {
    return {.name = "aReceipt",
            .columns =
                orderHead("Receipt_No") +
                QList<Column>{{"InI_Num", Float}, {"Unit_Price", Float}, {"Row_Remark", varchar(100)}} +
                orderPriceAndEntry() +
                QList<Column>{{"Receipt_State", fixedChar(1)},
                              {"StorePos_ID", Int},
                              {"InDent_No", varchar(15)},
                              {"Receipt_Date", DateTime},
                              {"Self_No", varchar(15)}},
            .key = {"ComUnit_ID", "List_No"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer};
}

Table check() {
    return {.name = "aCheck",
            .columns = unitNumbered("List_No") + QList<Column>{{"Chk_No", varchar(15)},
                                                               {"Chk_Date", DateTime},
                                                               {"StorePos_ID", Int},
                                                               {"Chk_Man", varchar(20)},
                                                               {"Input_Man", varchar(20)},
                                                               {"Input_Date", DateTime},
                                                               {"Remark", varchar(200)},
                                                               {"Row_No", Int},
                                                               {"Material_ID", varchar(15)},
                                                               {"Remain_Num", Float},
                                                               {"Chk_Num", Float},
                                                               added("Batch_No", varchar(15)),
                                                               added("Valid_Date", varchar(20)),
                                                               {"Row_Remark", varchar(100)}},
            .key = {"ComUnit_ID", "List_No"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer};
}

Table remainNum() {
    return {.name = "aRemainNum",
            .columns = {{"ComUnit_ID", varchar(15), NotNull},
                        {"End_Date", DateTime, NotNull},
                        {"Material_ID", varchar(15), NotNull},
                        {"Remain_Num", Float},
                        {"Create_Man", varchar(20)}},
            .key = {"ComUnit_ID", "End_Date", "Material_ID"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer};
}

Table mateFlow() {
    return {.name = "aMateFlow",
            .columns = unitNumbered("List_No") + QList<Column>{{"Flow_Date", DateTime},
                                                               {"Client_ID", varchar(12)},
                                                               {"Material_ID", varchar(15)},
                                                               {"Flow_Dest", varchar(70)},
                                                               {"NumOfDate", varchar(100)},
                                                               {"Flow_Num", Float},
                                                               {"Flow_Fee", Float},
                                                               {"Duty_Man", varchar(20)},
                                                               {"Flow_Status", fixedChar(1)},
                                                               {"Input_Man", varchar(20)},
                                                               {"Input_Date", DateTime},
                                                               {"Remark", varchar(200)}},
            .key = {"ComUnit_ID", "List_No"},
            .installedOn = OnNeither,
            .chainCreates = OnBoth};
}

// Stock queries look entries up by goods and, on Firebird, by date; the
// numbering looks up the largest bill number (the key holds it only third),
// and every new stock entry, order row, receipt row and stocktaking line the
// largest List_No of its unit. A stock-in gives its order or receipt rows
// their received quantity by the paper's number, which their key does not
// hold, and an edited order or receipt is open while no stock-in row names
// it. A stocktaking line takes the largest Row_No of its sheet. The stock
// window's expiry search reads the lots up to a validity date; filling a
// lot's empty validity date or supplier reads the lots of its goods and batch
// in its unit: with the unit last in the index the whole match is the
// index's, and the engine does not also read the unit's stretch of the key.
QList<Index> stockIndexes() {
    return {{"IDX_AAUDITOR1", "aAuditor", "Material_ID"},
            {"IDX_AAUDITOR2", "aAuditor", "In_Date", OnFirebird},
            {"IDX_AAUDITOR_NO", "aAuditor", "InWare_No", OnFirebird, true},
            {"IDX_AAUDITOR_LIST", "aAuditor", "List_No", OnFirebird, true},
            {"IDX_AINDENT_NO", "aIndent", "InDent_No", OnFirebird},
            {"IDX_ARECEIPT_NO", "aReceipt", "Receipt_No", OnFirebird},
            {"IDX_AINDENT_LIST", "aIndent", "List_No", OnFirebird, true},
            {"IDX_ARECEIPT_LIST", "aReceipt", "List_No", OnFirebird, true},
            {"IDX_AAUDITOR_INDENT", "aAuditor", "InDent_No", OnFirebird},
            {"IDX_AAUDITOR_RECEIPT", "aAuditor", "Receipt_No", OnFirebird},
            {"IDX_ACHECK_LIST", "aCheck", "List_No", OnFirebird, true},
            {"IDX_ACHECK_NO", "aCheck", "Chk_No, Row_No", OnFirebird, true},
            {"IDX_AAUDITOR_VALID", "aAuditor", "Valid_Date", OnFirebird},
            {"IDX_AAUDITOR_BATCH", "aAuditor", "Material_ID, Batch_No, ComUnit_ID", OnFirebird}};
}

} // namespace

Family stockTables() {
    return {{auditor(), indent(), receipt(), check(), remainNum(), mateFlow()}, {}, stockIndexes()};
}

} // namespace schema
