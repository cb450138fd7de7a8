#pragma once

#include "platform/ui/Form.h"

#include <memory>

class QGroupBox;
class QSplitter;

namespace db {
class Dataset;
}
namespace grid {
class DataGrid;
}

// The goods in/out history: the item's stock-in lines on the left, its
// stock-out lines on the right.
class TPopInOutHis_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TPopInOutHis_F(QWidget* parent = nullptr);
    ~TPopInOutHis_F() override;

    QSplitter* Splitter1;
    QGroupBox* pIn;
    QGroupBox* pOut;
    grid::DataGrid* dxDBGrid1;
    grid::DataGrid* dxDBGrid2;
    std::unique_ptr<db::Dataset> QV_aAuditor;
    std::unique_ptr<db::Dataset> QV_aOutMemo;

    // The goods shown, for the goods commands of the menu.
    QString ItemId;
    QString ItemName;
    // Set when the goods record was changed from here.
    bool Saved = false;

    // Opens both queries and shows them in the grids with their layouts.
    void openQueries(const QString& stockInSql, const QString& stockOutSql);
    // Shows or hides the columns by the switches and price rights; a column
    // hidden so stays hidden through "显示所有列".
    void ApplyColumnVisibility();

    void NRemainNumClick(grid::DataGrid& grid);
    void NMaterialClick(grid::DataGrid& grid);
    void N_EXCELClick(grid::DataGrid& grid);
    // Stock-in colouring (see StockInCellColour).
    void dxDBGrid1CustomDraw(int record, int column, QColor& text);

  protected:
    void formClose() override;

  private:
    void addMenu(grid::DataGrid& grid);
    void reopen();
};

namespace shell {

// Opens the history of a goods item after the rights "CI" and "CJ" (all
// stores for an empty store); the window shows modally and frees itself.
void ShowItemInOutHistory(const QString& itemId, const QString& itemName, const QString& storeId);

} // namespace shell
