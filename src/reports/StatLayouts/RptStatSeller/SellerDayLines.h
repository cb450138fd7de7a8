#pragma once

namespace rpt {
class Report;
}

namespace rptstatseller {

// "登录人员销售日报": the time column prints the entry date ("YYYY-MM-DD"), a
// blank, the entry hour and "时"; the summary's "利润额：" line prints the
// sales total less the cost total, taken exactly from the two printed sums.
// The profit reveals the cost and the sales figures, so it prints only for
// an operator who may see both (P1 and P2), else "利润额：*".
//
// Installs handlers on the sums that must run before the sums' own masks.
void printSellerDayLines(rpt::Report& layout);

} // namespace rptstatseller
