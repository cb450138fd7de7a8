/*
 * Turns a checked stock-in bill into the statement lists that TDBVar::SaveBill runs. It picks
 * between the Firebird form, which calls stored procedures, and the T-SQL form, which uses
 * declared variables, and between a new bill and one already stored. SaveInMemo settles the audit
 * questions first and then builds the request with BuildInMemoSaveRequest. That request's check
 * callback runs CheckInMemoStock with the bill number, and its statements callback builds the list
 * for that number. After a successful save in edit mode, InMemoLogLines supplies the changes
 * written to the operation log.
 */
#include "purchasing/InMemo/InMemoSave.h"

#include "core/ports/Messages.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/OperationLog.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/BillAuditTexts.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/Lookups.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "purchasing/InMemo/InMemoSql.h"

#include <cmath>

namespace purchasing {

namespace {

// Blank or whitespace-only text logs as 0, so a line with no old quantity reads "0->5" rather than
// "->5"; any other text is logged trimmed.
QString zeroWhenEmpty(const QString& text) {
    return text.trimmed().isEmpty() ? QStringLiteral("0") : text.trimmed();
}

QStringList newBillStatements(const InMemoBill& bill, const QList<InMemoLine>& lines, const QString& number,
                              const InMemoStamp& stamp) {
    QStringList sql;
    if (IsFirebird()) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                sql << BuildAuditorProcedureSql(bill, lines[i], number, stamp);
            if (bill.isReturn())
                sql << BuildBackNumSql(bill, lines[i], std::fabs(InMemoNumber(lines[i].In_Num)));
        }
        // On Firebird the paper, catalogue and totals statements follow every line, and the paper
        // procedure receives the real number.
        sql << BuildLinkedPaperSql(bill, 'I', number) << BuildCatalogueFillSql(bill)
            << BuildTotalsSql(bill, 'I', number, stamp);
        return sql;
    }
    // The empty number makes the paper statements refer to @NewNo. @RowNo and @List_No are
    // declared before the first BuildAuditorRowSql, which assigns both.
    sql << BuildLinkedPaperSql(bill, 'I', {}) << " declare @RowNo int,@List_No int ";
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString should = i == 0 ? TMVars::VariantToNumberText(bill.Should_Amt) : QStringLiteral("0");
        const QString real = i == 0 ? TMVars::VariantToNumberText(bill.Real_Amt) : QStringLiteral("0");
        sql << BuildAuditorRowSql(bill, lines[i], should, real, stamp);
        if (bill.isReturn())
            sql << BuildBackNumSql(bill, lines[i], std::fabs(InMemoNumber(lines[i].In_Num)));
    }
    // @List_No2 is declared because the insert branch of BuildSupplierPaySql assigns it. That
    // builder returns an empty string when the bill has no number or no payable.
    sql << " declare @List_No2 int " << BuildSupplierPaySql(bill, 'I', stamp) << BuildCatalogueFillSql(bill);
    // Builders with nothing to add give empty strings; removing them leaves only real statements.
    sql.removeAll(QString());
    return sql;
}

// Lines already stored are updated in place, and new ones are inserted. For a return, a stored
// line adds only its old quantity minus its new one to the back count, while a new line adds its
// whole magnitude. Example: a stored line going from 5 to 3 sends back 2, and an unchanged one
// sends nothing.
QStringList savedBillStatements(const InMemoBill& bill, const QList<InMemoLine>& lines, const QString& number,
                                const InMemoAudit& audit, const InMemoStamp& stamp) {
    // The paper statements read the quantities the bill's rows hold before
    // the lines change them.
    QStringList sql = BuildLinkedPaperSql(bill, audit.letter, number);
    QStringList added;
    QStringList saved;
    for (const InMemoLine& line : lines) {
        const double quantity = InMemoNumber(line.In_Num);
        if (line.saved()) {
            saved << BuildSavedLineSql(bill, line, audit, number);
            const double back = InMemoNumber(line.OldIn_Num) - quantity;
            if (bill.isReturn() && back != 0)
                saved << BuildBackNumSql(bill, line, back);
        } else {
            added << (IsFirebird() ? BuildAuditorProcedureSql(bill, line, number, stamp)
                                   : BuildAuditorRowSql(bill, line, {}, {}, stamp));
            if (bill.isReturn())
                added << BuildBackNumSql(bill, line, std::fabs(quantity));
        }
    }
    // On Firebird new rows are inserted before stored rows are updated, then the totals and
    // catalogue statements run.
    if (IsFirebird()) {
        sql << added << saved << BuildTotalsSql(bill, audit.letter, number, stamp)
            << BuildCatalogueFillSql(bill);
        return sql;
    }
    // A saved bill's request has no number statement, so the batch sets @NewNo to the bill's own
    // number. @RowNo and @List_No are declared only when there are rows to insert.
    sql << " declare @NewNo varchar(15),@List_No2 int "
        << " select @NewNo=" + db::quote(number) + " ";
    if (!added.isEmpty())
        sql << " declare @RowNo int,@List_No int " << added;
    sql << saved << BuildTotalsSql(bill, audit.letter, number, stamp)
        << BuildSupplierPaySql(bill, audit.letter, stamp) << BuildCatalogueFillSql(bill);
    sql.removeAll(QString());
    return sql;
}

// The refusal opens an info box focused on the quantity cell of that line's row.
TDBVar::BillSaveRefusal refuse(const InMemoLine& line, const QString& text) {
    return TDBVar::BillSaveRefusal(text, ui::BoxKind::Info, InMemoCellFocus(line.row, "colIn_Num"));
}

} // namespace

// Lines and stamp are read once and copied into the lambdas, so every statement carries the same
// operator, date and hour. A new bill's number comes from numberStatement: the first line's
// procedure call on Firebird, or the next stock-in number otherwise. A saved bill passes its
// trimmed number as modifyNumber, and its statements lambda ignores the number it is handed.
TDBVar::BillSaveRequest BuildInMemoSaveRequest(const InMemoBill& bill, QChar letter, const QString& auditMan,
                                               const QString& auditDate) {
    const QList<InMemoLine> lines = StoredLines(bill);
    const InMemoStamp stamp = CurrentInMemoStamp();
    TDBVar::BillSaveRequest request;
    request.unitId = bill.ComUnit_ID;
    request.check = [bill](const QString& number) { return CheckInMemoStock(bill, number); };
    if (bill.isNew()) {
        if (IsFirebird())
            request.numberStatement = BuildAuditorProcedureSql(bill, lines.value(0), {}, stamp);
        else
            request.numberStatement = TDBVar::NextInWareNoSql(bill.ComUnit_ID, true, bill.In_Date);
        request.statements = [bill, lines, stamp](const QString& number) {
            return newBillStatements(bill, lines, number, stamp);
        };
        return request;
    }
    const QString number = bill.InWare_No.trimmed();
    const InMemoAudit audit{letter, auditMan, auditDate};
    request.modifyNumber = number;
    request.statements = [bill, lines, number, audit, stamp](const QString&) {
        return savedBillStatements(bill, lines, number, audit, stamp);
    };
    return request;
}

// Returns the first refusal among the stored lines, or an empty one. Only a return, or a saved
// line whose quantity changed in edit mode, is checked at all.
TDBVar::BillSaveRefusal CheckInMemoStock(const InMemoBill& bill, const QString& billNo) {
    if (TSysPara.PermitOut == "Y")
        return {};
    for (const InMemoLine& line : StoredLines(bill)) {
        const double quantity = InMemoNumber(line.In_Num);
        const double old = InMemoNumber(line.OldIn_Num);
        // Example: a saved line lowered from 10 to 4 with 6 already issued from its lot is
        // refused, while lowering it to 6 passes.
        if (!bill.isReturn() && bill.EditMode == QChar('E') && line.saved() && quantity != old) {
            const QString issued = TDBVar::GetLotIssuedNum(line.Material_ID, line.List_No, billNo);
            if (quantity < InMemoNumber(issued))
                return refuse(line, IssuedBelowText(line, quantity, issued));
        }
        if (!bill.isReturn())
            continue;
        // What this save takes from the store beyond what the bill took
        // before; a line that takes no more refuses nothing.
        const double extra = std::fabs(quantity) - std::fabs(old);
        if (extra <= 0)
            continue;
        const QString batch = bill.shown.batch ? line.Batch_No.trimmed() : QString();
        const QString others = " and InWare_No<>" + db::quote(billNo) + " ";
        // elsewhere excludes every row of this bill, so the line's new quantity is added on its
        // own. With 5 elsewhere, a line of -7 gives -2 and is refused, and -5 gives 0 and passes.
        const double elsewhere =
            InMemoNumber(TDBVar::GetBatchStockNumWhere(line.Material_ID, line.StorePos_ID, batch, others));
        if (elsewhere + quantity >= 0)
            continue;
        // The figures the user saw before the save: the stock with what the
        // bill held before.
        const QString stock = TMVars::FormatQuantityKeepZero(elsewhere + (line.saved() ? old : 0));
        // With 5 elsewhere and a saved line that held -3, the message shows a stock of 2.
        return refuse(line, ReturnBeyondStockText(bill, line, stock, extra));
    }
    return {};
}

// The date is compared as yyyy-MM-dd text against the trimmed OldIn_Date, and quantities and
// prices are compared as numbers. A line with either value changed logs both its quantity and its
// price.
QStringList InMemoLogLines(const InMemoBill& bill) {
    QStringList lines;
    const QString date = bill.In_Date.toString(QStringLiteral("yyyy-MM-dd"));
    if (date != bill.OldIn_Date.trimmed())
        lines << "入库日期" + bill.OldIn_Date.trimmed() + "->" + date;
    for (const InMemoLine& line : StoredLines(bill)) {
        if (InMemoNumber(line.In_Num) == InMemoNumber(line.OldIn_Num) &&
            InMemoNumber(line.Unit_Price) == InMemoNumber(line.OldIn_Price))
            continue;
        const QString goods = InMemoGoodsText(line);
        lines << goods + "数量" + zeroWhenEmpty(line.OldIn_Num) + "->" + zeroWhenEmpty(line.In_Num)
              << goods + "单价" + zeroWhenEmpty(line.OldIn_Price) + "->" + zeroWhenEmpty(line.Unit_Price);
    }
    return lines;
}

} // namespace purchasing

// Nothing is saved without a stored line. A new bill skips the audit questions and saves with
// state I.
bool SaveInMemo(const InMemoBill& bill, TDBVar::BillSaveRefusal* refusal, bool* closeForm) {
    if (closeForm)
        *closeForm = false;
    if (purchasing::StoredLines(bill).isEmpty())
        return false;
    const QString number = bill.InWare_No.trimmed();
    QChar letter = 'I';
    QString auditMan;
    QString auditDate;
    if (!bill.isNew()) {
        // The audit state is read from aAuditor at save time, not from the form. A declined change
        // marks the bill saved and asks the form to close without writing.
        if (!bill.isPriceAdjustment() && TSysPara.Need_InAudit == "Y" &&
            TMVars::QueryScalarText("select Audit_State from aAuditor where InWare_No =" + db::quote(number) +
                                    " and ComUnit_ID=" + db::quote(bill.ComUnit_ID) + " ") == "V" &&
            TMVars::AskWarningYesNo(TDBVar::AuditedBillChangeText) != 6) {
            TDBVar::BillSaved = true;
            if (closeForm)
                *closeForm = true;
            return false;
        }
        if (TSysPara.Need_InAudit == "Y" && bill.shown.auditMan) {
            letter = bill.auditLetter();
            auditMan = bill.Audit_Man;
            auditDate = bill.Audit_Date;
        }
        if (letter == QChar('I') && bill.isAuditCaption()) {
            TMVars::ShowInfo(TDBVar::ChooseAuditStateText);
            if (refusal)
                *refusal =
                    TDBVar::BillSaveRefusal(TDBVar::ChooseAuditStateText, ui::BoxKind::Info, "eAudit_State");
            return false;
        }
        if (letter == QChar('V') && !bill.isPriceAdjustment() && TMVars::AskYesNo(TDBVar::AuditPassText) != 6)
            return false;
    }
    const bool saved =
        TDBVar::SaveBill(purchasing::BuildInMemoSaveRequest(bill, letter, auditMan, auditDate), refusal);
    // The log tells what was changed: only once the change is stored.
    if (saved && bill.EditMode == QChar('E'))
        TDBVar::WriteOperationLog("入库单号:" + number, purchasing::InMemoLogLines(bill));
    return saved;
}
