#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The statistics layout form of the operators' and salesmen's sales tables:
// "登录人员销售统计表" (QuickRepSeller), "登录人员销售日报" (QuickRepSellerDay),
// "业务员销售明细表" (QuickRepSell) and the salesman ranking (QuickRepsellSum).
//
// Items the fillers use beyond the labels of StatLayoutItems: on the ranking
// the freight column (QRLabel44, QRDBText21, QRExpr17 and its rules
// QRShape81, QRShape108, QRShape43), which a filler moves off the page, and
// the sales-amount column (QRLabel45, QRDBText27, QRExpr15), which it then
// moves to 540, 600 and 502, the freight column's place; on the daily report
// the name heading QRLabel11.
class TRptStatSeller_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptStatSeller_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use bound to its query and given its print rules.
    void prepareLayout(const QString& name, rpt::Report& layout) override;
};
