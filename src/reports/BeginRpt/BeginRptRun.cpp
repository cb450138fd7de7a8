#include "reports/BeginRpt/BeginRpt.h"

#include <QComboBox>

bool TBeginRpt_F::CheckDateRange() {
    return false;
}

void TBeginRpt_F::btnOKClick() {}

QString TBeginRpt_F::ReportName() const {
    return cbRptName->currentText();
}

reports::ConditionValues TBeginRpt_F::Values() const {
    return {};
}

QString TBeginRpt_F::StoreText() const {
    return {};
}
