#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The layout form of the simple bill lists: the delivery list (QRaOutMemo),
// the stock-in list (QRAuditor), the repair settlement list (QuickRepBan) and
// the stock-out and stock-in notes with the origin column (QuickRepOut2,
// QuickRepIn2), each bound to its query, one detail band per line; and the
// stocktaking sheet (QuickRepCheck), which feeds its own lines and pads its
// last page with blank rows. The print routines fill the heads and the
// paging; this form formats quantities and money as they print, keeps prices
// from operators who may not see them and from prints without prices, writes
// the amount in capitals under the lines, prints long texts smaller and
// hands the pages to the preview.
class TQROut_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TQROut_F(printing::layouts::LayoutLoader loader);

    // With PF4 on, the routines show the pages themselves.
    void preview(const QString& reportName) override;

  protected:
    // The layout, on first use bound to its query and given its print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareOutMemo(rpt::Report& report);
    void prepareAuditor(rpt::Report& report);
    void prepareOutNote(rpt::Report& report);
    void prepareInNote(rpt::Report& report);
    void prepareSettlement(rpt::Report& report);
    void prepareStocktaking(rpt::Report& report);
};
