#pragma once

#include "platform/ui/Form.h"

#include <QColor>
#include <QList>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TSMProgressBar;

namespace grid {
class StringGrid;
}
namespace office {
class Sheet;
}

namespace batch {

// What a column of a batch-entry grid takes.
enum class ColumnKind {
    Key,         // column 1: the new row's key, filled by the save; never selectable
    Text,        // any key
    Name,        // a name typed or picked; its code column is filled at save
    Code,        // the hidden code column of a name column
    Number,      // number keys only
    WholeNumber, // digits, Backspace and Enter only
    Date,        // date keys; Backspace and Enter only once the cell holds more than 10 bytes
    Choice,      // switched by a double click: every key but Enter is dropped
    Computed,    // a number the form computes; never selectable
};

// One column of the grid. A column that is not shown (switched off by a
// switch, a product kind or a right) and every key and code column get the
// width -1: they take no key, and the export and the import skip them.
struct Column {
    int index = 0;
    QString title; // literal, blanks included
    ColumnKind kind = ColumnKind::Text;
    int limit = 0; // longest accepted text in GBK bytes; 0: none
    bool shown = true;
};

// The limit checks of a row in the form's order: the column and the word the
// warning starts with (word + "超长，最长" + limit + "位！").
struct LimitCheck {
    int col = 0;
    QString word;
};

// The column and the warning of a number check.
struct NumberCheck {
    int col = 0;
    QString warning;
};

} // namespace batch

// The batch-entry form shared by the goods, client and supplier batch forms:
// a string grid with one new record per row, typed or imported from a
// workbook, checked, completed with codes and saved one row per transaction.
// A form derives from it, declares its columns in SetupColumns and fills in
// the hooks below.
class TBatchEntry_F : public ui::Form {
    Q_OBJECT
  public:
    static constexpr int KeyCol = 1;
    static constexpr int NameCol = 2;

    explicit TBatchEntry_F(QWidget* parent = nullptr);
    ~TBatchEntry_F() override;

    QWidget* Panel1;
    QPushButton* btnOK;
    QPushButton* btnXLSOut;
    QPushButton* btnXLSIn;
    QPushButton* btnExit;
    QLabel* lRowCount;
    TSMProgressBar* SMProgressBar1;
    QLabel* lPercent;
    QWidget* Panel2;
    QPushButton* btnInsert;
    QPushButton* btnDelete;
    QPushButton* btnHelp;
    QWidget* pHintType; // the form's own class or type controls
    QMenu* SMPopupMenuBtn;
    QAction* NInsertBefore;
    QAction* NInsertAfter;
    grid::StringGrid* StringGrid1;

    // Rows an import takes at most.
    int RowLimit = 4000;
    // Set by a completed import; the next save asks whether titles and data agree.
    bool Imported = false;

    // The grid from the column table: its columns, 16 rows, titles, row
    // numbers, the hidden columns and the fitted widths.
    void SetupColumns(const QList<batch::Column>& columns);
    batch::ColumnKind kindOf(int col) const;
    int limitOf(int col) const;
    bool isShown(int col) const;
    QString cellText(int col, int row) const;
    bool rowNamed(int row) const;

    // Commands and events.
    void btnOKClick();
    void btnExitClick();
    void btnXLSOutClick();
    void btnXLSInClick();
    void btnInsertClick();
    void NInsertBeforeClick();
    void NInsertAfterClick();
    void btnDeleteClick();
    void btnHelpClick();
    void FormKeyDown(int key);
    void StringGrid1Enter();
    void StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void StringGrid1KeyPress(QChar& key);
    void StringGrid1DblClick();
    void StringGrid1MouseUp();
    void StringGrid1SelectCell(int col, int row, bool& canSelect);

    // The next selectable shown column right of the current one, else the next row.
    void GotoNextColumn();
    // The name column of the next row (the grid does not grow), renumbered.
    void GotoNextRow();
    // Disables Save and the row commands (after a completed save).
    void LockEntry();
    // True when the save must stop: row 1 without a name, a failing row check,
    // or a failing code completion.
    bool CheckRowsBeforeSave();
    // The whole help text.
    QString HelpText() const;
    // Reads the sheet's rows into the grid (the import after its questions).
    void ImportSheet(const office::Sheet& sheet);

    // Helpers of the form's checks. Each returns true when the save must stop.
    bool StopOnCell(int col, int row, const QString& warning);
    bool CheckNumbers(int row, const QList<batch::NumberCheck>& checks);
    bool CheckLimits(int row, const QList<batch::LimitCheck>& checks);
    void NormalizeNumbers(int row, const QList<int>& cols);
    // A three-button question about the row ("是&Y", "全是&A", "否&N"); each
    // question id keeps its own "全是&A" for the rest of the save. False (stop,
    // with the cursor on the cell) on "否&N" or a closed box.
    bool AskOnRow(int question, int col, int row, const QString& text);
    void ShowProgress(int position);
    void HideProgress();

  protected:
    // The warning when row 1 has no name.
    virtual QString FirstRowWarning() const = 0;
    // The checks of one named row; true stops the save.
    virtual bool CheckRow(int row) = 0;
    // Codes of every named row before the save; true stops the save.
    virtual bool CompleteCodes() = 0;
    // The confirmation before anything is written.
    virtual QString SaveQuestion() const = 0;
    // Writes one named row in its own transaction; false when it failed (the
    // message has been shown).
    virtual bool SaveRow(int row) = 0;
    // After every row was written, before the form closes.
    virtual void AfterSave() {}
    virtual QString ExportQuestion() const = 0;
    virtual QString ExportFileName() const = 0;
    virtual QString ImportQuestion(const QString& titles) const = 0;
    // An imported row, after its cells were placed.
    virtual void ImportedRow(int row) { Q_UNUSED(row) }
    // The help text around the key lines.
    virtual QString HelpHead() const = 0;
    virtual QString HelpTail() const = 0;
    // F2 and Enter open the picker in these columns.
    virtual bool IsPickerColumn(int col) const {
        Q_UNUSED(col)
        return false;
    }
    virtual void PickCellCode() {}
    // The Enter steps after the key filters; true consumes the key. The
    // template's steps: an empty name stays; a picker column picks; the last
    // column goes to the next row; any other to the next column.
    virtual bool EnterStep();
    virtual void DblClick() { PickCellCode(); }
    virtual void KeyUp() {}
    // Drawing: 0 left, 1 right, 2 centred; the font colour.
    virtual int CellAlignment(int col) const;
    virtual QColor CellColour(int col) const;
    // The grid keeps an empty row after the imported ones.
    bool ImportKeepsEmptyRow = true;
    // Clients and suppliers clear the function caption on close in any case.
    bool ClearCaptionAlways = false;

    bool closeQuery() override;
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void drawCell(QPainter& painter, int col, int row, const QRect& rect);
    bool runEnter();
    void dropSavedRows(int failedRow);

    QList<batch::Column> columns_;
    QList<bool> allYes_;
    bool inCloseQuery_ = false;
    bool saveCompleted_ = false;
};
