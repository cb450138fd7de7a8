#pragma once

#include <QChar>
#include <QString>

namespace db {
class Dataset;
}
namespace grid {
class DataGrid;
}

// The document openers: each shows the saved document under the caller's
// cursor in its entry form, modally, in the mode of the letter, and when the
// form saved re-opens the caller's dataset on the same document and refreshes
// the grid showing it (which may be null). A closed or empty dataset does
// nothing; every refusal comes before the form exists.
namespace TDBVar {

void OpenStockInBill(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenSupplierReceipt(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenSupplierReceiptForStockIn(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenPurchaseOrder(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenPurchaseOrderForStockIn(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenStockOutBill(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenStockCheckBill(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenDrugCareRecord(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenGoodsFlowBill(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenClientPaymentEntry(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenSupplierPaymentEntry(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenRepairSettlement(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenQuotation(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenRepairOrder(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenHoldSlip(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenMedicalRecipe(db::Dataset& query, grid::DataGrid* grid, QChar mode);
void OpenSalesContract(db::Dataset& query, grid::DataGrid* grid, QChar mode);
// A new repair order in its form, with the right BX.
void NewRepairOrder();

// The bill of the current unit by its number, in browse mode: the history
// popups' F4.
void BrowseStockInBill(const QString& billNo);
void BrowseStockOutBill(const QString& billNo);

// True when a balance counts as nothing owed: within a millionth of zero, so
// that the remains of floating sums do not count as debt.
bool NothingOwed(double balance);

} // namespace TDBVar
