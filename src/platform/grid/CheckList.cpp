/*
 * Shows a flat single-selection list of rows, each with a caption, a check box and a hidden name,
 * and lets the user reorder rows by dragging. Row accessors take a top-level index and give an
 * empty string or false for one out of range. The three mouse handlers share drag state: a press
 * notes the row and point, a move past the platform's drag distance starts a drag, and the release
 * either moves the row or passes the release on to the tree widget.
 */
#include "platform/grid/CheckList.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace grid {

namespace {

enum Column { CaptionColumn, CheckColumn, NameColumn };

} // namespace

CheckList::CheckList(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(3);
    setColumnHidden(NameColumn, true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The columns share the list's width, so it never scrolls sideways.
    header()->setStretchLastSection(false);
    // Only the caption column stretches, so the check column keeps the width setTitles gives it.
    header()->setSectionResizeMode(CaptionColumn, QHeaderView::Stretch);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Listeners get the row index of the new current item, or -1 when there is none.
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { emit currentRowChanged(item ? indexOfTopLevelItem(item) : -1); });
}

void CheckList::setTitles(const QString& caption, int captionWidth, const QString& check, int checkWidth) {
    setHeaderLabels({caption, check, QString()});
    header()->resizeSection(CaptionColumn, captionWidth);
    setColumnWidth(CheckColumn, checkWidth);
}

void CheckList::addRow(const QString& caption, const QString& name, bool checked) {
    auto* item = new QTreeWidgetItem(this, {caption, QString(), name});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                   Qt::ItemNeverHasChildren);
    item->setCheckState(CheckColumn, checked ? Qt::Checked : Qt::Unchecked);
}

QString CheckList::caption(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(CaptionColumn) : QString();
}

QString CheckList::name(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(NameColumn) : QString();
}

bool CheckList::checked(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && item->checkState(CheckColumn) == Qt::Checked;
}

void CheckList::setChecked(int row, bool checked) {
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setCheckState(CheckColumn, checked ? Qt::Checked : Qt::Unchecked);
}

int CheckList::currentRow() const {
    return currentItem() ? indexOfTopLevelItem(currentItem()) : -1;
}

void CheckList::setCurrentRow(int row) {
    if (QTreeWidgetItem* item = topLevelItem(row))
        setCurrentItem(item);
}

void CheckList::moveRow(int from, int to) {
    if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to)
        return;
    // Read before the take, since removing the item changes the current one; the moved item is
    // made current again after insertion.
    const bool wasCurrent = currentRow() == from;
    QTreeWidgetItem* item = takeTopLevelItem(from);
    insertTopLevelItem(to, item);
    if (wasCurrent)
        setCurrentItem(item);
}

void CheckList::mousePressEvent(QMouseEvent* event) {
    QTreeWidget::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    // Only a left press on a row of a movable list arms a drag; the base handler has already run,
    // so selection and check toggling work as usual.
    dragRow_ = rowsMovable_ && event->button() == Qt::LeftButton && at.isValid() ? at.row() : -1;
    dragStart_ = event->position().toPoint();
    dragging_ = false;
}

void CheckList::mouseMoveEvent(QMouseEvent* event) {
    if (dragRow_ < 0)
        return;
    dragging_ = dragging_ || (event->position().toPoint() - dragStart_).manhattanLength() >=
                                 QApplication::startDragDistance();
    if (dragging_)
        viewport()->setCursor(Qt::DragMoveCursor);
}

// A dragged row is put before the row it is dropped on.
void CheckList::mouseReleaseEvent(QMouseEvent* event) {
    const int from = dragRow_;
    const bool dropped = dragging_;
    dragRow_ = -1;
    dragging_ = false;
    viewport()->unsetCursor();
    // Without a drag the release goes to the tree widget, which finishes ordinary clicks.
    if (!dropped) {
        QTreeWidget::mouseReleaseEvent(event);
        return;
    }
    const QModelIndex at = indexAt(event->position().toPoint());
    // moveRow takes the row out before inserting, so a downward target shifts by one: row 1
    // dropped on row 4 goes to index 3, just before the former row 4, while row 4 dropped on row 1
    // goes to index 1.
    if (at.isValid() && at.row() != from)
        moveRow(from, at.row() > from ? at.row() - 1 : at.row());
}

} // namespace grid
