#pragma once

#include <QStringList>

// The columns of the outbound line grid StringGrid1, by index.
namespace outmemo {

enum Col {
    iBar_No = 1,
    iID,
    iName,
    iPattern,
    iUnit,
    iColor,
    iSaveNum,
    iNum,
    iLowest_Price,
    iRefPrice,
    iRetail_Price,
    iOut_Agio,
    iOut_Tax,
    iOut_UnitPrice,
    iAmt,
    iScore_Amt,
    iFitPrice,
    iCreate_Addr,
    iBatch_No,
    iCreate_Date,
    iHold_Num,
    iInVoice_Num,
    iStorePos_Name,
    iOBat_No,
    iRow_Remark,
    iStorePos_ID,
    iPrior_SalePrice,
    iCost_Price,
    iSaleProfit,
    iProtect_Month,
    iOutInWare_No,
    iPreUnitPrice,
    iOutList_No,
    iPreNum,
    iOrder_ID,
    ColCount
};

// The name of each column, index by index, as the openers and the checks
// reach the cells.
QStringList ColumnNames();
// The key of each column's width in "ACol.ini" [Out]; empty where the width
// is not kept.
QStringList IniKeys();

// The payment-mode grid StringGridAmtMode.
QStringList AmtModeColumnNames();

} // namespace outmemo
