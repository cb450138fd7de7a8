#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <vector>

namespace db {

// The cells of one dataset column, kept compact: values of a fixed size
// (numbers, dates, times) as their bytes and texts in one buffer, where a
// QVariant per cell took several times the memory, and on a large result the
// time to fault that memory in outweighed the fetch. A cell that is not of the
// column's type turns the column into plain QVariants. at() gives each cell
// back as it was appended, its type and nullness included.
class DatasetColumn {
  public:
    // The type is the field's; its cells are expected to carry it.
    explicit DatasetColumn(QMetaType type);

    void append(QVariant cell);
    QVariant at(qsizetype row) const;
    qsizetype size() const;

  private:
    enum class Storage { Bytes, Text, Variants };

    bool fits(const QVariant& cell, bool null) const;
    void keepVariants();

    QMetaType type_;
    Storage storage_;
    std::vector<bool> nulls_; // Bytes and Text: one per row
    QList<quint64> bytes_;    // Bytes: the value's bytes, zero for a null
    QString text_;            // Text: every row's text, one after the other
    QList<quint32> ends_;     // Text: where each row's text ends in text_
    QList<QVariant> variants_;
};

} // namespace db
