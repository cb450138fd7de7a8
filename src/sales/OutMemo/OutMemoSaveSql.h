#pragma once

#include "sales/OutMemo/OutMemoLineChecks.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The statements an outbound bill's save runs for its lines, its fees, its
// further payment modes, the client's salesman and the card's money, in the
// dialect of the current database kind. They are statements of the save's
// one transaction: none runs by itself and none cuts Firebird blocks (the
// save does). Every value enters through db::quote.
namespace outmemo {

// A filled row of the further payment modes' grid; row is its grid row (from 1).
struct SaveLinesOtherMode {
    int row = 0;
    QString modeId = {};
    QString modeName = {};
    QString amount = {};
    QString remark = {};
};

// What the builders read of a checked bill: the header's values and the
// grid's lines as the checks left them.
struct SaveLinesBill {
    QString unitId = {};
    // Empty for a new bill; a saved bill's own number.
    QString number = {};
    bool byBatch = false;   // OutArith "B"
    bool needAudit = false; // NeedAudit "Y"
    // The audit state a saved bill is saved with: V passed, U not passed,
    // I not audited, D auditing off.
    QChar auditLetter = 'I';
    QString outDate = {}; // "YYYY-MM-DD"
    QString invoiceNo = {};
    QString clientTypeId = {};
    QString clientId = {};
    QString remark = {};  // the header's remark
    QString outName = {}; // the handler
    QString seller = {};  // the salesman
    // Every row carries them: the operator's name, the server's date read at
    // login and the hour.
    QString operatorName = {};
    QString serverDate = {};
    QString hour = {};
    QList<CheckLine> lines = {};
    QString amtModeId = {};
    QString realAmt = {};
    // What the bill paid by card when it was loaded (CardPart), and its client
    // then; 0 and empty for a new bill.
    double loadedCardPart = 0;
    QString loadedClientId = {};
    // The fees: ProfitRidCard, CardAgio, ProfitRidInvoice, InvoiceRate and
    // the invoice tick.
    bool profitRidCard = false;
    QString cardAgio = {};
    bool profitRidInvoice = false;
    QString invoiceRate = {};
    bool invoiceTicked = false;
    // The further payment modes' tick and its grid's filled rows.
    bool otherModesTicked = false;
    QList<SaveLinesOtherMode> otherModes = {};

    bool isNew() const { return number.trimmed().isEmpty(); }
};

// A line is stored when it has both a goods code and a name; others are
// skipped wherever they stand.
bool IsStoredLine(const CheckLine& line);

// A new bill's number. Firebird: the first stored line through
// P_AOUTMEMO_I with an empty number, "select … into RltNo"; SQL Server: the
// numbering fragment, which declares and fills @NewNo.
QString BuildOutNumberSql(const SaveLinesBill& bill);

// SQL Server: the variables the lines use, and for a saved bill @NewNo
// holding its number; they go first among the save's statements. Nothing on
// Firebird.
QString BuildLineDeclarationsSql(const SaveLinesBill& bill);

// Firebird: one line through P_AOUTMEMO_I for bill number (empty: the
// procedure draws it) or, for a saved row, the further quantity through
// P_AOUTMEMO_E.
QString BuildOutLineProcedureSql(const SaveLinesBill& bill, const CheckLine& line, const QString& number);
QString BuildOutLineMoreSql(const SaveLinesBill& bill, const CheckLine& line, double more);

// A new bill's lines after the first (Firebird, for its number) or all of
// them as the allocation texts of @NewNo (SQL Server). Empty when a look-up
// of the allocation failed (it has been reported): the save must stop.
std::optional<QStringList> BuildNewLinesSql(const SaveLinesBill& bill, const QString& number);

// A saved bill's lines: a saved row that takes more is issued the
// difference from the lots; one that takes less or as much is rewritten and
// gives the difference back to its lot; an added line is issued as on a new
// bill. The stored quantity is the line's iPreNum as loaded. Empty when an
// allocation look-up failed.
std::optional<QStringList> BuildSavedLinesSql(const SaveLinesBill& bill);

// What a saved row issues more: the new quantity less the stored one; the
// whole quantity when auditing is on and the bill is being passed, as its
// lots were not drawn before.
double MoreToIssue(const SaveLinesBill& bill, const CheckLine& line);

// The card and invoice fees on the bill's rows; empty when neither applies.
// It must follow the header update, which zeroes both.
QString BuildFeeUpdateSql(const SaveLinesBill& bill, const QString& number);

// The further payment modes: the saved ones go, the ticked grid's rows come.
// Nothing for a new bill without the tick.
QStringList BuildOtherAmtModesSql(const SaveLinesBill& bill, const QString& number);

// The client gets the bill's salesman when it has none; empty without a
// salesman.
QString BuildClientSellerSql(const SaveLinesBill& bill);

// The stored-value card pays the bill's card part; a saved bill's card gets
// back what it paid when loaded, so a change moves the balance by the
// difference (to the loaded client, when the client changed).
QStringList BuildCardDebitSql(const SaveLinesBill& bill);

} // namespace outmemo
