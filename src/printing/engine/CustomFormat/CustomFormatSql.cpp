/*
 * Builds the select statements behind custom-format printing, and picks each kind's template
 * folder, path, layout style and hidden fields. Each builder lists its columns as expression/alias
 * pairs and selectList turns them into a select list. Price pairs first pass through priceColumns
 * or zeroPricesAmong, which keep every alias but put 0 in place of the expression when the bill's
 * nonePrice is set. billOfUnit narrows bills to one unit's bill number. The price-tag statement
 * instead borrows the view and condition tail of the dialog's base statement. BuildCustomFormatSql
 * and CustomFormatFolder return an empty string for any kind they do not know.
 */
#include "printing/engine/CustomFormat/CustomFormatSql.h"

#include "platform/db/SqlText.h"

#include <utility>
#include <vector>

namespace printing {

namespace {

using Columns = std::vector<std::pair<const char*, const char*>>;

// "expression as \"alias\"" for each column, comma-separated; a price column
// gives 0 under its alias when prices are not printed.
QString selectList(const Columns& columns) {
    // Example: {"sum(Owe_Amt)", "欠款"} becomes sum(Owe_Amt) as "欠款", with the alias in SQL
    // identifier quotes. An empty list gives an empty string.
    QStringList list;
    for (const auto& [expression, alias] : columns)
        list << QString::fromUtf8(expression) + " as \"" + QString::fromUtf8(alias) + "\"";
    return list.join(", ");
}

// Returns either the list unchanged or a copy of the same length with "0" as every expression. A
// template bound to 零售价 then still finds its field and prints 0.
Columns priceColumns(const Columns& columns, bool nonePrice) {
    if (!nonePrice)
        return columns;
    Columns zeros;
    for (const auto& column : columns)
        zeros.push_back({"0", column.second});
    return zeros;
}

// The price and amount columns among the outbound line's other columns: an
// operator without the price right must not read a cost or wholesale price
// through a template either.
Columns zeroPricesAmong(const Columns& columns, bool nonePrice) {
    // Matches by alias, not by expression. Example: with nonePrice set, {"Cost_Price", "进货价"}
    // becomes {"0", "进货价"}, while 运输方式 or 车型 keep their column. Order and length are kept.
    static const QStringList priced{"运费", "进货价", "默认零售价", "最低售价", "批发价", "刷卡费", "发票费"};
    Columns result;
    for (const auto& column : columns)
        result.push_back(nonePrice && priced.contains(QString::fromUtf8(column.second))
                             ? std::pair<const char*, const char*>{"0", column.second}
                             : column);
    return result;
}

// Built once on the first call and shared by every outbound statement. The sum() entries add up
// the grouped lines, while Out_UnitPrice and Retail_Price are grouping columns.
const Columns& outboundPrices() {
    static const Columns columns = {
        {"Out_UnitPrice", "出库单价"},   {"sum(Sell_Amt)", "零售金额"},    {"sum(FitPrice)", "优惠额"},
        {"sum(CurOut_Amt)", "销售金额"}, {"sum(In_Amt)", "成本额"},        {"sum(Profit_Amt)", "利润额"},
        {"Retail_Price", "零售价"},      {"sum(OShould_Amt)", "应收金额"}, {"sum(OReal_Amt)", "实收金额"},
        {"sum(Owe_Amt)", "欠款"},
    };
    return columns;
}

// The inbound statement has no grouping, so these are plain line columns.
const Columns& inboundPrices() {
    static const Columns columns = {
        {"Unit_Price", "单价"},     {"In_Amt", "入库金额"},        {"Should_Amt", "应付金额"},
        {"Real_Amt", "实付金额"},   {"Owe_Amt", "欠款"},           {"Job_Price", "批发价"},
        {"Retail_Price", "零售价"}, {"UnitPrice_Tax", "含税单价"}, {"InTax_Amt", "含税金额"},
    };
    return columns;
}

// The unit's rows of the bill: each unit numbers its own bills, so two units
// may hold the same number.
QString billOfUnit(const QString& numberColumn, const CustomFormatBill& bill) {
    // Both values pass through db::quote. Example: bill X1 of unit 2 gives OutBase_No=<quoted X1>
    // and ComUnit_ID=<quoted 2>.
    return numberColumn + "=" + db::quote(bill.billNo) + " and ComUnit_ID=" + db::quote(bill.comUnitId);
}

} // namespace

QString BuildCustomOutboundSql(const CustomFormatBill& bill) {
    const Columns head = {
        {"min(RowNo)", "行号"},
        {"PerOut_Date", "出库日期"},
        {"OutBase_No", "出库单号"},
        {"Material_ID", "商品编号"},
        {"SelfDef_No", "自设编号"},
        {"Material_Name", "商品名称"},
        {"MaterialUnit_Name", "单位"},
        {"Material_Pattern", "规格型号"},
        {"Create_Addr", "产地"},
        {"StorePos_Name", "仓库"},
        {"ClientType_Name", "客户类型"},
        {"Client_Name", "客户名称"},
        {"Tel", "客户电话"},
        {"Mobile", "客户手机"},
        {"Post_Addr", "客户地址"},
        {"sum(PerOut_Num)", "出库数量"},
        {"Out_Agio", "折扣"},
    };
    const Columns tail = {
        {"sum(TrafficFee)", "运费"},
        {"TrafficMode_Name", "运输方式"},
        {"Invoice_No", "票据号"},
        {"Row_Remark", "行备注"},
        {"Co_Seller", "业务员"},
        {"MaterialBigType_Name", "大类"},
        {"MaterialTinyType_Name", "小类"},
        {"MidType_Name", "中类"},
        {"Bar_No", "条码号"},
        {"OutRemark", "备注"},
        {"Chk_Man", "质检员"},
        {"Keep_Man", "保管员"},
        {"Acc_Man", "会计"},
        {"Check_Man", "复核员"},
        {"AmtMode_Name", "付款方式"},
        {"oBizType_Name", "业务类型"},
        {"Out_Name", "经手人"},
        {"Leaguer_Card", "会员卡号"},
        {"Batch_No", "批号"},
        {"Create_Date", "生产日期"},
        {"Valid_Date", "有效期至"},
        {"Authorize_No", "批准文号"},
        {"Audit_Date", "审核日期"},
        {"Face_Quali", "外观质量"},
        {"Protect_Month", "保质期"},
        {"Pack_Num", "包装数量"},
        {"ReagentType_Name", "剂型"},
        {"Cost_Price", "进货价"},
        {"RefPrice", "默认零售价"},
        {"Lowest_Amt", "最低售价"},
        {"Job_Price", "批发价"},
        {"IS_InVoice", "是否开票"},
        {"Car_Type", "车型"},
        {"Car_No", "车牌号"},
        {"Car_KM", "维修里程"},
        {"sum(CardFee)", "刷卡费"},
        {"sum(InvoiceFee)", "发票费"},
    };
    // Every head and tail column that is not a sum() must appear here, and so must Out_UnitPrice
    // and Retail_Price from the price list. A plain column added to head or tail without an entry
    // here leaves a non-aggregated column outside the group by.
    static const char* const groupBy =
        "PerOut_Date, OutBase_No, Material_ID, SelfDef_No, Material_Name, MaterialUnit_Name, "
        "Material_Pattern, "
        "Create_Addr, StorePos_Name, ClientType_Name, Client_Name, Tel, Mobile, Post_Addr, Out_UnitPrice, "
        "Retail_Price, Out_Agio, TrafficMode_Name, Invoice_No, Row_Remark, Co_Seller, MaterialBigType_Name, "
        "MaterialTinyType_Name, MidType_Name, Bar_No, OutRemark, Chk_Man, Keep_Man, Acc_Man, Check_Man, "
        "AmtMode_Name, oBizType_Name, Out_Name, Leaguer_Card, Batch_No, Create_Date, Valid_Date, "
        "Authorize_No, "
        "Audit_Date, Face_Quali, Protect_Month, Pack_Num, ReagentType_Name, Cost_Price, RefPrice, "
        "Lowest_Amt, "
        "Job_Price, IS_InVoice, Car_Type, Car_No, Car_KM";
    // Columns run head, prices, tail. PerOut_Num<>0 leaves out lines of zero quantity, and the
    // print-item filter of bill.items narrows the rest. The order by uses the alias 行号, that is
    // min(RowNo), so merged rows print in the order of their first line.
    return "select " + selectList(head) + ", " + selectList(priceColumns(outboundPrices(), bill.nonePrice)) +
           ", " + selectList(zeroPricesAmong(tail, bill.nonePrice)) + " from V_aOutMemo where " +
           billOfUnit("OutBase_No", bill) + " and PerOut_Num<>0 " + TDBVar::BuildPrintItemFilter(bill.items) +
           ") group by " + QString::fromUtf8(groupBy) + " order by \"行号\";";
}

// Returns one row per line of v_aAuditor. The tail goes out as written, so with nonePrice set only
// the inboundPrices columns turn to 0.
QString BuildCustomInboundSql(const CustomFormatBill& bill) {
    const Columns head = {
        {"In_Date", "入库日期"},          {"InWare_No", "入库单号"},     {"Material_ID", "商品编号"},
        {"SelfDef_No", "自设编号"},       {"Material_Name", "商品名称"}, {"MaterialUnit_Name", "单位"},
        {"Material_Pattern", "规格型号"}, {"Create_Addr", "产地"},       {"StorePos_Name", "仓库"},
        {"SupplierCom_Name", "供应商"},   {"In_Num", "入库数量"},
    };
    const Columns tail = {
        {"AmtMode_Name", "付款方式"}, {"In_Name", "经手人"},       {"iBizType_Name", "业务类型"},
        {"InRemark", "说明"},         {"Invoice_No", "票据号"},    {"Row_Remark", "行备注"},
        {"Pack_Num", "包装数量"},     {"Bar_No", "条码号"},        {"Batch_No", "批号"},
        {"Valid_Date", "有效期至"},   {"Create_Date", "生产日期"}, {"ReagentType_Name", "剂型"},
        {"Face_Quali", "外观质量"},   {"Chk_Conclu", "验收结论"},  {"Chk_Man", "质检员"},
        {"Keep_Man", "保管员"},       {"Acc_Man", "会计"},         {"Buy_Man", "采购员"},
    };
    return "select " + selectList(head) + ", " + selectList(priceColumns(inboundPrices(), bill.nonePrice)) +
           ", " + selectList(tail) + " from v_aAuditor where " + billOfUnit("InWare_No", bill) + ";";
}

QString BuildCustomPriceTagSql(const QString& baseSql) {
    const Columns columns = {
        {"Material_ID", "商品号"},
        {"Material_Name", "商品名称"},
        {"MaterialUnit_Name", "计量单位"},
        {"Material_Pattern", "规格型号"},
        {"Retail_Price", "零售价"},
        {"Job_Price", "批发价"},
        {"Bar_No", "商品条码"},
        {"Create_Addr", "产地"},
        {"Gen_Name", "通用名称"},
        {"SelfDef_No", "自设编号"},
        {"MaterialBigType_Name", "大类"},
        {"MidType_Name", "中类"},
        {"MaterialTinyType_Name", "小类"},
    };
    // Picks the view by searching the base statement's text: V_aMateSel first, then V_aAuditor,
    // else v_aMaterial. Example: "select * from V_aAuditor where X" gives view V_aAuditor and tail
    // " where X".
    QString view = " v_aMaterial ";
    if (baseSql.contains(" V_aMateSel"))
        view = " V_aMateSel ";
    else if (baseSql.contains(" V_aAuditor "))
        view = " V_aAuditor ";
    // Everything from the first " where " on is reused, including any order by after it. A base
    // without " where " reads the whole view.
    const qsizetype where = baseSql.indexOf(" where ");
    const QString tail = where < 0 ? QString() : baseSql.mid(where);
    return "select " + selectList(columns) + " from " + view + tail + "; ";
}

QString BuildCustomFormatSql(const QString& kind, const CustomFormatBill& bill, const QString& baseSql) {
    if (kind == "出库单")
        return BuildCustomOutboundSql(bill);
    if (kind == "入库单")
        return BuildCustomInboundSql(bill);
    if (kind == "价签")
        return BuildCustomPriceTagSql(baseSql);
    return {};
}

QString CustomFormatFolder(const QString& kind) {
    if (kind == "出库单")
        return QStringLiteral("RptOut");
    if (kind == "入库单")
        return QStringLiteral("RptIn");
    if (kind == "价签")
        return QStringLiteral("RptPrice");
    return {};
}

QString CustomFormatTemplatePath(const QString& programFolder, const QString& kind) {
    // programFolder is joined without an added separator. Example: "P/" and 出库单 give
    // P/RptOut/出库单.er.
    return programFolder + CustomFormatFolder(kind) + "/" + kind + ".er";
}

QChar CustomFormatStyleChar(const QString& kind) {
    return kind == "价签" ? QChar('D') : QChar('R');
}

// Only product kind '4' keeps the car columns; '1', '3' and '5' keep 剂型. Example: product kind '4'
// hides 剂型 on both bill kinds but keeps the outbound car columns. Price tags never hide anything.
QStringList CustomFormatHiddenFields(const QString& kind, QChar productKind) {
    QStringList hidden;
    if (kind == "出库单" && productKind != '4')
        hidden << "车型"
               << "车牌号"
               << "维修里程";
    if ((kind == "出库单" || kind == "入库单") && productKind != '1' && productKind != '3' &&
        productKind != '5')
        hidden << "剂型";
    return hidden;
}

} // namespace printing
