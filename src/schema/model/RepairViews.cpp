/*
 * Describes the reporting views over the repair tables: repair orders, their item rows, vehicle
 * orders, and settlements in two shapes. Each description names a base table, the tables joined to
 * it, the output columns in order, and which of those columns a joined table supplies. It also
 * says which state codes become words, which dates show as null when empty, and which columns are
 * arithmetic on the row. The helpers at the top are shared, so the order and item views read the
 * repair state alike. They also keep both settlement views computing amounts and picking goods
 * columns the same way. repairViews gathers the five descriptions.
 */
#include "schema/model/ViewModel.h"

namespace schema {

namespace {

// Joins the unit table with no column pairs, matching on the unit alone through sameUnit. The
// order and item views both use it.
ViewJoin repairUnitJoin() {
    return {.table = "cComUnit", .on = {}, .sameUnit = true};
}

// A repair order is reported until its materials are drawn or it is settled.
Words repairStateWords(const QString& source) {
    // source is the column read, so the item view can pass the order's bCarFix.CurState. S and O
    // get their own words, and any other value shows the last one.
    return {"CurState", source, {{"S", "已结算"}, {"O", "已领料"}}, "报修"};
}

// The commission is a percentage of the line's amount, kept to the cent.
QList<Computed> settlementAmounts() {
    // Worked example: 3 units at 40.00 with Fix_Per 15 give Settle_Amt 120 and Fix_Prize
    // round(18.0, 2) = 18.00. Settle_Amt itself is not rounded, so 3 × 0.333 stays 0.999.
    return {{"Fix_Prize", "round(Settle_Num * UnitPrice * Fix_Per / 100, 2)"},
            {"Settle_Amt", "(Settle_Num * UnitPrice)"}};
}

// Shared by V_bSettle and V_bSettleMemo. The class and unit names that settlementGoodsColumns
// takes come from these joins, so a join removed here must leave that list too.
QList<ViewJoin> settlementGoodsJoins() {
    return {goodsJoin(), goodsUnitJoin(), goodsBigClassJoin(), goodsMidClassJoin(), goodsTinyClassJoin()};
}

// Which columns each joined goods table supplies. Every table named here must be one joined by
// settlementGoodsJoins.
QList<FromJoined> settlementGoodsColumns() {
    return {{"aMaterial", {"Material_Name", "Material_Pattern", "Create_Addr"}},
            {"cMaterialUnit", {"MaterialUnit_Name"}},
            {"cMaterialBigType", {"MaterialBigType_Name"}},
            {"cMaterialTinyType", {"MaterialTinyType_Name"}},
            {"cMidType", {"MidType_Name"}}};
}

// Adds the unit, fix mode and client type names to bCarFix's own columns. cFixMode and cClientType
// are joined on the same-named id. CurState is rendered through repairStateWords, and the five
// dates turn null when empty.
ViewDescription carFixView() {
    return {.name = "V_bCarFix",
            .base = "bCarFix",
            .joins = {repairUnitJoin(), {"cFixMode", {{"FixMode_ID"}}}, {"cClientType", {{"ClientType_ID"}}}},
            .columns = {"ComUnit_ID",    "ComUnit_Name",    "Fix_ID",      "Fix_No",       "Car_Type",
                        "Client_IDF",    "SendCar_Man",     "CarCom_Name", "CarCom_Abbr",  "GetCar_Man",
                        "ClientType_ID", "ClientType_Name", "Car_No",      "Tel",          "Mobile",
                        "Post_Addr",     "Car_Color",       "Fix_Item",    "FixMode_Name", "FixMode_ID",
                        "Recept_Man",    "Check_Man",       "Car_KM",      "Send_Man",     "Work_Man",
                        "IsAdded",       "Engine_No",       "VIN_No",      "Live_Oil",     "InnerFace",
                        "FollowSlave",   "FixYear_No",      "IsCareWarn",  "GetCar_Date",  "UpCar_Date",
                        "Input_Date",    "GoCar_Date",      "Return_Date", "CurState",     "Input_Man",
                        "Remark"},
            .fromJoined = {{"cComUnit", {"ComUnit_Name"}},
                           {"cClientType", {"ClientType_Name"}},
                           {"cFixMode", {"FixMode_Name"}}},
            .words = {repairStateWords("CurState")},
            .emptyDatesAsNull = {"GetCar_Date", "UpCar_Date", "Input_Date", "GoCar_Date", "Return_Date"}};
}

// An item row shows its order's vehicle, client and dates; the repair mode
// and client type are the order's.
ViewDescription carSubFixView() {
    // bCarSubFix has no FixMode_ID or ClientType_ID, so those two joins name the order's columns
    // explicitly. They come after the bCarFix join (on Fix_ID), whose columns their conditions
    // read. bCarFix appears twice in fromJoined, the second time for the date group. The state is
    // read from the order, not the item.
    return {
        .name = "V_bCarSubFix",
        .base = "bCarSubFix",
        .joins = {goodsJoin(),
                  {"bCarFix", {{"Fix_ID"}}, true},
                  repairUnitJoin(),
                  {"cFixMode", {{"FixMode_ID", "bCarFix.FixMode_ID"}}},
                  {"cClientType", {{"ClientType_ID", "bCarFix.ClientType_ID"}}}},
        .columns = {"ComUnit_ID",    "Fix_ID",       "RowNo",         "Material_ID",   "Work_Item",
                    "Fix_Man",       "Work_Fee",     "Remark",        "Material_Name", "Fix_No",
                    "Client_IDF",    "SendCar_Man",  "CarCom_Name",   "GetCar_Man",    "Car_Type",
                    "Car_No",        "Tel",          "Mobile",        "Car_Color",     "Recept_Man",
                    "IsConSign",     "Check_Man",    "Car_KM",        "Send_Man",      "Work_Man",
                    "CarCom_Abbr",   "FixMode_Name", "Engine_No",     "VIN_No",        "Live_Oil",
                    "FixYear_No",    "IsCareWarn",   "GetCar_Date",   "UpCar_Date",    "Input_Date",
                    "GoCar_Date",    "Return_Date",  "CurState",      "InnerFace",     "ClientType_Name",
                    "Input_Man",     "Post_Addr",    "ClientType_ID", "FixMode_ID",    "FollowSlave",
                    "KeepFix_Period"},
        .fromJoined = {{"aMaterial", {"Material_Name"}},
                       {"bCarFix",
                        {"Fix_No",      "Client_IDF", "SendCar_Man", "CarCom_Name", "GetCar_Man",
                         "Car_Type",    "Car_No",     "Tel",         "Mobile",      "Car_Color",
                         "Recept_Man",  "Check_Man",  "Car_KM",      "Send_Man",    "Work_Man",
                         "CarCom_Abbr", "Engine_No",  "VIN_No",      "Live_Oil",    "FixYear_No",
                         "IsCareWarn",  "InnerFace",  "Input_Man",   "Post_Addr",   "FollowSlave"}},
                       {"cFixMode", {"FixMode_Name", "FixMode_ID"}},
                       {"cClientType", {"ClientType_Name", "ClientType_ID"}},
                       // The dates are the order's as well, shown as null when empty.
                       {"bCarFix", {"GetCar_Date", "UpCar_Date", "Input_Date", "GoCar_Date", "Return_Date"}}},
        .words = {repairStateWords("bCarFix.CurState")},
        .emptyDatesAsNull = {"GetCar_Date", "UpCar_Date", "Input_Date", "GoCar_Date", "Return_Date"}};
}

// Has no joins, so every column is bCarPre's own, Statement included. Only Pick_Date and the two
// signing dates become null when empty, while CarPre_Date and Input_Date are shown as stored.
ViewDescription carPreView() {
    return {.name = "V_bCarPre",
            .base = "bCarPre",
            .columns = {"ComUnit_ID",   "CarPre_No",    "CarPre_Date",  "Buy_Name",   "PrePay_Amt",
                        "Pre_Num",      "UnitPrice",    "Car_Type",     "Car_Status", "Plate_Name",
                        "Plate_Fee",    "All_Amt",      "Tel",          "IDNo",       "Addr",
                        "Content",      "Statement",    "BuySign_Name", "Com_Name",   "Pick_Date",
                        "BuySign_Date", "ComSign_Date", "Input_Man",    "Input_Date"},
            .emptyDatesAsNull = {"Pick_Date", "BuySign_Date", "ComSign_Date"}};
}

// One row per settlement row, with goods names and classes from the shared joins. Fix_Prize and
// Settle_Amt are not stored but computed by settlementAmounts. Only Input_Date is nulled when
// empty.
ViewDescription settleView() {
    return {.name = "V_bSettle",
            .base = "bSettle",
            .joins = settlementGoodsJoins(),
            .columns = {"ComUnit_ID",
                        "Settle_No",
                        "RowNo",
                        "Material_ID",
                        "Settle_Num",
                        "UnitPrice",
                        "Row_Remark",
                        "Material_Name",
                        "Fix_Man",
                        "Settle_SignMan",
                        "Fix_Per",
                        "Fix_Prize",
                        "Settle_Amt",
                        "Work_Time",
                        "Work_Price",
                        "Order_ID",
                        "MaterialUnit_Name",
                        "Material_Pattern",
                        "Create_Addr",
                        "Retail_Price",
                        "Out_Agio",
                        "MaterialBigType_Name",
                        "MaterialTinyType_Name",
                        "MidType_Name",
                        "Input_Man",
                        "Input_Date",
                        "Settle_Remark",
                        "Settle_CashMan",
                        "OutFac_ChkMan"},
            .fromJoined = settlementGoodsColumns(),
            .emptyDatesAsNull = {"Input_Date"},
            .computed = settlementAmounts()};
}

// The settlement as the outbound bill queries read it: the settlement number
// and date under the outbound bill's names.
ViewDescription settleMemoView() {
    // Client name, client type name and card come from bSettle's own copied columns, so no client
    // join is needed; store position and payment mode are joined by id. Settle_Date, shown as
    // PerOut_Date, is not nulled when empty. Owe_Amt is OShould_Amt minus OReal_Amt, e.g. 500 −
    // 320 = 180, and turns negative when more was paid than owed.
    return {.name = "V_bSettleMemo",
            .base = "bSettle",
            .joins = settlementGoodsJoins() +
                     QList<ViewJoin>{{"aStorePos", {{"StorePos_ID"}}, true}, {"cAmtMode", {{"AmtMode_ID"}}}},
            .columns = {"ComUnit_ID",
                        "OutBase_No",
                        "RowNo",
                        "Material_ID",
                        "Settle_Num",
                        "UnitPrice",
                        "Row_Remark",
                        "Material_Name",
                        "Fix_Man",
                        "Fix_Per",
                        "Fix_Prize",
                        "Settle_Amt",
                        "Work_Time",
                        "Work_Price",
                        "Order_ID",
                        "MaterialUnit_Name",
                        "Material_Pattern",
                        "Create_Addr",
                        "Retail_Price",
                        "Out_Agio",
                        "MaterialBigType_Name",
                        "MaterialTinyType_Name",
                        "MidType_Name",
                        "Input_Man",
                        "Input_Date",
                        "Client_ID",
                        "Client_Name",
                        "StorePos_Name",
                        "AmtMode_Name",
                        "ClientType_Name",
                        "Fix_No",
                        "Car_No",
                        "Car_Type",
                        "Car_KM",
                        "Work_Man",
                        "Settle_SignMan",
                        "Settle_Date",
                        "PerOut_Date",
                        "Leaguer_Card",
                        "OShould_Amt",
                        "OReal_Amt",
                        "Owe_Amt",
                        "Settle_Remark",
                        "Settle_CashMan",
                        "OutFac_ChkMan"},
            .fromJoined = settlementGoodsColumns() +
                          QList<FromJoined>{{"aStorePos", {"StorePos_Name"}}, {"cAmtMode", {"AmtMode_Name"}}},
            .otherNames = {{"OutBase_No", "Settle_No"}, {"PerOut_Date", "Settle_Date"}},
            .emptyDatesAsNull = {"Input_Date"},
            .computed = settlementAmounts() + QList<Computed>{{"Owe_Amt", "OShould_Amt - OReal_Amt"}}};
}

} // namespace

// Five views in all, two of them over bSettle.
QList<ViewDescription> repairViews() {
    return {carFixView(), carSubFixView(), carPreView(), settleView(), settleMemoView()};
}

} // namespace schema
