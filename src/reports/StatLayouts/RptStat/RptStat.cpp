#include "reports/StatLayouts/RptStat/RptStat.h"

TRptStat_F::TRptStat_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {}

void TRptStat_F::prepareLayout(const QString&, rpt::Report&) {}
