#pragma once

#include "printing/designer/QRSMEditor/TextItemPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace printing {

// The page of a system value: which value it prints (date, time, page
// number…), font, colours, position and alignment.
class TSysPage : public TextItemPage<rpt::SysData> {
    Q_OBJECT
  public:
    explicit TSysPage(PageTarget target, QWidget* parent = nullptr);

    QComboBox* wSysField = nullptr;
    QComboBox* wSysFont = nullptr;
    QComboBox* wSysSize = nullptr;
    QCheckBox* wSysFontBold = nullptr;
    QCheckBox* wSysFontItalic = nullptr;
    QCheckBox* wSysFontUnderLine = nullptr;
    QPushButton* wSysFontColor = nullptr;
    QLabel* wSysColor = nullptr;
    QPushButton* BtnSysFull = nullptr;
    QLabel* wSysFull = nullptr;
    QSpinBox* eSysLeft = nullptr;
    QSpinBox* eSysTop = nullptr;
    QComboBox* eSysAlignment = nullptr;

  protected:
    void fillControls() override;
};

} // namespace printing
