#pragma once

#include "printing/designer/QRSMEditor/PropertyPage.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace printing {

// The page of a rotated label ("艺术字"): caption, font, character size,
// angle, look, colours, alignment and the two sizing modes.
class TFontLabelPage : public PropertyPage {
    Q_OBJECT
  public:
    explicit TFontLabelPage(PageTarget target, QWidget* parent = nullptr);

    QLineEdit* eCaption = nullptr;
    QComboBox* eFontName = nullptr;
    // Character width and height, 8..800. The arrows of the spin boxes are
    // the up-down buttons beside the edits; a typed value applies on Enter
    // or on leaving the edit.
    QSpinBox* eFontWidth = nullptr;
    QSpinBox* eFontHeight = nullptr;
    QSpinBox* eAngle = nullptr; // degrees, 0..360 (360 wraps to 0)
    QComboBox* eTextStyle = nullptr;
    QSpinBox* eDepth = nullptr; // shadow depth, 1..20
    QPushButton* eShadow = nullptr;
    QLabel* eShadowShp = nullptr;
    QCheckBox* eFontBold = nullptr;
    QCheckBox* eFontItalic = nullptr;
    QCheckBox* eFontUnderLine = nullptr;
    QPushButton* eFontColor = nullptr;
    QLabel* eFontColorShp = nullptr;
    QToolButton* eAlignLeft = nullptr;
    QToolButton* eAlignCenter = nullptr;
    QToolButton* eAlignRight = nullptr;
    QToolButton* eAutoSize = nullptr;
    QToolButton* eAutoFit = nullptr;

  protected:
    void fillControls() override;

  private:
    void setAngle(int degrees);
    void setAutoSize(bool on);
    void setAutoFit(bool on);
    // The sizing buttons and the size edits as the label now is.
    void showSizing(const rpt::RotatedLabel& label);
    void chooseShadowColour();
    void chooseFontColour();

    QButtonGroup* alignments_ = nullptr;
};

} // namespace printing
