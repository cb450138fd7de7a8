#pragma once

#include <QString>

#include <functional>

class TBeginRpt_F;

// The report families register a branch per report name and mode; a run finds
// its branch here and hands it the form and the run's shared texts. A report
// without a branch answers with the not-installed box.
//
// A name may hold the goods word as GoodsWordMark and the salesman word as
// SellerWordMark ("{GW}销售排行榜"): the words are the shop's parameters at
// the run, not at registration.
namespace reports {

inline constexpr char16_t GoodsWordMark[] = u"{GW}";
inline constexpr char16_t SellerWordMark[] = u"{ST}";

struct RunTexts;

using ReportBranch = std::function<void(TBeginRpt_F& form, const RunTexts& texts)>;

// A second branch under the same mode and name replaces the first.
void addReportBranch(QChar mode, const QString& reportName, ReportBranch branch);
// The branch, or null.
const ReportBranch* reportBranch(QChar mode, const QString& reportName);
// Forgets every branch (tests).
void clearReportBranches();

} // namespace reports
