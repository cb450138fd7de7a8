/*
 * Builds the SQL and column lists for the history popups and choosers. CurrentHistoryContext
 * snapshots the current unit, the database kind, the two price rights, the audit switches and the
 * display words. Each Build...List composes its SQL from the unit condition, an audit fragment, a
 * fixed condition and the caller's where. It then hands the columns to makeList, which drops
 * priced columns the right does not allow. The filter builders return fragments that begin with "
 * and " and end with a space, so they chain after each other and after these conditions.
 */
#include "codes/Histories/HistoriesSql.h"

#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "platform/db/SqlText.h"

#include <initializer_list>

namespace {

// A column of a list; priced columns show only with the list's price right.
struct Column {
    // The column name as it appears in the query result, kept as Latin-1 text and converted in
    // makeList.
    const char* field;
    QString caption;
    bool priced = false;
};

// Fields and captions are appended together, so they always have equal length. searchColumn is
// stored as given, while skipped priced columns shift later columns left. In every list here the
// priced columns come after the search column, so it still names the same column; adding a priced
// column before it would change that.
HistoryList makeList(const QString& sql, std::initializer_list<Column> columns, bool priceRight,
                     int searchColumn) {
    HistoryList list{sql, {}, {}, searchColumn};
    for (const Column& column : columns) {
        if (column.priced && !priceRight)
            continue;
        list.fields << QString::fromLatin1(column.field);
        list.captions << column.caption;
    }
    return list;
}

// On Firebird the unit is never looked up by the key it leads: that range
// holds every row of the unit, which the engine would read beside the goods,
// client or bill index that finds the rows wanted.
QString unitIs(const HistoryContext& c) {
    // The trailing space lets the audit fragments and the caller's filters, which start with " and
    // ", follow directly.
    return (c.firebird ? QStringLiteral("ComUnit_ID||''=") : QStringLiteral("ComUnit_ID=")) +
           db::quote(c.unitId) + " ";
}

// Both audit switches filter on this one state text; without a switch, lines of any state show.
const QString passed = QStringLiteral(" and Audit_State='通过' ");

QString stockInAudit(const HistoryContext& c) {
    return c.stockInAudit ? passed : QString();
}

QString outboundAudit(const HistoryContext& c) {
    return c.outboundAudit ? passed : QString();
}

// Sale prices also count lines whose audit state is the code "V".
QString salePriceAudit(const HistoryContext& c) {
    // Like the other audit fragments, it applies only when the outbound audit switch is on.
    return c.outboundAudit ? QStringLiteral(" and (Audit_State='V' or Audit_State='通过') ") : QString();
}

// "仓　库" is written with an ideographic space.
const QString storeCaption = QStringLiteral("仓　库");

} // namespace

// The context is rebuilt on each call, so a change of unit, rights or system parameters applies to
// the next list built.
HistoryContext CurrentHistoryContext() {
    HistoryContext c;
    c.unitId = TDBVar::state().CurComUnit_ID;
    c.firebird = IsFirebird();
    // P1 governs the cost prices of stock-in, order and purchase lists; P2 governs the prices of
    // outbound, sale, service and quotation lists.
    c.costPriceRight = TsOperator.P1;
    c.retailPriceRight = TsOperator.P2;
    // Each switch is on only for exactly "Y"; any other value, including empty, adds no audit
    // condition.
    c.stockInAudit = TSysPara.Need_InAudit == QLatin1String("Y");
    c.outboundAudit = TSysPara.NeedAudit == QLatin1String("Y");
    c.goodsWord = TSysPara.GoodsWord;
    c.makerWord = TSysPara.OriginWord;
    c.discountWord = TSysPara.DiscountWord;
    return c;
}

QString BuildGoodsFilter(const QString& materialId) {
    // Example: id A1 gives " and Material_ID=<quoted A1> ", ready to follow another fragment.
    return " and Material_ID=" + db::quote(materialId) + " ";
}

QString BuildClientHistoryFilter(const QString& clientId) {
    return " and Client_ID2=" + db::quote(clientId) + " ";
}

QString BuildSupplierHistoryFilter(const QString& supplierId) {
    return " and Supplier_Com=" + db::quote(supplierId) + " ";
}

QString BuildStockInHistoryFilter(const QString& materialId, const QString& storeId, bool ownEntries,
                                  const QString& operatorName) {
    QString filter = BuildGoodsFilter(materialId);
    // An empty store adds no store condition, so every store shows. The store part is written
    // first after the goods, and ListStockInLines looks for its exact text.
    if (!storeId.isEmpty())
        filter += " and StorePos_ID=" + db::quote(storeId) + " ";
    if (ownEntries)
        filter += " and Input_Man=" + db::quote(operatorName) + " ";
    return filter;
}

QString BuildStockOutHistoryFilter(const QString& materialId, const QString& storeId, bool ownEntries,
                                   bool ownSales, const QString& operatorName) {
    QString filter = BuildGoodsFilter(materialId);
    if (!storeId.isEmpty())
        filter += " and OStorePos_ID=" + db::quote(storeId) + " ";
    if (ownEntries)
        filter += " and Input_Man=" + db::quote(operatorName) + " ";
    // ownSales filters on Co_Seller and can apply together with the store and ownEntries
    // conditions.
    if (ownSales)
        filter += " and Co_Seller=" + db::quote(operatorName) + " ";
    return filter;
}

bool IsServiceGoodsId(const QString& materialId) {
    // The comparison is case-sensitive: "fw01" is not a service id, and an id shorter than two
    // characters never is.
    return materialId.left(2) == QLatin1String("FW");
}

HistoryList BuildOrderLinesList(const HistoryContext& c, const QString& where) {
    // select * fetches every view column, prices included; without the cost-price right only the
    // displayed price columns are dropped. No audit condition applies to order lines.
    return makeList(" select * from V_aInDent where " + unitIs(c) + where,
                    {{"Material_Name", c.goodsWord + "名称"},
                     {"Deliver_Date", "交货日期"},
                     {"SupplierCom_Name", "供应商"},
                     {"InDent_No", "订单号"},
                     {"In_Num", "采购数量"},
                     {"Unit_Price", "单 价", true},
                     {"In_Amt", "金   额", true},
                     {"Tax_Rate", "税率"},
                     {"In_Name", "经手人"}},
                    c.costPriceRight, 4);
}

HistoryList BuildStockInLinesList(const HistoryContext& c, const QString& where) {
    // Without the cost-price right, the select omits Unit_Price and In_Amt, matching the two
    // priced columns. Tax_Rate is fetched and shown in both cases.
    const QString select =
        c.costPriceRight
            ? " select Material_Name,M_Abbr,In_Date,InWare_No,iBillType_Name,Invoice_No,SupplierCom_Name,"
              "StorePos_Name,In_Num,Unit_Price,In_Amt,Batch_No,Valid_Date,In_Name,Tax_Rate from V_aAuditor "
              "where "
            : " select Material_Name,M_Abbr,In_Date,InWare_No,iBillType_Name,Invoice_No,SupplierCom_Name,"
              "StorePos_Name,In_Num,Batch_No,Valid_Date,In_Name,Tax_Rate from V_aAuditor where ";
    // " and In_Num<>0 " skips zero-quantity lines. The caller's where follows it, so it must begin
    // with " and ".
    return makeList(select + unitIs(c) + stockInAudit(c) + " and In_Num<>0 " + where +
                        " order by StorePos_ID ",
                    {{"Material_Name", c.goodsWord + "名称"},
                     {"M_Abbr", "简码"},
                     {"In_Date", "入库日期"},
                     {"InWare_No", "入库单号"},
                     {"iBillType_Name", "单据种类"},
                     {"Invoice_No", "票据号"},
                     {"SupplierCom_Name", "供应商"},
                     {"StorePos_Name", "仓库"},
                     {"In_Num", "数量"},
                     {"Unit_Price", "单 价", true},
                     {"In_Amt", "金   额", true},
                     {"Batch_No", "批 号"},
                     {"Valid_Date", "有效期"},
                     {"In_Name", "经手人"},
                     {"Tax_Rate", "税率"}},
                    c.costPriceRight, 2);
}

HistoryList BuildStockOutLinesList(const HistoryContext& c, const QString& where) {
    // The retail price right decides both this select and the two priced columns, so a right
    // without its columns cannot occur.
    const QString select =
        c.retailPriceRight
            ? " select Material_Name,M_Abbr,Create_Addr,PerOut_Date,OutBase_No ,oBillType_Name,Invoice_No,"
              "Client_Name,StorePos_Name,PerOut_Num,Out_UnitPrice,CurOut_Amt,Batch_No,Out_Name from "
              "V_aOutMemo "
              "where "
            : " select Material_Name,M_Abbr,Create_Addr,PerOut_Date,OutBase_No ,oBillType_Name,Invoice_No,"
              "Client_Name,StorePos_Name,PerOut_Num,Batch_No,Out_Name from V_aOutMemo where ";
    return makeList(select + unitIs(c) + outboundAudit(c) + " and PerOut_Num<>0 " + where +
                        " order by OStorePos_ID ",
                    {{"Material_Name", c.goodsWord + "名称"},
                     {"M_Abbr", "简码"},
                     {"Create_Addr", c.makerWord},
                     {"PerOut_Date", "出库日期"},
                     {"OutBase_No", "出库单号"},
                     {"oBillType_Name", "单据种类"},
                     {"Invoice_No", "票据号"},
                     {"Client_Name", " 客 户 "},
                     {"StorePos_Name", storeCaption},
                     {"PerOut_Num", "数量"},
                     {"Out_UnitPrice", "单 价", true},
                     {"CurOut_Amt", "金   额", true},
                     {"Batch_No", "批 号"},
                     {"Out_Name", "经手人"}},
                    c.retailPriceRight, 2);
}

HistoryList BuildSalePricesList(const HistoryContext& c, const QString& where) {
    // distinct collapses lines that repeat every selected value, and the newest sales come first.
    // Without the right, the price, discount and amount columns vanish from both select and
    // display.
    const QString select =
        c.retailPriceRight
            ? " select distinct oBillType_Name,PerOut_Date,OutBase_No ,Client_Name,StorePos_Name,PerOut_Num,"
              "Retail_Price, Out_Agio,Out_UnitPrice,CurOut_Amt,Out_Name from V_aOutMemo where "
            : " select distinct oBillType_Name,PerOut_Date,OutBase_No ,Client_Name,StorePos_Name,PerOut_Num,"
              "Out_Name from V_aOutMemo where ";
    return makeList(select + unitIs(c) + salePriceAudit(c) + " and PerOut_Num<>0 " + where +
                        " order by PerOut_Date DESC ",
                    {{"oBillType_Name", "单据种类"},
                     {"PerOut_Date", "出库日期"},
                     {"OutBase_No", "出库单号"},
                     {"Client_Name", " 客 户 "},
                     {"StorePos_Name", storeCaption},
                     {"PerOut_Num", "数量"},
                     {"Retail_Price", "销售价", true},
                     {"Out_Agio", "折扣", true},
                     {"Out_UnitPrice", "折后单价", true},
                     {"CurOut_Amt", "金   额", true},
                     {"Out_Name", "经手人"}},
                    c.retailPriceRight, 4);
}

HistoryList BuildPurchasePricesList(const HistoryContext& c, const QString& where) {
    // Unlike the stock-in lines list, Tax_Rate is priced here and missing from the select without
    // the right.
    const QString tail = unitIs(c) + stockInAudit(c) + " and In_Num<>0 " + where;
    // Without the cost-price right there is no price to order by.
    const QString sql =
        c.costPriceRight
            ? " select distinct iBillType_Name,In_Date,InWare_No ,SupplierCom_Name,StorePos_Name,In_Num,"
              "Unit_Price,In_Amt,In_Name,Tax_Rate from V_aAuditor where " +
                  tail + " order by Unit_Price "
            : " select distinct iBillType_Name,In_Date,InWare_No ,SupplierCom_Name,StorePos_Name,In_Num,"
              "In_Name from V_aAuditor where " +
                  tail + " order by In_Num ";
    return makeList(sql,
                    {{"iBillType_Name", "单据种类"},
                     {"In_Date", "入库日期"},
                     {"InWare_No", "入库单号"},
                     {"SupplierCom_Name", " 供应商 "},
                     {"StorePos_Name", "仓库"},
                     {"In_Num", "数量"},
                     {"Unit_Price", "单 价", true},
                     {"In_Amt", "金   额", true},
                     {"In_Name", "经手人"},
                     {"Tax_Rate", "税率", true}},
                    c.costPriceRight, 4);
}

HistoryList BuildServiceLinesList(const HistoryContext& c, const QString& where) {
    // No audit or zero-quantity condition applies to service lines; only CurOut_Amt depends on the
    // retail price right.
    const QString select =
        c.retailPriceRight
            ? " select Material_Name,PerOut_Date,OutBase_No,Invoice_No,CurOut_Amt from V_aOutMemo where "
            : " select Material_Name,PerOut_Date,OutBase_No,Invoice_No from V_aOutMemo where ";
    return makeList(select + unitIs(c) + where,
                    {{"Material_Name", "服务名称"},
                     {"PerOut_Date", "服务日期"},
                     {"OutBase_No", "业务单号"},
                     {"Invoice_No", "票据号"},
                     {"CurOut_Amt", "金   额", true}},
                    c.retailPriceRight, 3);
}

HistoryList BuildQuotationLinesList(const HistoryContext& c, const QString& where) {
    // select * with no audit condition. The discount column's caption comes from the configured
    // discount word.
    return makeList(" select * from V_aOutPrice where " + unitIs(c) + where,
                    {{"Material_Name", c.goodsWord + "名称"},
                     {"Client_Name", "客  户"},
                     {"Price_Date", "报价日期"},
                     {"Price_No", "报价单号"},
                     {"Out_Agio", c.discountWord},
                     {"Price_Num", "数量"},
                     {"UnitPrice", "单 价", true},
                     {"Sum_Amt", "金   额", true},
                     {"Price_Name", "负责人"},
                     {"oBizType_Name", "业务类型"},
                     {"ClientType_Name", "客户类别"}},
                    c.retailPriceRight, 4);
}

HistoryList BuildRepairLinesList(const HistoryContext&, const QString& where) {
    // Repair items of every unit. The item table holds neither the order
    // number nor the car and client columns of the list: its view adds the
    // order's.
    return makeList(" select * from V_bCarSubFix where 1=1 " + where + " order by Fix_ID ",
                    {{"Fix_ID", "编号"},
                     {"Fix_No", "报修单号"},
                     {"CarCom_Name", "所在单位"},
                     {"CarCom_Abbr", "简码"},
                     {"Client_IDF", "客户编号"},
                     {"SendCar_Man", "客 户"},
                     {"UpCar_Date", "报修日期"},
                     {"Car_Type", "车型"},
                     {"Car_No", "车牌号"},
                     {"Tel", "联系电话"}},
                    true, 4);
}

HistoryList BuildStockCheckLinesList(const HistoryContext& c, const QString& where) {
    // No right is applied, so every column shows, including stock and difference quantities.
    return makeList(" select * from V_aCheck where " + unitIs(c) + where + " order by StorePos_ID ",
                    {{"Material_Name", c.goodsWord + "名称"},
                     {"StorePos_Name", storeCaption},
                     {"Chk_Date", "盘点日期"},
                     {"Chk_No", "盘点单号"},
                     {"Remain_Num", "盘时库存"},
                     {"Chk_Num", "盘点数量"},
                     {"Odd_Num", "盈亏数量"},
                     {"Chk_Name", "经手人"}},
                    true, 4);
}

HistoryList BuildChineseRecipeHistoryList(const HistoryContext& c, const QString& materialId) {
    // The goods filter is built in after the unit condition. No column is priced, and the search
    // column is 1.
    return makeList(
        " select Recipe_No,Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Create_Addr,"
        "Do_Num,Usage,Remark,See_Date,Client_Name,DocSaid,Doctor_Name from V_gReciCn where " +
            unitIs(c) + BuildGoodsFilter(materialId),
        {{"Recipe_No", "  处方号 "},
         {"Material_ID", c.goodsWord + "编号"},
         {"Material_Name", c.goodsWord + "名称"},
         {"MaterialUnit_Name", "单位"},
         {"Material_Pattern", " 规格 "},
         {"Create_Addr", c.makerWord},
         {"Do_Num", " 剂量 "},
         {"Usage", " 用法/用量 "},
         {"Remark", " 备注 "},
         {"See_Date", "就诊日期"},
         {"Client_Name", " 姓名 "},
         {"DocSaid", "中医医嘱"},
         {"Doctor_Name", " 医师 "}},
        true, 1);
}

HistoryList BuildRecipeFeeHistoryList(const HistoryContext& c, const QString& materialId) {
    // Fee_Amt is not marked priced, so the fee shows whatever the operator's price rights.
    return makeList(
        " select Fee_No,Material_ID,Material_Name,Fee_Amt,Remark,See_Date,Client_Name,Doctor_Name "
        "from V_gReciFee where " +
            unitIs(c) + BuildGoodsFilter(materialId),
        {{"Fee_No", "  费用单号 "},
         {"Material_ID", c.goodsWord + "编号"},
         {"Material_Name", c.goodsWord + "名称"},
         {"Fee_Amt", " 金额 "},
         {"Remark", " 备注 "},
         {"See_Date", "就诊日期"},
         {"Client_Name", " 姓名 "},
         {"Doctor_Name", " 医师 "}},
        true, 1);
}

HistoryList BuildWesternRecipeHistoryList(const HistoryContext& c, const QString& materialId) {
    // Unit_Price is not marked priced, so it shows whatever the operator's price rights.
    return makeList(
        " select wRecipe_No,Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Create_Addr,"
        "Do_Num,Sum_Num,Usage,Unit_Price,Remark,See_Date,Client_Name,wDocSaid,Doctor_Name from "
        "V_gReciWest where " +
            unitIs(c) + BuildGoodsFilter(materialId),
        {{"wRecipe_No", " 处方号  "},
         {"Material_ID", c.goodsWord + "编号"},
         {"Material_Name", c.goodsWord + "名称"},
         {"MaterialUnit_Name", "单位"},
         {"Material_Pattern", "规格"},
         {"Create_Addr", c.makerWord},
         {"Do_Num", "剂量"},
         {"Sum_Num", "总剂量"},
         {"Usage", "服法(用法)"},
         {"Unit_Price", "单价 "},
         {"Remark", "备注"},
         {"See_Date", "就诊日期"},
         {"Client_Name", "姓名 "},
         {"wDocSaid", "西医医嘱"},
         {"Doctor_Name", "医师"}},
        true, 1);
}

HistoryList BuildStockInSlipList(const HistoryContext& c, const QString& where) {
    // No unit condition is added here; any unit restriction must come in the caller's where, which
    // must begin with " and ". The stock-in audit fragment follows it. distinct keeps one row per
    // distinct bill header, newest bill numbers first.
    return makeList(
        " select distinct iBillType_Name,In_Date,InWare_No,Invoice_No,SupplierCom_Name,In_Name,Chk_Man,"
        "Keep_Man,Acc_Man,Audit_Man,S_Seller,StorePos_Name,AmtMode_Name,InRemark from V_aAuditor where "
        "1=1 " +
            where + stockInAudit(c) + " order by InWare_No DESC ",
        {{"iBillType_Name", "单据种类"},
         {"In_Date", "入库日期"},
         {"InWare_No", "入库单号"},
         {"Invoice_No", "票据号"},
         {"SupplierCom_Name", "   供应商   "},
         {"In_Name", "经手人"},
         {"Chk_Man", "质检员"},
         {"Keep_Man", "保管员"},
         {"Acc_Man", " 会计 "},
         {"Audit_Man", "审核人"},
         {"S_Seller", "采购员"},
         {"StorePos_Name", "仓库"},
         {"AmtMode_Name", "付款方式"},
         {"InRemark", " 备注 "}},
        true, 3);
}

HistoryList BuildMedicalRecordList(const HistoryContext& c, const QString& where) {
    // The caller's where follows the unit condition, and the newest record numbers come first.
    return makeList(
        " select RecMedi_No,Recipe_No,wRecipe_No,IsFirst,Client_Name,Client_Abbr,Sex,Age,Post_Addr,"
        "Doctor_Name,See_Date from V_gRecHis where 1=1   and " +
            unitIs(c) + where + " order by RecMedi_No DESC ",
        {{"RecMedi_No", " 病历号 "},
         {"Recipe_No", "中医处方号"},
         {"wRecipe_No", "西医处方号"},
         {"IsFirst", "初/复诊"},
         {"Client_Name", " 姓名 "},
         {"Client_Abbr", "简码"},
         {"Sex", "性别"},
         {"Age", "年龄"},
         {"Post_Addr", " 住址 "},
         {"Doctor_Name", " 医师 "},
         {"See_Date", "就诊日期"}},
        true, 6);
}

HistoryList BuildRepairOrderList(const QString& where, int keyIndex) {
    // keyIndex 4 orders by Car_No, and any other value orders by Fix_No. keyIndex is also handed
    // to makeList as the search column. No unit or audit condition is added.
    return makeList(" select CurState,ClientType_Name,Fix_No,Car_No,Client_IDF,SendCar_Man,CarCom_Name,Tel,"
                    "UpCar_Date,Work_Man,Car_Type,Car_Color from V_bCarFix where 1=1 " +
                        where + (keyIndex == 4 ? " order by Car_No " : " order by Fix_No "),
                    {{"CurState", "状 态"},
                     {"ClientType_Name", "客户类别"},
                     {"Fix_No", "报修单号"},
                     {"Car_No", "车牌号"},
                     {"Client_IDF", "客户编号"},
                     {"SendCar_Man", "客  户"},
                     {"CarCom_Name", "所在单位"},
                     {"Tel", "联系电话"},
                     {"UpCar_Date", "报修日期"},
                     {"Work_Man", "施工人员"},
                     {"Car_Type", "车型"},
                     {"Car_Color", "车颜色"}},
                    true, keyIndex);
}

HistoryList BuildRepairCarList(const HistoryContext& c, const QString& where) {
    // Rows with a blank car number are excluded. distinct leaves one row per combination of car
    // and client columns, ordered by car number.
    return makeList(" select distinct Car_No,Car_Type,ClientType_Name,Client_IDF,SendCar_Man,CarCom_Name,"
                    "ClientType_ID from V_bCarFix where " +
                        unitIs(c) + " and Car_No<>'' " + where + " order by Car_No ",
                    {{"Car_No", "车牌号"},
                     {"Car_Type", "车 型"},
                     {"ClientType_Name", "客户类别"},
                     {"Client_IDF", "客户编号"},
                     {"SendCar_Man", "客  户"},
                     {"CarCom_Name", "所在单位"},
                     {"ClientType_ID", "类别编号"}},
                    true, 1);
}
