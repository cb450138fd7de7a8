#pragma once

#include "platform/ui/Form.h"

#include <optional>

class QPushButton;
class QWidget;

namespace grid {
class CheckList;
class DataGrid;
} // namespace grid

// "栏目设置": the user orders the columns of a query window's grid and picks
// those shown; the columns the program has hidden are not offered. OK
// applies the choice and saves the grid's layout.
class TSetColumn_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TSetColumn_F(grid::DataGrid& grid, QWidget* parent = nullptr);

    grid::CheckList* TLCustomize;
    QWidget* Panel1;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnUp;
    QPushButton* btnDown;
    QPushButton* btnIni;
    QPushButton* btnSelectAll;
    QPushButton* btnSelectNone;

    void btnOkClick();
    void btnUpClick();
    void btnDownClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // One row per column the user may see, in the grid's order; checked as
    // the column is shown, or all alike when given.
    void fillList(std::optional<bool> checked);
    void enableMoves();
    void enableOk();

    grid::DataGrid& grid_;
};

namespace TMVars {

// "设置栏目布局": the set-up window for the grid that has the focus, if any.
void ShowColumnLayoutSetup();

} // namespace TMVars
