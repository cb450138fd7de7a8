#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QString>

#include <functional>

class QLineEdit;

namespace grid {

// What the owner-drawing hook learns about the cell it draws.
struct CellState {
    bool fixed = false;   // a title row or a row-number column
    bool current = false; // the current cell (or its row with row selection)
    bool focused = false; // the grid has the keyboard focus
};

// The entry grid of the bill forms: a grid of text cells indexed by column
// then row, row 0 the titles and column 0 the row numbers (the fixed rows and
// columns, which never scroll), a column width of -1 hiding that column. The
// in-place editor writes into the cells as the user types; the key hooks run
// before the editor sees a key, and the select hook can refuse a cell.
// Painted by hand so that a thousand-row bill scrolls and types at once.
class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit StringGrid(QWidget* parent = nullptr);

    int colCount() const { return colCount_; }
    int rowCount() const { return int(cells_.size()); }
    void setColCount(int count);
    void setRowCount(int count);
    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int count);
    void setFixedRows(int count);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    // -1 hides the column.
    int colWidth(int col) const { return colWidths_.value(col, defaultColWidth_); }
    void setColWidth(int col, int width);
    int defaultRowHeight() const { return rowHeight_; }
    void setDefaultRowHeight(int height);
    void setDefaultColWidth(int width);

    // The current cell. Moving it asks the select hook first.
    int col() const { return col_; }
    int row() const { return row_; }
    void setCol(int col) { moveCurrent(col, row_); }
    void setRow(int row) { moveCurrent(col_, row); }
    bool moveCurrent(int col, int row);
    int topRow() const { return topRow_; }
    void setTopRow(int row);

    // The cell's rectangle in viewport coordinates; empty when it is hidden or
    // scrolled out of view.
    QRect cellRect(int col, int row) const;

    // Options of the Windows grid the forms set.
    bool editing = false;          // cells can be edited in place
    bool alwaysShowEditor = false; // the editor opens on every current cell
    bool rowSelect = false;        // the whole current row is highlighted
    bool tabs = false;             // Tab moves between cells instead of controls
    bool rowMoving = false;        // rows can be dragged by their fixed cell
    bool defaultDrawing = true;    // text is drawn before the drawing hook runs

    bool editorMode() const;
    void showEditor();
    // Hides the editor; its text is already in the cell.
    void hideEditor();
    QLineEdit* editor() const { return editor_; }

    // Moves a data row to another place, the rows between shifting by one.
    void moveRow(int from, int to);

    // Hooks, bound by the forms. A key hook that sets the key to 0 (or a null
    // character) swallows it.
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    std::function<void(int& key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    std::function<void(QChar& key)> OnKeyPress;
    std::function<void(int& key, Qt::KeyboardModifiers modifiers)> OnKeyUp;
    std::function<void(QPainter& painter, int col, int row, const QRect& rect, CellState state)> OnDrawCell;
    std::function<void(int col, int row, const QString& text)> OnSetEditText;
    std::function<void(int from, int to)> OnRowMoved;

  signals:
    void currentChanged(int col, int row);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    bool handleKeyPress(QKeyEvent* event, bool inEditor);
    void runKeyUp(QKeyEvent* event);
    bool navigate(int key, Qt::KeyboardModifiers modifiers);
    bool typeCharacter(QChar key, bool inEditor);
    int nextVisibleCol(int from, int step) const;
    int visibleDataRows() const;
    int colX(int col) const;
    int fixedHeight() const;
    QPoint cellAt(const QPoint& pos) const;
    void drawCell(QPainter& painter, int col, int row, const QRect& rect);
    void makeCurrentVisible();
    void showColumnsLeftOfCurrent();
    int lastLeftColOffset() const;
    void updateScrollBars();
    void placeEditor();
    void startEditing(const QString& text, bool selectAll);

    QList<QList<QString>> cells_; // [row][col]
    QList<int> colWidths_;
    int colCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int rowHeight_ = 24;
    int col_ = 1;
    int row_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    QLineEdit* editor_;
    bool editorShown_ = false;
    int dragFromRow_ = -1;
};

} // namespace grid
