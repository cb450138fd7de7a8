/*
 * Assembles an outbound bill's save request for TDBVar::SaveBill: the statements in the order the
 * save runs them, and the stock and card check run inside the transaction. For a new bill, the
 * statements are rebuilt for each attempt from the number the save draws. A modified bill keeps
 * its own number, and its lines are built once. A transfer or distribution adds its receiving bill
 * as a further bill when the bill is new, and adds the receiving updates when it is modified.
 */
#include "sales/OutMemo/OutMemoSave.h"

#include "core/records/TrSetup.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "sales/OutMemo/OutMemoChecks.h"

namespace outmemo {

namespace out_save {

bool distribution(const OutMemoSaveInput& input) {
    // Without a receiving side, the bill is neither a transfer nor a distribution.
    return input.receiving && input.receiving->billType == QLatin1String("5");
}

void append(QStringList& sql, const QStringList& more) {
    // Blank statements are dropped, so builders can return empty text when there is nothing to do.
    for (const QString& statement : more)
        if (!statement.trimmed().isEmpty())
            sql << statement;
}

// The receiving side of a saved transfer or distribution, brought up to date.
QStringList receivingUpdates(const OutMemoSaveInput& input) {
    // A new bill's receiving side goes in as a further bill instead, so only saved bills get these
    // updates.
    if (!input.receiving || input.bill.isNew())
        return {};
    return distribution(input) ? UpdateDistributionReceivingSql(*input.receiving, input.receivingSide)
                               : UpdateTransferReceivingSql(*input.receiving, input.receivingSide);
}

// Everything of the bill after its lines, in the order the save runs it.
QStringList afterLines(const OutMemoSaveInput& input, const QString& number) {
    QStringList sql;
    append(sql, input.repairStatements);
    append(sql, BuildOtherAmtModesSql(input.bill, number));
    append(sql, BuildCardDebitSql(input.bill));
    // Copied so the input is untouched across attempts; each attempt's copy carries that attempt's
    // number.
    OutHeadValues head = input.head;
    head.billNo = number;
    append(sql, UpdateOutHead(head));
    if (input.paperLinkDrop)
        append(sql, {input.paperLinkDrop(number)});
    append(sql, {BuildFeeUpdateSql(input.bill, number)});
    append(sql, receivingUpdates(input));
    append(sql, {BuildRecordLinksSql(input.bill.unitId, number, input.recordLinks)});
    append(sql, input.logStatements);
    return sql;
}

QStringList beforeLines(const OutMemoSaveInput& input, const QString& number) {
    QStringList sql;
    // Declarations first, then the paper state, the catalogue prices and the client's seller, all
    // ahead of the lines.
    append(sql, {BuildLineDeclarationsSql(input.bill)});
    if (input.paperStatements)
        append(sql, input.paperStatements(number));
    append(sql, input.catalogueStatements);
    append(sql, {BuildClientSellerSql(input.bill)});
    return sql;
}

} // namespace out_save

QString BuildRecordLinksSql(const QString& unit, const QString& number, const OutRecordLinks& links) {
    if (links.empty())
        return {};
    // A new SQL Server bill has no number while its text is built, so the rows are matched by
    // @NewNo; Firebird quotes whatever number it is given.
    const QString bill =
        number.trimmed().isEmpty() && !IsFirebird() ? QStringLiteral("@NewNo") : db::quote(number.trimmed());
    return " update aOutMemo set Head_No=" + db::quote(links.headNo.trimmed()) +
           ",RecMedi_No=" + db::quote(links.recMediNo.trimmed()) + " where OutBase_No=" + bill +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

double CardDebitOfSave(const SaveLinesBill& bill) {
    const double part = CardPart(bill.amtModeId.trimmed(), TMVars::TextToFloat(bill.realAmt));
    const QString loaded = bill.loadedClientId.trimmed();
    // For another client than the loaded one, the new client's card is charged the whole part.
    // Otherwise only the change is charged: 80 now against 50 when loaded gives 30, and a lower
    // part gives a negative value.
    if (!loaded.isEmpty() && loaded != bill.clientId.trimmed())
        return part;
    return part - bill.loadedCardPart;
}

std::optional<TDBVar::BillSaveRequest> BuildOutMemoSaveRequest(const OutMemoSaveInput& input,
                                                               TDBVar::BillSaveRunner& runner) {
    using namespace out_save;
    TDBVar::BillSaveRequest request;
    request.unitId = input.bill.unitId;
    // A distribution also locks the branch's unit, which is its client ID.
    if (distribution(input))
        request.extraLockUnits << input.receiving->clientId.trimmed();

    // SQL Server texts draw from the lots while they are built, which can
    // fail; Firebird's name the bill's number of the attempt.
    std::optional<QStringList> lines;
    // A saved bill builds its lines now from its known number, and a new SQL Server bill builds
    // them now without one. Firebird builds them per attempt, so the list here is empty.
    if (!input.bill.isNew())
        lines = BuildSavedLinesSql(input.bill);
    else if (!IsFirebird())
        lines = BuildNewLinesSql(input.bill, {});
    else
        lines = QStringList();
    // A failed lot look-up ends the save before any request is made.
    if (!lines)
        return std::nullopt;

    if (input.bill.isNew()) {
        request.numberStatement = BuildOutNumberSql(input.bill);
        // The lambda holds copies of the input and of the SQL Server lines, so it can run once for
        // each attempt's number after the caller's input is gone.
        request.statements = [input, sqlServerLines = *lines](const QString& number) {
            QStringList sql = beforeLines(input, number);
            append(sql, IsFirebird() ? BuildNewLinesSql(input.bill, number).value_or(QStringList())
                                     : sqlServerLines);
            append(sql, afterLines(input, number));
            return sql;
        };
        // The receiving bill is numbered after the outbound bill within the same attempt.
        if (input.receiving)
            request.furtherBills << (distribution(input)
                                         ? DistributionReceivingSql(*input.receiving, input.receivingSide)
                                         : TransferReceivingSql(*input.receiving, input.receivingSide));
    } else {
        const QString number = input.bill.number.trimmed();
        request.modifyNumber = number;
        // The attempt's number is ignored; the saved number is used throughout.
        request.statements = [input, savedLines = *lines, number](const QString&) {
            QStringList sql = beforeLines(input, number);
            append(sql, savedLines);
            append(sql, afterLines(input, number));
            return sql;
        };
    }

    OutMemoSaveCheckInput check = input.check;
    // The check gets the trimmed client and this save's card debit. The runner is captured by
    // reference, so it must outlive the request.
    check.clientId = input.bill.clientId.trimmed();
    check.cardDebit = CardDebitOfSave(input.bill);
    request.check = [check, &runner](const QString&) { return CheckOutMemoSave(check, runner); };
    return request;
}

} // namespace outmemo
