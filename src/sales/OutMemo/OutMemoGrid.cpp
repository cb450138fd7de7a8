#include "sales/OutMemo/OutMemoGrid.h"

namespace outmemo {

namespace {

struct Named {
    const char* name;
    // The width's key in "ACol.ini"; null when the width is not kept.
    const char* iniKey;
};

// Index by index from iBar_No.
constexpr Named columns[] = {
    {"colBar_No", "iBar_No"},
    {"colMaterial_ID", "iID"},
    {"colMaterial_Name", "iName"},
    {"colMaterial_Pattern", "iPattern"},
    {"colMaterialUnit_Name", "iUnit"},
    {"colColor_Name", "iColor"},
    {"colStock_Num", "iSaveNum"},
    {"colPerOut_Num", "iNum"},
    {"colLowest_Amt", "iLowest_Price"},
    {"colRefPrice", "iRefPrice"},
    {"colRetail_Price", "iRetail_Price"},
    {"colOut_Agio", "iOut_Agio"},
    {"colOut_Tax", "iOut_Tax"},
    {"colOut_UnitPrice", "iOut_UnitPrice"},
    {"colOut_Amt", "iAmt"},
    {"colScore_Amt", "iScore_Amt"},
    {"colFitPrice", "iFitPrice"},
    {"colCreate_Addr", "iCreate_Addr"},
    {"colBatch_No", nullptr},
    {"colCreate_Date", nullptr},
    {"colHeld_Num", "iHold_Num"},
    {"colInVoice_Num", "iInVoice_Num"},
    {"colStorePos_Name", "iStorePos_Name"},
    {"colOBat_No", nullptr},
    {"colRow_Remark", "iRow_Remark"},
    {"colOStorePos_ID", nullptr},
    {"colLastPrice", "iPrior_SalePrice"},
    {"colCost_Price", "iCost_Price"},
    {"colProfit", "iSaleProfit"},
    {"colProtect_Month", "iProtect_Month"},
    {"colOutInWare_No", nullptr},
    {"colOldOut_UnitPrice", nullptr},
    {"colOutList_No", nullptr},
    {"colOldPerOut_Num", nullptr},
    {"colOrder_ID", nullptr},
};
static_assert(std::size(columns) + 1 == ColCount, "one name per column");

} // namespace

QStringList ColumnNames() {
    QStringList names{"colRowNo"};
    for (const Named& column : columns)
        names << QLatin1String(column.name);
    return names;
}

QStringList IniKeys() {
    QStringList keys{QString()};
    for (const Named& column : columns)
        keys << (column.iniKey ? QLatin1String(column.iniKey) : QString());
    return keys;
}

QStringList AmtModeColumnNames() {
    return {"colRowNo", "colAmtMode_Name", "colAmtMode_ID", "colReal_Amt", "colRemark"};
}

} // namespace outmemo
