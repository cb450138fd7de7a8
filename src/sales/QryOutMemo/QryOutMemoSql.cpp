/*
 * Builds the parts of the outbound line query from plain values: the base select over the
 * V_aOutMemo view, the extra where fragments, and a table that maps system parameters and price
 * rights to the fields and controls they govern. The filter text is meant to follow the base
 * statement, whose "where 1=1" lets every fragment begin with " and". OutMemoVisibilityRules reads
 * the parameters and rights it is given and builds a new list on each call. OutMemoPriceColumns is
 * a fixed list that does not depend on either.
 */
#include "sales/QryOutMemo/QryOutMemoSql.h"

#include "core/records/Products.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "sales/OutboundQuery/OutboundQuerySql.h"

namespace sales {

QString OutMemoLineBaseSql() {
    // The constant "1=1" lets any number of " and ..." fragments follow without tracking whether a
    // condition has already been written.
    return QStringLiteral(" select * from V_aOutMemo where 1=1 ");
}

QString BuildOutMemoLineFilters(const OutMemoLineFilters& filters) {
    // The caller's preset fragment comes first and the kind and service conditions are appended
    // after it; an empty fixedWhere contributes nothing.
    QString sql = filters.fixedWhere;
    // kindFiltered defaults to true, so the outbound kind is limited unless a caller clears it.
    if (filters.kindFiltered)
        sql += BuildOutboundKindFilter(filters.outKind);
    // With services hidden, rows whose Material_ID begins with "FW" are dropped; the substring's
    // argument text comes from TDBVar, so the same fragment works in each database's syntax.
    if (!filters.showServices)
        sql += QStringLiteral(" and substring(") +
               TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) + QStringLiteral(")<>'FW' ");
    return sql;
}

QList<OutMemoVisibilityRule> OutMemoVisibilityRules(const TSysParaRecord& para,
                                                    const OutMemoPriceRights& rights) {
    // The product kind decides the repair entries through '4' and the drug-kind entry through
    // Products::IsDrugKind.
    const QChar kind = para.ProductKind;
    const bool repair = kind == QLatin1Char('4');
    const bool gsp = Products::IsDrugKind(kind);
    // The PF6, PF7, HideHandleMan, HideAmtMode and HideFWItem entries invert isOn, so their fields
    // show while the parameter is off. For example, HideHandleMan on gives shown false for
    // Out_Name, and columnOnly keeps Out_Name offered as a condition. A field can sit in several
    // entries: CardFee and InvoiceFee appear under ProfitRidCard or ProfitRidInvoice and again
    // under P2.
    return {
        {"PF6", !isOn(para.PF6), {"Score_Amt", "Leaguer_Card"}, {}},
        {"SaleInvoiceNum", isOn(para.SaleInvoiceNum), {"InvoiceState"}, {"NInvoiceNum"}},
        {"OutProtectMonth", isOn(para.OutProtectMonth), {"Protect_Month"}, {}},
        {"PF7", !isOn(para.PF7), {"Color_Name"}, {}},
        {"ScanBar", isOn(para.ScanBar), {"Bar_No"}, {}},
        {"ViewPact", isOn(para.ViewPact), {"Pact_No"}, {}},
        {"ViewHold", isOn(para.ViewHold), {"Hold_No"}, {"NHoldNum"}},
        {"HideHandleMan", !isOn(para.HideHandleMan), {"Out_Name"}, {}, true},
        {"OBatchNo", isOn(para.OBatchNo), {"OBat_No"}, {}},
        {"HideAmtMode", !isOn(para.HideAmtMode), {"AmtMode_Name"}, {}},
        {"ProductKind 4",
         repair,
         {"CurState", "Car_Type", "Car_No", "Car_KM", "Fix_No", "DrawMate_Man"},
         {"eCar_No", "lCar_No", "NCarFix", "NSettle"}},
        {"ProductKind 4 without Store_Fix", repair && !isOn(para.Store_Fix), {}, {"btnPrintBan"}},
        {"ProductKind 4 with Store_Fix", repair && isOn(para.Store_Fix), {"Work_Man", "Settle_Date"}, {}},
        {"NeedAudit",
         isOn(para.NeedAudit),
         {"Audit_Man", "Audit_Date", "Audit_State"},
         {"btnAudit", "NAudit"}},
        {"ViewSeller", isOn(para.ViewSeller), {"Co_Seller"}, {}},
        {"AgentSale", isOn(para.AgentSale), {"IsAgentSale"}, {}},
        {"ViewChkMan", isOn(para.ViewChkMan), {"Chk_Man"}, {}},
        {"ViewKeepMan", isOn(para.ViewKeepMan), {"Keep_Man"}, {}},
        {"ViewAccMan", isOn(para.ViewAccMan), {"Acc_Man"}, {}},
        {"OutReCheckMan", isOn(para.OutReCheckMan), {"Check_Man"}, {}},
        {"ViewTraffic", isOn(para.ViewTraffic), {"TrafficMode_Name", "Traffic_ToAmt"}, {}},
        {"ViewReceiveMan", isOn(para.ViewReceiveMan), {"Receive_Man"}, {}},
        {"ProductKind 1, 3, 5", gsp, {"ReagentType_Name", "MediFlow_Code"}, {}},
        {"FourDir", isOn(para.FourDir), {"MidType_Name"}, {}},
        {"ViewBatch_No", isOn(para.ViewBatch_No), {"Batch_No"}, {}},
        {"ViewValid_Date", isOn(para.ViewValid_Date), {"Valid_Date"}, {}},
        {"ViewCreate_Date", isOn(para.ViewCreate_Date), {"Create_Date"}, {}},
        {"ViewBizType", isOn(para.ViewBizType), {"oBizType_Name"}, {}},
        {"ViewRow_Remark", isOn(para.ViewRow_Remark), {"Row_Remark"}, {}},
        {"CacuFitPrice", isOn(para.CacuFitPrice), {"FitPrice"}, {}},
        {"ProfitRidCard", isOn(para.ProfitRidCard), {"CardFee"}, {}},
        {"ProfitRidInvoice", isOn(para.ProfitRidInvoice), {"InvoiceFee"}, {}},
        {"ViewOutTax, OutMemoTax", isOn(para.ViewOutTax) || isOn(para.OutMemoTax), {"Out_Tax"}, {}},
        {"P2",
         rights.P2,
         {"Retail_Price", "Sell_Amt", "CurOut_Amt", "Out_UnitPrice", "CardFee", "InvoiceFee"},
         {}},
        {"P5", rights.P5, {"Out_Agio"}, {}},
        {"P6", rights.P6, {"Profit_Amt"}, {}},
        {"P1", rights.P1, {"In_Amt", "Unit_Price"}, {}},
        {"HideFWItem", !isOn(para.HideFWItem), {}, {"NFW"}},
    };
}

// This list is independent of the parameters and rights. It overlaps the P1, P2 and P5 fields of
// the rule table, so the tick box and a missing right can each hide the same column.
QStringList OutMemoPriceColumns() {
    return {"Retail_Price", "Sell_Amt", "Out_UnitPrice", "FitPrice", "In_Amt", "CurOut_Amt", "Out_Agio"};
}

} // namespace sales
