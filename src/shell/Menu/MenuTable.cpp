/*
 * Holds the main menu as one static table of MenuCommand rows, each naming its item, parent item,
 * caption, right code and action. Window rows also carry the form class, instance name, bill
 * kinds, presets and a subsystem number. Small builders fill the positional fields for each row
 * shape, and withUnit and withPending adjust a built row afterwards. buildMenuCommands runs once,
 * on the first call to mainMenuCommands; after that the list is shared read-only, and
 * findMenuCommand looks rows up in it by item code.
 */
#include "shell/Menu/MenuTable.h"

namespace {

using P = MenuPreset;
using A = MenuAction;

// The shared presets are listed where a row needs them. menuStartNew clicks the form's btnAdd and,
// where present, closes the list, as in NBC, NBD and NBL, so the earlier presets are already in
// the list before it.
const P menuStartNew{P::Click, "btnAdd"};
// Used by the purchase and outbound bill rows NBC, NBD, NBJ, NBL, NED and NMateBad.
const P menuRetireHidden{P::Hide, "lRetireHint"};
// Used only by the return rows NBH and NBI.
const P menuRetireShown{P::Show, "lRetireHint"};

// Top menus have an empty parent. Like sub-menus and separators, they carry no right, unit, form,
// kinds or presets, and their subsystem is 3.
MenuCommand menuTop(const char* item, const char* caption) {
    return {item, "", caption, "", false, "", A::Submenu, "", "", {}, {}, {}, 3};
}

// Differs from menuTop only in its parent; a sub-menu is itself a parent for later rows, as
// NWarnAll is for the nine warning rows.
MenuCommand menuSub(const char* item, const char* parent, const char* caption) {
    return {item, parent, caption, "", false, "", A::Submenu, "", "", {}, {}, {}, 3};
}

// Separators are Separator rows with the caption "-"; each still needs its own item code, such as
// N6 under NA or N3 under NSys.
MenuCommand menuSep(const char* item, const char* parent) {
    return {item, parent, "-", "", false, "", A::Separator, "", "", {}, {}, {}, 3};
}

// A row of the opening steps with its own unit check.
MenuCommand menuOpen(const char* item, const char* parent, const char* caption, const char* right,
                     const char* formClass, const char* instance, int subsystem,
                     QList<MenuPreset> presets = {}, QChar outKind = {}, QChar inKind = {}) {
    // Open rows never set rightInRoutine and start with the unit "self"; withUnit can replace it,
    // so NA1 and NAA get NAA0 and NAC gets an empty unit. A bare character after the presets is
    // the out kind (NBJ 'D', NBL 'K', NMateBad 'B', NBD 'N', NBI 'Y'). The form {}, c leaves that
    // slot empty and sets the in kind instead (NBC 'N', NBH 'Y', NED 'I'). The presets are moved
    // into the row.
    return {item,     parent,    caption,  right,   false,  "self",
            A::Open,  formClass, instance, outKind, inKind, std::move(presets),
            subsystem};
}

MenuCommand menuRun(const char* item, const char* parent, const char* caption, const char* right,
                    bool rightInRoutine, A action, int subsystem, const char* formClass = "",
                    const char* instance = "") {
    // Rows for every action other than Open, Submenu and Separator are built here with the unit
    // left empty and no presets or kinds. Only some of them name a form: each Modal row has a
    // class without an instance (TZTao_F, TGSPRpt_F, TSetPassword_F, TselZwvt_F, TAbout_F), and
    // each Plain row has both. A few Special rows also name one, such as NPosOut, NChangeCasher,
    // the four TExportData_F exports and NHelp. No Service or Opener row names a form.
    return {item,     parent, caption, right, rightInRoutine, "", action, formClass,
            instance, {},     {},      {},    subsystem};
}

MenuCommand withUnit(MenuCommand row, const char* unit) {
    // The row is taken by value and the changed copy is returned, so it nests inside the list
    // initializer. Five rows use it: NA1 and NAA with NAA0, NPosOut with NBD, NHelp with "self",
    // and NAC with an empty unit.
    row.unit = unit;
    return row;
}

MenuCommand withPending(MenuCommand row, const char* caption) {
    // Seven rows use it, each with a pendingCaption equal to its own caption: NAC, NZTao,
    // NInsiderQry, NVQ, NGA, NOutToOther and NQryRemoteLog. NAC is the only row wrapped by both
    // adjusters, with withUnit inside.
    row.pendingCaption = caption;
    return row;
}

// Several rows share a form class and differ by instance and presets. TcComUnitIn_F serves NA1 and
// NAA (both cComUnitInB_F, UnitLevel 00), NA2 (02) and NA3 (04). TInMemo_F serves NBC, NBH and NED
// with BillType 1, 2 and 1. TOutMemo_F serves NBJ, NBL, NMateBad, NBD and NBI with BillType 5, 2,
// 3, 1 and 4, and NPosOut as well. TBeginRpt_F serves NDB with RptMode A and NV9 with RptMode B.
QList<MenuCommand> buildMenuCommands() {
    // Shared by N11, N12 and N15. N10 lists the same three steps itself and adds HideStoreColumn.
    const QList<P> gspRecord = {menuStartNew, {P::LoadGrids, "", "1"}, {P::InitControls, ""}};
    // In this listing, each parent row comes before its children. NEA, NEF, NX5 and NX7 are
    // Special rows naming TExportData_F, the class showMenuExport creates; NOutSYS is an export
    // there too but is a Service row here. NEB, NEG, NInSys, NX6, NX8 and NInFromOther are Special
    // rows without a form, while NEH sits among the imports as an Opener. NChangeCasher names
    // TChangeCasher_F, the class runCashierShiftChange creates and follows with NReLog. Right
    // codes repeat across rows, such as BD for NPosOut and NBD, EB for NEB and NInSys, and V9
    // across the GSP rows.
    return {
        menuTop("NA", "基础设置(&F)"),
        menuSub("NAA0", "NA", "单位信息"),
        withUnit(menuOpen("NA1", "NAA0", "本单位", "AA", "TcComUnitIn_F", "cComUnitInB_F", 4,
                          {{P::Property, "UnitLevel", "00"}, {P::Hide, "btnDel"}}),
                 "NAA0"),
        menuOpen("NA2", "NAA0", "下属单位", "AA", "TcComUnitIn_F", "cComUnitInX_F", 4,
                 {{P::Property, "UnitLevel", "02"}, menuStartNew}),
        menuOpen("NA3", "NAA0", "上级/平级单位", "AA", "TcComUnitIn_F", "cComUnitInP_F", 4,
                 {{P::Property, "UnitLevel", "04"}, menuStartNew}),
        withUnit(menuOpen("NAA", "NA", "单位信息", "AA", "TcComUnitIn_F", "cComUnitInB_F", 4,
                          {{P::Property, "UnitLevel", "00"}, {P::Hide, "btnDel"}}),
                 "NAA0"),
        menuRun("NAB", "NA", "参数设置", "AB", true, A::Special, 3),
        withPending(withUnit(menuOpen("NAC", "NA", "代码维护", "AC", "TCodeParent_F", "CodeParent_F", 4), ""),
                    "代码维护"),
        withPending(menuRun("NZTao", "NA", "帐套管理", "VX", false, A::Modal, 2, "TZTao_F"), "帐套管理"),
        menuOpen("NEE", "NA", "员工管理", "EE", "TStuff_F", "Stuff_F", 4, {menuStartNew}),
        menuSep("N6", "NA"),
        menuSub("NWarnAll", "NA", "预警"),
        menuRun("NGetAmtWarn", "NWarnAll", "收款预警", "CJ", true, A::Opener, 3),
        menuRun("NSCertWarn", "NWarnAll", "供应商营业执照到期预警", "CD", true, A::Opener, 3),
        menuRun("NSPermitWarn", "NWarnAll", "供应商许可证到期预警", "CD", true, A::Opener, 3),
        menuRun("NSGspWarn", "NWarnAll", "供应商GSP证到期预警", "CD", true, A::Opener, 3),
        menuRun("NSImpowerWarn", "NWarnAll", "供应商授权委托书到期预警", "CD", true, A::Opener, 3),
        menuRun("NCCertWarn", "NWarnAll", "客户营业执照到期预警", "CC", true, A::Opener, 3),
        menuRun("NCPermitWarn", "NWarnAll", "客户许可证到期预警", "CC", true, A::Opener, 3),
        menuRun("NCGspWarn", "NWarnAll", "客户GSP证到期预警", "CC", true, A::Opener, 3),
        menuRun("NCarCareWarn", "NWarnAll", "汽车保养预警", "CX", true, A::Opener, 3),
        menuRun("NReLog", "NA", "重新登录 ...", "", false, A::Service, 3),
        menuRun("N21", "NA", "打开用户目录", "", false, A::Service, 3),
        menuRun("NLockScreen", "NA", "锁定屏幕... (F4)", "", false, A::Service, 3),
        menuRun("NExit", "NA", "关闭程序", "", false, A::Service, 3),

        menuTop("NFix", "维修(&M)"),
        menuOpen("NBX", "NFix", "报修单", "BX", "TCarFix_F", "CarFix_F", 16, {menuStartNew}),
        menuRun("NCX", "NFix", "报修单查询", "", false, A::Opener, 3),
        menuOpen("NV0", "NFix", "结算单", "V0", "TCarSettle_F", "CarSettle_F", 16, {menuStartNew}),
        menuRun("NV2", "NFix", "结算单查询", "", false, A::Opener, 3),
        menuSep("N20", "NFix"),
        menuSub("NPrize", "NFix", "维修提成"),
        menuOpen("NVU", "NPrize", "维修提成台帐", "VU", "TFixPrize_F", "FixPrize_F", 12,
                 {{P::Focus, "eFix_Man"}}),
        menuRun("NVV", "NPrize", "维修提成明细查询", "", false, A::Opener, 3),
        menuSep("N22", "NFix"),

        menuTop("NB", "采购(&I)"),
        menuOpen("NVY", "NB", "车辆订购单", "VY", "TCarPre_F", "CarPre_F", 8, {menuStartNew}),
        menuOpen("NBT", "NB", "采购订单", "BT", "TInDent_F", "Indent_F", 8, {menuStartNew}),
        menuOpen("NVL", "NB", "供应商回执单", "VL", "TReceipt_F", "Receipt_F", 8, {menuStartNew}),
        menuOpen("NBC", "NB", "入库", "BC", "TInMemo_F", "InMemoNew_F", 8,
                 {menuRetireHidden, {P::Property, "BillType", "1"}, menuStartNew}, {}, 'N'),
        menuOpen("NBB", "NB", "供应商档案", "BB", "TSupplierComIn_F", "SupplierComIn_F", 6, {menuStartNew}),
        menuOpen("NBH", "NB", "采购退货", "BH", "TInMemo_F", "InMemoDel_F", 8,
                 {menuRetireShown,
                  {P::Property, "BillType", "2"},
                  menuStartNew,
                  {P::Text, "lIn_Date", "退货日期"},
                  {P::Text, "lInWare_No", "退货单号"},
                  {P::Text, "lAmtMode_ID", "退货方式"},
                  {P::Text, "lRemark", "退货原因"}},
                 {}, 'Y'),

        menuTop("NE", "库存管理(&V)"),
        menuOpen("NBJ", "NE", "分店配货", "BJ", "TOutMemo_F", "OutMemoPei_F", 9,
                 {menuRetireHidden,
                  {P::Text, "eClientType_ID", "02"},
                  {P::Property, "BillType", "5"},
                  menuStartNew},
                 'D'),
        menuOpen("NBL", "NE", "库间调拨", "BL", "TOutMemo_F", "OutMemoKu_F", 9,
                 {menuRetireHidden,
                  {P::Property, "BillType", "2"},
                  {P::Text, "eClientType_ID", "00"},
                  {P::Show, "eStorePos_ID"},
                  {P::Show, "eStorePos_Name"},
                  {P::Show, "lStorePos_ID"},
                  {P::Show, "NQryToStore"},
                  {P::Call, "SetTransferFace"},
                  menuStartNew},
                 'K'),
        menuOpen("NED", "NE", "期初库存", "ED", "TInMemo_F", "InMemoQICHU_F", 8,
                 {{P::Property, "BillType", "1"},
                  menuRetireHidden,
                  {P::Text, "btnAdd", "单个&A"},
                  {P::Hint, "btnAdd", "录入单个{goods}的期初库存"},
                  {P::Hide, "NReceipt"},
                  {P::Hide, "NIndent"},
                  {P::Hide, "btnPrintIn"},
                  {P::Hide, "btnQuickPrint"},
                  {P::ReadOnly, "eSupplier_Com"},
                  {P::Show, "btnAllIni"},
                  {P::Text, "btnAllIni", "全部&T"},
                  {P::Hint, "btnAllIni", "录入全部{goods}的期初库存"},
                  {P::Show, "btnBigIni"},
                  {P::Text, "btnBigIni", "按类别&B"},
                  {P::Hint, "btnBigIni", "按大类录入{goods}的期初库存"},
                  {P::Text, "pOprHint", "录入请点击相应按钮"}},
                 {}, 'I'),
        menuOpen("NBK", "NE", "库存盘点", "BK", "TChkIn_F", "ChkIn_F", 11),
        menuOpen("NMateBad", "NE", "报损", "X9", "TOutMemo_F", "OutMemoBao_F", 9,
                 {menuRetireHidden,
                  {P::Property, "BillType", "3"},
                  menuStartNew,
                  {P::Text, "eClientType_ID", "00"},
                  {P::Call, "SetMateBadFace"}},
                 'B'),
        menuOpen("NEC", "NE", "库存查询", "EC", "TQryHaveNum_F", "QryHaveNum_F", 11,
                 {{P::LoadGrids, "", "1,2,3"}, {P::InitControls, ""}, {P::Call, "SetColumnVisibility"}}),
        menuSub("NWarnRpt", "NE", "预警"),
        menuRun("NWarn", "NWarnRpt", "库存预警", "D1", true, A::Service, 14),
        menuRun("NValidDateWarn", "NWarnRpt", "有效期预警", "T0", true, A::Service, 14),
        menuRun("NUnSalableWarn", "NWarnRpt", "滞销商品预警", "", false, A::Opener, 3),

        menuTop("NF", "销售(&O)"),
        menuOpen("NBU", "NF", "报价单", "BU", "TOutPrice_F", "OutPrice_F", 10, {menuStartNew}),
        menuSub("NP", "NF", "销售合同"),
        menuOpen("NVF", "NP", "合同录入", "VF", "TaPact_F", "aPact_F", 10, {menuStartNew}),
        menuRun("N27", "NP", "合同查询", "", false, A::Opener, 3),
        menuOpen("NVD", "NF", "预留单", "VD", "TaHold_F", "aHold_F", 10, {menuStartNew}),
        withUnit(menuRun("NPosOut", "NF", "Pos前台收银", "BD", false, A::Special, 9, "TOutMemo_F"), "NBD"),
        menuOpen("NBD", "NF", "销售出库", "BD", "TOutMemo_F", "OutMemoNew_F", 9,
                 {menuRetireHidden, {P::Property, "BillType", "1"}, menuStartNew}, 'N'),
        menuSub("NClient", "NF", "客户管理"),
        withPending(menuRun("NInsiderQry", "NClient", "会员管理", "BA", false, A::Plain, 6, "TInsiderQry_F",
                            "InsiderQry_F"),
                    "会员管理"),
        menuOpen("NBA", "NClient", "客户档案", "BA", "TClientIn_F", "ClientIn_F", 6, {menuStartNew}),
        menuRun("NClientScoreQry", "NClient", "客户积分查询", "FA", true, A::Service, 6),
        menuRun("NWarnClientBirth", "NClient", "客户生日提醒", "CC", true, A::Opener, 3),
        menuRun("NWarnClientEnd", "NClient", "会员到期提醒", "CC", true, A::Opener, 3),
        menuOpen("NClientVisit", "NClient", "客户回访", "WU", "TClientVisit_F", "ClientVisit_F", 6,
                 {menuStartNew}),
        menuRun("NClientVisitWarn", "NClient", "客户回访预警", "", false, A::Opener, 3),
        menuOpen("NBI", "NF", "销售退货", "BI", "TOutMemo_F", "OutMemoDel_F", 9,
                 {menuRetireShown,
                  {P::Property, "BillType", "4"},
                  {P::CallFalse, "ShowPaperMenus"},
                  {P::Text, "lOut_Date", "退货日期"},
                  {P::Text, "lOutBase_No", "退货单号"},
                  {P::Text, "lAmtMode_ID", "退货方式"},
                  {P::Text, "lRemark", "退货原因"},
                  {P::Property, "DefaultQty", "-1"},
                  menuStartNew},
                 'Y'),
        menuRun("NChangeCasher", "NF", "收银员交班", "WG", false, A::Special, 9, "TChangeCasher_F"),
        menuOpen("NMateFlow", "NF", "商品流向", "XJ", "TMateFlow_F", "MateFlow_F", 9),

        menuTop("NG", "财务(&A)"),
        menuOpen("NIA", "NG", "期初建帐", "", "TIniAmt_F", "IniAmt_F", 12),
        menuOpen("NBF", "NG", "收入管理", "BF", "TSupplierGet_F", "SupplierGet_F", 12,
                 {menuStartNew, {P::Focus, "eEarnType_ID"}}),
        menuRun("NBF2", "NG", "来款录入", "", false, A::Opener, 3),
        menuOpen("NBE", "NG", "支出管理", "BE", "TSupplierPay_F", "SupplierPay_F", 12),
        menuRun("NBE2", "NG", "付款录入", "", false, A::Opener, 3),
        menuOpen("NVP", "NG", "业务员销售提成台帐", "VP", "TSalePrize_F", "SalePrize_F", 12,
                 {menuStartNew, {P::Focus, "eCo_Seller"}}),
        menuSep("N25", "NG"),
        menuSub("NSaleInvoice", "NG", "开票管理"),
        menuRun("NOutInvoiceQry", "NSaleInvoice", "销售开票信息查询", "", false, A::Opener, 3),
        menuRun("NOutInvoiceStat", "NSaleInvoice", "销售开票信息统计表", "", false, A::Opener, 3),
        menuRun("NIn_InvoiceQry", "NSaleInvoice", "采购开票信息查询", "", false, A::Opener, 3),
        menuRun("NIn_InvoiceStat", "NSaleInvoice", "采购开票信息统计表", "", false, A::Opener, 3),

        menuTop("NC", "查询(&Q)"),
        menuOpen("NVW", "NC", "领导查询...", "VW", "TLeaderQry_F", "LeaderQry_F", 15,
                 {{P::Call, "BuildQuestionTree"}, {P::Call, "UpdateDatePickers"}}),
        menuRun("NCI", "NC", "进货单据查询", "", false, A::Opener, 3),
        menuRun("NCA", "NC", "进货明细查询", "", false, A::Opener, 3),
        menuSub("N37", "NC", "调拨入库单"),
        menuRun("N38", "N37", "按单据查询", "", false, A::Opener, 3),
        menuRun("N39", "N37", "按明细查询", "", false, A::Opener, 3),
        menuRun("NCM", "NC", "采购订单查询", "", false, A::Opener, 3),
        menuRun("NVM", "NC", "供应商回执单查询", "", false, A::Opener, 3),
        menuSub("N33", "NC", "库存调整单"),
        menuRun("N36", "N33", "按单据查询", "", false, A::Opener, 3),
        menuRun("N35", "N33", "按明细查询", "", false, A::Opener, 3),
        menuRun("NCJ", "NC", "销货单据查询", "", false, A::Opener, 3),
        menuRun("NCB", "NC", "销货明细查询", "", false, A::Opener, 3),
        menuRun("NCY", "NC", "报价单查询", "", false, A::Opener, 3),
        menuRun("NCH", "NC", "应收款查询", "", false, A::Opener, 3),
        menuRun("NCG", "NC", "支出查询", "", false, A::Opener, 3),
        menuSep("N17", "NC"),
        menuRun("NCC", "NC", "客户查询", "", false, A::Opener, 3),
        menuRun("NCD", "NC", "供应商查询", "", false, A::Opener, 3),
        menuRun("NCL", "NC", "库存盘点查询", "", false, A::Opener, 3),
        menuRun("NCF", "NC", "材料目录查询", "", false, A::Opener, 3),
        menuRun("NCE", "NC", "单位信息查询", "", false, A::Opener, 3),
        menuRun("NCK", "NC", "员工查询", "", false, A::Opener, 3),
        withPending(menuRun("NVQ", "NC", "日志查询", "VQ", false, A::Plain, 2, "TsLogQry_F", "sLogQry_F"),
                    "日志查询"),

        menuTop("ND", "报表(&T)"),
        menuOpen(
            "NDB", "ND", "统计报表", "DB", "TBeginRpt_F", "BeginRptA_F", 15,
            {{P::Property, "RptMode", "A"}, {P::Call, "BuildReportTree"}, {P::Call, "ShowReportConditions"}}),
        menuOpen("NDA", "ND", "分析图表", "DA", "TChart1_F", "Chart1_F", 15),

        menuTop("NDoorRec", "门诊(&R)"),
        menuOpen("NPreBook", "NDoorRec", "门诊预约单", "WP", "TPreBook_F", "PreBook_F", 17),
        menuOpen("NRecRecipe", "NDoorRec", "病历处方", "XQ", "TRecRecipe_F", "RecRecipe_F", 17,
                 {menuStartNew}),
        menuRun("N45", "NDoorRec", "病历处方查询", "", false, A::Opener, 3),
        menuRun("NRecModal", "NDoorRec", "病历模板", "XN", true, A::Service, 17),
        menuRun("NRecipe", "NDoorRec", "验方查询", "", false, A::Opener, 3),

        menuTop("NGSP", "GSP(&G)"),
        menuOpen(
            "NV9", "NGSP", "GSP记录表", "V9", "TBeginRpt_F", "BeginRptB_F", 15,
            {{P::Property, "RptMode", "B"}, {P::Call, "BuildReportTree"}, {P::Call, "ShowReportConditions"}}),
        withPending(menuRun("NGA", "NGSP", "药品GSP规范报表", "V9", false, A::Modal, 17, "TGSPRpt_F"),
                    "药品GSP规范报表"),
        menuOpen("NMediCare", "NGSP", "药品养护", "WP", "TMediCare_F", "MediCare_F", 17),
        menuOpen(
            "N10", "NGSP", "库房温湿度记录", "V9", "TgStoreRec_F", "gStoreRec_F", 17,
            {menuStartNew, {P::LoadGrids, "", "1"}, {P::InitControls, ""}, {P::Call, "HideStoreColumn"}}),
        menuOpen("N11", "NGSP", "员工业务培训记录", "V9", "TgTrainRec_F", "gTrainRec_F", 17, gspRecord),
        menuOpen("N12", "NGSP", "设备设施一览表", "V9", "TgEquipment_F", "gEquipment_F", 17, gspRecord),
        menuOpen("N15", "NGSP", "不合格药品登记表", "V9", "TgNotQuaMedi_F", "gNotQuaMedi_F", 17, gspRecord),

        menuTop("NSys", "系统(&S)"),
        menuRun("MPassWord", "NSys", "修改密码", "", false, A::Modal, 3, "TSetPassword_F"),
        menuRun("NBak", "NSys", "数据库备份", "XU", true, A::Special, 2),
        menuSub("N46", "NSys", "软件系列转换"),
        withPending(menuRun("NOutToOther", "N46", "数据导出到其他系列", "", false, A::Modal, 2, "TselZwvt_F"),
                    "数据导出到其他系列"),
        menuRun("NInFromOther", "N46", "从其他系列导入数据", "", false, A::Special, 2),
        menuSub("NOutData", "NSys", "数据导出"),
        menuRun("NEA", "NOutData", "数据上传到总部", "EA", false, A::Special, 2, "TExportData_F"),
        menuRun("NEF", "NOutData", "分发出货数据到分部", "EF", false, A::Special, 2, "TExportData_F"),
        menuRun("NOutSYS", "NOutData", "导出系统表", "", false, A::Service, 2),
        menuRun("NX5", "NOutData", "导出给远端仓库", "X5", false, A::Special, 2, "TExportData_F"),
        menuRun("NX7", "NOutData", "导出给总部财务", "X7", false, A::Special, 2, "TExportData_F"),
        menuSub("NInData", "NSys", "数据导入"),
        menuRun("NEB", "NInData", "将分部数据汇总", "EB", false, A::Special, 2),
        menuRun("NEG", "NInData", "从总部接收进货数据", "EG", false, A::Special, 2),
        menuRun("NEH", "NInData", "其他单位库存查询", "", false, A::Opener, 3),
        menuRun("NInSys", "NInData", "导入系统表", "EB", false, A::Special, 2),
        menuRun("NX6", "NInData", "导入远端仓库数据", "X6", false, A::Special, 2),
        menuRun("NX8", "NInData", "导入总部财务数据", "X8", false, A::Special, 2),
        withPending(menuRun("NQryRemoteLog", "NSys", "远端仓库日志查询", "X6", false, A::Plain, 2,
                            "TskLogQry_F", "skLogQry_F"),
                    "远端仓库日志查询"),
        menuRun("NPrinterSetup", "NSys", "打印机设置", "", false, A::Special, 3),
        menuSub("NAllcacu", "NSys", "计算器"),
        menuRun("NCacu", "NAllcacu", "常用计算器", "", false, A::Service, 3),
        menuRun("NTaxCacu", "NAllcacu", "税费计算器", "", false, A::Service, 3),
        menuSep("NOprDiv", "NSys"),
        menuSub("NPower", "NSys", "权限设置"),
        menuOpen("NOperator", "NPower", "操作员设置", "", "TOperator_F", "Operator_F", 3),
        menuOpen("NGroup", "NPower", "操作员组权限", "", "TsGroupPower_F", "sGroupPower_F", 3),
        menuRun("NClearDB", "NSys", "数据清理(清库)", "", false, A::Service, 2),
        menuSep("N3", "NSys"),
        menuRun("NRestore", "NSys", "恢复数据库", "", false, A::Special, 2),
        menuRun("NDBStruct", "NSys", "升级数据库结构", "", false, A::Service, 2),
        menuRun("NQryAnalyZer", "NSys", "查询分析器", "", false, A::Special, 2),

        menuTop("NH", "帮助(&H)"),
        menuRun("NShortHelp", "NH", "快捷键帮助", "", false, A::Service, 3),
        withUnit(menuRun("NHelp", "NH", "操作手册", "", false, A::Special, 3, "TUserHelp_F", "UserHelp_F"),
                 "self"),
        menuSub("NSoftSkin", "NH", "界面风格"),
        menuRun("NXPStyle", "NSoftSkin", "XP风格", "", false, A::Service, 3),
        menuRun("NWindowsStyle", "NSoftSkin", "Windows经典", "", false, A::Service, 3),
        menuSub("NPic", "NH", "界面背景图"),
        menuRun("NSelBack", "NPic", "选择背景...", "", false, A::Service, 3),
        menuRun("NCancelBack", "NPic", "取消背景", "", false, A::Service, 3),
        menuRun("NSetHomePage", "NH", "设置首页链接", "", false, A::Service, 3),
        menuRun("NLinkHome", "NH", "链接首页...", "", false, A::Service, 3),
        menuRun("NCascade", "NH", "层叠", "", false, A::Service, 3),
        menuRun("NHori", "NH", "平铺", "", false, A::Service, 3),
        menuRun("NVertical", "NH", "垂直排列", "", false, A::Service, 3),
        menuRun("NIcons", "NH", "排列图标", "", false, A::Service, 3),
        menuRun("N32", "NH", "全部最小化", "", false, A::Service, 3),
        menuRun("NAbout", "NH", "关于", "", false, A::Modal, 3, "TAbout_F"),
    };
}

} // namespace

const QList<MenuCommand>& mainMenuCommands() {
    // The table is a function-local static, built on the first call; C++ guarantees a single
    // initialization even if first calls run concurrently. Later calls return the same list, so
    // the references and row pointers handed out stay valid until program exit.
    static const QList<MenuCommand> commands = buildMenuCommands();
    return commands;
}

const MenuCommand* findMenuCommand(const QString& item) {
    // This is a linear scan in table order, comparing the item with each row's item read as
    // Latin-1.
    for (const MenuCommand& row : mainMenuCommands()) {
        // The pointer refers into the static list, so it outlives this call.
        if (item == QLatin1String(row.item))
            return &row;
    }
    // An item that is not in the table gives nullptr, which callers must test before using the
    // row.
    return nullptr;
}
