#pragma once

#include "documents/BillSave.h"

#include <QDate>
#include <QList>
#include <QString>

// A purchase order or a supplier receipt as its form holds it: the header
// controls and the grid lines as plain values, so that the checks, the
// statements and the save run without a window. Texts stay as typed until
// the checks normalise them; the form fills it from its controls and writes
// back what the checks changed (codes the concise interface made, completed
// dates, normalised numbers).
//
// Grid cells named in a refusal's focus are "StringGrid1:<row>:<column>",
// the columns named after their field: colMaterial_ID, colMaterial_Name,
// colMaterialUnit_Name, colMaterial_Pattern, colCreate_Addr,
// colStorePos_Name, colIn_Num, colUnit_Price, colTax_Rate, colBatch_No,
// colCreate_Date, colValid_Date, colRow_Remark.
namespace purchasing {

enum class PaperKind { Order, Receipt };

struct PaperLine {
    // The grid row (1 = the first line): a new paper's RowNo on SQL Server,
    // and the row messages and focus name.
    int row = 0;
    QString Bar_No;
    QString Material_ID;
    QString Material_Name;
    QString Material_Pattern;
    QString MaterialUnit_Name;
    QString Color_Name;
    QString Create_Addr;
    QString StorePos_ID;
    QString StorePos_Name;
    // Ordered (order) or supplied (receipt) quantity.
    QString In_Num;
    QString Unit_Price;
    QString In_Amt;
    QString Tax_Rate;
    // Received so far.
    QString InI_Num;
    QString Odd_Num;
    QString Lowest_Price;
    // The stock column of the order (none on the receipt).
    QString Remain_Num;
    // The '1' face: batch, production date ("YYYY-MM-DD" once checked),
    // valid-until (6 or 8 digits) and the quantity received now.
    QString Batch_No;
    QString Create_Date;
    QString Valid_Date;
    QString This_Num;
    QString Row_Remark;
    // The saved row's List_No; empty for a row added now.
    QString List_No;

    bool named() const { return !Material_Name.trimmed().isEmpty(); }
    bool coded() const { return !Material_ID.trimmed().isEmpty() && named(); }
    bool saved() const { return !List_No.trimmed().isEmpty(); }
};

// Which of the columns the rules read are shown.
struct PaperShown {
    bool rowRemark = false;  // colRow_Remark
    bool batch = false;      // colBatch_No ('1' face)
    bool createDate = false; // colCreate_Date ('1' face)
    bool validDate = false;  // colValid_Date ('1' face)
    bool formVisible = true; // the form is on screen
};

struct PaperBill {
    PaperKind Kind = PaperKind::Order;
    QString ComUnit_ID;
    // 'A' new, 'E' modify, '1' to stock-in, '0' idle or browse.
    QChar EditMode = 'A';
    // eInDent_No / eReceipt_No: the preview of a new paper, the number
    // typed in a modify.
    QString Paper_No;
    // OldInDentNo / OldReceiptNo: the number the opener loaded.
    QString OldPaper_No;
    QDate Deliver_Date;
    // InDent_Date / Receipt_Date.
    QDate Paper_Date;
    QString Deliver_Addr;
    QString Self_No;
    QString SupplierCom_ID;
    QString SupplierCom_Name;
    // The concise interface's free-text supplier.
    QString mSupplier_Com;
    QString Handle_Man;
    QString Remark;
    // The header tax rate (eTax_Rate).
    QString Tax_Rate;
    QString NumSum;
    // "金额合计" as shown (separators allowed).
    QString Should_Amt;
    // The receipt's answered order (ePaper_No, while the order panel reads
    // "采购订单"); empty otherwise and on orders.
    QString InDent_No;

    PaperShown shown;
    QList<PaperLine> lines;

    bool isOrder() const { return Kind == PaperKind::Order; }
    bool isNew() const { return EditMode == QChar('A'); }
    bool isModify() const { return EditMode == QChar('E'); }
    bool isStockIn() const { return EditMode == QChar('1'); }
};

// The checks before a save or a stock-in run, in the order the user meets
// them, with the form's own wording. True when refused: the box has been
// shown (or a question answered No), and refusal holds its text and the
// focus (a control's object name or a grid cell). The concise interface
// makes its supplier and goods as the checks go; they stay after a refusal,
// and a failure to make one has been shown and throws ui::Abort.
bool CheckPaper(PaperBill& bill, TDBVar::BillSaveRefusal* refusal = nullptr);

// Saves a checked new ('A') or modified paper whole, or nothing: the rows,
// on a modify the state and the total, and on a receipt the 'R' mark of its
// order. A modify's number longer than the old one or already used is
// refused before anything is written. True when stored; number gets the
// paper's number (a new one's as the save drew it). Failures and refusals
// have been shown; refusal carries the refusal's focus.
bool SavePaper(const PaperBill& bill, QString* number = nullptr, TDBVar::BillSaveRefusal* refusal = nullptr);

// "删除一行&R" on grid row `row` (bill as it stands, the row still in it).
enum class PaperRowDelete {
    // Not a saved row in modify mode: the shared confirmed delete applies.
    Shared,
    // A refusal or failure has been shown; the grid keeps the row.
    Refused,
    // The user answered No.
    Kept,
    // The stored row is gone with the state and total rewritten: the form
    // removes the grid row, recomputes its totals and calls saveSucceeded().
    Deleted,
};
PaperRowDelete DeletePaperRow(const PaperBill& bill, int row);

// The save's request, without a window, for tests and the benchmark.
TDBVar::BillSaveRequest BuildPaperSaveRequest(const PaperBill& bill);
TDBVar::BillSaveRequest BuildPaperRowDeleteRequest(const PaperBill& bill, int row);

} // namespace purchasing
