// What the two outbound notes of TRpt_FH1_F must keep: the batch note on
// 220 × 140 mm paper and the note with retail prices on 273.1 × 196.9 mm,
// with the detail cells the line feeding fills, the page subtotals the
// shared events print and the totals the totals routine writes.

#include "LayoutLint.h"

namespace rptfh1noteslint {

const bool added = layoutlint::addRows({
    {"TRpt_FH1_F/QuickRep_BatNo",
     QPageSize::Custom,
     false,
     {100, 1400, 50, 2200, 50, 80, 0},
     {{"pageHeader", 87}, {"detail", 24}, {"pageFooter", 116}},
     {"lTitleOut3",       "lClient_NameOut3", "lClient_IDOut3",    "lPerOut_DateOut3",
      "lClient_AddrOut3", "lClient_TelOut3",  "lCo_SellerOut3",    "lOutBase_NoOut3",
      "lMaterial_Name",   "lReagentType_ID",  "lMaterial_Pattern", "lMaterialUnit_Name",
      "lPerOut_Num",      "lOut_UnitPrice",   "lCurOut_Amt",       "lCreate_Addr",
      "lBatch_No",        "lValid_Date",      "lSumNumOut3",       "lSumAmtOut3",
      "lOutBigAmt3",      "lTotalSumNumOut3", "lTotalSumAmtOut3",  "lRptManOut3",
      "lInvoiceNo_9",     "lInvoiceMan_9",    "lPost_Addr3",       "lTel3",
      "lAuditor_9",       "lHandleMan3",      "QRSysData1",        "lOutPageCount3",
      "lWWWBat"}},
    {"TRpt_FH1_F/QuickRep_A4",
     QPageSize::Custom,
     false,
     {100, 1969, 100, 2731, 80, 80, 0},
     {{"pageHeader", 93}, {"detail", 24}, {"QRBand_A4", 116}},
     {"lTitleOut4",
      "lClient_NameOut4",
      "lClient_IDOut4",
      "lPerOut_DateOut4",
      "lClient_AddrOut4",
      "lClient_TelOut4",
      "lCo_SellerOut4",
      "lOutBase_NoOut4",
      "lMaterial_Name2",
      "lReagentType_ID2",
      "lMaterial_Pattern2",
      "lCreate_Addr2",
      "lBatch_No2",
      "lMaterialUnit_Name2",
      "lPerOut_Num2",
      "lOut_UnitPrice2",
      "lCurOut_Amt2",
      "lRetail_Price2",
      "lValid_Date2",
      "QRLabel24",
      "QRLabel26",
      "lOutBigAmt4",
      "lTotalSumNumOut4",
      "lTotalSumAmtOut4",
      "lRptManOut4",
      "lPost_Addr4",
      "lTel4",
      "lHandleMan4",
      "QRSysData1",
      "lOutPageCount4",
      "lWWW10"}},
});

} // namespace rptfh1noteslint
