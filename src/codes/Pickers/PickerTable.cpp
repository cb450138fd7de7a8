/*
 * Holds the table of popup pickers and turns one of its rows into a shown popup. A PickerRow gives
 * a name and variant, the popup kind, the table whose editor the code popup reaches, a statement
 * with {markers}, its columns, a search column, and whether typed text opens the popup.
 * FindPickerRow takes the variant PickerVariant picks from TSysPara and returns the matching row.
 * BuildPickerSql fills the statement's markers in one pass, and PickerCaptions fills the caption
 * words. ShowPickerRow then sets crTable and calls the code or list popup with the results. The
 * rows are built once, on the first call to PickerRows.
 */
#include "codes/Pickers/PickerTable.h"

#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "documents/Lookups.h"
#include "platform/db/SqlText.h"

#include <QHash>

namespace {

// The last field of each row. textUsed opens the popup with the caller's typed text as its
// starting search; textIgnored opens it with none, whatever was typed.
constexpr bool textUsed = true;
constexpr bool textIgnored = false;

// A code table of the code popup: id and name, searched by id, its editor
// reached through crTable.
PickerRow pickerCodeTable(const char* name, const char* table, const char* statement, PickerColumn id,
                          PickerColumn title, bool usesText) {
    // Each code table has no variant, exactly the two columns given, and search column 1. Its
    // table name is stored in TCodeResult.crTable when the row is shown.
    return {name, {}, PopupKind::Code, table, statement, {id, title}, 1, usesText};
}

// A list of the distinct values of one field.
PickerRow pickerDistinctValues(const char* name, const char* statement, PickerColumn column, bool usesText) {
    // These rows carry no editor table, so showing one leaves TCodeResult.crTable as an earlier
    // popup set it. Each has the single given column and search column 1.
    return {name, {}, PopupKind::List, {}, statement, {column}, 1, usesText};
}

// The seven columns every client row begins with, in the same order as pickerClientSelect selects
// them. The {seller} caption becomes TSysPara.SellerTitle in PickerCaptions.
const QList<PickerColumn> pickerClientColumns = {
    {"Client_ID", "客户编号"}, {"Client_Name", "     客 户     "}, {"Leaguer_Card", "会员卡号"},
    {"C_Abbr", "简码"},        {"ClientType_Name", "客户类别"},    {"ClientType_ID", "类别编号"},
    {"C_Seller", "{seller}"},
};
// In the car variant these follow the car columns, matching the order in which that row selects
// their fields.
const QList<PickerColumn> pickerClientContactColumns = {
    {"Tel", "  电话  "}, {"Post_Addr", "   地 址   "}, {"Mobile", "  手机  "}};
// Shown only in the "car" variant of PickClient, which PickerVariant picks when ProductKind is
// '4'.
const QList<PickerColumn> pickerCarColumns = {{"Car_No", "车牌号"}, {"Car_Type", "车型"}};

// Ends with a comma so each client row can append further fields. PickClientForEdit, which appends
// none, chops the comma off.
const char* const pickerClientSelect =
    " select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller,";
// The caller's condition goes in at {where}, ahead of the status test. {clientRows} then adds the
// rights and audit conditions from BuildClientRowsFilter("XC", "XE").
const char* const pickerClientTail =
    " from V_aClient where 1=1 {where} and Code_Status='使用' {clientRows} order by Client_ID";
// {supplierRows} adds the audit condition, which is empty unless suppliers must be audited.
const char* const pickerSupplierTail =
    " from V_cSupplierCom where 1=1 {where} and Code_Status='使用' {supplierRows} order by SupplierCom_ID";
// Has no trailing comma and is used whole, with pickerSupplierTail directly after it.
const char* const pickerSupplierSelect =
    " select SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,ClientType_Name,Supplier_Level";
// Selects nine fields while pickerSupplierTypeColumns lists seven, so ClientType_Name and
// Supplier_Level are read without a column of their own.
const char* const pickerSupplierTypeSelect =
    " select "
    "SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,SupplyType_Name,Province_Name,SupplySelf_ID,"
    "ClientType_Name,Supplier_Level";
// Six columns, one for each field of pickerSupplierSelect and in the same order.
const QList<PickerColumn> pickerSupplierColumns = {
    {"SupplierCom_ID", "编号"}, {"SupplierCom_Name", "供应商"},    {"csPay_EndDays", "付款期限(天)"},
    {"S_Abbr", "简码"},         {"ClientType_Name", "供应商级别"}, {"Supplier_Level", "类别编号"},
};
// The columns of the "supplyType" variants of PickSupplier and PickSupplierForEdit, which
// PickerVariant picks when UseSupplyType is "Y".
const QList<PickerColumn> pickerSupplierTypeColumns = {
    {"SupplierCom_ID", "序号"},        {"SupplierCom_Name", "供应商"},
    {"csPay_EndDays", "付款期限(天)"}, {"S_Abbr", "简码"},
    {"SupplyType_Name", "供应商类别"}, {"Province_Name", "省份"},
    {"SupplySelf_ID", "供应商编号"},
};

// Each name and variant pair occurs once, so FindPickerRow never meets two candidates and the row
// order does not matter to it. Rows whose statement lacks {where} drop the caller's condition,
// since only markers present are filled. These are the colour, repair mode, balance mode and earn
// type tables, PickOperator, PickOperatorGroup, the supplier payments and the table-name lists.
QList<PickerRow> makePickerRows() {
    // PickGoodsSplitPrice has {where} in both halves of its union, and fillPickerMarkers puts the
    // caller's condition into each. PickRecipeBatch limits batches to the current unit through
    // {unitColumn}={unit}. PickSupplierPayment uses {unit} alone and ignores the condition
    // although it takes typed text. PickGoodsMaker has no "1=1", so its {where} follows the
    // Create_Addr test directly. PickUnpaidOutboundBill, though a list popup, still sets crTable.
    QList<PickerRow> rows;
    // Code tables in the code popup.
    rows << pickerCodeTable("PickPaymentMode", "cAmtMode",
                            " select * from cAmtMode where 1=1 {where} order by AmtMode_ID",
                            {"AmtMode_ID", "编号"}, {"AmtMode_Name", "付款方式"}, textIgnored)
         << pickerCodeTable("PickBusinessType", "coBizType",
                            " select * from coBizType where 1=1 {where} order by oBizType_ID",
                            {"oBizType_ID", "编号"}, {"oBizType_Name", "业务类型"}, textIgnored)
         << pickerCodeTable("PickTrafficMode", "cTrafficMode",
                            " select * from cTrafficMode where 1=1 {where} order by TrafficMode_ID",
                            {"TrafficMode_ID", "编号"}, {"TrafficMode_Name", "运输方式"}, textIgnored)
         << pickerCodeTable("PickCardType", "cCardType",
                            " select * from cCardType where 1=1 {where} order by CardType_ID",
                            {"CardType_ID", "编号"}, {"CardType_Name", "卡 别"}, textUsed)
         << pickerCodeTable("PickReagentType", "cReagentType",
                            " select * from cReagentType where 1=1 {where} order by ReagentType_ID",
                            {"ReagentType_ID", "编号"}, {"ReagentType_Name", "剂 型"}, textIgnored)
         << pickerCodeTable("PickGoodsColor", "cColor", " select * from cColor where 1=1  order by Color_ID",
                            {"Color_ID", "编号"}, {"Color_Name", "颜 色"}, textUsed)
         << pickerCodeTable("PickFixMode", "cFixMode",
                            " select * from cFixMode where 1=1 order by FixMode_ID ", {"FixMode_ID", "编号"},
                            {"FixMode_Name", "维修方式"}, textUsed)
         << pickerCodeTable("PickBalanceMode", "cBalanceMode",
                            " select * from cBalanceMode where 1=1 order by BalanceMode_ID ",
                            {"BalanceMode_ID", "编号"}, {"BalanceMode_Name", "结算方式"}, textUsed)
         << pickerCodeTable("PickMateKind", "cMateKind",
                            " select * from cMateKind where 1=1 {where} order by MateKind_ID ",
                            {"MateKind_ID", "编号"}, {"MateKind_Name", "商品分类"}, textUsed)
         << pickerCodeTable("PickSelfDefKind", "cSelfDefKind",
                            " select * from cSelfDefKind where 1=1 {where} order by SelfDefKind_ID ",
                            {"SelfDefKind_ID", "编号"}, {"SelfDefKind_Name", "自设分类"}, textUsed)
         << pickerCodeTable("PickMediKind", "cMediKind",
                            " select * from cMediKind where 1=1 {where} order by MediKind_ID ",
                            {"MediKind_ID", "编号"}, {"MediKind_Name", "药品分类"}, textUsed)
         << pickerCodeTable("PickClientType", "cClientType",
                            " select ClientType_ID,ClientType_Name from cClientType where 1=1 {where} order "
                            "by ClientType_ID",
                            {"ClientType_ID", "客户类别编号"}, {"ClientType_Name", "客户类别"}, textUsed)
         << pickerCodeTable("PickSupplyType", "cSupplyType",
                            " select * from cSupplyType where 1=1 {where} order by SupplyType_ID",
                            {"SupplyType_ID", "供应商类别编号"}, {"SupplyType_Name", "供应商类别"}, textUsed)
         << pickerCodeTable("PickGoodsUnit", "cMaterialUnit",
                            " select * from cMaterialUnit where 1=1 {where} order by MaterialUnit_ID",
                            {"MaterialUnit_ID", "编号"}, {"MaterialUnit_Name", "单位"}, textUsed)
         << pickerCodeTable("PickPayType", "cPayType",
                            " select * from cPayType where 1=1 {where} order by PayType_ID ",
                            {"PayType_ID", "支出类型编号"}, {"PayType_Name", "支出类型"}, textUsed)
         << pickerCodeTable("PickEarnType", "cEarnType",
                            " select * from cEarnType where 1=1 order by EarnType_ID ",
                            {"EarnType_ID", "收入类型编号"}, {"EarnType_Name", "收入类型"}, textUsed);

    // Partners, staff, stores and the other code popups.
    rows << PickerRow{"PickClient",
                      {},
                      PopupKind::Code,
                      "aClient",
                      QString(pickerClientSelect) + "Tel,Post_Addr,Mobile" + pickerClientTail,
                      pickerClientColumns + pickerClientContactColumns,
                      4,
                      textIgnored}
         << PickerRow{"PickClient",
                      "car",
                      PopupKind::Code,
                      "aClient",
                      QString(pickerClientSelect) + "Car_No,Car_Type,Tel,Post_Addr,Mobile" + pickerClientTail,
                      pickerClientColumns + pickerCarColumns + pickerClientContactColumns,
                      4,
                      textIgnored}
         << PickerRow{"PickClientWithPersonalData",
                      {},
                      PopupKind::Code,
                      "aClient",
                      QString(pickerClientSelect) +
                          "Tel,Post_Addr,PostNo,Mobile,Sex,CertifiType_ID,IDcard,Client_Com,Metier_ID,"
                          "EduDegree_ID" +
                          pickerClientTail,
                      pickerClientColumns + QList<PickerColumn>{{"Tel", "  电话  "},
                                                                {"Post_Addr", "   地 址   "},
                                                                {"PostNo", "邮编"},
                                                                {"Mobile", "  手机  "},
                                                                {"Sex", "性别"},
                                                                {"CertifiType_ID", "证件类别"},
                                                                {"IDcard", "证件号码"},
                                                                {"Client_Com", "工作单位"},
                                                                {"Metier_ID", "职业"},
                                                                {"EduDegree_ID", "学历"}},
                      4,
                      textIgnored}
         << PickerRow{"PickSupplier",
                      {},
                      PopupKind::Code,
                      "cSupplierCom",
                      QString(pickerSupplierSelect) + pickerSupplierTail,
                      pickerSupplierColumns,
                      4,
                      textIgnored}
         << PickerRow{"PickSupplier",
                      "supplyType",
                      PopupKind::Code,
                      "cSupplierCom",
                      QString(pickerSupplierTypeSelect) + pickerSupplierTail,
                      pickerSupplierTypeColumns,
                      4,
                      textIgnored}
         << PickerRow{"PickStaff",
                      {},
                      PopupKind::Code,
                      "aStuff",
                      " select Stuff_ID,Stuff_Name,Stuff_Abbr,Stuff_No,Duty from aStuff where 1=1 {where} "
                      "order by Stuff_ID",
                      {{"Stuff_ID", "序号"},
                       {"Stuff_Name", "员工姓名"},
                       {"Stuff_Abbr", "简码"},
                       {"Stuff_No", "员工工号"},
                       {"Duty", "职务"}},
                      4,
                      textIgnored}
         << PickerRow{"PickStore",
                      {},
                      PopupKind::Code,
                      "aStorePos",
                      " select * from V_aStorePos  where 1=1 {where}{serviceStore} order by StorePos_ID",
                      {{"StorePos_ID", "仓库编号"}, {"StorePos_Name", "仓 库"}, {"StorePos_Abbr", "简码"}},
                      3,
                      textIgnored}
         << PickerRow{"PickWarePosition",
                      {},
                      PopupKind::Code,
                      {},
                      " select distinct Ware_No from aMaterial where 1=1 and Ware_No<>''  {where} order by "
                      "Ware_No ",
                      {{"Ware_No", "柜组/货位"}},
                      1,
                      textUsed}
         << PickerRow{"PickGoodsGroupName",
                      {},
                      PopupKind::Code,
                      "aMateGroup",
                      " select distinct MateGroup_Name from aMateGroup where 1=1 {where}",
                      {{"MateGroup_Name", " 组名称 "}},
                      1,
                      textUsed};

    // Code tables in the list popup.
    rows << PickerRow{"PickOperator",
                      {},
                      PopupKind::List,
                      {},
                      " select * from sOperator where 1=1  order by Operator_ID",
                      {{"Operator_ID", "操作员编号"}, {"Operator_Name", "操作员"}},
                      1,
                      textUsed}
         << PickerRow{"PickOperatorWithGroup",
                      {},
                      PopupKind::List,
                      {},
                      " select * from V_sOperator where 1=1 {where} order by Operator_ID",
                      {{"Operator_ID", "操作员编号"},
                       {"Operator_Name", "操作员"},
                       {"Group_Name", "操作员组"}},
                      1,
                      textUsed}
         << PickerRow{"PickOperatorGroup",
                      {},
                      PopupKind::List,
                      {},
                      " select * from sGroup  where 1=1  order by Group_ID",
                      {{"Group_ID", "操作员组编号"}, {"Group_Name", "操作员组"}},
                      1,
                      textUsed}
         << PickerRow{"PickOutboundBillType",
                      {},
                      PopupKind::List,
                      {},
                      " select * from coBillType where 1=1 {where} order by oBillType_ID",
                      {{"oBillType_ID", "编号"}, {"oBillType_Name", "单据种类"}},
                      1,
                      textIgnored}
         << PickerRow{"PickInboundBillType",
                      {},
                      PopupKind::List,
                      {},
                      " select * from ciBillType where 1=1 {where} order by iBillType_ID",
                      {{"iBillType_ID", "编号"}, {"iBillType_Name", "单据种类"}},
                      1,
                      textIgnored}
         << PickerRow{"PickCertificateType",
                      {},
                      PopupKind::List,
                      {},
                      " select CertifiType_ID,CertifiType_Name from cCertifiType where 1=1 {where} order by "
                      "CertifiType_ID",
                      {{"CertifiType_ID", "编号"}, {"CertifiType_Name", "证件类型"}},
                      1,
                      textUsed}
         << PickerRow{"PickCompanyUnit",
                      {},
                      PopupKind::List,
                      {},
                      " select * from cComUnit where 1=1 {where} order by ComUnit_ID",
                      {{"ComUnit_ID", "单位编号"}, {"ComUnit_Name", "单位名称"}, {"Com_Abbr", "简码"}},
                      3,
                      textIgnored}
         << PickerRow{"PickCity",
                      {},
                      PopupKind::List,
                      {},
                      " select * from V_cCity where 1=1 {where} order by City_ID ",
                      {{"City_ID", "城市编号"},
                       {"City_Name", "城 市"},
                       {"Province_ID", "省份编号"},
                       {"Province_Name", "省 份"},
                       {"City_Abbr", "城市简码"}},
                      5,
                      textIgnored}
         << PickerRow{"PickGoodsBigType",
                      {},
                      PopupKind::List,
                      {},
                      " select MaterialBigType_ID,MaterialBigType_Name from cMaterialBigType where 1=1 "
                      "{where} order by MaterialBigType_ID ",
                      {{"MaterialBigType_ID", "大类编号"}, {"MaterialBigType_Name", "大类"}},
                      1,
                      textUsed}
         << PickerRow{"PickGoodsMidType",
                      {},
                      PopupKind::List,
                      {},
                      " select * from V_cMidType where 1=1 {where} order by MidType_ID ",
                      {{"MidType_ID", "中类编号"},
                       {"MidType_Name", "中　类"},
                       {"MaterialBigType_ID", "大类编号"},
                       {"MaterialBigType_Name", "大　类"}},
                      2,
                      textUsed}
         << PickerRow{"PickGoodsTinyType",
                      {},
                      PopupKind::List,
                      {},
                      " select * from V_cMaterialTinyType where 1=1 {where} order by "
                      "MaterialBigType_ID,MaterialTinyType_ID ",
                      {{"MaterialTinyType_ID", "小类编号"},
                       {"MaterialTinyType_Name", "小类"},
                       {"MaterialBigType_ID", "大类编号"},
                       {"MaterialBigType_Name", "大类"}},
                      1,
                      textUsed}
         << PickerRow{"PickGoodsTinyType",
                      "fourDir",
                      PopupKind::List,
                      {},
                      " select * from V_cMaterialTinyType where 1=1 {where} order by "
                      "MaterialBigType_ID,MidType_ID,MaterialTinyType_ID ",
                      {{"MaterialTinyType_ID", "小类编号"},
                       {"MaterialTinyType_Name", "小 类"},
                       {"MaterialBigType_ID", "大类编号"},
                       {"MaterialBigType_Name", "大 类"},
                       {"MidType_ID", "中类编号"},
                       {"MidType_Name", "中 类"}},
                      1,
                      textUsed};

    // Lists of distinct values.
    rows
        << pickerDistinctValues("PickOutboundSeller",
                                " select distinct Co_Seller from aOutMemo where 1=1 {where} and "
                                "Co_Seller<>'' order by Co_Seller",
                                {"Co_Seller", "{seller}"}, textIgnored)
        << pickerDistinctValues(
               "PickRecipeDoctor",
               " select distinct Dr_Man from gRecipe where 1=1 {where} and Dr_Man<>'' order by Dr_Man",
               {"Dr_Man", "医生姓名"}, textIgnored)
        << pickerDistinctValues("PickRecipePatient",
                                " select distinct Sick_Name from gRecipe where 1=1 {where} and Sick_Name<>'' "
                                "order by Sick_Name",
                                {"Sick_Name", "病人姓名"}, textIgnored)
        << pickerDistinctValues("PickRecipeChecker",
                                " select distinct Audit_Man from gRecipe where 1=1 {where} and Audit_Man<>'' "
                                "order by Audit_Man",
                                {"Audit_Man", "审方人"}, textIgnored)
        << pickerDistinctValues(
               "PickRecipeDispenser",
               " select distinct Send_Man from gRecipe where 1=1 {where} and Send_Man<>'' order by Send_Man",
               {"Send_Man", "发药员"}, textIgnored)
        << pickerDistinctValues("PickClientProperty",
                                " select distinct Client_Property from aClient where 1=1 {where} and "
                                "Client_Property<>'' order by Client_Property",
                                {"Client_Property", "客户属性"}, textUsed)
        << pickerDistinctValues(
               "PickClientSeller",
               " select distinct C_Seller from aClient where 1=1 {where} and C_Seller<>'' order by C_Seller",
               {"C_Seller", "{seller}"}, textUsed)
        << pickerDistinctValues(
               "PickGoodsModel",
               " select distinct Material_Pattern from aMaterial where 1=1 {where} order by Material_Pattern",
               {"Material_Pattern", "规格型号"}, textUsed)
        << pickerDistinctValues("PickGoodsMaker",
                                " select distinct Create_Addr from aMaterial where Create_Addr<>'' {where} "
                                "order by Create_Addr",
                                {"Create_Addr", "{origin}"}, textIgnored)
        // A worker of a settlement stays listed however the list is narrowed:
        // the condition and the typed search reach only the sub-repair part.
        // A sub-repair line without a worker must not empty the first part
        // ("not in" over a null matches nothing).
        << pickerDistinctValues(
               "PickRepairWorker",
               " select distinct Fix_Man from bSettle where 1=1 and Fix_Man<>''  and Fix_Man not in (select "
               "Fix_Man from bCarSubFix where Fix_Man is not null)  union all select distinct Fix_Man from "
               "bCarSubFix where 1=1 and Fix_Man<>'' {where}",
               {"Fix_Man", "维修人"}, textIgnored);

    // Record choosers.
    rows << PickerRow{"PickClientForEdit",
                      {},
                      PopupKind::List,
                      {},
                      QString(pickerClientSelect).chopped(1) +
                          " from V_aClient where 1=1 {where} and Code_Status='使用' {clientEditRows}  order "
                          "by Client_ID",
                      pickerClientColumns,
                      4,
                      textIgnored}
         << PickerRow{"PickSupplierForEdit",
                      {},
                      PopupKind::List,
                      {},
                      QString(pickerSupplierSelect) + pickerSupplierTail,
                      pickerSupplierColumns,
                      4,
                      textIgnored}
         << PickerRow{"PickSupplierForEdit",
                      "supplyType",
                      PopupKind::List,
                      {},
                      QString(pickerSupplierTypeSelect) + pickerSupplierTail,
                      pickerSupplierTypeColumns,
                      4,
                      textIgnored}
         << PickerRow{"PickCarPreOrder",
                      {},
                      PopupKind::List,
                      {},
                      " select CarPre_No,CarPre_Date,Buy_Name,Car_Status,Car_Type from bCarPre where 1=1 "
                      "{where} order by CarPre_No",
                      {{"CarPre_No", "订车单号"},
                       {"CarPre_Date", "订车日期"},
                       {"Buy_Name", "购车人"},
                       {"Car_Status", "颜色"},
                       {"Car_Type", "车型"}},
                      3,
                      textIgnored}
         << PickerRow{"PickClientVisit",
                      {},
                      PopupKind::List,
                      {},
                      " select List_No,Client_ID,Client_Name,Visit_Mode,Visit_Man,Visit_Date from "
                      "V_aClientVisit where 1=1 {where} order by List_No",
                      {{"List_No", "序号"},
                       {"Client_ID", "客户编号"},
                       {"Client_Name", "客户名称"},
                       {"Visit_Mode", "回访方式"},
                       {"Visit_Man", "回访人"},
                       {"Visit_Date", "回访日期"}},
                      3,
                      textIgnored}
         << PickerRow{"PickTrainingRecord",
                      {},
                      PopupKind::List,
                      {},
                      " select * from gTrainRec where 1=1 {where} order by ListNo",
                      {{"ListNo", "序号"},
                       {"Begin_Time", "开始时间"},
                       {"End_Time", "结束时间"},
                       {"Teach_Man", "授课人"},
                       {"Join_Man", "参加人员"},
                       {"Train_Content", "培训内容"}},
                      2,
                      textIgnored}
         << PickerRow{"PickUnqualifiedDrugRecord",
                      {},
                      PopupKind::List,
                      {},
                      " select * from V_gNotQuaMedi where 1=1 {where} order by ListNo",
                      {{"ListNo", "序号"},
                       {"Material_ID", "药品编号"},
                       {"Material_Name", "药品名称"},
                       {"Chk_Date", "检验时间"},
                       {"Chk_Man", "检验人"},
                       {"Material_Num", "不合格数量"}},
                      2,
                      textIgnored}
         << PickerRow{"PickStorageConditionRecord",
                      {},
                      PopupKind::List,
                      {},
                      " select * from V_gStoreRec where 1=1 {where} order by ListNo",
                      {{"ListNo", "序号"},
                       {"Mark_Date", "登记日期"},
                       {"StorePos_Name", "仓  库"},
                       {"M_Temprt", "上午温度"},
                       {"M_Humid", "上午相对湿度"}},
                      2,
                      textIgnored}
         << PickerRow{"PickEquipmentRecord",
                      {},
                      PopupKind::List,
                      {},
                      " select * from gEquipment where 1=1 {where} order by ListNo",
                      {{"ListNo", "序号"},
                       {"Equipment_Name", "设备名称"},
                       {"Pattern", "规格型号"},
                       {"Factory_Name", "生产厂家"},
                       {"Duty_Man", "责任人"}},
                      2,
                      textIgnored}
         << PickerRow{"PickSupplierPayment",
                      {},
                      PopupKind::List,
                      {},
                      " select * from V_aSupplierPay where ComUnit_ID = {unit}  order by ListNo",
                      {{"ListNo", "序号"},
                       {"SupplierCom_Name", "往来单位"},
                       {"sPay_Date", "付款日期"},
                       {"InListNo", "业务单号"},
                       {"pReal_Amt", "实收金额"},
                       {"CheQue_No", "支票号"},
                       {"PayType_Name", "支出类型"},
                       {"HandleMan", "经手人"}},
                      2,
                      textUsed}
         << PickerRow{"PickUnpaidOutboundBill",
                      {},
                      PopupKind::List,
                      "OutBaseNo",
                      " select OutBase_No,PerOut_Date,OShould_Amt,OReal_Amt,OShould_Amt-OReal_Amt as "
                      "Own_Amt,Out_Name from aOutMemo where 1=1  and RowNo=1 {where} and "
                      "OShould_Amt<>OReal_Amt and OShould_Amt<>0  order by OutBase_No",
                      {{"OutBase_No", "业务单号"},
                       {"PerOut_Date", "业务日期"},
                       {"OShould_Amt", "应收金额"},
                       {"OReal_Amt", "实收金额"},
                       {"Own_Amt", "欠 款"},
                       {"Out_Name", "经手人"}},
                      1,
                      textUsed}
         << PickerRow{"PickRecipeBatch",
                      {},
                      PopupKind::List,
                      {},
                      " select Material_ID,Material_Name,Batch_No,Pre_RetailPrice from V_aAuditor where 1=1 "
                      "{where} and In_Num>Out_Num and {unitColumn}={unit} order by Batch_No",
                      {{"Material_ID", "编号"},
                       {"Material_Name", "名称"},
                       {"Batch_No", "批号"},
                       {"Pre_RetailPrice", "预定零售价"}},
                      3,
                      textUsed}
         << PickerRow{"PickGoodsSplitPrice",
                      {},
                      PopupKind::List,
                      {},
                      " select Material_ID,Material_Name,Mid_Unit as Cur_Unit,Mid_RetailPrice as Cur_Price "
                      "from aMaterial where 1=1 {where} union select Material_ID,Material_Name,Tiny_Unit as "
                      "Cur_Unit,Tiny_RetailPrice as Cur_Price from aMaterial where 1=1 {where}",
                      {{"Material_ID", "{goods}编号"},
                       {"Material_Name", "{goods}名称"},
                       {"Cur_Unit", "计量单位"},
                       {"Cur_Price", "零售价"}},
                      1,
                      textUsed};

    // The table-name picker's own lists, named after their table.
    const auto twoColumns = [](const char* table, const char* statement, PickerColumn id,
                               PickerColumn title) {
        // Each table-name list takes its table as the picker name, with no variant, the two
        // columns given, search column 1 and the typed text.
        return PickerRow{table, {}, PopupKind::List, {}, statement, {id, title}, 1, textUsed};
    };
    // Among these lists only cProvince has three columns, search column 3 and ignores typed text.
    // It also selects its fields by name rather than with *.
    rows << twoColumns("cProductType", " select * from cProductType  where 1=1  order by ProductType_ID ",
                       {"ProductType_ID", "产品型号"}, {"ProductType_Name", "产品型号"})
         << PickerRow{"cProvince",
                      {},
                      PopupKind::List,
                      {},
                      " select Province_ID,Province_Abbr,Province_Name from cProvince  where 1=1  order by "
                      "Province_ID",
                      {{"Province_ID", "省份编号"}, {"Province_Name", "省份名称"}, {"Province_Abbr", "简码"}},
                      3,
                      textIgnored}
         << twoColumns("cEnrollment", " select * from cEnrollment  where 1=1  order by Enrollment_ID",
                       {"Enrollment_ID", "入会情况编号"}, {"Enrollment_Name", "入会情况"})
         << twoColumns("cEduDegree", " select * from cEduDegree  where 1=1  order by EduDegree_ID",
                       {"EduDegree_ID", "教育程度编号"}, {"EduDegree_Name", "教育程度"})
         << twoColumns("cMetier", " select * from cMetier  where 1=1  order by Metier_ID",
                       {"Metier_ID", "职业编号"}, {"Metier_Name", "职业名称"})
         << twoColumns("cFamilyStructrue",
                       " select * from cFamilyStructrue  where 1=1  order by FamilyStructrue_ID",
                       {"FamilyStructrue_ID", "家庭结构编号"}, {"FamilyStructrue_Name", "家庭结构"})
         << twoColumns("cFamilyMInclude",
                       " select * from cFamilyMInclude  where 1=1  order by FamilyMInclude_ID",
                       {"FamilyMInclude_ID", "家庭月收入编号"}, {"FamilyMInclude_Name", "家庭月收入"});
    // PickerRows keeps this list for the rest of the run. The rows themselves therefore never
    // depend on TSysPara; only the variant lookup, the marker values and the caption words do.
    return rows;
}

// The logged-in operator as the own-row conditions name him.
QString pickerOperatorLiteral() {
    // Only the first 10 characters of the operator's name are used, then quoted. The own-row
    // conditions compare Input_Man1 and C_Seller with this text.
    return db::quote(TsOperator.Operator_Name.left(10));
}

// Fills the markers of a template in one pass, so a condition that holds
// marker-like text is left as it is.
QString fillPickerMarkers(const QString& text, const QHash<QString, QString>& values) {
    // Copies the text up to each marker, then either the marker's value or, for an unknown name,
    // the marker unchanged. Example: "a {where} b {x}" with only where set to " and k=1" gives "a
    // and k=1 b {x}".
    QString result;
    qsizetype from = 0;
    while (true) {
        // The close brace is sought only from the open brace on, so a "}" before any "{" is copied
        // as plain text.
        const qsizetype open = text.indexOf('{', from);
        const qsizetype close = open < 0 ? -1 : text.indexOf('}', open);
        // A "{" with no "}" after it ends the scan, and the rest, brace included, is appended
        // after the loop.
        if (close < 0)
            break;
        // The name is everything between the braces, so "{a{b}" looks up "a{b", finds nothing and
        // is copied whole.
        const auto value = values.constFind(text.mid(open + 1, close - open - 1));
        if (value == values.constEnd()) {
            // Copies from the last stop through the closing brace, leaving the unknown marker in
            // place.
            result += text.mid(from, close + 1 - from);
        } else {
            // Copies the text before the brace, then the value in place of the whole marker.
            result += text.mid(from, open - from);
            result += *value;
        }
        // Resumes after the closing brace, so each marker is visited once and a value is never
        // scanned again.
        from = close + 1;
    }
    // Whatever follows the last marker is appended unchanged; a text without markers comes back
    // whole.
    return result + text.mid(from);
}

} // namespace

// Built on the first call and kept for the program's life. The language makes that initialisation
// run once, and the pointers FindPickerRow returns into the list stay valid.
const QList<PickerRow>& PickerRows() {
    static const QList<PickerRow> rows = makePickerRows();
    return rows;
}

// ProductKind '4' picks the client rows with car fields, UseSupplyType "Y" the supply-type
// supplier rows, and FourDir "Y" the tiny-type list that also shows middle types. Every other
// name, PickClientForEdit included, and every other parameter value gives the empty variant.
QString PickerVariant(const QString& name) {
    if (name == QLatin1String("PickClient"))
        return TSysPara.ProductKind == QChar('4') ? QStringLiteral("car") : QString();
    if (name == QLatin1String("PickSupplier") || name == QLatin1String("PickSupplierForEdit"))
        return TSysPara.UseSupplyType == QLatin1String("Y") ? QStringLiteral("supplyType") : QString();
    if (name == QLatin1String("PickGoodsTinyType"))
        return TSysPara.FourDir == QLatin1String("Y") ? QStringLiteral("fourDir") : QString();
    return {};
}

// Matches the name and the current variant exactly. It returns null when no row has both, for
// example for an unknown name.
const PickerRow* FindPickerRow(const QString& name) {
    const QString variant = PickerVariant(name);
    for (const PickerRow& row : PickerRows()) {
        if (row.name == name && row.variant == variant)
            return &row;
    }
    return nullptr;
}

// Each right the operator passes adds its own condition, and both can apply together. Example:
// passing XC but not XE, with ClientMustAudit "Y", gives the Input_Man1 condition on the quoted
// operator name followed by the Audit_CState condition. Passing neither with auditing off gives an
// empty filter.
QString BuildClientRowsFilter(const QString& enteredByCode, const QString& sellerCode) {
    QString filter;
    if (TDBVar::CheckRight(enteredByCode))
        filter += " and Input_Man1=" + pickerOperatorLiteral() + " ";
    if (TDBVar::CheckRight(sellerCode))
        filter += " and C_Seller=" + pickerOperatorLiteral() + " ";
    if (TSysPara.ClientMustAudit == QLatin1String("Y"))
        filter += QStringLiteral(" and Audit_CState='通过' ");
    return filter;
}

// Empty unless suppliers must be audited, so unaudited suppliers are hidden only then.
QString BuildSupplierRowsFilter() {
    return TSysPara.SupplierMustAudit == QLatin1String("Y") ? QStringLiteral(" and Audit_SState='通过' ")
                                                            : QString();
}

// With HideFWItem "Y", the store with id '-1' is left out of the store picker; otherwise nothing
// is added.
QString BuildServiceStoreFilter() {
    return TSysPara.HideFWItem == QLatin1String("Y") ? QStringLiteral(" and StorePos_ID<>'-1' ") : QString();
}

// A blank or all-space id gives no condition. Any other id goes in quoted as given, untrimmed, so
// leading or trailing spaces stay part of the compared value.
QString BuildProvinceFilter(const QString& provinceId) {
    if (provinceId.trimmed().isEmpty())
        return {};
    return " and Province_ID = " + db::quote(provinceId) + "  ";
}

// Only {where} is always supplied. The other values are worked out only when the row's own
// statement holds their marker, so rights are checked and parameters read just for rows that use
// them. A marker inside where does not count, because needs() looks only at the statement.
// PickClient's {clientRows} uses rights XC and XE, while PickClientForEdit's {clientEditRows} uses
// XB and XD.
QString BuildPickerSql(const PickerRow& row, const QString& where) {
    QHash<QString, QString> values{{"where", where}};
    const auto needs = [&](const char* marker) { return row.statement.contains(QLatin1String(marker)); };
    if (needs("{unit}"))
        values["unit"] = db::quote(TDBVar::state().CurComUnit_ID);
    if (needs("{unitColumn}"))
        values["unitColumn"] = TDBVar::UnitColumn();
    if (needs("{clientRows}"))
        values["clientRows"] = BuildClientRowsFilter("XC", "XE");
    if (needs("{clientEditRows}"))
        values["clientEditRows"] = BuildClientRowsFilter("XB", "XD");
    if (needs("{supplierRows}"))
        values["supplierRows"] = BuildSupplierRowsFilter();
    if (needs("{serviceStore}"))
        values["serviceStore"] = BuildServiceStoreFilter();
    return fillPickerMarkers(row.statement, values);
}

// Field names in column order. The popup receives them one for one with the captions from
// PickerCaptions.
QStringList PickerFields(const PickerRow& row) {
    QStringList fields;
    for (const PickerColumn& column : row.columns)
        fields << column.field;
    return fields;
}

QStringList PickerCaptions(const PickerRow& row) {
    // Captions may name {seller}, {goods} and {origin}, and fillPickerMarkers swaps in the current
    // words while leaving all other text as it is. Example: "{goods}名称" with the goods word W
    // becomes W followed by "名称".
    const QHash<QString, QString> words{
        {"seller", TSysPara.SellerTitle}, {"goods", TSysPara.GoodsWord}, {"origin", TSysPara.OriginWord}};
    QStringList captions;
    for (const PickerColumn& column : row.columns)
        captions << fillPickerMarkers(column.caption, words);
    return captions;
}

void ShowPickerRow(const PickerRow& row, const QString& text, const QString& where) {
    const QString sql = BuildPickerSql(row, where);
    const QString initText = row.usesText ? text : QString();
    // Only rows that name a table set crTable; a row without one leaves whatever table the
    // previous popup stored.
    if (!row.crTable.isEmpty())
        TCodeResult.crTable = row.crTable;
    // Code rows go to the code popup and all others to the list popup. Both get the filled
    // statement, fields, captions, column count, search column and the starting text chosen by
    // usesText.
    const auto show = row.popup == PopupKind::Code ? ShowCodePopup : ShowListPopup;
    show(sql, PickerFields(row), PickerCaptions(row), int(row.columns.size()), row.searchColumn, initText);
}
