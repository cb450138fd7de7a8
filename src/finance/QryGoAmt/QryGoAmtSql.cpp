/*
 * Describes the supplier payment side to the shared head query window: the view V_aGoAmt with its
 * key and type columns, and the field list in grid order.
 */
#include "finance/QryGoAmt/QryGoAmtSql.h"

namespace finance {

const HeadQuerySide& PaymentHeadSide() {
    // The static is built on the first call. Every later call returns the same object, so callers
    // may keep the reference.
    static const HeadQuerySide side{"V_aGoAmt", "GoNo", "Go_Type", "经营支出", "预付款", QString(), "W3"};
    return side;
}

// Tags: 1 picks a code, 2 is a date; numeric fields are numbers.
QList<QueryField> PaymentHeadFields() {
    // SupplierCom_Name and SupplyType_Name carry tag 1. Go_Date and Input_Date carry tag 2.
    return {
        {"GoNo", "付款编号"},
        {"Go_Type", "类别"},
        {"Go_Date", "付款日期", 2},
        {"Go_Amt", "付款金额"},
        {"SupplierCom_ID", "供应商编号"},
        {"SupplierCom_Name", "供应商", 1},
        {"CheQue_No", "支票号"},
        {"Invoice_No", "发票号"},
        {"S_Seller", "采购员"},
        {"SupplyType_Name", "供应商类别", 1},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Remark", "备注"},
    };
}

} // namespace finance
