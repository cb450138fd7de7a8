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
    {"TRptStatMoney_F",
     "QuickRepDay",
     {{"QRDBText3", StatRule::PlainAmount},
      {"QRExpr1", StatRule::PlainAmount},
      {"QRDBText4", StatRule::PlainAmount},
      {"QRExpr2", StatRule::PlainAmount},
      {"QRDBText1", StatRule::Fit, statFit(19, 17, 13)},
      {"QRDBText2", StatRule::Fit, statFit(32, 28, 23)},
      {"QRDBText5", StatRule::Fit, statFit(13, 12, 9)},
      {"QRDBText6", StatRule::Fit, statFit(26, 23, 19)},
      {"QRSysData1", StatRule::PageNumber}}},
    {"TRptStatMoney_F",
     "QuickRepMonth",
     {{"lNo2", StatRule::RowFromOne},
      {"QRDBText12", StatRule::PlainAmount},
      {"QRExpr11", StatRule::PlainAmount},
      {"QRDBText13", StatRule::PlainAmount},
      {"QRExpr12", StatRule::PlainAmount},
      {"QRDBText14", StatRule::PlainAmount},
      {"QRExpr13", StatRule::PlainAmount},
      {"QRSysData2", StatRule::PageNumber}}},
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
