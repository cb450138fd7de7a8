// What the six layouts of TQROut_F must keep: the delivery list, the stock-in
// list, the stocktaking sheet, the repair settlement list and the stock-out and
// stock-in notes with the origin column. Besides the named labels the print
// routines set, each row lists the detail and sum items that the form's
// handlers format, so a layout that renamed one would show here before a
// print came out without its prices hidden.

#include "printing/support/LayoutLint.h"

namespace qroutlint {

using layoutlint::Row;

// Custom paper 220 × 140 mm, portrait: bottom, length, top, width, left,
// right margin and column space in tenths of a millimetre.
constexpr std::array<double, 7> listPage{100, 1400, 50, 2200, 50, 50, 0};

const bool added = layoutlint::addRows({
    Row{"TQROut_F/QRaOutMemo",
        QPageSize::Custom,
        false,
        listPage,
        {{"pageHeader", 87}, {"title", 0}, {"detail", 20}, {"summary", 23}, {"pageFooter", 29}},
        {"lTitle", "lClient_Name", "lReport_Head", "lPerOut_Date", "lOutBase_No", "lInvoice_No",
         "lService_Tel", "lNameOut1", "QRLabel10", "QRLabel12", "lxh", "QRDBText3", "QRDBText4", "QRDBText6",
         "lTotle", "QRExpr1", "QRExpr2", "lWWWO1", "lRptManOut"}},
    Row{"TQROut_F/QRAuditor",
        QPageSize::Custom,
        false,
        listPage,
        {{"pageHeader", 87}, {"title", 0}, {"detail", 20}, {"summary", 23}, {"pageFooter", 24}},
        {"lTitle1", "lSupplierCom_Name", "lReport_HeadIn", "lIn_Date", "lInWare_No", "lService_TelIn",
         "lNameIn1", "lxh1", "QRDBText9", "QRDBText10", "QRDBText11", "lTotalIn", "QRExpr3", "QRExpr4",
         "lRptMan0"}},
    Row{"TQROut_F/QuickRepCheck",
        QPageSize::A4,
        true,
        {100, 2100, 50, 2970, 50, 50, 0},
        {{"pageHeader", 87}, {"detail", 24}, {"summary", 47}, {"pageFooter", 26}},
        {"lStorePos_Name",   "lChk_Date",   "lChk_No",        "lBatch_NoTitle",     "lValid_DateTitle",
         "lRow_RemarkTitle", "lxhCheck",    "lMaterial_Name", "lMaterialUnit_Name", "lMaterial_Pattern",
         "lCreate_Addr",     "lRemain_Num", "lChk_Num",       "lOdd_Num",           "lCost_Price",
         "lRetail_Price",    "lOdd_Amt",    "lBatch_No",      "lValid_Date",        "lRow_Remark",
         "lSumRemain_Num",   "lSumChk_Num", "lSumOdd_Num",    "lSumOdd_Amt",        "lInput_Man",
         "lChk_Man",         "lRemark",     "QRLabel205",     "QRLabel206",         "QRLabel207"}},
    Row{"TQROut_F/QuickRepBan",
        QPageSize::A4,
        false,
        {100, 2970, 50, 2100, 100, 100, 0},
        {{"pageHeader", 140}, {"detail", 23}, {"summary", 227}},
        {"lTitle2",          "lClient_Name2",   "lOut_Tax",      "lTel2",        "lCar_No",
         "lSettle_Date",     "lCar_Type",       "lPerOut_Date2", "lOutBase_No2", "QRLabel43",
         "QRDBText22",       "QRDBText24",      "QRDBText23",    "lFixFee",      "QRLabel58",
         "QRExprCurOut_Amt", "lSettle_Remark",  "lCar_KM",       "lPost_Addr",   "lService_Tel2",
         "lMobile",          "lSettle_SignMan", "lCheck_Name",   "lTail",        "lWWW1"}},
    Row{"TQROut_F/QuickRepOut2",
        QPageSize::Custom,
        false,
        {10, 1400, 50, 2200, 50, 50, 0},
        {{"pageHeader", 107}, {"title", 0}, {"detail", 21}, {"summary", 25}, {"pageFooter", 79}},
        {"lTitleOut2",       "lFix_No1",        "lCar_Type1", "lTel_2Addr", "lCar_No1",   "lClient_NameOut2",
         "lPerOut_DateOut2", "lOutBase_NoOut2", "lIDOut2",    "lNameOut2",  "lPriceName", "QRDBText26",
         "QRDBText30",       "QRDBText32",      "QRDBText33", "QRLabel223", "QRExpr5",    "QRExpr6",
         "lRptManOut2",      "lAddrOut2",       "lTelOut2",   "lTail2",     "lWWWO2"}},
    Row{"TQROut_F/QuickRepIn2",
        QPageSize::Custom,
        false,
        listPage,
        {{"pageHeader", 88}, {"title", 0}, {"detail", 21}, {"summary", 26}, {"pageFooter", 24}},
        {"lTitleIn2", "lSupplierCom_NameIn2", "lReport_HeadIn2", "lIn_DateIn2", "lInWare_NoIn2",
         "lService_TelIn2", "QRLabel13", "lNameIn2", "QRLabel240", "QRDBText38", "QRDBText39", "QRDBText40",
         "QRLabel241", "QRExpr7", "QRExpr8", "lRptManIn2"}},
});

} // namespace qroutlint
