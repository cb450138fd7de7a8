/*
 * Turns a PaperBill into the requests TDBVar::SaveBill runs, for a new or modified order or
 * receipt and for the direct delete of one saved row. SavePaper needs stored lines. For a modified
 * paper it also refuses a number longer than the old one or already taken, then hands
 * BuildPaperSaveRequest's request to SaveBill. The statements come from lambdas that receive the
 * number SaveBill settles on. On Firebird the first line's procedure call draws that number;
 * elsewhere the order or receipt numbering query does. DeletePaperRow decides between the shared
 * grid delete, a refusal, keeping the row and a database delete.
 */
#include "purchasing/PaperEntry/PaperBill.h"

#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "purchasing/PaperEntry/PaperSql.h"

namespace purchasing {

namespace {

// Shared by DeletePaperRow's received check and the delete request's after-check.
const QString receivedRowText = QStringLiteral("已入过库，不能删除！");

QString paperNumberControl(const PaperBill& bill) {
    return bill.isOrder() ? QStringLiteral("eInDent_No") : QStringLiteral("eReceipt_No");
}

// The receipt's save marks the order it answers: with the receipt, or not
// at all.
QStringList orderMark(const PaperBill& bill) {
    // Only a receipt naming an order marks it; an order or a receipt without an order number adds
    // nothing.
    if (bill.isOrder() || bill.InDent_No.trimmed().isEmpty())
        return {};
    return {MarkOrderAnsweredSql(bill.ComUnit_ID, bill.InDent_No.trimmed())};
}

QStringList newPaperStatements(const PaperBill& bill, const QList<PaperLine>& lines, const QString& number,
                               const PaperStamp& stamp) {
    QStringList sql;
    if (IsFirebird()) {
        // The first line drew the number.
        for (qsizetype i = 1; i < lines.size(); ++i)
            sql << BuildPaperProcedureSql(bill, lines[i], number, "0", stamp);
    } else {
        // Declared once, ahead of every insert.
        sql << " declare @List_No int ";
        // Each line is inserted under its grid row as RowNo; only the first insert carries the
        // paper total, the others "0".
        for (qsizetype i = 0; i < lines.size(); ++i)
            sql << BuildPaperInsertSql(bill, lines[i], db::quote(QString::number(lines[i].row)), "@NewNo",
                                       i == 0 ? PaperTotalText(bill) : QStringLiteral("0"), stamp);
    }
    return sql << orderMark(bill);
}

// The saved rows take the new number before any row is added, so that the
// added rows count on from the paper's highest RowNo whichever number it
// had.
QStringList modifiedPaperStatements(const PaperBill& bill, const QList<PaperLine>& lines,
                                    const PaperStamp& stamp) {
    const QString number = bill.Paper_No.trimmed();
    QStringList saved;
    QStringList added;
    for (const PaperLine& line : lines) {
        if (line.saved())
            saved << BuildPaperUpdateSql(bill, line, number);
        else if (IsFirebird())
            added << BuildPaperProcedureSql(bill, line, number, "0", stamp);
        else
            added << BuildPaperNextRowNoSql(bill, number) +
                         BuildPaperInsertSql(bill, line, "@RowNo", db::quote(number), "0", stamp);
    }
    QStringList sql;
    // The declaration is needed only by the non-Firebird inserts, so it is left out when nothing
    // is added.
    if (!IsFirebird() && !added.isEmpty())
        sql << " declare @RowNo int,@List_No int ";
    // Order: updates to saved rows, inserts, then the paper state with the new total, then the
    // order mark.
    return sql << saved << added << BuildPaperStateSql(bill, number, PaperTotalText(bill)) << orderMark(bill);
}

// Read before the writes: after them the paper's own rows would carry the
// new number.
TDBVar::BillSaveRefusal numberRefusal(const PaperBill& bill) {
    const QString number = bill.Paper_No.trimmed();
    const QString old = bill.OldPaper_No.trimmed();
    const QString word = bill.isOrder() ? QStringLiteral("采购订单号") : QStringLiteral("回执单号");
    // Example: an old number of 6 characters and a typed one of 7 is refused.
    if (!old.isEmpty() && number.size() > old.size())
        return TDBVar::BillSaveRefusal(word + "不能大于" + QString::number(old.size()) + "位！",
                                       ui::BoxKind::Warning, paperNumberControl(bill));
    const QString table = bill.isOrder() ? QStringLiteral("aIndent") : QStringLiteral("aReceipt");
    const QString column = bill.isOrder() ? QStringLiteral("Indent_No") : QStringLiteral("Receipt_No");
    // Checked only when the number changed; any count but "0" means another paper of the unit
    // already uses it.
    if (number != old && TMVars::QueryScalarText(" select count(*) from " + table +
                                                 " where ComUnit_ID =" + db::quote(bill.ComUnit_ID) +
                                                 " and " + column + "=" + db::quote(number) + " ") != "0")
        return TDBVar::BillSaveRefusal("此" + word + "已存在！", ui::BoxKind::Warning,
                                       paperNumberControl(bill));
    return {};
}

// The number the paper's rows carry in the database.
QString storedNumber(const PaperBill& bill) {
    const QString old = bill.OldPaper_No.trimmed();
    return old.isEmpty() ? bill.Paper_No.trimmed() : old;
}

const PaperLine* lineAt(const PaperBill& bill, int row) {
    for (const PaperLine& line : bill.lines)
        if (line.row == row)
            return &line;
    return nullptr;
}

// The total the form shows once the row is gone.
QString totalWithout(const PaperBill& bill, int row) {
    double total = 0;
    // Lines without a name and the deleted row are left out; e.g. 3 × 2.5 and 4 × 1 left give
    // 11.5.
    for (const PaperLine& line : bill.lines)
        if (line.row != row && line.named())
            total += TMVars::TextToFloat(TMVars::VariantToNumberText(line.In_Num)) *
                     TMVars::TextToFloat(TMVars::VariantToNumberText(line.Unit_Price));
    return TMVars::VariantToNumberText(TMVars::FormatAmount(total));
}

} // namespace

TDBVar::BillSaveRequest BuildPaperSaveRequest(const PaperBill& bill) {
    // The lines and one stamp are worked out once; the lambdas capture them by value, so every
    // statement carries the same stamp.
    const QList<PaperLine> lines = StoredPaperLines(bill);
    const PaperStamp stamp = CurrentPaperStamp();
    TDBVar::BillSaveRequest request;
    request.unitId = bill.ComUnit_ID;
    if (bill.isNew()) {
        if (IsFirebird())
            request.numberStatement =
                BuildPaperProcedureSql(bill, lines.value(0), {}, PaperTotalText(bill), stamp);
        else
            request.numberStatement = bill.isOrder() ? TDBVar::NextInDentNoSql(bill.Paper_Date)
                                                     : TDBVar::NextReceiptNoSql(bill.Paper_Date);
        request.statements = [bill, lines, stamp](const QString& number) {
            return newPaperStatements(bill, lines, number, stamp);
        };
        return request;
    }
    request.modifyNumber = bill.Paper_No.trimmed();
    // A modified paper keeps its own number, so the number passed in is ignored.
    request.statements = [bill, lines, stamp](const QString&) {
        return modifiedPaperStatements(bill, lines, stamp);
    };
    return request;
}

bool SavePaper(const PaperBill& bill, QString* number, TDBVar::BillSaveRefusal* refusal) {
    if (refusal)
        *refusal = {};
    // No stored lines: false with no message and an empty refusal.
    if (StoredPaperLines(bill).isEmpty())
        return false;
    // A new paper skips the number checks because its number is drawn during the save.
    if (!bill.isNew()) {
        const TDBVar::BillSaveRefusal refused = numberRefusal(bill);
        if (!refused.empty()) {
            TMVars::ShowWarning(refused.text);
            if (refusal)
                *refusal = refused;
            return false;
        }
    }
    if (!TDBVar::SaveBill(BuildPaperSaveRequest(bill), refusal))
        return false;
    if (number)
        *number = TCodeResult.crNewNo;
    return true;
}

TDBVar::BillSaveRequest BuildPaperRowDeleteRequest(const PaperBill& bill, int row) {
    const PaperLine* line = lineAt(bill, row);
    // An unknown row yields an empty List_No.
    const QString listNo = line ? line->List_No.trimmed() : QString();
    const QString number = storedNumber(bill);
    const QString total = totalWithout(bill, row);
    TDBVar::BillSaveRequest request;
    request.unitId = bill.ComUnit_ID;
    request.modifyNumber = number;
    request.statements = [bill, listNo, number, total](const QString&) {
        return QStringList{BuildPaperRowDeleteSql(bill, listNo), BuildPaperStateSql(bill, number, total)};
    };
    // Another workstation may have received into the row since the grid
    // was read: the delete left it, and nothing of this one stays.
    const QString table = bill.isOrder() ? QStringLiteral("aIndent") : QStringLiteral("aReceipt");
    // Runs with the request: any row still left under the List_No means the save is refused with
    // the received text.
    request.check = [table, listNo, unit = bill.ComUnit_ID](const QString&) {
        if (TMVars::QueryScalarText("select count(*) from " + table + " where List_No=" + db::quote(listNo) +
                                    " and ComUnit_ID=" + db::quote(unit)) == "0")
            return TDBVar::BillSaveRefusal{};
        return TDBVar::BillSaveRefusal(receivedRowText);
    };
    return request;
}

PaperRowDelete DeletePaperRow(const PaperBill& bill, int row) {
    const PaperLine* line = lineAt(bill, row);
    // Outside modify mode, or for a row not yet saved, the grid's shared delete handles it.
    if (!bill.isModify() || !line || !line->saved())
        return PaperRowDelete::Shared;
    // A row with any received quantity is never deleted.
    if (TMVars::TextToFloat(TMVars::VariantToNumberText(line->InI_Num)) != 0) {
        TMVars::ShowWarning(receivedRowText);
        return PaperRowDelete::Refused;
    }
    // Row 1 is refused outright.
    if (row == 1) {
        TMVars::ShowWarning("不能删除第一行！");
        return PaperRowDelete::Refused;
    }
    if (TMVars::AskWarningYesNo("警告！第" + QString::number(row) + "行将被直接删除，继续吗？") !=
        ui::AnswerYes)
        return PaperRowDelete::Kept;
    // Deleted only when SaveBill succeeds; a failed save reports Refused.
    return TDBVar::SaveBill(BuildPaperRowDeleteRequest(bill, row)) ? PaperRowDelete::Deleted
                                                                   : PaperRowDelete::Refused;
}

} // namespace purchasing
