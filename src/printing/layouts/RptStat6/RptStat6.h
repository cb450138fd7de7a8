#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The statistics layout form whose document layouts the bill prints fill:
// the counter receipt (QRaOutMemo, bound to QOutMemo), the outbound note
// with the amount owed (QuickRepOut2, bound to ADOQOut2) and the
// consumption receipt (QuickRepXFD, a page header whose values the filler
// places). The receipt keeps sales prices from operators without the
// retail-price right; both bound layouts print no prices under the print
// job's no-price flag.
// Also two sales tables of the report centre: the consignment sales per big
// class (QuickRepIsAgentSale on QIsAgentSale, its title led by the heading
// "代销" + goods word) and the sales per month (QuickRepSellMemo on
// QSellMemo, whose price heading reads "批发价" under wholesale pricing);
// both previewed in a child window on A4.
class TRptStat6_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptStat6_F(printing::layouts::LayoutLoader loader);

    // With PF4 on, the outbound note's routine shows the pages itself. The
    // consignment table's title is its heading and title label together.
    void preview(const QString& reportName) override;

  protected:
    // The layout, on first use bound to its query and given its print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareOutMemo(rpt::Report& report);
    void prepareOutNote(rpt::Report& report);
    void prepareAgentSales(rpt::Report& report);
    void prepareMonthSales(rpt::Report& report);
};
