// What the four inbound notes print alike, and their totals routine.

#include "printing/layouts/Rpt_C/InNoteCells.h"

#include "printing/layouts/Rpt_C/Rpt_C.h"

#include <map>

namespace printing::layouts::innotecells {

// Reads the dialog tick box on each call, so every line printed after a change follows the new
// setting.
QString conclusionText() {
    return dialogTicked(QStringLiteral("cbConcludeNull")) ? QString() : QStringLiteral("合格");
}

// "9" gives "", "10" gives "_10", "TJ" gives "_TJ", and any other tag, such as "12", gives no
// value at all.
std::optional<QString> totalsSuffix(const QString& tag) {
    if (tag == QLatin1String("9"))
        return QString();
    if (tag == QLatin1String("10") || tag == QLatin1String("11") || tag == QLatin1String("TJ"))
        return QLatin1Char('_') + tag;
    return std::nullopt;
}

} // namespace printing::layouts::innotecells

void TRpt_C_F::CacuInTotals(const QString& tag) {
    namespace cells = printing::layouts::innotecells;
    printing::layouts::TotalsPlan plan;
    plan.quantityColumn = QStringLiteral("In_Num");
    plan.amountColumn = QStringLiteral("In_Amt");
    const std::optional<QString> suffix = cells::totalsSuffix(tag);
    // Another tag names no layout: the page tables are filled and no label.
    if (suffix) {
        plan.totalQuantityLabel = QStringLiteral("lTotalSumNumIn") + *suffix;
        plan.totalAmountLabel = QStringLiteral("lTotalSumAmtIn") + *suffix;
        plan.capitalsLabel = QStringLiteral("lInBigAmt") + *suffix;
    }
    static const std::map<QString, QString> layouts = {
        {QStringLiteral("10"), QStringLiteral("QuickRepIn_10")},
        {QStringLiteral("11"), QStringLiteral("QuickRepIn_11")},
        {QStringLiteral("TJ"), QStringLiteral("QuickRepIn_TJ")}};
    const auto found = layouts.find(tag);
    // "10", "11" and "TJ" select their own layouts; "9" and any unknown tag fall back to
    // QuickRep_RKD.
    walkTotals(report(found == layouts.end() ? QStringLiteral("QuickRep_RKD") : found->second), *rows_, plan);
}
