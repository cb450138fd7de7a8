// Outbound lines of every outbound bill kind, their further payment modes,
// the older points records, and the quotations, contracts and reservations
// that become outbound bills.
//
// Column order matters beyond creation: exchange files identify a row by its
// leading columns, so those stay first.

#include "schema/model/Families.h"

namespace schema {

namespace {

// The columns of the oldest outbound lines. The exchange files identify a
// line by the unit and its line number (Order_ID); OutBase_No completes the
// key (older databases let it be null until the chain's key rebuild).
QList<Column> outLineColumns() {
    return unitNumbered("Order_ID") + QList<Column>{
                                          {"Material_ID", varchar(15)},
                                          widened("Invoice_No", varchar(30)),
                                          {"PerOut_Num", Float},
                                          {"PerOut_Date", DateTime},
                                          {"OutBase_No", varchar(15), NotNull},
                                          {"OutRemark", varchar(200)},
                                          {"Out_UnitPrice", Float},
                                          // Text like every other client type id.
                                          {"ClientType_ID", varchar(5)},
                                          {"Client_ID2", varchar(12)},
                                          {"Retail_Price", Float},
                                          {"Out_Agio", Float},
                                          {"Input_Man", varchar(20)},
                                          {"Out_Name", varchar(20)},
                                          {"OutList_No", Int},
                                          {"In_Date", DateTime},
                                          // As wide as Client_Name; a view selects it with DISTINCT, which
                                          // refuses text columns on SQL Server.
                                          {"Out_ClientName", varchar(80)},
                                      };
}

QList<Column> outFeeAndLineColumns() {
    return {
        added("OutInWare_No", varchar(15)),  added("TrafficFee", Float),    added("CardFee", Float),
        added("InvoiceFee", Float),          added("Protect_Month", Float), added("Score_Amt", Float),
        added("InvoiceState", fixedChar(1)), added("OBat_No", varchar(15)), added("Check_Man", varchar(20)),
        added("RecMedi_No", varchar(12)),    added("Out_Tax", Float),       added("Row_Remark", varchar(100)),
        added("Input_Date", DateTime),       added("Input_Time", TinyInt),  added("RowNo", Int),
        added("OStorePos_ID", Int),          added("OShould_Amt", Float),   added("OReal_Amt", Float),
    };
}

QList<Column> outPointsAndRepairColumns() {
    return {
        added("Individual_Integral", Float), added("Product_AddCent", Float),
        added("Enlist_AddCent", Float),      added("Halve_Enjoyment", Float),
        added("Other_AddCent", Float),       added("Integral_Consume", Float),
        added("Balance_Integral", Float),    added("Car_Type", varchar(20)),
        added("Car_No", varchar(15)),        added("Car_KM", Float),
        added("Fix_No", varchar(15)),        added("DrawMate_Man", varchar(20)),
        added("Work_Man", varchar(20)),      added("Settle_Date", DateTime),
    };
}

QList<Column> outBillColumns() {
    return {
        added("AmtMode_ID", Int),          added("oBillType_ID", Int),
        added("oBizType_ID", Int),         added("TrafficMode_ID", Int),
        added("Traffic_Fee", Float),       added("Traffic_ToAmt", fixedChar(1)),
        added("Chk_Man", varchar(20)),     added("Keep_Man", varchar(20)),
        added("Acc_Man", varchar(20)),     added("CurState", fixedChar(1)),
        added("Co_Seller", varchar(10)),   added("Audit_Man", varchar(20)),
        added("Audit_Date", DateTime),     added("Audit_State", fixedChar(1)),
        added("Price_No", varchar(15)),    added("Hold_No", varchar(15)),
        added("Pact_No", varchar(15)),     added("AutoAgio_State", fixedChar(1)),
        added("Client_Prize", Float),      added("IsCashPrize", fixedChar(1)),
        added("Head_No", varchar(15)),     added("Input_DateTime", DateTime),
        added("IS_InVoice", fixedChar(1)), added("MediFlow_Code", varchar(40)),
        added("Receive_Man", varchar(20)), added("Get_Days", Int),
    };
}

// The stock entry's data and the client's, copied onto the line.
QList<Column> outCopiedColumns() {
    return {
        added("iBillType_ID", Int),         added("Unit_Price", Float),
        added("Batch_No", varchar(15)),     added("Valid_Date", varchar(20)),
        added("Create_Date", DateTime),     added("Face_Quali", varchar(20)),
        added("Supplier_Com", varchar(12)), added("Client_Name", varchar(80)),
        added("Leaguer_Card", varchar(20)), added("Client_Property", varchar(100)),
        added("Post_Addr", varchar(100)),   added("IDcard", varchar(18)),
        added("Sex", fixedChar(2)),         added("Tel", varchar(60)),
        added("Mobile", varchar(40)),       added("linkMan_Name", varchar(30)),
        added("City_Name", varchar(40)),
    };
}

Table outMemo() {
    return {.name = "aOutMemo",
            .columns = outLineColumns() + outFeeAndLineColumns() + outPointsAndRepairColumns() +
                       outBillColumns() + outCopiedColumns(),
            .key = {"ComUnit_ID", "Order_ID", "OutBase_No"},
            .installedOn = OnBoth,
            .chainCreates = OnNeither};
}

Table otherAmtMode() {
    return {.name = "aOtherAmtMode",
            .columns = {{"ComUnit_ID", varchar(15), NotNull},
                        {"OutBase_No", varchar(15), NotNull},
                        {"RowNo", Int, NotNull},
                        {"AmtMode_ID", Int},
                        {"Real_Amt", Float},
                        {"Remark", varchar(100)}},
            .key = {"ComUnit_ID", "OutBase_No", "RowNo"},
            .installedOn = OnNeither,
            .chainCreates = OnBoth};
}

QList<Column> integralAddedColumns() {
    QList<Column> columns;
    const std::pair<const char*, SqlType> list[] = {
        {"Receive_Man", varchar(20)},
        {"Get_Days", Int},
        {"Traffic_ToAmt", fixedChar(1)},
        {"IS_InVoice", fixedChar(1)},
        {"IsCashPrize", fixedChar(1)},
        {"Input_DateTime", DateTime},
        {"MediFlow_Code", varchar(40)},
        {"Client_Prize", Float},
        {"Price_No", varchar(15)},
        {"Hold_No", varchar(15)},
        {"Pact_No", varchar(15)},
        {"AutoAgio_State", fixedChar(1)},
        {"Head_No", varchar(15)},
        {"Co_Seller", varchar(10)},
        {"Audit_Man", varchar(20)},
        {"Audit_Date", DateTime},
        {"Audit_State", fixedChar(1)},
        {"Fix_No", varchar(15)},
        {"Work_Man", varchar(20)},
        {"Settle_Date", DateTime},
        {"Chk_Man", varchar(20)},
        {"Keep_Man", varchar(20)},
        {"Acc_Man", varchar(20)},
        {"TrafficMode_ID", Int},
        {"Traffic_Fee", Float},
        {"oBillType_ID", Int},
        {"oBizType_ID", Int},
        {"AmtMode_ID", Int},
        {"Car_Type", varchar(20)},
        {"Car_No", varchar(15)},
        {"Car_KM", Float},
        {"ScoreOutBase_No", varchar(15)},
        {"CurState", fixedChar(1)},
        {"DrawMate_Man", varchar(20)},
    };
    for (const auto& [name, type] : list)
        columns.append(added(name, type));
    return columns;
}

// The one-off migration into outbound lines and settlements runs each of its
// stages while that stage's marker column is missing and adds the marker as
// its last step. A new database holds no old rows, so it comes with every
// marker and the migration skips it. The chain never adds them on its own:
// on an older database that would skip a migration still due.
QList<Column> migrationMarkers() {
    QList<Column> columns;
    for (const char* name : {"isToMemo", "isFromIn", "isToSettle", "isFromClient"})
        columns.append({name, fixedChar(1)});
    return columns;
}

// Points records of older releases, read once by the migration into
// outbound lines; new bills never write them, hence no key.
Table integral() {
    return {.name = "aIntegral",
            .columns = QList<Column>{{"ComUnit_ID", varchar(15)},
                                     {"Order_ID", Int},
                                     {"Individual_Integral", Float},
                                     {"Enlist_AddCent", Float},
                                     {"Product_AddCent", Float},
                                     {"Halve_Enjoyment", Float},
                                     {"Other_AddCent", Float},
                                     {"Integral_Consume", Float},
                                     {"Balance_Integral", Float}} +
                       integralAddedColumns() + migrationMarkers(),
            .installedOn = OnBoth,
            .chainCreates = OnNeither};
}

// The client of a quotation, contract or reservation.
QList<Column> salesClientColumns() {
    return {{"oBizType_ID", Int}, {"ClientType_ID", varchar(5)}, {"Client_ID2", varchar(12)}};
}

QList<Column> salesPriceColumns() {
    return {{"Retail_Price", Float}, {"Out_Agio", Float}, {"UnitPrice", Float}, {"Row_Remark", varchar(100)}};
}

Table outPrice() {
    return {.name = "aOutPrice",
            .columns = unitNumbered("List_No") +
                       QList<Column>{{"Price_No", varchar(15)}, {"Price_Date", DateTime}} +
                       salesClientColumns() +
                       QList<Column>{{"RowNo", Int}, {"Material_ID", varchar(15)}, {"Price_Num", Float}} +
                       salesPriceColumns() +
                       QList<Column>{{"Price_Name", varchar(20)},
                                     {"Sum_Amt", Float},
                                     {"Input_Man", varchar(20)},
                                     {"Input_Date", DateTime},
                                     {"Input_Time", TinyInt},
                                     {"Remark", varchar(200)},
                                     {"Price_State", fixedChar(1)}},
            .key = {"ComUnit_ID", "List_No"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer};
}

QList<Column> pactTermColumns() {
    QList<Column> columns{{"Quali_Term", varchar(80)},
                          {"Deliver_Addr", varchar(100)},
                          {"TrafficMode_ID", Int},
                          {"Traffic_Fee", Float}};
    for (const char* name : {"Traffic_Desc", "Bad_Cacu", "Pack_Recy", "Check_Doubt", "Bak_Serve",
                             "Settle_Term", "Pact_Affix", "Fell_Duty", "Bother_Solve"})
        columns.append({name, varchar(80)});
    return columns + QList<Column>{{"Other_Matter", varchar(200)}, {"PactValid_Date", DateTime}};
}

Table pact() {
    return {.name = "aPact",
            .columns = unitNumbered("List_No") +
                       QList<Column>{{"Pact_No", varchar(15), NotNull},
                                     {"Pact_Name", varchar(60)},
                                     {"Pact_Date", DateTime},
                                     {"Pact_Addr", varchar(50)},
                                     {"SupplierCom_ID", varchar(12)}} +
                       salesClientColumns() +
                       QList<Column>{{"Deliver_Date", DateTime},
                                     {"RowNo", Int},
                                     {"Material_ID", varchar(15)},
                                     {"Pact_Num", Float},
                                     {"Deliver_Num", Float}} +
                       salesPriceColumns() + QList<Column>{{"Duty_Name", varchar(20)}, {"Sum_Amt", Float}} +
                       pactTermColumns() +
                       QList<Column>{{"Input_Man", varchar(20)},
                                     {"Input_Date", DateTime},
                                     {"Remark", varchar(200)},
                                     {"Pact_State", fixedChar(1)}},
            .key = {"ComUnit_ID", "List_No"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer};
}

Table hold() {
    return {.name = "aHold",
            .columns = unitNumbered("List_No") +
                       QList<Column>{{"Hold_No", varchar(15), NotNull}, {"Hold_Date", DateTime}} +
                       salesClientColumns() +
                       QList<Column>{{"RowNo", Int}, {"Material_ID", varchar(15)}, {"Hold_Num", Float}} +
                       salesPriceColumns() +
                       QList<Column>{{"Duty_Name", varchar(20)},
                                     {"Sum_Amt", Float},
                                     {"Input_Man", varchar(20)},
                                     {"Input_Date", DateTime},
                                     {"Remark", varchar(200)},
                                     {"Hold_State", fixedChar(1)},
                                     {"Hold_Days", Int},
                                     {"OutH_Num", Float},
                                     added("StorePos_ID", Int)},
            .key = {"ComUnit_ID", "List_No"},
            .installedOn = OnFirebird,
            .chainCreates = OnSqlServer};
}

// Sales look lines up by goods, by date and, for repair orders, by order
// number; the numbering looks up the largest bill number (the key holds it
// only third), and every new line the largest Order_ID (the key holds it
// after the unit, and Firebird walks an ascending key only upwards); a
// client's points are looked up and cleared by the client. Every quotation
// row stored counts the unit's largest List_No and its quotation's largest
// RowNo: without these a quotation saved on a large ledger reads every row
// of the unit twice per line. Contracts and reservation slips are stored
// the same way, and their states are recomputed from their own rows and from
// the outbound lines that name them; a quotation is deleted only while no
// line names it. A bill's receivable and the receipt lines set against it
// are read by the bill's number on every save and delete of the bill, under
// the unit's lock. The stock ledger's recount sums, for every stock-in row,
// the lines of its unit drawn on it: with the unit last in the index the
// whole match is the index's, and the engine does not also read the unit's
// stretch of an index that begins with the unit.
QList<Index> outboundIndexes() {
    return {{"IDX_AOUTMEMO1", "aOutMemo", "Material_ID"},
            {"IDX_AOUTMEMO2", "aOutMemo", "PerOut_Date", OnFirebird},
            {"IDX_AOUTMEMO_FIXNO", "aOutMemo", "Fix_No", OnFirebird},
            {"IDX_AOUTMEMO_NO", "aOutMemo", "OutBase_No", OnFirebird, true},
            {"IDX_AOUTMEMO_ORDER", "aOutMemo", "Order_ID", OnFirebird, true},
            {"IDX_AOUTMEMO_CLIENT", "aOutMemo", "Client_ID2"},
            {"IDX_AOUTPRICE_NO", "aOutPrice", "Price_No", OnFirebird},
            {"IDX_AOUTPRICE_LIST", "aOutPrice", "List_No", OnFirebird, true},
            {"IDX_AOUTMEMO_PACT", "aOutMemo", "ComUnit_ID, Pact_No", OnFirebird},
            {"IDX_AOUTMEMO_HOLD", "aOutMemo", "ComUnit_ID, Hold_No", OnFirebird},
            {"IDX_AOUTMEMO_PRICE", "aOutMemo", "ComUnit_ID, Price_No", OnFirebird},
            {"IDX_ASHOULDGET_BILL", "aShouldGet", "ComUnit_ID, OutListNo", OnFirebird},
            {"IDX_APACT_NO", "aPact", "ComUnit_ID, Pact_No", OnFirebird},
            {"IDX_APACT_LIST", "aPact", "List_No", OnFirebird, true},
            {"IDX_AHOLD_NO", "aHold", "ComUnit_ID, Hold_No", OnFirebird},
            {"IDX_AHOLD_LIST", "aHold", "List_No", OnFirebird, true},
            {"IDX_AOUTMEMO_LOT", "aOutMemo", "OutList_No, OutInWare_No, ComUnit_ID", OnFirebird}};
}

} // namespace

Family outboundTables() {
    return {{outMemo(), otherAmtMode(), integral(), outPrice(), pact(), hold()}, {}, outboundIndexes()};
}

} // namespace schema
