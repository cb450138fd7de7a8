/*
 * Exposes a dataset to Qt views as a flat, read-only table. Row and column counts come from the
 * dataset's record and field counts. Display cells come from its text and edit cells from its raw
 * value. Header captions come from its field labels. With no dataset set, every count is zero and
 * every cell is empty.
 */
#include "platform/db/DatasetModel.h"

#include "platform/db/Dataset.h"

namespace db {

void DatasetModel::setDataset(const Dataset* dataset) {
    // The reset brackets the pointer swap, so attached views drop their cached indexes before the
    // counts change under them.
    beginResetModel();
    dataset_ = dataset;
    endResetModel();
}

void DatasetModel::refresh() {
    // An empty reset makes views ask again for every count and cell, for a dataset whose contents
    // changed behind the same pointer.
    beginResetModel();
    endResetModel();
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    return dataset_ && !parent.isValid() ? dataset_->recordCount() : 0;
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return dataset_ && !parent.isValid() ? dataset_->fieldCount() : 0;
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (!dataset_ || !index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return dataset_->textAt(index.row(), index.column());
    if (role == Qt::EditRole)
        return dataset_->valueAt(index.row(), index.column());
    return {};
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers, other roles and sections past the last field go to the base class's
    // default captions.
    if (!dataset_ || role != Qt::DisplayRole || orientation != Qt::Horizontal ||
        section >= dataset_->fieldCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return dataset_->field(section).displayLabel;
}

} // namespace db
