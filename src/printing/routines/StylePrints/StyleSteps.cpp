/*
 * Shared steps of the further bill styles, each a free function working on the report, form or
 * options the caller passes in. Fixed tables turn a rows-per-page count into a page length, and
 * the note with the amount owed gets its paper length and three amount strings. The other steps
 * rewrite named report items, move them off the page or set the continuous-paper counters on the
 * LayoutForm.
 */
#include "printing/routines/StylePrints/StyleSteps.h"

#include "core/ports/Messages.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include <map>

namespace printing::styleprints {

namespace stylesteps {

using Lengths = std::map<int, double>;

// Each table maps rows per page to millimetres. Counts missing from a table, such as 9 in every
// table or 10 for the sales list and the validity note, have no length. InPageSubtotal and any
// other value reach the final return.
const Lengths& lengthsOf(RowsTable table) {
    static const Lengths outPageSubtotal = {{2, 91},  {3, 97},  {4, 103},  {5, 109}, {6, 116},
                                            {7, 122}, {8, 128}, {10, 140}, {17, 182}};
    static const Lengths salesList = {{2, 91},  {3, 97},  {4, 103}, {5, 109},
                                      {6, 116}, {7, 122}, {8, 128}, {17, 182}};
    static const Lengths expiryNote = {{2, 94},  {3, 100}, {4, 106}, {5, 112},
                                       {6, 119}, {7, 126}, {8, 133}, {17, 195}};
    static const Lengths inPageSubtotal = {{2, 91},  {3, 97},  {4, 104},  {5, 110}, {6, 117},
                                           {7, 124}, {8, 130}, {10, 142}, {17, 187}};
    switch (table) {
    case RowsTable::OutPageSubtotal:
        return outPageSubtotal;
    case RowsTable::SalesList:
        return salesList;
    case RowsTable::ExpiryNote:
        return expiryNote;
    case RowsTable::InPageSubtotal:
        break;
    }
    return inPageSubtotal;
}

QString& caption(rpt::Report& report, const QString& name) {
    return report.find<rpt::Label>(name).caption;
}

} // namespace stylesteps

// Looks the count up in the style's table: ExpiryNote with 17 rows gives 195, while SalesList with
// 10 rows gives none.
std::optional<double> PageLengthForRows(RowsTable table, int rows) {
    const stylesteps::Lengths& lengths = stylesteps::lengthsOf(table);
    const auto found = lengths.find(rows);
    if (found == lengths.end())
        return std::nullopt;
    return found->second;
}

// Seven lines give 7 × 5 + 70 = 105 mm and six give 6 × 5 + 65 = 95 mm, so the step from six to
// seven lines adds 10 mm.
double DebtNoteLessPaperLength(int lines) {
    return lines * 5 + (lines > 6 ? 70 : 65);
}

// Receivable 1000, received 600 and hidden 50 print 950, 550 and an owed 400: the hidden amount
// drops from both sides, so the owed amount uses the raw pair.
DebtAmounts DebtNoteAmounts(TMVars::Money receivable, TMVars::Money received, TMVars::Money hidden) {
    return {"应收金额：" + (receivable - hidden).shownGrouped(),
            "实收金额：" + (received - hidden).shownGrouped(),
            "欠款金额：" + (receivable - received).shownGrouped()};
}

// Takes the first item of that name, in band order, that is a rich text or a label; an item of
// another kind with the name is passed over. Only when the walk finds neither does it fall back to
// the label lookup.
void SetTailText(rpt::Report& report, const QString& itemName, const QString& tail) {
    for (rpt::Band& band : report.bands)
        for (rpt::Item& item : band.items) {
            if (rpt::common(item).name != itemName)
                continue;
            if (auto* text = std::get_if<rpt::RichText>(&item)) {
                text->text.clear();
                text->addLine(tail);
                return;
            }
            if (auto* label = std::get_if<rpt::Label>(&item)) {
                label->caption = tail;
                return;
            }
        }
    report.find<rpt::Label>(itemName).caption = tail;
}

QString TitleWithUnit(const QString& title, const QString& unitName) {
    return title.contains(unitName) ? title : unitName + title;
}

void SetSeller(rpt::Report& report, const QString& labelName, const db::Dataset& lines) {
    if (isOn(TSysPara.ViewSeller))
        stylesteps::caption(report, labelName) =
            TSysPara.SellerTitle + "：" + FillerSteps::HeaderText(lines, "Co_Seller");
    else
        FillerSteps::MoveOffPage(report, labelName, -1000);
}

// The page is cut when SetContinuousLength reports it. The counters then give two pages of that
// many rows with no blank padding rows, and the page subtotals leave the page only in that case.
void PageContinuous(LayoutForm& form, rpt::Report& report, int lines, const ContinuousPage& page) {
    const bool cut = FillerSteps::SetContinuousLength(report, lines, page.detailBand, page.otherBands,
                                                      page.constant, page.pixelsPerMillimetre);
    if (!page.otherBands.isEmpty())
        FillerSteps::TurnIntoSummary(report, page.otherBands.last());
    form.PrnPageRows = lines;
    form.PrnPageCount = cut ? 2 : 1;
    form.PrnBlankRows = 0;
    if (cut)
        for (const QString& name : page.pageSubtotals)
            FillerSteps::MoveOffPage(report, name);
}

int OutRowsPerPage(const PrintOptions& options, bool& fromDialog) {
    fromDialog = options.checked(QStringLiteral("cbMaxPrnRow"));
    return fromDialog ? FillerSteps::RowsPerPage(options) : 10;
}

bool SetSaleAmounts(const PrintOptions& options, rpt::Report& report, const QString& totalLabel,
                    const QString& smallLabel, const QString& grandLabel) {
    // A reference into the total label's caption, so assigning to total below rewrites that label.
    QString& total = stylesteps::caption(report, totalLabel);
    if (!options.checked(QStringLiteral("cbInRptRealSaleAmt"))) {
        stylesteps::caption(report, smallLabel) = total;
        FillerSteps::MoveOffPage(report, grandLabel);
        FillerSteps::MoveOffPage(report, QStringLiteral("QRLabel47"));
        return true;
    }
    QString entered = total;
    if (TMVars::InputValue(QStringLiteral("请输入实际销售金额"), entered, 9, QLatin1Char('D')) != 1)
        return false;
    QString rate = options.text(QStringLiteral("eRptSaleTaxRate")).trimmed();
    if (rate.isEmpty())
        rate = QStringLiteral("3");
    // The rate is a percentage: the tax is amount × rate / 100, exact to the
    // money decimals.
    const QString factor = QString::number(TMVars::TextToFloat(rate) / 100, 'g', 12);
    const TMVars::Money tax = TMVars::Money::product(entered, factor);
    const TMVars::Money printed = TMVars::Money::fromText(total);
    stylesteps::caption(report, QStringLiteral("QRLabel43")) = QStringLiteral("小计(税)：");
    total = printed.shownGrouped();
    // With an entered 1000, a rate of 3 and a printed total of 2000, the tax is 30, so the small
    // label shows 30 and the grand label 2030: the tax comes from the entered amount but is added
    // to the printed total.
    stylesteps::caption(report, grandLabel) = (printed + tax).shownGrouped();
    stylesteps::caption(report, smallLabel) = tax.shownGrouped();
    return true;
}

} // namespace printing::styleprints
