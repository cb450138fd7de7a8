#pragma once

#include "printing/designer/QRSMEditor/TextItemPage.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace printing {

// The page of a data-bound text: the field it prints (chosen by display
// name), font, colours, height, position and alignment.
class TFieldPage : public TextItemPage<rpt::DataText> {
    Q_OBJECT
  public:
    explicit TFieldPage(PageTarget target, QWidget* parent = nullptr);

    // Refills the field list with these fields, in this order, and shows the
    // item's field among them.
    void SetFields(const std::vector<DesignerField>& fields);

    QComboBox* wTextField = nullptr;
    QComboBox* wTextFont = nullptr;
    QComboBox* wTextSize = nullptr;
    QCheckBox* wTextFontBold = nullptr;
    QCheckBox* wTextFontItalic = nullptr;
    QCheckBox* wTextFontUnderLine = nullptr;
    QPushButton* wTextFontColor = nullptr;
    QLabel* wTextColor = nullptr;
    QPushButton* BtnTextFull = nullptr;
    QLabel* wTextFull = nullptr;
    QSpinBox* wTextHeight = nullptr;
    QSpinBox* eFieldLeft = nullptr;
    QSpinBox* eFieldTop = nullptr;
    QComboBox* eFieldAlignment = nullptr;

  protected:
    void fillControls() override;

  private:
    std::vector<DesignerField> fields_;
};

} // namespace printing
