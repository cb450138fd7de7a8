#include "sales/OutMemo/OutMemoFace.h"

#include "core/records/SysPara.h"

namespace outmemo {

namespace {

bool on(const QString& value) {
    return value == QLatin1String("Y");
}

} // namespace

QList<Shown> CreateVisibility(const TSysParaRecord& para, QChar outState) {
    const QChar kind = para.ProductKind;
    const bool invoiceType = on(para.OutViewInvoiceMemo);
    const bool clients = !on(para.PF8);
    const bool prize = on(para.RidClientPrize);
    const bool fitPrice = on(para.CacuFitPrice);
    const bool profit = on(para.ViewSaleProfit);
    const bool buyAmt = on(para.OutHisBuyAmt);
    const bool car = kind == '4';
    return {
        {{"cbIS_Invoice"}, on(para.ProfitRidInvoice) || invoiceType},
        {{"eInVoice_Type"}, invoiceType},
        {{"pCharge"}, !on(para.HideCharge)},
        {{"lStorePos_ID", "eStorePos_ID", "eStorePos_Name"}, !on(para.MutiStoreOut) || outState == 'K'},
        {{"NSplitNum"}, on(para.BreakToTiny)},
        {{"NInforRecipe"}, kind == '1' || kind == '3'},
        {{"NInforPact"}, on(para.ViewPact)},
        {{"NInforHold", "NHoldNum"}, on(para.ViewHold)},
        {{"lClientRemark", "eClientRemark"}, on(para.ClientRemark)},
        {{"lAmtMode_ID", "eAmtMode_ID", "eAmtMode_Name"}, !on(para.HideAmtMode)},
        {{"lOut_Name", "eOut_Name"}, !on(para.HideHandleMan)},
        {{"lOReal_Amt", "eOReal_Amt"}, !on(para.HideRealAmt)},
        {{"lClient_Prize", "eClient_Prize", "lClientPriceSum", "eClientPriceSum"}, prize},
        {{"btnLoadRecHis"}, kind == '1'},
        {{"lMediFlow_Code", "eMediFlow_Code"}, kind == '1' || kind == '3' || kind == '5'},
        {{"lReceive_Man", "eReceive_Man"}, on(para.ViewReceiveMan)},
        {{"lGet_Days", "eGet_Days"}, on(para.ViewGetDays)},
        {{"pPactAudit", "lAudit_State", "eAudit_State"}, on(para.NeedAudit)},
        {{"lTrafficMode_ID", "eTrafficMode_ID", "eTrafficMode_Name", "lTraffic_Fee", "eTraffic_Fee",
          "cbTraffic_ToAmt"},
         on(para.ViewTraffic)},
        {{"lOut_Tax", "eOut_Tax"}, on(para.ViewOutTax)},
        {{"loBizType_ID", "eoBizType_ID", "eoBizType_Name"}, on(para.ViewBizType)},
        {{"lClientType_ID", "eClientType_ID", "eClientType_Name"}, clients && !on(para.OutHideClientType)},
        {{"lClient_ID2", "eClient_ID2", "eClient_Name"}, clients},
        {{"lCo_Seller", "eCo_Seller", "NSaleMemo"}, clients && on(para.ViewSeller)},
        {{"gbScore", "lLeaguer_Card", "eLeaguer_Card"}, !on(para.PF6)},
        {{"lFitPrice", "eFitPrice"}, fitPrice},
        {{"lSaleProfit", "eSaleProfit"}, profit},
        {{"pCar", "btnCarFixQry"}, car},
        {{"btnPrintBan"}, car && !on(para.Store_Fix)},
        {{"lChk_Man", "eChk_Man"}, on(para.ViewChkMan)},
        {{"lKeep_Man", "eKeep_Man"}, on(para.ViewKeepMan)},
        {{"lAcc_Man", "eAcc_Man"}, on(para.ViewAccMan)},
        {{"lCheck_Man2", "eCheck_Man2"}, on(para.OutReCheckMan)},
        {{"lBuyAmtSum", "eBuyAmtSum"}, buyAmt},
        {{"pBottom2"}, fitPrice || prize || buyAmt || profit},
        {{"cbCacuAgio"}, on(para.OutViewAgio)},
        {{"lTotalOut_Agio", "eTotalOut_Agio", "btnAgio"}, !on(para.CacuAgio) && !on(para.HideTotalOutAgio)},
        {{"btnPrnPos", "ePosPara"}, kind != '2' && kind != '4'},
        {{"btnSetTax"}, on(para.OutMemoTax)},
    };
}

} // namespace outmemo
