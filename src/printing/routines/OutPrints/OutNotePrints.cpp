#include "printing/routines/OutPrints/OutNotePrints.h"

#include "core/records/DBVarState.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/OutPrints/OutNoteSteps.h"

#include <QDateTime>

#include <cmath>

namespace printing {

namespace outnotes {

OutPrintBill billOf(const PrintOptions& options, const QString& billNo) {
    OutPrintBill bill;
    bill.billNo = billNo;
    bill.comUnitId = TDBVar::state().CurComUnit_ID;
    bill.items.printServiceItems = options.checked(QStringLiteral("cbPrnFW"));
    bill.items.skipClientPrize = options.checked(QStringLiteral("cbNotPrnClientPrice"));
    bill.items.skipTrafficFee = options.checked(QStringLiteral("cbNotPrnTrafficFee"));
    return bill;
}

// A bill date is stored as a moment at midnight; it prints as the date.
QString firstValue(const db::Dataset& lines, const QString& column) {
    const QVariant value = lines.valueAt(0, lines.fieldIndex(column));
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().time() == QTime(0, 0))
        return value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    return lines.textAt(0, lines.fieldIndex(column)).trimmed();
}

void SetTwoLineTail(rpt::Report& report, const QString& richTextName, const QString& tail) {
    rpt::RichText& text = report.find<rpt::RichText>(richTextName);
    text.text.clear();
    text.addLine(tail);
    const QStringList lines = QString(tail).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    text.parentFont = false;
    text.font.points = lines.size() > 1 && !lines.at(1).isEmpty() ? 10 : 11;
}

void SetPriceHead(rpt::Report& report, const QString& labelName, const QString& bizType) {
    if (bizType.isEmpty() || bizType == QStringLiteral("销售退货"))
        return;
    report.find<rpt::Label>(labelName).caption =
        bizType.contains(QStringLiteral("价")) ? bizType : bizType + QStringLiteral("价");
}

QString PageCountText(int pages) {
    return QStringLiteral("/ 共 ") + QString::number(pages) + QStringLiteral(" 页");
}

int RowsPerPage(const PrintOptions& options) {
    return TMVars::TextToInt(options.text(QStringLiteral("eRowCount_Max")));
}

double LessPaperLength(int lines) {
    return std::ceil((lines - 1) / 3.0) + 5 * lines + 62;
}

} // namespace outnotes

void RegisterOutNotePrints() {
    routines().add(QStringLiteral("TDBVar.PrintOutSupplyNote"), PrintOutSupplyNote);
    routines().add(QStringLiteral("TDBVar.PrintOutSubtotalList"), PrintOutSubtotalList);
    routines().add(QStringLiteral("TDBVar.PrintOutPiecesList"), PrintOutPiecesList);
}

} // namespace printing
