/*
 * Describes views over the goods catalogue, its class code tables, goods groups, goods selections
 * and store places. Each ViewDescription names a base table, the tables it joins with the column
 * pairs that match them, its output columns in order, which of those columns come from which
 * joined table, and coded columns shown as words. A join pair lists the joined table's column
 * first and the base table's column second, and one name stands for both sides. goodsViews()
 * collects all six descriptions in one list.
 */
#include "schema/model/ViewModel.h"

namespace schema {

namespace {

// Takes the column path as a parameter so the goods view can pass its own IsAgentSale while the
// group view reaches the same column through the joined aMaterial; values not matched by
// yesWhenYesCharacter() show as 否.
Words agentSaleWords(const QString& source) {
    return {"IsAgentSale", source, yesWhenYesCharacter(), "否"};
}

// Maps Use_Flag codes to words: Y shows 使用, S shows 禁用, and the last word, 作废, stands for any
// other value, so an unknown flag still reads as voided rather than blank.
Words useFlagWords(const QString& source) {
    return {"Use_Flag", source, {{"Y", "使用"}, {"S", "禁用"}}, "作废"};
}

// Joins the class tables on keys that grow with depth: a big class needs only Material_BigType, a
// mid class needs the big class plus MidType_ID, and a tiny class needs all three, because each
// class code is numbered within its parent. For example, mid class 01 under big class A and 01
// under B are different rows.
ViewDescription materialView() {
    return {
        .name = "V_aMaterial",
        .base = "aMaterial",
        .joins = {{"cMaterialBigType", {{"MaterialBigType_ID", "Material_BigType"}}},
                  {"cMidType", {{"MaterialBigType_ID", "Material_BigType"}, {"MidType_ID"}}},
                  {"cMaterialTinyType",
                   {{"MaterialBigType_ID", "Material_BigType"},
                    {"MidType_ID"},
                    {"MaterialTinyType_ID", "Material_TinyType"}}},
                  {"cMaterialUnit", {{"MaterialUnit_ID", "Material_Unit"}}},
                  {"cColor", {{"Color_ID"}}},
                  {"cReagentType", {{"ReagentType_ID"}}}},
        .columns = {"Material_ID",
                    "Material_Name",
                    "M_Abbr",
                    "M_Weight",
                    "Def_Num",
                    "mFix_Per",
                    "Material_BigType",
                    "MaterialBigType_Name",
                    "Gen_Abbr",
                    "In_Agio",
                    "Work_Price",
                    "Material_TinyType",
                    "MaterialTinyType_Name",
                    "MidType_ID",
                    "MidType_Name",
                    "Material_Unit",
                    "MaterialUnit_Name",
                    "SelfDef_No",
                    "RetailPrice_Per",
                    "Valid_Year",
                    "Reg_Mark",
                    "Pack_Num",
                    "MidPack_Num",
                    "Mid_Unit",
                    "Tiny_Unit",
                    "First_Price",
                    "Material_Pattern",
                    "Cost_Price",
                    "Retail_Price",
                    "Job_Price",
                    "IsAgentSale",
                    "Lowest_Amt",
                    "mRemark",
                    "Lowest_Num",
                    "mRemain_Num",
                    "Top_Num",
                    "Color_ID",
                    "Color_Name",
                    "Bar_No",
                    "Create_Addr",
                    "Ware_No",
                    "Gen_Name",
                    "Authorize_No",
                    "ReagentType_Name",
                    "ReagentType_ID",
                    "Use_Flag",
                    "IsODC",
                    "MateKind_Name",
                    "SelfDefKind_Name",
                    "MediKind_Name",
                    "mtInput_Date",
                    "Factory_Code",
                    "MediInsure_No",
                    "SelfPay_Type",
                    "SelfPay_Rate",
                    "Mid_RetailPrice",
                    "Tiny_RetailPrice",
                    "Mate_ScoreRate",
                    "Mate_ScoreFix",
                    "Mate_PrizeFix",
                    "Pattern_Same",
                    "SellerLow_Price"},
        // A goods colour code without a colour row shows a null Color_ID.
        .fromJoined = {{"cMaterialBigType", {"MaterialBigType_Name"}},
                       {"cMaterialTinyType", {"MaterialTinyType_Name"}},
                       {"cMidType", {"MidType_Name"}},
                       {"cMaterialUnit", {"MaterialUnit_Name"}},
                       {"cColor", {"Color_ID", "Color_Name"}},
                       {"cReagentType", {"ReagentType_Name"}}},
        .words = {agentSaleWords("IsAgentSale"),
                  useFlagWords("Use_Flag"),
                  {"IsODC", "IsODC", {{"Y", "是"}}, "否"}},
    };
}

// Lists the mid classes with their big class name; the join matches MaterialBigType_ID by the same
// name on both tables, and No_Agio comes straight from cMidType.
ViewDescription midClassView() {
    return {
        .name = "V_cMidType",
        .base = "cMidType",
        .joins = {{"cMaterialBigType", {{"MaterialBigType_ID"}}}},
        .columns = {"MidType_ID", "MidType_Name", "MaterialBigType_ID", "MaterialBigType_Name", "No_Agio"},
        .fromJoined = {{"cMaterialBigType", {"MaterialBigType_Name"}}}};
}

// Lists the tiny classes with both parent names; cMidType is matched on big and mid class
// together, since a mid class id alone can repeat across big classes.
ViewDescription tinyClassView() {
    return {.name = "V_cMaterialTinyType",
            .base = "cMaterialTinyType",
            .joins = {{"cMaterialBigType", {{"MaterialBigType_ID"}}},
                      {"cMidType", {{"MaterialBigType_ID"}, {"MidType_ID"}}}},
            .columns = {"MaterialTinyType_ID", "MidType_ID", "MaterialTinyType_Name", "MidType_Name",
                        "MaterialBigType_ID", "MaterialBigType_Name", "No_Agio"},
            .fromJoined = {{"cMidType", {"MidType_Name"}}, {"cMaterialBigType", {"MaterialBigType_Name"}}}};
}

// Lists store places with their unit's name, which is taken from cComUnit; that join gives no
// column pairs.
ViewDescription storePlaceView() {
    return {.name = "V_aStorePos",
            .base = "aStorePos",
            .joins = {{"cComUnit", {}, true}},
            .columns = {"ComUnit_ID", "StorePos_ID", "StorePos_Name", "StorePos_Abbr", "ComUnit_Name"},
            .fromJoined = {{"cComUnit", {"ComUnit_Name"}}}};
}

// Shows each group row with its goods' details. aMateGroup holds only Material_ID, so most goods
// columns come through the aMaterial join, and joins that need a goods column name it qualified,
// as aMaterial.ReagentType_ID here, because the group table has no such column. Client_Name comes
// from aClient matched on the group's Client_ID. IsAgentSale and Use_Flag are not in the aMaterial
// list of fromJoined; they reach the view only through the words, whose sources are qualified with
// aMaterial.
ViewDescription goodsGroupView() {
    return {
        .name = "V_aMateGroup",
        .base = "aMateGroup",
        .joins = {goodsJoin(),
                  goodsBigClassJoin(),
                  goodsMidClassJoin(),
                  goodsTinyClassJoin(),
                  goodsUnitJoin(),
                  goodsColourJoin(),
                  {"cReagentType", {{"ReagentType_ID", "aMaterial.ReagentType_ID"}}},
                  {"aClient", {{"Client_ID"}}, true}},
        .columns = {"List_No",
                    "MateGroup_Name",
                    "Material_ID",
                    "Material_Name",
                    "M_Abbr",
                    "M_Weight",
                    "Def_Num",
                    "Material_BigType",
                    "MaterialBigType_Name",
                    "Gen_Abbr",
                    "Material_TinyType",
                    "MaterialTinyType_Name",
                    "MidType_ID",
                    "MidType_Name",
                    "Material_Unit",
                    "MaterialUnit_Name",
                    "SelfDef_No",
                    "Work_Price",
                    "Valid_Year",
                    "Reg_Mark",
                    "Pack_Num",
                    "MidPack_Num",
                    "First_Price",
                    "Material_Pattern",
                    "Cost_Price",
                    "Retail_Price",
                    "Job_Price",
                    "IsAgentSale",
                    "Lowest_Amt",
                    "mRemark",
                    "Lowest_Num",
                    "Top_Num",
                    "Color_ID",
                    "Color_Name",
                    "Bar_No",
                    "Create_Addr",
                    "Ware_No",
                    "Gen_Name",
                    "Authorize_No",
                    "ReagentType_Name",
                    "ReagentType_ID",
                    "Use_Flag",
                    "Client_ID",
                    "Client_Name",
                    "Flow_Dest",
                    "Flow_Fee",
                    "Duty_Man",
                    "Mate_Num",
                    "mRemain_Num",
                    "Factory_Code"},
        .fromJoined = {{"aMaterial",
                        {"Material_Name",    "M_Abbr",         "M_Weight",          "Def_Num",
                         "Material_BigType", "Gen_Abbr",       "Material_TinyType", "MidType_ID",
                         "Material_Unit",    "SelfDef_No",     "Work_Price",        "Valid_Year",
                         "Reg_Mark",         "Pack_Num",       "MidPack_Num",       "First_Price",
                         "Material_Pattern", "Cost_Price",     "Retail_Price",      "Job_Price",
                         "Lowest_Amt",       "mRemark",        "Lowest_Num",        "Top_Num",
                         "Bar_No",           "Create_Addr",    "Ware_No",           "Gen_Name",
                         "Authorize_No",     "ReagentType_ID", "mRemain_Num",       "Factory_Code"}},
                       {"cMaterialBigType", {"MaterialBigType_Name"}},
                       {"cMaterialTinyType", {"MaterialTinyType_Name"}},
                       {"cMidType", {"MidType_Name"}},
                       {"cMaterialUnit", {"MaterialUnit_Name"}},
                       {"cColor", {"Color_ID", "Color_Name"}},
                       {"cReagentType", {"ReagentType_Name"}},
                       {"aClient", {"Client_Name"}}},
        .words = {agentSaleWords("aMaterial.IsAgentSale"), useFlagWords("aMaterial.Use_Flag")},
    };
}

// Shows a selection's goods with a smaller column set than the group view: no colour, reagent or
// client joins and no coded words, only names, prices and codes read from aMaterial and the class
// and unit tables.
ViewDescription goodsSelectionView() {
    return {.name = "V_aMateSel",
            .base = "aMateSel",
            .joins = {goodsJoin(), goodsBigClassJoin(), goodsMidClassJoin(), goodsTinyClassJoin(),
                      goodsUnitJoin()},
            .columns = {"SelType_ID", "RowNo", "Material_ID", "Material_Name", "M_Abbr",
                        "MaterialBigType_Name", "Gen_Abbr", "MaterialTinyType_Name", "MidType_Name",
                        "MaterialUnit_Name", "SelfDef_No", "Material_Pattern", "Retail_Price", "Job_Price",
                        "Bar_No", "Create_Addr", "Ware_No", "Gen_Name"},
            .fromJoined = {{"aMaterial",
                            {"Material_Name", "M_Abbr", "Gen_Abbr", "SelfDef_No", "Material_Pattern",
                             "Retail_Price", "Job_Price", "Bar_No", "Create_Addr", "Ware_No", "Gen_Name"}},
                           {"cMaterialBigType", {"MaterialBigType_Name"}},
                           {"cMaterialTinyType", {"MaterialTinyType_Name"}},
                           {"cMidType", {"MidType_Name"}},
                           {"cMaterialUnit", {"MaterialUnit_Name"}}}};
}

} // namespace

// Keeps the goods view first, then the two class views, then store places, groups and selections;
// each description is built fresh on every call.
QList<ViewDescription> goodsViews() {
    return {materialView(),   midClassView(),   tinyClassView(),
            storePlaceView(), goodsGroupView(), goodsSelectionView()};
}

} // namespace schema
