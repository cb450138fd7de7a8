// What the two outbound notes of TRpt_FH1_F must keep: the batch note on
// 220 × 140 mm paper and the note with retail prices on 273.1 × 196.9 mm,
// with the bands their routines page by, the heads they fill, the detail
// cells the line feeding fills, the page subtotals the shared events print,
// the totals the totals routine writes and, on the retail-price note, the
// heads, cells and rules its routine moves for paper 210 mm wide.

#include "printing/support/LayoutLint.h"

namespace rptfh1noteslint {

const bool added = layoutlint::addRows({
    {"TRpt_FH1_F/QuickRep_BatNo",
     QPageSize::Custom,
     false,
     {100, 1400, 50, 2200, 50, 80, 0},
     {{"QRBand2", 87}, {"QRBand3", 24}, {"QRBand1", 116}},
     {"lTitleOut3",     "lClient_NameOut3", "lClient_ID3",       "lPerOut_DateOut3",
      "lPost_Addr_C3",  "lTel_C3",          "lCo_Seller3",       "lOutBase_NoOut3",
      "lMaterial_Name", "lReagentType_ID",  "lMaterial_Pattern", "lMaterialUnit_Name",
      "lPerOut_Num",    "lOut_UnitPrice",   "lCurOut_Amt",       "lCreate_Addr",
      "lBatch_No",      "lValid_Date",      "lSumNumOut3",       "lSumAmtOut3",
      "lOutBigAmt3",    "lTotalSumNumOut3", "lTotalSumAmtOut3",  "lRptManOut3",
      "lInvoiceNo_9",   "lInvoiceMan_9",    "lPost_Addr3",       "lTel3",
      "lAuditor_9",     "lHandleMan3",      "QRSysData1",        "lOutPageCount3",
      "lWWWBat"}},
    {"TRpt_FH1_F/QuickRep_A4",
     QPageSize::Custom,
     false,
     {100, 1969, 100, 2731, 80, 80, 0},
     {{"QRBandH_A4", 93}, {"QRBand9", 24}, {"QRBand_A4", 116}},
     {"lTitleOut4",       "lClient_NameOut4",   "lClient_ID4",     "lPerOut_DateOut4", "lPost_Addr_C4",
      "lTel_C4",          "lCo_Seller4",        "lOutBase_NoOut4", "QRLabel61",        "QRLabel54",
      "QRLabel73",        "QRLabel55",          "QRLabel56",       "QRLabel58",        "lMaterial_Name2",
      "lReagentType_ID2", "lMaterial_Pattern2", "lCreate_Addr2",   "lBatch_No2",       "lMaterialUnit_Name2",
      "lPerOut_Num2",     "lOut_UnitPrice2",    "lCurOut_Amt2",    "lRetail_Price2",   "lValid_Date2",
      "QRLabel24",        "QRLabel26",          "lOutBigAmt4",     "lTotalSumNumOut4", "lTotalSumAmtOut4",
      "lRptManOut4",      "lPost_Addr4",        "lTel4",           "QRLabel15",        "lHandleMan4",
      "QRLabel16",        "QRSysData1",         "lOutPageCount4",  "lWWW10",           "QRShape40",
      "QRShape48",        "QRShape55",          "QRShape30",       "QRShape31",        "QRShape45",
      "QRShape93",        "QRShape46",          "QRShape94",       "QRShape27",        "QRShape99",
      "QRShape100",       "QRShape47",          "QRShape95",       "QRShape51",        "QRShape96",
      "QRShape52",        "QRShape97",          "QRShape39"}},
});

} // namespace rptfh1noteslint
