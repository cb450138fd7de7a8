/*
 * Builds the descriptions of the clinic product's views as ViewDescription values for other code
 * to render. Each description names its view and base table, the joined tables with their link
 * columns, and the output columns in order. It also names which of those columns come from which
 * joined table, any computed column with its expression, and the columns listed in
 * emptyDatesAsNull. Columns with no joined or computed source, such as ComUnit_ID, are named only
 * in the column list. clinicViews returns the ten descriptions in one list.
 */
#include "schema/model/ViewModel.h"

namespace schema {

namespace {

// Links cComUnit with an empty column list and sameUnit set, so sameUnit is its only link;
// clinicStoreJoin below sets the same three fields positionally and adds StorePos_ID.
ViewJoin clinicUnitJoin() {
    return {.table = "cComUnit", .on = {}, .sameUnit = true};
}

ViewJoin clinicStoreJoin() {
    return {"aStorePos", {{"StorePos_ID"}}, true};
}

// A prescription line belongs to the medical record of its unit that carries
// its number; each kind of line has its own number column on the record.
ViewJoin recordByNumber(const QString& numberColumn) {
    // The link is the single column numberColumn: Recipe_No for Chinese lines, wRecipe_No for
    // Western lines and Fee_No for fees, all three of which V_gRecHis also lists.
    return {"gRecHis", {{numberColumn}}, true};
}

// The medical record view joins three code tables, each by its id column, and takes the one name
// column of each; these joins leave sameUnit unset, unlike the clinic joins above.
ViewDescription recHisView() {
    return {.name = "V_gRecHis",
            .base = "gRecHis",
            .joins = {{"cMetier", {{"Metier_ID"}}},
                      {"cEduDegree", {{"EduDegree_ID"}}},
                      {"cCertifiType", {{"CertifiType_ID"}}}},
            .columns = {"ComUnit_ID",       "RecMedi_No",     "See_Date",     "See_Time",   "IsFirst",
                        "Client_ID",        "Client_Name",    "Client_Abbr",  "Sex",        "Age",
                        "Folk_Name",        "Wed_State",      "Metier_Name",  "Metier_ID",  "EduDegree_Name",
                        "EduDegree_ID",     "Work_Unit",      "Tel",          "Post_Addr",  "PostNo",
                        "CertifiType_Name", "CertifiType_ID", "IDcard",       "Main_Info",  "Now_His",
                        "Old_His",          "Drug_His",       "Person_His",   "Wed_His",    "Month_His",
                        "Family_His",       "Body_Chk",       "Assis_Chk",    "Cure_View",  "Doctor_Name",
                        "Input_Man",        "Input_Date",     "Leaguer_Card", "Recipe_No",  "DocSaid",
                        "wRecipe_No",       "wDocSaid",       "Init_Diag",    "wInit_Diag", "Fee_No"},
            .fromJoined = {{"cMetier", {"Metier_Name"}},
                           {"cEduDegree", {"EduDegree_Name"}},
                           {"cCertifiType", {"CertifiType_Name"}}}};
}

// Chinese lines reach their record through Recipe_No and take the record's number, date, client,
// DocSaid and doctor. Do_Amt comes from its expression: Do_Num 3 at Unit_Price 12.5 gives 37.5.
ViewDescription chineseRecipeView() {
    return {.name = "V_gReciCn",
            .base = "gReciCn",
            .joins = {recordByNumber("Recipe_No"), goodsJoin(), goodsUnitJoin()},
            .columns = {"ComUnit_ID",
                        "List_No",
                        "Recipe_No",
                        "RowNo",
                        "Material_ID",
                        "Material_Name",
                        "Bar_No",
                        "SelfDef_No",
                        "MaterialUnit_Name",
                        "Material_Pattern",
                        "Create_Addr",
                        "Do_Num",
                        "Usage",
                        "Remark",
                        "RecMedi_No",
                        "See_Date",
                        "Client_Name",
                        "DocSaid",
                        "Doctor_Name",
                        "Unit_Price",
                        "Do_Amt",
                        "Ji_Num"},
            .fromJoined = {{"aMaterial",
                            {"Material_Name", "Bar_No", "SelfDef_No", "Material_Pattern", "Create_Addr"}},
                           {"cMaterialUnit", {"MaterialUnit_Name"}},
                           {"gRecHis", {"RecMedi_No", "See_Date", "Client_Name", "DocSaid", "Doctor_Name"}}},
            .computed = {{"Do_Amt", "Do_Num * Unit_Price"}}};
}

// Western lines differ from Chinese ones in three places. The record link is wRecipe_No, and the
// doctor's words come from wDocSaid. Do_Amt multiplies Sum_Num rather than Do_Num by the price, so
// Sum_Num 10 at Unit_Price 2 gives 20 whatever Do_Num holds.
ViewDescription westernRecipeView() {
    return {.name = "V_gReciWest",
            .base = "gReciWest",
            .joins = {recordByNumber("wRecipe_No"), goodsJoin(), goodsUnitJoin()},
            .columns = {"ComUnit_ID",
                        "List_No",
                        "wRecipe_No",
                        "RowNo",
                        "Material_ID",
                        "Material_Name",
                        "Bar_No",
                        "SelfDef_No",
                        "MaterialUnit_Name",
                        "Material_Pattern",
                        "Create_Addr",
                        "Do_Num",
                        "Sum_Num",
                        "Unit_Price",
                        "Do_Amt",
                        "Usage",
                        "Remark",
                        "RecMedi_No",
                        "See_Date",
                        "Client_Name",
                        "wDocSaid",
                        "Doctor_Name",
                        "DoNum_Unit"},
            .fromJoined = {{"aMaterial",
                            {"Material_Name", "Bar_No", "SelfDef_No", "Material_Pattern", "Create_Addr"}},
                           {"cMaterialUnit", {"MaterialUnit_Name"}},
                           {"gRecHis", {"RecMedi_No", "See_Date", "Client_Name", "wDocSaid", "Doctor_Name"}}},
            .computed = {{"Do_Amt", "Sum_Num * Unit_Price"}}};
}

// Fee lines join no unit table and compute nothing: Fee_Amt is a plain listed column, and the
// record link is Fee_No.
ViewDescription recipeFeeView() {
    return {.name = "V_gReciFee",
            .base = "gReciFee",
            .joins = {recordByNumber("Fee_No"), goodsJoin()},
            .columns = {"ComUnit_ID", "List_No", "Fee_No", "RowNo", "Material_ID", "Material_Name", "Bar_No",
                        "SelfDef_No", "Fee_Amt", "Remark", "RecMedi_No", "See_Date", "Client_Name",
                        "Doctor_Name"},
            .fromJoined = {{"aMaterial", {"Material_Name", "Bar_No", "SelfDef_No"}},
                           {"gRecHis", {"RecMedi_No", "See_Date", "Client_Name", "Doctor_Name"}}}};
}

// The prescription register has no joins, so no column has a joined source; only PerOut_Date is in
// emptyDatesAsNull, while Recipe_Date is not.
ViewDescription recipeRegisterView() {
    return {.name = "V_gRecipe",
            .base = "gRecipe",
            .columns = {"ComUnit_ID",  "List_No",     "Recipe_No",      "Recipe_Date", "OutBase_No",
                        "PerOut_Date", "Recipe_Sour", "Fee_Type",       "Sick_Name",   "Sick_Sex",
                        "Sick_Age",    "Sick_Addr",   "Sick_Tel",       "Ill_Content", "Diag_Rlt",
                        "Sensi_His",   "Dr_Man",      "Audit_Man",      "Audit_Rlt",   "Create_Man",
                        "Check_Man",   "Send_Man",    "Recipe_Content", "Remark"},
            .emptyDatesAsNull = {"PerOut_Date"}};
}

// Drug care rows join the goods, their store, the three class levels and the unit. Gen_Name is one
// of the four columns taken from aMaterial, and the store join links by StorePos_ID with sameUnit
// set.
ViewDescription drugCareView() {
    return {.name = "V_gMediCare",
            .base = "gMediCare",
            .joins = {goodsJoin(), clinicStoreJoin(), goodsBigClassJoin(), goodsMidClassJoin(),
                      goodsTinyClassJoin(), goodsUnitJoin()},
            .columns = {"ComUnit_ID",
                        "StorePos_ID",
                        "StorePos_Name",
                        "ListNo",
                        "Care_No",
                        "Care_Date",
                        "RowNo",
                        "Material_ID",
                        "Batch_No",
                        "Valid_Date",
                        "Care_Num",
                        "Face_Quali",
                        "Other_Quali",
                        "Do_Desc",
                        "Care_Man",
                        "Check_Man",
                        "Input_Date",
                        "Row_Remark",
                        "Remark",
                        "Gen_Name",
                        "Material_Name",
                        "Material_Pattern",
                        "Create_Addr",
                        "MaterialBigType_Name",
                        "MaterialTinyType_Name",
                        "MidType_Name",
                        "MaterialUnit_Name"},
            .fromJoined = {{"aStorePos", {"StorePos_Name"}},
                           {"aMaterial", {"Gen_Name", "Material_Name", "Material_Pattern", "Create_Addr"}},
                           {"cMaterialBigType", {"MaterialBigType_Name"}},
                           {"cMaterialTinyType", {"MaterialTinyType_Name"}},
                           {"cMidType", {"MidType_Name"}},
                           {"cMaterialUnit", {"MaterialUnit_Name"}}}};
}

// Both Material_Unit from aMaterial and MaterialUnit_Name from cMaterialUnit appear, and the unit
// name comes from the cComUnit join; three dates are in emptyDatesAsNull.
ViewDescription unqualifiedDrugView() {
    return {
        .name = "V_gNotQuaMedi",
        .base = "gNotQuaMedi",
        .joins = {clinicUnitJoin(), goodsJoin(), goodsUnitJoin()},
        .columns = {"ComUnit_ID",    "ComUnit_Name",      "ListNo",           "Material_ID", "Material_Name",
                    "Material_Unit", "MaterialUnit_Name", "Material_Pattern", "Gen_Name",    "Authorize_No",
                    "Chk_Man",       "Material_Num",      "NotQua_Reason",    "Done_Mode",   "Done_Instance",
                    "Remark",        "Input_Man",         "Create_Date",      "Chk_Date",    "Input_Date"},
        .fromJoined = {{"cComUnit", {"ComUnit_Name"}},
                       {"aMaterial",
                        {"Material_Name", "Material_Unit", "Material_Pattern", "Gen_Name", "Authorize_No"}},
                       {"cMaterialUnit", {"MaterialUnit_Name"}}},
        .emptyDatesAsNull = {"Create_Date", "Chk_Date", "Input_Date"}};
}

// Climate records join store and unit through the clinic helpers. Of the dates and times, only
// Mark_Date and Input_Date are in emptyDatesAsNull, while MRec_Time and ARec_Time are not.
ViewDescription storeClimateView() {
    return {.name = "V_gStoreRec",
            .base = "gStoreRec",
            .joins = {clinicStoreJoin(), clinicUnitJoin()},
            .columns = {"ComUnit_ID",   "ListNo",        "Mark_Date",   "StorePos_ID", "Need_Temprt",
                        "Need_Humid",   "MRec_Time",     "M_Temprt",    "M_Humid",     "MDo_Measure",
                        "MDoed_Temprt", "MDoed_Humid",   "ARec_Time",   "A_Temprt",    "A_Humid",
                        "ADo_Measure",  "ADoed_Temprt",  "ADoed_Humid", "Remark",      "Input_Man",
                        "Input_Date",   "StorePos_Name", "ComUnit_Name"},
            .fromJoined = {{"aStorePos", {"StorePos_Name"}}, {"cComUnit", {"ComUnit_Name"}}},
            .emptyDatesAsNull = {"Mark_Date", "Input_Date"}};
}

// Training records take only the unit name from a join; Begin_Time and End_Time are in
// emptyDatesAsNull alongside Input_Date.
ViewDescription trainingView() {
    return {.name = "V_gTrainRec",
            .base = "gTrainRec",
            .joins = {clinicUnitJoin()},
            .columns = {"ComUnit_ID", "ComUnit_Name", "ListNo", "Teach_Man", "Join_Man", "Train_Content",
                        "Check_Result", "Remark", "Input_Man", "Begin_Time", "End_Time", "Input_Date"},
            .fromJoined = {{"cComUnit", {"ComUnit_Name"}}},
            .emptyDatesAsNull = {"Begin_Time", "End_Time", "Input_Date"}};
}

// All four date columns of the equipment view are in emptyDatesAsNull.
ViewDescription equipmentView() {
    return {.name = "V_gEquipment",
            .base = "gEquipment",
            .joins = {clinicUnitJoin()},
            .columns = {"ComUnit_ID", "ComUnit_Name", "ListNo", "Equipment_Name", "Pattern", "Factory_Name",
                        "Purchase_Rice", "Use_Place", "Purpose", "Duty_Man", "Remark", "Input_Man",
                        "Produce_Date", "Purchase_Date", "Used_Date", "Input_Date"},
            .fromJoined = {{"cComUnit", {"ComUnit_Name"}}},
            .emptyDatesAsNull = {"Produce_Date", "Purchase_Date", "Used_Date", "Input_Date"}};
}

} // namespace

// The ten names are the clinic views Register.cpp registers for both kinds, though it lists them
// in other orders.
QList<ViewDescription> clinicViews() {
    return {recHisView(),   chineseRecipeView(),   westernRecipeView(), recipeFeeView(), recipeRegisterView(),
            drugCareView(), unqualifiedDrugView(), storeClimateView(),  trainingView(),  equipmentView()};
}

} // namespace schema
