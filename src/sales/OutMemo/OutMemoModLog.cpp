/*
 * Builds what a modification of a saved bill adds to its checks. One part compares each row's
 * loaded quantity and price with its current cells and turns the differences into log text and log
 * statements. The other part refuses a distribution or transfer in which a goods and batch appears
 * on two rows.
 */
#include "sales/OutMemo/OutMemoModLog.h"

#include "core/services/OperationLog.h"
#include "core/text/NumberText.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoStockChecks.h"

namespace outmemo {

namespace modlog {

// A cell of only spaces also reads as "0".
QString zeroWhenEmpty(const QString& cell) {
    return cell.trimmed().isEmpty() ? QStringLiteral("0") : cell.trimmed();
}

// "name spec数量2->3" when the cell's number is not the one loaded.
void addChange(QStringList& lines, const CheckLine& row, const char* what, const QString& before,
               const QString& now) {
    // Only the comparison uses the parsed numbers. The log text keeps the trimmed cells as typed.
    if (TMVars::ShownAmountToFloat(before) == TMVars::ShownAmountToFloat(now))
        return;
    lines << row.iName.trimmed() + row.iPattern.trimmed() + QString::fromUtf8(what) + zeroWhenEmpty(before) +
                 "->" + zeroWhenEmpty(now);
}

} // namespace modlog

QStringList ModificationLogLines(const QString& loadedOutDate, const QString& outDate,
                                 const QList<CheckLine>& rows) {
    QStringList lines;
    // The out dates are compared as text, so any difference in format counts as a change.
    if (outDate != loadedOutDate)
        lines << "出库日期" + loadedOutDate + "->" + outDate;
    for (const CheckLine& row : rows) {
        // Rows without a goods code or without a name are skipped, so blank grid rows log nothing.
        if (row.iID.trimmed().isEmpty() || row.iName.trimmed().isEmpty())
            continue;
        modlog::addChange(lines, row, "数量", row.iPreNum, row.iNum);
        modlog::addChange(lines, row, "单价", row.iPreUnitPrice, row.iOut_UnitPrice);
    }
    return lines;
}

QStringList ModificationLogStatements(const QString& billNo, const QStringList& lines) {
    return TDBVar::BuildLogRowsSql("出库单号:" + billNo, lines, TDBVar::LogDateTimeNow());
}

std::optional<Refusal> CheckAddedDuplicates(const QList<CheckLine>& rows, const QString& billType,
                                            bool concise, const QString& goodsWord) {
    if (billType != "5" && billType != "2")
        return std::nullopt;
    for (int index = 0; index < rows.size(); ++index) {
        const CheckLine& line = rows[index];
        const QString code = line.iID.trimmed();
        // A row with an order id, an empty name or a service code is never tested itself. The
        // inner loop still matches it against every other row, order ids included.
        if (code.isEmpty() || !line.iOrder_ID.trimmed().isEmpty() || line.iName.trimmed().isEmpty() ||
            IsServiceCode(code))
            continue;
        for (int other = 0; other < rows.size(); ++other) {
            if (other == index || rows[other].iID.trimmed() != code ||
                rows[other].iBatch_No.trimmed() != line.iBatch_No.trimmed())
                continue;
            // The first pair found stops the check. If rows 2 and 5 share a goods and a batch, an
            // empty batch included, the refusal names rows 2 and 5 and focuses row 2: the name
            // column in concise mode, the code column otherwise.
            return Refusal{
                DuplicateLinesText(
                    line, index + 1, other + 1, goodsWord, !line.iBatch_No.trimmed().isEmpty(),
                    QStringLiteral("注：修改分店配货、库间调拨时不能添加重复的行，否则两边不一致")),
                ui::BoxKind::Info, index + 1, concise ? iName : iID};
        }
    }
    return std::nullopt;
}

} // namespace outmemo
