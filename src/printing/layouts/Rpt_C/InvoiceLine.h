#pragma once

#include "core/text/Money.h"

#include <QString>

// The money values of one line of the invoice list. The printed line adds up
// as a reader checks it: the amount is the printed price without tax times
// the quantity, the tax is the printed amount times the rate, the total with
// tax is the printed amount plus the printed tax. The page sums and totals
// instead add the lines' unrounded values.
namespace invoiceline {

struct Line {
    TMVars::Money quantity;  // PerOut_Num
    TMVars::Money unitPrice; // Out_UnitPrice, tax included
    TMVars::Money taxRate;   // Out_Tax, in per cent
};

struct Texts {
    QString price;  // without tax, "#####0.000000"
    QString amount; // without tax
    QString tax;
    QString withTax;
};

// The four texts as they print, computed in exact decimals so that no binary
// error moves a cent: 3 at 11.7 with 17 % prints 10.000000, 30.00, 5.10 and
// 35.10. A rate of -100 % leaves no price without tax: it prints as 0.
Texts printedTexts(const Line& line);

struct Unrounded {
    long double amount; // quantity × price / (rate × 0.01 + 1)
    long double tax;    // rate × amount × 0.01
};

Unrounded unrounded(const Line& line);

} // namespace invoiceline
