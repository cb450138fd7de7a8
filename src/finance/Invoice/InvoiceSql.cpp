/*
 * Builds the two sides and the text and money rules behind the invoice entry window. These cover
 * the SQL that reads a line and its entries, the checks on grid rows, the invoice state worked out
 * from quantities, and the statements that store entries. An InvoiceSide names every table, key
 * and caption that differs between sales and purchase, and each SQL builder reaches it through an
 * InvoiceLineKey. BuildInvoiceSaveRequest wraps a save in a request whose statements and check
 * share a plan. On other servers one batch guards against changed entries; on Firebird the entries
 * are read back and compared first.
 */
#include "finance/Invoice/InvoiceSql.h"

#include "core/controls/DateCompletion.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "core/text/Money.h"
#include "platform/db/SqlText.h"
#include "platform/text/Gbk.h"

#include <QMap>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace finance {

namespace {

// The two sides differ only in these values. returnKind is the kind ID that makes ReturnLine true,
// and the text fields supply the captions and messages.
InvoiceSide makeSales() {
    InvoiceSide s;
    s.sales = true;
    s.right = "WQ";
    s.entryTable = "aSaleInvoice";
    s.lineTable = "aOutMemo";
    s.lineView = "V_aOutMemo";
    s.lineKey = "Order_ID";
    s.billKey = "OutBase_No";
    s.quantity = "PerOut_Num";
    s.kindId = "oBillType_ID";
    s.kindName = "oBillType_Name";
    s.returnKind = "4";
    s.defaultTitle = "出库单";
    s.billCaption = "出库单号：";
    s.quantityCaption = "出库数量：";
    s.priceCaption = "出库单价：";
    s.amountCaption = "出库金额：";
    s.moneyWord = "回款";
    s.overQuantityText = "开票总数不能大于出库数量";
    s.emptyBillText = "出库单号为空时不能开票！";
    return s;
}

InvoiceSide makePurchase() {
    InvoiceSide s;
    s.sales = false;
    s.right = "Y2";
    s.entryTable = "aBuyInvoice";
    s.lineTable = "aAuditor";
    s.lineView = "V_aAuditor";
    s.lineKey = "List_No";
    s.billKey = "InWare_No";
    s.quantity = "In_Num";
    s.kindId = "iBillType_ID";
    s.kindName = "iBillType_Name";
    s.returnKind = "2";
    s.defaultTitle = "入库单";
    s.billCaption = "入库单号：";
    s.quantityCaption = "入库数量：";
    s.priceCaption = "入库单价：";
    s.amountCaption = "入库金额：";
    s.moneyWord = "付款";
    s.overQuantityText = "开票总数不能大于入库数量";
    s.emptyBillText = "入库单号为空时不能开票！";
    return s;
}

QString lineWhere(const InvoiceLineKey& line) {
    return " where " + line.side->lineKey + "=" + QString::number(line.lineNo) + " and " +
           line.side->billKey + "=" + db::quote(line.billNo) + " and ComUnit_ID=" + db::quote(line.unit) +
           " ";
}

TMVars::Money money(const QString& text) {
    return TMVars::Money::fromText(text);
}

// Lengths counted as the columns count them.
struct LengthRule {
    int col;
    int limit;
    QString text;
};

} // namespace

// Built once, on the first call. The reference then stays valid for the program's run, which
// InvoiceEntryForm relies on because it keeps the side by reference.
const InvoiceSide& SalesInvoiceSide() {
    static const InvoiceSide side = makeSales();
    return side;
}

const InvoiceSide& PurchaseInvoiceSide() {
    static const InvoiceSide side = makePurchase();
    return side;
}

// One title per column, starting with a blank one. Only the quantity title differs for a return
// line, and the two money titles take the side's money word.
QStringList InvoiceGridTitles(const InvoiceSide& side, bool returnLine) {
    return {QString(),
            "开票日期",
            returnLine ? "退票数量" : "开票数量",
            "    发票号    ",
            "开票人",
            "    " + side.moneyWord + "日期    ",
            " 备注 ",
            " " + side.moneyWord + "金额 ",
            "未" + side.moneyWord + "金额",
            "开票类型"};
}

// Surrounding spaces are ignored: " 12 " gives 12, while "", "1.5" or other text give no value.
std::optional<qint64> InvoiceLineNumber(const QString& text) {
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

// OpenLine reads these columns by position (state, kind ID, kind name, name, pattern, quantity),
// so reordering them breaks its line.text(n) reads.
QString InvoiceLineSql(const InvoiceLineKey& line) {
    const InvoiceSide& s = *line.side;
    return "select InvoiceState," + s.kindId + "," + s.kindName + ",Material_Name,Material_Pattern," +
           s.quantity + " from " + s.lineView + lineWhere(line);
}

// The column order matches OpenLine's entries.value(n) reads, with RowNo last at index 7. Ordering
// by RowNo keeps the grid rows in stored order.
QString InvoiceEntriesSql(const InvoiceLineKey& line) {
    return " select "
           "InVoice_Date,InVoice_Num,Sale_InVoiceNo,InVoice_Man,Back_AmtDates,InVoice_Type,Remark,RowNo "
           "from " +
           line.side->entryTable + lineWhere(line) + "order by RowNo ";
}

// OpenLine calls this for sales lines only. It always reads aOutMemo and takes a single row
// through the dialect's first-rows word.
QString InvoiceBillClientSql(const QString& unit, const QString& billNo) {
    return "select " + TSQLLang.FirstRowsWord +
           " 1 Client_ID2 from aOutMemo where OutBase_No=" + db::quote(billNo) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

QString InvoiceClientBarSql(const QString& unit, const QString& clientId) {
    return "select Client_Name,Un_Invoice from aClient where Client_ID=" + db::quote(clientId) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

QString InvoiceBarredText(const QString& clientName, const QString& clientId) {
    return clientName + "[" + clientId + "] 已被禁止开发票，只能浏览开票信息！";
}

// Gives the number of decimal places used to compare quantities: the system setting clamped to
// 0..4, or 3 when it is not a number. For example, "6" gives 4.
int InvoiceQuantityDigits() {
    bool ok = false;
    const int digits = TSysPara.DigitNumOfNum.trimmed().toInt(&ok);
    return ok ? std::clamp(digits, 0, 4) : 3;
}

// Rounds Money units half away from zero by dividing by 10^(4-digits). With digits 3 the divisor
// is 10, so 12345 gives 1235 and -12345 gives -1235; with digits 4 nothing is divided.
qint64 QuantityUnits(const QString& text, int digits) {
    const qint64 units = money(text).units();
    qint64 divisor = 1;
    for (int i = digits; i < 4; ++i)
        divisor *= 10;
    const qint64 half = divisor / 2;
    return units >= 0 ? (units + half) / divisor : -((-units + half) / divisor);
}

// Gives 'A' when the rounded invoiced total equals the line quantity, otherwise 'C' when the total
// rounds to zero, otherwise 'B'. For quantity 10: 10 gives A, 0 gives C, and 4 or 12 give B.
QChar InvoiceStateOf(const QString& quantity, const QString& invoiced) {
    const int digits = InvoiceQuantityDigits();
    const qint64 total = QuantityUnits(invoiced, digits);
    if (QuantityUnits(quantity, digits) == total)
        return 'A';
    return total == 0 ? QChar('C') : QChar('B');
}

// Both sides are compared after rounding to InvoiceQuantityDigits. A return line compares
// magnitudes, so line -5 with total -3 passes and with -6 fails. Other lines need total <=
// quantity.
bool InvoicedWithinQuantity(const QString& quantity, const QString& invoiced, bool returnLine) {
    const int digits = InvoiceQuantityDigits();
    const qint64 line = QuantityUnits(quantity, digits);
    const qint64 total = QuantityUnits(invoiced, digits);
    if (returnLine)
        return std::llabs(total) <= std::llabs(line);
    return total <= line;
}

// Rows are padded to Count cells first, so every column index below is valid. The first row must
// be dated, and later undated rows are skipped. Each dated row is checked in a fixed order and the
// first failure returns with grid row i+1; rows before it already hold their rewritten quantity
// and date.
std::optional<InvoiceRowFault> CheckInvoiceRows(const InvoiceSide& side, QList<QStringList>& rows,
                                                const QString& lineQuantity, bool returnLine) {
    using namespace InvoiceCol;
    for (QStringList& row : rows)
        while (row.size() < Count)
            row << QString();
    if (rows.isEmpty() || rows[0][Date].trimmed().isEmpty())
        return InvoiceRowFault{1, Date, InvoiceFirstDateText};
    const QList<LengthRule> lengths = {
        {InvoiceNo, 30, "发票号超长，最长30位！"},
        {BackDates, 100, side.moneyWord + "日期超长，最长100位！"},
        {Remark, 100, "备注超长，最长100位！"},
    };
    TMVars::Money total;
    for (int i = 0; i < rows.size(); ++i) {
        QStringList& row = rows[i];
        const int gridRow = i + 1;
        if (row[Date].trimmed().isEmpty())
            continue;
        const auto quantity = TMVars::Money::parse(row[Quantity]);
        // The limit is on magnitude: 9999999999999 times 10000 Money units.
        if (!quantity || std::llabs(quantity->units()) > 9999999999999LL * 10000)
            return InvoiceRowFault{gridRow, Quantity, InvoiceQuantityErrorText};
        // Quantity and date are rewritten in rows to their stored form, and the caller writes them
        // back into the grid.
        row[Quantity] = quantity->toSqlText();
        QString date = row[Date].trimmed();
        if (!TMVars::CompleteDateText(date))
            return InvoiceRowFault{gridRow, Date, TMVars::DateErrorText, ui::BoxKind::Error};
        row[Date] = date;
        for (const LengthRule& rule : lengths)
            if (text::gbkLength(row[rule.col]) > rule.limit)
                return InvoiceRowFault{gridRow, rule.col, rule.text};
        if (row[Invoicer].trimmed().isEmpty())
            return InvoiceRowFault{gridRow, Invoicer, "开票人不能为空！", ui::BoxKind::Info};
        if (text::gbkLength(row[Invoicer]) > 20)
            return InvoiceRowFault{gridRow, Invoicer, "开票人超长，最长20位！"};
        if (text::gbkLength(row[Kind]) > 20)
            return InvoiceRowFault{gridRow, Kind, "开票类型，最长20位！"};
        // A return line rejects any positive quantity; zero passes.
        if (returnLine && quantity->units() > 0)
            return InvoiceRowFault{gridRow, Quantity, InvoiceReturnPositiveText, ui::BoxKind::Info};
        total += *quantity;
    }
    // The total is checked only after every row has passed, and the fault points at the quantity
    // of row 1.
    if (!InvoicedWithinQuantity(lineQuantity, total.toSqlText(), returnLine))
        return InvoiceRowFault{1, Quantity, returnLine ? InvoiceReturnOverText : side.overQuantityText,
                               ui::BoxKind::Info};
    return std::nullopt;
}

// rowNo is the data row's position, so skipped undated rows leave gaps: dated, blank, dated give
// rowNo 1 and 3.
QList<InvoiceEntry> InvoiceEntriesOf(const QList<QStringList>& rows) {
    using namespace InvoiceCol;
    QList<InvoiceEntry> entries;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& r = rows[i];
        if (r.value(Date).trimmed().isEmpty())
            continue;
        const QString quantity = money(r.value(Quantity)).toSqlText();
        entries << InvoiceEntry{i + 1,
                                r.value(Date).trimmed(),
                                quantity,
                                r.value(InvoiceNo),
                                r.value(Invoicer),
                                r.value(BackDates),
                                r.value(Remark),
                                r.value(Kind)};
    }
    return entries;
}

QString InvoicedTotal(const QList<InvoiceEntry>& entries) {
    TMVars::Money total;
    for (const InvoiceEntry& e : entries)
        total += money(e.quantity);
    return total.toSqlText();
}

// Rolls back and raises InvoiceChangedText at severity 16 when the stored count differs from the
// loaded count, or when not all loaded (RowNo, quantity) pairs still match. With two loaded
// entries both counts must be 2. Quantities are compared as numeric(18,4).
QString InvoiceUnchangedGuardSql(const InvoiceSave& save) {
    const QString from = " from " + save.line.side->entryTable + lineWhere(save.line);
    QString sql = " if (select count(*)" + from + ")<>" + QString::number(save.loaded.size());
    if (!save.loaded.isEmpty()) {
        QStringList pairs;
        for (const LoadedInvoiceEntry& e : save.loaded)
            pairs << "(RowNo=" + QString::number(e.rowNo) +
                         " and convert(numeric(18,4),InVoice_Num)=" + money(e.quantity).toSqlText() + ")";
        sql += " or (select count(*)" + from + "and (" + pairs.join(" or ") + "))<>" +
               QString::number(save.loaded.size());
    }
    return sql + " begin rollback tran raiserror(N" + db::quote(InvoiceChangedText) + ",16,1) return end ";
}

// Replaces the line's entries whole: delete all, insert each entry, then set the line's
// InvoiceState from the line quantity and the total just inserted, so the state matches what was
// written.
QStringList InvoiceWriteStatements(const InvoiceSave& save) {
    const InvoiceSide& s = *save.line.side;
    const QString where = lineWhere(save.line);
    QStringList sql;
    sql << " delete from " + s.entryTable + where;
    for (const InvoiceEntry& e : save.entries)
        sql << "insert into " + s.entryTable + "(ComUnit_ID," + s.lineKey + ",RowNo," + s.billKey +
                   ",Material_ID,InVoice_Date,InVoice_Num,Remark,InVoice_Man,Sale_InVoiceNo,Back_AmtDates,"
                   "InVoice_Type) values(" +
                   db::quote(save.line.unit) + "," + QString::number(save.line.lineNo) + "," +
                   QString::number(e.rowNo) + "," + db::quote(save.line.billNo) + "," +
                   db::quote(save.goodsId) + "," + db::quote(e.date) + "," +
                   db::quote(money(e.quantity).toSqlText()) + "," + db::quote(e.remark) + "," +
                   db::quote(e.invoicer) + "," + db::quote(e.invoiceNo) + "," + db::quote(e.backDates) + "," +
                   db::quote(e.kind) + ")";
    const QChar state = InvoiceStateOf(save.quantity, InvoicedTotal(save.entries));
    sql << "update " + s.lineTable + " set InvoiceState=" + db::quote(QString(state)) + where;
    return sql;
}

QString InvoiceLineQuantitySql(const InvoiceLineKey& line) {
    return "select " + line.side->quantity + " from " + line.side->lineTable + lineWhere(line);
}

namespace {

// What the Firebird builder found under the lock, for the check.
struct InvoicePlan {
    bool changed = false;
    QString readError;
};

// The entries there are now are those the window read: the same rows with
// the same quantities.
bool sameEntries(const QList<QStringList>& rows, const QList<LoadedInvoiceEntry>& loaded) {
    // Column 0 is RowNo and column 1 the quantity. Duplicate row numbers in rows collapse in the
    // map, so the final size check rejects them; for example, rows 1,1 against loaded 1,2.
    if (rows.size() != loaded.size())
        return false;
    QMap<int, TMVars::Money> now;
    for (const QStringList& r : rows)
        now.insert(r.value(0).trimmed().toInt(), money(r.value(1)));
    for (const LoadedInvoiceEntry& e : loaded)
        if (!now.contains(e.rowNo) || now.value(e.rowNo) != money(e.quantity))
            return false;
    return now.size() == loaded.size();
}

} // namespace

// kept and plan are shared_ptrs, so both lambdas see one copy after this returns. In one save,
// statements must run before check, because check reads the plan that statements left. A null
// reader falls back to ConnectionReader.
TDBVar::BillSaveRequest BuildInvoiceSaveRequest(const InvoiceSave& save, const SettlementReader& reader) {
    auto kept = std::make_shared<InvoiceSave>(save);
    auto plan = std::make_shared<InvoicePlan>();
    const SettlementReader read = reader ? reader : ConnectionReader();
    TDBVar::BillSaveRequest request;
    request.unitId = save.line.unit;
    request.batchRefusals = {InvoiceChangedText};
    request.statements = [kept, plan, read](const QString&) {
        *plan = InvoicePlan();
        // The plan is reset on every run, so a retried save keeps no earlier finding. On other
        // servers the guard and the writes go out as one batch, and the guard's error text is
        // listed in batchRefusals.
        if (!IsFirebird())
            return QStringList{InvoiceUnchangedGuardSql(*kept)} + InvoiceWriteStatements(*kept);
        QString message;
        const auto rows = read(
            "select RowNo,InVoice_Num from " + kept->line.side->entryTable + lineWhere(kept->line), &message);
        // Returning no statements after a read failure or a change means nothing is written, and
        // check then reports why.
        if (!rows) {
            plan->readError = message;
            return QStringList();
        }
        if (!sameEntries(*rows, kept->loaded)) {
            plan->changed = true;
            return QStringList();
        }
        return InvoiceWriteStatements(*kept);
    };
    request.check = [kept, plan, read](const QString&) {
        if (!plan->readError.isEmpty())
            return TDBVar::BillSaveRefusal(plan->readError, ui::BoxKind::Error);
        if (plan->changed)
            return TDBVar::BillSaveRefusal(InvoiceChangedText);
        QString error;
        // The line quantity is read again: exactly one row, equal to the quantity the window read,
        // is required.
        const auto rows = read(InvoiceLineQuantitySql(kept->line), &error);
        if (!rows)
            return TDBVar::BillSaveRefusal(error.isEmpty() ? InvoiceLineQuantitySql(kept->line) : error,
                                           ui::BoxKind::Error);
        // The state written was worked out from the quantity the window read.
        if (rows->size() != 1 || money(rows->first().value(0)) != money(kept->quantity))
            return TDBVar::BillSaveRefusal(InvoiceChangedText);
        // The within-quantity rule is checked once more, against the entries being saved.
        if (!InvoicedWithinQuantity(kept->quantity, InvoicedTotal(kept->entries), kept->returnLine))
            return TDBVar::BillSaveRefusal(kept->returnLine ? InvoiceReturnOverText
                                                            : kept->line.side->overQuantityText,
                                           ui::BoxKind::Info);
        return TDBVar::BillSaveRefusal{};
    };
    return request;
}

} // namespace finance
