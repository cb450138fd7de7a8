#pragma once

#include "printing/layouts/StatRules/StatRules.h"

#include <QString>

#include <vector>

namespace rpt {
class Report;
}

// The print rules of the statistics tables, one table for every layout of
// the report forms: which cell is masked by which right, which prints as a
// quantity, a plain amount or a code, and which long texts print smaller. A
// column's sum is listed with its column's rule.
namespace reports {

struct StatLayoutRules {
    QString form;   // "TRptStat_F"
    QString layout; // "QuickRepOwe"
    std::vector<printing::layouts::StatRuleRow> rows;
};

const std::vector<StatLayoutRules>& statLayoutRules();

// Gives the layout the rules of its rows; a layout without rows keeps its
// texts as they are.
void attachStatRules(rpt::Report& report, const QString& form, const QString& layout);

} // namespace reports
