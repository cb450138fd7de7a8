#include "platform/db/DatasetColumn.h"

#include <QDate>
#include <QTime>

#include <cstring>
#include <limits>

namespace db {

namespace {

template <typename T>
constexpr bool fitsBytes = std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(quint64);
static_assert(fitsBytes<QDate> && fitsBytes<QTime> && fitsBytes<qulonglong> && fitsBytes<double>);

// The text of a cell known to hold a QString, without a copy.
const QString& textOf(const QVariant& cell) {
    return *static_cast<const QString*>(cell.constData());
}

} // namespace

DatasetColumn::DatasetColumn(QMetaType type) : type_(type) {
    switch (type.id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QDate:
    case QMetaType::QTime:
        storage_ = Storage::Bytes;
        break;
    case QMetaType::QString:
        storage_ = Storage::Text;
        break;
    default:
        storage_ = Storage::Variants;
    }
}

// A null cell of the column's type is the type's default value marked null,
// so a flag restores it. A null QString inside a valid cell is not an empty
// text, which is all the buffer could give back. The buffer's offsets are 32
// bits, ample for a grid, but a column past them keeps QVariants.
bool DatasetColumn::fits(const QVariant& cell, bool null) const {
    if (storage_ == Storage::Variants)
        return true;
    if (cell.metaType() != type_)
        return false;
    if (storage_ == Storage::Bytes || null)
        return true;
    const QString& text = textOf(cell);
    return !text.isNull() && text_.size() + text.size() <= std::numeric_limits<quint32>::max();
}

void DatasetColumn::append(QVariant cell) {
    const bool null = cell.isNull();
    if (!fits(cell, null))
        keepVariants();
    switch (storage_) {
    case Storage::Bytes: {
        quint64 bytes = 0;
        if (!null)
            std::memcpy(&bytes, cell.constData(), type_.sizeOf());
        bytes_.append(bytes);
        break;
    }
    case Storage::Text:
        if (!null)
            text_.append(textOf(cell));
        ends_.append(quint32(text_.size()));
        break;
    case Storage::Variants:
        variants_.append(std::move(cell));
        return;
    }
    nulls_.push_back(null);
}

QVariant DatasetColumn::at(qsizetype row) const {
    if (storage_ == Storage::Variants)
        return variants_[row];
    if (nulls_[row])
        return QVariant(type_);
    if (storage_ == Storage::Bytes)
        return QVariant(type_, &bytes_[row]);
    const qsizetype begin = row > 0 ? ends_[row - 1] : 0;
    return QString(text_.constData() + begin, ends_[row] - begin);
}

qsizetype DatasetColumn::size() const {
    return storage_ == Storage::Variants ? variants_.size() : qsizetype(nulls_.size());
}

void DatasetColumn::keepVariants() {
    QList<QVariant> cells;
    cells.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        cells.append(at(row));
    variants_ = std::move(cells);
    storage_ = Storage::Variants;
    nulls_ = {};
    bytes_ = {};
    text_ = {};
    ends_ = {};
}

} // namespace db
