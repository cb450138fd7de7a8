#include "reports/BeginRpt/BeginRpt.h"

void TBeginRpt_F::ShowReportConditions() {}

void TBeginRpt_F::ShowClassAndGoodsFields(const reports::ConditionView& view) {
    Q_UNUSED(view);
}
