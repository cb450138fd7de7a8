// What the freight list's layout must keep: the header labels its routine
// fills, the header's column rules its run-time line is built under, the top
// rule of the second header band and the footer's totals, so a renamed item
// shows here before a list comes out without it.

#include "printing/support/LayoutLint.h"

namespace qrpactfreightlistlint {

const bool added = layoutlint::addRows({
    {"TQRPact_F/QuickRepHYFS",
     QPageSize::Custom,
     false,
     {100, 1400, 50, 2100, 50, 50, 0},
     {{"QRBand11", 148}, {"TitleBand1", 7}, {"DetailBandOut", 24}, {"PageFooterBandOut", 186}},
     {"lTitleOut2",       "lOStorePos_Name",  "lPerOut_DateOut2", "lOutBase_NoOut2",   "lCo_Seller",
      "lClient_NameOut2", "lClient_Postaddr", "lClient_Tel",      "lMobile",           "lReceive_Man",
      "lInvoice_No",      "lAim_Addr",        "lClientFax",       "lNameOut2",         "lPriceName",
      "QRShape89",        "QRShape90",        "QRShape116",       "QRShape91",         "QRShape94",
      "QRShape95",        "QRShape96",        "QRShape97",        "QRShapeTop",        "lTotalSumNumOut",
      "lTotalSumAmtOut",  "lOutBigAmt",       "lPact_No1",        "lOutRemark",        "lComUnit_Name",
      "lPost_Addr",       "lTelOut2",         "lRptManOut2",      "lTrafficMode_Name", "lWWW1",
      "QRSysData2",       "lOutPageCount"}},
});

} // namespace qrpactfreightlistlint
