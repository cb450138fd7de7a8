#pragma once

#include <QList>
#include <QVariant>
#include <Qt>

#include <functional>
#include <vector>

namespace db {
class Dataset;
}

namespace grid {

// True for the value types that are summed and shown right-aligned.
bool isNumberType(int typeId);
// The grid's order of values: nulls first, numbers by value, dates and texts
// in their own order; -1, 0 or 1.
int compareValues(const QVariant& a, const QVariant& b);

// The rows a DataGrid shows: the dataset's records it keeps, sorted and, when asked,
// in nested groups, each group with its record count and the sums of chosen
// fields. Kept apart from the widget so that grouping is checked and timed
// without painting.
class DataGridRows {
  public:
    struct Group {
        int level = 0;      // 0 for the outermost grouping
        int field = -1;     // the dataset column grouped by
        int first = 0;      // position of its first record in the sorted order
        int record = -1;    // its first record
        int count = 0;      // records in it
        QList<double> sums; // one per summary field
        bool expanded = true;
    };
    // A shown row: a record, or the heading of a group.
    struct Row {
        int record = -1;
        int group = -1;
    };

    // Takes the dataset's records in their own order, ungrouped. Not owned;
    // null gives no rows.
    void reset(const db::Dataset* data);
    // Keeps the records keep accepts (all when unset), sorts them by the
    // group fields, then by the sort field (-1: none), and groups by the
    // group fields; sums the summary fields per group.
    void arrange(const QList<int>& groupFields, int sortField, Qt::SortOrder order,
                 const QList<int>& summaryFields, const std::function<bool(int record)>& keep = {});

    int count() const;
    Row at(int row) const;
    // Every row with all groups open, closed ones included.
    std::vector<Row> everyRow() const;
    int groupCount() const { return int(groups_.size()); }
    const Group& group(int index) const { return groups_[index]; }
    void setExpanded(int group, bool expanded);
    // The shown row of the record; -1 when a closed group hides it.
    int rowOfRecord(int record) const;
    // The sum of a numeric field over the kept records; nulls and other values add nothing.
    double sum(int field) const;
    // The records kept, in every group, open or closed.
    int recordCount() const { return int(order_.size()); }

  private:
    void buildGroups(const QList<int>& groupFields, const QList<int>& summaryFields);
    void buildShownRows();
    std::vector<Row> collectRows(bool closedToo) const;

    const db::Dataset* data_ = nullptr;
    std::vector<int> order_;    // records in sorted order
    std::vector<Group> groups_; // in the order their headings appear
    std::vector<Row> shown_;    // only while grouped
};

} // namespace grid
