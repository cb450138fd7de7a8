#pragma once

#include "platform/db/DatasetColumn.h"

#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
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
    bool visible = true;      // false: kept in the rows, but not offered to users as a field to pick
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

    // Paged reading, for lookup lists over large tables. A statement's
    // paging names the result fields that key its rows (its order) and gives
    // the statement of a page: at most `rows` rows lying between two keys,
    // both inclusive (each a prefix of the key's values, empty: unbounded),
    // in the list's order or backward. A page continues after the key of the
    // last row read, so rows written by others between two reads are neither
    // repeated nor skipped; rows that share the key at a page's edge are read
    // again and recognised by their values. Every page is a statement of its
    // own, released as soon as it is read. A statement without paging is
    // read at once.
    struct KeyPaging {
        QStringList keyFields;
        std::function<QString(const QVariantList& from, const QVariantList& until, bool backward, int rows)>
            page;
    };
    using PagingOf = std::function<std::optional<KeyPaging>(const QString& sql)>;
    void setPaging(int pageSize, PagingOf pagingOf);
    // True once the last row is read (always without paging).
    bool allRead() const { return allRead_; }
    // Appends the next page; false with lastError() set when it fails (the
    // rows read so far stay). True at once when everything is read.
    bool fetchMore();
    bool fetchAll();
    // Puts the rows from a key on (a prefix of the key's values) at row
    // `first`, past the rows read so far, without reading the rows between:
    // those are read when a row of them is asked for, from the nearer rows
    // held on either side. The rows after them are read by fetchMore.
    // False with lastError() set when the statement fails (nothing changed).
    bool readPageAt(int first, const QVariantList& from);
    // Opens on the rows from such a key placed at row `first`, every row
    // before them unread (read when asked for, as above).
    bool openPlaced(int first, const QVariantList& from);
    // Forgets every row past the first ones read in order (the rows placed
    // by readPageAt and those read around them).
    void dropPlacedRows();
    // True when the rows found between placed rows and those before them
    // did not fill the places left for them (another workstation wrote in
    // between): the placed rows stand off their place until placed anew.
    bool misplaced() const { return misplaced_; }
    // The key values of a row; empty without paging.
    QVariantList keyOf(int row) const;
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
    void setFieldVisible(const QString& name, bool visible);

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
    using Rows = std::vector<QVariantList>;
    bool read(const QString& statement);
    // The rows of a further page, in the columns of the first; false with
    // lastError() set when the statement fails.
    bool readRows(const QString& statement, Rows& rows);
    bool keyed() const { return paging_.has_value(); }
    bool keysResolved();
    // The rows after `from` (or before `until`, backward) that share its key,
    // as held: a page from that key reads them again.
    QList<int> sharingKey(int row, int step, int end) const;
    // Drops the rows of a page already held among those rows.
    void dropHeld(Rows& rows, const QVariantList& key, const QList<int>& held) const;
    Segment makeSegment(const Rows& rows, int first, int count) const;
    void appendToHead(const Rows& rows);
    // Reads the rows between the held rows around the row until it is read;
    // false when it cannot be.
    bool readGapAround(int row);
    bool held(int row) const;
    // The segment holding the row, reading the rows around it first when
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
    PagingOf pagingOf_;
    std::optional<KeyPaging> paging_; // of the statement open
    QList<int> keyColumns_;
    int headRows_ = 0; // rows in columns_; the rest are in segments_
    mutable std::map<int, Segment> segments_;
    bool allRead_ = true;
    mutable bool misplaced_ = false;
};

// A value as display text, the way textAt gives it.
QString displayText(const QVariant& value);

} // namespace db
