#include "reports/StatLayouts/RptStat2/RptStat2.h"

TRptStat2_F::TRptStat2_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {}

void TRptStat2_F::prepareLayout(const QString&, rpt::Report&) {}
