/*
 * Holds one row per statistics layout that names its query and its header and page-count labels;
 * the filler looks a row up by form and layout and fills the labels it names. The fields in each
 * row follow the struct's order: form, layout, query, title, unit, period, store, maker, date,
 * page count. An empty label, such as the unit of QuickRepSellMemoRemark or the period of
 * QuickRepOwe, is skipped when the header is set. A layout name alone does not find a row:
 * QuickRepSellMemo appears under both TRptStat_F and TRptStat6_F, with different labels.
 */
#include "reports/StatLayouts/StatLayoutItems.h"

namespace reports {

namespace {

// One section per form, in the order of the forms.
const std::vector<StatLayoutItems> itemsTable = {
    // TRptStat_F
    {"TRptStat_F", "QuickRepOwe", "QOwe", "lTitle", "lComName", "", "lStorePos_Name", "lRptMan", "lRptDate",
     "lTolPage"},
    {"TRptStat_F", "QuickRepSellMemo", "QSellMemo", "lTitle1", "lComName1", "lPerOut_Date", "lStorePos_Name2",
     "lRptMan1", "lRptDate1", "lTolPage1"},
    {"TRptStat_F", "QuickRepSellEarn", "QSellEarn", "lTitle2", "lComName2", "lPerOut_Date2",
     "lStorePos_Name3", "lRptMan2", "lRptDate2", "lTolPage2"},
    // The validity warning's period is its limit: "有效期在" + date + "之前".
    {"TRptStat_F", "QuickRepPeriodWarn", "QPeriodWarn", "lTitle3", "lComName3", "lValid_Date",
     "lStorePos_Name4", "lRptMan3", "lRptDate3", "lTolPage3"},

    // TRptStatSeller_F
    {"TRptStatSeller_F", "QuickRepSeller", "QSeller", "lTitle1", "lComName1", "lDate1", "", "lRptMan1",
     "lRptDate1", "lTolPage1"},
    {"TRptStatSeller_F", "QuickRepSellerDay", "QSellerDay", "lTitle2", "lComName2", "lDate", "", "lRptMan2",
     "lRptDate2", "lTolPage2"},
    {"TRptStatSeller_F", "QuickRepSell", "QSell", "lTitle3", "lComName3", "lDate3", "", "lRptMan3",
     "lRptDate3", "lTolPage3"},
    {"TRptStatSeller_F", "QuickRepsellSum", "QsellSum", "lTitle4", "lComName4", "lDate2", "", "lRptMan4",
     "lRptDate4", "lTolPage4"},

    // TRptStat1_F and TRptStat2_F
    {"TRptStat1_F", "QuickRepAuditorMemo", "QAuditorMemo", "lTitle1", "lComName1", "lIn_Date",
     "lStorePos_Name", "lRptMan1", "lRptDate1", "lTolPage1"},
    {"TRptStat1_F", "QuickRepClientSell", "QClientSell", "lTitle2", "lClient", "lStatDate", "lStorePos_Name2",
     "lRptMan2", "lRptDate2", "lTolPage2"},
    {"TRptStat2_F", "QuickRepClientPlace", "QClientPlace", "lTitle3", "lComName3", "lIn_Date1", "",
     "lRptMan3", "lRptDate3", "lTolPage3"},
    {"TRptStat2_F", "QuickRepSaveMemo", "QSaveMemo", "lTitle1", "lComName1", "", "lStorePos_Name", "lRptMan1",
     "lRptDate1", "lTolPage1"},
    {"TRptStat2_F", "QuickRepSaveSell", "QSaveSell", "lTitle21", "lComName21", "", "lStorePos_Name21",
     "lRptMan21", "lRptDate21", "lTolPage21"},
    {"TRptStat2_F", "QuickRepSaveF", "QSaveF", "lTitle4", "lComName4", "", "lStorePos_Name4", "lRptMan4",
     "lRptDate4", "lTolPage4"},

    // TRptStat3_F, TRptStat4_F and TRptStatJXC_F
    // The client detail's filler names the client instead of the unit and
    // leaves its store label (lStorePos_Name1) empty.
    {"TRptStat3_F", "QuickRepSellMemoDate", "QSellMemoDate", "lTitle2", "lComName2", "lPerOut_Date",
     "lStorePos_Name", "lRptMan2", "lRptDate2", "lTolPage2"},
    {"TRptStat3_F", "QuickRepSellMemoRemark", "QSellMemoRemark", "lTitle1", "", "lPerOut_Date1", "",
     "lRptMan1", "lRptDate1", "lTolPage1"},
    {"TRptStat4_F", "QuickRepSellPlace", "QSellPlace", "lTitle", "lComName1", "lPerOut_Date1",
     "lStorePos_Name", "lRptMan1", "lRptDate1", "lTolPage"},
    {"TRptStatJXC_F", "QuickRepJXC", "QStat", "lTitle", "lComName", "lStatDate", "lStorePos_Name", "lRptMan",
     "lRptDate", "lTolPage"},
    {"TRptStatJXC_F", "QuickRepAgentSaleMemo", "QAgentSaleMemo", "lTitle1", "lComName1", "lDate1", "",
     "lRptMan1", "lRptDate1", "lTolPage1"},

    // TRptStatMoney_F
    {"TRptStatMoney_F", "QuickRepDay", "QDay", "lTitle", "lComName", "lStatDate", "", "lRptMan", "lRptDate",
     "lTolPage"},
    {"TRptStatMoney_F", "QuickRepMonth", "QMonth", "lTitle2", "lComName2", "lStatDate2", "", "lRptMan2",
     "lRptDate2", "lTolPage2"},

    // TRptStatRetire_F and TRptStat6_F
    {"TRptStatRetire_F", "QuickRepRetireIn", "QAuditorIn", "lTitle", "lComName", "lStatDate",
     "lStorePos_Name", "lRptMan", "lRptDate", "lTolPage"},
    {"TRptStatRetire_F", "QuickRepRetireOut", "QAuditorOut", "lTitle1", "lComName1", "lStatDate1",
     "lStorePos_Name2", "lRptMan1", "lRptDate1", "lTolPage1"},
    {"TRptStat6_F", "QuickRepIsAgentSale", "QIsAgentSale", "lTitle1", "lComName1", "lDate1", "", "lRptMan1",
     "lRptDate1", "lTolPage1"},
    {"TRptStat6_F", "QuickRepSellMemo", "QSellMemo", "lTitle2", "lComName2", "", "", "lRptMan2", "lRptDate2",
     "lTolPage2"},
};

} // namespace

// The whole table, in its written order; the vector is static and never changed, so the reference
// stays valid for the whole run.
const std::vector<StatLayoutItems>& statLayoutItems() {
    return itemsTable;
}

// Looks a layout up by its exact, case-sensitive form and layout names. The search is linear and
// the first match wins, so a repeated pair would hide its later rows.
const StatLayoutItems* statLayoutItemsOf(const QString& form, const QString& layout) {
    // Both names must match. For example, ("TRptStat6_F", "QuickRepSellMemo") passes over the
    // TRptStat_F row of the same layout and returns the row with the lTitle2, lComName2 and
    // lTolPage2 labels and no period or store.
    for (const StatLayoutItems& items : itemsTable)
        if (items.form == form && items.layout == layout)
            return &items;
    // No row matches, for example when the form is misspelled or the layout is not listed.
    // createForm then logs a warning and makes no form.
    return nullptr;
}

} // namespace reports
