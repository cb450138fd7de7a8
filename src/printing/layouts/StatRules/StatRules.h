#pragma once

#include "printing/layouts/FontRules.h"

#include <QString>

#include <vector>

namespace rpt {
class Report;
}

// How the statistics tables print their cells. A column's detail text and
// its sum get the same rule, so a total never shows what its column hides
// and always reads in its column's format.
namespace printing::layouts {

enum class StatRule {
    MaskP1,      // grouped money, or "*" without the cost-price right
    MaskP2,      // grouped money, or "*" without the retail-price right
    PlainAmount, // grouped money whatever the rights
    Quantity,    // the quantity format
    CodeText,    // "0", "0.00" and "0.000" print blank
    Fit,         // smaller print for a long text, by the row's FontRule
    RowFromOne,  // a record number below 1 prints blank
    PageNumber,  // "第 n 页"
};

struct StatRuleRow {
    QString item;
    StatRule rule;
    FontRule fit = {}; // with StatRule::Fit
};

// The fit rules of the statistics cells, in GBK bytes: at least `a` bytes
// print at 7 points, at least `b` at 8, at most `c` at the band's size, and
// anything between at 9.
FontRule statFit(int a, int b, int c);
// The lower part alone: at least `b` at 8, at most `c` at the band's size,
// else 9.
FontRule statFit(int b, int c);
// Codes and stores: longer than `n` bytes at 9 points, else the band's size
// (a short code after a long one prints at its designed size again).
FontRule statFitOneStep(int n);

// Gives every named item its rule; an item the layout lacks is logged.
void attachStatRules(rpt::Report& report, const std::vector<StatRuleRow>& rows);

// A money text as an amount behind a right prints: "*" without the right
// whatever the value (a masked zero too), else grouped (blank for zero when
// ZeroAmtToNull asks).
QString maskedAmountText(const QString& text, bool right);

} // namespace printing::layouts
