/*
 * Turns the system parameters and the outbound kind into the list of control groups the form shows
 * or hides when it is built, one flag per group, without reading the database. Flags used by
 * several groups are read once so those groups agree: the client switch gates the type, code and
 * seller groups, and pBottom2 is shown when any of the fit price, prize, buy-sum or profit groups
 * is.
 */
#include "sales/OutMemo/OutMemoFace.h"

#include "core/records/SysPara.h"

namespace outmemo {

QList<Shown> CreateVisibility(const TSysParaRecord& para, QChar outState) {
    const QChar kind = para.ProductKind;
    const bool invoiceType = isOn(para.OutViewInvoiceMemo);
    // With PF8 on, every client group is hidden; the type group also needs OutHideClientType off,
    // and the seller group needs ViewSeller on.
    const bool clients = !isOn(para.PF8);
    const bool prize = isOn(para.RidClientPrize);
    const bool fitPrice = isOn(para.CacuFitPrice);
    const bool profit = isOn(para.ViewSaleProfit);
    const bool buyAmt = isOn(para.OutHisBuyAmt);
    // The car panel and its query button need product kind '4'; the ban print button also needs
    // Store_Fix off.
    const bool car = kind == '4';
    // The header store shows when several stores may not go out on one bill, and always for
    // outState 'K'. The total discount group needs both CacuAgio and HideTotalOutAgio off. The POS
    // print controls hide for kinds '2' and '4'.
    return {
        {{"cbIS_Invoice"}, isOn(para.ProfitRidInvoice) || invoiceType},
        {{"eInVoice_Type"}, invoiceType},
        {{"pCharge"}, !isOn(para.HideCharge)},
        {{"lStorePos_ID", "eStorePos_ID", "eStorePos_Name"}, !isOn(para.MutiStoreOut) || outState == 'K'},
        {{"NSplitNum"}, isOn(para.BreakToTiny)},
        {{"NInforRecipe"}, kind == '1' || kind == '3'},
        {{"NInforPact"}, isOn(para.ViewPact)},
        {{"NInforHold", "NHoldNum"}, isOn(para.ViewHold)},
        {{"lClientRemark", "eClientRemark"}, isOn(para.ClientRemark)},
        {{"lAmtMode_ID", "eAmtMode_ID", "eAmtMode_Name"}, !isOn(para.HideAmtMode)},
        {{"lOut_Name", "eOut_Name"}, !isOn(para.HideHandleMan)},
        {{"lOReal_Amt", "eOReal_Amt"}, !isOn(para.HideRealAmt)},
        {{"lClient_Prize", "eClient_Prize", "lClientPriceSum", "eClientPriceSum"}, prize},
        {{"btnLoadRecHis"}, kind == '1'},
        {{"lMediFlow_Code", "eMediFlow_Code"}, kind == '1' || kind == '3' || kind == '5'},
        {{"lReceive_Man", "eReceive_Man"}, isOn(para.ViewReceiveMan)},
        {{"lGet_Days", "eGet_Days"}, isOn(para.ViewGetDays)},
        {{"pPactAudit", "lAudit_State", "eAudit_State"}, isOn(para.NeedAudit)},
        {{"lTrafficMode_ID", "eTrafficMode_ID", "eTrafficMode_Name", "lTraffic_Fee", "eTraffic_Fee",
          "cbTraffic_ToAmt"},
         isOn(para.ViewTraffic)},
        {{"lOut_Tax", "eOut_Tax"}, isOn(para.ViewOutTax)},
        {{"loBizType_ID", "eoBizType_ID", "eoBizType_Name"}, isOn(para.ViewBizType)},
        {{"lClientType_ID", "eClientType_ID", "eClientType_Name"}, clients && !isOn(para.OutHideClientType)},
        {{"lClient_ID2", "eClient_ID2", "eClient_Name"}, clients},
        {{"lCo_Seller", "eCo_Seller", "NSaleMemo"}, clients && isOn(para.ViewSeller)},
        {{"gbScore", "lLeaguer_Card", "eLeaguer_Card"}, !isOn(para.PF6)},
        {{"lFitPrice", "eFitPrice"}, fitPrice},
        {{"lSaleProfit", "eSaleProfit"}, profit},
        {{"pCar", "btnCarFixQry"}, car},
        {{"btnPrintBan"}, car && !isOn(para.Store_Fix)},
        {{"lChk_Man", "eChk_Man"}, isOn(para.ViewChkMan)},
        {{"lKeep_Man", "eKeep_Man"}, isOn(para.ViewKeepMan)},
        {{"lAcc_Man", "eAcc_Man"}, isOn(para.ViewAccMan)},
        {{"lCheck_Man2", "eCheck_Man2"}, isOn(para.OutReCheckMan)},
        {{"lBuyAmtSum", "eBuyAmtSum"}, buyAmt},
        {{"pBottom2"}, fitPrice || prize || buyAmt || profit},
        {{"cbCacuAgio"}, isOn(para.OutViewAgio)},
        {{"lTotalOut_Agio", "eTotalOut_Agio", "btnAgio"},
         !isOn(para.CacuAgio) && !isOn(para.HideTotalOutAgio)},
        {{"btnPrnPos", "ePosPara"}, kind != '2' && kind != '4'},
        {{"btnSetTax"}, isOn(para.OutMemoTax)},
    };
}

} // namespace outmemo
