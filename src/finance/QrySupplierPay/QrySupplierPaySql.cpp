/*
 * Describes the payment ledger for the windows and the registration that use it. The side is one
 * function-local static, built on the first call and shared by every caller. The field list is
 * rebuilt on each call.
 */
#include "finance/QrySupplierPay/QrySupplierPaySql.h"

namespace finance {

const LedgerQuerySide& PaymentLedgerSide() {
    // Positional like the receipt side. The empty salesman column means this ledger has none, and
    // the final flag is true where the receipt side has false.
    static const LedgerQuerySide side{"V_aSupplierPay",
                                      "PayType_ID",
                                      "pReal_Amt",
                                      QString(),
                                      "InListNo",
                                      "V_aAuditor",
                                      "InWare_No",
                                      "CI",
                                      "BZ",
                                      "其它支出款项查询",
                                      {{"QrySupplierPayMemo_F", "实付明细查询"},
                                       {"QrySupplierPayOther_F", "其它支出款项查询"},
                                       {"QrySupplierPayLink_F", "关联实付业务明细"}},
                                      true};
    return side;
}

// Tags: 1 picks a code, 2 is a date; numeric fields are numbers. The
// supplier's code is neither shown nor offered; it carries the row count.
QList<QueryField> PaymentLedgerFields() {
    // The grid shows the columns in this order. "ComUnit_ID" and "ComUnit_Name" are listed here
    // but are always hidden by the payment window.
    return {
        {"ListNo", "序号"},
        {"PayType_Name", "支出类型", 1},
        {"SupplierCom_Name", "往来单位", 1},
        {"InListNo", "业务单号"},
        {"sPay_Date", "付款日期", 2},
        {"sPay_Amt", "应付金额"},
        {"pReal_Amt", "实付金额"},
        {"CheQue_No", "支票号"},
        {"Rid_Amt2", "抵消预付金额"},
        {"RidMark2", "是否抵消预付"},
        {"Odd_Amt", "预付余额"},
        {"Remain_Amt", "欠款"},
        {"GoNo", "付款编号"},
        {"HandleMan", "经手人"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"SupRemark", "备注"},
        {"Supplier_Com", "供应商编号", 0, false},
        {"ComUnit_ID", "单位编号"},
        {"ComUnit_Name", "单位名称"},
    };
}

} // namespace finance
