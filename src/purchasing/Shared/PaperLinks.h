#pragma once

#include "purchasing/PaperEntry/PaperGrid.h"

#include <QString>

class QComboBox;
class TComboSMEdit;

namespace db {
class Dataset;
}
namespace grid {
class StringGrid;
}

// The links of a bill to its purchase order or supplier receipt: the paper
// picked in the paper's query window, its lines read, and the paper browsed.
// The query windows are opened by name, so the links build without them.
namespace purchasing {

// The paper's lines in their order (V_aInDent, V_aReceipt).
QString BuildPaperLinesSql(paper::Kind kind, const QString& unitId, const QString& number);
// The average tax rate of the paper's lines.
QString BuildPaperAverageTaxSql(paper::Kind kind, const QString& unitId, const QString& number);
// The paper as its opener shows it.
QString BuildPaperBrowseSql(paper::Kind kind, const QString& unitId, const QString& number);

// Who picks a paper: the stock-in form an order or a receipt (the query's
// saved grid layouts and columns applied), or the receipt form an order
// (the order query's direct stock-in hidden).
enum class PaperPicker { StockInOrder, StockInReceipt, ReceiptOrder };

// The paper's query window as a modal picker; the number handed back, empty
// when none was (a window not installed says so).
QString PickPaper(PaperPicker picker);

// The header edits a loaded paper fills.
struct LinkedPaperHead {
    TComboSMEdit* paperNo;
    TComboSMEdit* supplier;
    TComboSMEdit* supplierName; // the concise interface's free supplier name
    TComboSMEdit* handler;
    QComboBox* taxRate; // the average of the paper's lines
};

// The paper picked through PickPaper read into lines (on its first line) and
// the head filled from it; the grid is reset to one row per line. False, with
// the grid reset whenever a paper was picked, when nothing is to be loaded.
bool LoadPickedPaper(PaperPicker picker, const QString& unitId, grid::StringGrid* grid,
                     const LinkedPaperHead& head, db::Dataset& lines);

// The paper in browse mode on a query of its own, after the right "BR"; a
// paper that cannot be read or shown is passed over silently.
void BrowseLinkedPaper(paper::Kind kind, const QString& unitId, const QString& number);

} // namespace purchasing
