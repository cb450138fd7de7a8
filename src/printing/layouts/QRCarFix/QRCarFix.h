#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

namespace rpt {
class Report;
}

// The repair forms of the workshop: the repair order QuickRepFix (bound to
// QCarFix, one order a page), the repair commission QuickRepWTS (bound to
// QbCarSubFix, one row per repair item), the vehicle order QuickRepCarPre
// (no rows; the routine fills every cell) and the settlement list
// QuickRepJS. The engine walks the bound rows itself: there is no line
// feeding, no blank rows and no totals routine; the routines fill every label
// that is not bound to a column.
class TQRCarFix_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TQRCarFix_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use bound to its query and given its print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareCommission(rpt::Report& report);
};
