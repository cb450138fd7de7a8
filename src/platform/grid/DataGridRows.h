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

// The total of a summed field. A field shown in a money format adds every
// value rounded to four decimals as a whole count of ten-thousandths, so that
// a hundred thousand amounts still total to the cent, however the doubles a
// database hands over err; other fields (quantities) add their doubles.
class Total {
  public:
    explicit Total(bool exact = false) : exact_(exact) {}
    // Nulls and values that are no number add nothing.
    void add(const QVariant& value);
    double value() const;
    // Through a text::formatFloat pattern; empty: the shortest form.
    QString text(const QString& pattern) const;

  private:
    // An exact total beyond 64 bits of ten-thousandths (or a value no
    // decimal of four places holds) falls back on the doubles' total.
    bool counted() const { return exact_ && !overflowed_; }

    bool exact_;
    bool overflowed_ = false;
    qint64 units_ = 0;
    double sum_ = 0;
};

// A field a group or the footer sums; exact for a money format (see Total).
struct SummaryField {
    int field = -1;
    bool exact = false;
};

// The rows a DataGrid shows: the dataset's records it keeps, sorted and, when asked,
// in nested groups, each group with its record count and the sums of chosen
// fields. Kept apart from the widget so that grouping is checked and timed
// without painting.
class DataGridRows {
  public:
    struct Group {
        int level = 0;     // 0 for the outermost grouping
        int field = -1;    // the dataset column grouped by
        int first = 0;     // position of its first record in the sorted order
        int record = -1;   // its first record
        int count = 0;     // records in it
        QList<Total> sums; // one per summary field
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
                 const QList<SummaryField>& summaryFields, const std::function<bool(int record)>& keep = {});

    int count() const;
    Row at(int row) const;
    // Every row with all groups open, closed ones included.
    std::vector<Row> everyRow() const;
    int groupCount() const { return int(groups_.size()); }
    const Group& group(int index) const { return groups_[index]; }
    void setExpanded(int group, bool expanded);
    // The shown row of the record; -1 when a closed group hides it.
    int rowOfRecord(int record) const;
    // The total of a numeric field over the kept records.
    Total sum(const SummaryField& field) const;
    // The doubles' sum, as a quantity column adds up.
    double sum(int field) const { return sum(SummaryField{field, false}).value(); }
    // The records kept, in every group, open or closed.
    int recordCount() const { return int(order_.size()); }

  private:
    void buildGroups(const QList<int>& groupFields, const QList<SummaryField>& summaryFields);
    void buildShownRows();
    std::vector<Row> collectRows(bool closedToo) const;

    const db::Dataset* data_ = nullptr;
    std::vector<int> order_;    // records in sorted order
    std::vector<Group> groups_; // in the order their headings appear
    std::vector<Row> shown_;    // only while grouped
};

} // namespace grid
