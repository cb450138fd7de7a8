#include "reports/StatLayouts/RptStat3/RptStat3.h"

TRptStat3_F::TRptStat3_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {}

void TRptStat3_F::prepareLayout(const QString&, rpt::Report&) {}
