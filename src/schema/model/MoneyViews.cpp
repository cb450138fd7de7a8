/*
 * Describes six views over receivables, payables, money received and paid, the daily cash table
 * and sales prizes as data, which moneyViews returns in a fixed order. Each description names a
 * base table, its joins, the view's column list and which columns come from which joined table,
 * plus any computed expressions, renamed base columns and code words. A join marked sameUnit also
 * matches the unit, and one with no columns, like cComUnit's, joins on the unit alone.
 */
#include "schema/model/ViewModel.h"

namespace schema {

namespace {

// The client type is the receivable's client's, so it is joined through the
// client row rather than on a column of the receivable.
ViewDescription shouldGetView() {
    // A join pair of one name matches that column on both sides; a second name is the column it is
    // matched with, so aClient's Client_ID meets the receivable's Get_ComName and cClientType's
    // column meets aClient.ClientType_ID. Odd_Amt is the real amount less Rid_Amt for earn type 4
    // and 0 otherwise: 100 and 20 give 80. Remain_Amt with sGet_Amt 150, sReal_Amt 100 and Rid_Amt
    // 20 is 150 - 100 + 20 = 70.
    return {.name = "V_aShouldGet",
            .base = "aShouldGet",
            .joins = {{"cEarnType", {{"EarnType_ID"}}},
                      {.table = "aClient", .on = {{"Client_ID", "Get_ComName"}}, .sameUnit = true},
                      {"cClientType", {{"ClientType_ID", "aClient.ClientType_ID"}}},
                      {.table = "cComUnit", .on = {}, .sameUnit = true}},
            .columns = {"ComUnit_ID", "GetOrder_ID",     "Get_ComName",     "GetCheQue_No", "OutListNo",
                        "Cs_Seller",  "Client_Property", "sGet_Date",       "Input_Date",   "Input_Man",
                        "sGet_Amt",   "GetRemark",       "ComUnit_Name",    "RidMark",      "Rid_Amt",
                        "ComeNo",     "Odd_Amt",         "ClientType_Name", "EarnType_ID",  "EarnType_Name",
                        "sReal_Amt",  "Remain_Amt",      "HandleMan",       "Client_Name"},
            .fromJoined = {{"aClient", {"Client_Property", "Client_Name"}},
                           {"cComUnit", {"ComUnit_Name"}},
                           {"cClientType", {"ClientType_Name"}},
                           {"cEarnType", {"EarnType_Name"}}},
            .emptyDatesAsNull = {"sGet_Date"},
            .computed = {{"Odd_Amt", "case when EarnType_ID = 4 then (sReal_Amt - Rid_Amt) else 0 end"},
                         {"Remain_Amt", "(sGet_Amt - sReal_Amt + Rid_Amt)"}}};
}

// The payable twin of V_aShouldGet, with Rid_Amt2 and pay type 5: pReal_Amt 150 and Rid_Amt2 10
// give Odd_Amt 140, and sPay_Amt 200 then leaves Remain_Amt 200 - 150 + 10 = 60.
ViewDescription supplierPayView() {
    return {.name = "V_aSupplierPay",
            .base = "aSupplierPay",
            .joins = {{"cPayType", {{"PayType_ID"}}},
                      {.table = "cSupplierCom", .on = {{"SupplierCom_ID", "Supplier_Com"}}, .sameUnit = true},
                      {.table = "cComUnit", .on = {}, .sameUnit = true}},
            .columns = {"ListNo",    "Supplier_Com", "SupplierCom_Name", "GoNo",         "RidMark2",
                        "Rid_Amt2",  "Input_Date",   "Input_Man",        "sPay_Date",    "Odd_Amt",
                        "CheQue_No", "sPay_Amt",     "pReal_Amt",        "Remain_Amt",   "ComUnit_ID",
                        "SupRemark", "ComUnit_Name", "PayType_ID",       "PayType_Name", "HandleMan",
                        "InListNo"},
            .fromJoined = {{"cSupplierCom", {"SupplierCom_Name"}},
                           {"cComUnit", {"ComUnit_Name"}},
                           {"cPayType", {"PayType_Name"}}},
            .emptyDatesAsNull = {"Input_Date", "sPay_Date"},
            .computed = {{"Odd_Amt", "case when PayType_ID = 5 then (pReal_Amt - Rid_Amt2) else 0 end"},
                         {"Remain_Amt", "(sPay_Amt - pReal_Amt + Rid_Amt2)"}}};
}

// As in V_aShouldGet, the client type comes through the client row.
ViewDescription comeAmtView() {
    // Come_Type is shown through words: code A and code B each map to the listed word, read from
    // the base column of the same name.
    return {.name = "V_aComeAmt",
            .base = "aComeAmt",
            .joins = {{.table = "aClient", .on = {{"Client_ID"}}, .sameUnit = true},
                      {"cClientType", {{"ClientType_ID", "aClient.ClientType_ID"}}}},
            .columns = {"ComUnit_ID", "ComeNo", "Client_ID", "Client_Name", "Come_Date", "Come_Amt",
                        "CheQue_No", "Invoice_No", "Input_Man", "Input_Date", "Remark", "C_Seller",
                        "ClientType_Name", "Client_Property", "Come_Type"},
            .fromJoined = {{"aClient", {"Client_Name", "C_Seller", "Client_Property"}},
                           {"cClientType", {"ClientType_Name"}}},
            .words = {{"Come_Type", "Come_Type", {{"A", "经营收入"}, {"B", "预收款"}}, ""}}};
}

// The supply type is the supplier's, joined through the supplier row.
ViewDescription goAmtView() {
    // The mirror of V_aComeAmt for money paid out, with Go_Type mapped the same way and the
    // supplier's name and seller taken from cSupplierCom.
    return {.name = "V_aGoAmt",
            .base = "aGoAmt",
            .joins = {{.table = "cSupplierCom", .on = {{"SupplierCom_ID"}}, .sameUnit = true},
                      {"cSupplyType", {{"SupplyType_ID", "cSupplierCom.SupplyType_ID"}}}},
            .columns = {"ComUnit_ID", "GoNo", "SupplierCom_ID", "SupplierCom_Name", "Go_Date", "Go_Amt",
                        "CheQue_No", "Invoice_No", "Input_Man", "Input_Date", "Remark", "S_Seller",
                        "SupplyType_Name", "Modify_Date", "Go_Type"},
            .fromJoined = {{"cSupplierCom", {"SupplierCom_Name", "S_Seller"}},
                           {"cSupplyType", {"SupplyType_Name"}}},
            .words = {{"Go_Type", "Go_Type", {{"A", "经营支出"}, {"B", "预付款"}}, ""}},
            .emptyDatesAsNull = {"Modify_Date"}};
}

// The daily cash report reuses this table: each row is a day, stored as text
// in Get_ComName.
ViewDescription dailyShouldGetView() {
    // There are no joins: otherNames shows sShouldGet_Amt as Get_Amt, sGet_Amt as Pay_Amt and
    // sSurplusGet_Amt as BussCount, while Remain_Amt is computed from the base names, so 500 and
    // 320 give 180. dateOf builds MoneyDay from the text in Get_ComName.
    return {.name = "V_r_ShouldGet",
            .base = "r_ShouldGet",
            .columns = {"MoneyDay", "Get_Amt", "Pay_Amt", "Remain_Amt", "BussCount"},
            .otherNames = {{"Get_Amt", "sShouldGet_Amt"},
                           {"Pay_Amt", "sGet_Amt"},
                           {"BussCount", "sSurplusGet_Amt"}},
            .computed = {dateOf("MoneyDay", "Get_ComName"), {"Remain_Amt", "(sShouldGet_Amt - sGet_Amt)"}}};
}

// goodsJoin and goodsUnitJoin supply the aMaterial and cMaterialUnit joins the fromJoined entries
// read. SellAmt is the unit price times the quantity, so 12.5 and 4 give 50.
ViewDescription salePrizeView() {
    return {.name = "V_rSalePrize",
            .base = "rSalePrize",
            .joins = {goodsJoin(),
                      {.table = "aClient", .on = {{"Client_ID"}}, .sameUnit = true},
                      goodsUnitJoin()},
            .columns = {"ComUnit_ID",        "ListNo",           "C_Seller",      "PerOut_Date",
                        "sGet_Date",         "Client_ID",        "Material_ID",   "PerOut_Num",
                        "Out_UnitPrice",     "SellAmt",          "Tax_Amt",       "Cost_Amt",
                        "DeDuct_Amt",        "Award_Amt",        "Forfeit_Amt",   "Real_Amt",
                        "Back_Amt",          "Pay_Amt",          "Seller_Sign",   "Leader_Sign",
                        "Give_Date",         "IsFixAmt",         "Deposit_Amt",   "Remark",
                        "Input_Man",         "Input_Date",       "Material_Name", "Client_Name",
                        "MaterialUnit_Name", "Material_Pattern", "Mate_PrizePer", "Mate_PrizeFix"},
            .fromJoined = {{"aMaterial", {"Material_Name", "Material_Pattern"}},
                           {"aClient", {"Client_Name"}},
                           {"cMaterialUnit", {"MaterialUnit_Name"}}},
            .emptyDatesAsNull = {"Give_Date"},
            .computed = {{"SellAmt", "Out_UnitPrice * PerOut_Num"}}};
}

} // namespace

QList<ViewDescription> moneyViews() {
    // Callers receive the views in this order: receivables, payables, money in, money out, daily
    // cash, sales prizes.
    return {shouldGetView(), supplierPayView(),    comeAmtView(),
            goAmtView(),     dailyShouldGetView(), salePrizeView()};
}

} // namespace schema
