#pragma once

#include "core/dialogs/ChildForm.h"
#include "platform/db/Dataset.h"

#include <QString>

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
};

} // namespace reports
