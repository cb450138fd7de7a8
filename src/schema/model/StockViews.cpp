/*
 * Describes the stock views as data: each ViewDescription names a base table, its joins, the
 * output columns in order, which joined table supplies each borrowed column, value-to-text
 * mappings and SQL expressions for computed columns, and stockViews hands all eleven to its caller
 * in a fixed order. Six read the stock-in ledger aAuditor; the others read the closing-stock
 * snapshot, stocktaking, goods flow and two report tables. The three stock-on-hand views share
 * their joins, group columns, sum columns and sum expressions through helpers, so a change to a
 * helper reaches all three, and V_HaveNumInRec also takes stockJoins and stockFromJoined.
 */
#include "schema/model/ViewModel.h"

namespace schema {

namespace {

// Reads Audit_State and shows it under the same name through auditStateWords, with the last string
// for any value the list does not name; the three stock-on-hand views and V_HaveNumInRec take it.
Words auditStateAsWords() {
    return {"Audit_State", "Audit_State", auditStateWords(), "未审核"};
}

// Joins aStorePos on StorePos_ID alone; every store join of the views in this file comes from this
// one helper, so they stay alike.
ViewJoin storeOfUnit() {
    return {"aStorePos", {{"StorePos_ID"}}, true};
}

// One row per stock entry of aAuditor with Remain_Num computed per entry; every name, price and
// goods attribute comes from a join, and only ComUnit_ID, Material_ID, StorePos_ID and Audit_State
// are the entry's own columns besides the computed remainder.
ViewDescription goodsRemainView() {
    return {
        .name = "V_aMateRemain",
        .base = "aAuditor",
        .joins = {goodsJoin(), storeOfUnit(), goodsUnitJoin(), goodsColourJoin()},
        .columns = {"ComUnit_ID",        "Material_ID",   "Material_Name",    "M_Abbr",
                    "Gen_Name",          "Gen_Abbr",      "Material_Pattern", "Create_Addr",
                    "MaterialUnit_Name", "Cost_Price",    "Retail_Price",     "Job_Price",
                    "Lowest_Amt",        "Bar_No",        "SelfDef_No",       "Use_Flag",
                    "StorePos_ID",       "StorePos_Name", "Color_Name",       "Audit_State",
                    "Remain_Num",        "Factory_Code",  "Pack_Num",         "MidPack_Num",
                    "mFix_Per"},
        // The goods code is the entry's own, so a lookup of one goods item reads
        // the entries by their goods index.
        .fromJoined = {{"aMaterial",
                        {"Material_Name", "M_Abbr", "Gen_Name", "Gen_Abbr", "Material_Pattern", "Create_Addr",
                         "Cost_Price", "Retail_Price", "Job_Price", "Lowest_Amt", "Bar_No", "SelfDef_No",
                         "Use_Flag", "Factory_Code", "Pack_Num", "MidPack_Num", "mFix_Per"}},
                       {"cMaterialUnit", {"MaterialUnit_Name"}},
                       {"aStorePos", {"StorePos_Name"}},
                       {"cColor", {"Color_Name"}}},
        .computed = {{"Remain_Num", "(In_Num - Out_Num)"}}};
}

// The goods pickers' stock by store: the entries summed by unit, goods and
// store first, then the names joined to each sum, so a list over a ledger of
// a million entries joins each goods item once per store rather than once
// per entry.
ViewDescription goodsStockView() {
    // Copies V_aMateRemain, so joins and borrowed columns added there appear here too; only the
    // name, Audit_State, the remainder expression and grouping differ.
    ViewDescription view = goodsRemainView();
    view.name = "V_aMateStock";
    view.columns.removeAll("Audit_State");
    // Replaces the whole computed list; the base view has only this entry, so nothing else is
    // lost, but a computed column later added to goodsRemainView would not reach this view.
    view.computed = {{"Remain_Num", "sum(In_Num - Out_Num)"}};
    view.grouped = true;
    return view;
}

// The stock-on-hand views share their joins, their leading columns and their
// sums; V_HaveNumMemo also groups by lot, V_HaveSupply by supplier.
QList<ViewJoin> stockJoins() {
    // Seven joins with goodsColourJoin last: V_HaveNumInRec inserts its bill-type join just before
    // the last entry, so reordering this list moves where that join lands.
    return {goodsJoin(),     goodsBigClassJoin(), goodsTinyClassJoin(), goodsMidClassJoin(),
            goodsUnitJoin(), storeOfUnit(),       goodsColourJoin()};
}

// The sixteen leading columns of every stock-on-hand view, placed before V_HaveNumMemo's Batch_No
// and Valid_Date and before the sums.
QStringList stockGroupColumns() {
    return {"ComUnit_ID",   "StorePos_ID",           "StorePos_Name",     "MaterialBigType_Name",
            "MidType_Name", "MaterialTinyType_Name", "MaterialUnit_Name", "Create_Addr",
            "Color_Name",   "IsAgentSale",           "Ware_No",           "SelfDef_No",
            "Material_ID",  "Material_Name",         "Material_Pattern",  "Use_Flag"};
}

// Thirteen output names after the group columns: ten have an expression in stockSums, Audit_State
// comes through auditStateAsWords, and Retail_Price and Job_Price are borrowed from aMaterial by
// stockFromJoined.
QStringList stockSumColumns() {
    return {"Audit_State", "In_Num",     "Remain_Num",   "Out_Num",     "Remain_Amt",
            "In_Amt",      "InTax_Amt",  "Retail_Price", "PreSell_Amt", "PreProfit_Amt",
            "Job_Price",   "PreJob_Amt", "JobProfit_Amt"};
}

QList<FromJoined> stockFromJoined() {
    return {{"aStorePos", {"StorePos_Name"}},
            {"cMaterialBigType", {"MaterialBigType_Name"}},
            {"cMidType", {"MidType_Name"}},
            {"cMaterialTinyType", {"MaterialTinyType_Name"}},
            {"cMaterialUnit", {"MaterialUnit_Name"}},
            {"aMaterial",
             {"Create_Addr", "IsAgentSale", "Ware_No", "SelfDef_No", "Material_Name", "Material_Pattern",
              "Use_Flag", "Retail_Price", "Job_Price"}},
            {"cColor", {"Color_Name"}}};
}

// A group whose quantities cancel holds no stock and so no value, whatever
// its prices. Quantities are doubles: 0.1 + 0.2 - 0.3 is not exactly 0, so
// "cancel" means a remainder below a millionth.
QString whenInStock(const QString& sum) {
    // Example: entries In 10, Out 4 at price 2 and In 0, Out 6 at price 3 cancel to 0 units, yet
    // their cost sum is 6*2 - 6*3 = -6; this test makes Remain_Amt 0 instead. The threshold is
    // absolute, in quantity units, not relative to the amounts.
    return "case when abs(sum(In_Num - Out_Num)) < 0.000001 then 0 else " + sum + " end";
}

// The sums read the entries' own columns only, so the view can sum the
// entries before it joins the goods (schema/render/ViewText): a goods price
// is the same on every entry of a group, so it multiplies the group's sum.
// A profit leaves out the entries without a cost, as a sum of
// (price - cost) x quantity over the entries does.
QList<Computed> stockSums() {
    const QString remain = "sum(In_Num - Out_Num)";
    // Counts an entry's remainder only when it has a unit price, and sum skips nulls. Example: 3
    // units costed at 2 and 4 uncosted units at retail price 5 give costedRemain 3, remainCost 6
    // and PreProfit_Amt 5*3 - 6 = 9; a group with no costed entry sums both to null, so its profit
    // is null unless whenInStock finds it empty.
    const QString costedRemain = "sum(case when Unit_Price is null then null else In_Num - Out_Num end)";
    const QString remainCost = "sum((In_Num - Out_Num) * Unit_Price)";
    // In_Amt and InTax_Amt price what came in and stay outside whenInStock, so a sold-out group
    // still shows them.
    return {{"In_Num", "sum(In_Num)"},
            {"Remain_Num", remain},
            {"Out_Num", "sum(Out_Num)"},
            {"Remain_Amt", whenInStock(remainCost)},
            {"In_Amt", "sum(Unit_Price * In_Num)"},
            {"InTax_Amt", "sum(UnitPrice_Tax * In_Num)"},
            {"PreSell_Amt", whenInStock("aMaterial.Retail_Price * " + remain)},
            {"PreProfit_Amt", whenInStock("aMaterial.Retail_Price * " + costedRemain + " - " + remainCost)},
            {"PreJob_Amt", whenInStock("aMaterial.Job_Price * " + remain)},
            {"JobProfit_Amt", whenInStock("aMaterial.Job_Price * " + costedRemain + " - " + remainCost)}};
}

// V_HaveNumMemo and V_HaveSupply are this description plus extra columns and, for the latter, a
// supplier join; a change here usually belongs in all three.
ViewDescription stockOnHandView() {
    return {.name = "V_HaveNum",
            .base = "aAuditor",
            .joins = stockJoins(),
            .columns = stockGroupColumns() + stockSumColumns(),
            .fromJoined = stockFromJoined(),
            .words = {auditStateAsWords()},
            .computed = stockSums(),
            .grouped = true};
}

ViewDescription stockOnHandByLotView() {
    return {.name = "V_HaveNumMemo",
            .base = "aAuditor",
            .joins = stockJoins(),
            .columns = stockGroupColumns() + QStringList{"Batch_No", "Valid_Date"} + stockSumColumns(),
            .fromJoined = stockFromJoined(),
            .words = {auditStateAsWords()},
            .computed = stockSums(),
            .grouped = true};
}

// aAuditor keeps its supplier in Supplier_Com and has no SupplierCom_ID column, so this join pairs
// the supplier table's SupplierCom_ID with it; SupplierCom_Name follows the sums rather than the
// group columns.
ViewDescription stockOnHandBySupplierView() {
    return {.name = "V_HaveSupply",
            .base = "aAuditor",
            .joins =
                stockJoins() + QList<ViewJoin>{{"cSupplierCom", {{"SupplierCom_ID", "Supplier_Com"}}, true}},
            .columns = stockGroupColumns() + stockSumColumns() + QStringList{"SupplierCom_Name"},
            .fromJoined = stockFromJoined() + QList<FromJoined>{{"cSupplierCom", {"SupplierCom_Name"}}},
            .words = {auditStateAsWords()},
            .computed = stockSums(),
            .grouped = true};
}

ViewDescription stockEntriesView() {
    QList<ViewJoin> joins = stockJoins();
    // With seven joins this inserts at position 6, so ciBillType comes seventh and the colour join
    // eighth.
    joins.insert(joins.size() - 1, {"ciBillType", {{"iBillType_ID"}}});
    // Not grouped: one row per entry, so the figures are plain per-row products with no
    // whenInStock. An entry without a Unit_Price gets a null Remain_Amt and null profits, matching
    // the grouped views that leave it out; the In-prefixed figures price the remainder at the
    // entry's own Pre_RetailPrice and Pre_JobPrice.
    return {.name = "V_HaveNumInRec",
            .base = "aAuditor",
            .joins = joins,
            .columns = {"ComUnit_ID",        "InWare_No",
                        "List_No",           "In_Date",
                        "Unit_Price",        "StorePos_ID",
                        "StorePos_Name",     "MaterialBigType_Name",
                        "MidType_Name",      "MaterialTinyType_Name",
                        "MaterialUnit_Name", "Create_Addr",
                        "Color_Name",        "iBillType_Name",
                        "IsAgentSale",       "Ware_No",
                        "SelfDef_No",        "Material_ID",
                        "Material_Name",     "Material_Pattern",
                        "Use_Flag",          "Batch_No",
                        "Valid_Date",        "Create_Date",
                        "Audit_State",       "In_Num",
                        "Remain_Num",        "Out_Num",
                        "Remain_Amt",        "In_Amt",
                        "InTax_Amt",         "Retail_Price",
                        "PreSell_Amt",       "PreProfit_Amt",
                        "Job_Price",         "PreJob_Amt",
                        "JobProfit_Amt",     "Pre_RetailPrice",
                        "InPreSell_Amt",     "InPreProfit_Amt",
                        "Pre_JobPrice",      "InPreJob_Amt",
                        "InJobProfit_Amt",   "Back_Num"},
            .fromJoined = stockFromJoined() + QList<FromJoined>{{"ciBillType", {"iBillType_Name"}}},
            .words = {auditStateAsWords()},
            .emptyDatesAsNull = {"Create_Date"},
            .computed = {{"Remain_Num", "(In_Num - Out_Num)"},
                         {"Remain_Amt", "(In_Num - Out_Num) * Unit_Price"},
                         {"In_Amt", "(Unit_Price * In_Num)"},
                         {"InTax_Amt", "(UnitPrice_Tax * In_Num)"},
                         {"PreSell_Amt", "aMaterial.Retail_Price * (In_Num - Out_Num)"},
                         {"PreProfit_Amt", "(aMaterial.Retail_Price - Unit_Price) * (In_Num - Out_Num)"},
                         {"PreJob_Amt", "aMaterial.Job_Price * (In_Num - Out_Num)"},
                         {"JobProfit_Amt", "(aMaterial.Job_Price - Unit_Price) * (In_Num - Out_Num)"},
                         {"InPreSell_Amt", "Pre_RetailPrice * (In_Num - Out_Num)"},
                         {"InPreProfit_Amt", "(Pre_RetailPrice - Unit_Price) * (In_Num - Out_Num)"},
                         {"InPreJob_Amt", "Pre_JobPrice * (In_Num - Out_Num)"},
                         {"InJobProfit_Amt", "(Pre_JobPrice - Unit_Price) * (In_Num - Out_Num)"}}};
}

// Remain_Num is read as stored in the snapshot, not derived from In_Num - Out_Num; the unit name
// comes from cComUnit, joined with an empty column list.
ViewDescription closingStockView() {
    return {.name = "V_aRemainNum",
            .base = "aRemainNum",
            .joins = {goodsJoin(), {"cComUnit", {}, true}},
            .columns = {"ComUnit_ID", "End_Date", "Material_ID", "Remain_Num", "Create_Man", "Material_Name",
                        "ComUnit_Name"},
            .fromJoined = {{"aMaterial", {"Material_Name"}}, {"cComUnit", {"ComUnit_Name"}}}};
}

// Reads the warning table rResortDays, which carries SupplierCom_ID itself, so the supplier join
// needs no column pairing; Create_Date passes through emptyDatesAsNull as in V_HaveNumInRec.
ViewDescription resortDaysView() {
    return {.name = "V_rResortDays",
            .base = "rResortDays",
            .joins = {goodsJoin(),
                      goodsBigClassJoin(),
                      goodsTinyClassJoin(),
                      goodsMidClassJoin(),
                      storeOfUnit(),
                      {"cSupplierCom", {{"SupplierCom_ID"}}, true}},
            .columns = {"ComUnit_ID", "RDList_No", "RDInWare_No", "StorePos_Name", "Material_ID",
                        "Material_Name", "Material_Pattern", "Remain_Num", "SupplierCom_ID",
                        "SupplierCom_Name", "In_Date", "Resort_Days", "Batch_No", "Valid_Date", "Create_Date",
                        "MaterialBigType_Name", "MidType_Name", "MaterialTinyType_Name"},
            .fromJoined = {{"aStorePos", {"StorePos_Name"}},
                           {"aMaterial", {"Material_Name", "Material_Pattern"}},
                           {"cSupplierCom", {"SupplierCom_Name"}},
                           {"cMaterialBigType", {"MaterialBigType_Name"}},
                           {"cMidType", {"MidType_Name"}},
                           {"cMaterialTinyType", {"MaterialTinyType_Name"}}},
            .emptyDatesAsNull = {"Create_Date"}};
}

// Odd_Num is the count minus the book quantity: Chk_Num 8 against Remain_Num 10 gives -2, and
// Odd_Amt is -2 times Cost_Price; Cost_Amt values the book quantity, and both amounts use
// aMaterial's current Cost_Price, not a price stored on the sheet.
ViewDescription stocktakingView() {
    return {.name = "V_aCheck",
            .base = "aCheck",
            .joins = {goodsJoin(),
                      goodsBigClassJoin(),
                      goodsMidClassJoin(),
                      goodsTinyClassJoin(),
                      goodsUnitJoin(),
                      storeOfUnit(),
                      goodsColourJoin(),
                      {"cComUnit", {}, true}},
            .columns = {"ComUnit_ID",
                        "List_No",
                        "Chk_No",
                        "Chk_Date",
                        "StorePos_ID",
                        "Chk_Man",
                        "Input_Man",
                        "Remark",
                        "Row_Remark",
                        "IsAgentSale",
                        "Input_Date",
                        "Row_No",
                        "Material_ID",
                        "Remain_Num",
                        "Chk_Num",
                        "Odd_Num",
                        "MaterialBigType_Name",
                        "MaterialTinyType_Name",
                        "MidType_Name",
                        "ComUnit_Name",
                        "MaterialUnit_Name",
                        "Retail_Price",
                        "Material_Pattern",
                        "M_Abbr",
                        "StorePos_Name",
                        "Material_Name",
                        "Lowest_Num",
                        "Cost_Price",
                        "Cost_Amt",
                        "Color_Name",
                        "Create_Addr",
                        "Odd_Amt",
                        "Batch_No",
                        "Valid_Date",
                        "Chk_Name"},
            .fromJoined = {{"cMaterialBigType", {"MaterialBigType_Name"}},
                           {"cMaterialTinyType", {"MaterialTinyType_Name"}},
                           {"cMidType", {"MidType_Name"}},
                           {"cComUnit", {"ComUnit_Name"}},
                           {"cMaterialUnit", {"MaterialUnit_Name"}},
                           {"aMaterial",
                            {"Retail_Price", "Material_Pattern", "M_Abbr", "Material_Name", "Lowest_Num",
                             "Cost_Price", "Create_Addr"}},
                           {"aStorePos", {"StorePos_Name"}},
                           {"cColor", {"Color_Name"}}},
            // The stocktaker, under the name the history lists read.
            .otherNames = {{"Chk_Name", "Chk_Man"}},
            .words = {{"IsAgentSale", "aMaterial.IsAgentSale", yesWhenYesCharacter(), "否"}},
            .emptyDatesAsNull = {"Chk_Date", "Input_Date"},
            .computed = {{"Odd_Num", "(Chk_Num - Remain_Num)"},
                         {"Cost_Amt", "Remain_Num * aMaterial.Cost_Price"},
                         {"Odd_Amt", "(Chk_Num - Remain_Num) * aMaterial.Cost_Price"}}};
}

// Flow_Year and Flow_Month are derived from Flow_Date by yearText and monthText; Flow_Amt is
// Flow_Num times Flow_Fee, so 20 units at a fee of 1.5 give 30.
ViewDescription goodsFlowView() {
    return {.name = "V_aMateFlow",
            .base = "aMateFlow",
            .joins = {goodsJoin(), goodsUnitJoin(), {"aClient", {{"Client_ID"}}, true}},
            .columns = {"ComUnit_ID",        "List_No",          "Flow_Year",   "Flow_Month",
                        "Client_ID",         "Client_Name",      "Material_ID", "Material_Name",
                        "MaterialUnit_Name", "Material_Pattern", "Flow_Dest",   "NumOfDate",
                        "Flow_Num",          "Flow_Fee",         "Flow_Amt",    "Duty_Man",
                        "Flow_Status",       "Input_Man",        "Input_Date",  "Remark"},
            .fromJoined = {{"aClient", {"Client_Name"}},
                           {"aMaterial", {"Material_Name", "Material_Pattern"}},
                           {"cMaterialUnit", {"MaterialUnit_Name"}}},
            .computed = {yearText("Flow_Year", "Flow_Date"),
                         monthText("Flow_Month", "Flow_Date"),
                         {"Flow_Amt", "Flow_Num * Flow_Fee"}}};
}

ViewDescription stockMovementsView() {
    return {.name = "V_rJXCMemo",
            .base = "rJXCMemo",
            .joins = {goodsJoin(), goodsUnitJoin()},
            .columns = {"ListNo", "Biz_Date", "Material_ID", "Biz_Num", "Biz_Amt", "BillType_ID",
                        "BillType_Name", "Ku_Num", "Ku_Amt", "Material_Name", "MaterialUnit_Name",
                        "Material_Pattern"},
            .fromJoined = {{"aMaterial", {"Material_Name", "Material_Pattern"}},
                           {"cMaterialUnit", {"MaterialUnit_Name"}}},
            .otherNames = {{"BillType_ID", "BillType_Name"}},
            .words = {{"BillType_Name", "BillType_Name", {{"I", "入库"}}, "出库"}}};
}

} // namespace

// Eleven views in this order; only V_aMateStock is built from another description, so it follows
// every change made to V_aMateRemain.
QList<ViewDescription> stockViews() {
    return {goodsRemainView(),           goodsStockView(),   stockOnHandView(),   stockOnHandByLotView(),
            stockOnHandBySupplierView(), stockEntriesView(), closingStockView(),  resortDaysView(),
            stocktakingView(),           goodsFlowView(),    stockMovementsView()};
}

} // namespace schema
