#pragma once

#include "platform/db/DatasetColumn.h"

#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <vector>

// The result of one statement, held in memory. Opening copies every row and
// releases the statement at once: an open QSqlQuery keeps a Firebird
// transaction (and a save's writes) pending.
namespace db {

struct Field {
    QString name;
    QString displayLabel; // the grid's column caption; the name until set
    QMetaType type;
    bool fixedLength = false; // CHAR(n): the database pads it with blanks
    int scale = 0;            // decimals of a NUMERIC or DECIMAL field
    QString displayFormat;    // pattern of text::formatFloat for floating values; empty: shortest form
    int tag = 0;              // a mark the query windows give their fields
};

class Dataset {
  public:
    explicit Dataset(QSqlDatabase connection = {}) : connection_(std::move(connection)) {}

    QSqlDatabase connection() const { return connection_; }
    void setConnection(const QSqlDatabase& connection) { connection_ = connection; }
    const QString& sql() const { return sql_; }
    void setSql(const QString& sql) { sql_ = sql; }

    // Runs the statement, steps over results that carry no columns (row counts
    // of a batch) and copies the first result that has columns. False with
    // lastError() set when the statement or a fetch fails; the dataset is then
    // closed.
    bool open();
    void close();
    bool isOpen() const { return open_; }

    // Paged reading, for lookup lists over large tables. The page statement
    // gives the text that reads rows first..last (1-based) of a statement, or
    // an empty text when that statement is to be read at once. With paging
    // set, open() reads the first page and fetchMore() appends the next one;
    // every page is a statement of its own, released as soon as it is read.
    using PageStatement = std::function<QString(const QString& sql, int first, int last)>;
    void setPaging(int pageSize, PageStatement pageStatement);
    // True once the last row is read (always without paging).
    bool allRead() const { return allRead_; }
    // Appends the next page; false with lastError() set when it fails (the
    // rows read so far stay). True at once when everything is read.
    bool fetchMore();
    bool fetchAll();
    // Puts the rows of a page statement of the caller's own (rows from a key
    // on, say) at row `first`, past the rows read so far, without reading the
    // rows between: each of their pages is read by its page statement when a
    // row of it is asked for. The rows after them are read by fetchMore.
    // False with lastError() set when the statement fails (nothing changed).
    bool readPageAt(int first, const QString& statement);
    // Opens on the rows of such a page statement placed at row `first`, every
    // row before them unread (read by page when asked for, as above).
    bool openPlaced(int first, const QString& statement);
    // Forgets every row past the first ones read in order (the page placed by
    // readPageAt and those read after it).
    void dropPlacedRows();
    const QString& lastError() const { return lastError_; }
    // The rows the last open() wrote, as the driver counts them; -1 for a
    // query or when the driver cannot tell. A free SQL console shows it.
    int rowsAffected() const { return rowsAffected_; }

    int fieldCount() const { return int(fields_.size()); }
    const Field& field(int column) const { return fields_.at(column); }
    // -1 when no field has that name (compared without case).
    int fieldIndex(const QString& name) const;
    void setDisplayLabel(const QString& name, const QString& label);
    // Like the display label, these last until the dataset is opened again.
    void setDisplayFormat(int column, const QString& format);
    void setFieldTag(int column, int tag);

    int recordCount() const { return rowCount_; }
    // The current row, 0-based; recordCount() past the last.
    int recNo() const { return current_; }
    void first() { current_ = 0; }
    void next();
    bool eof() const { return current_ >= rowCount_; }
    // Moves to the first row whose field equals the value (texts compared
    // without case); false and no move when none does.
    bool locate(const QString& name, const QVariant& value);

    // Values of the current row; an unknown field or no current row gives
    // a null value.
    QVariant value(int column) const { return valueAt(current_, column); }
    QVariant value(const QString& name) const { return value(fieldIndex(name)); }
    QString text(int column) const { return textAt(current_, column); }
    QString text(const QString& name) const { return text(fieldIndex(name)); }
    QVariant valueAt(int row, int column) const;
    // Display text: floating values in the field's display format or else
    // their shortest exact form, dates as yyyy-MM-dd, text blobs decoded;
    // null gives an empty text.
    QString textAt(int row, int column) const;

  private:
    // Rows read apart from the first ones, from row `first` on.
    struct Segment {
        int first = 0;
        int rows = 0;
        std::vector<DatasetColumn> columns;
    };
    bool read(const QString& statement, bool append);
    // Copies a further page into a segment of its own; rows at most.
    bool readSegment(const QString& statement, int first, int rows, Segment& into);
    // The segment holding the row, reading the page around it first when
    // none does; null when that read fails.
    const Segment* segmentOf(int row) const;

    QSqlDatabase connection_;
    QString sql_;
    QString lastError_;
    int rowsAffected_ = -1;
    QList<Field> fields_;
    std::vector<DatasetColumn> columns_;
    int rowCount_ = 0;
    int current_ = 0;
    bool open_ = false;
    int pageSize_ = 0;
    PageStatement pageStatement_;
    int headRows_ = 0; // rows in columns_; the rest are in segments_
    mutable std::map<int, Segment> segments_;
    bool allRead_ = true;
};

// A value as display text, the way textAt gives it.
QString displayText(const QVariant& value);

} // namespace db
