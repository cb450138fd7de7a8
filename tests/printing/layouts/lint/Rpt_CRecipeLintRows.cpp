// What the prescription with the fee row and the outpatient record of
// TRpt_C_F must keep: the heads, fee cells and signers the prescription
// routines fill, the items they move off the page, the bands the logo goes
// into, and the line cells, page numbers and fee totals the form prints.

#include "printing/support/LayoutLint.h"

namespace rpt_crecipelint {

using layoutlint::Row;

constexpr double pixels(double millimetres) {
    return millimetres * 96 / 25.4;
}

const bool added = layoutlint::addRows({
    Row{"TRpt_C_F/QuickRepReci_1",
        QPageSize::A4,
        false,
        {60, 2970, 60, 2100, 110, 100, 0},
        {{"QRBandHR1", pixels(25.9)}, {"QRBandDR1", pixels(10.6)}, {"QRBandFR1", pixels(26.5)}},
        {"lTitleReci_1", "lRecMedi_NoR1", "QRSysData2",   "lReciPageCount_6", "lClient_NameR1",
         "lSexR1",       "lAgeR1",        "lPost_AddrR1", "lTelR1T",          "lTelR1",
         "lInit_DiagT",  "lInit_Diag",    "QRShape278",   "QRShape279",       "lMateNameR1",
         "lUsageR1",     "lBedAmtR1",     "lDiagnoAmtR1", "lInjectAmtR1",     "lCureAmtR1",
         "lMateAmtR1",   "lBookNoAmtR1",  "lShouldAmtR1", "lRealAmtR1",       "lDoctor_NameR1",
         "lDateR1"}},
    Row{"TRpt_C_F/QuickRepReci_3",
        QPageSize::Custom,
        false,
        {60, 2601, 60, 1806, 110, 100, 0},
        {{"QRBandHR3", pixels(142.3)}, {"QRBandDR3", pixels(6.3)}, {"QRBandFR3", pixels(21.2)}},
        {"lTitleR3",    "QRSysData3", "lReciPageCount_R3", "lSee_Date",    "lMain_Info",    "lNow_His",
         "lOld_His",    "lBody_Chk",  "lAssis_Chk",        "lInit_Diag3",  "lCure_View",    "lClient_NameR3",
         "lSexR3",      "lAgeR3",     "lRecMedi_NoR3",     "lDiagnosis_3", "lSee_Date_Chu", "lMateNameR3",
         "QRLabel153",  "lUseQua",    "lDoctor_NameR3",    "eCnFee_Amt3",  "eWestFee_Amt3", "eFWFee_Amt3",
         "eSumFee_Amt3"}},
});

} // namespace rpt_crecipelint
