#include "reports/StatLayouts/StatLayoutItems.h"

namespace reports {

namespace {

// One section per form, in the order of the forms.
const std::vector<StatLayoutItems> itemsTable = {
    // TRptStat_F

    // end of TRptStat_F

    // TRptStatSeller_F

    // end of TRptStatSeller_F

    // TRptStat1_F and TRptStat2_F

    // end of TRptStat1_F and TRptStat2_F

    // TRptStat3_F, TRptStat4_F and TRptStatJXC_F

    // end of TRptStat3_F, TRptStat4_F and TRptStatJXC_F

    // TRptStatMoney_F
    {"TRptStatMoney_F", "QuickRepDay", "QDay", "lTitle", "lComName", "lStatDate", "", "lRptMan", "lRptDate",
     "lTolPage"},
    {"TRptStatMoney_F", "QuickRepMonth", "QMonth", "lTitle2", "lComName2", "lStatDate2", "", "lRptMan2",
     "lRptDate2", "lTolPage2"},
    // end of TRptStatMoney_F

    // TRptStatRetire_F and TRptStat6_F

    // end of TRptStatRetire_F and TRptStat6_F
};

} // namespace

const std::vector<StatLayoutItems>& statLayoutItems() {
    return itemsTable;
}

const StatLayoutItems* statLayoutItemsOf(const QString& form, const QString& layout) {
    for (const StatLayoutItems& items : itemsTable)
        if (items.form == form && items.layout == layout)
            return &items;
    return nullptr;
}

} // namespace reports
