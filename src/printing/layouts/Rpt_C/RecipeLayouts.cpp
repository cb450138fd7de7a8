// The prescription with the fee row (QuickRepReci_1, styles one and two) and
// the outpatient record with its prescription form (QuickRepReci_3).

#include "printing/layouts/Rpt_C/Rpt_C.h"

#include "core/records/PrnInfor.h"
#include "platform/rpt/DataSource.h"
#include "printing/layouts/Rpt_C/RecipeLines.h"

namespace recipelayouts {

namespace fb = printing::layouts;

// The fee cells the print routine fills; the amount receivable adds them to
// the medicine fee.
const QStringList filledFees = {QStringLiteral("lBedAmtR1"), QStringLiteral("lDiagnoAmtR1"),
                                QStringLiteral("lInjectAmtR1"), QStringLiteral("lCureAmtR1"),
                                QStringLiteral("lBookNoAmtR1")};

// A fee cell's amount as the routine printed it: grouped ("1,200.00"), empty
// or not a number at all (0).
TMVars::Money feeOf(rpt::Report& layout, const QString& cell) {
    return TMVars::Money::fromText(fb::itemCaption(layout, cell));
}

} // namespace recipelayouts

void TRpt_C_F::prepareRecipeWithFees(rpt::Report& report) {
    namespace fb = printing::layouts;
    namespace lines = printing::layouts::recipelines;
    rpt::Report* layout = &report;
    fb::LineFeed feed;
    feed.rows = rows_;
    feed.fillRow = [this, layout] {
        const lines::Medicine medicine = lines::medicineOf(*rows_);
        fb::setItemText(*layout, QStringLiteral("lMateNameR1"),
                        lines::pricedLine(rows_->currentRow() + 1, medicine));
        fb::setItemText(*layout, QStringLiteral("lUsageR1"), lines::usageLine(medicine));
    };
    feed.clearRow = [layout] {
        fb::setItemText(*layout, QStringLiteral("lMateNameR1"), {});
        fb::setItemText(*layout, QStringLiteral("lUsageR1"), {});
    };
    feedLines(report, std::move(feed));
    fb::printPageNumber(report, QStringLiteral("QRSysData2"));
}

void TRpt_C_F::prepareOutpatientRecord(rpt::Report& report) {
    namespace fb = printing::layouts;
    namespace lines = printing::layouts::recipelines;
    rpt::Report* layout = &report;
    fb::LineFeed feed;
    feed.rows = rows_;
    feed.fillRow = [this, layout] {
        fb::setItemText(*layout, QStringLiteral("lMateNameR3"),
                        lines::patternLine(lines::medicineOf(*rows_)));
    };
    feed.clearRow = [layout] { fb::setItemText(*layout, QStringLiteral("lMateNameR3"), {}); };
    feedLines(report, std::move(feed));
    fb::printPageNumber(report, QStringLiteral("QRSysData3"));
}

void TRpt_C_F::CacuRecipeFeeTotals() {
    namespace fb = printing::layouts;
    rpt::Report& layout = report(QStringLiteral("QuickRepReci_1"));
    // The medicine fee is the sum of the page sums of the printed line
    // amounts, so that it agrees with the lines to the cent.
    fb::TotalsPlan plan;
    plan.amountColumn = QStringLiteral("Do_Amt");
    const TMVars::Money medicineFee = walkTotals(layout, *rows_, plan).amount;
    if (TPrnInfor.NoPrice) {
        for (const char* cell : {"lMateAmtR1", "lShouldAmtR1", "lRealAmtR1"})
            fb::setItemText(layout, QLatin1String(cell), {});
        return;
    }
    TMVars::Money receivable = medicineFee;
    for (const QString& cell : recipelayouts::filledFees)
        receivable += recipelayouts::feeOf(layout, cell);
    fb::setItemText(layout, QStringLiteral("lMateAmtR1"), medicineFee.shownGrouped());
    fb::setItemText(layout, QStringLiteral("lShouldAmtR1"), receivable.shownGrouped());
    fb::setItemText(layout, QStringLiteral("lRealAmtR1"), receivable.shownGrouped());
}
