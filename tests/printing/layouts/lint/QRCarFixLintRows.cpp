// What the layout files of the repair order, the commissions, the vehicle
// order and the outside work order must keep.

#include "printing/support/LayoutLint.h"

namespace qrcarfixlint {

// Uses the same millimetre-to-pixel rule as the other lint files, 96 pixels per 25.4 mm. The
// repair order's title band, px(107.7), comes to about 407.06, and its QRBand6, px(18.3), to about
// 69.17.
double px(double mm) {
    return mm * 96 / 25.4;
}

// Builds the 34 check box names that QuickRepWTS_X must keep, lCheckBox1 to lCheckBox34 in rising
// order.
QStringList checkCells() {
    QStringList cells;
    // Both bounds are inclusive, and arg on an int adds no padding, so the names run lCheckBox1 to
    // lCheckBox9 and then lCheckBox10, with no lCheckBox01.
    for (int k = 1; k <= 34; ++k)
        cells << QString("lCheckBox%1").arg(k);
    return cells;
}

// Adds the six rows when this constant is initialised. The A4 rows give length 2970 and width
// 2100, which is 297 × 210 mm in tenths of a millimetre, and QuickRepSGD is the custom 140 × 220
// mm sheet. QuickRepCarPre alone has a 10 mm top margin where the others keep 5 mm, and
// QuickRepWTS_X and QuickRepWTS_D share the 6 mm right margin. QuickRepWTS_X wraps its own 33
// names in QStringList{} because a bare braced list cannot stand to the left of +. The 34 check
// boxes follow them, 67 names in all.
const bool added = layoutlint::addRows({
    {"TQRCarFix_F/QuickRepFix",
     QPageSize::A4,
     false,
     {100, 2970, 50, 2100, 100, 100, 0},
     {{"QRBand6", px(18.3)}, {"TitleBand1", px(107.7)}},
     {"lTitle", "lUpCar_Date1", "QRRichTextFix_Item", "lPost_Addr", "lService_Tel2", "lMobile", "lTail1",
      "lWWW"}},
    {"TQRCarFix_F/QuickRepWTS",
     QPageSize::A4,
     false,
     {100, 2970, 50, 2100, 100, 100, 0},
     {{"QRBand1", px(29.6)}, {"QRBand2", px(28.6)}, {"DetailBand1", px(6.9)}, {"PageFooterBand1", px(27.5)}},
     {"lTitle1",     "lPost_Addr1", "lService_Tel", "lMobile1",     "lWeb_Addr",  "lE_Mail",
      "lFixYear_No", "lFix_No1",    "lUpCar_Date",  "lCarCom_Name", "lCar_No1",   "lPost_Addr2",
      "lCar_Type1",  "lGetCar_Man", "lTel1",        "lCar_KM",      "lMobile2",   "lWork_Man",
      "lSend_Man",   "QRLabel47",   "QRLabel26",    "lxh1",         "QRDBText16", "QRDBText15",
      "QRShape64",   "QRShape43",   "lWork_FeeSum", "lTail2",       "lWWW2"}},
    {"TQRCarFix_F/QuickRepCarPre",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"TitleBand1", px(108.7)}},
     {"lTitleCarPre",  "lCarPre_No", "lCarPre_Date",  "lBuy_Name",    "lPrePay_Amt", "lCarPre_Type",
      "lCar_Status",   "lPre_Num",   "lUnitPrice",    "lPlate_Name",  "lPlate_Fee",  "lAll_Amt",
      "lTelCarPre",    "lIDNo",      "lPick_Date",    "lAddr",        "lContent",    "lStatement",
      "lBuySign_Name", "lCom_Name",  "lBuySign_Date", "lComSign_Date"}},
    {"TQRCarFix1_F/QuickRepWTS_X",
     QPageSize::A4,
     false,
     {100, 2970, 50, 2100, 100, 60, 0},
     {{"PageHeaderBand1", px(23.5)},
      {"TitleBand1", px(87.6)},
      {"DetailBand2", px(6.3)},
      {"SummaryBand1", px(38.4)}},
     QStringList{"lTitle1",       "lPost_Addr1", "lService_Tel", "lFax",       "lUpCar_Date", "lGoCar_Date1",
                 "lSendCar_Man",  "lFix_No1",    "lPost_Addr2",  "lCar_No1",   "lTel1",       "lEngine_No",
                 "lCar_Type1",    "lGetCar_Man", "lVIN_No",      "lCar_Color", "lCar_KM",     "lLive_Oil",
                 "lFixMode_Name", "lSend_Man",   "lWork_Man",    "lInnerFace", "QRLabel4",    "QRLabel91",
                 "QRShape84",     "QRShape106",  "QRShape107",   "QRLabel147", "QRDBText12",  "QRDBText4",
                 "lWorkFeeSum_X", "lTail3",      "lWWW1"} +
         checkCells()},
    {"TQRCarFix1_F/QuickRepWTS_D",
     QPageSize::A4,
     false,
     {100, 2970, 50, 2100, 100, 60, 0},
     {{"QRBand1", px(23.5)}, {"QRBand4", px(87.6)}, {"QRBand2", px(7.4)}, {"QRBand3", px(38.4)}},
     {"lTitle",         "lPost_Addr3", "lService_Tel1", "lFax1",         "lUpCar_Date1", "lSendCar_Man1",
      "lFix_No",        "lPost_Addr",  "lCar_No",       "lTel",          "lCar_Type",    "lGetCar_Man1",
      "lFixMode_Name1", "lCar_KM1",    "lSend_Man1",    "lGoCar_Date",   "lReturn_Date", "lWork_Man1",
      "lRemark",        "QRLabel3",    "QRLabel44",     "QRShape5",      "QRShape6",     "QRShape22",
      "QRLabel15",      "QRDBText11",  "QRDBText8",     "lWorkFeeSum_D", "lTailD",       "lWWW"}},
    {"TQRCarFix1_F/QuickRepSGD",
     QPageSize::Custom,
     false,
     {50, 1400, 50, 2200, 80, 80, 0},
     {{"QRBand5", px(43.7)}, {"QRBand9", px(6.3)}, {"PageFooterBand2", px(24.1)}},
     {"lTitle2", "lUpCar_Date2", "lFix_No2", "lSendCar_Man2", "lCar_No2", "lCar_Type2", "lTel2",
      "lPost_Addr4", "QRLabel2", "QRDBText1", "QRDBText2", "lWWW2"}},
});

} // namespace qrcarfixlint
