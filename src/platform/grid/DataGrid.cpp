/*
 * Draws and drives a scrolling grid over a db::Dataset: columns name dataset fields, and a
 * DataGridRows object turns the records into displayed rows after filtering, sorting and grouping.
 * arrange is where those rows are rebuilt, and it keeps the focus on the record it was on; callers
 * that change the kept records run sumFooters after it. Geometry comes from the font height and
 * the panels shown, with the vertical scroll bar counting rows and the horizontal one pixels. The
 * mouse handlers share a drag_ record that chooses between title clicks, column moves, resizes and
 * removing a grouping, and OnNeedRows asks the owner for more rows near the end.
 */
#include "platform/grid/DataGrid.h"

#include "platform/db/Dataset.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/HandlerGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>

namespace grid {

namespace {

constexpr int resizeMargin = 4; // how near a title's right edge a drag resizes
// Width of the filter mark drawn in each title while filters are shown.
constexpr int filterMarkWidth = 12;

} // namespace

DataGrid::DataGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
}

void DataGrid::setDataset(const db::Dataset* dataset) {
    dataset_ = dataset;
    refresh();
}

void DataGrid::refresh() {
    // Columns are made from the dataset's fields only when none were defined, so columns set up
    // before the data arrives are kept.
    if (columns_.isEmpty() && dataset_) {
        for (int i = 0; i < dataset_->fieldCount(); ++i)
            addColumn(dataset_->field(i).name, dataset_->field(i).displayLabel);
    }
    if (dataset_) {
        for (DataGridColumn& column : columns_) {
            // Only columns the user has not resized widen to fit the data; a resize drag clears
            // fitsRows.
            if (column.fitsRows)
                fitWidth(column, dataset_->fieldIndex(column.fieldName));
        }
    }
    rows_.reset(dataset_);
    // With the focus at -1, arrange leaves it there instead of mapping an old record; it is then
    // put on the first row.
    focusedRow_ = -1;
    arrange();
    sumFooters();
    focusedRow_ = rowCount() > 0 ? 0 : -1;
    // A focus column that is gone or hidden moves to the nearest visible column from the first.
    if (focusedColumn_ < 0 || focusedColumn_ >= columnCount() || !columns_[focusedColumn_].visible)
        setFocusedColumn(0);
    verticalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
    emit focusedChanged();
}

void DataGrid::rowsAppended() {
    // The focused record and the top row are read before rows_ is rebuilt, as both refer to the
    // old rows.
    const int focused = focusedRecord();
    const int top = topRow();
    rows_.reset(dataset_);
    // Arranged without a focus, which is then put back on its record.
    focusedRow_ = -1;
    arrange();
    sumFooters();
    if (rowCount() > 0)
        focusedRow_ = focused >= 0 ? qMax(0, rows_.rowOfRecord(focused)) : 0;
    updateScrollBars();
    // The top row is restored after updateScrollBars has set the new range, so appending does not
    // move the view.
    verticalScrollBar()->setValue(top);
    viewport()->update();
}

void DataGrid::askRows(bool all) {
    if (!OnNeedRows || askingRows_)
        return;
    // A call made while the handler runs returns at once, so a handler that scrolls or refocuses
    // the grid does not ask again.
    askingRows_ = true;
    ui::guarded([&] { OnNeedRows(all); });
    askingRows_ = false;
}

int DataGrid::columnIndex(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int DataGrid::columnOfField(const QString& fieldName) const {
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

DataGridColumn& DataGrid::addColumn(const QString& fieldName, const QString& caption) {
    DataGridColumn column;
    // The column name is the grid's object name followed by the field name; columnIndex matches it
    // without regard to case.
    column.name = objectName() + fieldName;
    column.fieldName = fieldName;
    column.caption = caption;
    // At least 64 pixels, or the caption's width plus 16 for padding.
    column.width = qMax(64, fontMetrics().horizontalAdvance(caption) + 16);
    column.fitsRows = true;
    columns_.append(column);
    return columns_.last();
}

// Wide enough for the first rows' texts, as a designer would have made it,
// up to a width that leaves room for other columns (a long remark stays cut).
void DataGrid::fitWidth(DataGridColumn& column, int field) {
    if (field < 0)
        return;
    // The cap is the larger of the current width and a 20-character sample text plus 16; a column
    // never narrows here.
    const int widest = qMax(column.width, fontMetrics().horizontalAdvance(QString(20, QChar(0x4e2d))) + 16);
    // At most the first 100 records are measured, so 5000 records cost 100 measurements.
    const int sampled = qMin(dataset_->recordCount(), 100);
    for (int record = 0; record < sampled; ++record)
        column.width =
            qMax(column.width, qMin(widest, fontMetrics().horizontalAdvance(shownText(record, field)) + 16));
}

void DataGrid::moveColumn(int from, int to) {
    if (from < 0 || from >= columnCount() || to < 0 || to >= columnCount() || from == to)
        return;
    // The focus is kept by column name because indexes shift: with focus on column 2 of four,
    // moving column 0 to 3 leaves it on index 1.
    const QString focused = focusedColumn_ >= 0 ? columns_[focusedColumn_].name : QString();
    columns_.move(from, to);
    focusedColumn_ = columnIndex(focused);
    columnsChanged();
}

void DataGrid::columnsChanged() {
    sumFooters();
    // setFocusedColumn searches from this index, so a focused column that became hidden hands the
    // focus to its nearest visible neighbour.
    if (focusedColumn_ >= 0 && focusedColumn_ < columnCount() && !columns_[focusedColumn_].visible)
        setFocusedColumn(focusedColumn_);
    updateScrollBars();
    viewport()->update();
}

int DataGrid::visibleColumnCount() const {
    return int(
        std::count_if(columns_.begin(), columns_.end(), [](const DataGridColumn& c) { return c.visible; }));
}

void DataGrid::hideEmptyBands() {
    for (int band = 0; band < bands_.size(); ++band) {
        // A band stays visible only while at least one visible column belongs to it.
        bands_[band].visible = std::any_of(columns_.begin(), columns_.end(), [band](const DataGridColumn& c) {
            return c.visible && c.band == band;
        });
    }
    columnsChanged();
}

void DataGrid::setGroupPanelVisible(bool visible) {
    groupPanelVisible_ = visible;
    updateScrollBars();
    viewport()->update();
}

void DataGrid::setFooterVisible(bool visible) {
    footerVisible_ = visible;
    updateScrollBars();
    viewport()->update();
}

QString DataGrid::footerText(int column) const {
    const DataGridColumn& c = columns_[column];
    switch (c.footerKind) {
    case SummaryKind::Count:
        // Count shows the number of kept records, plain or through the column's format.
        return c.footerFormat.isEmpty() ? QString::number(rows_.recordCount())
                                        : text::formatFloat(c.footerFormat, rows_.recordCount());
    case SummaryKind::Sum:
        return footerSums_.value(c.fieldName.toLower()).text(c.footerFormat);
    case SummaryKind::Average: {
        const int count = rows_.recordCount();
        // The average divides the stored sum by the kept record count; with no records it is 0
        // rather than a division by zero.
        const double mean = count > 0 ? footerSums_.value(c.fieldName.toLower()).value() / count : 0.0;
        return c.footerFormat.isEmpty() ? db::displayText(mean) : text::formatFloat(c.footerFormat, mean);
    }
    case SummaryKind::None:
        break;
    }
    return {};
}

void DataGrid::setFilterShown(bool shown) {
    if (filterShown_ == shown)
        return;
    filterShown_ = shown;
    // Showing or hiding the filters drops every chosen filter, and the rows are rebuilt only when
    // some were set.
    if (!filters_.isEmpty()) {
        filters_.clear();
        refilter();
    }
    viewport()->update();
}

// The kept records changed: rows, footers and the focus follow them.
void DataGrid::refilter() {
    arrange();
    sumFooters();
    // A filter that left no rows sets the focus to -1 in arrange; when rows come back, the first
    // row takes the focus.
    if (focusedRow_ < 0 && rowCount() > 0) {
        focusedRow_ = 0;
        makeFocusedVisible();
    }
    emit focusedChanged();
}

QStringList DataGrid::filterValues(int column) const {
    const int field = fieldOf(column);
    if (field < 0)
        return {};
    // Each text once, with the first record showing it, in the grid's order of values.
    QHash<QString, int> firstRecord;
    std::vector<std::pair<QString, int>> values;
    for (int record = 0; record < dataset_->recordCount(); ++record) {
        const QString text = shownText(record, field);
        if (!firstRecord.contains(text)) {
            firstRecord.insert(text, record);
            values.emplace_back(text, record);
        }
    }
    // Texts are ordered by compareValues on each text's first record's value, then by the text
    // itself.
    std::stable_sort(values.begin(), values.end(), [&](const auto& left, const auto& right) {
        const int c =
            compareValues(dataset_->valueAt(left.second, field), dataset_->valueAt(right.second, field));
        return c != 0 ? c < 0 : left.first < right.first;
    });
    QStringList texts;
    // Only the first maxFilterValues entries reach the menu.
    for (int i = 0; i < int(values.size()) && i < maxFilterValues; ++i)
        texts << values[i].first;
    return texts;
}

void DataGrid::setColumnFilter(int column, const QString& text) {
    if (!filterShown_ || column < 0 || column >= columnCount())
        return;
    // Filters are keyed by column name, so they follow a moved column; a second choice for the
    // same column replaces the first.
    filters_.insert(columns_[column].name, text);
    refilter();
}

void DataGrid::clearColumnFilter(int column) {
    // A column without a filter leaves the rows as they are.
    if (column < 0 || column >= columnCount() || !filters_.remove(columns_[column].name))
        return;
    refilter();
}

bool DataGrid::columnFiltered(int column) const {
    return column >= 0 && column < columnCount() && filters_.contains(columns_[column].name);
}

QRect DataGrid::filterMarkRect(int column) const {
    const QRect title = titleRect(column);
    if (!filterShown_ || title.isEmpty())
        return {};
    // The mark ends where the resize strip begins, so a press lands on one or the other, never
    // both.
    return {title.right() - resizeMargin - filterMarkWidth, title.top(), filterMarkWidth, title.height()};
}

void DataGrid::popUpFilterMenu(int column) {
    QMenu menu(this);
    // The first entry removes the column's filter; each later one filters on one text from
    // filterValues.
    connect(menu.addAction(QStringLiteral("(全部)")), &QAction::triggered, this,
            [this, column] { clearColumnFilter(column); });
    for (const QString& text : filterValues(column)) {
        connect(menu.addAction(text), &QAction::triggered, this,
                [this, column, text] { setColumnFilter(column, text); });
    }
    // exec blocks until the menu closes, and a chosen entry's lambda runs within it.
    menu.exec(viewport()->mapToGlobal(filterMarkRect(column).bottomLeft()));
}

void DataGrid::groupBy(const QString& columnName) {
    const int column = columnIndex(columnName);
    // An unknown or already grouped column is ignored; grouping levels follow the order of calls.
    if (column < 0 || groupColumns_.contains(columns_[column].name))
        return;
    groupColumns_.append(columns_[column].name);
    arrange();
}

void DataGrid::ungroup(const QString& columnName) {
    if (groupColumns_.removeIf(
            [&](const QString& n) { return n.compare(columnName, Qt::CaseInsensitive) == 0; }))
        arrange();
}

void DataGrid::setGroupSummary(const QList<GroupSummaryItem>& items) {
    groupSummary_ = items;
    arrange();
}

void DataGrid::setGroupExpanded(int row, bool expanded) {
    // Only group heading rows carry a group index; a data row's is negative and nothing happens.
    const int group = rows_.at(row).group;
    if (group < 0)
        return;
    rows_.setExpanded(group, expanded);
    updateScrollBars();
    viewport()->update();
}

void DataGrid::sortBy(const QString& columnName, Qt::SortOrder order) {
    sortColumn_ = columnName;
    sortOrder_ = order;
    // The grid sorts its rows itself, whereas showSortedBy only marks the title of a dataset that
    // arrives sorted and passes no sort field to arrange.
    sortedByDataset_ = false;
    fitSortMark();
    arrange();
}

void DataGrid::showSortedBy(const QString& columnName, Qt::SortOrder order) {
    sortColumn_ = columnName;
    sortOrder_ = order;
    sortedByDataset_ = true;
    fitSortMark();
    arrange();
}

// The sorted column's title carries the sort mark after its caption: the
// column widens so that neither is cut short.
void DataGrid::fitSortMark() {
    const int index = columnIndex(sortColumn_);
    if (index < 0)
        return;
    DataGridColumn& column = columns_[index];
    // Room for the caption plus one arrow character and 16 pixels of padding; the width only
    // grows.
    column.width =
        qMax(column.width, fontMetrics().horizontalAdvance(column.caption + QStringLiteral("↑")) + 16);
}

QString DataGrid::cellText(int record, int column) const {
    return dataset_ ? shownText(record, fieldOf(column)) : QString();
}

QString DataGrid::shownText(int record, int field) const {
    const QVariant value = dataset_->valueAt(record, field);
    // A date-time at exactly midnight in a column not set to show time appears as its date alone,
    // without passing through OnGetText.
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().time() == QTime(0, 0) &&
        !showsTime(field))
        return value.toDateTime().date().toString("yyyy-MM-dd");
    // OnGetText receives the field name and the dataset's text and returns what is shown.
    if (OnGetText)
        return OnGetText(dataset_->field(field).name, dataset_->textAt(record, field));
    return dataset_->textAt(record, field);
}

bool DataGrid::showsTime(int field) const {
    const int column = columnOfField(dataset_->field(field).name);
    return column >= 0 && columns_[column].showsTime;
}

QString DataGrid::groupText(int row) const {
    return groupHeading(rows_.at(row).group);
}

QString DataGrid::groupHeading(int index) const {
    if (index < 0 || index >= rows_.groupCount() || !dataset_)
        return {};
    const DataGridRows::Group& group = rows_.group(index);
    const int column = columnOfField(dataset_->field(group.field).name);
    // The heading reads "caption : value" from the group's first record, followed by each group
    // summary as "label: value" in parentheses.
    QString heading = columns_[column].caption + " : " + shownText(group.record, group.field);
    QStringList values;
    for (int i = 0; i < groupSummary_.size(); ++i) {
        const GroupSummaryItem& item = groupSummary_[i];
        const int shownBy = columnOfField(item.fieldName);
        const int field = dataset_->fieldIndex(item.fieldName);
        // The label comes from the column showing the field, else the field's display label, else
        // the field name as given.
        const QString label = shownBy >= 0 ? columns_[shownBy].caption
                              : field >= 0 ? dataset_->field(field).displayLabel
                                           : item.fieldName;
        // A count shows the group's record count; other kinds show the group's sum for that item
        // through its format.
        const QString value = item.kind != SummaryKind::Count ? group.sums[i].text(item.format)
                              : item.format.isEmpty()         ? QString::number(group.count)
                                                              : text::formatFloat(item.format, group.count);
        values << label + ": " + value;
    }
    return values.isEmpty() ? heading : heading + "  (" + values.join("  ") + ")";
}

void DataGrid::setFocusedRow(int row) {
    if (rowCount() == 0)
        return;
    // The owner is asked before clamping, so rows it appends during the call count in the bound.
    if (row >= rowCount() - shownRowCount())
        askRows(false);
    focusedRow_ = qBound(0, row, rowCount() - 1);
    makeFocusedVisible();
    viewport()->update();
    emit focusedChanged();
}

// The nearest visible column from the one asked for, rightwards first.
void DataGrid::setFocusedColumn(int column) {
    // Starting at -1 stops each loop at the first visible column; with four columns and 2 and 3
    // hidden, asking for 2 gives 1, and with none visible the focus stays -1.
    focusedColumn_ = -1;
    for (int i = qMax(column, 0); i < columnCount() && focusedColumn_ < 0; ++i) {
        if (columns_[i].visible)
            focusedColumn_ = i;
    }
    for (int i = qMin(column, columnCount() - 1); i >= 0 && focusedColumn_ < 0; --i) {
        if (columns_[i].visible)
            focusedColumn_ = i;
    }
    viewport()->update();
    emit focusedChanged();
}

int DataGrid::topRow() const {
    return verticalScrollBar()->value();
}

int DataGrid::fieldOf(int column) const {
    return dataset_ && column >= 0 && column < columnCount()
               ? dataset_->fieldIndex(columns_[column].fieldName)
               : -1;
}

// Sorts and groups anew and keeps the focus on the record it was on.
void DataGrid::arrange() {
    // Read before rows_ changes, since the focus is held as a row index.
    const int focused = focusedRecord();
    QList<int> groupFields;
    for (const QString& name : groupColumns_)
        groupFields << fieldOf(columnIndex(name));
    // A grouping whose column is gone or has no field is dropped.
    groupFields.removeAll(-1);
    QList<SummaryField> summaryFields;
    for (const GroupSummaryItem& item : groupSummary_) {
        const int field = dataset_ ? dataset_->fieldIndex(item.fieldName) : -1;
        summaryFields << SummaryField{field, sumsExactly(item.format, field)};
    }
    // For a dataset that is already sorted, -1 means no sort field is passed.
    const int sortField = sortedByDataset_ ? -1 : fieldOf(columnIndex(sortColumn_));
    // The filtered fields with their chosen texts; a column gone from the
    // grid filters nothing.
    std::vector<std::pair<int, QString>> kept;
    for (auto it = filters_.cbegin(); it != filters_.cend(); ++it) {
        if (const int field = fieldOf(columnIndex(it.key())); field >= 0)
            kept.emplace_back(field, it.value());
    }
    std::function<bool(int)> keep;
    if (!kept.empty()) {
        // Without filters keep stays empty; with them a record is kept only when its shown text
        // equals the chosen text in every filtered field, so filtering matches what the user sees.
        keep = [this, kept](int record) {
            return std::all_of(kept.begin(), kept.end(),
                               [&](const auto& f) { return shownText(record, f.first) == f.second; });
        };
    }
    rows_.arrange(groupFields, sortField, sortOrder_, summaryFields, keep);
    // Only a grid that had a focus gets one back: on the same record's row, or row 0.
    if (focusedRow_ >= 0)
        focusedRow_ = qMax(0, focused >= 0 ? rows_.rowOfRecord(focused) : 0);
    // With fewer rows left the focus clamps to the last row, or -1 when none remain.
    if (focusedRow_ >= rowCount())
        focusedRow_ = rowCount() - 1;
    updateScrollBars();
    makeFocusedVisible();
    viewport()->update();
}

void DataGrid::sumFooters() {
    footerSums_.clear();
    for (int i = 0; i < columnCount(); ++i) {
        const int field = fieldOf(i);
        const SummaryKind kind = columns_[i].footerKind;
        // Only sum and average footers need sums; they are stored under the lower-cased field name
        // that footerText looks up.
        if ((kind == SummaryKind::Sum || kind == SummaryKind::Average) && field >= 0)
            footerSums_.insert(columns_[i].fieldName.toLower(),
                               rows_.sum({field, sumsExactly(columns_[i].footerFormat, field)}));
    }
}

// A sum shown in a money format, or of a field the dataset shows so when the
// sum has no format of its own, adds exactly.
bool DataGrid::sumsExactly(const QString& format, int field) const {
    // A format given for the sum decides on its own; otherwise the field's display format decides.
    if (!format.isEmpty())
        return text::showsFixedDecimals(format);
    return field >= 0 && text::showsFixedDecimals(dataset_->field(field).displayFormat);
}

void DataGrid::updateScrollBars() {
    const int shown = shownRowCount();
    // The vertical range counts rows: 100 rows with 20 shown give 0 to 80, one screenful per page
    // step.
    verticalScrollBar()->setRange(0, qMax(0, rowCount() - shown));
    verticalScrollBar()->setPageStep(shown);
    int width = indent();
    for (const DataGridColumn& c : columns_)
        width += c.visible ? c.width : 0;
    // Horizontally it counts the pixels of the indent and the visible column widths beyond the
    // viewport.
    horizontalScrollBar()->setRange(0, qMax(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void DataGrid::makeFocusedVisible() {
    if (focusedRow_ < 0)
        return;
    const int shown = shownRowCount();
    // Scrolls only as far as needed: above the view the focused row becomes the top row, below it
    // the bottom one.
    if (focusedRow_ < topRow())
        verticalScrollBar()->setValue(focusedRow_);
    else if (focusedRow_ >= topRow() + shown)
        verticalScrollBar()->setValue(focusedRow_ - shown + 1);
}

int DataGrid::rowHeight() const {
    return fontMetrics().height() + 8;
}

int DataGrid::panelHeight() const {
    return groupPanelVisible_ ? rowHeight() + 16 : 0;
}

int DataGrid::bandHeight() const {
    const bool shown =
        std::any_of(bands_.begin(), bands_.end(), [](const DataGridBand& b) { return b.visible; });
    return shown ? rowHeight() : 0;
}

int DataGrid::dataTop() const {
    // Data rows start below the group panel, the band row when any band is visible, and the title
    // row.
    return panelHeight() + bandHeight() + rowHeight();
}

int DataGrid::footerHeight() const {
    return footerVisible_ ? rowHeight() : 0;
}

int DataGrid::shownRowCount() const {
    // At least one, so scrolling and paging never work with zero rows in a tiny viewport.
    return qMax(1, (viewport()->height() - dataTop() - footerHeight()) / rowHeight());
}

int DataGrid::indent() const {
    // Each grouping level adds levelIndent pixels to the left of the first column.
    return int(groupColumns_.size()) * levelIndent;
}

int DataGrid::columnX(int column) const {
    // Positions are viewport coordinates shifted by the horizontal scroll; hidden columns take no
    // width.
    int x = indent() - horizontalScrollBar()->value();
    for (int i = 0; i < column; ++i)
        x += columns_[i].visible ? columns_[i].width : 0;
    return x;
}

int DataGrid::columnAt(int x) const {
    int left = indent() - horizontalScrollBar()->value();
    for (int i = 0; i < columnCount(); ++i) {
        if (!columns_[i].visible)
            continue;
        if (x >= left && x < left + columns_[i].width)
            return i;
        left += columns_[i].width;
    }
    return -1;
}

int DataGrid::rowAt(int y) const {
    if (y < dataTop() || y >= viewport()->height() - footerHeight())
        return -1;
    // Rows count in whole row heights from the top row: a y two and a half rows below dataTop
    // gives topRow + 2.
    const int row = topRow() + (y - dataTop()) / rowHeight();
    return row < rowCount() ? row : -1;
}

QRect DataGrid::cellRect(int row, int column) const {
    // Empty for rows scrolled out of view or past the end, and for hidden columns.
    if (row < topRow() || row >= topRow() + shownRowCount() || row >= rowCount() || column < 0 ||
        column >= columnCount() || !columns_[column].visible)
        return {};
    return {columnX(column), dataTop() + (row - topRow()) * rowHeight(), columns_[column].width, rowHeight()};
}

QRect DataGrid::titleRect(int column) const {
    if (column < 0 || column >= columnCount() || !columns_[column].visible)
        return {};
    return {columnX(column), panelHeight() + bandHeight(), columns_[column].width, rowHeight()};
}

QRect DataGrid::groupPanelRect() const {
    return {0, 0, viewport()->width(), panelHeight()};
}

QRect DataGrid::groupChipRect(int index) const {
    // Chips run left to right with 8-pixel gaps, each placed by measuring all chips before it.
    int x = 8;
    for (int i = 0; i < index; ++i)
        x += groupChipRect(i).width() + 8;
    const int column = columnIndex(groupColumns_[index]);
    const int width = fontMetrics().horizontalAdvance(columns_[column].caption) + 24;
    return {x, 8, width, rowHeight()};
}

int DataGrid::groupChipAt(const QPoint& pos) const {
    for (int i = 0; i < groupColumns_.size(); ++i) {
        if (groupChipRect(i).contains(pos))
            return i;
    }
    return -1;
}

// The open/close sign sits in the gutter of the group's level.
bool DataGrid::onGroupSign(int row, int x) const {
    const int group = rows_.at(row).group;
    // The gutter widens by levelIndent per level: a level-1 group's sign area ends at twice
    // levelIndent, less the horizontal scroll.
    return group >= 0 && x < (rows_.group(group).level + 1) * levelIndent - horizontalScrollBar()->value();
}

void DataGrid::toggleGroup(int row) {
    const int group = rows_.at(row).group;
    if (group >= 0)
        setGroupExpanded(row, !rows_.group(group).expanded);
}

void DataGrid::titleClicked(int column) {
    // An OnTitleClick handler takes the place of the default sorting.
    if (OnTitleClick) {
        ui::guarded([&] { OnTitleClick(column); });
        return;
    }
    const QString& name = columns_[column].name;
    // A newly clicked column sorts ascending; clicking the sorted column again flips its order.
    const bool ascending = sortColumn_ != name || sortOrder_ == Qt::DescendingOrder;
    sortBy(name, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void DataGrid::dropTitle(int column, const QPoint& pos) {
    if (groupPanelRect().contains(pos)) {
        groupBy(columns_[column].name);
        return;
    }
    const int target = columnAt(pos.x());
    // Only a drop on the title or band rows over a column moves the column there.
    if (pos.y() >= panelHeight() && pos.y() < dataTop() && target >= 0)
        moveColumn(column, target);
}

void DataGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void DataGrid::scrollContentsBy(int, int) {
    // Asks for more rows once no more than two screenfuls remain from the top row on.
    if (topRow() + 2 * shownRowCount() >= rowCount())
        askRows(false);
    viewport()->update();
}

bool DataGrid::moveFocusByKey(int key, Qt::KeyboardModifiers modifiers) {
    // On a group heading, Left and Right close or open the group instead of moving across columns.
    const bool groupRow = rows_.at(focusedRow_).group >= 0;
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Up:
        setFocusedRow(focusedRow_ - 1);
        return true;
    case Qt::Key_Down:
        setFocusedRow(focusedRow_ + 1);
        return true;
    case Qt::Key_PageUp:
        setFocusedRow(focusedRow_ - shownRowCount());
        return true;
    case Qt::Key_PageDown:
        setFocusedRow(focusedRow_ + shownRowCount());
        return true;
    case Qt::Key_Home:
        // Home and End go to the first or last row with Control or in row-select mode, and to the
        // first or last column otherwise.
        control || rowSelect ? setFocusedRow(0) : setFocusedColumn(0);
        return true;
    case Qt::Key_End:
        if (control || rowSelect) {
            // All rows are asked for first, so End reaches the real last row.
            askRows(true);
            setFocusedRow(rowCount() - 1);
        } else {
            setFocusedColumn(columnCount() - 1);
        }
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (groupRow)
            setGroupExpanded(focusedRow_, key == Qt::Key_Right);
        else
            moveFocusedColumn(key == Qt::Key_Right ? 1 : -1);
        return true;
    default:
        return false;
    }
}

void DataGrid::moveFocusedColumn(int step) {
    // Hidden columns are skipped; at either edge the focus stays where it is.
    for (int i = focusedColumn_ + step; i >= 0 && i < columnCount(); i += step) {
        if (columns_[i].visible) {
            setFocusedColumn(i);
            return;
        }
    }
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    if (!moveFocusByKey(event->key(), event->modifiers()))
        QAbstractScrollArea::keyPressEvent(event);
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    drag_ = {};
    drag_.start = drag_.at = pos;
    if (groupPanelRect().contains(pos)) {
        drag_.index = groupChipAt(pos);
        // A press on the group panel can only start a chip drag; anywhere else in the panel it
        // does nothing.
        drag_.kind = drag_.index >= 0 && event->button() == Qt::LeftButton ? Drag::GroupChip : Drag::None;
        return;
    }
    const int column = columnAt(pos.x());
    if (pos.y() < dataTop()) {
        if (column < 0 || event->button() != Qt::LeftButton)
            return;
        // The filter mark is tested first, so a press on it only opens the menu.
        if (filterMarkRect(column).contains(pos)) {
            popUpFilterMenu(column);
            return;
        }
        const QRect title = titleRect(column);
        // Whether a title press resizes or drags the title is fixed here; the move and release
        // handlers follow drag_.kind.
        drag_.kind = pos.x() >= title.right() - resizeMargin ? Drag::Resize : Drag::Title;
        drag_.index = column;
        drag_.startWidth = title.width();
        return;
    }
    const int row = rowAt(pos.y());
    if (row < 0)
        return;
    // A press on a group's sign toggles the group and still moves the focus to that row.
    if (onGroupSign(row, pos.x()))
        toggleGroup(row);
    setFocusedRow(row);
    if (column >= 0)
        setFocusedColumn(column);
}

void DataGrid::mouseMoveEvent(QMouseEvent* event) {
    if (drag_.kind == Drag::None)
        return;
    drag_.at = event->position().toPoint();
    drag_.moved =
        drag_.moved || (drag_.at - drag_.start).manhattanLength() >= QApplication::startDragDistance();
    if (drag_.kind == Drag::Resize) {
        // The width follows the pointer from the width at the press, never below 8 pixels, and the
        // column stops fitting its data.
        columns_[drag_.index].width = qMax(8, drag_.startWidth + drag_.at.x() - drag_.start.x());
        columns_[drag_.index].fitsRows = false;
        columnsChanged();
    }
    viewport()->update();
}

void DataGrid::mouseReleaseEvent(QMouseEvent* event) {
    // drag_ is copied and cleared before acting, so no drag state survives whatever the action
    // rebuilds.
    const Drag done = drag_;
    drag_ = {};
    const QPoint pos = event->position().toPoint();
    // A title released without moving counts as a click; moved, it is dropped on the panel to
    // group or on the titles to move, and a chip dragged out of the panel removes its grouping.
    if (done.kind == Drag::Title && !done.moved)
        titleClicked(done.index);
    else if (done.kind == Drag::Title)
        dropTitle(done.index, pos);
    else if (done.kind == Drag::GroupChip && done.moved && !groupPanelRect().contains(pos))
        ungroup(groupColumns_[done.index]);
    // Repaints so a drag's leftover marks disappear.
    viewport()->update();
}

// The second press of a double click arrives as this event alone.
void DataGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // Rerunning the press handler focuses the cell and toggles a group whose sign was hit, as a
    // single press would; the drag it starts is cancelled.
    mousePressEvent(event);
    drag_ = {};
    const QPoint pos = event->position().toPoint();
    const int row = rowAt(pos.y());
    if (row < 0)
        return;
    // A data row calls OnDblClick; a group heading away from its sign toggles the group, since a
    // hit on the sign was already toggled by the press above.
    if (rows_.at(row).group < 0) {
        if (OnDblClick)
            ui::guarded(OnDblClick);
    } else if (!onGroupSign(row, pos.x())) {
        toggleGroup(row);
    }
}

} // namespace grid
