#include "reports/BeginRpt/BeginRpt.h"

void TBeginRpt_F::readSettings() {}

void TBeginRpt_F::readCostPriceSetting() {}

void TBeginRpt_F::SaveSettings() {}
