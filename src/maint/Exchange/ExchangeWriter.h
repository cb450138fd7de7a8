#pragma once

#include "core/sql/SqlLang.h"

#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QVariant>

#include <optional>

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
// A file's first line announces after the unit marker that its last line
// carries the number of its statements, so that a reader tells a cut file
// from one of an older program, which has neither.
QString countAnnouncement();
QString closingLine(qsizetype statements);
// The count a closing line carries (blanks around it allowed); nothing for
// any other line.
std::optional<qsizetype> closingLineCount(const QString& line);

// An exchange file, written as GB18030 (byte-identical to GBK for every GBK
// character, and it encodes the rest of Unicode) with lines ended by CR LF.
class ExchangeFile {
  public:
    explicit ExchangeFile(QString path);
    const QString& path() const { return path_; }
    // Deletes an existing file; false when it stays.
    bool remove();
    // Adds text holding that many statements to the current line; the write
    // that creates the file first writes the header and the count
    // announcement as a line of their own when the header is not empty.
    bool write(const QString& header, const QString& text, qsizetype statements = 0);
    // Ends the current line.
    bool endLine();
    bool appendLine(const QString& header, const QString& line) { return write(header, line) && endLine(); }
    // Writes the closing line with the count of the statements when this
    // object created the file with a header; true when there is nothing to do.
    bool finish();
    bool exists() const;
    // Why the last write failed.
    const QString& error() const { return error_; }

  private:
    bool put(const QByteArray& bytes);
    QString path_;
    QString error_;
    bool counted_ = false;
    qsizetype statements_ = 0;
    QStringEncoder encoder_;
    QFile file_;
};

} // namespace exchange
