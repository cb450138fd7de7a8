#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

namespace rpt {
class Report;
}

// The vehicle repair commissions and the outside work order: QuickRepWTS_X
// for a car (the car's identity and the accessories check grid, bound to
// QbCarSubFix_X), QuickRepWTS_D for a truck (a remark box instead of the
// grid, bound to QbCarSubFix_D) and QuickRepSGD for the items given out to
// another workshop (bound to QSGD). QCarFix holds the order the routines read
// the header cells from. The engine walks the bound rows itself.
class TQRCarFix1_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TQRCarFix1_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use bound to its query and given its print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;
};
