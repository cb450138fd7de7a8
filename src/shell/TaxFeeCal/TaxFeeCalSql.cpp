/*
 * Computes the calculator's formulas as plain functions of their arguments. None of them rounds
 * its results.
 */
#include "shell/TaxFeeCal/TaxFeeCalSql.h"

namespace shell {

double MonthlyDepreciation(double fixedAsset) {
    return fixedAsset * 0.95 / 60;
}

BusinessTaxes BusinessTax(double revenue, double ratePercent) {
    BusinessTaxes taxes;
    taxes.saleTax = revenue * ratePercent / 100;
    taxes.cityTax = taxes.saleTax * 0.05;
    taxes.eduFee = taxes.saleTax * 0.03;
    taxes.total = taxes.saleTax + taxes.cityTax + taxes.eduFee;
    return taxes;
}

std::optional<double> PersonalIncomeTax(double wage) {
    struct Bracket {
        double upTo;
        double rate;
        double deduction;
    };
    static constexpr Bracket brackets[] = {
        {500, 0.05, 0},      {2000, 0.10, 25},    {5000, 0.15, 125},   {20000, 0.20, 375},
        {40000, 0.25, 1375}, {60000, 0.30, 3375}, {80000, 0.35, 6375}, {100000, 0.40, 10375},
    };
    // Only the part above 2000 is taxed. Example: a wage of 1500 gives −500, which falls into the
    // first bracket and leads to a negative tax, so the function returns nothing.
    const double taxable = wage - 2000;
    // Taxable amounts above 100000 match no bracket and keep these values.
    double rate = 0.45;
    double deduction = 15375;
    for (const Bracket& bracket : brackets) {
        // Takes the first bracket whose bound is at least the taxable amount, so bounds are
        // inclusive. For example, 500 is taxed at 5 %, and 501 becomes 50.1 − 25 = 25.1.
        if (taxable <= bracket.upTo) {
            rate = bracket.rate;
            deduction = bracket.deduction;
            break;
        }
    }
    const double tax = taxable * rate - deduction;
    // Zero and negative results both mean no tax.
    if (tax <= 0)
        return std::nullopt;
    return tax;
}

WelfareFees Welfare(double totalWages) {
    WelfareFees fees;
    fees.wealFee = totalWages * 0.14;
    fees.teachFee = totalWages * 0.015;
    fees.sum = fees.wealFee + fees.teachFee;
    return fees;
}

} // namespace shell
