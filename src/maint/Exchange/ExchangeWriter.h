#pragma once

#include "core/sql/SqlLang.h"

#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QVariant>

namespace db {
class Dataset;
struct Field;
} // namespace db

// The statements of the exchange files, built from the rows a query read.
// Every value is written between quotes with its own quotes doubled, numbers
// in their shortest exact form and dates as "yyyy-MM-dd" (with " HH:mm:ss" on
// the 24-hour clock when the time is not midnight), so a file gives back on
// the receiving side exactly the rows it was made from.
namespace exchange {

struct ExportStep;

// The value as exchanged text, trimmed; null gives an empty text.
QString exactText(const QVariant& value);
// The value under the empty-value rules: an empty first column of a number
// type gives "0"; an empty later column "0" for number and time types and
// emptyDate for date types; other empty values stay empty. A null value does
// not survive an exchange.
QString exchangeValue(const db::Field& field, const QVariant& value, bool firstColumn,
                      const QString& emptyDate = QStringLiteral("1900-01-01"));
// The goods prices an export without prices writes as '0' (any letter case).
bool isGoodsPriceColumn(const QString& column);

// Format A: the row's delete by its key columns and its insert, each ended by
// "; ". For aAuditor with two keys the seventh column is the third key.
QString BuildRowExchangeSql(const db::Dataset& rows, int row, const ExportStep& step, bool zeroPrices);
// Makes the uploading unit a subordinate unit of the head office.
QString BuildUnitLevelSql(const QString& unitId);
// Format A-upsert: the conditional block of one aAuditor or aOutMemo row.
QString BuildFinanceUpsertSql(SqlDialect dialect, const QString& table, const db::Dataset& rows, int row);
// The block with every value already written as SQL; the import's statement
// check builds its pattern from it.
QString BuildFinanceUpsertText(SqlDialect dialect, const QString& table, const QString& unit,
                               const QString& bill, const QString& line, const QStringList& quantities,
                               const QString& columns, const QString& values);
// The query the upserts of a table read for the unit.
QString BuildFinanceUpsertSelectSql(const QString& table, const QString& unitId);
// Format B: the row as one insert line without line breaks.
QString BuildScriptInsertSql(const QString& table, const db::Dataset& rows, int row);
// The unit marker that heads every Format A file.
QString unitMarker(const QString& unitId);

// An exchange file, written as GB18030 (byte-identical to GBK for every GBK
// character, and it encodes the rest of Unicode) with lines ended by CR LF.
class ExchangeFile {
  public:
    explicit ExchangeFile(QString path);
    const QString& path() const { return path_; }
    // Deletes an existing file; false when it stays.
    bool remove();
    // Adds text to the current line; the write that creates the file first
    // writes the header as a line of its own when the header is not empty.
    bool write(const QString& header, const QString& text);
    // Ends the current line.
    bool endLine();
    bool appendLine(const QString& header, const QString& line) { return write(header, line) && endLine(); }
    bool exists() const;
    // Why the last write failed.
    const QString& error() const { return error_; }

  private:
    bool put(const QByteArray& bytes);
    QString path_;
    QString error_;
    QStringEncoder encoder_;
    QFile file_;
};

} // namespace exchange
