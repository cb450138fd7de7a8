#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The engine of the batch entry of clients (and, through the shared pieces,
// of suppliers): the checks, the code completion, the numbering and the
// inserts work on the grid's cell values, so the form only copies cells in
// and out and moves the cursor.
namespace partners {

// The cells of a batch-entry grid: row 0 the titles, column 0 the row
// numbers, column 1 the new key, column 2 the name.
struct BatchCells {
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

// ---- clients ----

namespace ClientCol {
enum : int {
    Id = 1,
    Name = 2,
    Property = 3,
    Card = 4,
    Addr = 5,
    PostNo = 6,
    Tel = 7,
    Mobile = 8,
    Fax = 9,
    EMail = 10,
    IdCard = 11,
    Sex = 12,
    BirthDay = 13,
    EnrollBeg = 14,
    EnrollEnd = 15,
    StartCo = 16,
    ProvinceId = 17,
    Province = 18,
    CityId = 19,
    City = 20,
    EnrollmentId = 21,
    Enrollment = 22,
    EduDegreeId = 23,
    EduDegree = 24,
    MetierId = 25,
    Metier = 26,
    FamilyStructId = 27,
    FamilyStruct = 28,
    FamilyIncomeId = 29,
    FamilyIncome = 30,
    CardTypeId = 31,
    CardType = 32,
    BalanceModeId = 33,
    BalanceMode = 34,
    Seller = 35,
    Bank = 36,
    BankAccNo = 37,
    TickLevel = 38,
    LicenseNo = 39,
    Agio = 40,
    LinkMan = 41,
    WebAddr = 42,
    AimAddr = 43,
    ReceiveMan = 44,
    PactPrefix = 45,
    Remark = 46,
    CarType = 47,
    CarNo = 48,
    CertifiTypeId = 49,
    CertifiType = 50,
    GspEnd = 51,
    PermitNo = 52,
    PermitEnd = 53,
    LicenseEnd = 54,
    GspNo = 55,
    BirthCal = 56,
    CnBirth = 57,
    ClientCom = 58,
    ClientDuty = 59,
    IllHis = 60,
    LawMan = 61,
    BizRange = 62,
    Count = 63
};
}

// The titles of columns 1..62 as shown (column 35 takes the salesman word).
QStringList ClientBatTitles(const QString& sellerTitle);
// Hidden code columns and the columns the switches and the product kind
// turn off, from TSysPara.
QVector<bool> ClientBatShownColumns();
// The date columns in the order the save checks them.
const QVector<int>& ClientBatDateColumns();
const QVector<CodePair>& ClientBatCodePairs();

// The checks of one named row in their order: the discount, the numbers
// normalised and the dates completed in the row, the ID card, the lengths.
std::optional<CellRefusal> CheckClientBatRow(QStringList& row, const QVector<bool>& shown,
                                             const QString& sellerTitle);
inline const QString CardTakenText = QStringLiteral("此会员卡号已存在，请输入其它卡号！");
// The first named row whose shown member card an earlier row carries or a
// client of the unit holds: two members would share one card.
std::optional<int> FindSharedCardRow(const BatchCells& cells, const QString& unitId);
// The checks before saving, each stop told with its box and nothing written:
// row 1, every named row, then the member cards.
std::optional<BatchStop> CheckClientBatRows(BatchCells& cells, const QString& sellerTitle,
                                            const QString& unitId);

struct ClientBatContext {
    QString unitId;
    QString clientTypeId;
    QString inputDate; // the login date text
    QString inputMan;  // the operator's name
};

QString BuildClientBatInsertSql(const QStringList& row, const ClientBatContext& context);
QString BuildClientKeyCountSql(const QString& unitId, const QString& clientId);

RunningNumber ClientIdNumbers(const QString& clientTypeId);
// Saves one named row as a new client in its own transaction with the next
// id, which goes into the row; an id another workstation took meanwhile is
// replaced by a fresh one and the row tried once more. False when it failed
// (told with the database's message).
bool SaveClientBatRow(QStringList& row, const ClientBatContext& context, RunningNumber& ids);
// Saves every named row as a new client, each in its own transaction, the ids
// counted on from the numbering statement; a row whose id another
// workstation took meanwhile is renumbered and tried once more. Stops at the
// first row that fails.
BatchSaveResult SaveClientBatRows(BatchCells& cells, const ClientBatContext& context,
                                  const BatchProgress& progress = {});

} // namespace partners
