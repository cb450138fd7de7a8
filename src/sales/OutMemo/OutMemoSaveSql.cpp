/*
 * Turns a checked SaveLinesBill into statement texts for the save's single transaction. Firebird
 * goes through the P_AOUTMEMO_I and P_AOUTMEMO_E procedures with a literal number. SQL Server uses
 * the TZwVar allocation texts and refers to the bill's number as @NewNo. Number cells are coerced
 * so that a blank becomes 0, and any failed allocation lookup turns the whole result into nullopt.
 * The card statements move balances by differences against what the bill paid when it was loaded.
 */
#include "sales/OutMemo/OutMemoSaveSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/text/NumberText.h"
#include "documents/Allocation.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "sales/OutMemo/OutMemoChecks.h"

#include <QDate>

#include <cmath>
#include <utility>

namespace outmemo {

namespace save_lines_sql {

QString q(const QString& value) {
    return db::quote(value);
}

// A number column's text as the database takes it: an empty cell is 0 (the
// engine would refuse '' for a number).
QString numberText(const QString& text) {
    // A blank cell, or one VariantToNumberText reduces to empty, becomes "0". qn then quotes that
    // text like every other value.
    const QString cleaned = TMVars::VariantToNumberText(text.trimmed());
    return cleaned.isEmpty() ? QStringLiteral("0") : cleaned;
}
QString qn(const QString& text) {
    return q(numberText(text));
}

// Money moved by a difference of two amounts, without the binary noise of
// the subtraction.
QString moneyLiteral(double amount) {
    // Rounding to six decimals removes the subtraction's residue. For example, 10.3 - 10.1 =
    // 0.20000000000000107 is written as 0.2.
    return TZwVar::QuantityLiteral(std::round(amount * 1e6) / 1e6);
}

// The bill's number in a statement: a new bill's on SQL Server is known only
// when the batch runs.
QString billNoSql(const SaveLinesBill& bill, const QString& number) {
    // On SQL Server a new bill's number exists only in @NewNo, which the numbering fragment fills.
    // Otherwise a literal is used: the drawn number for a new bill and the bill's own number for a
    // saved one.
    if (bill.isNew() && !IsFirebird())
        return QStringLiteral("@NewNo");
    return q(bill.isNew() ? number.trimmed() : bill.number.trimmed());
}

QString arith(const SaveLinesBill& bill) {
    return bill.byBatch ? QStringLiteral("B") : QStringLiteral("F");
}

// The arguments both procedures take after the bill number and quantity.
QString procedureTail(const SaveLinesBill& bill, const CheckLine& line) {
    // These arguments follow the quantity in both procedures, and the text closes the call with
    // "into RltNo". Number columns pass through qn, so blanks arrive as 0. Both date columns pass
    // through DateTextOrEmptyDate.
    return q(bill.outDate) + ", " + qn(line.iOut_UnitPrice) + ", " + q(bill.clientTypeId) + ", " +
           q(bill.remark) + ", " + qn(line.iRetail_Price) + ", " + qn(line.iOut_Agio) + ", " +
           q(bill.operatorName) + ", " + q(bill.outName) + ", " + q(bill.clientId) + ", " +
           q(line.iStorePos_ID) + ", " + q(TMVars::DateTextOrEmptyDate(bill.serverDate.trimmed())) + ", " +
           qn(bill.hour) + ", " + q(line.iRow_Remark) + ", " + q(line.iOBat_No) + ", " + qn(line.iOut_Tax) +
           "," + q(line.iBatch_No) + "," + q(TMVars::DateTextOrEmptyDate(line.iCreate_Date.trimmed())) + "," +
           qn(line.iProtect_Month) + "," + qn(line.iScore_Amt) + ") into RltNo";
}

TZwVar::OutLine outLine(const SaveLinesBill& bill, const CheckLine& line, double quantity) {
    // This is the allocator's input on SQL Server. Quantity is what to draw from the lots: the
    // whole line for an added line, or only the extra for a saved row. Number fields get
    // numberText but are not quoted here.
    TZwVar::OutLine made;
    made.Material_ID = line.iID;
    made.Out_Date = bill.outDate;
    made.OutRemark = bill.remark;
    made.Out_UnitPrice = numberText(line.iOut_UnitPrice);
    made.ClientType_ID = bill.clientTypeId;
    made.Client_ID2 = bill.clientId;
    made.Retail_Price = numberText(line.iRetail_Price);
    made.Out_Agio = numberText(line.iOut_Agio);
    made.Input_Man = bill.operatorName;
    made.Out_Name = bill.outName;
    made.Invoice_No = bill.invoiceNo;
    made.StorePos_ID = line.iStorePos_ID;
    made.Quantity = quantity;
    made.OBat_No = line.iOBat_No;
    made.Row_Remark = line.iRow_Remark;
    made.Batch_No = line.iBatch_No;
    made.Create_Date = line.iCreate_Date;
    made.Out_Tax = numberText(line.iOut_Tax);
    made.Protect_Month = numberText(line.iProtect_Month);
    made.Score_Amt = numberText(line.iScore_Amt);
    made.List_No = line.iOutList_No;
    made.InWare_No = line.iOutInWare_No;
    made.Order_ID = line.iOrder_ID;
    made.Audit_State = QString(bill.auditLetter);
    return made;
}

// A line issued whole from the lots, as on a new bill.
std::optional<QString> issuedLine(const SaveLinesBill& bill, const CheckLine& line, const QString& number) {
    // On Firebird the procedure does the issuing. On SQL Server byBatch picks the allocator, and
    // its nullopt (a failed lookup) is passed up.
    if (IsFirebird())
        return BuildOutLineProcedureSql(bill, line, number);
    const TZwVar::OutLine out = outLine(bill, line, TMVars::TextToFloat(line.iNum));
    return bill.byBatch ? TZwVar::AllocateBatchLots(out) : TZwVar::AllocateStockLots(out);
}

// A saved row keeping or lowering its quantity: the row rewritten, the
// lot given back what it no longer issues.
QStringList rewrittenRow(const SaveLinesBill& bill, const CheckLine& line, double more) {
    const QString unit = q(bill.unitId);
    // The row is found by Order_ID, bill number and unit, and its PerOut_Num is set to the new
    // quantity.
    QStringList sql{" update aOutMemo set PerOut_Num=" + qn(line.iNum) + ",PerOut_Date=" + q(bill.outDate) +
                    ",Out_UnitPrice=" + qn(line.iOut_UnitPrice) + ",ClientType_ID=" + q(bill.clientTypeId) +
                    ",Client_ID2=" + q(bill.clientId) + ",Out_Name=" + q(bill.outName) +
                    ",Invoice_No=" + q(bill.invoiceNo) + ",OutRemark=" + q(bill.remark) +
                    ",Out_Tax=" + qn(line.iOut_Tax) + ",Retail_Price=" + qn(line.iRetail_Price) +
                    ",Out_Agio=" + qn(line.iOut_Agio) + ",OBat_No=" + q(line.iOBat_No) +
                    ",Row_Remark=" + q(line.iRow_Remark) + ",Protect_Month=" + qn(line.iProtect_Month) +
                    ",Score_Amt=" + qn(line.iScore_Amt) + " where Order_ID =" + q(line.iOrder_ID.trimmed()) +
                    " and OutBase_No=" + q(bill.number.trimmed()) + " and ComUnit_ID=" + unit + " "};
    // With auditing on only a passed bill's rows hold stock.
    const bool posted = !bill.needAudit || bill.auditLetter == QChar('V');
    // Callers pass more as 0 or less, so fabs gives what the lot takes back. For example, a row
    // stored as 5 and now 3 gives more = -2, and the lot's Out_Num drops by 2.
    if (posted && more != 0)
        sql << " update aAuditor set Out_Num=Out_Num-" + TZwVar::QuantityLiteral(std::fabs(more)) +
                   " where List_No = " + q(line.iOutList_No.trimmed()) +
                   " and InWare_No=" + q(line.iOutInWare_No.trimmed()) + " and ComUnit_ID=" + unit + " ";
    return sql;
}

QString cardMove(const SaveLinesBill& bill, const QString& client, double amount) {
    // The amount sits in parentheses, so a negative one adds back to the balance. For example, -30
    // gives CardRemain_Amt-(-30).
    return " update aClient set CardRemain_Amt=CardRemain_Amt-(" + moneyLiteral(amount) +
           ") where ComUnit_ID=" + q(bill.unitId) + " and Client_ID=" + q(client) + " ";
}

// A fee rate as a number: one that is none, or beyond what a number field
// holds, counts as 0.
double feeRate(const QString& text) {
    bool ok = false;
    const double rate = TMVars::VariantToNumberText(text.trimmed()).toDouble(&ok);
    // The ok flag rejects text that is not a number, and the bound turns an oversized rate such as
    // "1e20" into 0, so no fee is written.
    return ok && std::fabs(rate) <= 9999999999999.0 ? rate : 0;
}

} // namespace save_lines_sql

using namespace save_lines_sql;

bool IsStoredLine(const CheckLine& line) {
    return !line.iID.trimmed().isEmpty() && !line.iName.trimmed().isEmpty();
}

QString BuildOutLineProcedureSql(const SaveLinesBill& bill, const CheckLine& line, const QString& number) {
    return " select * from P_AOUTMEMO_I(" + q(arith(bill)) + ", " + q(bill.unitId) + ", " + q(line.iID) +
           ", " + q(bill.invoiceNo) + ", " + q(number.trimmed()) + ", " + qn(line.iNum) + ", " +
           procedureTail(bill, line);
}

QString BuildOutLineMoreSql(const SaveLinesBill& bill, const CheckLine& line, double more) {
    // The saved row is located by its list, in-ware and order ids and is given the audit letter.
    // The extra quantity is written as a bare literal, not through qn.
    return " select * from P_AOUTMEMO_E(" + q(arith(bill)) + ", " + q(bill.unitId) + "," +
           q(line.iOutList_No.trimmed()) + "," + q(line.iOutInWare_No.trimmed()) + "," +
           q(line.iOrder_ID.trimmed()) + "," + q(QString(bill.auditLetter)) + ", " + q(line.iID) + ", " +
           q(bill.invoiceNo) + ", " + q(bill.number.trimmed()) + ", " + TZwVar::QuantityLiteral(more) + ", " +
           procedureTail(bill, line);
}

QString BuildOutNumberSql(const SaveLinesBill& bill) {
    // The Firebird text is the first stored line's P_AOUTMEMO_I call with an empty number, which
    // BuildNewLinesSql then skips. It is empty when no line is stored.
    if (!IsFirebird())
        return TDBVar::NextOutBaseNoSql(QDate::fromString(bill.outDate.trimmed(), Qt::ISODate));
    for (const CheckLine& line : bill.lines)
        if (IsStoredLine(line))
            return BuildOutLineProcedureSql(bill, line, {});
    return {};
}

QString BuildLineDeclarationsSql(const SaveLinesBill& bill) {
    if (IsFirebird())
        return {};
    if (bill.isNew())
        return TZwVar::AllocationDeclarations();
    // For a saved bill @NewNo holds its own number, so the allocation texts that name @NewNo serve
    // saved bills too.
    return " declare @NewNo varchar(15) select @NewNo=" + q(bill.number.trimmed()) + " " +
           TZwVar::AllocationDeclarations();
}

std::optional<QStringList> BuildNewLinesSql(const SaveLinesBill& bill, const QString& number) {
    QStringList sql;
    // On Firebird the first line drew the number.
    bool first = IsFirebird();
    for (const CheckLine& line : bill.lines) {
        if (!IsStoredLine(line))
            continue;
        if (std::exchange(first, false))
            continue;
        const std::optional<QString> issued = issuedLine(bill, line, number);
        // The first failed allocation ends the build, so no partial list is returned.
        if (!issued)
            return std::nullopt;
        sql << *issued;
    }
    return sql;
}

double MoreToIssue(const SaveLinesBill& bill, const CheckLine& line) {
    // For example, a row loaded at 5 and now 8 issues 3 more. With auditing on and letter V it
    // issues all 8.
    const double quantity = TMVars::TextToFloat(line.iNum);
    if (bill.needAudit && bill.auditLetter == QChar('V'))
        return quantity;
    return quantity - TMVars::TextToFloat(line.iPreNum);
}

std::optional<QStringList> BuildSavedLinesSql(const SaveLinesBill& bill) {
    QStringList sql;
    for (const CheckLine& line : bill.lines) {
        if (!IsStoredLine(line))
            continue;
        // A line without Order_ID was added after loading, so it is issued whole under the bill's
        // number.
        if (line.iOrder_ID.trimmed().isEmpty()) {
            const std::optional<QString> issued = issuedLine(bill, line, bill.number);
            if (!issued)
                return std::nullopt;
            sql << *issued;
            continue;
        }
        const double more = MoreToIssue(bill, line);
        // Taking less or the same quantity needs no new allocation. The row is rewritten and any
        // surplus is returned to its lot.
        if (more <= 0) {
            sql << rewrittenRow(bill, line, more);
            continue;
        }
        if (IsFirebird()) {
            sql << BuildOutLineMoreSql(bill, line, more);
            continue;
        }
        // On SQL Server only the extra quantity goes to the lots' reallocation.
        const TZwVar::OutLine out = outLine(bill, line, more);
        const std::optional<QString> issued =
            bill.byBatch ? TZwVar::ReallocateBatchLots(out) : TZwVar::ReallocateStockLots(out);
        if (!issued)
            return std::nullopt;
        sql << *issued;
    }
    return sql;
}

QString BuildFeeUpdateSql(const SaveLinesBill& bill, const QString& number) {
    QStringList assignments;
    const double cardRate = feeRate(bill.cardAgio);
    // The card fee applies only when the mode id is exactly "2". For example, a rate of 1.5 on a
    // row of 4 at 25 gives CardFee 4*25*1.5/100 = 1.5.
    if (bill.profitRidCard && cardRate != 0 && bill.amtModeId.trimmed() == QLatin1String("2"))
        assignments << " CardFee=PerOut_Num*Out_UnitPrice*" + TZwVar::QuantityLiteral(cardRate) + "/100";
    const double invoiceRate = feeRate(bill.invoiceRate);
    if (bill.profitRidInvoice && invoiceRate != 0 && bill.invoiceTicked)
        assignments << " InvoiceFee=PerOut_Num*Out_UnitPrice*" + TZwVar::QuantityLiteral(invoiceRate) +
                           "/100 ";
    if (assignments.isEmpty())
        return {};
    // Both assignments go into one update on every row of the bill, found through billNoSql.
    return " update aOutMemo set " + assignments.join(", ") + " where OutBase_No=" + billNoSql(bill, number) +
           " and ComUnit_ID=" + q(bill.unitId) + " ";
}

QStringList BuildOtherAmtModesSql(const SaveLinesBill& bill, const QString& number) {
    // A new bill without the tick has nothing to delete. A saved bill without the tick still gets
    // the delete, which clears any modes stored before.
    if (bill.isNew() && !bill.otherModesTicked)
        return {};
    const QString billNo = billNoSql(bill, number);
    const QString unit = q(bill.unitId);
    QStringList sql{" delete from aOtherAmtMode where OutBase_No=" + billNo + " and ComUnit_ID=" + unit +
                    " "};
    if (!bill.otherModesTicked)
        return sql;
    for (const SaveLinesOtherMode& mode : bill.otherModes) {
        // The filter is repeated on trimmed values, so a mode list not built by otherModesOf is
        // screened the same way.
        if (mode.modeId.trimmed().isEmpty() || mode.modeName.trimmed().isEmpty())
            continue;
        sql << " insert into aOtherAmtMode(ComUnit_ID,OutBase_No,RowNo,AmtMode_ID,Real_Amt,Remark) values(" +
                   unit + "," + billNo + "," + q(QString::number(mode.row)) + "," + q(mode.modeId.trimmed()) +
                   "," + qn(mode.amount) + "," + q(mode.remark) + ") ";
    }
    return sql;
}

QString BuildClientSellerSql(const SaveLinesBill& bill) {
    if (bill.seller.trimmed().isEmpty())
        return {};
    // The update fills only a NULL or empty C_Seller and leaves an existing salesman unchanged.
    return " update aClient set C_Seller = " + q(bill.seller.trimmed()) +
           " where Client_ID=" + q(bill.clientId.trimmed()) + " and ComUnit_ID =" + q(bill.unitId) +
           " and (C_Seller is NULL or C_Seller='') ";
}

QStringList BuildCardDebitSql(const SaveLinesBill& bill) {
    const QString client = bill.clientId.trimmed();
    // An empty loaded client, as on a new bill, counts as the current client.
    const QString loadedClient =
        bill.loadedClientId.trimmed().isEmpty() ? client : bill.loadedClientId.trimmed();
    const double part = CardPart(bill.amtModeId.trimmed(), TMVars::TextToFloat(bill.realAmt));
    QStringList sql;
    // With the same client one statement moves the difference. For example, loaded 50 and now 80
    // gives moved = 30 and the balance drops by 30, while 80 to 50 returns 30. A change below
    // 0.000001 writes nothing.
    if (loadedClient == client) {
        const double moved = part - bill.loadedCardPart;
        if (!client.isEmpty() && std::fabs(moved) >= 0.000001)
            sql << cardMove(bill, client, moved);
        return sql;
    }
    // When the client changed, the old client gets back its whole loaded part and the new client
    // pays the whole current part.
    if (!loadedClient.isEmpty() && bill.loadedCardPart != 0)
        sql << cardMove(bill, loadedClient, -bill.loadedCardPart);
    if (!client.isEmpty() && part != 0)
        sql << cardMove(bill, client, part);
    return sql;
}

} // namespace outmemo
