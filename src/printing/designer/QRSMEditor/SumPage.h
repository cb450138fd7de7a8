#pragma once

#include "printing/designer/QRSMEditor/TextItemPage.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace printing {

// The page of a sum value: the summed field (numeric fields only, by display
// name), the result type (a number or an amount in Chinese capitals),
// alignment, font, colours and position.
class TSumPage : public TextItemPage<rpt::Expr> {
    Q_OBJECT
  public:
    explicit TSumPage(PageTarget target, QWidget* parent = nullptr);

    // Refills the field list with the numeric ones of these fields and shows
    // the summed one among them.
    void SetFields(const std::vector<DesignerField>& fields);

    QComboBox* eExprField = nullptr;
    QComboBox* eResultType = nullptr;
    QComboBox* eSumAlignment = nullptr;
    QComboBox* eExprFont = nullptr;
    QComboBox* eExprSize = nullptr;
    QCheckBox* eExprFontBold = nullptr;
    QCheckBox* eExprFontItalic = nullptr;
    QCheckBox* eExprFontUnderLine = nullptr;
    QPushButton* SpeedButton1 = nullptr; // fill colour
    QPushButton* SpeedButton2 = nullptr; // font colour
    QSpinBox* eSumLeft = nullptr;
    QSpinBox* eSumTop = nullptr;

  protected:
    void fillControls() override;

  private:
    std::vector<DesignerField> fields_;
};

} // namespace printing
