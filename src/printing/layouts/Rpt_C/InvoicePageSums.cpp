/*
 * Keeps one unrounded amount and tax sum per page, numbered from 1. reset sizes the table, add
 * accumulates into a page and grows the table as needed, and page and total read the sums back.
 */
#include "printing/layouts/Rpt_C/InvoicePageSums.h"

#include <algorithm>

namespace invoiceline {

void PageSums::reset(int pages) {
    sums_.assign(std::size_t(std::max(pages, 0)), Unrounded{});
}

void PageSums::add(int page, const Unrounded& line) {
    // Page 0 or below is ignored.
    if (page < 1)
        return;
    if (std::size_t(page) > sums_.size())
        sums_.resize(std::size_t(page));
    sums_[std::size_t(page - 1)].amount += line.amount;
    sums_[std::size_t(page - 1)].tax += line.tax;
}

Unrounded PageSums::page(int page) const {
    if (page < 1 || std::size_t(page) > sums_.size())
        return {};
    return sums_[std::size_t(page - 1)];
}

Unrounded PageSums::total() const {
    Unrounded total{};
    for (const Unrounded& page : sums_) {
        total.amount += page.amount;
        total.tax += page.tax;
    }
    return total;
}

} // namespace invoiceline
