#pragma once

#include <QString>
#include <QVariant>

namespace db {
class Dataset;
}

// The rows a report prints from. A report bound to a data source prints its
// detail band once per row, from the first row on.
namespace rpt {

class DataSource {
  public:
    virtual ~DataSource() = default;

    virtual int rowCount() const = 0;
    // 0-based; rowCount() once past the last row.
    virtual int currentRow() const = 0;
    virtual void first() = 0;
    virtual void next() = 0;
    bool eof() const { return currentRow() >= rowCount(); }

    virtual bool hasColumn(const QString& column) const = 0;
    // The current row's value; null for an unknown column or past the end.
    virtual QVariant value(const QString& column) const = 0;
    // The current row's value as display text (a timestamp at midnight as
    // its day); empty for an unknown column.
    virtual QString text(const QString& column) const = 0;
    // The caption of the column (the name when it has none).
    virtual QString displayLabel(const QString& column) const = 0;
    virtual bool visible(const QString& column) const = 0;
    // A picture or other binary column.
    virtual bool blob(const QString& column) const = 0;
};

// The rows of a db::Dataset, which must outlive the source. Moving through the
// source moves the dataset's current row.
class DatasetSource : public DataSource {
  public:
    explicit DatasetSource(db::Dataset& rows) : rows_(&rows) {}

    int rowCount() const override;
    int currentRow() const override;
    void first() override;
    void next() override;
    bool hasColumn(const QString& column) const override;
    QVariant value(const QString& column) const override;
    QString text(const QString& column) const override;
    QString displayLabel(const QString& column) const override;
    bool visible(const QString& column) const override;
    bool blob(const QString& column) const override;

  private:
    db::Dataset* rows_;
};

} // namespace rpt
