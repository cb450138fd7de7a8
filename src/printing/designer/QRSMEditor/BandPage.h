#pragma once

#include "printing/designer/QRSMEditor/PropertyPage.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace printing {

// The page of a band: its frame, colour, font and height. The font (and the
// font colour) also goes to the band's fixed texts.
class TBandPage : public PropertyPage {
    Q_OBJECT
  public:
    explicit TBandPage(PageTarget target, QWidget* parent = nullptr);

    QPushButton* BtnTop = nullptr;
    QPushButton* BtnBottom = nullptr;
    QPushButton* BtnLeft = nullptr;
    QPushButton* BtnRight = nullptr;
    QSpinBox* wBandFrameWidth = nullptr;
    QPushButton* BtnShapPen = nullptr;
    QLabel* wShapPen = nullptr;
    QPushButton* BtnBandFull = nullptr;
    QLabel* wBandFull = nullptr;
    QComboBox* wBandFont = nullptr;
    QComboBox* wBandSize = nullptr;
    QCheckBox* wBandFontBold = nullptr;
    QCheckBox* wBandFontItalic = nullptr;
    QCheckBox* wBandFontUnderLine = nullptr;
    QPushButton* wFontColor = nullptr;
    QLabel* wFontColorShp = nullptr;
    QSpinBox* wBandHeight = nullptr;

  protected:
    void fillControls() override;

  private:
    // Sets a part of the font on the band and on each of its fixed texts.
    void writeFont(const std::function<void(rpt::Font&)>& change);
    void chooseFrameColour();
    void chooseBandColour();
    void chooseFontColour();
};

} // namespace printing
