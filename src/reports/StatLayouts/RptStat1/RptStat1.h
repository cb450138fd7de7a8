#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The statistics layout form of the stock-in detail and client purchase summary tables.
class TRptStat1_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptStat1_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use bound to its query and given its print rules.
    void prepareLayout(const QString& name, rpt::Report& layout) override;
};
