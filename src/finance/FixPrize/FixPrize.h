#pragma once

#include "core/dialogs/ChildForm.h"

class QAction;
class QDateEdit;
class QKeyEvent;
class QMenu;
class QPainter;
class QPushButton;
class QRect;
class TComboSMEdit;

namespace grid {
class StringGrid;
}

// "维修提成台帐": per repair worker of the unit the settled amount and the
// commission on settled repair lines of a date range, with a totals row; it
// only reads.
class TFixPrize_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TFixPrize_F(const QString& instanceName = QStringLiteral("FixPrize_F"));

    TComboSMEdit* eFix_Man = nullptr;
    QDateEdit* eStartDate = nullptr;
    QDateEdit* eEndDate = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnPrizeMemo = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnExit = nullptr;
    grid::StringGrid* StringGrid1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* NPrizeMemo = nullptr;

    void btnOKClick();
    void NPrizeMemoClick();
    void btnSaveClick();
    // True when the range is refused (already said).
    bool CheckDateRange();
    void SetGridColumns();
    // False when the statement failed (already said).
    bool LoadPrizeSums();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void eFix_ManBtnClick();
    void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed,
                             bool current);
    bool isTotalsRow(int row) const;
    void enableRowCommands(bool enabled);
};
