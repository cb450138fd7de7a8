#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The statistics layout form of the sales detail and client purchase detail
// tables.
class TRptStat3_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptStat3_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use bound to its query and given its print rules.
    void prepareLayout(const QString& name, rpt::Report& layout) override;
};
