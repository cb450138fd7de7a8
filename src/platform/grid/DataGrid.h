#pragma once

#include "platform/grid/DataGridColumn.h"
#include "platform/grid/DataGridRows.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

namespace db {
class Dataset;
}

namespace grid {

// The read-only grid of the query windows and pickers over a db::Dataset:
// columns in display order with their caption, width, visibility, tag,
// colour and band; an optional group panel (drag a column title onto it to
// group by that column, drag it back off to ungroup) with counts and sums per
// group; an optional footer with a count or sum per column; sorting by a
// title click; an optional filter (a drop-down mark on each title lists the
// column's values, and choosing one keeps only the records showing it).
// Painted by hand and never copies the data, so a result of a
// hundred thousand rows opens, groups and scrolls at once.
//
// Reading the grid as the user sees it: columns 0 .. columnCount() - 1 in
// order, skipping those not visible; rows 0 .. rowCount() - 1, each a record
// (cellText) or, while grouped, a group heading (groupText); footerText per
// column while the footer is shown. A writer of the whole result reads
// everyRow() instead, so that closed groups are not left out.
class DataGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit DataGrid(QWidget* parent = nullptr);

    // Shows the dataset (not owned). A grid without columns gets one per
    // field, as wide as its caption and first rows need.
    void setDataset(const db::Dataset* dataset);
    const db::Dataset* dataset() const { return dataset_; }
    // Re-reads the rows after the dataset was opened again, keeping the
    // columns, sorting and grouping; the first row gets the focus.
    void refresh();
    // Takes the rows a paged dataset has appended, keeping the focus and the
    // scroll position.
    void rowsAppended();

    // Columns, in display order. After changing a column through column(),
    // call columnsChanged() so that the grid re-measures and repaints.
    int columnCount() const { return int(columns_.size()); }
    const DataGridColumn& column(int index) const { return columns_[index]; }
    DataGridColumn& column(int index) { return columns_[index]; }
    // -1 when no column has that component name (letter case ignored).
    int columnIndex(const QString& name) const;
    // The first column showing the field; -1 when none does.
    int columnOfField(const QString& fieldName) const;
    // Adds a column named after the grid and the field, as the form designer does.
    DataGridColumn& addColumn(const QString& fieldName, const QString& caption);
    void moveColumn(int from, int to);
    void columnsChanged();
    int visibleColumnCount() const;

    QList<DataGridBand>& bands() { return bands_; }
    const QList<DataGridBand>& bands() const { return bands_; }
    // Shows each band exactly while one of its columns is visible.
    void hideEmptyBands();

    bool groupPanelVisible() const { return groupPanelVisible_; }
    void setGroupPanelVisible(bool visible);
    bool footerVisible() const { return footerVisible_; }
    void setFooterVisible(bool visible);
    // The footer's text of a column: its count or formatted sum; empty
    // without a summary.
    QString footerText(int column) const;

    // Grouping by columns, outermost first; the names are component names.
    const QStringList& groupColumns() const { return groupColumns_; }
    void groupBy(const QString& columnName);
    void ungroup(const QString& columnName);
    bool isGrouped() const { return !groupColumns_.isEmpty(); }
    const QList<GroupSummaryItem>& groupSummary() const { return groupSummary_; }
    void setGroupSummary(const QList<GroupSummaryItem>& items);
    void setGroupExpanded(int row, bool expanded);

    // The filter: while shown, each title carries a drop-down mark whose menu
    // offers "(全部)" and the column's values. Records are kept when every
    // filtered column shows its chosen text; hiding the filter drops every
    // choice. The choices outlive refresh(), so a reloaded list keeps them.
    bool filterShown() const { return filterShown_; }
    void setFilterShown(bool shown);
    // The column's distinct shown texts over all records, sorted by value,
    // at most maxFilterValues of them: what its drop-down lists after "(全部)".
    QStringList filterValues(int column) const;
    static constexpr int maxFilterValues = 1000;
    // Keeps only the records whose text in the column is text (an empty text
    // keeps the blank cells). Ignored while the filter is hidden.
    void setColumnFilter(int column, const QString& text);
    // "(全部)": the column no longer filters.
    void clearColumnFilter(int column);
    bool columnFiltered(int column) const;
    // The drop-down mark of a column's title in viewport coordinates; empty
    // while the filter is hidden or the column is not shown.
    QRect filterMarkRect(int column) const;

    // Sorting by one column; an empty name sorts by nothing.
    void sortBy(const QString& columnName, Qt::SortOrder order);
    // Shows the column's title as sorted while the rows keep the dataset's
    // order: for a dataset the database has sorted so. Kept by refresh().
    void showSortedBy(const QString& columnName, Qt::SortOrder order);
    // The sorting the titles show, by the grid or by the dataset.
    const QString& sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    bool sortedByDataset() const { return sortedByDataset_; }

    // Shown rows and what they hold.
    int rowCount() const { return rows_.count(); }
    // The record a row shows; -1 for a group heading or no row.
    int recordAt(int row) const { return rows_.at(row).record; }
    QString cellText(int record, int column) const;
    // The heading of a group row: "caption : value", then its summaries.
    QString groupText(int row) const;
    // Every row with all groups open, those of closed groups included: what
    // a writer of the whole result needs. A heading's text is groupHeading().
    std::vector<DataGridRows::Row> everyRow() const { return rows_.everyRow(); }
    QString groupHeading(int group) const;

    // The focused cell; -1 when there is none.
    int focusedRow() const { return focusedRow_; }
    void setFocusedRow(int row);
    int focusedColumn() const { return focusedColumn_; }
    void setFocusedColumn(int column);
    // The focused row's record; -1 on a group heading or without rows.
    int focusedRecord() const { return recordAt(focusedRow_); }
    int topRow() const;
    // The rectangle of a cell (or of a group row, for any column) in
    // viewport coordinates; empty when it is scrolled out of view or hidden.
    QRect cellRect(int row, int column) const;
    QRect titleRect(int column) const;
    QRect groupPanelRect() const;

    // The ".Fld" file the layout is kept in; empty until one is given.
    QString layoutFile;

    // Hooks, bound by the forms.
    std::function<void(int record, int column, QColor& background, QColor& text)> OnCustomDrawCell;
    std::function<void()> OnDblClick;
    // When bound, a title click runs it instead of the grid's own sorting.
    std::function<void(int column)> OnTitleClick;
    // For a dataset read in pages: asked for more rows when the view comes
    // within a screen of the last row read, and for all of them (all = true)
    // before a move to the last row. The binder appends them to the dataset
    // and calls rowsAppended().
    std::function<void(bool all)> OnNeedRows;
    // When bound, the text a cell shows (and the filters and group headings
    // offer) from the field's own text: a stored placeholder shown as blank.
    std::function<QString(const QString& fieldName, const QString& text)> OnGetText;

    // With row select, Home and End move to the first and the last row.
    bool rowSelect = false;

  signals:
    void focusedChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    static constexpr int levelIndent = 18; // the gutter each grouping level takes at the left

    struct Drag {
        enum Kind { None, Title, Resize, GroupChip } kind = None;
        int index = -1; // column, or position in the group panel
        QPoint start;
        QPoint at;
        bool moved = false;
        int startWidth = 0;
    };

    int fieldOf(int column) const;
    // A value as the grid shows it: the dataset's text, with a timestamp at
    // midnight shown as its date alone (most dates are kept as timestamps)
    // unless its column shows times.
    QString shownText(int record, int field) const;
    bool showsTime(int field) const;
    void fitWidth(DataGridColumn& column, int field);
    void fitSortMark();
    void arrange();
    void refilter();
    void sumFooters();
    bool sumsExactly(const QString& format, int field) const;
    void updateScrollBars();
    void makeFocusedVisible();
    int rowHeight() const;
    int panelHeight() const;
    int bandHeight() const;
    int dataTop() const;
    int footerHeight() const;
    int shownRowCount() const;
    int indent() const;
    int columnX(int column) const;
    int columnAt(int x) const;
    int rowAt(int y) const;
    QRect groupChipRect(int index) const;
    int groupChipAt(const QPoint& pos) const;
    bool onGroupSign(int row, int x) const;
    void toggleGroup(int row);
    void titleClicked(int column);
    void popUpFilterMenu(int column);
    void dropTitle(int column, const QPoint& pos);
    bool moveFocusByKey(int key, Qt::KeyboardModifiers modifiers);
    void moveFocusedColumn(int step);
    void askRows(bool all);

    void paintGroupPanel(QPainter& painter) const;
    void paintBands(QPainter& painter) const;
    void paintTitles(QPainter& painter) const;
    void paintFilterMark(QPainter& painter, const QRect& mark, bool active) const;
    void paintRow(QPainter& painter, int row, int y) const;
    void paintGroupRow(QPainter& painter, int row, int y) const;
    void paintFooter(QPainter& painter) const;
    void paintDrag(QPainter& painter) const;

    const db::Dataset* dataset_ = nullptr;
    QList<DataGridColumn> columns_;
    QList<DataGridBand> bands_;
    QList<GroupSummaryItem> groupSummary_;
    QStringList groupColumns_;
    QString sortColumn_;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool sortedByDataset_ = false;
    DataGridRows rows_;
    QHash<QString, Total> footerSums_; // by field name
    bool groupPanelVisible_ = false;
    bool footerVisible_ = false;
    bool filterShown_ = false;
    QHash<QString, QString> filters_; // chosen text by column name
    int focusedRow_ = -1;
    int focusedColumn_ = -1;
    Drag drag_;
    bool askingRows_ = false;
};

} // namespace grid
