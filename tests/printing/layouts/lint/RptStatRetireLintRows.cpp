/*
 * Registers three TRptStatRetire_F layouts with the layout lint as the namespace constant is
 * initialised. QuickRepSaleList is on custom 140 × 240 mm paper with three bands: QRBand5 at 108,
 * QRBand6 at 27 and QRBandZHeOut at 104. The other two are A4 with the flag set, length 2100 and
 * width 2970.
 */
#include "printing/support/LayoutLint.h"

namespace rptstatretirelintrows {

// QuickRepRetireIn and QuickRepRetireOut share the page, the bands and the column items from
// QRLabel5 to QRSysData1, in the same order. They differ only in the header and footer names: the
// out row adds a 1 suffix and uses lStorePos_Name2.
const bool added = layoutlint::addRows({
    {"TRptStatRetire_F/QuickRepSaleList",
     QPageSize::Custom,
     false,
     {50, 1400, 50, 2400, 100, 100, 0},
     {{"QRBand5", 108}, {"QRBand6", 27}, {"QRBandZHeOut", 104}},
     {"lTitleOut",         "lClient_NameOut", "lPerOut_DateOut", "lOutBase_NoOut",
      "lCo_Seller",        "lTail2",          "lPost_Addr_C",    "lTel_C",
      "lRptManOut",        "lWWW1",           "lMaterial_ID",    "lMaterial_Name",
      "lMaterial_Pattern", "lPerOut_Num",     "lOut_UnitPrice",  "lCurOut_Amt",
      "QRLabel40",         "QRLabel45",       "QRLabel57",       "QRLabel60",
      "lBatch_No",         "lPass",           "QRShape83",       "QRShape92",
      "QRShape97",         "QRShape104",      "lTotalSumAmtOut", "lSumSmallAmt_15",
      "lAllSumAmtOut",     "QRLabel43",       "QRLabel47",       "lPageOut"}},
    {"TRptStatRetire_F/QuickRepRetireIn",
     QPageSize::A4,
     true,
     {100, 2100, 100, 2970, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle",    "lComName",  "lStatDate",  "lStorePos_Name", "lRptMan",   "lRptDate",  "lTolPage",
      "QRLabel5",  "QRLabel6",  "QRDBText2",  "QRDBText3",      "QRDBText4", "QRDBText5", "QRDBText7",
      "QRDBText8", "QRDBText9", "QRDBText10", "QRDBText11",     "QRExpr1",   "QRExpr2",   "QRSysData1"}},
    {"TRptStatRetire_F/QuickRepRetireOut",
     QPageSize::A4,
     true,
     {100, 2100, 100, 2970, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle1",   "lComName1", "lStatDate1", "lStorePos_Name2", "lRptMan1",  "lRptDate1", "lTolPage1",
      "QRLabel5",  "QRLabel6",  "QRDBText2",  "QRDBText3",       "QRDBText4", "QRDBText5", "QRDBText7",
      "QRDBText8", "QRDBText9", "QRDBText10", "QRDBText11",      "QRExpr1",   "QRExpr2",   "QRSysData1"}},
});

} // namespace rptstatretirelintrows
