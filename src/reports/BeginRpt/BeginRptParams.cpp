/*
 * Copies the system parameters into the BeginRptParams value the condition rules read, turning
 * each flag with isOn.
 */
#include "reports/BeginRpt/BeginRptParams.h"

#include "core/records/SysPara.h"

namespace reports {

BeginRptParams CurrentBeginRptParams() {
    BeginRptParams params;
    params.goodsWord = TSysPara.GoodsWord;
    // A blank seller title falls back to "业务员".
    params.sellerWord = TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle;
    params.fourDir = isOn(TSysPara.FourDir);
    params.viewSeller = isOn(TSysPara.ViewSeller);
    params.agentSale = isOn(TSysPara.AgentSale);
    params.hideFWItem = isOn(TSysPara.HideFWItem);
    params.hideClients = isOn(TSysPara.PF8);
    params.viewReceipt = isOn(TSysPara.ViewReceipt);
    params.viewValidDate = isOn(TSysPara.ViewValid_Date);
    params.viewHold = isOn(TSysPara.ViewHold);
    params.rptManIsOpr = isOn(TSysPara.RptManIsOpr);
    params.needInAudit = isOn(TSysPara.Need_InAudit);
    params.needAudit = isOn(TSysPara.NeedAudit);
    bool ok = false;
    // A blank or non-numeric warning month such as "abc" gives 3; " 6 " gives 6 after trimming.
    const int months = TSysPara.InWarnMonth.trimmed().toInt(&ok);
    params.inWarnMonth = ok ? months : 3;
    return params;
}

} // namespace reports
