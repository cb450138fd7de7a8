/*
 * Describes the receipt ledger for the windows and the registration that use it.
 * `ReceiptLedgerSide` returns one function-local static, so every caller shares the same object,
 * built on the first call. `ReceiptLedgerFields` builds a new list on each call. `ReceiptBillText`
 * is the display rule the window applies to the bill-number column.
 */
#include "finance/QrySupplierGet/QrySupplierGetSql.h"

namespace finance {

const LedgerQuerySide& ReceiptLedgerSide() {
    // The members are positional: the view, the type key, the received amount, the salesman
    // column, the bill number, and further view, bill and code names. Last come the three
    // instances, whose names the registration binds windows under, and the false flag that the
    // payment side sets to true.
    static const LedgerQuerySide side{"V_aShouldGet",
                                      "EarnType_ID",
                                      "sReal_Amt",
                                      "Cs_Seller",
                                      "OutListNo",
                                      "V_aOutMemo",
                                      "OutBase_No",
                                      "CJ",
                                      "BY",
                                      "其它款项查询",
                                      {{"QrySupplierGetMemo_F", "实收明细查询"},
                                       {"QrySupplierGetOther_F", "其它款项查询"},
                                       {"QrySupplierGetLink_F", "关联业务明细"}},
                                      false};
    return side;
}

// Tags: 1 picks a code, 2 is a date; numeric fields are numbers.
QList<QueryField> ReceiptLedgerFields() {
    // The grid shows the columns in this order. The "Cs_Seller" entry is the field the window
    // hides when salesmen are not shown.
    return {
        {"GetOrder_ID", "序号"},         {"EarnType_Name", "收入类型", 1},
        {"OutListNo", "业务单号"},       {"ClientType_Name", "客户类别", 1},
        {"Client_Property", "客户属性"}, {"Get_ComName", "客户编号"},
        {"Client_Name", "客户", 1},      {"Cs_Seller", "业务员"},
        {"sGet_Date", "收款日期", 2},    {"sGet_Amt", "应收金额"},
        {"sReal_Amt", "实收金额"},       {"Rid_Amt", "抵消预收金额"},
        {"Odd_Amt", "预收余额"},         {"Remain_Amt", "欠款"},
        {"HandleMan", "经手人"},         {"GetCheQue_No", "发票号"},
        {"Input_Man", "录入人"},         {"Input_Date", "录入日期", 2},
        {"GetRemark", "备注"},
    };
}

QString ReceiptBillText(const QString& stored) {
    // The comparison trims first, so " -1 " also blanks. Any other text, including an empty one,
    // is returned untrimmed.
    return stored.trimmed() == QLatin1String("-1") ? QString() : stored;
}

} // namespace finance
