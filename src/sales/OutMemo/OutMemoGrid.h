#pragma once

#include <QChar>
#include <QColor>
#include <QList>
#include <QStringList>

struct TSysParaRecord;
struct TsOperatorRecord;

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

// A column's title and whether the parameters, the operator's price rights
// and the outbound kind show it. Column 1 is sized apart (the scanner).
struct ColumnFace {
    QString caption;
    bool shown = true;
};
// One per column, index 0 the row numbers.
QList<ColumnFace> ColumnFaces(const TSysParaRecord& para, const TsOperatorRecord& op, QChar outState);

// True when the key is dropped in the column, given the text being typed,
// whether the line has a name and whether the quantity may be negative.
bool RejectCellKey(int col, QChar key, const QString& cellText, bool lineNamed, bool signedQuantity);

// What Enter does in a column.
enum class EnterStep {
    NextColumn,
    NextLine,
    Barcode,   // the scan look-up
    Code,      // the goods picker
    Name,      // the picker when empty, else the name search
    Unit,      // on to the colour, else the quantity
    Colour,    // on to the quantity
    Quantity,  // on to the price (or further), see the form
    Price,     // on to the discount (or further)
    Discount,  // columns 12 to 14: on to the invoiced quantity, else the next line
    StoreName, // the store picker, then the next line
};
EnterStep EnterStepOf(int col);

// What decides which cells may be entered.
struct LockState {
    QString caption;
    bool concise = false;
    QChar action = '0';
    bool lineSaved = false;  // the saved line number (column 35) is filled
    bool pseudoLine = false; // the client rebate or the freight
    bool x4 = false;         // outbound quantities locked
    bool wo = false;         // sales prices and discounts locked
    bool cacuAgio = false;
    QChar outState = 'N';
};
// True when the cell cannot be entered, decided in the form's order.
bool CellLocked(const LockState& state, int col);

// Colour of a data cell's text; alignment 0 left, 1 right, 2 centred.
QColor CellColour(int col, bool cacuAgio);
int CellAlignment(int col, int row);

} // namespace outmemo
