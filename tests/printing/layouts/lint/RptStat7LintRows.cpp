/*
 * Registers TRptStat7_F's QuickRepIn with the layout lint: custom 140 × 220 mm paper, a 145 header
 * band QRBand11, a 25 detail band and a 173 footer, and 32 items, among them QRShapeIn1 to
 * QRShapeIn8 and lInPageCount.
 */
#include "printing/support/LayoutLint.h"

namespace rptstat7lint {

const bool added = layoutlint::addRows({
    {"TRptStat7_F/QuickRepIn",
     QPageSize::Custom,
     false,
     {100, 1400, 50, 2200, 50, 50, 0},
     {{"QRBand11", 145}, {"DetailBandIn", 25}, {"PageFooterBandIn", 173}},
     {"lTitleIn",   "lIn_Date",       "lInWare_No",     "lS_Seller",    "lSupplierCom_Name", "lsPost_Addr",
      "lsTel",      "lsFax",          "lProvider_Bank", "lsBank_AccNo", "lNameIn",           "QRShapeIn1",
      "QRShapeIn2", "QRShapeIn3",     "QRShapeIn4",     "QRShapeIn5",   "QRShapeIn6",        "QRShapeIn7",
      "QRShapeIn8", "lTotalSumNumIn", "lTotalSumAmtIn", "lInBigAmt",    "lInRemark",         "lComUnit_Name",
      "lPost_Addr", "lTelOut2",       "llClient_Bank",  "llBank_AccNo", "lRptManIn",         "lIn_Name",
      "QRSysData1", "lInPageCount"}},
});

} // namespace rptstat7lint
