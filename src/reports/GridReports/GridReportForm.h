#pragma once

#include "core/dialogs/ChildForm.h"
#include "platform/db/Dataset.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace grid {
class DataGrid;
}

namespace reports {

// The window every stock grid report shows its rows in: a top panel with the
// exit and workbook buttons, the sub-title and footer lines the report centre
// fills, and a data grid over QStat with its column commands, the workbook
// export and the printout. The report centre reads the rows into QStat on a
// scratch run of its own and then calls RowsRead; the window never reads
// them again itself.
class GridReportForm : public ChildForm {
    Q_OBJECT
  public:
    explicit GridReportForm(const QString& instanceName, QWidget* parent = nullptr);

    QWidget* Panel1;
    QPushButton* btnExit;
    QPushButton* btnSave;
    QLabel* Label1; // the report's description; empty on some windows
    QLabel* lHint;  // hidden unless the report sets it
    QLabel* lStating;
    QPushButton* btnLink; // hidden except on the stock journal
    QLabel* pSubTitle;
    QLabel* pFooter;
    QLabel* pHInt; // hidden while empty
    grid::DataGrid* dxDBGrid1;
    QMenu* pDxGrid;
    QAction* NColunnSet;
    QAction* NHideAnField;
    QAction* NViewAllField;
    QAction* N3; // the separator after "显示所有列"
    QAction* NFixAnCol;
    QAction* NViewFixCol;
    QAction* N_EXCEL;
    QAction* NPrint;
    db::Dataset QStat;
    // The window's statement as designed; the report centre reads it (or
    // its own select) inside the run.
    QString BaseSql;

    // The columns that depend on the operator's price rights and the
    // switches, hidden for good; the opener calls it once the layout is
    // loaded.
    virtual void SetColumnVisibility() {}
    // The grid shows the rows just read into QStat.
    void RowsRead();

    void btnExitClick();
    void N_EXCELClick();
    void NPrintClick();
    void pDxGridPopup();

  protected:
    enum class Shows { Text, Quantity, Money };
    // One column of the grid as designed: its field, caption, kind of value,
    // and whether the footer and the groups sum it.
    struct GridColumn {
        const char* field;
        const char* caption;
        Shows shows = Shows::Text;
        bool summed = false;
    };
    // The grid's columns in the designed order, made before any rows so that
    // a saved layout finds them; the goods code counts the records, the
    // goods name the records of each group.
    void addColumns(std::initializer_list<GridColumn> columns);
    // A column hidden for good when not shown ("显示所有列" leaves it hidden).
    void ShowColumn(const char* field, bool shown);
    // The popup turns whole-row selection into a focused cell, so the column
    // commands know their column; one window keeps its row selection.
    bool popupFocusesCells = true;
    // Two windows keep no column layout.
    bool savesGridLayout = true;

    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QStringList moneyFields_;
};

} // namespace reports
