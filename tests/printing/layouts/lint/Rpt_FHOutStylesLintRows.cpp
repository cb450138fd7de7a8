// What the outbound styles 21 to 27 of TRpt_FH_F must keep: custom paper with
// margins of 2 mm top and bottom, 11 mm left and 10 mm right, the band
// heights, and the items the form's handlers, its totals routine and the
// styles' print routines fill.

#include "printing/support/LayoutLint.h"

namespace rpt_fhoutstyleslint {

using layoutlint::Row;

// Bottom, length, top, width, left and right margin and column space in
// tenths of a millimetre, for a page of that width and length.
std::array<double, 7> page(double width, double length) {
    // Width is the first argument but fills the fourth slot, and length fills the second;
    // page(2410, 920) gives {20, 920, 20, 2410, 110, 100, 0}, a page 241 mm wide and 92 mm long.
    return {20, length, 20, width, 110, 100, 0};
}

// The items each style names alike, with its suffix ("_25").
QStringList common(const QString& s, bool pageQuantity = true) {
    // The suffix is appended as given, so callers pass the underscore too; common("_25") starts
    // with "lTitleOut_25" and gives 17 names before the quantity block.
    QStringList names = {
        "lTitleOut" + s,   "lClient_NameOut" + s, "lOutBase_NoOut" + s,    "lPerOut_DateOut" + s,
        "QRSysData2" + s,  "lMaterial_Name" + s,  "lMaterial_Pattern" + s, "lMaterialUnit_Name" + s,
        "lPerOut_Num" + s, "lOut_UnitPrice" + s,  "lCurOut_Amt" + s,       "lCreate_Addr" + s,
        "lBatch_No" + s,   "lValid_Date" + s,     "lSumAmtOut" + s,        "lOutBigAmt" + s,
        "lTailSHD" + s};
    // With pageQuantity true the list grows to 21 names. Only style 26 passes false; its row adds
    // "lTotalSumAmtOut_26" back on its own, so it keeps the amount total but not the quantity
    // totals or the page count.
    if (pageQuantity)
        names << "lSumNumOut" + s << "lTotalSumNumOut" + s << "lTotalSumAmtOut" + s << "lOutPageCount" + s;
    return names;
}

// Takes the left list by value, so the append changes a copy and the caller's list is left as it
// was. This lets rows write common(...) + QStringList{...}, with the left names first and
// duplicates kept.
QStringList operator+(QStringList names, const QStringList& more) {
    names.append(more);
    return names;
}

// Style 21 names its goods cells apart.
QStringList pickupItems() {
    QStringList names = common("_21");
    // The match is exact, so only "lMaterial_Name_21" goes and the list drops from 21 to 20 names.
    // The row for style 21 then adds "lMaterial_Name6_21" and "lMaterial_ID6_21" in its place.
    names.removeAll("lMaterial_Name_21");
    return names;
}

// All seven rows share the band names pageHeader, detail and pageFooter, but not their heights:
// the detail band is 24 for styles 21 and 22 and 37 for the rest. Lengths are 920 for styles 21,
// 22 and 27, 1531.9 for styles 23 to 25, and 971 for style 26.
const bool added = layoutlint::addRows({
    Row{"TRpt_FH_F/QuickRepOut_21",
        QPageSize::Custom,
        false,
        page(2410, 920),
        {{"pageHeader", 87}, {"detail", 24}, {"pageFooter", 122}},
        pickupItems() + QStringList{"lInvoice_No_21", "QRLabel152_21", "QRLabel153_21", "lMaterial_ID6_21",
                                    "lMaterial_Name6_21", "lAuthorize_No_21", "lHandleMan_21",
                                    "lCo_Seller_21"}},
    Row{"TRpt_FH_F/QuickRepOut_22",
        QPageSize::Custom,
        false,
        page(2410, 920),
        {{"pageHeader", 102}, {"detail", 24}, {"pageFooter", 119}},
        common("_22") + QStringList{"lTel_22", "lPost_Addr_22", "lTrafficMode_Name_22", "llinkMan_Name_22",
                                    "lOutRemark_22", "lCo_Seller_22", "loBizType_Name_22", "QRLabel152_22",
                                    "lNo_22", "lAuthorize_No_22", "lComTel_22", "lHandleMan_22",
                                    "lCheck_Man_22", "lKeep_Man_22"}},
    Row{"TRpt_FH_F/QuickRepOut_23",
        QPageSize::Custom,
        false,
        page(2200, 1531.9),
        {{"pageHeader", 124}, {"detail", 37}, {"pageFooter", 119}},
        common("_23") + QStringList{"lTel_23", "lPost_Addr_23", "lTrafficMode_Name_23", "llinkMan_Name_23",
                                    "lOutRemark_23", "lCo_Seller_23", "loBizType_Name_23", "QRLabel152_23",
                                    "lNo_23", "lAuthorize_No_23", "lComTel_23", "lHandleMan_23",
                                    "lCheck_Man_23", "lKeep_Man_23"}},
    Row{"TRpt_FH_F/QuickRepOut_24",
        QPageSize::Custom,
        false,
        page(2625, 1531.9),
        {{"pageHeader", 124}, {"detail", 37}, {"pageFooter", 119}},
        common("_24") + QStringList{"lTel_24", "QRLabel36_24", "QRLabel152_24", "lMaterial_ID_24", "lHeGe_24",
                                    "lKeep_Man_24", "lCheck_Man_24", "lHandleMan_24"}},
    Row{"TRpt_FH_F/QuickRepOut_25",
        QPageSize::Custom,
        false,
        page(2696.6, 1531.9),
        {{"pageHeader", 88}, {"detail", 37}, {"pageFooter", 119}},
        common("_25") + QStringList{"lPayMode_25", "QRLabel152_25", "lWare_No_25", "lReagentType_Name_25",
                                    "lAuthorize_No_25", "lJian_Num_25", "lHeGe_25", "lSumJianNum_25",
                                    "lTotalSumJianNum_25", "lHandleMan_25", "lCheck_Man_25", "lKeep_Man_25",
                                    "lCashMan_25", "lSeller_25"}},
    Row{"TRpt_FH_F/QuickRepOut_26",
        QPageSize::Custom,
        false,
        page(2200, 971),
        {{"pageHeader", 88}, {"detail", 37}, {"pageFooter", 69}},
        common("_26", false) + QStringList{"lStoreName_26", "lTotalSumAmtOut_26", "lRowNo_26",
                                           "lAuthorize_No_26", "lHeGe_26", "lWare_No_26", "lRptManOut_26",
                                           "lSeller_26", "lKeep_Man_26", "lCheck_Man_26", "lCashMan_26"}},
    Row{"TRpt_FH_F/QuickRepOut_27",
        QPageSize::Custom,
        false,
        page(2700, 920),
        {{"pageHeader", 88}, {"detail", 37}, {"pageFooter", 119}},
        common("_27") + QStringList{"lPrintDate_27", "lTiaoPei_Date_27", "lPayMode_27", "lComName_27",
                                    "lMateID_27", "lMaterial_ID_27", "lAuthorize_No_27", "lJian_Num_27",
                                    "lHeGe_27", "lWare_No_27", "lSumJianNum_27", "lTotalSumJianNum_27",
                                    "lHandleMan_27", "lKeep_Man_27", "lCheck_Man_27", "lPrintMan_27",
                                    "lCashMan_27"}},
});

} // namespace rpt_fhoutstyleslint
