#pragma once

#include "platform/ui/Form.h"
#include "printing/designer/QRSMPageSet/QRSMPageSetValues.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TSMEdit;

namespace rpt {
class Report;
}

// The up and down arrows beside a whole-number field.
class TUpDown : public QWidget {
    Q_OBJECT
  public:
    explicit TUpDown(QWidget* parent = nullptr);

    QToolButton *Up = nullptr, *Down = nullptr;
    // Called with +1 or -1.
    std::function<void(int delta)> OnClick;
};

// "报表设置": the page of the report on the designer's surface — paper,
// orientation, margins, columns, units, font, page frame, which bands there
// are and their heights, and whether the page header and footer print on the
// first and last page. Given its report it shows the report's values at once;
// 确定 applies them and closes, 应用 applies them and shows what the report
// now holds, 取消 closes without applying.
class TQRSMPageSet_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TQRSMPageSet_F(rpt::Report& report, QWidget* parent = nullptr);

    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
              *GroupBox5 = nullptr;
    QComboBox *PaperSize = nullptr, *OrientationCB = nullptr, *Units = nullptr, *FontName = nullptr,
              *FontSize = nullptr;
    TSMEdit *PageWidth = nullptr, *PageLength = nullptr;
    TSMEdit *Topmargin = nullptr, *BottomMargin = nullptr, *LeftMargin = nullptr, *RightMargin = nullptr,
            *ColumnMargin = nullptr, *Columns = nullptr;
    TUpDown* UpDown2 = nullptr;
    QCheckBox *PageFrameTop = nullptr, *PageFrameBottom = nullptr, *PageFrameLeft = nullptr,
              *PageFrameRight = nullptr;
    QLabel* FrameColor = nullptr;
    QPushButton* ColorButton = nullptr;
    TSMEdit* PageFramePenWidth = nullptr;
    TUpDown* UpDown1 = nullptr;
    QCheckBox *Title = nullptr, *PageHeader = nullptr, *ColumnHeader = nullptr, *Detail = nullptr,
              *Summary = nullptr, *PageFooter = nullptr;
    TSMEdit *TitleLength = nullptr, *PageHeaderLength = nullptr, *ColumnHeaderLength = nullptr,
            *DetailLength = nullptr, *SummaryLength = nullptr, *PageFooterLength = nullptr;
    QCheckBox *FirstPageHeader = nullptr, *LastPageFooter = nullptr;
    QPushButton *OK1 = nullptr, *Apply1 = nullptr, *Cancel1 = nullptr, *Preview = nullptr;

    // The colour dialog of ColorButton, starting from the swatch's colour;
    // no colour when cancelled. Qt's dialog unless replaced.
    std::function<std::optional<QColor>(const QColor& current)> ChooseColor;

    QColor frameColour() const { return frameColour_; }

    void LoadValues();
    // False (after saying why) when an entry cannot be applied; the report
    // is then as it was.
    bool ApplyValues();

    void OK1Click();
    void Apply1Click();
    void Cancel1Click();
    void ColorButtonClick();

  private:
    printing::PageSetEntries entries() const;
    void setFrameColour(const QColor& colour);
    void measureField(TSMEdit* edit);
    void wholeField(TSMEdit* edit, TUpDown* arrows, int lowest, int highest);
    void checkMeasure(TSMEdit* edit);

    rpt::Report& report_;
    printing::PageSetEntries loaded_;
    QColor frameColour_;
    QString remembered_;
    std::array<QCheckBox*, printing::bandKindCount> bandBoxes_{};
    std::array<TSMEdit*, printing::bandKindCount> heightEdits_{};
};
