/*
 * Describes the client receipt heads: one shared side built on first use, and the field list that
 * orders the grid and labels its columns.
 */
#include "finance/QryCome/QryComeSql.h"

namespace finance {

const HeadQuerySide& ReceiptHeadSide() {
    // A function-local static is built once, so the returned reference stays valid for every
    // caller.
    static const HeadQuerySide side{"V_aComeAmt", "ComeNo",   "Come_Type", "经营收入",
                                    "预收款",     "C_Seller", "VR"};
    return side;
}

// Tags: 1 picks a code, 2 is a date; numeric fields are numbers.
QList<QueryField> ReceiptHeadFields() {
    return {
        {"ComeNo", "序号"},
        {"Come_Type", "类别"},
        {"Come_Date", "来款日期", 2},
        {"ClientType_Name", "客户类别", 1},
        {"Client_Property", "客户属性"},
        {"Client_ID", "客户编号", 0, false},
        {"Client_Name", "客户", 1},
        {"C_Seller", "默认业务员"},
        {"Come_Amt", "来款金额"},
        {"CheQue_No", "支票号"},
        {"Invoice_No", "发票号"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Remark", "备注"},
    };
}

} // namespace finance
