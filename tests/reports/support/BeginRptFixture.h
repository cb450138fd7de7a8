#pragma once

#include "core/records/SysPara.h"
#include "reports/BeginRpt/BeginRpt.h"
#include "support/ServicesFixture.h"

#include <memory>

// A report centre on a Firebird test database with every parameter of the
// tree and conditions on except "隐含服务项目" and "隐含客户管理", the
// goods word "药品" and the salesman word "业务员".
class BeginRptFixture : public ServicesFixture {
  protected:
    BeginRptFixture() {
        TSysPara.GoodsWord = "药品";
        TSysPara.SellerTitle = "业务员";
        for (QString* on : {&TSysPara.FourDir, &TSysPara.ViewSeller, &TSysPara.AgentSale,
                            &TSysPara.ViewReceipt, &TSysPara.ViewValid_Date, &TSysPara.ViewHold})
            *on = "Y";
        TSysPara.HideFWItem = "N";
        TSysPara.PF8 = "N";
    }
    ~BeginRptFixture() override { TSysPara = TSysParaRecord{}; }

    // The window as the menu opens it: the mode set, the tree built and the
    // conditions of the start report shown.
    std::unique_ptr<TBeginRpt_F> openReportCentre(QChar mode = QLatin1Char('A')) {
        const QString instance =
            mode == QLatin1Char('B') ? QStringLiteral("BeginRptB_F") : QStringLiteral("BeginRptA_F");
        auto form = std::make_unique<TBeginRpt_F>(instance);
        form->setProperty("RptMode", QString(mode));
        form->BuildReportTree();
        form->ShowReportConditions();
        form->resize(1000, 560);
        form->show();
        return form;
    }
};
