#pragma once

#include <optional>

// The tax and fee calculator's formulas.
namespace shell {

// Monthly depreciation over 60 months with a residual value of 5 %.
double MonthlyDepreciation(double fixedAsset);

struct BusinessTaxes {
    double saleTax = 0;
    double cityTax = 0; // urban construction tax, 5 % of the business tax
    double eduFee = 0;  // education surcharge, 3 % of the business tax
    double total = 0;
};
// Business tax at the rate in percent, with its surcharges.
BusinessTaxes BusinessTax(double revenue, double ratePercent);

// Personal income tax of a monthly wage above the allowance of 2000 by the
// bracket table; nothing when no tax is due.
std::optional<double> PersonalIncomeTax(double wage);

struct WelfareFees {
    double wealFee = 0;  // 14 % of the wages
    double teachFee = 0; // 1.5 % of the wages
    double sum = 0;
};
WelfareFees Welfare(double totalWages);

} // namespace shell
