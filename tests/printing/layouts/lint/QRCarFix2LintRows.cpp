// What the layout files of the settlement lists must keep: the half sheet of
// TQRCarFix_F and the two full sheets of TQRCarFix2_F.

#include "printing/support/LayoutLint.h"

namespace qrcarfix2lint {

// Turns millimetres into pixels at 96 per inch, 25.4 mm to the inch, with no rounding: px(6.3) =
// 6.3 × 96 / 25.4 ≈ 23.81 and px(40.0) ≈ 151.18. Each band height below is given in millimetres
// through it. It sits in this file's own namespace, so the same-named helper in the other lint
// files does not clash with it.
double px(double mm) {
    return mm * 96 / 25.4;
}

// The table row and its rules, which the settlement list's steps fill and move.
QStringList tableRow(const QStringList& cells) {
    // Appends the seven rule names after the caller's cells, so all three rows below end with the
    // same seven names. The + builds a new list and does not drop duplicates, so a cell that
    // repeats one of the seven would be listed twice.
    return cells + QStringList{"QRShapeLeft",  "QRShapeNo",    "QRShapeName",  "QRShapeQuantity",
                               "QRShapePrice", "QRShapeRight", "QRShapeBottom"};
}

// Registers the rows while this namespace-scope constant is initialised, with no call from a test
// body. The half sheet is 140 mm long and 220 mm wide, and both TQRCarFix2_F sheets are 280 mm
// long at that width. QuickRepJSGov's band heights track QuickRepJSBig's under other band names:
// 1.6, 56.9, 6.3 and 26.7 mm against 1.6, 56.4, 6.3 and 26.7.
const bool added = layoutlint::addRows({
    {"TQRCarFix_F/QuickRepJS",
     QPageSize::Custom,
     false,
     {50, 1400, 50, 2200, 80, 80, 0},
     {{"PageHeaderBand1", px(1.6)},
      {"QRBand3", px(40.0)},
      {"QRBand9", px(6.3)},
      {"PageFooterBand2", px(26.2)}},
     tableRow({"QRShapeTop",     "lTitle2",  "lFix_No2",        "lSettle_Date2", "lService_Tel3",
               "lPost_Addr3",    "lMobile3", "lCarCom_Name1",   "lCar_Type2",    "lOutBase_No3",
               "lTelName",       "lTel",     "lCar_Color",      "lCar_KM2",      "lCar_No2",
               "lWork_ManS",     "lTailJS",  "lSettle_SignMan", "lWWW1",         "lNo",
               "lMaterial_Name", "lNum",     "lUnit_Price",     "lAmt"})},
    {"TQRCarFix2_F/QuickRepJSBig",
     QPageSize::Custom,
     false,
     {50, 2800, 50, 2200, 80, 80, 0},
     {{"PageHeaderBand1", px(1.6)},
      {"QRBand3", px(56.4)},
      {"QRBand9", px(6.3)},
      {"PageFooterBand2", px(26.7)}},
     tableRow({"QRShapeTop",    "lTitle2",        "lPost_Addr3",  "lMobile3",        "lService_Tel3",
               "lWeb_Addr1",    "lE_Mail1",       "lFixYear_No1", "lOutBase_No3",    "lCarCom_Name1",
               "lCar_Type2",    "lGoCar_DateB",   "lTelName",     "lGetCar_Man1",    "lCar_Color",
               "lGetCar_DateB", "lTel",           "lCar_No2",     "lSettle_Date2",   "lCar_KM1",
               "lFixItem",      "lWork_ManS",     "lTail",        "lSettle_SignMan", "lWWW2",
               "lNo",           "lMaterial_Name", "lNum",         "lUnit_Price",     "lAmt"})},
    {"TQRCarFix2_F/QuickRepJSGov",
     QPageSize::Custom,
     false,
     {50, 2800, 50, 2200, 80, 80, 0},
     {{"QRBand5", px(1.6)}, {"QRBand1", px(56.9)}, {"QRBand2", px(6.3)}, {"QRBand4", px(26.7)}},
     tableRow({"QRShapeTop1",     "QRShape25",   "lTitle",           "lPost_Addr",    "lMobile",
               "lService_Tel",    "lFixYear_No", "lWeb_Addr",        "lE_Mail",       "lOutBase_No",
               "lCarCom_Name",    "lCar_Type",   "lGoCar_Date",      "lGetCar_Man",   "lCar_Color1",
               "lGetCar_Date",    "lTel1",       "lCar_No",          "lSettle_Date1", "lCar_KM",
               "lWork_ManS1",     "lTail2",      "lSettle_SignMan1", "lWWW1",         "lNo1",
               "lMaterial_Name1", "lNum1",       "lUnit_Price1",     "lAmt1"})},
});

} // namespace qrcarfix2lint
