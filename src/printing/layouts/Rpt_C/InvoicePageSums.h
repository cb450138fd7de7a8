#pragma once

#include "printing/layouts/Rpt_C/InvoiceLine.h"

#include <vector>

// The invoice list's page sums of unrounded amounts: PageSumAmt, PageSumTax
// and PageSumAmtTax. A line's amount without tax has as many decimals as the
// division gives, so they are kept wider than money's four decimals: rounding
// each line first would move the totals by up to half a ten-thousandth a
// line, a cent over a few hundred lines.
namespace invoiceline {

class PageSums {
  public:
    void reset(int pages);
    void add(int page, const Unrounded& line);
    // A page past the end of the tables sums to 0.
    Unrounded page(int page) const;
    Unrounded total() const;

  private:
    std::vector<Unrounded> sums_;
};

} // namespace invoiceline
