#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The pieces the batch entry of clients and of suppliers share: the checks,
// the code completion, the numbering and the inserts work on the grid's cell
// values, so the forms only copy cells in and out and move the cursor.
namespace partners {

// The cells of a batch-entry grid: row 0 the titles, column 0 the row
// numbers, column 1 the new key, column 2 the name.
struct BatchCells {
    static constexpr int NameColumn = 2;

    QVector<QStringList> rows; // rows[row][column]
    QVector<bool> shown;       // per column

    int rowCount() const { return int(rows.size()); }
    QString text(int row, int column) const { return rows[row].value(column); }
    void set(int row, int column, const QString& value) { rows[row][column] = value; }
    bool isShown(int column) const { return shown.value(column, false); }
    // Rows with an empty trimmed name take part in nothing.
    bool named(int row) const;
};

// The cell a check or a save stopped on; its message has been shown.
struct BatchStop {
    int row = 0;
    int column = 0;
};

// Called with the row being worked on and the grid's row count.
using BatchProgress = std::function<void(int row, int rowCount)>;

// Where a save ended: the grid rows stored (in row order) and, when it
// stopped, the row that failed.
struct BatchSaveResult {
    QVector<int> savedRows;
    std::optional<BatchStop> stop;
};

// The template's failed-save rule: the rows already stored leave the grid,
// so a second save stores nothing twice.
void RemoveSavedRows(BatchCells& cells, const QVector<int>& savedRows);

// One name → code pair of the code completion.
struct CodePair {
    int nameColumn;
    int codeColumn;
    QString table; // cProvince, cEnrollment, …
    QString field; // Province, Enrollment, … (…_ID, …_Name)
    enum Kind { Width2, MaxPlusOne, Province, City } kind;
};

// Finds or creates the codes of named rows, one pair after the other, each
// name looked up once per save. A failing code insert (its message shown)
// stops on the name cell. Code rows made before a stop stay.
class CodeCompletion {
  public:
    std::optional<BatchStop> complete(BatchCells& cells, const QVector<CodePair>& pairs,
                                      const BatchProgress& progress = {});

  private:
    std::optional<QString> codeOf(const CodePair& pair, const QString& name, const QString& provinceId);
    QHash<QString, QHash<QString, QString>> known_; // table → name → code
};

// The statement texts of the code completion.
QString BuildCodeLookupSql(const CodePair& pair, const QString& name);
QString BuildNewCodeSql(const CodePair& pair, const QString& provinceId);
// The new code from the statement's value: two digits on, "01" first; max + 1,
// "1" first; a city the province code + the next three digits, "001" first.
QString MakeNewCode(const CodePair& pair, const QString& maxValue, const QString& provinceId);
QString BuildCodeInsertSql(const CodePair& pair, const QString& code, const QString& name,
                           const QString& provinceId);

// Numbers of one save counted on: the first from the numbering statement,
// each later one the last with its counter (the last `width` characters) plus
// one; the statement again when the counter would outgrow its width.
class RunningNumber {
  public:
    RunningNumber() = default;
    RunningNumber(std::function<QString()> numberSql, int width);
    // The next number; nothing when the statement failed or yielded nothing
    // (told with the database's message).
    std::optional<QString> next();
    // A fresh number from the statement, after another workstation took one.
    std::optional<QString> renumber();

  private:
    std::function<QString()> numberSql_;
    int width_ = 0;
    QString last_;
};

// The first value of a numbering statement; nothing, after the database's
// message, when it fails or yields nothing.
std::optional<QString> ReadNumber(const QString& sql);

enum class InsertOutcome { Saved, KeyTaken, Failed };
// Runs one row's insert as its own transaction. A failure on a key that
// exists by now is KeyTaken, without a message; any other failure shows the
// database's message.
InsertOutcome InsertRow(const QString& insertSql, const QString& keyCountSql);

// A column of a row that takes the next number of a running number.
struct NumberedColumn {
    int column;
    RunningNumber* numbers;
};
// Saves one named row in its own transaction with the next numbers, which go
// into the row (all of them or none); a key another workstation took
// meanwhile is replaced by fresh numbers and the row tried once more. False
// when it failed (told with the database's message).
bool InsertNumberedRow(QStringList& row, const QVector<NumberedColumn>& numbered,
                       const std::function<QString(const QStringList& row)>& insertSql,
                       const std::function<QString(const QStringList& row)>& keyCountSql);
// Saves every named row with saveRow, in row order, stopping on the name of
// the first row that fails.
BatchSaveResult SaveNamedRows(BatchCells& cells, const std::function<bool(QStringList& row)>& saveRow,
                              const BatchProgress& progress);

// A refused cell of one row: its column and its box (an error box for a
// date, else a warning). A number past the limit has had its own box first.
struct CellRefusal {
    int column = 0;
    QString message;
    bool error = false;
};
void ShowRefusal(const CellRefusal& refusal);

// Shared pieces of the row checks.
// A non-number, or a number past the database's limit (told by its own box).
bool NumberRefused(const QString& text);
// Completes the non-empty date cells in the given order; an invalid one is
// refused with the date-format error.
std::optional<CellRefusal> CompleteDateCells(QStringList& row, const QVector<int>& columns);
// The byte limits of the shown columns, in the given order; the name counts
// trimmed.
struct LengthRule {
    int column;
    int limit;
    QString message;
};
std::optional<CellRefusal> CheckLengths(const QStringList& row, const QVector<bool>& shown,
                                        const QVector<LengthRule>& rules);
// Row 1 must carry a name (else the warning); then each named row's checks,
// a refusal told with its box. The cell of the first stop.
std::optional<BatchStop> CheckNamedRows(
    BatchCells& cells, const QString& firstRowWarning,
    const std::function<std::optional<CellRefusal>(QStringList& row, const QVector<bool>& shown)>& checkRow);

} // namespace partners
