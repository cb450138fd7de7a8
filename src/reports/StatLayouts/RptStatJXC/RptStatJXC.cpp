#include "reports/StatLayouts/RptStatJXC/RptStatJXC.h"

TRptStatJXC_F::TRptStatJXC_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {}

void TRptStatJXC_F::prepareLayout(const QString&, rpt::Report&) {}
