/*
 * Turns dataset rows into the SQL text of exchange files and appends it to disk. A row export is a
 * delete by the step's filter and key columns followed by an insert of every column; values pass
 * through exactText, and empty ones get defaults by column type. A finance upsert is one
 * conditional block that updates quantities and recomputes the bill and money totals when the line
 * exists, and inserts it otherwise. ExchangeFile encodes text as GB18030 and writes a counted
 * header when it creates the file. finish then closes such a file with the statement total, which
 * closingLineCount reads back.
 */
#include "maint/Exchange/ExchangeWriter.h"

#include "core/text/NumberText.h"
#include "maint/Exchange/ExchangeTables.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGridRows.h"
#include "platform/text/Trim.h"

#include <QDateTime>
#include <QRegularExpression>

#include <charconv>

namespace exchange {

namespace {

enum class ValueKind { Number, Date, Time, Other };

// Numbers are recognised by grid::isNumberType; dates and date-times share Date, so both fall back
// to the same empty-date text.
ValueKind valueKindOf(const QMetaType& type) {
    if (grid::isNumberType(type.id()))
        return ValueKind::Number;
    switch (type.id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return ValueKind::Date;
    case QMetaType::QTime:
        return ValueKind::Time;
    default:
        return ValueKind::Other;
    }
}

// The shortest text that reads back as the same double, never with an
// exponent: 0.1 stays "0.1" and 1e20 becomes "100000000000000000000".
QString exchangeNumber(double value) {
    // Fixed notation of a double needs at most 327 characters (the negative smallest subnormal,
    // -0. followed by 324 digits), and the largest magnitude needs 309 integer digits, so the
    // buffer holds every value.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// Names are joined with commas in field order, which is the order quotedValues writes the values
// in.
QString columnNames(const db::Dataset& rows) {
    QString names;
    for (int column = 0; column < rows.fieldCount(); ++column) {
        if (column > 0)
            names += ',';
        names += rows.field(column).name;
    }
    return names;
}

// Every value is quoted, numbers included. With zeroPrices, a price column gets '0' whatever it
// holds, and only column 0 is treated as the first column.
QString quotedValues(const db::Dataset& rows, int row, bool zeroPrices, const QString& emptyDate) {
    QString values;
    for (int column = 0; column < rows.fieldCount(); ++column) {
        if (column > 0)
            values += ',';
        const db::Field& field = rows.field(column);
        if (zeroPrices && isGoodsPriceColumn(field.name))
            values += QLatin1String("'0'");
        else
            values += db::quote(exchangeValue(field, rows.valueAt(row, column), column == 0, emptyDate));
    }
    return values;
}

// A line number goes into the upsert unquoted, as its column is a number; a
// text that is not one is quoted like any other value.
QString lineNumberText(const QString& text) {
    // Compiled once; "-12" stays bare, while "12.0" or "1 2" is quoted.
    static const QRegularExpression integer(QStringLiteral("^-?[0-9]+$"));
    return integer.match(text).hasMatch() ? text : db::quote(text);
}

// The names that differ between the two upsert tables.
struct UpsertNames {
    QString number;      // the bill number
    QString line;        // the line number
    QString amount;      // the bill total column
    QString firstLine;   // the line holding the bill total
    QString money;       // the money table
    QString moneyAmount; // its amount
    QString moneyBill;   // its bill number column
    QString product;     // quantity * price
};

// Only aAuditor, in any letter case, gets the stock-in names; every other table falls to the sales
// names.
UpsertNames upsertNamesOf(const QString& table) {
    if (table.compare(QLatin1String("aAuditor"), Qt::CaseInsensitive) == 0)
        return {"InWare_No",    "List_No",  "Should_Amt", "aOrder_ID",
                "aSupplierPay", "sPay_Amt", "InListNo",   "In_Num*Unit_Price"};
    return {"OutBase_No", "Order_ID", "OShould_Amt", "RowNo",
            "aShouldGet", "sGet_Amt", "OutListNo",   "PerOut_Num*Out_UnitPrice"};
}

} // namespace

// Null gives an empty text, which exchangeValue then replaces by a default. A date-time whose
// hour, minute and second are all zero is written as its date alone, so it reads back like a
// QDate; milliseconds never appear.
QString exactText(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return exchangeNumber(value.toDouble());
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: {
        const QDateTime stamp = value.toDateTime();
        const QTime time = stamp.time();
        if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
            return stamp.date().toString(QStringLiteral("yyyy-MM-dd"));
        return stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
        return text::trim(db::displayText(value));
    }
}

// A non-empty text is kept. If the text is empty, the first column gets "0" when numeric and stays
// empty otherwise. Later numeric and time columns get "0", and date columns get emptyDate, which
// row exports and script lines pass as 1900-01-01 and the SQL Server upsert passes empty.
QString exchangeValue(const db::Field& field, const QVariant& value, bool firstColumn,
                      const QString& emptyDate) {
    const QString text = exactText(value);
    if (!text.isEmpty())
        return text;
    const ValueKind kind = valueKindOf(field.type);
    if (firstColumn)
        return kind == ValueKind::Number ? QStringLiteral("0") : QString();
    switch (kind) {
    case ValueKind::Number:
    case ValueKind::Time:
        return QStringLiteral("0");
    case ValueKind::Date:
        return emptyDate;
    default:
        return {};
    }
}

// Uppercases before comparing, so any letter case of a column name matches.
bool isGoodsPriceColumn(const QString& column) {
    static const QStringList prices = {"INPRICE_AMT", "COST_PRICE",      "RETAIL_PRICE",    "JOB_PRICE",
                                       "LOWEST_AMT",  "FIRST_PRICE",     "IN_AGIO",         "RETAILPRICE_PER",
                                       "MFIX_PER",    "MID_RETAILPRICE", "TINY_RETAILPRICE"};
    return prices.contains(column.toUpper());
}

// Keys are the first keyCount columns, capped at the field count, plus column 6 for an aAuditor
// step with two keys and at least seven columns. Each key is compared to its quoted exactText
// after the filter, which begins with where. Example: step {aClient, 2} over columns A,B,C deletes
// from aClient where 1=1 with A and B compared, then inserts A,B,C. Prices are zeroed only for
// aMaterial, and both statements end with "; ".
QString BuildRowExchangeSql(const db::Dataset& rows, int row, const ExportStep& step, bool zeroPrices) {
    QString keys;
    const int keyCount = std::min(step.keyCount, rows.fieldCount());
    QList<int> keyColumns;
    for (int column = 0; column < keyCount; ++column)
        keyColumns << column;
    if (step.table.compare(QLatin1String("aAuditor"), Qt::CaseInsensitive) == 0 && step.keyCount == 2 &&
        rows.fieldCount() > 6)
        keyColumns << 6;
    for (int column : std::as_const(keyColumns))
        keys += " and " + rows.field(column).name + "=" + db::quote(exactText(rows.valueAt(row, column)));
    const bool prices =
        zeroPrices && step.table.compare(QLatin1String("aMaterial"), Qt::CaseInsensitive) == 0;
    return " delete from " + step.name() + step.filter + keys + "; " + " insert into " + step.name() + "(" +
           columnNames(rows) + ")" + " Values(" +
           quotedValues(rows, row, prices, QStringLiteral("1900-01-01")) + ")" + "; ";
}

QString BuildUnitLevelSql(const QString& unitId) {
    return " update cComUnit set ComUnit_Level='02' where ComUnit_ID=" + db::quote(unitId) + " " + "; ";
}

// Ordered by bill, then line, so the lines of one bill arrive together.
QString BuildFinanceUpsertSelectSql(const QString& table, const QString& unitId) {
    const UpsertNames names = upsertNamesOf(table);
    return " select * from " + table + " where 1=1 and ComUnit_ID=" + db::quote(unitId) + " " + " order by " +
           names.number + "," + names.line + " ";
}

QString BuildFinanceUpsertText(SqlDialect dialect, const QString& table, const QString& unit,
                               const QString& bill, const QString& line, const QStringList& quantities,
                               const QString& columns, const QString& values) {
    const UpsertNames names = upsertNamesOf(table);
    const bool stockIn = names.number == QLatin1String("InWare_No");
    const QString where =
        "ComUnit_ID=" + unit + " and " + names.number + "=" + bill + " and " + names.line + "=" + line;
    QString text =
        dialect == SqlDialect::SqlServer
            ? " if (select count(*) from " + table + " where  " + where + ") = '1' "
            : " if (EXISTS (select " + names.line + " from " + table + " where " + where + ")) THEN ";
    text += QLatin1String(" begin ");
    text += stockIn ? " update aAuditor set In_Num=" + quantities.value(0) + ",Out_Num=" + quantities.value(1)
                    : " update aOutMemo set PerOut_Num=" + quantities.value(0);
    text += " where   " + where + "; ";
    const QString billWhere = "  ComUnit_ID=" + unit + " and " + names.number + "=" + bill;
    text += " update " + table + " set " + names.amount + "=(select sum(" + names.product + ") from " +
            table + " where " + billWhere + ") where " + "  ComUnit_ID=" + unit + " and " + names.firstLine +
            "=1 and " + names.number + "=" + bill + "; ";
    text += " update " + names.money + " set " + names.moneyAmount + "=(select sum(" + names.product +
            ") from " + table + " where " + billWhere + ") where " + "  ComUnit_ID=" + unit + " and " +
            names.moneyBill + "=" + bill + "; ";
    text += " end else begin   insert into " + table + "(" + columns + ")" + "   Values(" + values + ")" +
            "; " + " end ";
    return text;
}

// Reads columns by name through fieldIndex. Quantities are normalised by
// TMVars::NormalizeNumberText before quoting; the stock-in table passes two and the sales table
// one. Empty dates become 1900-01-01 only under Firebird.
QString BuildFinanceUpsertSql(SqlDialect dialect, const QString& table, const db::Dataset& rows, int row) {
    const UpsertNames names = upsertNamesOf(table);
    auto valueOf = [&](const QString& column) {
        return exactText(rows.valueAt(row, rows.fieldIndex(column)));
    };
    auto quantity = [&](const char* column) {
        return db::quote(TMVars::NormalizeNumberText(valueOf(QLatin1String(column))));
    };
    const QStringList quantities = names.number == QLatin1String("InWare_No")
                                       ? QStringList{quantity("In_Num"), quantity("Out_Num")}
                                       : QStringList{quantity("PerOut_Num")};
    const QString emptyDate = dialect == SqlDialect::Firebird ? QStringLiteral("1900-01-01") : QString();
    return BuildFinanceUpsertText(dialect, table, db::quote(valueOf("ComUnit_ID")),
                                  db::quote(valueOf(names.number)), lineNumberText(valueOf(names.line)),
                                  quantities, columnNames(rows), quotedValues(rows, row, false, emptyDate));
}

// No delete precedes the insert. Carriage returns and line feeds are removed, including inside
// values, so the statement stays on one line for the line-by-line series check.
QString BuildScriptInsertSql(const QString& table, const db::Dataset& rows, int row) {
    QString text = "insert into " + table + "(" + columnNames(rows) + ")" + "Values(" +
                   quotedValues(rows, row, false, QStringLiteral("1900-01-01")) + ");";
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

QString unitMarker(const QString& unitId) {
    return "/*" + unitId + "*/ ";
}

QString countAnnouncement() {
    return QStringLiteral("/*COUNTED*/");
}

QString closingLine(qsizetype statements) {
    return "/*COUNT " + QString::number(statements) + "*/";
}

std::optional<qsizetype> closingLineCount(const QString& line) {
    static const QRegularExpression closing(QStringLiteral("^\\s*/\\*COUNT ([0-9]{1,15})\\*/\\s*$"));
    const QRegularExpressionMatch match = closing.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toLongLong();
}

ExchangeFile::ExchangeFile(QString path) : path_(std::move(path)), encoder_("GB18030"), file_(path_) {}

// Closes the file first; a missing file counts as removed.
bool ExchangeFile::remove() {
    file_.close();
    if (!QFile::exists(path_) || QFile::remove(path_))
        return true;
    error_ = QStringLiteral("不能删除文件 ") + path_;
    return false;
}

bool ExchangeFile::exists() const {
    return QFile::exists(path_);
}

// A short write counts as a failure and records the device error.
bool ExchangeFile::put(const QByteArray& bytes) {
    if (file_.write(bytes) == bytes.size())
        return true;
    error_ = file_.errorString();
    return false;
}

// The first call opens the file for appending, so an existing file is extended. Only a file
// created by this call with a non-empty header gets the header and count announcement and sets
// counted_. A file that already existed gets neither, and finish then writes no closing line. The
// count grows before the text is written, even if that write fails.
bool ExchangeFile::write(const QString& header, const QString& text, qsizetype statements) {
    if (!file_.isOpen()) {
        const bool creating = !QFile::exists(path_);
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Append)) {
            error_ = file_.errorString();
            return false;
        }
        if (creating && !header.isEmpty()) {
            if (!put(encoder_.encode(header + countAnnouncement() + "\r\n")))
                return false;
            counted_ = true;
        }
    }
    statements_ += statements;
    return put(encoder_.encode(text));
}

// Under counted_, writes the closing line through write with an empty header on the already open
// file, then ends the line and flushes.
bool ExchangeFile::finish() {
    return !counted_ || (write({}, closingLine(statements_)) && endLine());
}

// A file that was never opened has nothing to flush, and the call succeeds.
bool ExchangeFile::endLine() {
    if (!file_.isOpen())
        return true;
    if (!put(QByteArrayLiteral("\r\n")))
        return false;
    if (!file_.flush()) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

} // namespace exchange
