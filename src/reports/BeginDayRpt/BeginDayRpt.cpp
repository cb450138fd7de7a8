#include "reports/BeginDayRpt/BeginDayRpt.h"

TBeginDayRpt_F::TBeginDayRpt_F(QWidget* parent) : ui::Form(parent) {
    FormCreate();
}

TBeginDayRpt_F::~TBeginDayRpt_F() = default;

void TBeginDayRpt_F::FormCreate() {}

void TBeginDayRpt_F::btnOKClick() {}

void TBeginDayRpt_F::btnCancelClick() {
    close();
}

void TBeginDayRpt_F::formClose() {}
