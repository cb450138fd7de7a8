#pragma once

#include <QAbstractTableModel>

namespace db {

class Dataset;

// A read-only grid view of a dataset: one column per field, captioned with
// its display label, cells as display text.
class DatasetModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit DatasetModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The dataset is not owned; call refresh() after it was re-opened.
    void setDataset(const Dataset* dataset);
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    const Dataset* dataset_ = nullptr;
};

} // namespace db
