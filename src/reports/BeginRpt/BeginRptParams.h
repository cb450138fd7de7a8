#pragma once

#include <QString>

// The system parameters the report centre's tree, conditions and run texts
// read, taken once so that those rules are plain functions of them.
namespace reports {

struct BeginRptParams {
    QString goodsWord;        // the goods word ("药品")
    QString sellerWord;       // the salesman word ("业务员")
    bool fourDir = false;     // the mid class is in use
    bool viewSeller = false;  // salesmen are shown
    bool agentSale = false;   // consignment goods are kept
    bool hideFWItem = false;  // "隐含服务项目"
    bool hideClients = false; // "隐含客户管理"
    bool viewReceipt = false;
    bool viewValidDate = false;
    bool viewHold = false;
    bool rptManIsOpr = false; // "制表人锁定为登录人"
    bool needInAudit = false; // "入库需要审核"
    bool needAudit = false;   // "出库需要审核"
    int inWarnMonth = 3;      // months ahead of the validity limit
};

// The parameters as the system holds them now.
BeginRptParams CurrentBeginRptParams();

} // namespace reports
