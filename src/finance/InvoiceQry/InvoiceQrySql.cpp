/*
 * Defines the two list sides as function-local statics, so each is built once on first use and the
 * windows can keep references to it. The field lists are rebuilt at each call, with captions drawn
 * from the system parameters. The show-all SQL reuses the query window's builder with both
 * condition arguments empty, keeping only the unit and the caller's fixed where.
 */
#include "finance/InvoiceQry/InvoiceQrySql.h"

#include "core/records/SysPara.h"
#include "documents/QueryWindow/QueryWindowSql.h"

namespace finance {

const InvoiceQuerySide& SaleInvoiceSide() {
    // The values follow InvoiceQuerySide's order: base SQL, line, bill, price, group-count field,
    // item caption, entry caption. On the sales side the item caption and entry caption differ.
    static const InvoiceQuerySide side{"select * from V_aSaleInvoice where 1=1",
                                       "Order_ID",
                                       "OutBase_No",
                                       "Out_UnitPrice",
                                       "Client_Name",
                                       "修改开票信息",
                                       "修改销售开票信息"};
    return side;
}

const InvoiceQuerySide& BuyInvoiceSide() {
    // The purchase side counts groups by Material_ID, where the sales side counts by Client_Name.
    // Its item caption and entry caption are the same text.
    static const InvoiceQuerySide side{"select * from V_aBuyInvoice where 1=1",
                                       "List_No",
                                       "InWare_No",
                                       "Unit_Price",
                                       "Material_ID",
                                       "修改采购开票信息",
                                       "修改采购开票信息"};
    return side;
}

QList<QueryField> SaleInvoiceFields() {
    // GoodsWord prefixes the goods captions, so a word W gives the captions W号 and W名称.
    const QString goods = TSysPara.GoodsWord;
    // An empty SellerTitle falls back to 业务员.
    const QString seller = TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle;
    return {
        {"InVoice_Type", "开票类型"},       {"OutBase_No", "出库单号"},
        {"Client_Name", "客户名称", 1},     {"Co_Seller", seller},
        {"Material_ID", goods + "号"},      {"Material_Name", goods + "名称", 1},
        {"Material_Pattern", "规格型号"},   {"PerOut_Date", "出库日期", 2},
        {"PerOut_Num", "出库数量"},         {"Out_UnitPrice", "销售单价"},
        {"CurOut_Amt", "销售金额"},         {"InVoice_Num", "开票数量"},
        {"Back_Amt", "回款金额"},           {"InVoice_Date", "开票日期", 2},
        {"InvoiceState", "开票状态"},       {"RowNo", "行号"},
        {"Sale_InVoiceNo", "发票号"},       {"InVoice_Man", "开票人"},
        {"Back_AmtDates", "回款日期"},      {"Remark", "备注"},
        {"Client_ID", "客户编号"},          {"Client_Property", "客户属性"},
        {"ClientType_Name", "客户类别", 1}, {"Out_Name", "出库经手人"},
        {"Order_ID", "出库序号"},
    };
}

QList<QueryField> BuyInvoiceFields() {
    const QString goods = TSysPara.GoodsWord;
    return {
        {"InVoice_Type", "开票类型"},
        {"InWare_No", "入库单号"},
        {"InvoiceState", "开票状态"},
        {"SupplierCom_Name", "供应商", 1},
        {"RowNo", "行号"},
        {"Material_ID", goods + "号"},
        {"Material_Name", goods + "名称", 1},
        {"Material_Pattern", "规格型号"},
        {"InVoice_Num", "开票数量"},
        {"Back_Amt", "付款金额"},
        {"InVoice_Date", "开票日期", 2},
        {"Sale_InVoiceNo", "发票号"},
        {"InVoice_Man", "开票人"},
        {"Back_AmtDates", "付款日期"},
        {"In_Date", "入库日期", 2},
        {"In_Num", "入库数量"},
        {"Unit_Price", "入库单价"},
        {"In_Amt", "入库金额"},
        {"In_Name", "入库经手人"},
        {"Remark", "备注"},
        {"List_No", "序号"},
        {"SupplierCom_ID", "供应商编号"},
    };
}

QString BuildInvoiceShowAllSql(const QString& baseSql, const QString& unit, const QString& fixedWhere) {
    // The two empty arguments drop the composed conditions. The unit and fixedWhere still limit
    // the rows.
    return BuildQueryWindowSql(baseSql, unit, {}, {}, fixedWhere);
}

} // namespace finance
