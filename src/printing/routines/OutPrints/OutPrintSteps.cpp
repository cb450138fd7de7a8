/*
 * Holds the steps every stock-out print shares. BillOf gathers the bill number, the current
 * company unit and the dialog's item ticks for the statement builders. OpenBillLines checks the
 * right, creates the form, then opens, fetches and rewinds its query, in that order. The tail
 * setters pick a font size from how the tail text breaks into lines, while SetPriceHead and
 * LessPaperLength serve the ruled lists.
 */
#include "printing/routines/OutPrints/OutPrintSteps.h"

#include "core/records/DBVarState.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include <cmath>

namespace printing {

namespace outprints {

OutPrintBill BillOf(const PrintOptions& options, const QString& billNo) {
    OutPrintBill bill;
    bill.billNo = billNo;
    bill.comUnitId = TDBVar::state().CurComUnit_ID;
    bill.items.printServiceItems = options.checked(QStringLiteral("cbPrnFW"));
    bill.items.skipClientPrize = options.checked(QStringLiteral("cbNotPrnClientPrice"));
    bill.items.skipTrafficFee = options.checked(QStringLiteral("cbNotPrnTrafficFee"));
    return bill;
}

std::unique_ptr<LayoutForm> OpenBillLines(const QString& formClass, const QString& queryName,
                                          const QString& sql) {
    // The right is checked before the form is created, so a refusal creates no form.
    if (!FillerSteps::CheckRight(QStringLiteral("B2")))
        return nullptr;
    std::unique_ptr<LayoutForm> form = FillerSteps::CreateForm(formClass);
    if (!form)
        return nullptr;
    db::Dataset& lines = form->query(queryName);
    // On a failed query, the form is destroyed as the unique_ptr leaves scope.
    if (!FillerSteps::OpenQuery(lines, sql))
        return nullptr;
    // Fetching all rows lets callers size pages from recordCount.
    lines.fetchAll();
    lines.first();
    return form;
}

namespace tails {

QStringList linesOf(const QString& tail) {
    // Carriage returns are dropped, so "a\r\nb" splits into the same two lines as "a\nb".
    return QString(tail).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
}

// The tail text as the rich text's one added line, at its own size.
void setTail(rpt::Report& report, const QString& richTextName, const QString& tail, double points) {
    rpt::RichText& text = report.find<rpt::RichText>(richTextName);
    // Clearing first leaves the tail as the only line.
    text.text.clear();
    text.addLine(tail);
    // parentFont is switched off so the rich text carries its own point size.
    text.parentFont = false;
    text.font.points = points;
}

} // namespace tails

void SetTwoLineTail(rpt::Report& report, const QString& richTextName, const QString& tail) {
    const QStringList lines = tails::linesOf(tail);
    // "x\ny" prints at 10; "x", or "x\n" with an empty second line, prints at 11.
    tails::setTail(report, richTextName, tail, lines.size() > 1 && !lines.at(1).isEmpty() ? 10 : 11);
}

void SetThreeLineTail(rpt::Report& report, const QString& richTextName, const QString& tail) {
    const QStringList lines = tails::linesOf(tail);
    // "a\nb\n" has an empty third line and prints at 10; "a\nb\nc" and "a" print at 9.
    tails::setTail(report, richTextName, tail, lines.size() > 2 && lines.at(2).isEmpty() ? 10 : 9);
}

void SetPriceHead(rpt::Report& report, const QString& labelName, const QString& bizType) {
    if (bizType.isEmpty() || bizType == QStringLiteral("销售退货"))
        return;
    report.find<rpt::Label>(labelName).caption =
        bizType.contains(QStringLiteral("价")) ? bizType : bizType + QStringLiteral("价");
}

double LessPaperLength(int lines) {
    // 7 lines give 2 + 35 + 62 = 99, 1 line gives 67, and 0 lines give 62.
    return std::ceil((lines - 1) / 3.0) + 5 * lines + 62;
}

} // namespace outprints

} // namespace printing
