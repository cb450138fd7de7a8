#pragma once

#include "printing/designer/QRSMEditor/TextItemPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace printing {

// The page of a fixed text: its caption (written with every keystroke), font,
// colours, position and alignment.
class TLabelPage : public TextItemPage<rpt::Label> {
    Q_OBJECT
  public:
    explicit TLabelPage(PageTarget target, QWidget* parent = nullptr);

    QLineEdit* wCaption = nullptr;
    QComboBox* wFontName = nullptr;
    QComboBox* wLabelSize = nullptr;
    QCheckBox* wLabelFontBold = nullptr;
    QCheckBox* wLabelFontItalic = nullptr;
    QCheckBox* wLabelFontUnderLine = nullptr;
    QPushButton* wLabelFontColor = nullptr;
    QLabel* wLabelFontColorShp = nullptr;
    QPushButton* btnLabelFill = nullptr;
    QSpinBox* eLabelLeft = nullptr;
    QSpinBox* eLabelTop = nullptr;
    QComboBox* eLabelAlignment = nullptr;

  protected:
    void fillControls() override;
};

} // namespace printing
