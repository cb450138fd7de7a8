/*
 * Paints a grid of text cells by hand inside a scroll area, keeping the fixed title rows and
 * row-number columns in place while the rest scrolls. The scroll bars count from the first
 * scrolling row and column, and scrollContentsBy turns their values into topRow_ and leftCol_,
 * which cellRect, painting and the editor's placement all read. One QLineEdit on the viewport is
 * laid over the current cell and writes into cells_ as the user types. Key presses from the grid
 * or from the editor both go through handleKeyPress, which runs the hooks, then navigate, then
 * typeCharacter; moveCurrent is the one path that changes the current cell and asks OnSelectCell
 * first.
 */
#include "platform/grid/StringGrid.h"
#include "platform/grid/GridColours.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyChars.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

namespace grid {

namespace {

// Each row and column is followed by a line one pixel wide, so every row steps rowHeight_ +
// gridLine and every shown column its width + gridLine.
constexpr int gridLine = 1;
const QColor highlightColour(0, 120, 215);

// These keys move the current cell even while the editor has the focus.
bool isNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// These keys move the current cell only from the grid itself; in the editor they move the caret.
bool movesWithinText(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}

} // namespace

// The editor is a child of the viewport, so the viewport coordinates that cellRect gives can serve
// directly as its geometry.
StringGrid::StringGrid(QWidget* parent) : QAbstractScrollArea(parent), editor_(new QLineEdit(viewport())) {
    setFocusPolicy(Qt::StrongFocus);
    setColCount(5);
    setRowCount(5);
    editor_->setFrame(false);
    editor_->hide();
    editor_->installEventFilter(this);
    // textEdited fires only for the user's typing, not for setText, so the cell always holds what
    // was typed and hideEditor has nothing to copy back.
    connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        cells_[row_][col_] = text;
        if (OnSetEditText)
            ui::guarded([&] { OnSetEditText(col_, row_, text); });
    });
    viewport()->setBackgroundRole(QPalette::Base);
}

void StringGrid::setColCount(int count) {
    count = qMax(1, count);
    colCount_ = count;
    colWidths_.resize(count, defaultColWidth_);
    for (auto& row : cells_)
        row.resize(count);
    // Fixed columns stay at least one below the count, so a scrolling column is always left (one
    // column gives no fixed columns).
    fixedCols_ = qMin(fixedCols_, count - 1);
    col_ = qBound(fixedCols_, col_, count - 1);
    leftCol_ = qBound(fixedCols_, leftCol_, count - 1);
    updateScrollBars();
    viewport()->update();
}

void StringGrid::setRowCount(int count) {
    count = qMax(1, count);
    const int old = rowCount();
    cells_.resize(count);
    for (int r = old; r < count; ++r)
        cells_[r].resize(colCount_);
    fixedRows_ = qMin(fixedRows_, count - 1);
    // A current row cut off by shrinking moves to the last row without asking OnSelectCell.
    if (row_ >= count) {
        row_ = count - 1;
        makeCurrentVisible();
    }
    topRow_ = qBound(fixedRows_, topRow_, count - 1);
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

// The scroll bars count from the first scrolling column and row, so the
// first ones shown follow the bars' values whichever way the fixed count
// moves; a stale one would leave a column out, or keep the widening scroll
// from ever reaching it.
void StringGrid::setFixedCols(int count) {
    fixedCols_ = qBound(0, count, colCount_ - 1);
    col_ = qMax(col_, fixedCols_);
    // With one fixed column and the bar at 3, raising the fixed count to 2 gives leftCol_ 2 + 3 =
    // 5.
    leftCol_ = qMin(fixedCols_ + horizontalScrollBar()->value(), colCount_ - 1);
    updateScrollBars();
    viewport()->update();
}

void StringGrid::setFixedRows(int count) {
    fixedRows_ = qBound(0, count, rowCount() - 1);
    row_ = qMax(row_, fixedRows_);
    topRow_ = qMin(fixedRows_ + verticalScrollBar()->value(), rowCount() - 1);
    updateScrollBars();
    viewport()->update();
}

QString StringGrid::cell(int col, int row) const {
    if (row < 0 || row >= rowCount() || col < 0 || col >= colCount_)
        return {};
    return cells_[row][col];
}

void StringGrid::setCell(int col, int row, const QString& text) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= colCount_)
        return;
    cells_[row][col] = text;
    if (editorShown_ && col == col_ && row == row_ && editor_->text() != text)
        editor_->setText(text);
    const QRect rect = cellRect(col, row);
    if (!rect.isEmpty())
        viewport()->update(rect);
}

void StringGrid::setColWidth(int col, int width) {
    if (col < 0 || col >= colCount_)
        return;
    colWidths_[col] = width;
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

void StringGrid::setDefaultRowHeight(int height) {
    rowHeight_ = qMax(1, height);
    updateScrollBars();
    viewport()->update();
}

void StringGrid::setDefaultColWidth(int width) {
    defaultColWidth_ = width;
    colWidths_.fill(width);
    updateScrollBars();
    viewport()->update();
}

// Fixed and out-of-range cells are refused before the hook runs; OnSelectCell can clear canSelect
// to keep the current cell.
bool StringGrid::moveCurrent(int col, int row) {
    if (col < fixedCols_ || col >= colCount_ || row < fixedRows_ || row >= rowCount())
        return false;
    bool canSelect = true;
    if (OnSelectCell)
        ui::guarded([&] { OnSelectCell(col, row, canSelect); });
    if (!canSelect)
        return false;
    const bool wasEditing = editorShown_;
    col_ = col;
    row_ = row;
    makeCurrentVisible();
    // An editor that was open reopens on the new cell with its text selected.
    if (alwaysShowEditor || wasEditing)
        startEditing(cells_[row_][col_], true);
    viewport()->update();
    emit currentChanged(col_, row_);
    return true;
}

void StringGrid::setTopRow(int row) {
    verticalScrollBar()->setValue(row - fixedRows_);
}

int StringGrid::fixedHeight() const {
    return fixedRows_ * (rowHeight_ + gridLine);
}

// At least one, so paging and the scroll range never step by zero; a 250-pixel viewport with one
// fixed row of 24 + 1 gives (250 - 25) / 25 = 9.
int StringGrid::visibleDataRows() const {
    return qMax(1, (viewport()->height() - fixedHeight()) / (rowHeight_ + gridLine));
}

// Adds the fixed columns before col, then the scrolling ones from leftCol_; hidden columns take no
// room. With widths of 64, one fixed column and leftCol_ 3, column 4 lies at 65 + 65 = 130, and
// column 2 gives -1 because it has scrolled off to the left.
int StringGrid::colX(int col) const {
    int x = 0;
    for (int c = 0; c < fixedCols_ && c < col; ++c)
        if (colWidth(c) >= 0)
            x += colWidth(c) + gridLine;
    if (col < fixedCols_)
        return x;
    if (col < leftCol_)
        return -1;
    for (int c = leftCol_; c < col; ++c)
        if (colWidth(c) >= 0)
            x += colWidth(c) + gridLine;
    return x;
}

QRect StringGrid::cellRect(int col, int row) const {
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount() || colWidth(col) < 0)
        return {};
    // The row first: filling a long grid asks for many rows out of view.
    int y = row * (rowHeight_ + gridLine);
    if (row >= fixedRows_) {
        if (row < topRow_)
            return {};
        y = fixedHeight() + (row - topRow_) * (rowHeight_ + gridLine);
    }
    // A cell that starts inside the viewport is kept even if it runs past the edge, so a
    // part-shown last row or column still paints.
    if (y > viewport()->height())
        return {};
    const int x = colX(col);
    if (x < 0 || x > viewport()->width())
        return {};
    return QRect(x, y, colWidth(col), rowHeight_);
}

// The line right of a cell counts as part of that cell, so a click between columns is not lost.
QPoint StringGrid::cellAt(const QPoint& pos) const {
    const int step = rowHeight_ + gridLine;
    const int row = pos.y() < fixedHeight() ? pos.y() / step : topRow_ + (pos.y() - fixedHeight()) / step;
    if (pos.y() < 0 || row >= rowCount())
        return {-1, -1};
    for (int col = 0; col < colCount_; ++col) {
        const QRect rect = cellRect(col, row);
        if (!rect.isEmpty() && pos.x() >= rect.left() && pos.x() <= rect.right() + gridLine)
            return {col, row};
    }
    return {-1, -1};
}

void StringGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    // topRow_ + visibleDataRows() is the row just after the fully shown ones, which also paints a
    // partly shown bottom row.
    const int lastRow = qMin(rowCount() - 1, topRow_ + visibleDataRows());
    auto paintRow = [&](int row) {
        for (int col = 0; col < colCount_; ++col) {
            const QRect rect = cellRect(col, row);
            if (!rect.isEmpty() && rect.intersects(event->rect()))
                drawCell(painter, col, row, rect);
        }
    };
    for (int row = 0; row < fixedRows_; ++row)
        paintRow(row);
    for (int row = topRow_; row <= lastRow; ++row)
        paintRow(row);
}

void StringGrid::drawCell(QPainter& painter, int col, int row, const QRect& rect) {
    CellState state;
    state.fixed = col < fixedCols_ || row < fixedRows_;
    state.current = !state.fixed && row == row_ && (col == col_ || rowSelect);
    state.focused = hasFocus() || editor_->hasFocus();
    // Under an open editor the cell is not highlighted, since the editor covers it.
    const bool highlighted = state.current && state.focused && !editorShown_;
    painter.setPen(lineColour);
    // The lines go in the gridLine gap right of and below the cell's rectangle.
    painter.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
    painter.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
    if (defaultDrawing) {
        painter.fillRect(rect, state.fixed   ? fixedColour
                               : highlighted ? highlightColour
                                             : palette().base().color());
        painter.setPen(highlighted ? Qt::white : palette().text().color());
        painter.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, cells_[row][col]);
    }
    if (OnDrawCell) {
        // Clipped to the cell so the hook cannot paint over its neighbours; restore drops the clip
        // again.
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        ui::guarded([&] { OnDrawCell(painter, col, row, rect, state); });
        painter.restore();
    }
}

// Each setValue runs scrollContentsBy, which moves topRow_ or leftCol_; the while loop depends on
// that to make progress. With row_ 20, topRow_ 1, nine rows shown and one fixed row, the bar goes
// to 11 and rows 12 to 20 show.
void StringGrid::makeCurrentVisible() {
    const int rows = visibleDataRows();
    if (row_ < topRow_)
        verticalScrollBar()->setValue(row_ - fixedRows_);
    else if (row_ >= topRow_ + rows)
        verticalScrollBar()->setValue(row_ - rows + 1 - fixedRows_);
    if (col_ < leftCol_) {
        horizontalScrollBar()->setValue(col_ - fixedCols_);
    } else {
        while (leftCol_ < col_ && colX(col_) + qMax(0, colWidth(col_)) > viewport()->width())
            horizontalScrollBar()->setValue(leftCol_ + 1 - fixedCols_);
    }
}

void StringGrid::updateScrollBars() {
    verticalScrollBar()->setPageStep(visibleDataRows());
    // With 100 rows, one fixed and nine shown the range ends at 90, so topRow_ can reach 91 and
    // rows 91 to 99 fill the view.
    verticalScrollBar()->setRange(0, qMax(0, rowCount() - fixedRows_ - visibleDataRows()));
    horizontalScrollBar()->setPageStep(1);
    horizontalScrollBar()->setRange(0, lastLeftColOffset());
}

// The columns scroll one at a time, as far as shows the last columns that fit
// beside the fixed ones: a grid whose columns all fit has no horizontal bar.
int StringGrid::lastLeftColOffset() const {
    // Since leftCol_ starts right after the fixed columns, colX(leftCol_) is their total width. In
    // a 300-pixel viewport with one 64-pixel fixed column the room is 235; out of ten columns, 9,
    // 8 and 7 take 195 and column 6 overflows at 260, so the offset is 7 - 1 = 6 and columns 7 to
    // 9 show.
    const int room = viewport()->width() - colX(leftCol_); // beside the fixed columns
    int width = 0;
    for (int col = colCount_ - 1; col >= fixedCols_; --col) {
        if (colWidth(col) < 0)
            continue;
        width += colWidth(col) + gridLine;
        if (width > room)
            return qMin(col + 1, colCount_ - 1) - fixedCols_;
    }
    return 0;
}

void StringGrid::scrollContentsBy(int, int) {
    // The deltas are unused: the first rows and columns shown are worked out again from the bars'
    // values.
    topRow_ = fixedRows_ + verticalScrollBar()->value();
    leftCol_ = fixedCols_ + horizontalScrollBar()->value();
    placeEditor();
    viewport()->update();
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The ranges are updated first, so the scrolling that follows is not clamped by a range meant
    // for the old size; the editor is placed last, over the scrolled cell.
    updateScrollBars();
    showColumnsLeftOfCurrent();
    placeEditor();
}

// A grid told its current cell before it had its size scrolled for a viewport
// of a few pixels; once it is wider, the columns left of the current one come
// back as far as they fit beside it.
void StringGrid::showColumnsLeftOfCurrent() {
    while (leftCol_ > fixedCols_ && col_ >= leftCol_) {
        const int previous = colWidth(leftCol_ - 1) >= 0 ? colWidth(leftCol_ - 1) + gridLine : 0;
        // Steps back one column at a time while the current column still fits with the previous
        // one added.
        if (colX(col_) + qMax(0, colWidth(col_)) + previous > viewport()->width())
            break;
        horizontalScrollBar()->setValue(leftCol_ - 1 - fixedCols_);
    }
}

bool StringGrid::editorMode() const {
    return editorShown_;
}

void StringGrid::showEditor() {
    if (editing)
        startEditing(cells_[row_][col_], true);
}

void StringGrid::startEditing(const QString& text, bool selectAll) {
    // No editor on fixed cells or when editing is off. The focus moves only if the grid has it, so
    // a call from code does not take the focus away from another control.
    if (!editing || row_ < fixedRows_ || col_ < fixedCols_)
        return;
    editor_->setFont(font());
    editor_->setText(text);
    if (selectAll)
        editor_->selectAll();
    editorShown_ = true;
    placeEditor();
    if (hasFocus())
        editor_->setFocus();
}

void StringGrid::hideEditor() {
    if (!editorShown_)
        return;
    const bool hadFocus = editor_->hasFocus();
    editorShown_ = false;
    editor_->hide();
    // The focus goes back to the grid so the keys keep arriving after the editor hides.
    if (hadFocus)
        setFocus();
    viewport()->update();
}

void StringGrid::placeEditor() {
    if (!editorShown_)
        return;
    const QRect rect = cellRect(col_, row_);
    // A current cell scrolled out of view hides the editor but keeps editorShown_, so scrolling
    // back shows it again.
    if (rect.isEmpty()) {
        editor_->hide();
        return;
    }
    editor_->setGeometry(rect);
    editor_->show();
}

void StringGrid::moveRow(int from, int to) {
    // Fixed rows neither move nor take a moved row; row_ stays the same index, so it may now point
    // at another row's data.
    if (from == to || from < fixedRows_ || to < fixedRows_ || from >= rowCount() || to >= rowCount())
        return;
    cells_.move(from, to);
    if (OnRowMoved)
        ui::guarded([&] { OnRowMoved(from, to); });
    viewport()->update();
}

// Skips hidden columns and stops at the fixed ones. Starting from fixedCols_ - 1 with step 1 finds
// the first shown scrolling column, and from colCount_ with step -1 the last.
int StringGrid::nextVisibleCol(int from, int step) const {
    for (int c = from + step; c >= fixedCols_ && c < colCount_; c += step)
        if (colWidth(c) >= 0)
            return c;
    return -1;
}

bool StringGrid::navigate(int key, Qt::KeyboardModifiers modifiers) {
    switch (key) {
    case Qt::Key_Up:
        // A refused move still returns true, so Up on the first data row is used up and goes no
        // further.
        moveCurrent(col_, row_ - 1);
        return true;
    case Qt::Key_Down:
        moveCurrent(col_, row_ + 1);
        return true;
    case Qt::Key_PageUp:
        moveCurrent(col_, qMax(fixedRows_, row_ - visibleDataRows()));
        return true;
    case Qt::Key_PageDown:
        moveCurrent(col_, qMin(rowCount() - 1, row_ + visibleDataRows()));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int col = nextVisibleCol(col_, key == Qt::Key_Left ? -1 : 1);
        if (col >= 0)
            moveCurrent(col, row_);
        return true;
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
        const int col =
            key == Qt::Key_Home ? nextVisibleCol(fixedCols_ - 1, 1) : nextVisibleCol(colCount_, -1);
        if (col >= 0)
            moveCurrent(col, (modifiers & Qt::ControlModifier)
                                 ? (key == Qt::Key_Home ? fixedRows_ : rowCount() - 1)
                                 : row_);
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (!tabs)
            return false;
        const int step = key == Qt::Key_Tab ? 1 : -1;
        const int col = nextVisibleCol(col_, step);
        // At either end of a row Tab wraps to the next row's first column and Backtab to the
        // previous row's last column.
        if (col >= 0)
            moveCurrent(col, row_);
        else if (step > 0 && row_ + 1 < rowCount())
            moveCurrent(nextVisibleCol(fixedCols_ - 1, 1), row_ + 1);
        else if (step < 0 && row_ > fixedRows_)
            moveCurrent(nextVisibleCol(colCount_, -1), row_ - 1);
        return true;
    }
    default:
        return false;
    }
}

// Enter opens or closes the editor, Escape closes it, and a typed
// character opens the editor with that character as the new text.
bool StringGrid::typeCharacter(QChar key, bool inEditor) {
    if (key == QChar(13)) {
        // With the editor always shown, Enter is not used here and goes on.
        if (alwaysShowEditor)
            return false;
        if (editorShown_)
            hideEditor();
        else
            showEditor();
        return true;
    }
    if (key == QChar(27)) {
        if (!editorShown_ || alwaysShowEditor)
            return false;
        hideEditor();
        return true;
    }
    // A printable character typed on the grid starts editing with that character as the whole
    // text.
    if (!inEditor && editing && !editorShown_ && key.unicode() >= 0x20) {
        startEditing(QString(key), false);
        // setText does not fire textEdited, so the cell and OnSetEditText are updated here by
        // hand.
        cells_[row_][col_] = editor_->text();
        if (OnSetEditText)
            ui::guarded([&] { OnSetEditText(col_, row_, editor_->text()); });
        return true;
    }
    return false;
}

// True when the key was used up here; false lets it go on to the editor (or
// to the parent).
bool StringGrid::handleKeyPress(QKeyEvent* event, bool inEditor) {
    int key = event->key();
    if (OnKeyDown)
        ui::guarded([&] { OnKeyDown(key, event->modifiers()); });
    // OnKeyDown gets a copy of the key; setting it to 0 swallows the press, and any other new
    // value is the key used from here on.
    if (key == 0 && event->key() != 0)
        return true;
    if ((isNavigationKey(key) || (!inEditor && movesWithinText(key))) && navigate(key, event->modifiers()))
        return true;
    if (key == Qt::Key_Escape)
        return typeCharacter(QChar(27), inEditor);
    const QChar original = ui::typedCharacter(event);
    QChar typed = original;
    if (typed.isNull())
        return false;
    if (OnKeyPress)
        ui::guarded([&] { OnKeyPress(typed); });
    // OnKeyPress can null the character to swallow it, or replace it.
    if (typed.isNull())
        return true;
    if (typeCharacter(typed, inEditor))
        return true;
    if (inEditor && typed != original) {
        // The hook replaced the character: the editor types the new one.
        editor_->insert(QString(typed));
        return true;
    }
    return false;
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    if (!handleKeyPress(event, false))
        QAbstractScrollArea::keyPressEvent(event);
}

void StringGrid::keyReleaseEvent(QKeyEvent* event) {
    runKeyUp(event);
    QAbstractScrollArea::keyReleaseEvent(event);
}

void StringGrid::runKeyUp(QKeyEvent* event) {
    int key = event->key();
    if (OnKeyUp && !event->isAutoRepeat())
        ui::guarded([&] { OnKeyUp(key, event->modifiers()); });
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        // An event used up here is marked accepted, or Qt would hand it on to
        // the grid, which would run the hooks a second time.
        if (event->type() == QEvent::KeyPress && handleKeyPress(static_cast<QKeyEvent*>(event), true)) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyRelease) {
            // Key releases in the editor are always used up here, so OnKeyUp runs once for each
            // release.
            runKeyUp(static_cast<QKeyEvent*>(event));
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool StringGrid::focusNextPrevChild(bool next) {
    // With cell tabbing the grid keeps Tab for itself.
    if (tabs)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (alwaysShowEditor && editing && !editorShown_)
        startEditing(cells_[row_][col_], true);
    // With the editor open, the focus passes straight to it so typing goes on in the cell.
    if (editorShown_)
        editor_->setFocus();
    viewport()->update();
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QPoint at = cellAt(event->position().toPoint());
    if (at.x() < 0)
        return;
    // With rowMoving, a press on the fixed column of a data row starts a drag instead of
    // selecting.
    if (rowMoving && at.x() < fixedCols_ && at.y() >= fixedRows_) {
        dragFromRow_ = at.y();
        return;
    }
    moveCurrent(at.x(), at.y());
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (dragFromRow_ < 0)
        return;
    const QPoint at = cellAt(event->position().toPoint());
    // A drop outside the cells gives row -1, which is below fixedRows_, so nothing moves.
    if (at.y() >= fixedRows_)
        moveRow(dragFromRow_, at.y());
    dragFromRow_ = -1;
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = cellAt(event->position().toPoint());
    // The press before the double-click has already made this the current cell; only a
    // double-click on the current cell opens the editor.
    if (at.x() == col_ && at.y() == row_)
        showEditor();
}

} // namespace grid
