/*
 * Builds each settlement kind's steps and layout as data. fullSheet lists the rows in print order;
 * halfSheet and sheetWithHours derive from it by dropping the fee rows or changing the service
 * rows' rules. sheetLayout supplies the cell, rule and column names and the rule positions for
 * given quantity and price rule positions, and small and gov override what their sheets name or
 * place differently. stepsOf and layoutOf build each value once on first call and return
 * references to it.
 */
#include "printing/layouts/QRCarFix2/SettleSteps.h"

namespace printing::layouts::settlesteps {

namespace {

using rpt::Alignment;

// The number cell fills the number column on the numbered rows; the
// settlement block and the remark set it further in, left-aligned.
constexpr Place numberColumn{0.8, 9.0, Alignment::Center};
// The settlement block's number cell starts at 25.4 mm, clear of the number and name columns.
constexpr Place fees{25.4, 68.0, Alignment::Left};
constexpr Place remarkFirst{1.3, 181.0, Alignment::Left};
constexpr Place remarkMore{7.9, 174.5, Alignment::Left};

constexpr Place nameColumn{10.8, 67.5, Alignment::Left};
constexpr Place subtotal{54.5, 23.8, Alignment::Left};
constexpr Place heading{68.0, 66.7, Alignment::Left};
constexpr Place heads{18.3, 60.0, Alignment::Left};
constexpr Place settleHeading{68.0, 114.5, Alignment::Left};
constexpr Place received{94.2, 88.4, Alignment::Left};

// sides is 1|32 = 33: only the outer borders.
constexpr Rules sides = LeftBorder | RightBorder;

// The rows of the full sheet; the half sheet leaves out the two fee rows and
// the sheet with work hours differs in its service rows (see stepsOf).
std::vector<Step> fullSheet() {
    return {
        {Row::ServiceLine, numberColumn, nameColumn, sides | NumberRule | PriceRule},
        {Row::ServiceSubtotal, numberColumn, subtotal, sides | PriceRule},
        {Row::PartsHeading, numberColumn, heading, 0},
        {Row::PartsHeads, numberColumn, heads, allRules},
        {Row::PartsLine, numberColumn, nameColumn, allRules},
        {Row::PartsSubtotal, numberColumn, subtotal, allRules & ~NumberRule},
        {Row::SettleHeading, numberColumn, settleHeading, sides},
        {Row::WorkFees, fees, received, sides},
        {Row::PartsFees, fees, received, sides},
        {Row::BillTotals, fees, received, sides},
        {Row::RemarkFirst, remarkFirst, nameColumn, sides, 0},
        {Row::RemarkMore, remarkMore, nameColumn, sides, 1},
        {Row::RemarkMore, remarkMore, nameColumn, sides, 2},
        {Row::RemarkMore, remarkMore, nameColumn, sides, 3},
    };
}

std::vector<Step> halfSheet() {
    std::vector<Step> steps = fullSheet();
    // Removes the two fee steps, leaving 12 of the 14.
    std::erase_if(steps,
                  [](const Step& step) { return step.row == Row::WorkFees || step.row == Row::PartsFees; });
    return steps;
}

// Work hours stand in the price column: the service rows hide only the name
// rule, and the service subtotal shows the quantity rule beside its hours.
std::vector<Step> sheetWithHours() {
    std::vector<Step> steps = fullSheet();
    for (Step& step : steps) {
        if (step.row == Row::ServiceLine)
            step.rules = allRules & ~NameRule;
        if (step.row == Row::ServiceSubtotal)
            step.rules |= QuantityRule;
    }
    return steps;
}

// A cell between two rules, kept clear of them.
Place between(double leftRuleMm, double rightRuleMm) {
    constexpr double clearance = 0.8;
    // between(78.8, 97.4) gives a cell at 79.6 mm, 18.6 - 1.6 = 17.0 mm wide, right-aligned.
    return {leftRuleMm + clearance, rightRuleMm - leftRuleMm - 2 * clearance, Alignment::Right};
}

Layout sheetLayout(double quantityRuleMm, double priceRuleMm) {
    Layout layout;
    layout.number = QStringLiteral("lNo");
    layout.name = QStringLiteral("lMaterial_Name");
    layout.quantity = QStringLiteral("lNum");
    layout.price = QStringLiteral("lUnit_Price");
    layout.amount = QStringLiteral("lAmt");
    const char* rules[ruleCount] = {"QRShapeLeft",     "QRShapeNo",    "QRShapeName",
                                    "QRShapeQuantity", "QRShapePrice", "QRShapeRight"};
    for (int i = 0; i < ruleCount; ++i)
        layout.rules[i] = QString::fromLatin1(rules[i]);
    layout.bottomRule = QStringLiteral("QRShapeBottom");
    constexpr double nameRuleMm = 78.8;
    constexpr double rightBorderMm = 183.1;
    // Positions in Rule bit order, so rulesMm[i] places rules[i].
    layout.rulesMm = {0.5, 10.1, nameRuleMm, quantityRuleMm, priceRuleMm, rightBorderMm};
    layout.quantityCell = between(nameRuleMm, quantityRuleMm);
    layout.priceCell = between(quantityRuleMm, priceRuleMm);
    layout.amountCell = between(priceRuleMm, rightBorderMm);
    layout.headerRule = QStringLiteral("QRShapeTop");
    layout.billNo = QStringLiteral("lOutBase_No3");
    layout.serviceFee = QStringLiteral("CurOut_Amt");
    layout.partsQuantity = QStringLiteral("Settle_Num");
    layout.partsPrice = QStringLiteral("UnitPrice");
    layout.partsAmount = QStringLiteral("Settle_Amt");
    layout.quantityShown = Shown::AsStored;
    layout.priceShown = Shown::AmountGrouped;
    return layout;
}

Layout small() {
    // Small shares the Big sheet's rule positions and differs only in its parts columns and
    // formats.
    Layout layout = sheetLayout(97.4, 135.2);
    layout.partsQuantity = QStringLiteral("PerOut_Num");
    layout.partsPrice = QStringLiteral("Out_UnitPrice");
    layout.partsAmount = QStringLiteral("CurOut_Amt");
    layout.quantityShown = Shown::Quantity;
    layout.priceShown = Shown::Amount;
    return layout;
}

Layout gov() {
    // The hours sheet moves the quantity and price rules right and names its cells with a trailing
    // 1. Its service fee is UnitPrice, and Work_Time gives the hours.
    Layout layout = sheetLayout(105.6, 142.6);
    layout.number = QStringLiteral("lNo1");
    layout.name = QStringLiteral("lMaterial_Name1");
    layout.quantity = QStringLiteral("lNum1");
    layout.price = QStringLiteral("lUnit_Price1");
    layout.amount = QStringLiteral("lAmt1");
    layout.headerRule = QStringLiteral("QRShapeTop1");
    layout.billNo = QStringLiteral("lOutBase_No");
    layout.serviceFee = QStringLiteral("UnitPrice");
    layout.workTime = QStringLiteral("Work_Time");
    return layout;
}

} // namespace

const std::vector<Step>& stepsOf(SettleListKind kind) {
    // Function statics: each list is built on the first call and then shared by every table of
    // that kind.
    static const std::vector<Step> smallSteps = halfSheet();
    static const std::vector<Step> bigSteps = fullSheet();
    static const std::vector<Step> govSteps = sheetWithHours();
    switch (kind) {
    case SettleListKind::Small:
        return smallSteps;
    case SettleListKind::Big:
        return bigSteps;
    case SettleListKind::Gov:
        return govSteps;
    }
    // Reached only for a value outside the enumerators, which falls back to the Big steps.
    return bigSteps;
}

const Layout& layoutOf(SettleListKind kind) {
    static const Layout smallLayout = small();
    // The Big layout is sheetLayout unchanged, with the same rule positions as Small.
    static const Layout bigLayout = sheetLayout(97.4, 135.2);
    static const Layout govLayout = gov();
    switch (kind) {
    case SettleListKind::Small:
        return smallLayout;
    case SettleListKind::Big:
        return bigLayout;
    case SettleListKind::Gov:
        return govLayout;
    }
    return bigLayout;
}

} // namespace printing::layouts::settlesteps
