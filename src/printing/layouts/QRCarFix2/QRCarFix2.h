#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The layout form of the full-length settlement sheets: QuickRepJSBig (the
// repair shop's sheet) and QuickRepJSGov (the sheet with work hours). Both
// print the settlement list's table from QSettle (the service lines) and
// QSettleMate (the parts lines); the settlement routine fills the heads and
// the bill's amounts receivable and received.
class TQRCarFix2_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TQRCarFix2_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use given its table.
    void prepareLayout(const QString& name, rpt::Report& layout) override;
};
