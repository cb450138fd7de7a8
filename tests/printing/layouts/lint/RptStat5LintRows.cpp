/*
 * Registers TRptStat5_F's QuickRepSaveMemoNum with the layout lint: A4 at length 2970 by width
 * 2100, bands of 130, 50, 30 and 30, and 19 named items ending with lSumRemainNum.
 */
#include "printing/support/LayoutLint.h"

namespace rptstat5lint {

const bool added = layoutlint::addRows({
    {"TRptStat5_F/QuickRepSaveMemoNum",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 130}, {"DetailBand1", 50}, {"SummaryBand1", 30}, {"PageFooterBand1", 30}},
     {"lTitle2", "lComName2", "lStorePos_Name", "lMaterial_ID", "lMaterial_Name", "lNo", "lStorePos_NameM",
      "lMaterialBigType_Name", "lMaterial_IDM", "lMaterial_NameM", "lMaterialUnit_Name", "lMaterial_Pattern",
      "lCreate_Addr", "lRemain_Num", "lRptMan2", "lRptDate2", "QRSysData1", "lTolPage1", "lSumRemainNum"}},
});

} // namespace rptstat5lint
