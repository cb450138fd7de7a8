/*
 * Attaches print-time formatting to the statistics cells. attachStatRules routes each row by its
 * rule: Fit rows are gathered and handed to printFontRules in one call, PageNumber rows go to
 * printPageNumber, and every other rule becomes a text formatter from formatOf that rewrites the
 * item's text as it prints. The statFit helpers build the font-size bands that Fit rows carry.
 */
#include "printing/layouts/StatRules/StatRules.h"

#include "core/records/Operator.h"
#include "core/text/DisplayFormats.h"
#include "printing/layouts/LayoutFormBase.h"

namespace printing::layouts {

namespace {

using Format = std::function<QString(const QString& text)>;

// The formatter takes the text the item is about to print and replaces it in place.
void printAs(rpt::Report& report, const QString& itemName, Format format) {
    chainOnPrint(
        report, itemName,
        [format = std::move(format)](const rpt::ItemBase&, int, int, QString& text) { text = format(text); });
}

// The rights are read as the cell prints: they are the operator's at the
// time of the print.
Format formatOf(StatRule rule) {
    // Fit and PageNumber yield an empty function, but attachStatRules handles both of those rules
    // itself and never asks formatOf for them.
    switch (rule) {
    case StatRule::MaskP1:
        return [](const QString& text) { return maskedAmountText(text, TsOperator.P1); };
    case StatRule::MaskP2:
        return [](const QString& text) { return maskedAmountText(text, TsOperator.P2); };
    case StatRule::PlainAmount:
        return [](const QString& text) { return TMVars::FormatAmountGrouped(text); };
    case StatRule::Quantity:
        return [](const QString& text) { return TMVars::FormatQuantity(text); };
    case StatRule::CodeText:
        return [](const QString& text) { return TMVars::BlankZeroText(text); };
    case StatRule::RowFromOne:
        // toInt gives 0 for non-numeric text, so "abc", "0" and "-2" all print blank, while "5"
        // prints as it is.
        return [](const QString& text) { return text.toInt() < 1 ? QString() : text; };
    case StatRule::Fit:
    case StatRule::PageNumber:
        break;
    }
    return {};
}

} // namespace

FontRule statFit(int a, int b, int c) {
    // Example: statFit(30, 20, 12) gives the bands (29, 7), (19, 8) and (12, 9). The upper two
    // limits are lowered by one, and the last is not.
    return FontRule::elseBand({{a - 1, 7}, {b - 1, 8}, {c, 9}});
}

FontRule statFit(int b, int c) {
    return FontRule::elseBand({{b - 1, 8}, {c, 9}});
}

FontRule statFitOneStep(int n) {
    return FontRule::elseBand({{n, 9}});
}

QString maskedAmountText(const QString& text, bool right) {
    // Without the right, the value is never looked at: any text, zero included, prints as "*".
    return right ? TMVars::FormatAmountGrouped(text) : QStringLiteral("*");
}

void attachStatRules(rpt::Report& report, const std::vector<StatRuleRow>& rows) {
    std::vector<FontRuleRow> fits;
    for (const StatRuleRow& row : rows) {
        if (row.rule == StatRule::Fit)
            fits.push_back({row.item, row.fit});
        else if (row.rule == StatRule::PageNumber)
            printPageNumber(report, row.item);
        else
            printAs(report, row.item, formatOf(row.rule));
    }
    // printFontRules is called only when there is at least one Fit row, and it gets all of them
    // together.
    if (!fits.empty())
        printFontRules(report, std::move(fits));
}

} // namespace printing::layouts
