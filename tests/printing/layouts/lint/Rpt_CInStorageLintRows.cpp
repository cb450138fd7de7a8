/*
 * Registers two lint rows for TRpt_C_F, the stock-in note QuickRep_RKD and the stock-in note
 * QuickRepIn_10, through addRows when the constant `added` is initialised. Both use custom paper
 * 297 × 92 mm, with 2 mm top and bottom, 9.5 mm left and 9 mm right margins, and no column space.
 * Both keep header, detail and footer heights of 87, 24 and 123. Each row then lists the items the
 * layout must keep, down to the page sums, running totals and the amount in capitals.
 */
#include "printing/support/LayoutLint.h"

namespace rptcinstoragelintrows {

// The two rows differ only in band and item names: the second drops supplier, buyer and the
// QRLabel heads, and keeps department, company, retail-price and piece-count cells instead.
const bool added = layoutlint::addRows({
    {"TRpt_C_F/QuickRep_RKD",
     QPageSize::Custom,
     false,
     {20, 920, 20, 2970, 95, 90, 0},
     {{"PageHeaderBand2", 87}, {"DetailBandRKD", 24}, {"PageFooterBandRKD", 123}},
     {"lTitleIn",   "lSupplier",         "lStorePos_Name",     "lSupplier_ID",   "lIn_Date",
      "lInWare_No", "lBuy_Man",          "QRLabel10",          "QRLabel12",      "QRLabel4",
      "QRLabel13",  "QRSysDataIn",       "lInPageCount",       "lMaterial_ID",   "lMaterial_Name",
      "lGen_Name",  "lMaterial_Pattern", "lMaterialUnit_Name", "lIn_Num",        "lUnit_Price",
      "lIn_Amt",    "lCreate_Addr",      "lBatch_No",          "lValid_Date",    "lAuthorize_No",
      "lConclude",  "lRptManIn",         "lIn_Name",           "lInRemark",      "lTailSHD",
      "lSumNumIn",  "lSumAmtIn",         "lTotalSumNumIn",     "lTotalSumAmtIn", "lInBigAmt"}},
    {"TRpt_C_F/QuickRepIn_10",
     QPageSize::Custom,
     false,
     {20, 920, 20, 2970, 95, 90, 0},
     {{"PageHeaderBandIn_10", 87}, {"DetailBandIn_10", 24}, {"PageFooterBandIn_10", 123}},
     {"lTitleIn_10",       "lDept_10",        "lRptManIn_10",         "lComName_10",
      "lIn_Date_10",       "lInWare_No_10",   "QRSysDataIn_10",       "lInPageCount_10",
      "lMaterial_Name_10", "lCreate_Addr_10", "lMaterial_Pattern_10", "lMaterialUnit_Name_10",
      "lIn_Num_10",        "lUnit_Price_10",  "lIn_Amt_10",           "lRetail_Price_10",
      "lBatch_No_10",      "lValid_Date_10",  "lJian_Num_10",         "lIn_Name_10",
      "lTailIn_10",        "lSumNumIn_10",    "lSumAmtIn_10",         "lTotalSumNumIn_10",
      "lTotalSumAmtIn_10", "lInBigAmt_10"}},
});

} // namespace rptcinstoragelintrows
