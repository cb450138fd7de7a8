#include "reports/StatLayouts/RptStatSeller/RptStatSeller.h"

TRptStatSeller_F::TRptStatSeller_F(printing::layouts::LayoutLoader loader)
    : LayoutFormBase(std::move(loader)) {}

void TRptStatSeller_F::prepareLayout(const QString&, rpt::Report&) {}
