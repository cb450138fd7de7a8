#pragma once

#include "core/text/Money.h"
#include "documents/BillSave.h"
#include "finance/Settlement/SettlementSql.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The opening balances as plain values: the two tabs as data, the rows a tab
// lists, their totals and checks, and the save of a whole tab as one
// TDBVar::SaveBill without a number. No widgets here, so the tests need no
// window.
namespace finance {

using TMVars::Money;

// The columns of both grids.
enum OpeningColumn {
    oaNo = 0,
    oaCode = 1,
    oaName = 2,
    oaDue = 3,
    oaPaid = 4,
    oaOwed = 5, // computed, never stored
    oaRemark = 6,
    oaSavedNo = 7, // the partner's first opening row; empty for none, hidden
    oaColumnCount = 8,
};

// What the receivables and payables tabs differ in: tables, columns and
// words.
struct OpeningSide {
    bool client = true;
    QString table, no, partner, due, paid, remark, kind;
    QString partnerTable, partnerId, partnerName, partnerType;
    QStringList titles;    // the grid's column titles
    QStringList widthKeys; // [InAmt] keys of columns 1 to 6
    QString noPartners, noPartnersOfType;
    QString dueError, paidError;
    QString pickPartner; // an empty first row
    QString duplicateWord;
};
const OpeningSide& ClientOpeningSide();
const OpeningSide& SupplierOpeningSide();

inline const QString OpeningRemarkTooLongText = QStringLiteral("备注超长，最长200位！");
inline const QString OpeningChangedText = QStringLiteral("期初数据已被其他工作站修改，请重新读取！");
inline constexpr int OpeningRemarkLength = 200;

// A listed partner with its opening figures. A partner found with several
// opening rows shows their sums: the save writes them back into the first
// and sets the others to 0, so the partner's total never changes unseen.
struct OpeningRow {
    QString code, name;
    Money due, paid;
    QString remark;
    int savedNo = 0;       // the first opening row; 0 for none
    QList<int> furtherNos; // its other opening rows
    Money owed() const { return due - paid; }
    bool saved() const { return savedNo > 0; }
};

// The extra condition of a fill by category.
QString OpeningTypeCondition(const OpeningSide& side, const QString& typeId);
// The partners of the unit, by code.
QString OpeningPartnersSql(const OpeningSide& side, const QString& unit, const QString& condition = {});
// The opening rows of those partners, oldest first.
QString OpeningRowsSql(const OpeningSide& side, const QString& unit, const QString& condition = {});
// The partners (code, name) joined with their opening rows (number,
// partner, due, paid, remark), in the partners' order.
QList<OpeningRow> JoinOpeningRows(const QList<QStringList>& partners, const QList<QStringList>& openings);
// Both reads through the reader (the shared connection by default); empty
// on failure, the statement and the database's message in failedSql and
// error when given.
std::optional<QList<OpeningRow>> ReadOpeningRows(const OpeningSide& side, const QString& unit,
                                                 const QString& condition = {},
                                                 const SettlementReader& reader = {},
                                                 QString* failedSql = nullptr, QString* error = nullptr);

struct OpeningTotals {
    Money due, paid, owed;
};
OpeningTotals OpeningTotalsOf(const QList<OpeningRow>& rows);

// The first row of a pair listing one partner twice: grid rows i < j from
// 1, over the rows with code and name.
struct OpeningDuplicate {
    int first = 0, second = 0;
};
QList<OpeningDuplicate> OpeningDuplicates(const QList<OpeningRow>& rows);
QString OpeningDuplicateQuestion(const OpeningSide& side, const OpeningDuplicate& pair, const QString& name);

struct OpeningSave {
    const OpeningSide* side = &ClientOpeningSide();
    QString unit, handler, operatorName, workDate, entryDate;
    QList<OpeningRow> rows; // rows without code or name are left out
};

// The statements of a tab's save in the current dialect: updates of the
// partners' saved rows (their further rows set to 0) and inserts for the
// others. On SQL Server the batch counts the rows before its inserts and
// ends with the refusal when a partner it gave a row has two.
QStringList OpeningSaveStatements(const OpeningSave& save);
// The count of partners of the unit with two opening rows, one of them
// numbered above `before`: the rows the save inserted beside another
// workstation's.
QString OpeningTwiceSql(const OpeningSide& side, const QString& unit, const QString& before);

TDBVar::BillSaveRequest BuildOpeningSaveRequest(const OpeningSave& save, const SettlementReader& reader = {});
bool SaveOpening(const OpeningSave& save, TDBVar::BillSaveRefusal* refusal = nullptr);

} // namespace finance
