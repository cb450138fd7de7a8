#pragma once

#include <QString>

#include <optional>

// The T-SQL that draws an outbound line's quantity from the stock lots when
// the save batch runs (SQL Server; Firebird saves call the stock-ledger
// procedures). A builder only reads the database to choose the text's shape
// and writes nothing: the zero lot of an item with no lot at all is made by
// the text, inside the save.
namespace TZwVar {

// One outbound line, named as the builders' arguments. Money and remark
// values are text as the grid holds them; the quantity is a number.
struct OutLine {
    QString Material_ID;
    QString Out_Date; // "YYYY-MM-DD"
    QString OutRemark;
    QString Out_UnitPrice;
    QString ClientType_ID;
    QString Client_ID2;
    QString Retail_Price;
    QString Out_Agio;
    QString Input_Man;
    QString Out_Name;
    QString Invoice_No;
    QString StorePos_ID;
    double Quantity = 0; // the line's quantity; for a reallocation the increase
    QString OBat_No;
    QString Row_Remark;
    QString Batch_No;
    QString Create_Date;
    QString Out_Tax;
    QString Protect_Month;
    QString Score_Amt;
    // A saved line being reallocated: its lot, its Order_ID and the bill's
    // audit state.
    QString List_No;
    QString InWare_No;
    QString Order_ID;
    QString Audit_State;
};

// Empty when a look-up failed (already reported): the caller's save must
// stop, as a line without a lot must not be saved.
std::optional<QString> AllocateStockLots(const OutLine& line);
std::optional<QString> AllocateBatchLots(const OutLine& line);
std::optional<QString> ReallocateStockLots(const OutLine& line);
std::optional<QString> ReallocateBatchLots(const OutLine& line);

// The variables the texts use, declared once at the head of the batch after
// the bill number.
QString AllocationDeclarations();

// A quantity as the texts write it: its shortest exact decimal form.
QString QuantityLiteral(double quantity);

} // namespace TZwVar
