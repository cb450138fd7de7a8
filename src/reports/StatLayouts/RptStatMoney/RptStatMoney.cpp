#include "reports/StatLayouts/RptStatMoney/RptStatMoney.h"

TRptStatMoney_F::TRptStatMoney_F(printing::layouts::LayoutLoader loader)
    : LayoutFormBase(std::move(loader)) {}

void TRptStatMoney_F::prepareLayout(const QString&, rpt::Report&) {}
