#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The statistics layout form of the stock warning, sales summary, sales results and validity warning tables.
class TRptStat_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptStat_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use bound to its query and given its print rules.
    void prepareLayout(const QString& name, rpt::Report& layout) override;
};
