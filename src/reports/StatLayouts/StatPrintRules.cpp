#include "reports/StatLayouts/StatPrintRules.h"

namespace reports {

namespace {

using printing::layouts::statFit;
using printing::layouts::statFitOneStep;
using printing::layouts::StatRule;

// One section per form, in the order of the forms.
const std::vector<StatLayoutRules> rulesTable = {
    // TRptStat_F

    // end of TRptStat_F

    // TRptStatSeller_F

    // end of TRptStatSeller_F

    // TRptStat1_F and TRptStat2_F

    // end of TRptStat1_F and TRptStat2_F

    // TRptStat3_F, TRptStat4_F and TRptStatJXC_F

    // end of TRptStat3_F, TRptStat4_F and TRptStatJXC_F

    // TRptStatMoney_F

    // end of TRptStatMoney_F
};

} // namespace

const std::vector<StatLayoutRules>& statLayoutRules() {
    return rulesTable;
}

void attachStatRules(rpt::Report& report, const QString& form, const QString& layout) {
    for (const StatLayoutRules& rules : rulesTable)
        if (rules.form == form && rules.layout == layout)
            printing::layouts::attachStatRules(report, rules.rows);
}

} // namespace reports
