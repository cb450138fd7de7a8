/*
 * Registers lint rows for three prescription sheets of TRpt_C_F: QuickRepReci_4, QuickRepReci_5
 * and QuickRepReci_6. The first two use custom paper 140 × 210 mm and the third 190 × 128 mm, all
 * with 6 mm top and bottom, 11 mm left and 10 mm right margins. Band heights are written in
 * millimetres and turned into pixels by px.
 */
#include "printing/support/LayoutLint.h"

namespace rptcrecipesheetlintrows {

// Converts millimetres to pixels at 96 per inch of 25.4 mm; for example, 6.3 mm gives 6.3 × 96 /
// 25.4 ≈ 23.8 and 42.9 mm gives about 162.1.
constexpr double px(double mm) {
    return mm * 96 / 25.4;
}

// QuickRepReci_4 also lists nine QRShape rules, and QuickRepReci_6 the dispensing signer and the
// dates.
const bool added = layoutlint::addRows({
    {"TRpt_C_F/QuickRepReci_4",
     QPageSize::Custom,
     false,
     {60, 2100, 60, 1400, 110, 100, 0},
     {{"QRBandHR4", px(42.9)}, {"DetailBandR4", px(6.3)}, {"QRBandFR4", px(14.8)}},
     {"lTitleR4",       "QRSysData4",    "lReciPageCount_R4", "lClient_NameR4", "lSexR4",
      "lAgeR4",         "lRecMedi_NoR4", "lDiagnosis_4",      "lSee_Date_Chu4", "lMateNameR4",
      "lDoctor_NameR4", "eSumFee_Amt4",  "QRShape286",        "QRShape290",     "QRShape291",
      "QRShape292",     "QRShape293",    "QRShape295",        "QRShape296",     "QRShape298",
      "QRShape299"}},
    {"TRpt_C_F/QuickRepReci_5",
     QPageSize::Custom,
     false,
     {60, 2100, 60, 1400, 110, 100, 0},
     {{"QRBandHR5", px(42.9)}, {"DetailBandR5", px(11.4)}, {"QRBandFR5", px(9.5)}},
     {"lTitleR5", "QRSysData5", "lReciPageCount_R5", "lClient_NameR5", "lSexR5", "lAgeR5", "lRecMedi_NoR5",
      "lDiagnosis_5", "lSee_Date_Chu5", "lMateNameR5", "lDo_NumR5", "lDoctor_NameR5", "eSumFee_Amt5"}},
    {"TRpt_C_F/QuickRepReci_6",
     QPageSize::Custom,
     false,
     {60, 1280, 60, 1900, 110, 100, 0},
     {{"QRBandHR6", px(29.4)}, {"DetailBandR6", px(6.3)}, {"QRBandFR6", px(13.2)}},
     {"lTitleR6", "QRSysDataR6", "lReciPageCount_R6", "lClient_NameR6", "lSexR6", "lAgeR6", "lComR6",
      "lRecMedi_NoR6", "lMateNameR6", "lDoctor_NameR6", "lDo_ManR6", "lReci_DateR6", "lDo_DateR6",
      "QRLabel158", "eSumFee_Amt6"}},
});

} // namespace rptcrecipesheetlintrows
