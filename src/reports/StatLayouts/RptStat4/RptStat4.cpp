#include "reports/StatLayouts/RptStat4/RptStat4.h"

TRptStat4_F::TRptStat4_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {}

void TRptStat4_F::prepareLayout(const QString&, rpt::Report&) {}
