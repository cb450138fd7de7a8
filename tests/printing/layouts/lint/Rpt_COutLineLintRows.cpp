// What the outbound note with a line list and the sales summary of TRpt_C_F
// must keep: besides the labels their print routines set, the rules and
// heads the ware-position column moves, the detail cells the form feeds and
// the sums it formats, so a renamed item shows here before a print comes out
// with its prices, totals or ware column missing.

#include "printing/support/LayoutLint.h"

namespace rptcoutlinelint {

using layoutlint::Row;

const bool added = layoutlint::addRows({
    Row{"TRpt_C_F/QuickRepOutLine",
        QPageSize::Custom,
        false,
        {50, 1400, 50, 2200, 50, 50, 0},
        {{"QRBandHO18", 84}, {"title", 0}, {"QRBand8", 24}, {"QRBandFO18", 108}},
        {"lTitleOut3",
         "QRSysData1",
         "lOutPageCount4",
         "lTel_18",
         "lClient_NameOut3",
         "lPerOut_DateOut3",
         "lOutBase_NoOut3",
         "QRLabel38",
         "lPriceTitle",
         "QRLabel32",
         "QRLabel34",
         "QRShape55",
         "QRShape56",
         "lMaterial_IDL",
         "lMaterial_NameL",
         "lMaterial_PatternL",
         "lMaterialUnit_NameL",
         "lCreate_AddrL",
         "lPerOut_Num",
         "lOut_UnitPrice",
         "lCurOut_Amt",
         "lRow_Remark",
         "lWare_No",
         "QRShape64",
         "QRShape66",
         "QRLabel19",
         "lPagePerOut_Num",
         "lPageCurOut_Amt",
         "QRLabel39",
         "lSumPerOut_Num",
         "lSumCurOut_Amt",
         "QRShape71",
         "QRShape78",
         "QRLabelNullSpace",
         "QRLabelNullSpace1",
         "QRLabelNullSpace2",
         "QRLabelNullSpace3",
         "lRptManOutLine",
         "lAddrOut2",
         "lTelOut2",
         "lWWW1",
         "lTail2Line"}},
    Row{"TRpt_C_F/QuickRepOut_SaleSum",
        QPageSize::Custom,
        false,
        {50, 585, 70, 930, 110, 100, 0},
        {{"QRBand_SaleSum", 167}},
        {"lTitle_SaleSum", "lPerout_Date", "lClient_Name", "lOutSumAmt", "lOutSumNum", "lWWWSaleSum"}},
});

} // namespace rptcoutlinelint
