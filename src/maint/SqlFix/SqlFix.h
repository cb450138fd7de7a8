#pragma once

#include "core/grids/GridPrinter.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Form.h"

#include <functional>

class QAction;
class QLabel;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QToolButton;
namespace grid {
class DataGrid;
}

// The SQL console: free SQL against the program's database, its result in a
// grid and as text, saved as a workbook, text or HTML, or printed.
class TSqlFix_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TSqlFix_F(QWidget* parent = nullptr);

    QWidget* pTop;
    QToolButton* sbExit;
    QToolButton* sbOpen;
    QToolButton* sbOpenFile;
    QToolButton* sbSaveFile;
    QToolButton* sbClearAll;
    QToolButton* sbPaste;
    QToolButton* sbSelectAll;
    QToolButton* sbUndo;
    QToolButton* sbFind;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton4;
    QLabel* pRecordCount;
    QSplitter* Splitter1;
    QPlainTextEdit* mSql;
    QTabWidget* PageControl1;
    QWidget* TabSheetGrid;
    grid::DataGrid* dxDBGrid1 = nullptr;
    QWidget* TabSheetText;
    QSplitter* Splitter2;
    QPlainTextEdit* mResultText;
    QPlainTextEdit* eSqlHint;
    QLabel* pRecordCount2;
    QAction* N_EXCEL;
    QAction* N_TXT;
    QAction* N_HTML;
    QAction* N3;
    QAction* NPrint;
    db::Dataset ADOQuery1;

    // Runs one statement or batch once and shows its outcome.
    void ExecuteSql(const QString& sql);

    void sbOpenClick();
    void sbOpenFileClick();
    void sbSaveFileClick();
    void N_EXCELClick();
    void N_TXTClick();
    void N_HTMLClick();
    void N3Click();
    void NPrintClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void makeGrid();
    void showResult();
    void refreshTextPage();
    QString tailText() const;
    GridPrintout printout() const;
    void saveGridFile(const QString& suffix, const QString& filter, const QString& text);
};
