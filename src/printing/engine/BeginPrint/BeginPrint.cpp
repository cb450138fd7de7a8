#include "printing/engine/BeginPrint/BeginPrint.h"

// Placeholder bodies: the controls, the options over them and the small
// handlers are being built.

TBeginPrint_F::TBeginPrint_F(QWidget* parent) : ui::Form(parent) {}
TBeginPrint_F::~TBeginPrint_F() = default;
void TBeginPrint_F::btnExitClick() {}
void TBeginPrint_F::eRptManBtnClick(TComboSMEdit*) {}
void TBeginPrint_F::eDiagnosisBtnClick() {}
void TBeginPrint_F::eRptLogoPathBtnClick() {}
void TBeginPrint_F::rbPageHeadExit() {}
void TBeginPrint_F::eRptSaleTaxRateExit() {}
void TBeginPrint_F::cbMaxPrnRowClick() {}
void TBeginPrint_F::cbSetQualityClick() {}
void TBeginPrint_F::NEditTitleClick() {}
void TBeginPrint_F::NCtrPanelClick() {}
void TBeginPrint_F::btnPopMenuClick() {}
QString TBeginPrint_F::kind() const { return {}; }
QComboBox* TBeginPrint_F::styleList() const { return nullptr; }
TComboSMEdit* TBeginPrint_F::titleEdit() const { return nullptr; }
QWidget* TBeginPrint_F::control(const QString&) const { return nullptr; }
QCheckBox* TBeginPrint_F::tick(const QString&) const { return nullptr; }
void TBeginPrint_F::setShown(const QString&, bool) {}
bool TBeginPrint_F::checked(const QString&) const { return false; }
bool TBeginPrint_F::shown(const QString&) const { return false; }
QString TBeginPrint_F::text(const QString&) const { return {}; }
int TBeginPrint_F::index(const QString&) const { return -1; }
void TBeginPrint_F::setChecked(const QString&, bool) {}
void TBeginPrint_F::setText(const QString&, const QString&) {}
void TBeginPrint_F::formClose() {}
void TBeginPrint_F::keyPressEvent(QKeyEvent* event) { ui::Form::keyPressEvent(event); }
void TBeginPrint_F::buildTopPanel() {}
void TBeginPrint_F::buildParaTab() {}
void TBeginPrint_F::buildOtherTabs() {}
void TBeginPrint_F::bindHandlers() {}
void TBeginPrint_F::FormCreate() {}
