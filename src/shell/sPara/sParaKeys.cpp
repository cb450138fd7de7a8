/*
 * Builds, once, the table that describes every control of the system-parameter dialog. For each
 * control a row records its tab, enclosing group, control name, kind of control, caption,
 * parameter key and store, plus any limits, list items or side labels. A private writer appends
 * rows tab by tab, remembering the current page and group, so each write function lists its
 * controls in display order. paraRows runs the eleven write functions in the order paraTabs lists
 * the tabs and keeps the result in a function-local static. findParaRow indexes that list by
 * control name, and holdsValue separates rows that carry a stored value from groups, labels,
 * buttons and pages that only shape the layout.
 */
#include "shell/sPara/sParaKeys.h"

#include <QHash>

namespace spara {

namespace {

// Writes the rows of one tab at a time; a group box collects the rows that
// follow it until the next group or page.
class ParaRowWriter {
  public:
    // The rows written so far, in the order the write functions add them; paraRows returns this
    // list as the finished table.
    QList<ParaRow> rows;

    // Starts a new page: later rows take this name as their tab, and any open group is closed so
    // that a group from the previous page never captures rows of this one.
    void page(const char* tab) {
        tab_ = tab;
        parent_ = nullptr;
    }
    // A group row has no key and Store::None, so it holds no value, and its parent is always null,
    // so groups never nest. Opening a group while another is open ends the first, as gbSalePrice
    // does after gbArith.
    void group(const char* name, const char* caption) {
        add({tab_, nullptr, name, Coding::Group, caption, nullptr, Store::None});
        parent_ = name;
    }
    void endGroup() { parent_ = nullptr; }

    // Most ticks store in SPaEx. Another store is passed where the key lives elsewhere, e.g. PF8
    // in SParaRow or WarnClientBirth in LocalPara.
    ParaRow& tick(const char* control, const char* caption, const char* key, Store store = Store::SPaEx) {
        return add({tab_, parent_, control, Coding::Tick, caption, key, store});
    }
    // The radios of one choice share a key and differ by code: rbFirstOut and rbBatchOut both
    // carry OutArith, with codes F and B. Radios always use SPaEx.
    ParaRow& radio(const char* control, const char* caption, const char* key, const char* code) {
        ParaRow& row = add({tab_, parent_, control, Coding::Radio, caption, key, Store::SPaEx});
        row.code = code;
        return row;
    }
    // A value row has no caption of its own; its text comes from the before/after labels set by
    // labelled or inLine. maxLength bounds the entry, e.g. 6 for eScoreRate, while the folder rows
    // pass 0.
    ParaRow& value(Coding coding, const char* control, const char* key, int maxLength,
                   Store store = Store::SPaEx) {
        ParaRow& row = add({tab_, parent_, control, coding, "", key, store});
        row.maxLength = maxLength;
        return row;
    }
    // The bounds travel with the row: eAmtDigitNum allows 2 to 4, while cInWarnMonth spans -1000
    // to 1000.
    ParaRow& spin(const char* control, const char* key, int minimum, int maximum) {
        ParaRow& row = add({tab_, parent_, control, Coding::Spin, "", key, Store::SPaEx});
        row.minimum = minimum;
        row.maximum = maximum;
        return row;
    }
    // The items are moved into the row. FreeList rows such as eGoodsTitle pass a maxLength (10
    // there), while the List rows leave it at 0.
    ParaRow& list(Coding coding, const char* control, const char* key, QStringList items, int maxLength = 0,
                  Store store = Store::SPaEx) {
        ParaRow& row = add({tab_, parent_, control, coding, "", key, store});
        row.items = std::move(items);
        row.maxLength = maxLength;
        return row;
    }
    // Display-only rows: with no key and Store::None, the labels, buttons, memo and sub-tab widget
    // never hold a parameter value.
    ParaRow& shown(Coding coding, const char* control, const char* caption) {
        return add({tab_, parent_, control, coding, caption, nullptr, Store::None});
    }
    // Here the parent field carries the name of the tab widget the page belongs to, not a group,
    // and the coding is Page. The rows of that page are written later, after page() is called with
    // the same control name.
    ParaRow& subPage(const char* pages, const char* control, const char* caption) {
        return add({tab_, pages, control, Coding::Page, caption, nullptr, Store::None});
    }

  private:
    // Returns the stored row, not the argument, so the caller's extra fields such as kindRule,
    // hint or before land on the entry that is in the table.
    ParaRow& add(ParaRow row) {
        rows.append(std::move(row));
        return rows.last();
    }
    // Both pointers are copied into every row, so they must name strings that outlive the table;
    // each write function passes string literals.
    const char* tab_ = "";
    const char* parent_ = nullptr;
};

// Sets the texts shown before and after the control; both are assigned, so an omitted after is
// written as an empty text.
ParaRow& labelled(ParaRow& row, const char* before, const char* after = "") {
    row.before = before;
    row.after = after;
    return row;
}

// Puts the control on the same line as the previous row. With the default empty texts it has no
// labels, as for the second and third radios of gbIndentPrnNo.
ParaRow& inLine(ParaRow& row, const char* before = "", const char* after = "") {
    row.sameLine = true;
    return labelled(row, before, after);
}

// The basic tab. Its ticks store in SPaEx, except the PF-keyed ones, which go to SParaRow.
void writeBasicTab(ParaRowWriter& w) {
    w.page("tsPara");
    w.tick("cbHandleManIsOpr", "经手人锁定为登录人", "HandleManIsOpr");
    w.tick("cbRptManIsOpr", "制表人锁定为登录人", "RptManIsOpr");
    w.tick("cbViewValid_Date", "显示有效期,入库时提前", "ViewValid_Date");
    inLine(w.spin("cInWarnMonth", "InWarnMonth", -1000, 1000), "", "月预警");
    // The kind rule is set through the returned row. ShownAndTicked marks this tick and two
    // purchase ticks, cbViewFace_Quali and cbViewChk_Conclu.
    w.tick("cbViewCreate_Date", "显示生产日期", "ViewCreate_Date").kindRule = KindRule::ShownAndTicked;
    w.tick("cbViewChkMan", "显示质检员", "ViewChkMan");
    w.tick("cbViewAccMan", "显示会计人员", "ViewAccMan");
    w.tick("cbViewKeepMan", "显示库管员", "ViewKeepMan");
    w.tick("cbCheckedQryDate", "查询时日期范围默认为选中", "CheckedQryDate");
    w.tick("cbQryDateToday", "查询时起始日期默认为今天", "QryDateToday");
    w.tick("cbHideStuff", "隐含员工管理", "PF9", Store::SParaRow);
    w.tick("cbHideAmtMode", "隐含付款方式", "HideAmtMode");
    w.tick("cbHideClient", "隐含客户管理", "PF8", Store::SParaRow);
    w.tick("cbHideScore", "隐含会员积分", "PF6", Store::SParaRow);
    // rbUniteSRate has an empty caption; its text comes from the rate edit and its after-label on
    // the same line. Both radios share EverySRate, with codes N and Y.
    w.group("gbScoreRate", "会员积分比率");
    w.radio("rbUniteSRate", "", "EverySRate", "N");
    inLine(w.value(Coding::Number, "eScoreRate", "ScoreRate", 6), "", "元积1分");
    w.radio("rbEverySRate", "每个商品一个积分", "EverySRate", "Y");
    w.endGroup();
    w.tick("cbViewTraffic", "显示运输管理", "ViewTraffic").hint = "出库时显示运输方式、运费等";
    w.tick("cbViewSeller", "显示业务员销售管理", "ViewSeller");
    w.tick("cbViewPact", "显示合同管理", "ViewPact");
    w.tick("cbStoreNull", "新建时仓库默认为空", "StoreNull");
    w.tick("cbViewRow_Remark", "入/出库单显示备注列", "ViewRow_Remark").hint =
        "入库单、出库单、盘点表的每一行都可以进行备注";
    w.tick("cbViewHold", "显示预留管理", "ViewHold");
    // The hold group has an empty caption and no endGroup: gbAudit, opened next, closes it, so the
    // two day spins belong to gbHold and the audit ticks to gbAudit.
    w.group("gbHold", "");
    labelled(w.spin("cMaxHold_Days", "MaxHold_Days", 1, 99), "最大预留", "天");
    inLine(w.spin("cDefHold_Days", "DefHold_Days", 1, 99), "默认预留", "天");
    w.group("gbAudit", "审核管理");
    w.tick("cbSupplierMustAudit", "审核过的供应商才能进货", "SupplierMustAudit");
    w.tick("cbClientMustAudit", "审核过的客户才销售给商品", "ClientMustAudit");
    w.tick("cbNeedAudit", "出库需要审核", "NeedAudit");
    w.tick("cbNeed_InAudit", "入库需要审核", "Need_InAudit");
    w.tick("cbAuditManEdit", "审核时允许修改审核人", "AuditManEdit");
    w.tick("cbAuditDateEdit", "审核时允许修改审核日期", "AuditDateEdit");
    w.endGroup();
    w.tick("cbOnlyCnMedi", "处方的中/西药根据大类名分别弹出", "OnlyCnMedi");
}

// On this tab the login warnings from cbWarnClientBirth through cbWarnGetDays use
// Store::LocalPara. cbAutoWarn goes to SParaRow, and the other ticks use SPaEx.
void writeWarnTab(ParaRowWriter& w) {
    w.page("tsWarn");
    w.tick("cbAutoWarn", "登录时弹出库存预警", "PF10", Store::SParaRow);
    w.tick("cbAutoValidDateWarn", "登录时弹出有效期预警", "AutoValidDateWarn");
    w.tick("cbDayRptOnLog", "登录时弹出销售日报", "DayRptOnLog");
    w.tick("cbWarnClientBirth", "登录时弹出客户生日提醒", "WarnClientBirth", Store::LocalPara);
    w.tick("cbWarnClientEnd", "登录时弹出会员到期提醒", "WarnClientEnd", Store::LocalPara);
    w.tick("cbReVisitWarnOnLog", "登录时弹出客户回访预警", "ReVisitWarnOnLog", Store::LocalPara);
    w.tick("cbWarnUnSale", "登录时弹出滞销商品预警", "WarnUnSale", Store::LocalPara);
    w.tick("cbClientCertWarn", "登录时弹出客户营业执照到期预警", "ClientCertWarn", Store::LocalPara);
    w.tick("cbClientPermitWarn", "登录时弹出客户许可证到期预警", "ClientPermitWarn", Store::LocalPara);
    w.tick("cbClientGSPWarn", "登录时弹出客户GSP证到期预警", "ClientGSPWarn", Store::LocalPara);
    w.tick("cbSupplyCertWarn", "登录时弹出供应商营业执照到期预警", "SupplyCertWarn", Store::LocalPara);
    w.tick("cbSupplyPermitWarn", "登录时弹出供应商许可证到期预警", "SupplyPermitWarn", Store::LocalPara);
    w.tick("cbSupplyGSPWarn", "登录时弹出供应商GSP证到期预警", "SupplyGSPWarn", Store::LocalPara);
    w.tick("cbSupplyImpowerWarn", "登录时弹出供应商授权委托书到期预警", "SupplyImpowerWarn",
           Store::LocalPara);
    w.tick("cbCarCareWarn", "登录时弹出汽车保养预警", "CarCareWarn", Store::LocalPara);
    w.tick("cbWarnGetDays", "登录时弹出收款预警(根据收款天数)", "WarnGetDays", Store::LocalPara);
    w.tick("cbHideCrt_ValidWarn", "有效期预警里隐含生产日期", "HideCrt_ValidWarn");
    w.tick("cbHideDic_ValidWarn", "有效期预警里隐含字典中有效期为0的", "HideDic_ValidWarn");
}

void writeGoodsTab(ParaRowWriter& w) {
    w.page("tsMaterial");
    // A free list keyed PF1 in SParaRow: besides the eight offered titles, any text up to 10
    // characters can be entered.
    w.list(Coding::FreeList, "eGoodsTitle", "PF1",
           {"商品", "产品", "配件", "物品", "材料", "物料", "货物", "货品"}, 10, Store::SParaRow)
        .before = "商品称谓";
    w.list(Coding::FreeList, "eSellerTitle", "SellerTitle", {"业务员", "销售员"}, 6).before = "业务员称谓";
    w.group("gbPriceMode", "价格");
    // This radio has no key and an empty code, so holdsValue is false for it. Unlike the other
    // radio groups, each remaining radio here has its own key, written with code Y.
    w.radio("cbDirePrice", "直接录入各种价格", nullptr, "");
    w.radio("cbViewInAgio", "进货价＝零售价×折扣", "ViewInAgio", "Y");
    w.radio("cbInIsJobAgio", "进货价＝批发价×折扣", "InIsJobAgio", "Y");
    w.radio("cbPerRetailPrice", "零售价＝进货价×(1+百分比)", "PerRetailPrice", "Y");
    w.endGroup();
    w.tick("cbFourDir", "目录为四级(含中类)", "FourDir");
    w.tick("cbSelfMateTypeNo", "新建大类/小类时，编号可自行设置", "SelfMateTypeNo");
    w.tick("cbViewLowestPrice", "显示最低售价", "ViewLowestPrice");
    w.tick("cbHideDefOutNum", "隐含默认出库数量", "HideDefOutNum");
    w.tick("cbHideWeight", "隐含重量", "HideWeight");
    w.tick("cbIsHideColor", "隐含颜色", "PF7", Store::SParaRow);
    w.tick("cbViewCreate_Addr", "显示产地", "ViewCreate_Addr");
    w.tick("cbViewAuthorNo", "显示批准文号", "ViewAuthorNo");
    w.tick("cbAuthorNoOfIn", "入库时显示批准文号", "AuthorNoOfIn");
    w.tick("cbSelfDef", "显示自设编号", "SelfDef");
    w.tick("cbPrnSelfDefNo", "报表中打印自设编号", "PrnSelfDefNo");
    w.tick("cbViewFactory_Code", "显示原厂编号", "ViewFactory_Code");
    w.tick("cbViewPack", "显示包装管理", "ViewPack");
    w.tick("cbBreakToTiny", "显示拆零管理", "BreakToTiny");
    w.tick("cbAgentSale", "显示代销管理", "AgentSale");
    w.tick("cbHideFWItem", "隐含服务项目", "HideFWItem");
    w.tick("cbViewPatternSame", "显示可替代型号", "ViewPatternSame");
    w.tick("cbSellerLowPrice", "显示业务员提成底价", "SellerLowPrice");
    w.tick("cbHideSellorRate", "隐含业务员提成比例", "HideSellorRate");
    w.tick("cbHideSellorFix", "隐含业务员固定提成", "HideSellorFix");
}

// The repair tab. Its ticks carry Kind4Only, while the three value edits and the note label carry
// no kind rule.
void writeRepairTab(ParaRowWriter& w) {
    w.page("tsFix");
    w.value(Coding::Edit, "eCarNoPre", "CarNoPre", 4).before = "车牌号默认首字";
    w.value(Coding::Number, "eSettleAgio", "SettleAgio", 4).before = "结算时默认折扣(0至1)";
    w.value(Coding::Number, "eSettleWorkPrice", "SettleWorkPrice", 4).before = "结算时默认工时定额(>0)";
    for (ParaRow* row : {&w.tick("cbSettle_Vis", "支持虚拟结算(结算时可虚拟配件)", "Settle_Vis"),
                         &w.tick("cbWork_Price", "显示工时定额", "Work_Price"),
                         &w.tick("cbBigFixNo", "大车报修单号按年度排行", "BigFixNo"),
                         &w.tick("cbClientFixNo", "报修单号按客户类别分组排序", "ClientFixNo"),
                         &w.tick("cbListMoreFix", "出库时未结算的报修单都弹出", "ListMoreFix")})
        row->kindRule = KindRule::Kind4Only;
    w.tick("cbOneFixToMutiOut", "一个报修单对应多个出库单，对应一个结算单", "OneFixToMutiOut").kindRule =
        KindRule::Kind4Only;
    // The note is a display-only label with no key and no kind rule.
    w.shown(Coding::Label, "lOneFixToMutiOut",
            " 注：这些出库单结算后，该保修单对应的多个出库单都会变为结算状态，慎用！");
    w.tick("cbRealSettle", "结算保存时询问是否真的结算？", "RealSettle").kindRule = KindRule::Kind4Only;
    w.tick("cbStore_Fix", "出库与结算分开管理（隐含：用户不能设置，由系统自动设置）", "Store_Fix").kindRule =
        KindRule::Kind4Only;
}

// The purchase tab: ticks, then price defaults, each built from a tick, a type list and a factor
// edit on one line.
void writePurchaseTab(ParaRowWriter& w) {
    w.page("tsListStyle");
    w.tick("cbViewBatch_No", "入库时录入批号(出库查询有批号)", "ViewBatch_No");
    w.tick("cbViewFace_Quali", "入库时显示外观质量", "ViewFace_Quali").kindRule = KindRule::ShownAndTicked;
    w.tick("cbViewChk_Conclu", "入库时显示验收结论", "ViewChk_Conclu").kindRule = KindRule::ShownAndTicked;
    w.tick("cbAutoRemarkIn", "入库时回带前一单据的\"说明\"", "AutoRemarkIn");
    w.tick("cbMutiStoreIn", "入库时\"一单多仓库\"", "MutiStoreIn");
    w.tick("cbHideInTax", "隐含采购税率", "HideInTax");
    w.tick("cbViewTax", "显示采购明细税率", "ViewTax");
    w.tick("cbViewFirstPrice", "入库显示首批进价", "ViewFirstPrice");
    w.tick("cbViewReceipt", "显示供应商回执单管理", "ViewReceipt");
    w.tick("cbUseSupplyType", "供应商按类别+省份编码", "UseSupplyType");
    w.tick("cbPopIndentRemain", "录入采购订单时仅弹出有库存的", "PopIndentRemain");
    w.tick("cbLowestBuyPrice", "录入采购订单时显示历史最低进价", "LowestBuyPrice");
    w.tick("cbIndentNotReRow", "录入采购订单时商品不自动回带到下一行", "IndentNotReRow");
    w.tick("cbInRealAmtNULL", "入库时实付金额默认为空", "InRealAmtNULL");
    w.tick("cbHideChargeIn", "入库时隐含找零计算", "HideChargeIn");
    w.tick("cbViewBuyMan", "入库时显示采购员", "ViewBuyMan");
    w.tick("cbViewHaveNum", "入库时显示已有库存", "ViewHaveNum");
    w.tick("cbValidDayNot01", "有效期只输入到月时不自动默认为01日", "ValidDayNot01");
    w.tick("cbAutoValidToMonth", "生产日期自动算的有效期截至到月", "AutoValidToMonth");
    w.list(Coding::List, "eInUnitPriceType", "InUnitPriceType", {"上次的入库单价", "字典的进货价"}).before =
        "入库单价默认为";
    w.tick("cbViewPreRetailPrice", "入库时显示预定零售价", "ViewPreRetailPrice");
    // The default-type list follows its tick on the same line and leaves maxLength at 0. The
    // factor edit after it allows 8 characters.
    inLine(w.list(Coding::List, "ePreRetailType", "PreRetailType",
                  {"上次的预定零售价", "入库单价*系数", "字典的零售价"}),
           "默认为");
    inLine(w.value(Coding::Number, "ePreRetailPara", "PreRetailPara", 8), "系数");
    w.tick("cbViewPreJobPrice", "入库时显示预定批发价/会员价", "ViewPreJobPrice");
    inLine(w.list(Coding::List, "ePreJobType", "PreJobType",
                  {"上次的预定批发价", "预定零售价*系数", "入库单价*系数", "字典的批发价"}),
           "默认为");
    inLine(w.value(Coding::Number, "ePreJobPara", "PreJobPara", 8), "系数");
    // Three radios for IndentPrnNo with codes 1, 2 and 3; the second and third share the first
    // one's line.
    w.group("gbIndentPrnNo", "采购订单打印方式");
    w.radio("cbIndentPrnNo1", "商品编号", "IndentPrnNo", "1");
    inLine(w.radio("cbIndentPrnNo2", "自设编号", "IndentPrnNo", "2"));
    inLine(w.radio("cbIndentPrnNo3", "原厂编号", "IndentPrnNo", "3"));
    w.endGroup();
}

void writeStockTab(ParaRowWriter& w) {
    w.page("tsRemainNum");
    w.tick("cbPermitOut", "允许负库存", "PermitOut");
    w.tick("cbHideOutStockWarn", "出库时屏蔽库存不足的提示", "HideOutStockWarn");
    w.tick("cbHideRemainNum", "出库时隐含库存数量", "HideRemainNum");
    w.tick("cbListByBatNo", "按批号进行库存盘点", "ListByBatNo");
    w.tick("cbChkCostPrice", "库存盘点显示进货价", "ChkCostPrice");
    w.tick("cbChkRetailPrice", "库存盘点显示零售价", "ChkRetailPrice");
    w.tick("cbChkHoldAmt", "库存盘点显示库存金额", "ChkHoldAmt");
    w.tick("cbChkValidDate", "库存盘点时显示有效期", "ChkValidDate");
    w.tick("cbChkListHideCN0", "盘点清单中盘点数量为0的隐含", "ChkListHideCN0");
    // gbSelectGoods collects every tick down to the endGroup at the end of the page.
    w.group("gbSelectGoods", "选择商品方式");
    w.tick("cbOutRemainNum", "出库时弹出库存数(速度慢,多仓库时单行回带)", "OutRemainNum");
    w.tick("cbOutMateFromDic", "出库时直接从字典库选择商品(快)", "OutMateFromDic");
    // The tick, the two-character edit ePopFwPre and the label lPopFW share one line; only the
    // tick and the edit hold values.
    w.tick("cbSellPopFW", "出库时输入", "SellPopFW");
    inLine(w.value(Coding::Edit, "ePopFwPre", "PopFwPre", 2));
    inLine(w.shown(Coding::Label, "lPopFW", "回车弹出服务项目"));
    w.tick("cbOutRidByOuted", "销售退货从已出库商品中选择", "OutRidByOuted");
    w.tick("cbOutRidByClient", "销售退货只显示客户买过的商品", "OutRidByClient");
    w.tick("cbOutHideInPrice", "弹出商品时隐含进货价", "OutHideInPrice");
    w.tick("cbPrior30", "弹出商品时只显示前30条(加快速度)", "Prior30");
    w.tick("cbAutoPriorMate", "选择商品时自动定位到上次选择的商品", "AutoPriorMate");
    w.tick("cbCnAbbrLook", "汉字和简码都可快速查商品", "CnAbbrLook");
    w.tick("cbPattern_Find", "支持规格型号快速检索", "Pattern_Find");
    w.tick("cbBackMateNum", "按组选择商品时回带数量", "BackMateNum");
    w.tick("cbOutPopDicRemark", "销售商品时弹出字典中的商品备注", "OutPopDicRemark");
    w.endGroup();
}

void writeSalesTab(ParaRowWriter& w) {
    w.page("tsRule");
    // gbArith gets no endGroup; the next group call closes it, so the two algorithm radios belong
    // to gbArith and the three price radios to gbSalePrice.
    w.group("gbArith", "出库算法");
    w.radio("rbFirstOut", "先进先出", "OutArith", "F");
    inLine(w.radio("rbBatchOut", "按批号", "OutArith", "B"));
    w.group("gbSalePrice", "默认销售价格");
    // The three price radios share JobPriceSale with codes N, Y and L.
    w.radio("cbRetailPriceSale", "零售价", "JobPriceSale", "N");
    inLine(w.radio("cbJobPriceSale", "批发价", "JobPriceSale", "Y"));
    inLine(w.radio("cbLowestPriceSale", "最低售价", "JobPriceSale", "L"));
    w.endGroup();
    w.tick("cbOBatchNo", "出库时录入批号(入库不再录入)", "OBatchNo");
    w.tick("cbOutInvoice", "出库票据号按客户排序", "OutInvoice");
    w.tick("cbMutiStoreOut", "出库时\"一单多仓库\"", "MutiStoreOut");
    w.tick("cbAutoRemarkOut", "出库时回带前一单据的\"说明\"", "AutoRemarkOut");
    w.tick("cbOutNegNum", "出库时允许录入负的数量", "OutNegNum");
    w.tick("cbClientRemark", "出库时显示客户备注", "ClientRemark");
    w.tick("cbOutProtectMonth", "出库时显示保质/保修期", "OutProtectMonth");
    w.tick("cbOutSaveHint", "出库保存时强制提示", "OutSaveHint");
    w.tick("cbHideHandleMan", "出库时隐含经手人", "HideHandleMan");
    w.tick("cbViewBizType", "显示销售业务类型", "ViewBizType");
    w.tick("cbCacuAgio", "自动计算销售", "CacuAgio");
    w.tick("cbOutViewAgio", "出库时显示自动计算", "OutViewAgio");
    w.tick("cbViewOutTax", "显示销售税率", "ViewOutTax");
    w.tick("cbOutMemoTax", "显示销售明细税率", "OutMemoTax");
    w.tick("cbCacuFitPrice", "显示销售优惠金额", "CacuFitPrice");
    w.tick("cbHideRealAmt", "出库时隐含实收金额", "HideRealAmt");
    w.tick("cbOutRealAmtNULL", "出库时实收金额默认为空", "OutRealAmtNULL");
    w.tick("cbORealAmtToNull", "出库应收为空时清空实收", "ORealAmtToNull");
    w.tick("cbRidClientPrize", "支持客户返利(抹去零头)", "RidClientPrize");
    w.tick("cbPriorSalePrice", "出库时显示上次售价", "PriorSalePrice");
    w.tick("cbPriorPriceGet", "出库时自动回带客户上次售价", "PriorPriceGet");
    w.tick("cbOutHisBuyAmt", "出库时显示客户历次购物总额", "OutHisBuyAmt");
    w.tick("cbViewClientOwe", "出库时显示客户欠款", "ViewClientOwe");
    w.tick("cbSellerFromStuff", "出库时业务员从员工表中选择", "SellerFromStuff");
    w.tick("cbHideTotalOutAgio", "隐含销售总折扣", "HideTotalOutAgio");
    w.tick("cbViewSaleProfit", "出库时显示销售毛利润", "ViewSaleProfit");
    w.tick("cbViewMateFlow", "显示商品流向", "ViewMateFlow");
    w.tick("cbViewReceiveMan", "显示收货人", "ViewReceiveMan");
    w.tick("cbGotoAgio", "出库时光标进入折扣", "GotoAgio");
    w.tick("cbViewGetDays", "显示收款天数(多少天后向客户收款)", "ViewGetDays");
    w.tick("cbNoOutNoIni", "出库保存前不显示新出库单号(快)", "NoOutNoIni");
    w.tick("cbMustHighInPrice", "出库售价必须大于进货价", "MustHighInPrice");
    w.tick("cbCursorToClient", "出库新建时光标定位到客户", "CursorToClient");
    w.tick("cbOutReCheckMan", "出库时显示复核员", "OutReCheckMan");
    w.tick("cbJobHideRetail", "按批发价出库时隐含零售价", "JobHideRetail");
    w.tick("cbOutHideClientType", "出库界面隐含客户类别", "OutHideClientType");
}

// The finance tab; the card and invoice rates are 4-character number edits on their ticks' lines.
void writeFinanceTab(ParaRowWriter& w) {
    w.page("tsAcc");
    w.tick("cbAccDefAmt", "实收实付金额由财务后期录入", "AccDefAmt");
    w.tick("cbSaleInvoiceNum", "开票管理(发票具体到商品)", "SaleInvoiceNum");
    w.tick("cbOutViewInvoiceMemo", "出库新建时显示开票明细", "OutViewInvoiceMemo");
    w.tick("cbProfitRidCard", "利润额扣除刷卡费(信用卡)", "ProfitRidCard");
    inLine(w.value(Coding::Number, "eCardAgio", "CardAgio", 4), "刷卡扣点", "%");
    w.tick("cbProfitRidInvoice", "利润额扣除发票税", "ProfitRidInvoice");
    inLine(w.value(Coding::Number, "eInvoiceRate", "InvoiceRate", 4), "发票税率", "%");
    // Amounts keep 2 to 4 decimals, quantities 0 to 4.
    labelled(w.spin("eAmtDigitNum", "AmtDigitNum", 2, 4), "金额保留", "位小数");
    labelled(w.spin("eDigitNumOfNum", "DigitNumOfNum", 0, 4), "数量保留", "位小数");
    w.tick("cbZeroAmtToNull", "金额为0时显示为空", "ZeroAmtToNull");
    w.tick("cbZeroNumToNull", "数量为0时显示为空", "ZeroNumToNull");
    w.tick("cbOutNotAutoAmtMode", "出库时付款方式不自动更改", "OutNotAutoAmtMode");
}

void writeClinicTab(ParaRowWriter& w) {
    w.page("tsReci");
    w.tick("cbReciNoPriorRec", "录入病历时不自动回带上一条记录", "ReciNoPriorRec");
    w.tick("cbReciPreRePrice", "处方价格从入库预定零售价回带", "ReciPreRePrice");
    w.tick("cbOutReciPrice", "出库导入处方时回带处方价格", "OutReciPrice");
    w.tick("cbReciNotGHFee", "处方费用中不自动生成挂号费", "ReciNotGHFee");
}

// The system tab: the usage-mode radios with their explanatory labels, folders, backup ticks and
// the head-office/branch choices.
void writeSystemTab(ParaRowWriter& w) {
    w.page("tsSysModel");
    w.group("gbSysModel", "操作习惯");
    w.radio("rbStadard", "标准型", "SysModel", "0");
    w.shown(Coding::Label, "lStadard1", "符合标准的操作流程和习惯，建议采用！");
    w.shown(Coding::Label, "lStadard2", "先设置");
    inLine(w.shown(Coding::Label, "lStadardHint", ""));
    w.shown(Coding::Label, "lStadard3", "设置一次，以后只需选择代码不用录入汉字，减少了出错率！");
    w.radio("rbMini", "简明型", "SysModel", "1");
    w.shown(Coding::Label, "lMini1", "独特的自动记忆功能使您无需任何繁琐的期初设置！");
    w.shown(Coding::Label, "lMini2", "任何物品或计量单位您只需在初次使用时输入一次！");
    w.shown(Coding::Label, "lMini3", "系统就会自动记忆，使您免除了做期初设置的麻烦！");
    w.shown(Coding::Label, "lSysModelNote",
            "注：操作习惯只需在系统初次使用时设置一次，设置好后建议不再变动！");
    w.endGroup();
    // Folder rows use Store::Hold with maxLength 0. eAutoBakFile further down is an Edit shown
    // without a key, so it is never saved.
    w.value(Coding::Folder, "eUSER_DIR", "UserFolder", 0, Store::Hold).before = "默认用户目录";
    w.tick("cbAutoBakDB", "关闭程序时自动备份数据库", "AutoBakDB");
    w.value(Coding::Folder, "eAutoBakPath", "AutoBakFolder", 0, Store::Hold).before = "备份路径";
    w.shown(Coding::Edit, "eAutoBakFile", "");
    w.tick("cbNotHintBakDB", "关闭程序时不提示手工备份数据库", "NotHintBakDB");
    w.tick("cbBak31Day", "备份文件按31天循环使用，防止产生过多的备份文件", "Bak31Day");
    w.tick("cbHideNavi", "隐含主界面的快捷导航栏", "HideNavi");
    w.tick("cbLockAllScreen", "锁屏时为整个屏幕", "LockAllScreen");
    w.tick("cbHideZuqSoft", "报表中不打印软件标识", "HideZuqSoft");
    // gbComDivMode is closed by the gbInstallRole group rather than by endGroup.
    w.group("gbComDivMode", "总部与分部的关系");
    w.radio("rbMutiSubUnit", "多个分店", "ComDivMode", "M");
    // Any stored code but "M" shows the remote warehouse.
    inLine(w.radio("rbRemoteStore", "仓库在远端", "ComDivMode", "K")).otherwise = true;
    w.group("gbInstallRole", "本机安装位置");
    w.radio("rbHeadOffice", "总部", "InstallRole", "H");
    inLine(w.radio("rbBranch", "分部", "InstallRole", "B"));
    w.endGroup();
    // The title tick and its 60-character edit both use LocalPara.
    w.tick("cbIsApp_Title", "系统标题", "IsApp_Title", Store::LocalPara);
    inLine(w.value(Coding::Edit, "eAppTitle", "AppTitle", 60, Store::LocalPara));
    // Never shown: written back as loaded.
    w.tick("cbLimitAccUser", "限制帐套使用人", "LimitAccUser");
}

// tsDevice holds three ticks and the sub-tab control, then its three sub-pages. Their rows are
// written with page() under the sub-page names, which paraTabs does not list.
void writeDeviceTab(ParaRowWriter& w) {
    w.page("tsDevice");
    w.tick("cbScanBar", "使用条码扫描枪", "ScanBar");
    w.tick("cbSelfNoOnScan", "用自设编号代替条码录入", "SelfNoOnScan");
    w.tick("cbHideCharge", "隐含收银管理(实收由财务后期录入时自动隐含)", "HideCharge");
    // The sub-tab widget is itself a display-only row on tsDevice; the subPage rows that follow
    // name it as their parent.
    w.shown(Coding::SubTabs, "PageControlPOS", "");
    w.subPage("PageControlPOS", "TabSheetPos", "POS机参数");
    w.subPage("PageControlPOS", "TabSheetView", "小票样式预览");
    w.subPage("PageControlPOS", "TabSheetCash", "钱箱及顾显");

    // From here rows belong to the POS sub-page. page() also resets the group, so nothing carries
    // over from tsDevice.
    w.page("TabSheetPos");
    // The port and the header and footer lines go to Store::Emd, the lines limited to 32
    // characters each. The ticks below use the default SPaEx.
    w.value(Coding::Edit, "eLPTPort", "LPTPort", 60, Store::Emd).before = "POS打印机端口";
    QStringList styles;
    // The style list offers the strings "1" to "14".
    for (int style = 1; style <= 14; ++style)
        styles << QString::number(style);
    w.list(Coding::List, "ePosSelStyle", "PosSelStyle", styles).before = "小票样式选择";
    inLine(w.list(Coding::List, "ePosPageWidth", "PosPageWidth", {"55mm", "75mm"}), "小票纸宽");
    inLine(w.spin("ePosCopys", "PosCopys", 1, 100), "小票打印份数");
    inLine(w.spin("ePosNullNums", "PosNullNums", 1, 100), "小票结尾空行数");
    w.value(Coding::Edit, "ePosTitle1", "PosTitle1", 32, Store::Emd).before = "页首第1行";
    inLine(w.value(Coding::Edit, "ePosTitle2", "PosTitle2", 32, Store::Emd), "页首第2行");
    w.value(Coding::Edit, "ePosTail1", "PosTail1", 32, Store::Emd).before = "页尾第1行";
    inLine(w.value(Coding::Edit, "ePosTail2", "PosTail2", 32, Store::Emd), "页尾第2行");
    w.value(Coding::Edit, "ePosTail3", "PosTail3", 32, Store::Emd).before = "页尾第3行";
    inLine(w.value(Coding::Edit, "ePosTail4", "PosTail4", 32, Store::Emd), "页尾第4行");
    w.tick("cbPrintPOSAfterSave", "保存销售单后自动打印小票", "PrintPOSAfterSave");
    w.tick("cbPosNoneSaleNo", "小票上不打印销售单号", "PosNoneSaleNo");
    w.tick("cbPosNoneClient", "小票上不打印客户名称", "PosNoneClient");
    w.tick("cbPosNoneScore", "小票上不打印会员积分", "PosNoneScore");
    w.tick("cbPosNoneCasher", "小票上不打印收银员", "PosNoneCasher");
    w.tick("cbPosTel", "小票上打印客户电话", "PosTel");
    w.tick("cbPosAmtMode", "小票上打印付款方式", "PosAmtMode");
    w.tick("cbPopCashForm", "收银时弹出大字体找零窗口", "PopCashForm");
    w.tick("cbNonePopAmtView", "找零窗口关闭后不弹出金额显示窗口", "NonePopAmtView");
    w.tick("cbPopSoundAmt", "语音报价", "PopSoundAmt");
    w.tick("cbPrnPOSNotCashBox", "打印小票时不开钱箱", "PrnPOSNotCashBox");
    w.tick("cbPrnByNotepad", "直接调用系统打印", "PrnByNotepad");
    w.shown(Coding::Label, "lPosHInt", "注：使用POS机时收银管理不能隐含");

    w.page("TabSheetView");
    // The memo is only a preview area and holds no value.
    w.shown(Coding::Memo, "MemoPosStyle", "");

    w.page("TabSheetCash");
    w.value(Coding::Edit, "eCashBoxPort", "CashBoxPort", 60, Store::Emd).before = "钱箱端口";
    // A free list: besides the offered commands, any text up to 80 characters can be entered.
    w.list(Coding::FreeList, "eCashBoxCMD", "CashBoxCMD", cashBoxCommands(), 80, Store::Emd).before =
        "开钱箱指令:";
    w.tick("cbNPForBox", "开钱箱需要密码  密码是", "NPForBox");
    // The password edit sits beside cbNPForBox and holds up to 20 characters.
    inLine(w.value(Coding::Password, "cPosB_DWP", "PosB_DWP", 20));
    w.tick("cbCashBoxNotNullLine", "开钱箱时不打印空行", "CashBoxNotNullLine");
    // The test buttons are shown rows without a key.
    w.shown(Coding::Button, "btnOpenCashBox", "测试开钱箱");
    w.value(Coding::Edit, "eClientScreenPort", "ClientScreenPort", 60, Store::Emd).before = "顾显端口";
    // Unlike the other ticks on this page, cbUseClientScreen stores in Emd and cbOpenCashOnCS in
    // Prn.
    w.tick("cbUseClientScreen", "启用顾客显示器", "UseClientScreen", Store::Emd);
    w.tick("cbOpenCashOnCS", "顾显显示时开钱箱", "OpenCashOnCS", Store::Prn);
    w.shown(Coding::Button, "BitBtn1", "测试顾显");
}

} // namespace

// The names match those passed to page() in the write functions, in the same order. The three POS
// sub-pages are not among them.
const QList<ParaTab>& paraTabs() {
    static const QList<ParaTab> tabs = {
        {"tsPara", "基础"},      {"tsWarn", "预警"},      {"tsMaterial", "商品"}, {"tsFix", "维修"},
        {"tsListStyle", "采购"}, {"tsRemainNum", "库存"}, {"tsRule", "销售"},     {"tsAcc", "财务"},
        {"tsReci", "门诊"},      {"tsSysModel", "系统"},  {"tsDevice", "设备"},
    };
    return tabs;
}

const QList<ParaRow>& paraRows() {
    // The lambda runs on the first call only; later calls return the same list. The order of the
    // write calls fixes the order of rows within and across tabs.
    static const QList<ParaRow> rows = [] {
        ParaRowWriter w;
        writeBasicTab(w);
        writeWarnTab(w);
        writeGoodsTab(w);
        writeRepairTab(w);
        writePurchaseTab(w);
        writeStockTab(w);
        writeSalesTab(w);
        writeFinanceTab(w);
        writeClinicTab(w);
        writeSystemTab(w);
        writeDeviceTab(w);
        return w.rows;
    }();
    return rows;
}

const ParaRow* findParaRow(const QString& control) {
    // The index holds pointers into the static rows, which never change after they are built. If
    // two rows shared a control name, the later one would replace the earlier in the map.
    static const QHash<QString, const ParaRow*> byControl = [] {
        QHash<QString, const ParaRow*> map;
        for (const ParaRow& row : paraRows())
            map.insert(QString::fromLatin1(row.control), &row);
        return map;
    }();
    // A name with no row yields a null pointer.
    return byControl.value(control);
}

// Needs both a key and a store. cbDirePrice has a store but no key; group rows and shown rows have
// Store::None. All of these return false.
bool holdsValue(const ParaRow& row) {
    return row.key != nullptr && row.store != Store::None;
}

// The items offered by the eCashBoxCMD list, kept as text in this order.
const QStringList& cashBoxCommands() {
    static const QStringList commands = {
        "chr(27)+chr(112)+chr(07)",
        "chr(27)+'p'+chr(07)",
        "#27+'|w'+#45+#1",
        "#27+'|w'+#45+#2",
        "chr(27)+'p'+chr(0)+chr(60)+chr(255)",
        "chr(27)+chr(112)+chr(0)+chr(48)",
        "chr(27)+chr(112)+chr(0)+chr(50)+chr(150)",
        "chr(27)+chr(112)+chr(0)+chr(50)+chr(200)",
    };
    return commands;
}

} // namespace spara
