#pragma once

namespace rpt {
class Report;
}

namespace rptstatseller {

// The salesman ranking's freight and sales-amount columns print their
// heading and figures inside frames that are items of their own (the
// heading stands 38 px in, the figure ends at the column's edge, as a filler
// expects when it moves the sales-amount column into the freight column's
// place). Each column's frames stand where its sum stands: moved off the page
// with the freight column, into the freight column's place with the sales
// amount, so no empty frame is left behind.
void keepRankingCellsWithTheirSums(rpt::Report& layout);

} // namespace rptstatseller
