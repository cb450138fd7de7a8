/*
 * Builds, runs through a reader and then checks the SQL that saves a client receipt or a supplier
 * payment, with every table and column taken from a SettlementSide. BuildSettlementSaveRequest
 * copies the save and wraps a private Builder and one shared Plan in a TDBVar::BillSaveRequest. A
 * new receipt draws its number with numberStatement. statements then reads the database while it
 * writes the deletes, the head and line inserts, the bill updates and the advance set-off, and
 * records in the Plan what each bill must owe afterwards. check needs that Plan filled, so it must
 * come after statements with the same number; it reads again and refuses on any difference. The
 * exported helpers build the balance and open-bill queries and read through the same reader type.
 */
#include "finance/Settlement/SettlementSql.h"

#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <memory>

namespace finance {

using TMVars::Money;

namespace {

QString q(const QString& value) {
    return db::quote(value);
}

QString money(Money amount) {
    return q(amount.toSqlText());
}

// Casting to numeric(18,4) keeps sums and comparisons in decimal arithmetic at four places,
// whatever type the column or literal has.
QString exact(const QString& expression) {
    return "cast(" + expression + " as numeric(18,4))";
}

// column = column + amount, added as decimals, so parts of 33.33, 33.33
// and 33.34 make exactly 100.
QString addedTo(const QString& column, Money amount) {
    return column + "=" + exact(column) + "+" + exact(money(amount));
}

// Every statement ends with the dialect's separator, so separated() and the statement runner can
// split a batch into single statements.
QString sep() {
    return TSQLLang.StmtSeparator;
}

// Bills in chunks that an "in" list takes comfortably.
constexpr qsizetype billsPerRead = 200;

// Each value passes through db::quote and the results are joined by commas; {"A1","B2"} becomes
// the two quoted values with a comma between, ready for an "in (...)" list.
QString quotedList(const QStringList& values) {
    QStringList quoted;
    for (const QString& value : values)
        quoted << q(value);
    return quoted.join(',');
}

// The opener's statements one by one, split at the separator outside
// quotes: a Firebird block holds a bounded number of table references, so
// the save counts each statement.
QStringList separated(const QString& statements) {
    // With no separator in the dialect, the whole text stays one statement.
    const QString separator = TSQLLang.StmtSeparator.trimmed();
    if (separator.isEmpty())
        return {statements};
    QStringList parts;
    QString part;
    bool quoted = false;
    for (const QChar c : statements) {
        // A doubled quote inside a literal flips the flag twice, so 'it''s'; leaves the flag
        // closed before the final ';' and splits there.
        if (c == '\'')
            quoted = !quoted;
        // Only a separator of one character can match a single character here; a longer one leaves
        // the text unsplit.
        if (!quoted && QString(c) == separator) {
            if (!part.trimmed().isEmpty())
                parts << part + c;
            part.clear();
            continue;
        }
        part += c;
    }
    // Text after the last separator is kept as a final statement without one.
    if (!part.trimmed().isEmpty())
        parts << part;
    return parts;
}

// A line of a receipt, as it is written.
struct Written {
    // Written rows are built by written(); bill and advance decide whether the row is inserted as
    // a bill part or as an advance row.
    QString bill; // "-1" for an advance row
    bool advance = false;
    // Points into save_.settlement.lines, so it stays valid only while the kept save lives.
    const SettlementLine* line = nullptr;
    Money used; // an advance row's used part (Rid_Amt)
};

// What the statements builder learns from the database and the check then
// needs: on Firebird read inside the save's transaction, under the lock.
struct Plan {
    // Only the first failed read is recorded, and check refuses the save as an error on it.
    QString readError; // the database's message of a read that failed
    bool advanceShort = false;
    QStringList advanceRowsTaken; // advance rows the set-off changed
    bool advanceWritten = false;  // the receipt writes advance rows of its own
    // What each bill concerned must owe once the save is written, in the
    // order the refusal names them.
    QList<QPair<QString, Money>> owedAfter;
};

// Holds references into one SettlementSave; BuildSettlementSaveRequest keeps that save in a shared
// copy for as long as the builder is used.
class Builder {
  public:
    Builder(const SettlementSave& save, SettlementReader reader)
        : save_(save), side_(*save.side), head_(save.head), reader_(std::move(reader)) {}

    QStringList statements(const QString& number, Plan& plan);
    TDBVar::BillSaveRefusal check(const QString& number, const Plan& plan) const;
    QString numberStatement() const;

  private:
    bool modify() const { return save_.modified.has_value(); }
    // A modify keeps the old receipt's kind; a new receipt is 'B' in set-off (advance) mode and
    // 'A' in money mode.
    QChar kind() const {
        if (modify())
            return save_.modified->kind;
        return save_.settlement.advanceMode ? QChar('B') : QChar('A');
    }
    QString unitIs() const { return "ComUnit_ID=" + q(head_.unit); }
    // On a bill's first row: the bill's number finds it, where the unit's
    // share of an index would make Firebird walk the whole unit.
    QString billUnitIs() const { return TDBVar::UnitColumn() + "=" + q(head_.unit); }
    // On Firebird the number is a literal; otherwise it is the variable named after headNo (e.g.
    // @ComeNo), set by numberStatement or by the modify branch of statements.
    QString numberExpr(const QString& number) const { return IsFirebird() ? q(number) : "@" + side_.headNo; }
    QString declare() const { return " declare @" + side_.headNo + " int,@List_No int "; }

    QList<Written> written() const;
    QMap<QString, Money> oldParts() const;
    QStringList billsConcerned(const QList<Written>& lines) const;
    std::optional<QList<QStringList>> read(const QString& sql, Plan& plan) const;
    std::optional<QMap<QString, QPair<Money, Money>>> readBills(const QStringList& bills, Plan* plan) const;

    QString headInsert(const QString& number) const;
    QString lineInsert(const QString& number, const QString& bill, int lineKind, const SettlementLine& line,
                       Money used) const;
    QString advanceInsert(const QString& number, Money remaining, Money used) const;
    QStringList billUpdates(const QString& bill, Money part, Money due, Money receivedAfter) const;
    QStringList advanceSetOff(Plan& plan) const;
    QString advanceUpdate(const QString& rowNo, Money amount, bool giveBack) const;

    const SettlementSave& save_;
    const SettlementSide& side_;
    const SettlementHead& head_;
    SettlementReader reader_;
};

// Lines whose takesPart() is false are left out. Only a modify can carry advance rows, recognised
// by the advance word as bill, and they are written with bill "-1"; used starts from the line's
// set-off.
QList<Written> Builder::written() const {
    QList<Written> lines;
    for (const SettlementLine& line : save_.settlement.lines) {
        if (!line.takesPart())
            continue;
        Written w;
        w.line = &line;
        w.advance = modify() && line.billNo.trimmed() == side_.advanceWord;
        w.bill = w.advance ? QStringLiteral("-1") : line.billNo.trimmed();
        w.used = line.setOff;
        lines << w;
    }
    return lines;
}

// What the old receipt paid on each bill: the modify gives it back first.
QMap<QString, Money> Builder::oldParts() const {
    // Bills are keyed trimmed, and several old lines on one bill add up: parts of 30 and 20 on
    // bill X give X → 50. Empty bills, the advance word and "-1" are not bills.
    QMap<QString, Money> parts;
    if (!modify())
        return parts;
    for (const SettlementLine& line : save_.modified->lines) {
        const QString bill = line.billNo.trimmed();
        if (bill.isEmpty() || bill == side_.advanceWord || bill == "-1")
            continue;
        parts[bill] += line.paid;
    }
    return parts;
}

// The bills this save changes: those it settles, then those the old
// receipt settled and this one no longer does.
QStringList Builder::billsConcerned(const QList<Written>& lines) const {
    // The order matters for owedAfter and the refusal: this save's bills in line order first, then
    // the old receipt's remaining bills in the map's sorted order, each only once.
    QStringList bills;
    for (const Written& w : lines)
        if (!w.advance && !bills.contains(w.bill))
            bills << w.bill;
    const QMap<QString, Money> old = oldParts();
    for (auto it = old.begin(); it != old.end(); ++it)
        if (!bills.contains(it.key()))
            bills << it.key();
    return bills;
}

std::optional<QList<QStringList>> Builder::read(const QString& sql, Plan& plan) const {
    QString error;
    // When the reader gives no message, the statement text stands in for the error.
    std::optional<QList<QStringList>> rows = reader_(sql, &error);
    if (!rows && plan.readError.isEmpty())
        plan.readError = error.isEmpty() ? sql : error;
    return rows;
}

// Each bill's due and what it owes, by bill; a bill not found is missing.
std::optional<QMap<QString, QPair<Money, Money>>> Builder::readBills(const QStringList& bills,
                                                                     Plan* plan) const {
    QMap<QString, QPair<Money, Money>> found;
    // Reads in chunks of billsPerRead: 450 bills take three reads of 200, 200 and 50. Each result
    // pairs the bill's due with due minus paid; a bill absent from the table is absent from the
    // map, so value() gives zero for both.
    for (qsizetype start = 0; start < bills.size(); start += billsPerRead) {
        const QString sql = "select " + side_.billNo + "," + exact(side_.billDue) + "," +
                            exact(side_.billDue + "-" + side_.billPaid) + " from " + side_.billTable +
                            " where " + side_.billFirstRow + " and " + billUnitIs() + " and " + side_.billNo +
                            " in (" + quotedList(bills.mid(start, billsPerRead)) + ")";
        QString error;
        std::optional<QList<QStringList>> rows = reader_(sql, &error);
        // Any failed chunk abandons the whole read; plan may be null when the caller only wants
        // the data.
        if (!rows) {
            if (plan && plan->readError.isEmpty())
                plan->readError = error.isEmpty() ? sql : error;
            return std::nullopt;
        }
        for (const QStringList& row : *rows)
            found[row.value(0).trimmed()] = {Money::fromText(row.value(1)), Money::fromText(row.value(2))};
    }
    return found;
}

QString Builder::numberStatement() const {
    const QString& no = side_.headNo;
    // Outside Firebird the number is the unit's highest plus one, or 1 for a unit with no heads
    // yet: a highest of 41 gives 42. The variable stays declared for the line inserts.
    if (!IsFirebird())
        return declare() + " select @" + no + "=max(" + no + ")+1 from " + side_.headTable + " where " +
               unitIs() + "  if (@" + no + " is NULL) select @" + no + "=1  select @" + no + " ";
    // A receipt of amount 0 writes its head too, so every line names one.
    return " select * from " + side_.headProcedure + "('A', " + q(head_.unit) + ", 0, " + q(head_.partner) +
           ", " + q(head_.date) + ", " + money(save_.settlement.amount) + ", " + q(head_.cheque) + ", " +
           q(head_.invoice) + ", " + q(head_.operatorName) + ", " + q(head_.entryDate) + ", " +
           q(head_.remark) + ", " + q(QString(kind())) + ") into RltNo;";
}

// The head records the receipt's amount and kind, so a modify writes back the old kind taken from
// kind().
QString Builder::headInsert(const QString& number) const {
    return " insert into " + side_.headTable + "(ComUnit_ID," + side_.headNo + "," + side_.headPartner + "," +
           side_.headDate + "," + side_.headAmount + ",CheQue_No,Invoice_No,Input_Man,Input_Date,Remark," +
           side_.headKind + ") values(" + q(head_.unit) + "," + numberExpr(number) + "," + q(head_.partner) +
           "," + q(head_.date) + "," + money(save_.settlement.amount) + "," + q(head_.cheque) + "," +
           q(head_.invoice) + "," + q(head_.operatorName) + "," + q(head_.entryDate) + "," + q(head_.remark) +
           "," + q(QString(kind())) + ")";
}

QString Builder::lineInsert(const QString& number, const QString& bill, int lineKind,
                            const SettlementLine& line, Money used) const {
    const QString kindText = QString::number(lineKind);
    // The procedure's arguments are positional, so their order follows the side: the handler and
    // the paid amount swap places for the supplier procedure, and the seller is appended only when
    // the side has one.
    if (IsFirebird()) {
        const QString handler = q(line.handler);
        const QString paid = money(line.paid);
        QString sql = " EXECUTE PROCEDURE " + side_.lineProcedure + "('A', " + q(head_.unit) + ", 0, " +
                      q(head_.partner) + ", " + q(InvoiceText(line.invoice)) + ", " + q(line.date) + ", " +
                      money(line.due) + ", " + q(line.remark) + ", " + kindText + ", " +
                      (side_.handlerBeforeAmount ? handler + ", " + paid : paid + ", " + handler) + ", " +
                      q(head_.operatorName) + ", " + q(head_.entryDate) + ", " + q(bill) + ", " +
                      money(used) + ", " + q(line.ridMark) + ", " + q(number);
        if (!side_.lineSeller.isEmpty())
            sql += ", " + q(line.seller);
        return sql + ");";
    }
    // Each line takes the unit's highest line number plus one into @List_No, or 1 for none, and
    // links to the head through the number variable.
    QString sql = " select @List_No=max(" + side_.lineNo + ")+1 from " + side_.lineTable + " where " +
                  unitIs() + "  if (@List_No is NULL) select @List_No=1  insert into " + side_.lineTable +
                  "(ComUnit_ID," + side_.lineNo + "," + side_.linePartner + "," + side_.lineInvoice + "," +
                  side_.lineDate + "," + side_.lineDue + "," + side_.lineRemark + "," + side_.lineKind + "," +
                  side_.linePaid + ",HandleMan,Input_Man,Input_Date," + side_.lineBill + "," +
                  side_.lineRidMark + "," + side_.lineRidAmount + "," + side_.lineHead;
    if (!side_.lineSeller.isEmpty())
        sql += "," + side_.lineSeller;
    sql += ") values(" + q(head_.unit) + ",@List_No," + q(head_.partner) + "," +
           q(InvoiceText(line.invoice)) + "," + q(line.date) + "," + money(line.due) + "," + q(line.remark) +
           "," + kindText + "," + money(line.paid) + "," + q(line.handler) + "," + q(head_.operatorName) +
           "," + q(head_.entryDate) + "," + q(bill) + "," + q(line.ridMark) + "," + money(used) + ",@" +
           side_.headNo;
    if (!side_.lineSeller.isEmpty())
        sql += "," + q(line.seller);
    return sql + ")";
}

// What is left of the amount becomes an advance of the partner.
QString Builder::advanceInsert(const QString& number, Money remaining, Money used) const {
    // The remainder is written as a synthetic line dated with the head date, handled by the
    // operator, marked "N", with bill "-1" and the side's advance kind.
    SettlementLine line;
    line.date = head_.date;
    line.paid = remaining;
    line.handler = head_.operatorName;
    line.ridMark = QStringLiteral("N");
    return lineInsert(number, QStringLiteral("-1"), side_.advanceKind, line, used);
}

// Four statements per settled bill. The due is cleared on every bill-kind line of the bill and set
// again on its lowest-numbered line only, so the due appears once. The part is added to the paid
// total on the bill's first row. The pay state is refreshed from the due and the amount received
// after this save.
QStringList Builder::billUpdates(const QString& bill, Money part, Money due, Money receivedAfter) const {
    const QString ofBill = " where " + side_.lineKind + "=" + QString::number(side_.billKind) + " and " +
                           unitIs() + " and " + side_.lineBill + "=" + q(bill);
    return {" update " + side_.lineTable + " set " + side_.lineDue + "=0" + ofBill + " " + sep(),
            " update " + side_.lineTable + " set " + side_.lineDue + "=" + money(due) + ofBill + " and " +
                side_.lineNo + "=(select min(" + side_.lineNo + ") from " + side_.lineTable + ofBill + ")" +
                sep(),
            " update " + side_.billTable + " set " + addedTo(side_.billPaid, part) + " where " +
                side_.billNo + " =" + q(bill) + " and " + billUnitIs() + " and " + side_.billFirstRow + " " +
                sep(),
            side_.payStateSql(bill, due.toSqlText(), receivedAfter.toSqlText())};
}

// Adjusts the used part (Rid_Amt) of one advance row of this partner, treating null as 0: giveBack
// subtracts, otherwise the amount is added.
QString Builder::advanceUpdate(const QString& rowNo, Money amount, bool giveBack) const {
    const QString rid = side_.lineRidAmount;
    return " update " + side_.lineTable + " set " + rid + "=" + exact("coalesce(" + rid + ",0)") +
           (giveBack ? "-" : "+") + exact(money(amount)) + " where " + unitIs() + " and " + side_.lineKind +
           "=" + QString::number(side_.advanceKind) + " and " + side_.linePartner + "=" + q(head_.partner) +
           " and " + side_.lineNo + "=" + q(rowNo) + " " + sep();
}

// Kind 'B': the set-off is taken from the partner's advance rows, oldest
// first, read as they stand now; a modify first gives the old set-off back,
// newest first and never below 0.
QStringList Builder::advanceSetOff(Plan& plan) const {
    Money giveBack;
    // Only an old receipt of kind 'B' has a set-off to give back, summed over its lines other than
    // advance rows.
    if (modify() && save_.modified->kind == 'B')
        for (const SettlementLine& line : save_.modified->lines)
            if (line.billNo.trimmed() != side_.advanceWord)
                giveBack += line.setOff;
    Money take;
    // What the set-off needs is the sum of this receipt's bill parts, and only when it is of kind
    // 'B'.
    if (kind() == 'B')
        for (const Written& w : written())
            if (!w.advance)
                take += w.line->paid;
    if (giveBack.isZero() && take.isZero())
        return {};
    QString sql = "select " + side_.lineNo + "," + exact(side_.linePaid) + "," +
                  exact("coalesce(" + side_.lineRidAmount + ",0)") + " from " + side_.lineTable + " where " +
                  unitIs() + " and " + side_.lineKind + "=" + QString::number(side_.advanceKind) + " and " +
                  side_.linePartner + "=" + q(head_.partner);
    // On a modify the old receipt's own advance rows are excluded; rows with no head number still
    // count.
    if (modify())
        sql += " and (" + side_.lineHead + " is null or " + side_.lineHead + "<>" +
               q(save_.modified->number) + ")";
    const std::optional<QList<QStringList>> rows = read(sql + " order by " + side_.lineNo, plan);
    // A failed read leaves no set-off statements; readError is already set, so check refuses the
    // save.
    if (!rows)
        return {};
    struct Row {
        QString no;
        Money paid, used;
    };
    QList<Row> advance;
    for (const QStringList& row : *rows)
        advance << Row{row.value(0).trimmed(), Money::fromText(row.value(1)), Money::fromText(row.value(2))};
    QStringList sql2;
    // Giving back runs newest first and never takes more than a row has used. Giving back 50 over
    // newest used 30 and older used 40 returns 30, then 20.
    for (auto it = advance.rbegin(); it != advance.rend() && giveBack > Money(); ++it) {
        const Money back = std::min(it->used, giveBack);
        if (back <= Money())
            continue;
        it->used -= back;
        giveBack -= back;
        sql2 << advanceUpdate(it->no, back, true);
        plan.advanceRowsTaken << it->no;
    }
    // Taking runs oldest first over what each row has left, after the give-back above. Taking 70
    // from rows with 50 and 40 left takes 50, then 20.
    for (Row& row : advance) {
        if (take <= Money())
            break;
        const Money odd = row.paid - row.used;
        if (odd <= Money())
            continue;
        const Money part = std::min(odd, take);
        take -= part;
        sql2 << advanceUpdate(row.no, part, false);
        plan.advanceRowsTaken << row.no;
    }
    // A shortfall still returns the statements; check refuses the save with the side's
    // advance-short message.
    if (take > Money())
        plan.advanceShort = true;
    return sql2;
}

QStringList Builder::statements(const QString& number, Plan& plan) {
    // The plan is reset, so a repeated call starts from nothing and owedAfter does not collect
    // entries twice.
    plan = Plan();
    QStringList sql;
    if (modify()) {
        const QString oldNo = q(save_.modified->number);
        // A modify removes the old head and every line linked to it before writing again under the
        // same number.
        sql << " delete from " + side_.headTable + " where " + unitIs() + " and " + side_.headNo + "=" +
                   oldNo + " " + sep()
            << " delete from " + side_.lineTable + " where " + unitIs() + " and " + side_.lineHead + "=" +
                   oldNo + " " + sep();
        // The old receipt's reversing SQL is split into single statements so each one can be
        // counted.
        if (!save_.modified->reverseSql.trimmed().isEmpty())
            sql << separated(save_.modified->reverseSql);
        // The variable holds the old number, so the inserts below reuse it.
        if (!IsFirebird())
            sql << declare() + " select @" + side_.headNo + "=" + oldNo + " ";
    }
    const QList<Written> lines = written();
    // Zero-paid lines on the last written line's bill are removed, advance rows excluded.
    if (!lines.isEmpty())
        sql << " delete from " + side_.lineTable + " where " + side_.linePaid + "=0 and " + side_.lineBill +
                   "=" + q(lines.last().bill) + " and " + side_.lineBill + "<>'-1'  and " + unitIs() + " " +
                   sep();
    // Firebird's head procedure draws a new number: a modify keeps its own.
    if (!IsFirebird() || modify())
        sql << headInsert(number) + " " + sep();

    // The used part of the old receipt's advance rows stays with the rows
    // written again, as it stands now; that of rows no longer written goes
    // to the remainder.
    QMap<QString, Money> usedNow;
    // Starts as the total used by the old receipt's advance rows; the amount of each row written
    // again is subtracted, leaving the used part of dropped rows.
    Money usedLeft;
    if (modify()) {
        const std::optional<QList<QStringList>> rows =
            read("select " + side_.lineNo + "," + exact("coalesce(" + side_.lineRidAmount + ",0)") +
                     " from " + side_.lineTable + " where " + unitIs() + " and " + side_.lineHead + "=" +
                     q(save_.modified->number) + " and " + side_.lineKind + "=" +
                     QString::number(side_.advanceKind),
                 plan);
        // A failed read counts as no rows here; its error already sits in the plan.
        for (const QStringList& row : rows.value_or(QList<QStringList>())) {
            usedNow[row.value(0).trimmed()] = Money::fromText(row.value(1));
            usedLeft += Money::fromText(row.value(1));
        }
    }
    for (const Written& w : lines) {
        Money used = w.used;
        if (w.advance) {
            // A rewritten advance row keeps its current used part, found by its saved line number;
            // when it is not found, the line's own set-off is kept.
            used = usedNow.value(w.line->savedLineNo.trimmed(), w.used);
            usedLeft -= usedNow.value(w.line->savedLineNo.trimmed());
            plan.advanceWritten = true;
        }
        sql << lineInsert(number, w.bill, w.advance ? side_.advanceKind : side_.billKind, *w.line, used);
    }
    const Money remaining = save_.settlement.remain();
    // Only kind 'A' creates an advance row, and values below zero are clamped: a remain() of 30
    // with no leftover used writes an advance row paid 30 with used 0.
    if (kind() == 'A' && (remaining > Money() || usedLeft > Money())) {
        sql << advanceInsert(number, std::max(remaining, Money()), std::max(usedLeft, Money()));
        plan.advanceWritten = true;
    }

    // Each bill owes what it owed when listed, plus what the old receipt
    // paid on it, less this receipt's parts.
    const QStringList bills = billsConcerned(lines);
    const std::optional<QMap<QString, QPair<Money, Money>>> found = readBills(bills, &plan);
    const QMap<QString, Money> old = oldParts();
    QMap<QString, Money> owed;
    // A bill owes its listed open amount plus the old receipt's part. Listed 80 with an old part
    // of 20 owes 100; a new part of 60 leaves 40, and a due of 150 gives 110 received.
    for (const QString& bill : bills) {
        // A bill the caller did not list is taken as it stands now.
        const Money listed = save_.listedOpen.contains(bill) ? save_.listedOpen.value(bill)
                                                             : (found ? found->value(bill).second : Money());
        owed[bill] = listed + old.value(bill);
    }
    for (const Written& w : lines) {
        if (w.advance)
            continue;
        // A bill missing from the read has a due of 0.
        const Money due = found ? found->value(w.bill).first : Money();
        owed[w.bill] -= w.line->paid;
        sql << billUpdates(w.bill, w.line->paid, due, due - owed[w.bill]);
    }
    // A bill the modify no longer settles owes again what it gave back.
    for (const QString& bill : bills) {
        // A bill only in the old receipt gets no line or paid update, only its pay state
        // recomputed from what it owes again.
        if (std::any_of(lines.begin(), lines.end(), [&](const Written& w) { return w.bill == bill; }))
            continue;
        const Money due = found ? found->value(bill).first : Money();
        sql << side_.payStateSql(bill, due.toSqlText(), (due - owed[bill]).toSqlText());
    }
    // Records each bill's expected open amount in bills order, which check compares against and
    // the refusal follows.
    for (const QString& bill : bills)
        plan.owedAfter << qMakePair(bill, owed.value(bill));
    // The set-off comes last and reads the advance rows as they stand when statements runs.
    sql << advanceSetOff(plan);
    return sql;
}

TDBVar::BillSaveRefusal Builder::check(const QString& number, const Plan& plan) const {
    // A failed read during statements refuses the save as an error before anything is compared.
    if (!plan.readError.isEmpty())
        return TDBVar::BillSaveRefusal(plan.readError, ui::BoxKind::Error);
    QStringList bills;
    for (const auto& [bill, owed] : plan.owedAfter)
        bills << bill;
    // A fresh Plan catches the error of this second read without touching the builder's plan.
    Plan reading;
    const std::optional<QMap<QString, QPair<Money, Money>>> found = readBills(bills, &reading);
    if (!found)
        return TDBVar::BillSaveRefusal(reading.readError, ui::BoxKind::Error);
    for (const auto& [bill, owed] : plan.owedAfter)
        if (!found->contains(bill) || found->value(bill).second != owed)
            return TDBVar::BillSaveRefusal(BillChangedText(bill));
    if (plan.advanceShort)
        return TDBVar::BillSaveRefusal(side_.advanceShort);
    // Without advance rows taken or written there is nothing left to check.
    if (plan.advanceRowsTaken.isEmpty() && !plan.advanceWritten)
        return {};
    // The rows checked are the ones this receipt wrote under its number plus those the set-off
    // adjusted.
    QString rows = side_.lineHead + "=" + q(number);
    if (!plan.advanceRowsTaken.isEmpty())
        rows += " or " + side_.lineNo + " in (" + quotedList(plan.advanceRowsTaken) + ")";
    // One row is enough to refuse: any checked advance row whose used part exceeds its paid amount
    // or is negative.
    const QString overUsed = "select " + TSQLLang.FirstRowsWord + " 1 " + side_.lineNo + " from " +
                             side_.lineTable + " where " + unitIs() + " and " + side_.lineKind + "=" +
                             QString::number(side_.advanceKind) + " and " + side_.linePartner + "=" +
                             q(head_.partner) + " and (" + rows + ") and " + "(" +
                             exact("coalesce(" + side_.lineRidAmount + ",0)") + ">" + exact(side_.linePaid) +
                             " or " + side_.lineRidAmount + "<0)";
    QString error;
    const std::optional<QList<QStringList>> over = reader_(overUsed, &error);
    if (!over)
        return TDBVar::BillSaveRefusal(error.isEmpty() ? overUsed : error, ui::BoxKind::Error);
    if (!over->isEmpty())
        return TDBVar::BillSaveRefusal(side_.advanceShort);
    return {};
}

// An empty reader falls back to the default connection's reader.
SettlementReader sharedReader(const SettlementReader& reader) {
    return reader ? reader : ConnectionReader();
}

} // namespace

// Sums paid minus used over the partner's advance rows in the unit: the advance balance still
// available.
QString AdvanceBalanceSql(const SettlementSide& side, const QString& unit, const QString& partner) {
    return "select sum(" + side.linePaid + "-" + side.lineRidAmount + ") from " + side.lineTable +
           " where ComUnit_ID=" + q(unit) + " and " + side.lineKind + "=" +
           QString::number(side.advanceKind) + " and " + side.linePartner + "=" + q(partner) + " ";
}

// The column order is fixed: bill, date, due, paid, Owe_Amt, Input_Man, then the seller where the
// side has one. ListOpenBills reads them by position.
QString OpenBillsSql(const SettlementSide& side, const QString& unit, const QString& partner) {
    QString columns = "a." + side.billNo + ",a." + side.billDate + ",a." + side.billDue + ",a." +
                      side.billPaid + ",(a." + side.billDue + "-a." + side.billPaid +
                      ") as Owe_Amt,a.Input_Man";
    if (!side.billSeller.isEmpty())
        columns += ",a." + side.billSeller;
    // Compared at four decimals: parts that add up in floating point leave
    // no bill open by a rounding error.
    return " select " + columns + " from " + side.billTable + " a  where 1=1  and a." + side.billFirstRow +
           " and " + exact("a." + side.billDue) + "<>" + exact("a." + side.billPaid) + " and " +
           TDBVar::UnitColumn("a.") + "=" + q(unit) + " and a." + side.billPartner + "=" + q(partner) + " ";
}

// An empty result gives an empty string rather than no value; only a failed read returns nothing
// and sets error.
std::optional<QString> ReadOneValue(const SettlementReader& reader, const QString& sql, QString& error) {
    QString message;
    const auto rows = reader(sql, &message);
    if (!rows) {
        error = message.isEmpty() ? sql : message;
        return std::nullopt;
    }
    return rows->isEmpty() ? QString() : rows->first().value(0).trimmed();
}

// Null counts as 0, and the value is rounded to two places through four: 12.3449 gives 12.34.
QString CentSql(const QString& column) {
    return "cast(round(cast(coalesce(" + column + ",0) as numeric(18,4)),2) as numeric(18,2))";
}

SettlementReader ConnectionReader(const QString& connectionName) {
    return [connectionName](const QString& sql, QString* error) -> std::optional<QList<QStringList>> {
        // An empty name uses the state's connection; a named one is fetched without being opened.
        QSqlDatabase connection = connectionName.isEmpty() ? TMVars::state().Connection
                                                           : QSqlDatabase::database(connectionName, false);
        QSqlQuery query(connection);
        // Forward-only lets the driver hand over rows once without caching them for scrolling
        // back.
        query.setForwardOnly(true);
        const auto failed = [&query, error]() -> std::optional<QList<QStringList>> {
            if (error)
                *error = db::errorText(query.lastError());
            return std::nullopt;
        };
        if (!query.exec(sql))
            return failed();
        // The record's shape is asked once: the driver describes the
        // statement again on every call, and a report reads many rows.
        const int columns = query.record().count();
        QList<QStringList> rows;
        while (query.next()) {
            QStringList row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i) {
                const QVariant value = query.value(i);
                // Doubles are written with four fixed decimals, so 0.1 arrives as "0.1000" for
                // Money::fromText rather than as a long float text; other values use toString().
                row << (value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'f', 4)
                                                            : value.toString());
            }
            rows << row;
        }
        // An error during fetching is reported like a failed exec, so a partial result is never
        // returned.
        if (query.lastError().isValid())
            return failed();
        return rows;
    };
}

std::optional<QList<OpenBill>> ListOpenBills(const SettlementSide& side, const QString& unit,
                                             const QString& partner, const SettlementReader& reader) {
    // The reader's message is not asked for: a failure only yields no list.
    const std::optional<QList<QStringList>> rows =
        sharedReader(reader)(OpenBillsSql(side, unit, partner), nullptr);
    if (!rows)
        return std::nullopt;
    QList<OpenBill> bills;
    for (const QStringList& row : *rows) {
        OpenBill bill;
        bill.billNo = row.value(0).trimmed();
        // The date keeps its first ten characters; the seller column is absent on the supplier
        // side and reads as empty.
        bill.date = row.value(1).left(10);
        bill.open = Money::fromText(row.value(4));
        bill.inputMan = row.value(5).trimmed();
        bill.seller = row.value(6).trimmed();
        bills << bill;
    }
    return bills;
}

QMap<QString, Money> OwedAmounts(const SettlementSide& side, const QString& unit, const QStringList& bills,
                                 const SettlementReader& reader) {
    QMap<QString, Money> owed;
    const SettlementReader read = sharedReader(reader);
    // Reads in the same chunks as readBills; a failed chunk is skipped, so its bills are simply
    // missing from the result.
    for (qsizetype start = 0; start < bills.size(); start += billsPerRead) {
        const std::optional<QList<QStringList>> rows = read(
            "select " + side.billNo + "," + exact(side.billDue + "-" + side.billPaid) + " from " +
                side.billTable + " where " + side.billFirstRow + " and " + TDBVar::UnitColumn() + "=" +
                q(unit) + " and " + side.billNo + " in (" + quotedList(bills.mid(start, billsPerRead)) + ")",
            nullptr);
        for (const QStringList& row : rows.value_or(QList<QStringList>()))
            owed[row.value(0).trimmed()] = Money::fromText(row.value(1));
    }
    return owed;
}

TDBVar::BillSaveRequest BuildSettlementSaveRequest(const SettlementSave& save,
                                                   const SettlementReader& reader) {
    // The builder refers to the save, which must live as long as the request.
    auto kept = std::make_shared<SettlementSave>(save);
    auto builder = std::make_shared<Builder>(*kept, sharedReader(reader));
    auto plan = std::make_shared<Plan>();
    TDBVar::BillSaveRequest request;
    request.unitId = save.head.unit;
    // A modify keeps its old number; only a new receipt needs the statement that draws one.
    if (save.modified)
        request.modifyNumber = save.modified->number;
    else
        request.numberStatement = builder->numberStatement();
    request.statements = [builder, plan, kept](const QString& number) {
        return builder->statements(number, *plan);
    };
    request.check = [builder, plan, kept](const QString& number) { return builder->check(number, *plan); };
    return request;
}

bool SaveSettlement(const SettlementSave& save, TDBVar::BillSaveRefusal* refusal) {
    // Uses the default connection's reader.
    return TDBVar::SaveBill(BuildSettlementSaveRequest(save), refusal);
}

} // namespace finance
