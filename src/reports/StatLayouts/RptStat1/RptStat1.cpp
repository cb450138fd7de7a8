#include "reports/StatLayouts/RptStat1/RptStat1.h"

TRptStat1_F::TRptStat1_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {}

void TRptStat1_F::prepareLayout(const QString&, rpt::Report&) {}
