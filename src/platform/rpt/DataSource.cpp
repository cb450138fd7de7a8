/*
 * Implements DataSource by forwarding every call to the bound db::Dataset, so walking the report's
 * rows moves the dataset's own current record. Column facts come from the dataset's field list,
 * looked up by name. An unknown name gives the name itself as its label, and counts as hidden and
 * not binary.
 */
#include "platform/rpt/DataSource.h"

#include "platform/db/Dataset.h"

#include <QDateTime>

namespace rpt {

int DatasetSource::rowCount() const {
    return rows_->recordCount();
}

int DatasetSource::currentRow() const {
    return rows_->recNo();
}

void DatasetSource::first() {
    rows_->first();
}

void DatasetSource::next() {
    rows_->next();
}

bool DatasetSource::hasColumn(const QString& column) const {
    return rows_->fieldIndex(column) >= 0;
}

QVariant DatasetSource::value(const QString& column) const {
    return rows_->value(column);
}

QString DatasetSource::text(const QString& column) const {
    // Date columns come back as timestamps: a value at midnight prints its
    // day only, as the grids show it.
    const QVariant value = rows_->value(column);
    // A timestamp whose time is 00:00 prints as yyyy-MM-dd. Any other time, and every other type,
    // takes the dataset's own text, which also covers an unknown column.
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().time() == QTime(0, 0))
        return value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    return rows_->text(column);
}

QString DatasetSource::displayLabel(const QString& column) const {
    const int index = rows_->fieldIndex(column);
    return index < 0 ? column : rows_->field(index).displayLabel;
}

bool DatasetSource::visible(const QString& column) const {
    const int index = rows_->fieldIndex(column);
    return index >= 0 && rows_->field(index).visible;
}

bool DatasetSource::blob(const QString& column) const {
    const int index = rows_->fieldIndex(column);
    // Only a field of type QByteArray counts as binary.
    return index >= 0 && rows_->field(index).type.id() == QMetaType::QByteArray;
}

} // namespace rpt
