// What the stock-in note with loose quantities and the price-adjustment note
// of TRpt_C_F must keep: the bands and items their filler sets, moves or
// pages by, and the cells and sums the form fills.

#include "printing/support/LayoutLint.h"

namespace rptcinlooselintrows {

// Bottom, length, top, width, left and right margin and column space in
// tenths of a millimetre: 381 x 92 mm.
constexpr std::array<double, 7> widePage{20, 920, 20, 3810, 95, 90, 0};

const bool added = layoutlint::addRows({
    {"TRpt_C_F/QuickRepIn_11",
     QPageSize::Custom,
     false,
     widePage,
     {{"PageHeaderBand_11", 87}, {"DetailBandIn_11", 24}, {"PageFooterBandIn_11", 123}},
     {"lTitleIn_11",
      "lSupplier_11",
      "lStorePos_Name_11",
      "lSupplier_ID_11",
      "lIn_Date_11",
      "lInWare_No_11",
      "lBuy_Man_11",
      "QRSysDataIn_11",
      "lInPageCount_11",
      "lMateID_11",
      "lMateName_11",
      "lGen_11",
      "lPattern_11",
      "QRLabel78",
      "QRLabel90",
      "QRLabel91",
      "lMaterial_ID_11",
      "lMaterial_Name_11",
      "lGen_Name_11",
      "lReagentType_Name_11",
      "lMaterial_Pattern_11",
      "lMaterialUnit_Name_11",
      "lIn_Num_11",
      "lUnit_Price_11",
      "lIn_Amt_11",
      "lCreate_Addr_11",
      "lBatch_No_11",
      "lValid_Date_11",
      "lAuthorize_No_11",
      "lCreateDate_11",
      "lConclude_11",
      "lSumNumIn_11",
      "lSumAmtIn_11",
      "lTotalSumNumIn_11",
      "lTotalSumAmtIn_11",
      "lInBigAmt_11",
      "lRptManIn_11",
      "lIn_Name_11",
      "lInRemark_11",
      "lSignMan_11",
      "lVerify_Date",
      "lTailSHD_11"}},
    {"TRpt_C_F/QuickRepIn_TJ",
     QPageSize::Custom,
     false,
     widePage,
     {{"PageHeaderBand_TJ", 87}, {"DetailBandIn_TJ", 24}, {"PageFooterBandIn_TJ", 123}},
     {"lTitleIn_TJ",       "lSupplier_TJ",         "lStorePos_Name_TJ",    "lSupplier_ID_TJ",
      "lIn_Date_TJ",       "lHead_No_TJ",          "lInWare_No_TJ",        "lBuy_Man_TJ",
      "QRSysDataIn_TJ",    "lInPageCount_TJ",      "lMateID_TJ",           "lMateName_TJ",
      "lGen_TJ",           "lPattern_TJ",          "lMaterial_ID_TJ",      "lMaterial_Name_TJ",
      "lGen_Name_TJ",      "lReagentType_Name_TJ", "lMaterial_Pattern_TJ", "lMaterialUnit_Name_TJ",
      "lIn_Num_TJ",        "lOldIn_Price_TJ",      "lOldInAmt_TJ",         "lCreate_Addr_TJ",
      "lBatch_No_TJ",      "lValid_Date_TJ",       "lAuthorize_No_TJ",     "lUnit_Price_TJ",
      "lIn_Amt_TJ",        "lConclude_TJ",         "lSumNumIn_TJ",         "lSumAmtIn_TJ",
      "lTotalSumNumIn_TJ", "lTotalSumAmtIn_TJ",    "lInBigAmt_TJ",         "lRptManIn_TJ",
      "lIn_Name_TJ",       "lInRemark_TJ",         "lTailSHD_TJ"}},
});

} // namespace rptcinlooselintrows
