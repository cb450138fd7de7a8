/*
 * Holds the money arithmetic and SQL behind income entry: reading a client's ledger rows and
 * advance rows from aShouldGet, choosing the columns and totals each kind shows, offsetting
 * receipts against advances, and building the save. BuildIncomeSaveRequest hands TDBVar::SaveBill
 * two lambdas that share one copy of the entry and one IncomePlan. The statements lambda first
 * checks whether the rows as read are still unchanged, by a query on Firebird or by a
 * temporary-table flag at the head of the SQL Server batch. It then updates saved rows, inserts
 * new ones, recomputes the bill's received total and adds the new use of advances. The check
 * lambda runs after the batch and refuses the save if the rows were stale or an advance was used
 * beyond what it received.
 */
#include "finance/SupplierGet/SupplierGetSql.h"

#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/text/PinyinInitials.h"
#include "documents/Lookups.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"

#include <QMap>

#include <algorithm>
#include <memory>

namespace finance {

namespace {

QString quoted(const QString& value) {
    return db::quote(value);
}

// Rounds to the cent before quoting, so every amount is written as quoted text with at most two
// decimals.
QString centText(Money amount) {
    return quoted(ToCent(amount).toSqlText());
}

QString terminator() {
    return TSQLLang.StmtSeparator;
}

// The cast makes UnchangedRowsSql compare numbers rather than strings, so '5.00' and '5.0' match.
QString centValue(Money amount) {
    return "cast(" + quoted(ToCent(amount).toSqlText()) + " as numeric(18,2))";
}

// The columns the window reads of a row, in IncomeRowOfRead's order.
const QString readColumns = QStringLiteral(
    "GetOrder_ID,sGet_Date,sGet_Amt,sReal_Amt,Rid_Amt,RidMark,ComeNo,GetCheQue_No,HandleMan,GetRemark");

// Trimmed, so an id read with padding such as "1  " still counts as the business kind.
bool isBusiness(const QString& kindId) {
    return kindId.trimmed() == "1";
}

} // namespace

// A receivable kind is known only by its name containing 应收; the kind id plays no part.
bool IsReceivableKind(const QString& kindName) {
    return kindName.contains(QStringLiteral("应收"));
}

// Date, invoice, handler and remark always show. A receivable name shows the due column and sum.
// Any other kind shows received; kind "4" adds offset and balance, and kind "1" adds the owed sum
// and, if markShown, the mark column. billPanel follows the id alone, even for a receivable name.
IncomeLayout LayoutOfKind(const QString& kindId, const QString& kindName, bool markShown) {
    IncomeLayout layout;
    const QString kind = kindId.trimmed();
    for (int column : {icDate, icInvoice, icHandler, icRemark})
        layout.column[column] = true;
    if (IsReceivableKind(kindName)) {
        layout.column[icDue] = true;
        layout.dueSum = true;
    } else {
        layout.column[icReceived] = true;
        layout.receivedSum = true;
        layout.owedSum = kind == "1";
        layout.offsetSum = kind == "4";
        layout.column[icOffset] = layout.column[icBalance] = kind == "4";
        layout.column[icRidMark] = kind == "1" && markShown;
    }
    layout.billPanel = kind == "1";
    return layout;
}

// Returns -1 for an index out of range or a hidden column; columns up to icNo show whatever the
// layout says. Money columns get 70, balance and mark 65, the number 24, the date 80, the others
// 90.
int IncomeColumnWidth(const IncomeLayout& layout, int column) {
    if (column < 0 || column >= icColumnCount || (column > icNo && !layout.column[column]))
        return -1;
    switch (column) {
    case icDue:
    case icReceived:
    case icOffset:
        return 70;
    case icBalance:
    case icRidMark:
        return 65;
    case icNo:
        return 24;
    case icDate:
        return 80;
    default:
        return 90;
    }
}

// Rows that do not take part add nothing. Owed is the bill's due less all receipts: due 500 with
// receipts 200 and 100 gives 200, and an overpaid bill gives a negative figure.
IncomeTotals IncomeTotalsOf(const QList<IncomeRow>& rows, Money billDue) {
    IncomeTotals totals;
    for (const IncomeRow& row : rows) {
        if (!row.takesPart())
            continue;
        totals.due += row.due;
        totals.received += row.received;
        totals.offset += row.offset;
        totals.balance += row.balance();
    }
    totals.owed = billDue - totals.received;
    return totals;
}

// Balance is total received less total used, e.g. 300 received and 120 used leaves 180.
AdvanceTotals AdvanceTotalsOf(const QList<AdvanceRow>& rows) {
    AdvanceTotals totals;
    for (const AdvanceRow& row : rows) {
        totals.received += row.received;
        totals.used += row.used;
    }
    totals.balance = totals.received - totals.used;
    return totals;
}

// gridRow counts from 1. For the business kind only the first grid row carries the bill's due, so
// the due is recorded once per bill; receivable kinds keep each row's own due, and other kinds
// record none.
Money ReceivableOf(const QString& kindId, const QString& kindName, int gridRow, Money billDue, Money rowDue) {
    if (isBusiness(kindId))
        return gridRow == 1 ? billDue : Money();
    if (IsReceivableKind(kindName))
        return rowDue;
    return Money();
}

// Takes from each advance in order up to its balance, counting a negative balance as zero, and
// stops once the amount is placed or at the first unsaved advance. Balances 50 and 80 with 100 to
// place: the first gains 50, the second 50, and 0 is returned; any amount left over is returned.
Money SpreadOffset(QList<AdvanceRow>& advances, Money amount) {
    for (AdvanceRow& row : advances) {
        if (amount <= Money())
            break;
        if (row.savedNo <= 0)
            break;
        const Money part = std::min(std::max(row.balance(), Money()), amount);
        row.used += part;
        amount -= part;
    }
    return amount;
}

// Checked in this order: a row not taking part, a zero receipt, then a row already marked "Y".
OffsetOutcome OffsetRefusal(const IncomeRow& row) {
    if (!row.takesPart())
        return OffsetOutcome::NoDate;
    if (row.received.isZero())
        return OffsetOutcome::NoAmount;
    if (row.ridMark.trimmed() == "Y")
        return OffsetOutcome::AlreadyMarked;
    return OffsetOutcome::Offset;
}

// The row is marked "Y" first. If the advances hold less than the receipt, the receipt is cut to
// their balance and Capped is returned: a receipt of 300 against a balance of 180 becomes 180, and
// against a negative balance becomes 0.
OffsetOutcome OffsetFromAdvances(IncomeRow& row, QList<AdvanceRow>& advances) {
    const OffsetOutcome refusal = OffsetRefusal(row);
    if (refusal != OffsetOutcome::Offset)
        return refusal;
    row.ridMark = QStringLiteral("Y");
    OffsetOutcome outcome = OffsetOutcome::Offset;
    const Money balance = AdvanceTotalsOf(advances).balance;
    if (balance < row.received) {
        row.received = std::max(balance, Money());
        outcome = OffsetOutcome::Capped;
    }
    SpreadOffset(advances, row.received);
    return outcome;
}

// Usage is reset to the amounts as read, then the receipts of rows marked "Y" now but not when
// read are spread again. Rows already marked when read are skipped, since their offset is already
// in usedLoaded. Returns what could not be placed.
Money RespreadOffsets(const QList<IncomeRow>& rows, QList<AdvanceRow>& advances) {
    for (AdvanceRow& advance : advances)
        advance.used = advance.usedLoaded;
    Money offset;
    for (const IncomeRow& row : rows) {
        const bool readMarked = row.loaded && row.loaded->ridMark.trimmed() == "Y";
        if (row.takesPart() && row.ridMark.trimmed() == "Y" && !readMarked)
            offset += row.received;
    }
    // Spreading the sum leaves each advance as the offsets one by one did:
    // each is used up before the next.
    return SpreadOffset(advances, offset);
}

// Money counts ten-thousandths, and integer division truncates toward zero, so adding a signed
// half rounds half away from zero. 12.345 is 123450 units, plus 50 gives 123500, which is 12.35;
// -12.345 gives -12.35, and 12.3449 gives 12.34.
Money ToCent(Money amount) {
    const qint64 units = amount.units();
    const qint64 step = 100; // ten-thousandths in a cent
    const qint64 half = units >= 0 ? step / 2 : -step / 2;
    return Money::fromUnits((units + half) / step * step);
}

QString EarnTypeNameSql(const QString& kindId) {
    return " select EarnType_Name from cEarnType where EarnType_ID=" + quoted(kindId) + " ";
}

QString IncomeClientNameSql(const QString& clientId, const QString& unit) {
    return " select Client_Name from aClient where Client_ID=" + quoted(clientId) +
           " and ComUnit_ID=" + quoted(unit) + " ";
}

QString IncomeSellerSql(const QString& billNo, const QString& unit) {
    return "select Co_Seller from aOutMemo where OutBase_No=" + quoted(billNo) +
           " and ComUnit_ID=" + quoted(unit) + " ";
}

// extra goes before the ordering, e.g. BillOfIncomeCondition to keep one bill's rows; columns come
// back in readColumns order.
QString LoadReceiptRowsSql(const QString& unit, const QString& clientId, const QString& kindId,
                           const QString& extra) {
    return " select " + readColumns + " from aShouldGet where ComUnit_ID=" + quoted(unit) +
           " and Get_ComName=" + quoted(clientId) + " and EarnType_ID=" + quoted(kindId) + " " + extra +
           " order by GetOrder_ID";
}

// Advances are kind '4' rows whose received amount differs from their offset amount, i.e. not yet
// offset in full, in ledger order, which is the order SpreadOffset uses them.
QString LoadAdvanceRowsSql(const QString& unit, const QString& clientId) {
    return " select " + readColumns + " from aShouldGet where ComUnit_ID=" + quoted(unit) +
           " and Get_ComName=" + quoted(clientId) +
           " and EarnType_ID='4' and sReal_Amt<>Rid_Amt  order by GetOrder_ID";
}

QString BillOfIncomeCondition(const QString& billNo) {
    return " and OutListNo=" + quoted(billNo) + " ";
}

QString LenderCountSql(const QString& clientName, const QString& unit) {
    return " select count(*) from cSupplierCom where SupplierCom_Name=" + quoted(clientName) +
           " and ComUnit_ID=" + quoted(unit) + " ";
}

// SQL Server prepends NextSupplierIdSql, which supplies @NewNo for the insert. Firebird passes
// positional arguments to P_CSUPPLIERCOM, so the order of the list must match the procedure's
// parameters.
QString LenderSupplierSql(const QString& unit, const QString& clientId, const QString& clientName,
                          const QString& entryDate) {
    const QString abbr = TMVars::MakeAbbreviation(clientName);
    if (!IsFirebird())
        return TDBVar::NextSupplierIdSql(false) +
               "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name,Supplier_Level,S_Abbr,"
               "SupplySelf_ID,Input_Man,Code_Status) values(" +
               quoted(unit) + ",@NewNo," + quoted(clientName) + ",'03'," + quoted(abbr) + "," +
               quoted(clientId) + ",'借入款项','使用')";
    const QString empty = quoted(QString());
    const QString noDate = quoted(TSQLLang.EmptyDate);
    QStringList a;
    a << "'A'" << quoted(unit) << empty << quoted(clientName) << "0" << quoted(abbr);
    for (int i = 0; i < 12; ++i) // LINKMAN_NAME .. WEBADDR
        a << empty;
    a << "0" << empty << empty << noDate << empty << quoted(QStringLiteral("借入款项")) << quoted(entryDate)
      << empty << "0"
      << "'03'" << empty << empty << "'0'"
      << "'0'" << quoted(clientId) << noDate << noDate << noDate << empty << noDate;
    return " EXECUTE PROCEDURE P_CSUPPLIERCOM(" + a.join(", ") + ");";
}

// Indices follow readColumns: 0 id, 1 date, 2 due, 3 received, 4 offset, 5 mark, 6 ComeNo as the
// head number, 7 invoice, 8 handler, 9 remark. The date keeps its first ten characters, and loaded
// keeps the values as read for the stale check.
IncomeRow IncomeRowOfRead(const QStringList& v, const QString& defaultDate) {
    const auto value = [&v](int i) { return v.value(i).trimmed(); };
    IncomeRow row;
    row.savedNo = value(0).toInt();
    row.headNo = value(6).toInt();
    IncomeLoaded loaded;
    loaded.date = value(1).left(10);
    loaded.due = Money::fromText(value(2));
    loaded.received = Money::fromText(value(3));
    loaded.offset = Money::fromText(value(4));
    loaded.ridMark = value(5);
    row.due = loaded.due;
    row.received = loaded.received;
    row.offset = loaded.offset;
    row.ridMark = loaded.ridMark;
    // Whole numbers, as the window always compared them.
    const bool nothingReceived = loaded.received.units() / 10000 == 0;
    // A row with a due and nothing received gets the default date. Due 500.00 with 0.40 received:
    // 4000 units divided by 10000 is 0, so it counts as nothing received and takes the default
    // date.
    row.date = nothingReceived && loaded.due.units() / 10000 != 0 ? defaultDate : loaded.date;
    row.invoice = value(7);
    row.handler = value(8);
    row.remark = value(9);
    row.loaded = loaded;
    return row;
}

// Uses the given reader, or the connection's when it is empty. Returns nullopt on a failed read
// and an empty list when no rows match.
std::optional<QList<IncomeRow>> ReadIncomeRows(const QString& sql, const QString& defaultDate,
                                               const SettlementReader& reader) {
    const auto read = (reader ? reader : ConnectionReader())(sql, nullptr);
    if (!read)
        return std::nullopt;
    QList<IncomeRow> rows;
    for (const QStringList& values : *read)
        rows << IncomeRowOfRead(values, defaultDate);
    return rows;
}

// Read with no default date; used and usedLoaded both start at Rid_Amt, so their later difference
// is exactly what this entry adds.
std::optional<QList<AdvanceRow>> ReadAdvanceRows(const QString& unit, const QString& clientId,
                                                 const SettlementReader& reader) {
    const auto read = (reader ? reader : ConnectionReader())(LoadAdvanceRowsSql(unit, clientId), nullptr);
    if (!read)
        return std::nullopt;
    QList<AdvanceRow> rows;
    for (const QStringList& values : *read) {
        const IncomeRow row = IncomeRowOfRead(values, {});
        AdvanceRow a;
        a.savedNo = row.savedNo;
        a.date = row.loaded->date;
        a.received = row.loaded->received;
        a.used = a.usedLoaded = row.loaded->offset;
        a.invoice = row.invoice;
        a.handler = row.handler;
        a.remark = row.remark;
        rows << a;
    }
    return rows;
}

namespace {

// Keyed by unit and GetOrder_ID. Rid_Amt is written as read, so the row's offset changes only
// through its mark. A receipt head's line leaves sGet_Amt, the mark, Rid_Amt and sReal_Amt
// untouched; the date, remark, client, seller, invoice, kind and handler are always rewritten.
QString savedRowUpdate(const IncomeSave& save, const IncomeRow& row, Money g) {
    const bool receivable = IsReceivableKind(save.kindName);
    QString sql = " update aShouldGet set sGet_Date = " + quoted(row.date);
    // A receipt head's line keeps the amounts its head was saved with.
    if (!row.headLine()) {
        if (receivable)
            sql += ",sGet_Amt = " + centText(g);
        sql += ",RidMark = " + quoted(row.ridMark) +
               ",Rid_Amt = " + centText(row.loaded ? row.loaded->offset : row.offset);
    }
    sql += ",GetRemark = " + quoted(row.remark) + ",Get_ComName = " + quoted(save.clientId) +
           ",Cs_Seller = " + quoted(save.seller) + ",GetCheQue_No = " + quoted(row.invoice) +
           ",EarnType_ID = " + quoted(save.kindId);
    if (!row.headLine())
        sql += ",sReal_Amt=" + centText(row.received);
    return sql + ",  HandleMan = " + quoted(row.handler) + " where ComUnit_ID=" + quoted(save.unit) +
           " and GetOrder_ID=" + QString::number(row.savedNo) + terminator();
}

// With no bill number the row records "-1". On SQL Server the next GetOrder_ID is the unit's
// largest plus one, or 1 for an empty ledger, held in @List_No, which IncomeSaveStatements
// declares before the inserts. New rows start with Rid_Amt 0.
QString newRowInsert(const IncomeSave& save, const IncomeRow& row, Money g) {
    const QString bill = save.billNo.trimmed().isEmpty() ? QStringLiteral("-1") : save.billNo.trimmed();
    // A receivable is owed, not received.
    const Money received = IsReceivableKind(save.kindName) ? Money() : row.received;
    if (IsFirebird())
        return " EXECUTE PROCEDURE P_ASHOULDGET('A', " + quoted(save.unit) + ", 0, " +
               quoted(save.clientId.trimmed()) + ", " + quoted(row.invoice) + "," + quoted(row.date) + ", " +
               centText(g) + "," + quoted(row.remark) + "," + quoted(save.kindId) + ", " +
               centText(received) + "," + quoted(row.handler) + "," + quoted(save.operatorName) + "," +
               quoted(save.entryDate) + "," + quoted(bill) + ", 0, " + quoted(row.ridMark) + ", -1," +
               quoted(save.seller) + ");";
    return " select @List_No=max(GetOrder_ID)+1 from aShouldGet where ComUnit_ID=" + quoted(save.unit) +
           "  " +
           " if (@List_No is NULL) select @List_No=1  insert into aShouldGet(ComUnit_ID,GetOrder_ID,"
           "Get_ComName,GetCheQue_No,sGet_Date,sGet_Amt,GetRemark,EarnType_ID,sReal_Amt,HandleMan,Input_Man,"
           "Input_Date,OutListNo,RidMark,Rid_Amt,Cs_Seller)  values(" +
           quoted(save.unit) + ",@List_No," + quoted(save.clientId.trimmed()) + "," + quoted(row.invoice) +
           "," + quoted(row.date) + "," + centText(g) + "," + quoted(row.remark) + "," + quoted(save.kindId) +
           "," + centText(received) + "," + quoted(row.handler) + "," + quoted(save.operatorName) + "," +
           quoted(save.entryDate) + "," + quoted(bill) + "," + quoted(row.ridMark) + ",0," +
           quoted(save.seller) + ")";
}

// The bill's received total is the money recorded against it, read after
// this save's writes, so a receipt saved meanwhile elsewhere stays counted.
QStringList billTotalStatements(const IncomeSave& save) {
    // The first update sets the bill's received total to the sum of its kind-1 receipts, at cents.
    // The second reads that new total from row 1, so it must follow. Due 500 gives state 0 when
    // 200 is received, 5 when nothing is, and 1 when 500 is, unless the mode is already other than
    // 0 or 5. The mode update covers every row of the bill, not only row 1.
    const QString bill = quoted(save.billNo.trimmed());
    const QString unit = quoted(save.unit);
    const QString sum = "(select cast(round(coalesce(sum(cast(sReal_Amt as numeric(18,4))),0),2) as "
                        "numeric(18,2)) from aShouldGet where ComUnit_ID=" +
                        unit + " and EarnType_ID=1 and OutListNo=" + bill + ")";
    const QString first =
        " from aOutMemo f where f.OutBase_No=" + bill + " and f.ComUnit_ID=" + unit + " and f.RowNo=1";
    const QString received = CentSql("f.OReal_Amt");
    const QString due = CentSql("f.OShould_Amt");
    // MakeOutBillPayStateSql's rules: part paid 0, nothing received 5,
    // paid in full 1 unless the bill carries another mode.
    const QString state = "(select case when " + received + "<>" + due + " and " + received +
                          "<>0 then 0 when " + received + "=0 then 5 else 1 end" + first + ")";
    return {" update aOutMemo set OReal_Amt=" + sum + " where OutBase_No =" + bill +
                " and ComUnit_ID=" + unit + " and RowNo=1 " + terminator(),
            " update aOutMemo set AmtMode_ID=case " + state +
                " when 0 then 0 when 5 then 5 else (case when AmtMode_ID=0 or AmtMode_ID=5 then 1 else "
                "AmtMode_ID end) end where OutBase_No =" +
                bill + " and " + TDBVar::UnitColumn() + "=" + unit + terminator()};
}

// This entry's offsets are added to what the advance rows have used by
// now: an advance used meanwhile elsewhere stays used.
QStringList advanceOffsetStatements(const IncomeSave& save) {
    // Only the business kind touches advances. An advance read with 100 used and now at 160 gets
    // 60 added to whatever Rid_Amt holds at save time.
    QStringList sql;
    if (!isBusiness(save.kindId))
        return sql;
    for (const AdvanceRow& row : save.advances) {
        const Money added = row.used - row.usedLoaded;
        if (row.savedNo <= 0 || added.isZero())
            continue;
        sql << " update aShouldGet set Rid_Amt=cast(coalesce(Rid_Amt,0) as numeric(18,4))+cast(" +
                   centText(added) + " as numeric(18,4)) where ComUnit_ID=" + quoted(save.unit) +
                   " and Get_ComName=" + quoted(save.clientId) +
                   " and EarnType_ID='4' and GetOrder_ID=" + QString::number(row.savedNo) + " " +
                   terminator();
    }
    return sql;
}

// The ids of the saved advances this entry changes, which checkIncome tests for overuse after the
// batch.
QStringList touchedAdvances(const IncomeSave& save) {
    QStringList rows;
    if (!isBusiness(save.kindId))
        return rows;
    for (const AdvanceRow& row : save.advances)
        if (row.savedNo > 0 && row.used != row.usedLoaded)
            rows << QString::number(row.savedNo);
    return rows;
}

// SQL Server: the batch compares the saved rows at its head, before its
// writes, and leaves the outcome to the check, which runs after the batch on
// the same connection: a session's temporary table outlives the batch, and a
// rollback takes it away with the rest.
const QString staleTable = QStringLiteral("#IncomeStale");

// Stale is 1 when fewer rows than expected still match how they were read, and 0 when no rows are
// compared. A table left from an earlier save in the same session is dropped first.
QString sqlServerStaleFlag(const IncomeSave& save) {
    int expected = 0;
    const QString unchanged = UnchangedRowsSql(save, &expected);
    const QString stale = unchanged.isEmpty() ? QStringLiteral("0")
                                              : "case when (" + unchanged + ")<>" +
                                                    QString::number(expected) + " then 1 else 0 end";
    return " if object_id('tempdb.." + staleTable + "') is not null drop table " + staleTable + "  select " +
           stale + " as Stale into " + staleTable + " ";
}

} // namespace

// One match per saved row that takes part and was read: its amounts at cents, its date as a date,
// and its mark with null counted as empty. Three rows compared with one changed elsewhere count 2,
// not the expected 3, so the save is stale. Returns empty when nothing is compared.
QString UnchangedRowsSql(const IncomeSave& save, int* expected) {
    QStringList matches;
    for (const IncomeRow& row : save.rows) {
        if (!row.saved() || !row.takesPart() || !row.loaded)
            continue;
        const IncomeLoaded& l = *row.loaded;
        const QString date = l.date.trimmed().isEmpty()
                                 ? QStringLiteral("sGet_Date is null")
                                 : "cast(sGet_Date as date)=cast(" + quoted(l.date.trimmed()) + " as date)";
        matches << "(GetOrder_ID=" + QString::number(row.savedNo) + " and " + CentSql("sGet_Amt") + "=" +
                       centValue(l.due) + " and " + CentSql("sReal_Amt") + "=" + centValue(l.received) +
                       " and " + CentSql("Rid_Amt") + "=" + centValue(l.offset) + " and " + date +
                       " and coalesce(RidMark,'')=" + quoted(l.ridMark.trimmed()) + ")";
    }
    if (expected)
        *expected = int(matches.size());
    if (matches.isEmpty())
        return {};
    return "select count(*) from aShouldGet where ComUnit_ID=" + quoted(save.unit) + " and (" +
           matches.join(" or ") + ")";
}

// A stale entry yields no statements, so nothing is written. gridRow counts every row, skipped
// ones too, so ReceivableOf's row 1 is the first grid row. On SQL Server the stale flag comes
// first, before any write, then the inserts, then the updates; on Firebird inserts stay among the
// updates in grid order. Advance offsets come last.
QStringList IncomeSaveStatements(const IncomeSave& save, bool stale) {
    if (stale)
        return {};
    QStringList inserts, main;
    int gridRow = 0;
    for (const IncomeRow& row : save.rows) {
        ++gridRow;
        if (!row.takesPart())
            continue;
        const Money g = ReceivableOf(save.kindId, save.kindName, gridRow, save.billDue, row.due);
        if (row.saved())
            main << savedRowUpdate(save, row, g);
        else if (IsFirebird())
            main << newRowInsert(save, row, g);
        else
            inserts << newRowInsert(save, row, g);
    }
    if (isBusiness(save.kindId) && !save.billNo.trimmed().isEmpty())
        main << billTotalStatements(save);
    QStringList sql;
    if (!IsFirebird()) {
        sql << sqlServerStaleFlag(save);
        if (!inserts.isEmpty())
            sql << " declare @List_No int " << inserts;
    }
    return sql << main << advanceOffsetStatements(save);
}

namespace {

// The Firebird comparison's result, set while the statements are built and read by the check;
// readError holds a failed read's message.
struct IncomePlan {
    bool stale = false;
    QString readError;
};

SettlementReader readerOr(const SettlementReader& reader) {
    return reader ? reader : ConnectionReader();
}

// Refuses in this order: a failed Firebird read, stale rows (on SQL Server read from the temporary
// table), then any touched advance whose offset now exceeds its receipt. An empty refusal lets the
// save stand.
TDBVar::BillSaveRefusal checkIncome(const IncomeSave& save, const SettlementReader& reader,
                                    const IncomePlan& plan) {
    if (!plan.readError.isEmpty())
        return TDBVar::BillSaveRefusal(plan.readError, ui::BoxKind::Error);
    QString error;
    bool stale = plan.stale;
    if (!IsFirebird()) {
        const auto flag = ReadOneValue(reader, "select Stale from " + staleTable, error);
        if (!flag)
            return TDBVar::BillSaveRefusal(error, ui::BoxKind::Error);
        stale = *flag == "1";
    }
    if (stale)
        return TDBVar::BillSaveRefusal(IncomeChangedText);
    const QStringList advances = touchedAdvances(save);
    if (advances.isEmpty())
        return {};
    const auto over = ReadOneValue(reader,
                                   "select count(*) from aShouldGet where ComUnit_ID=" + quoted(save.unit) +
                                       " and EarnType_ID=4 and GetOrder_ID in (" + advances.join(',') +
                                       ") and " + CentSql("Rid_Amt") + ">" + CentSql("sReal_Amt"),
                                   error);
    if (!over)
        return TDBVar::BillSaveRefusal(error, ui::BoxKind::Error);
    if (over->toInt() > 0)
        return TDBVar::BillSaveRefusal(IncomeAdvanceShortText);
    return {};
}

} // namespace

// The entry is copied into a shared pointer, so both lambdas keep it after the caller's object is
// gone; the plan carries the Firebird comparison from the statements to the check.
TDBVar::BillSaveRequest BuildIncomeSaveRequest(const IncomeSave& save, const SettlementReader& reader) {
    auto kept = std::make_shared<IncomeSave>(save);
    auto plan = std::make_shared<IncomePlan>();
    const SettlementReader read = readerOr(reader);
    TDBVar::BillSaveRequest request;
    request.unitId = save.unit;
    // Firebird builds the statements under the lock: the saved rows are
    // compared there, before anything is written.
    request.statements = [kept, plan, read](const QString&) {
        *plan = IncomePlan();
        if (IsFirebird()) {
            int expected = 0;
            const QString unchanged = UnchangedRowsSql(*kept, &expected);
            if (!unchanged.isEmpty()) {
                const auto count = ReadOneValue(read, unchanged, plan->readError);
                // A count that cannot be read counts as stale as well, and its error is reported
                // by the check.
                plan->stale = !count || count->toInt() != expected;
            }
        }
        return IncomeSaveStatements(*kept, plan->stale);
    };
    request.check = [kept, plan, read](const QString&) { return checkIncome(*kept, read, *plan); };
    return request;
}

// No reader is passed, so both lambdas read through the connection.
bool SaveIncome(const IncomeSave& save, TDBVar::BillSaveRefusal* refusal) {
    return TDBVar::SaveBill(BuildIncomeSaveRequest(save), refusal);
}

} // namespace finance
