#include "platform/db/Dataset.h"

#include "platform/db/Connection.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Trim.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <iterator>

#include <charconv>
#include <cmath>
#include <vector>

namespace db {

namespace {

// Native type codes of fixed-length text: Firebird's SQL_TEXT (with and
// without its null flag) and ODBC's SQL_CHAR and SQL_WCHAR.
bool isFixedLength(const QSqlDatabase& connection, const QSqlField& field) {
    const int code = field.typeID();
    if (connection.driverName() == QLatin1String("QIBASE"))
        return code == 452 || code == 453;
    return code == 1 || code == -8;
}

// QIBASE hands a column's name over as the Latin-1 reading of the bytes the
// server sent (UTF-8 on the program's connections), simplified: the bytes
// 0x85 and 0xA0, which occur inside UTF-8 characters, come back as blanks,
// so a Chinese alias such as "入库日期" cannot be decoded from it. Firebird
// takes a non-ASCII alias only in double quotes: the name is the statement's
// quoted identifier whose bytes, read the driver's way, give the name the
// driver reports.
class ColumnNames {
  public:
    ColumnNames(const QSqlDatabase& connection, const QString& statement)
        : misread_(connection.driverName() == QLatin1String("QIBASE")), statement_(statement) {}

    QString of(const QSqlField& field) {
        const QString name = field.name();
        if (!misread_)
            return name;
        bool ascii = true;
        for (const QChar c : name) {
            if (c.unicode() > 0xFF)
                return name;
            ascii = ascii && c.unicode() < 0x80;
        }
        if (ascii)
            return name;
        if (!scanned_)
            scan();
        return quoted_.value(name, QString::fromUtf8(name.toLatin1()));
    }

  private:
    // Every quoted identifier of the statement by its reading through the driver.
    void scan() {
        static const QRegularExpression quoted(QStringLiteral(R"re("((?:[^"]|"")+)")re"));
        for (auto match = quoted.globalMatch(statement_); match.hasNext();) {
            const QString identifier =
                match.next().captured(1).replace(QLatin1String("\"\""), QLatin1String("\""));
            const QString read = QString::fromLatin1(identifier.toUtf8()).simplified();
            if (!quoted_.contains(read))
                quoted_.insert(read, identifier);
        }
        scanned_ = true;
    }

    bool misread_;
    const QString& statement_;
    bool scanned_ = false;
    QHash<QString, QString> quoted_;
};

// How a column's cells are copied, decided once per open from its field
// rather than asked of every cell.
struct CellCopy {
    bool trim = false; // CHAR(n): the padding is dropped
    // 10^scale of a NUMERIC or DECIMAL; 0 when the column is not rounded.
    // The driver hands a NUMERIC over as a double computed from its scaled
    // integer, a little off (1.2345000000000002); the nearest double to the
    // decimal value prints as the decimal.
    double factor = 0;
};

CellCopy cellCopyOf(const Field& field) {
    return {field.fixedLength, field.scale > 0 ? std::pow(10.0, field.scale) : 0.0};
}

QVariant copiedValue(QVariant cell, const CellCopy& copy) {
    if (cell.isNull())
        return cell;
    if (copy.trim)
        return text::trimRight(cell.toString());
    // A driver may hand a decimal over as text; that is kept as it came.
    if (copy.factor > 0 && cell.typeId() == QMetaType::Double)
        return std::round(cell.toDouble() * copy.factor) / copy.factor;
    return cell;
}

QString shortestNumber(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// Row counts of DML statements come as results without columns before the
// result a batch selects. A Firebird procedure call without outputs counts as
// a select without columns, and fetching from it crashes the driver.
bool moveToFirstResultWithColumns(QSqlQuery& query) {
    while (!query.isSelect() || query.record().isEmpty()) {
        if (!query.nextResult())
            return false;
    }
    return true;
}

// A Firebird procedure call hands back one row of outputs, and the driver
// would repeat that row for ever if it were fetched like a select.
bool isSingletonCall(const QSqlDatabase& connection, const QString& sql) {
    static const QRegularExpression call(R"(^\s*EXECUTE\s+PROCEDURE\s)",
                                         QRegularExpression::CaseInsensitiveOption);
    return connection.driverName() == QLatin1String("QIBASE") && call.match(sql).hasMatch();
}

} // namespace

QString displayText(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return shortestNumber(value.toDouble());
    case QMetaType::QDate:
        return value.toDate().toString("yyyy-MM-dd");
    case QMetaType::QDateTime:
        return value.toDateTime().toString("yyyy-MM-dd hh:mm:ss");
    case QMetaType::QTime:
        return value.toTime().toString("hh:mm:ss");
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

bool Dataset::open() {
    close();
    paging_ = pagingOf_ && pageSize_ > 0 ? pagingOf_(sql_) : std::nullopt;
    if (!keyed())
        return read(sql_);
    if (!read(paging_->page({}, {}, false, pageSize_)))
        return false;
    if (!keysResolved()) {
        // Rows that do not carry their key are read at once.
        paging_.reset();
        close();
        return read(sql_);
    }
    allRead_ = rowCount_ < pageSize_;
    return true;
}

void Dataset::setPaging(int pageSize, PagingOf pagingOf) {
    pageSize_ = pageSize;
    pagingOf_ = pageSize > 0 ? std::move(pagingOf) : PagingOf();
}

bool Dataset::keysResolved() {
    keyColumns_.clear();
    for (const QString& name : std::as_const(paging_->keyFields)) {
        const int column = fieldIndex(name);
        if (column < 0)
            return false;
        keyColumns_ << column;
    }
    return !keyColumns_.isEmpty();
}

QVariantList Dataset::keyOf(int row) const {
    QVariantList key;
    for (const int column : keyColumns_)
        key << valueAt(row, column);
    return key;
}

bool Dataset::held(int row) const {
    if (row < 0 || row >= rowCount_)
        return false;
    if (row < headRows_)
        return true;
    const auto after = segments_.upper_bound(row);
    if (after == segments_.begin())
        return false;
    const Segment& before = std::prev(after)->second;
    return row < before.first + before.rows;
}

QList<int> Dataset::sharingKey(int row, int step, int end) const {
    const QVariantList key = keyOf(row);
    QList<int> rows;
    for (int r = row; r != end && held(r) && keyOf(r) == key; r += step)
        rows << r;
    return rows;
}

void Dataset::dropHeld(Rows& rows, const QVariantList& key, const QList<int>& held) const {
    if (held.isEmpty())
        return;
    std::vector<bool> matched(held.size(), false);
    const auto isHeld = [&](const QVariantList& row) {
        for (int k = 0; k < keyColumns_.size(); ++k) {
            if (row[keyColumns_[k]] != key[k])
                return false;
        }
        for (int h = 0; h < held.size(); ++h) {
            if (matched[h])
                continue;
            bool same = true;
            for (int column = 0; same && column < fields_.size(); ++column)
                same = row[column] == valueAt(held[h], column);
            if (same) {
                matched[h] = true;
                return true;
            }
        }
        return false;
    };
    rows.erase(std::remove_if(rows.begin(), rows.end(), isHeld), rows.end());
}

Dataset::Segment Dataset::makeSegment(const Rows& rows, int first, int count) const {
    Segment segment;
    segment.first = first;
    segment.rows = count;
    for (const Field& field : std::as_const(fields_))
        segment.columns.emplace_back(field.type);
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < fields_.size(); ++column)
            segment.columns[column].append(rows[row][column]);
    }
    return segment;
}

void Dataset::appendToHead(const Rows& rows) {
    for (const QVariantList& row : rows) {
        for (int column = 0; column < fields_.size(); ++column)
            columns_[column].append(row[column]);
    }
    headRows_ += int(rows.size());
    rowCount_ += int(rows.size());
}

bool Dataset::fetchMore() {
    if (!open_ || allRead_)
        return true;
    const int last = rowCount_ - 1;
    const QVariantList key = keyOf(last);
    const QList<int> ties = sharingKey(last, -1, -1);
    const int asked = pageSize_ + int(ties.size());
    Rows rows;
    if (!readRows(paging_->page(key, {}, false, asked), rows)) {
        allRead_ = true;
        return false;
    }
    allRead_ = int(rows.size()) < asked;
    dropHeld(rows, key, ties);
    if (segments_.empty()) {
        appendToHead(rows);
    } else if (!rows.empty()) {
        segments_[rowCount_] = makeSegment(rows, rowCount_, int(rows.size()));
        rowCount_ += int(rows.size());
    }
    return true;
}

bool Dataset::readPageAt(int first, const QVariantList& from) {
    if (!open_ || first < rowCount_ || !keyed())
        return false;
    Rows rows;
    if (!readRows(paging_->page(from, {}, false, pageSize_), rows))
        return false;
    rowCount_ = first + int(rows.size());
    allRead_ = int(rows.size()) < pageSize_;
    segments_[first] = makeSegment(rows, first, int(rows.size()));
    return true;
}

bool Dataset::openPlaced(int first, const QVariantList& from) {
    close();
    paging_ = pagingOf_ && pageSize_ > 0 ? pagingOf_(sql_) : std::nullopt;
    if (!keyed() || !read(paging_->page(from, {}, false, pageSize_)))
        return false;
    if (!keysResolved()) {
        close();
        return false;
    }
    allRead_ = rowCount_ < pageSize_;
    if (first == 0)
        return true;
    Segment segment;
    segment.first = first;
    segment.rows = rowCount_;
    segment.columns = std::move(columns_);
    columns_.clear();
    for (const Field& field : std::as_const(fields_))
        columns_.emplace_back(field.type);
    headRows_ = 0;
    rowCount_ = first + segment.rows;
    segments_[first] = std::move(segment);
    return true;
}

void Dataset::dropPlacedRows() {
    misplaced_ = false;
    if (segments_.empty())
        return;
    segments_.clear();
    rowCount_ = headRows_;
    current_ = std::min(current_, rowCount_);
    allRead_ = false;
}

bool Dataset::readRows(const QString& statement, Rows& rows) {
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    if (!query.exec(statement) || !moveToFirstResultWithColumns(query) ||
        query.record().count() != fields_.size()) {
        lastError_ = query.lastError().isValid() ? errorText(query.lastError())
                                                 : QStringLiteral("a further page came with other columns");
        return false;
    }
    std::vector<CellCopy> copies;
    for (const Field& field : std::as_const(fields_))
        copies.push_back(cellCopyOf(field));
    while (query.next()) {
        QVariantList row;
        row.reserve(fields_.size());
        for (int i = 0; i < fields_.size(); ++i)
            row << copiedValue(query.value(i), copies[i]);
        rows.push_back(std::move(row));
    }
    if (query.lastError().isValid()) {
        lastError_ = errorText(query.lastError());
        return false;
    }
    return true;
}

// The rows between the held rows on either side of the row are read by key
// from the nearer side, page by page, bounded by the rows of the other side,
// until the row is read.
bool Dataset::readGapAround(int row) {
    while (!held(row)) {
        int low = headRows_;
        auto after = segments_.upper_bound(row);
        if (after != segments_.begin()) {
            const Segment& before = std::prev(after)->second;
            low = std::max(low, before.first + before.rows);
        }
        const int high = after == segments_.end() ? rowCount_ : after->first;
        const bool highHeld = high < rowCount_;
        const bool forward = !highHeld || row - low <= high - 1 - row;
        const QVariantList lowKey = low > 0 ? keyOf(low - 1) : QVariantList();
        const QVariantList highKey = highHeld ? keyOf(high) : QVariantList();
        const QList<int> lowTies = low > 0 ? sharingKey(low - 1, -1, -1) : QList<int>();
        const QList<int> highTies = highHeld ? sharingKey(high, 1, rowCount_) : QList<int>();
        const int asked = pageSize_ + int(lowTies.size() + highTies.size());
        Rows rows;
        if (!readRows(paging_->page(lowKey, highKey, !forward, asked), rows))
            return false;
        const bool exhausted = int(rows.size()) < asked;
        dropHeld(rows, lowKey, lowTies);
        dropHeld(rows, highKey, highTies);
        const int space = high - low;
        const int count = std::min(int(rows.size()), space);
        if (count < int(rows.size()) || (exhausted && count < space))
            misplaced_ = true;
        if (count == 0)
            return false;
        if (forward) {
            segments_[low] = makeSegment(rows, low, count);
        } else {
            Rows nearest(rows.begin(), rows.begin() + count);
            std::reverse(nearest.begin(), nearest.end());
            segments_[high - count] = makeSegment(nearest, high - count, count);
        }
        if (exhausted || misplaced_)
            break;
    }
    return held(row);
}

const Dataset::Segment* Dataset::segmentOf(int row) const {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto after = segments_.upper_bound(row);
        if (after != segments_.begin()) {
            const Segment& before = std::prev(after)->second;
            if (row < before.first + before.rows)
                return &before;
        }
        if (attempt == 1 || !keyed() || !const_cast<Dataset*>(this)->readGapAround(row))
            break;
    }
    return nullptr;
}

bool Dataset::fetchAll() {
    while (!allRead_) {
        if (!fetchMore())
            return false;
    }
    return true;
}

// Copies the rows of the statement.
bool Dataset::read(const QString& statement) {
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    const bool ran = query.exec(statement);
    rowsAffected_ = ran && !query.isSelect() ? query.numRowsAffected() : -1;
    if (ran && moveToFirstResultWithColumns(query)) {
        const QSqlRecord record = query.record();
        ColumnNames names(connection_, statement);
        for (int i = 0; i < record.count(); ++i) {
            const QSqlField column = record.field(i);
            const QString name = names.of(column);
            fields_.append({name,
                            name,
                            column.metaType(),
                            isFixedLength(connection_, column),
                            std::max(column.precision(), 0),
                            {},
                            0});
        }
        for (const Field& field : std::as_const(fields_))
            columns_.emplace_back(field.type);
        std::vector<CellCopy> copies;
        for (const Field& field : std::as_const(fields_))
            copies.push_back(cellCopyOf(field));
        const int rowLimit = isSingletonCall(connection_, statement) ? 1 : -1;
        while (rowCount_ != rowLimit && query.next()) {
            for (int i = 0; i < fields_.size(); ++i)
                columns_[i].append(copiedValue(query.value(i), copies[i]));
            ++rowCount_;
        }
        headRows_ = rowCount_;
    }
    // A fetch fails as well as the statement: a selectable block runs while
    // it is fetched. A statement on a closed connection fails without an error.
    if (!ran || query.lastError().isValid()) {
        lastError_ =
            query.lastError().isValid() ? errorText(query.lastError()) : QStringLiteral("database not open");
        close();
        return false;
    }
    open_ = true;
    return true;
}

void Dataset::close() {
    fields_.clear();
    columns_.clear();
    segments_.clear();
    headRows_ = 0;
    rowCount_ = 0;
    current_ = 0;
    open_ = false;
    allRead_ = true;
    misplaced_ = false;
    keyColumns_.clear();
}

int Dataset::fieldIndex(const QString& name) const {
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void Dataset::setDisplayLabel(const QString& name, const QString& label) {
    const int column = fieldIndex(name);
    if (column >= 0)
        fields_[column].displayLabel = label;
}

void Dataset::setDisplayFormat(int column, const QString& format) {
    if (column >= 0 && column < fields_.size())
        fields_[column].displayFormat = format;
}

void Dataset::setFieldTag(int column, int tag) {
    if (column >= 0 && column < fields_.size())
        fields_[column].tag = tag;
}

void Dataset::setFieldVisible(const QString& name, bool visible) {
    const int column = fieldIndex(name);
    if (column >= 0)
        fields_[column].visible = visible;
}

void Dataset::next() {
    if (!eof())
        ++current_;
}

bool Dataset::locate(const QString& name, const QVariant& value) {
    const int column = fieldIndex(name);
    if (column < 0)
        return false;
    const QString wanted = displayText(value);
    for (int row = 0; row < rowCount_; ++row) {
        if (displayText(valueAt(row, column)).compare(wanted, Qt::CaseInsensitive) == 0) {
            current_ = row;
            return true;
        }
    }
    return false;
}

QVariant Dataset::valueAt(int row, int column) const {
    if (row < 0 || row >= rowCount_ || column < 0 || column >= fields_.size())
        return {};
    if (row < headRows_)
        return columns_[column].at(row);
    const Segment* segment = segmentOf(row);
    return segment ? segment->columns[column].at(row - segment->first) : QVariant();
}

QString Dataset::textAt(int row, int column) const {
    const QVariant value = valueAt(row, column);
    if (!value.isNull() && value.typeId() == QMetaType::Double && !fields_[column].displayFormat.isEmpty())
        return text::formatFloat(fields_[column].displayFormat, value.toDouble());
    return displayText(value);
}

} // namespace db
