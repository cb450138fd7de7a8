#pragma once

#include "core/dialogs/ChildForm.h"
#include "platform/db/Dataset.h"

class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;

namespace grid {
class DataGrid;
}

// "客户回访预警": the visits whose next-visit date or car due dates fall
// within the next days.
class TClientVisitWarn_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TClientVisitWarn_F(const QString& instanceName = QStringLiteral("ClientVisitWarn_F"));

    QSpinBox* eReVisitWarnDays;
    QPushButton* btnOK;
    QPushButton* btnSave;
    QPushButton* btnExit;
    QLabel* lStating;
    grid::DataGrid* dxDBGrid1;
    QMenu* pmdxGrid;
    db::Dataset QSearch;

    void btnOKClick();
    void btnSaveClick();
    void NPrintClick();
    // The car due-date columns only in the repair shops.
    Q_INVOKABLE void SetGridColumns();

  protected:
    void formClose() override;

  private:
    QString warningLine() const;
};
