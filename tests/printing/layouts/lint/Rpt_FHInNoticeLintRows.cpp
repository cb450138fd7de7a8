/*
 * Registers one lint row for the stock-in note QuickRep_RKD of TRpt_FH_F: custom paper 348.1 ×
 * 96.4 mm with 14 mm bottom, 6 mm top and 5.07 mm side margins, bands of 87, 24 and 81, and the
 * heads, rules, sums and signers it must keep.
 */
#include "printing/support/LayoutLint.h"

namespace rptfhinnoticelintrows {

const bool added = layoutlint::addRows({
    {"TRpt_FH_F/QuickRep_RKD",
     QPageSize::Custom,
     false,
     {140, 964, 60, 3481, 50.7, 50.7, 0},
     {{"PageHeaderBandIn", 87}, {"DetailBandIn", 24}, {"PageFooterBandIn", 81}},
     {"lTitleIn",   "lSupplier",   "lSupplier_ID", "lIn_Date",  "lStorePos_Name", "lBuy_Man",
      "lInWare_No", "QRSysDataIn", "lInPageCount", "QRLabel4",  "QRLabel12",      "QRLabel13",
      "QRShape1",   "QRShape2",    "QRShape3",     "QRShape4",  "QRShape5",       "QRShape6",
      "QRShape7",   "QRShape8",    "QRShape9",     "QRShape10", "QRShape11",      "QRShape12",
      "QRShape13",  "QRShape14",   "QRShape15",    "QRShape16", "QRShape17",      "QRShape20",
      "lSmallSum",  "lSumNumIn",   "lSumAmtIn",    "lInBigAmt", "lTotalSumNumIn", "lTotalSumAmtIn",
      "lRptManIn",  "lIn_Name",    "lInRemark"}},
});

} // namespace rptfhinnoticelintrows
