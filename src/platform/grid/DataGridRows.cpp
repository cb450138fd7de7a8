/*
 * Builds the list of rows a DataGrid shows over a dataset while holding only record indices.
 * arrange() filters the indices with keep and stable-sorts them by the group fields, then by the
 * sort field. When grouped, one pass creates nested groups with their counts and Totals, and
 * collectRows() interleaves headings with records, leaving out closed groups. Without grouping,
 * rows map straight onto the sorted indices. Total adds numbers as a double and, when exact, as an
 * integer of ten-thousandths.
 */
#include "platform/grid/DataGridRows.h"

#include "platform/db/Dataset.h"
#include "platform/text/NumberFormat.h"

#include <QDateTime>

#include <algorithm>
#include <numeric>

namespace grid {

namespace {

bool isNumber(const QVariant& value) {
    return isNumberType(value.typeId());
}

// Four decimals hold every money format's decimals (AmtDigitNum is at most 4).
constexpr int exactDecimals = 4;
// This is ten to the power exactDecimals; value() divides the integer units by it.
constexpr double exactScale = 10000.0;

template <typename T> int threeWay(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

struct SortKey {
    int field;
    bool descending;
};

void sortRecords(const db::Dataset& data, std::vector<int>& order, const std::vector<SortKey>& keys) {
    // Keys are tried in turn and the first difference decides, reversed for a descending key.
    // Because the sort is stable, records with equal keys keep the dataset's order.
    std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
        for (const SortKey& key : keys) {
            const int c = compareValues(data.valueAt(left, key.field), data.valueAt(right, key.field));
            if (c != 0)
                return key.descending ? c > 0 : c < 0;
        }
        return false;
    });
}

} // namespace

void Total::add(const QVariant& value) {
    // Non-numeric values are ignored, and so are invalid ones.
    if (!isNumber(value))
        return;
    const double number = value.toDouble();
    sum_ += number;
    if (!counted())
        return;
    const std::optional<qint64> units = text::roundScaled(number, exactDecimals);
    overflowed_ = !units || __builtin_add_overflow(units_, *units, &units_);
}

double Total::value() const {
    // An exact total returns its units over 10000, so 123450 gives 12.345; any other total returns
    // the plain double sum.
    return counted() ? double(units_) / exactScale : sum_;
}

QString Total::text(const QString& pattern) const {
    if (!counted())
        return pattern.isEmpty() ? db::displayText(sum_) : text::formatFloat(pattern, sum_);
    return pattern.isEmpty() ? db::displayText(value()) : text::formatScaled(pattern, units_, exactDecimals);
}

int compareValues(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return threeWay(!a.isNull(), !b.isNull());
    if (isNumber(a) && isNumber(b))
        return threeWay(a.toDouble(), b.toDouble());
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate)
        return threeWay(a.toDate(), b.toDate());
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime)
        return threeWay(a.toDateTime(), b.toDateTime());
    // Mixed kinds, such as a date against a timestamp, or a number against text, compare by their
    // displayed text, case-sensitively.
    return QString::compare(db::displayText(a), db::displayText(b));
}

bool isNumberType(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

void DataGridRows::reset(const db::Dataset* data) {
    data_ = data;
    order_.resize(data ? data->recordCount() : 0);
    std::iota(order_.begin(), order_.end(), 0);
    groups_.clear();
    shown_.clear();
}

void DataGridRows::arrange(const QList<int>& groupFields, int sortField, Qt::SortOrder order,
                           const QList<SummaryField>& summaryFields,
                           const std::function<bool(int record)>& keep) {
    // Every call starts again from the whole dataset in its own order and drops the earlier groups
    // along with their open or closed state.
    reset(data_);
    if (!data_)
        return;
    if (keep)
        std::erase_if(order_, [&keep](int record) { return !keep(record); });
    std::vector<SortKey> keys;
    for (int field : groupFields)
        keys.push_back({field, false});
    if (sortField >= 0)
        keys.push_back({sortField, order == Qt::DescendingOrder});
    if (!keys.empty())
        sortRecords(*data_, order_, keys);
    // Without grouping, shown_ stays empty, and count() and at() read order_ directly.
    if (!groupFields.isEmpty()) {
        buildGroups(groupFields, summaryFields);
        buildShownRows();
    }
}

// One pass over the sorted records: a group of every level ends where its
// value or the value of an outer group changes.
void DataGridRows::buildGroups(const QList<int>& groupFields, const QList<SummaryField>& summaryFields) {
    QList<Total> noSums;
    for (const SummaryField& summary : summaryFields)
        noSums << Total(summary.exact);
    // open[level] holds the index in groups_ of the group currently collecting records at that
    // level.
    std::vector<int> open(groupFields.size(), -1);
    for (int position = 0; position < int(order_.size()); ++position) {
        const int record = order_[position];
        bool changed = position == 0;
        for (int level = 0; level < groupFields.size(); ++level) {
            const int field = groupFields[level];
            // The changed flag carries into the inner levels, so a change at an outer level opens
            // new groups at every inner one. With groups by A and B, records (x,1), (x,1), (y,1)
            // give the third record a new B group even though B is unchanged. At position 0 the
            // short-circuit keeps order_[-1] from being read.
            changed = changed || compareValues(data_->valueAt(order_[position - 1], field),
                                               data_->valueAt(record, field)) != 0;
            if (changed) {
                open[level] = int(groups_.size());
                groups_.push_back({level, field, position, record, 0, noSums});
            }
            Group& group = groups_[open[level]];
            ++group.count;
            for (int i = 0; i < summaryFields.size(); ++i)
                group.sums[i].add(data_->valueAt(record, summaryFields[i].field));
        }
    }
}

// A closed group hides its records and inner groups unless every row is asked for.
std::vector<DataGridRows::Row> DataGridRows::collectRows(bool closedToo) const {
    std::vector<Row> rows;
    int hiddenUntil = 0;
    size_t next = 0;
    for (int position = 0; position < int(order_.size()); ++position) {
        // The next index walks groups_ in creation order, which runs by first position with outer
        // groups before inner ones.
        for (; next < groups_.size() && groups_[next].first == position; ++next) {
            if (position < hiddenUntil)
                continue;
            rows.push_back({-1, int(next)});
            // The heading of a closed group is kept, but the positions from its first through
            // first+count-1 are hidden. For example, a closed group at position 10 with 5 records
            // hides records 10 to 14, together with any inner headings starting there.
            if (!closedToo && !groups_[next].expanded)
                hiddenUntil = position + groups_[next].count;
        }
        if (position >= hiddenUntil)
            rows.push_back({order_[position], -1});
    }
    return rows;
}

void DataGridRows::buildShownRows() {
    shown_ = collectRows(false);
}

std::vector<DataGridRows::Row> DataGridRows::everyRow() const {
    return collectRows(true);
}

int DataGridRows::count() const {
    return groups_.empty() ? int(order_.size()) : int(shown_.size());
}

DataGridRows::Row DataGridRows::at(int row) const {
    if (row < 0 || row >= count())
        return {};
    return groups_.empty() ? Row{order_[row], -1} : shown_[row];
}

void DataGridRows::setExpanded(int group, bool expanded) {
    // An index out of range, or a state that is already set, changes nothing; otherwise the shown
    // rows are rebuilt.
    if (group < 0 || group >= groupCount() || groups_[group].expanded == expanded)
        return;
    groups_[group].expanded = expanded;
    buildShownRows();
}

// A linear search over the shown rows: -1 when the record was filtered out or sits in a closed
// group.
int DataGridRows::rowOfRecord(int record) const {
    for (int row = 0; row < count(); ++row) {
        if (at(row).record == record)
            return row;
    }
    return -1;
}

Total DataGridRows::sum(const SummaryField& field) const {
    Total total(field.exact);
    // The sum covers every record the filter kept, whatever the grouping or open groups.
    for (int record : order_)
        total.add(data_->valueAt(record, field.field));
    return total;
}

} // namespace grid
