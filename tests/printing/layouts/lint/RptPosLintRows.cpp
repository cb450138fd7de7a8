// What the layout files of the price labels and the pre-printed forms must keep.

#include "printing/support/LayoutLint.h"

namespace rptposlint {

// Converts millimetres to pixels at 96 per inch. The single price label's title band, px(57.9), is
// about 218.83, and the batch sheet's detail band, px(36.0), is about 136.06.
double px(double mm) {
    return mm * 96 / 25.4;
}

// The items of the label slots numbered from `first`, with their frames.
QStringList slotItems(int first, int count, int frames, const QStringList& more) {
    QStringList names;
    // Covers the slots from first up to first + count − 1. For each slot the names come in a fixed
    // order: the eight base items with the slot number appended, then the extra items, then the
    // frames. For example, slotItems(3, 3, 2, {}) yields slots 3, 4 and 5 with ten names each,
    // thirty in all, from lTitle3 to QRShape52. A count of 0 gives an empty list.
    for (int slot = first; slot < first + count; ++slot) {
        const QString k = QString::number(slot);
        for (const char* item : {"lTitle", "lMaterialName", "lMaterial_Name", "lSelfDef_No",
                                 "lMaterialUnit_Name", "lCreate_Addr", "lBar_No", "lRetail_Price"})
            names << QLatin1String(item) + k;
        // Each extra item is copied before replace, so the caller's list stays as it is. Every #
        // becomes the slot number, so for slot 6 lRetail_Price#0 becomes lRetail_Price60.
        for (const QString& item : more)
            names << QString(item).replace(QLatin1String("#"), k);
        // The frame number is appended straight after the slot number with no separator, so slot 7
        // with four frames gives QRShape71 to QRShape74.
        for (int frame = 1; frame <= frames; ++frame)
            names << QStringLiteral("QRShape") + k + QString::number(frame);
    }
    return names;
}

// Gives nine names, the prefix followed by 1 to 9. QuickRepAddTax uses it twice, for l and for s,
// adding 18 names to its own 12.
QStringList digitBoxes(const char* prefix) {
    QStringList names;
    for (int box = 1; box <= 9; ++box)
        names << QLatin1String(prefix) + QString::number(box);
    return names;
}

// Registers the five rows at initialisation. QuickRepPriceLabel's custom sheet is 75.9 × 103.5 mm
// and QuickRepMediFee's is 132 × 188.7 mm. QuickRepAddTax keeps a 75 mm bottom margin and a 25 mm
// top margin.
const bool added = layoutlint::addRows({
    {"TRptPos_F/QuickRepPriceLabel",
     QPageSize::Custom,
     false,
     {100, 759, 100, 1035, 100, 100, 0},
     {{"title", px(57.9)}},
     {"lSelfDef_No", "lMaterial_Name2", "lCreate_Addr", "lMaterial_Pattern", "lMaterialUnit_Name2",
      "lRetail_Price", "lMatePriceMan"}},
    {"TRptPos_F/QuickRepPriceLblBat",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"detail", px(36.0)}},
     slotItems(3, 3, 2, {})},
    {"TRptPos_F/QuickRepPriceLbl2",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"detail", px(51.6)}},
     slotItems(6, 2, 4, {"lRetail_Price#0", "lJob_Price#", "lJob_Price#0", "lLevel#", "lMatePriceMan#"})},
    {"TRptPos_F/QuickRepAddTax",
     QPageSize::A4,
     false,
     {750, 2970, 250, 2100, 100, 100, 0},
     {{"pageHeader", px(57.7)}, {"detail", px(8.2)}, {"pageFooter", px(14.0)}},
     QStringList{"lComUnit_Name", "lInvoice_No", "lClient_Name", "lCheque_No", "lMaterial_Name",
                 "lMaterialUnit_Name", "lPerOut_Num", "lOut_UnitPrice", "lOut_Name", "lYear", "lMonth",
                 "lDay"} +
         digitBoxes("l") + digitBoxes("s")},
    {"TRptPos_F/QuickRepMediFee",
     QPageSize::Custom,
     false,
     {100, 1320, 100, 1887, 50, 50, 0},
     {{"TitleBand1", px(63.0)}, {"detail", px(4.2)}},
     {"lClient_Name2",  "lMediWest",      "lCnMedi",     "lCnGrass",       "lTest",
      "lRadiate",       "lBUtra",         "lCT",         "lMRI",           "lCheck",
      "lCure",          "lMate",          "lOPS",        "lOxygen",        "lBlood",
      "lJust",          "lTooth",         "lJudge",      "lOther",         "lCnAmt",
      "lAmt",           "lFeeMan",        "lBarID",      "lMediDate",      "QRLabel2",
      "QRLabel3",       "QRShape15",      "QRShape17",   "lName_Pattern1", "lNum_Price1",
      "lSelfPay_Type1", "lName_Pattern2", "lNum_Price2", "lSelfPay_Type2"}},
});

} // namespace rptposlint
