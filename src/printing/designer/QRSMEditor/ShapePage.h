#pragma once

#include "printing/designer/QRSMEditor/PropertyPage.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace printing {

// The page of a shape: its kind, fill and line colours, line width and box.
class TShapePage : public PropertyPage {
    Q_OBJECT
  public:
    explicit TShapePage(PageTarget target, QWidget* parent = nullptr);

    QComboBox* eShpStyle = nullptr;
    QPushButton* BtnShpFill = nullptr;
    QLabel* eShpFill = nullptr;
    QPushButton* BtnShpPen = nullptr;
    QLabel* eShpPen = nullptr;
    QSpinBox* eShpPenWidth = nullptr;
    QSpinBox* eShpX = nullptr;
    QSpinBox* eShpY = nullptr;
    QSpinBox* eShpWidth = nullptr;
    QSpinBox* eShpHeight = nullptr;

  protected:
    void fillControls() override;

  private:
    void showFillEnabled(rpt::ShapeKind kind);
    void chooseFill();
    void choosePen();
};

} // namespace printing
