#pragma once

#include "printing/layouts/QRCarFix2/SettleList.h"

#include "platform/rpt/Style.h"

#include <QString>

#include <array>
#include <vector>

// The settlement table as data: what each step's row holds, where its number
// and name cells stand and which vertical rules it shows, and each layout's
// cells, rules and columns.
namespace printing::layouts::settlesteps {

// The vertical rules of a table row, left to right.
enum Rule : unsigned {
    LeftBorder = 1,
    NumberRule = 2,
    NameRule = 4,
    QuantityRule = 8,
    PriceRule = 16,
    RightBorder = 32,
};
using Rules = unsigned;
constexpr int ruleCount = 6;
constexpr Rules allRules = LeftBorder | NumberRule | NameRule | QuantityRule | PriceRule | RightBorder;

// What a row holds.
enum class Row {
    ServiceLine, // one a service line, while there are any
    ServiceSubtotal,
    PartsHeading,
    PartsHeads,
    PartsLine, // one a parts line, while there are any
    PartsSubtotal,
    SettleHeading,
    WorkFees,
    PartsFees,
    BillTotals,
    RemarkFirst,
    RemarkMore,
};

// Where a cell stands on a row, in millimetres from the band's left edge.
struct Place {
    double leftMm = 0;
    double widthMm = 0;
    rpt::Alignment alignment = rpt::Alignment::Left;
};

struct Step {
    Row row;
    Place number;
    Place name;
    Rules rules;
    int remarkLine = 0; // the remark's display line, from 0
};

// How a parts line shows its quantity and price.
enum class Shown { AsStored, Quantity, Amount, AmountGrouped };

struct Layout {
    // Cells of the table row.
    QString number, name, quantity, price, amount;
    QString rules[ruleCount];
    QString bottomRule;
    // Left to right, millimetres from the band's left edge.
    std::array<double, ruleCount> rulesMm;
    Place quantityCell, priceCell, amountCell;
    QString headerRule; // in the page header
    QString billNo;     // the label whose text is the bill number
    // Columns of the service lines: the fee, and the work hours (or none).
    QString serviceFee, workTime;
    // Columns of the parts lines.
    QString partsQuantity, partsPrice, partsAmount;
    Shown quantityShown, priceShown;
};

const std::vector<Step>& stepsOf(SettleListKind kind);
const Layout& layoutOf(SettleListKind kind);

} // namespace printing::layouts::settlesteps
