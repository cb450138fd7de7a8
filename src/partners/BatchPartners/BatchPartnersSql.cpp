/*
 * Engine side of batch entry, working on BatchCells and SQL text: row checks, name-to-code
 * completion, running numbers for keys and the row-by-row insert with one retry. CheckNamedRows,
 * CodeCompletion::complete and SaveNamedRows each skip row 0 and unnamed rows. RemoveSavedRows
 * drops stored rows and renumbers the rest. State lives only in objects callers keep: a
 * CodeCompletion caches codes per table and name across calls, and each RunningNumber remembers
 * its last number.
 */
#include "partners/BatchPartners/BatchPartnersSql.h"

#include "core/controls/DateCompletion.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/sql/SqlWrap.h"
#include "core/text/DateHelpers.h"
#include "core/text/NumberText.h"
#include "core/text/PinyinInitials.h"
#include "core/text/TextHelpers.h"
#include "documents/Numbering.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/text/Gbk.h"
#include "platform/text/Trim.h"

#include <QSet>

#include <algorithm>

namespace partners {

bool BatchCells::named(int row) const {
    // A name of only spaces counts as unnamed; a row shorter than three cells reads as empty
    // through value().
    return !text::trim(text(row, 2)).isEmpty();
}

void RemoveSavedRows(BatchCells& cells, const QVector<int>& savedRows) {
    QVector<int> rows = savedRows;
    // Removed from the highest index down so each removal leaves the indexes still to go valid.
    // Example: saved rows 2 and 4 of rows 0..5 removes 4, then 2, leaving old rows 0, 1, 3 and 5.
    // Row 0 and out-of-range indexes are skipped.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        if (row > 0 && row < cells.rowCount())
            cells.rows.remove(row);
    // Column 0 is renumbered to the new positions: in the example, old rows 3 and 5 become 2 and
    // 3. Empty rows have no column 0 and get no number.
    for (int row = 1; row < cells.rowCount(); ++row)
        if (!cells.rows[row].isEmpty())
            cells.rows[row][0] = QString::number(row);
}

// ---- code completion ----

QString BuildCodeLookupSql(const CodePair& pair, const QString& name) {
    // The name is quoted; table and field are inserted as given, so they must be plain table and
    // column names.
    return "select " + pair.field + "_ID from " + pair.table + " where " + pair.field +
           "_Name = " + db::quote(name) + " ";
}

QString BuildNewCodeSql(const CodePair& pair, const QString& provinceId) {
    // MaxPlusOne lets the database add one. City looks only at the cities of the row's province.
    // Every other kind fetches the plain maximum, and MakeNewCode adds one.
    switch (pair.kind) {
    case CodePair::MaxPlusOne:
        return "select max(" + pair.field + "_ID)+1 from " + pair.table + " ";
    case CodePair::City:
        return "select max(City_ID) from cCity where Province_ID=" + db::quote(provinceId) + " ";
    default:
        return "select max(" + pair.field + "_ID) from " + pair.table + " ";
    }
}

QString MakeNewCode(const CodePair& pair, const QString& maxValue, const QString& provinceId) {
    // Trimmed first, so padding from the database does not reach the counter. Example for City:
    // province "12" with highest city "12004" increments right(3) = "004" to three digits and
    // prefixes "12".
    const QString value = text::trim(maxValue);
    switch (pair.kind) {
    case CodePair::MaxPlusOne:
        // MaxPlusOne takes the database's sum as the code; an empty result, as with no rows yet,
        // starts at "1".
        return value.isEmpty() ? QStringLiteral("1") : value;
    // The city counter is the last three digits of the province's highest
    // city: the province code in front of it would make the id outgrow its
    // five characters from the province's second new city on.
    case CodePair::City:
        return provinceId +
               (value.isEmpty() ? QStringLiteral("001") : TMVars::IncrementNumberPadded(value.right(3), 3));
    default:
        return value.isEmpty() ? QStringLiteral("01") : TMVars::IncrementNumberPadded(value, 2);
    }
}

QString BuildCodeInsertSql(const CodePair& pair, const QString& code, const QString& name,
                           const QString& provinceId) {
    // Province and city rows also store an abbreviation made from the name, and a city row carries
    // its province id.
    switch (pair.kind) {
    case CodePair::Province:
        return "insert into cProvince(Province_ID,Province_Name,Province_Abbr) values(" + db::quote(code) +
               "," + db::quote(name) + "," + db::quote(TMVars::MakeAbbreviation(name)) + ")";
    case CodePair::City:
        return "insert into cCity(Province_ID,City_ID,City_Name,City_Abbr) values(" + db::quote(provinceId) +
               "," + db::quote(code) + "," + db::quote(name) + "," +
               db::quote(TMVars::MakeAbbreviation(name)) + ")";
    default:
        return "insert into " + pair.table + "(" + pair.field + "_ID," + pair.field + "_Name) values(" +
               db::quote(code) + "," + db::quote(name) + ")";
    }
}

std::optional<QString> CodeCompletion::codeOf(const CodePair& pair, const QString& name,
                                              const QString& provinceId) {
    // The cache is looked up first, so a name repeated over many rows is queried and inserted once
    // per CodeCompletion object. It is keyed by table, so equal names in different tables stay
    // apart.
    QHash<QString, QString>& known = known_[pair.table];
    const auto found = known.constFind(name);
    if (found != known.constEnd())
        return *found;
    QString code = TMVars::QueryScalarText(BuildCodeLookupSql(pair, name));
    // Not found: the current maximum is read, the next code built and inserted. A failed insert
    // returns nothing and is not cached, so a later call tries again.
    if (code.isEmpty()) {
        code = MakeNewCode(pair, TMVars::QueryScalarText(BuildNewCodeSql(pair, provinceId)), provinceId);
        if (!TMVars::ExecSQL(BuildCodeInsertSql(pair, code, name, provinceId)))
            return std::nullopt;
    }
    // Found and newly made codes are both cached.
    known.insert(name, code);
    return code;
}

std::optional<BatchStop> CodeCompletion::complete(BatchCells& cells, const QVector<CodePair>& pairs,
                                                  const BatchProgress& progress) {
    for (int row = 1; row < cells.rowCount(); ++row) {
        // Progress is reported for every data row, named or not, before the row is looked at; row
        // 0, the titles, is skipped.
        if (progress)
            progress(row, cells.rowCount());
        if (!cells.named(row))
            continue;
        // A city takes this row's province; none when the row names none.
        QString provinceId;
        // Pairs run in the given order, so a Province pair must precede the City pair for the city
        // to get this row's province id. A pair whose name cell is empty leaves its code cell as
        // it is.
        for (const CodePair& pair : pairs) {
            const QString name = cells.text(row, pair.nameColumn);
            if (name.isEmpty())
                continue;
            const std::optional<QString> code = codeOf(pair, name, provinceId);
            // Stops at the first failing pair; codes written into earlier rows, and into this row
            // by earlier pairs, stay in cells.
            if (!code)
                return BatchStop{row, pair.nameColumn};
            cells.set(row, pair.codeColumn, *code);
            if (pair.kind == CodePair::Province)
                provinceId = *code;
        }
    }
    return std::nullopt;
}

// ---- numbering and inserts ----

std::optional<QString> ReadNumber(const QString& sql) {
    db::Dataset result;
    // Reads through the shared connection. An open failure and an empty first value both report
    // the SQL with the dataset's error and yield nothing, so callers never get an empty number.
    result.setConnection(TMVars::state().Connection);
    result.setSql(sql);
    if (!result.open()) {
        TMVars::ReportSqlError(sql, " " + result.lastError());
        return std::nullopt;
    }
    const QString value =
        result.recordCount() > 0 && result.fieldCount() > 0 ? text::trim(result.textAt(0, 0)) : QString();
    if (value.isEmpty()) {
        TMVars::ReportSqlError(sql, " " + result.lastError());
        return std::nullopt;
    }
    return value;
}

RunningNumber::RunningNumber(std::function<QString()> numberSql, int width)
    : numberSql_(std::move(numberSql)), width_(width) {}

std::optional<QString> RunningNumber::next() {
    // Counting on needs a previous number at least width_ long whose last width_ characters are
    // all digits. Example: width 4 and last "K0007" take counter "0007", and its increment "0008"
    // gives "K0008".
    if (!last_.isEmpty() && last_.size() >= width_) {
        const QString counter = last_.right(width_);
        bool digits = !counter.isEmpty();
        for (QChar c : counter)
            digits = digits && c.isDigit();
        if (digits) {
            const QString next = TMVars::IncrementNumberPadded(counter, width_);
            // An increment that outgrows the width, as "9999" at width 4, falls through to the
            // statement; so do an empty last number and a non-digit tail.
            if (next.size() == width_) {
                last_ = last_.left(last_.size() - width_) + next;
                return last_;
            }
        }
    }
    return renumber();
}

std::optional<QString> RunningNumber::renumber() {
    const std::optional<QString> number = ReadNumber(numberSql_());
    // On failure last_ is cleared, so the next call to next() goes back to the statement.
    last_ = number.value_or(QString());
    return number;
}

InsertOutcome InsertRow(const QString& insertSql, const QString& keyCountSql) {
    {
        db::Dataset result;
        result.setConnection(TMVars::state().Connection);
        result.setSql(TMVars::ExecSQLText(insertSql));
        if (result.open())
            return InsertOutcome::Saved;
    }
    // After a failure, a non-empty count other than "0" means the key exists by now: KeyTaken,
    // without a message. An empty count is treated like zero.
    const QString count = TMVars::QueryScalarText(keyCountSql);
    if (!count.isEmpty() && count != QLatin1String("0"))
        return InsertOutcome::KeyTaken;
    // Any other failure is told as every failed statement is.
    return TMVars::ExecSQL(insertSql) ? InsertOutcome::Saved : InsertOutcome::Failed;
}

bool InsertNumberedRow(QStringList& row, const QVector<NumberedColumn>& numbered,
                       const std::function<QString(const QStringList& row)>& insertSql,
                       const std::function<QString(const QStringList& row)>& keyCountSql) {
    // At most two attempts. The first uses next() and the detailed outcome of InsertRow. After
    // KeyTaken, the second takes fresh numbers from renumber() and runs a plain ExecSQL whose
    // result is final.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QStringList numbers;
        // Every number is drawn before any is written, so a failed draw leaves the row's numbered
        // cells untouched.
        for (const NumberedColumn& column : numbered) {
            const std::optional<QString> number =
                attempt == 0 ? column.numbers->next() : column.numbers->renumber();
            if (!number)
                return false;
            numbers << *number;
        }
        for (int at = 0; at < numbered.size(); ++at)
            row[numbered[at].column] = numbers[at];
        const QString sql = insertSql(row);
        if (attempt == 1)
            return TMVars::ExecSQL(sql);
        const InsertOutcome outcome = InsertRow(sql, keyCountSql(row));
        // Saved and Failed both end the loop; only KeyTaken goes on to the second attempt.
        if (outcome != InsertOutcome::KeyTaken)
            return outcome == InsertOutcome::Saved;
    }
    return false;
}

BatchSaveResult SaveNamedRows(BatchCells& cells, const std::function<bool(QStringList& row)>& saveRow,
                              const BatchProgress& progress) {
    BatchSaveResult result;
    // Row 0 and unnamed rows are neither saved nor listed. The first failing row returns the rows
    // saved so far with a stop on its name column; progress is reported only after a row is saved.
    for (int row = 1; row < cells.rowCount(); ++row) {
        if (!cells.named(row))
            continue;
        if (!saveRow(cells.rows[row])) {
            result.stop = BatchStop{row, BatchCells::NameColumn};
            return result;
        }
        result.savedRows << row;
        if (progress)
            progress(row, cells.rowCount());
    }
    return result;
}

// ---- shared checks ----

void ShowRefusal(const CellRefusal& refusal) {
    if (refusal.error)
        TMVars::ShowError(refusal.message);
    else
        TMVars::ShowWarning(refusal.message);
}

bool NumberRefused(const QString& text) {
    return !TMVars::NumberWithinLimit(text);
}

// Each non-empty cell is written back even when invalid, so the completed or partly completed text
// stays in the row. The first invalid date is refused as an error.
std::optional<CellRefusal> CompleteDateCells(QStringList& row, const QVector<int>& columns) {
    for (int column : columns) {
        QString date = row.value(column);
        if (date.isEmpty())
            continue;
        const bool valid = TMVars::CompleteDateText(date);
        row[column] = date;
        if (!valid)
            return CellRefusal{column, TMVars::DateErrorText, true};
    }
    return std::nullopt;
}

std::optional<CellRefusal> CheckLengths(const QStringList& row, const QVector<bool>& shown,
                                        const QVector<LengthRule>& rules) {
    for (const LengthRule& rule : rules) {
        if (!shown.value(rule.column, false))
            continue;
        // Only column 2, the name, is trimmed before counting. Length is in GBK bytes, so a
        // Chinese character counts two. Columns not shown, or past the end of shown, are not
        // checked.
        const QString value = rule.column == 2 ? text::trim(row.value(2)) : row.value(rule.column);
        if (text::gbkLength(value) > rule.limit)
            return CellRefusal{rule.column, rule.message};
    }
    return std::nullopt;
}

std::optional<BatchStop> CheckNamedRows(
    BatchCells& cells, const QString& firstRowWarning,
    const std::function<std::optional<CellRefusal>(QStringList& row, const QVector<bool>& shown)>& checkRow) {
    // Titles only, or an unnamed first data row, gives the warning and a stop on row 1's name
    // cell, even when later rows are named.
    if (cells.rowCount() < 2 || !cells.named(1)) {
        TMVars::ShowWarning(firstRowWarning);
        return BatchStop{1, BatchCells::NameColumn};
    }
    for (int row = 1; row < cells.rowCount(); ++row) {
        if (!cells.named(row))
            continue;
        // checkRow works on the row itself and may change it, as CompleteDateCells does. The first
        // refusal is shown and stops on its column.
        if (auto refusal = checkRow(cells.rows[row], cells.shown)) {
            ShowRefusal(*refusal);
            return BatchStop{row, refusal->column};
        }
    }
    return std::nullopt;
}

} // namespace partners
