// What the two care-record layouts of TRpt_FH1_F must keep: besides the
// header labels the care-record routine sets, each row lists the detail and
// sum items the form fills, numbers and hides, and the stock column's title
// and rules that style 1 moves out of sight.

#include "printing/support/LayoutLint.h"

namespace rptfh1carelint {

using layoutlint::Row;

// Bottom, length, top, width, left and right margin and column space in
// tenths of a millimetre: A4 landscape.
constexpr std::array<double, 7> carePage{100, 2100, 50, 2970, 50, 50, 0};

const bool added = layoutlint::addRows({
    Row{"TRpt_FH1_F/QuickRepCare",
        QPageSize::A4,
        true,
        carePage,
        {{"pageHeader", 87}, {"detail", 23}, {"summary", 47}},
        {"lTitleCare", "lStorePos_Name", "lCare_Date", "lCare_No", "QRLabel28", "QRLabel208", "QRShape6",
         "QRShape70", "lxhCheck", "QRDBText16", "QRExpr5", "lRemark"}},
    Row{"TRpt_FH1_F/QuickRepCareC3",
        QPageSize::A4,
        true,
        carePage,
        {{"pageHeader", 87}, {"detail", 25}, {"summary", 47}},
        {"lTitleCareC3", "lStorePos_NameC3", "lCare_DateC3",         "lCare_NoC3",          "lxhCheckC3",
         "lGen_NameC3",  "lMaterial_NameC3", "lMaterialUnit_NameC3", "lMaterial_PatternC3", "lCreate_AddrC3",
         "lCare_NumC3",  "lBatch_NoC3",      "lValid_DateC3",        "lFace_QualiC3",       "lOther_QualiC3",
         "lDo_DescC3",   "lCare_ManC3",      "lCheck_ManC3",         "lRow_RemarkC3",       "lSumRemainNumC3",
         "lRemarkC3"}},
});

} // namespace rptfh1carelint
