#pragma once

#include "platform/ui/MessagePort.h"

#include <QChar>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace grid {
class StringGrid;
}

// The checks over the lines of an outbound bill before its save, as rules
// over plain values: the form copies its grid into CheckLine rows, runs the
// passes, writes the rows back (the passes fill defaults, clean numbers and
// refresh the stock and held cells) and acts on the result: a refusal is
// shown and the focus put on its cell; a batch pick opens the grid's batch
// picker. Questions go to the caller's Asker, which shows them through the
// message port.
namespace outmemo {

// One line of the grid, each field the text of the column of that name.
struct CheckLine {
    QString iID, iName, iPattern, iUnit, iSaveNum, iNum, iLowest_Price, iRefPrice, iRetail_Price, iOut_Agio,
        iOut_Tax, iOut_UnitPrice, iAmt, iScore_Amt, iFitPrice, iCreate_Addr, iBatch_No, iCreate_Date,
        iHold_Num, iStorePos_Name, iOBat_No, iRow_Remark, iStorePos_ID, iPrior_SalePrice, iCost_Price,
        iSaleProfit, iProtect_Month, iOutInWare_No, iPreUnitPrice, iOutList_No, iPreNum, iOrder_ID;
};

// The data rows of the line grid (rows 1 to the last) as lines, and the
// lines written back into the cells they came from.
QList<CheckLine> LinesOfGrid(const grid::StringGrid& grid);
void WriteLinesToGrid(grid::StringGrid& grid, const QList<CheckLine>& lines);

// A box the checks show before they go on. Notice: a warning with OK only.
// YesNo: the warning question "警告", No the default. Three: "警告" with
// "是&Y", "全是&A", "否&N" (closing it answers No).
struct Question {
    enum Kind { Notice, YesNo, Three };
    Kind kind = YesNo;
    QString text;
};
enum class Answer { Yes, YesToAll, No };
using Asker = std::function<Answer(const Question&)>;

// A refused save: the box (empty message when a question's No refused, the
// question having been shown), then the focus on the grid row (1-based) and
// column. errorFirst is shown before the box (a number beyond the limit).
struct Refusal {
    QString message;
    ui::BoxKind box = ui::BoxKind::Info;
    int row = 0;
    int column = 0;
    QString errorFirst = {};
};

// The user chose to split a short batch: the form opens its batch picker
// with this condition for the row after the short one; the save stops so
// that it is made again after the split.
struct BatchPick {
    QString where;
    int row = 0;
};

struct LinePassResult {
    std::optional<Refusal> refusal;
    std::optional<BatchPick> batchPick;
    bool passed() const { return !refusal && !batchPick; }
};

// What the line pass reads of the bill beyond its lines.
struct LineCheckBill {
    QChar action = 'A';     // A new, E modify, V audit
    QString billType = "1"; // 1 sale, 2 transfer, 3 loss, 4 return, 5 distribution
    QChar outState = 'N';   // N sale, Y return, D distribution, K transfer, B loss
    bool concise = false;   // the concise interface
    QString billNo = {};    // the saved bill's number (modify)
    QString clientId = {};
    QString headerTax = {}; // the header tax rate
    QString headerStoreId = {}, headerStoreName = {};
    bool storeShown = true; // the header store edit (hidden: stores per line)
    bool storeCodeShown = false, outBatchShown = false, remarkShown = false, lowestShown = false;
    QString priceCaption = {}; // the price column's caption
};

// The first line pass, in line order; rows whose name is blank are skipped.
// Cells it fills or cleans stay changed whatever the result. Reads the
// parameters in TSysPara, the rights WN and P4, and the database for the
// sales of the client, the invoiced quantities, the stores and cost prices.
LinePassResult CheckLines(QList<CheckLine>& rows, const LineCheckBill& bill, const Asker& ask);

// True for a goods code of a service item, which carries no stock.
bool IsServiceCode(const QString& code);

} // namespace outmemo
