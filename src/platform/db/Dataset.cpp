#include "platform/db/Dataset.h"

#include "platform/db/Connection.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Trim.h"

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
    const QString page = pageStatement_ ? pageStatement_(sql_, 1, pageSize_) : QString();
    if (page.isEmpty())
        return read(sql_, false);
    const bool opened = read(page, false);
    allRead_ = !opened || rowCount_ < pageSize_;
    return opened;
}

void Dataset::setPaging(int pageSize, PageStatement pageStatement) {
    pageSize_ = pageSize;
    pageStatement_ = pageSize > 0 ? std::move(pageStatement) : PageStatement();
}

bool Dataset::fetchMore() {
    if (!open_ || allRead_)
        return true;
    const int before = rowCount_;
    const QString page = pageStatement_(sql_, before + 1, before + pageSize_);
    if (segments_.empty()) {
        if (!read(page, true))
            return false;
    } else {
        Segment segment;
        if (!readSegment(page, before, pageSize_, segment)) {
            allRead_ = true;
            return false;
        }
        rowCount_ += segment.rows;
        segments_[before] = std::move(segment);
    }
    allRead_ = rowCount_ - before < pageSize_;
    return true;
}

bool Dataset::readPageAt(int first, const QString& statement) {
    if (!open_ || first < rowCount_ || !pageStatement_)
        return false;
    Segment segment;
    if (!readSegment(statement, first, pageSize_, segment))
        return false;
    rowCount_ = first + segment.rows;
    allRead_ = segment.rows < pageSize_;
    segments_[first] = std::move(segment);
    return true;
}

bool Dataset::openPlaced(int first, const QString& statement) {
    close();
    if (!pageStatement_ || !read(statement, false))
        return false;
    allRead_ = rowCount_ < pageSize_;
    if (first == 0)
        return true;
    Segment segment;
    segment.first = first;
    segment.rows = rowCount_;
    segment.columns = std::move(columns_);
    columns_.clear();
    headRows_ = 0;
    rowCount_ = first + segment.rows;
    segments_[first] = std::move(segment);
    return true;
}

void Dataset::dropPlacedRows() {
    if (segments_.empty())
        return;
    segments_.clear();
    rowCount_ = headRows_;
    current_ = std::min(current_, rowCount_);
    allRead_ = false;
}

bool Dataset::readSegment(const QString& statement, int first, int rows, Segment& into) {
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    if (!query.exec(statement) || !moveToFirstResultWithColumns(query) ||
        query.record().count() != fields_.size()) {
        lastError_ = query.lastError().isValid() ? errorText(query.lastError())
                                                 : QStringLiteral("a further page came with other columns");
        return false;
    }
    into.first = first;
    into.rows = 0;
    into.columns.clear();
    std::vector<CellCopy> copies;
    for (const Field& field : std::as_const(fields_)) {
        into.columns.emplace_back(field.type);
        copies.push_back(cellCopyOf(field));
    }
    while (into.rows < rows && query.next()) {
        for (int i = 0; i < fields_.size(); ++i)
            into.columns[i].append(copiedValue(query.value(i), copies[i]));
        ++into.rows;
    }
    if (query.lastError().isValid()) {
        lastError_ = errorText(query.lastError());
        return false;
    }
    return true;
}

const Dataset::Segment* Dataset::segmentOf(int row) const {
    auto after = segments_.upper_bound(row);
    if (after != segments_.begin()) {
        const Segment& before = std::prev(after)->second;
        if (row < before.first + before.rows)
            return &before;
    }
    // The page of the gap around the row, up to the next rows held.
    const int pageFirst = std::max(headRows_, row - (row - headRows_) % std::max(pageSize_, 1));
    const int pageEnd = std::min(after == segments_.end() ? rowCount_ : after->first, pageFirst + pageSize_);
    Segment segment;
    auto* self = const_cast<Dataset*>(this);
    if (!self->readSegment(pageStatement_(sql_, pageFirst + 1, pageEnd), pageFirst, pageEnd - pageFirst,
                           segment) ||
        row >= pageFirst + segment.rows)
        return nullptr;
    return &(segments_[pageFirst] = std::move(segment));
}

bool Dataset::fetchAll() {
    while (!allRead_) {
        if (!fetchMore())
            return false;
    }
    return true;
}

// Copies the rows of the statement; appended rows must come in the columns
// of the first page.
bool Dataset::read(const QString& statement, bool append) {
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    const bool ran = query.exec(statement);
    if (!append)
        rowsAffected_ = ran && !query.isSelect() ? query.numRowsAffected() : -1;
    if (ran && moveToFirstResultWithColumns(query)) {
        const QSqlRecord record = query.record();
        if (!append) {
            for (int i = 0; i < record.count(); ++i) {
                const QSqlField column = record.field(i);
                fields_.append({column.name(),
                                column.name(),
                                column.metaType(),
                                isFixedLength(connection_, column),
                                std::max(column.precision(), 0),
                                {},
                                0});
            }
            for (const Field& field : std::as_const(fields_))
                columns_.emplace_back(field.type);
        } else if (record.count() != fields_.size()) {
            lastError_ = QStringLiteral("a further page came with other columns");
            allRead_ = true;
            return false;
        }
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
        if (append) {
            allRead_ = true;
            return false;
        }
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
    if (value.typeId() == QMetaType::Double && !fields_[column].displayFormat.isEmpty())
        return text::formatFloat(fields_[column].displayFormat, value.toDouble());
    return displayText(value);
}

} // namespace db
