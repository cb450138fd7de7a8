/*
 * Holds the single Bindings instance that every subsystem and test reaches through bindings().
 * resetBindings() swaps it for a default-constructed one. hookStates() reports, for each hook
 * name, whether that member is set. The two not-installed helpers give the user-facing answer and
 * the log-facing answer for an empty hook. Whatever is stored through bindings() stays until the
 * next reset.
 */
#include "core/ports/Bindings.h"

#include "core/ports/Messages.h"

namespace {
// Lives in an anonymous namespace, so only the functions below can reach it; it exists for the
// whole run of the program.
Bindings current;
} // namespace

// Returns a reference, not a copy, so an assignment made through it binds the hook for every later
// reader.
Bindings& bindings() {
    return current;
}

// Assigning a fresh Bindings empties every std::function, sets every pointer back to null and
// clears the form registry. The objects the pointers pointed to are not deleted. A reference
// obtained earlier from bindings() stays valid and then sees the empty state.
void resetBindings() {
    current = Bindings();
}

// A function member counts as bound when it holds a callable; a pointer member counts as bound
// when it is not null. The form registry is not listed. QMap orders its keys alphabetically, so
// the result does not follow the order of the struct.
QMap<QString, bool> hookStates() {
    const Bindings& b = current;
    return {
        {"structureCheck", bool(b.structureCheck)},
        {"structureUpgrade", bool(b.structureUpgrade)},
        {"databaseFileMaker", bool(b.databaseFileMaker)},
        {"connector", b.connector != nullptr},
        {"saPasswordPrompt", bool(b.saPasswordPrompt)},
        {"placeholderForm", bool(b.placeholderForm)},
        {"dateChooser", bool(b.dateChooser)},
        {"priceLabelChoice", bool(b.priceLabelChoice)},
        {"clientPointsQuery", bool(b.clientPointsQuery)},
        {"recipeRegister", bool(b.recipeRegister)},
        {"recipeHistory", bool(b.recipeHistory)},
        {"listWindows", b.listWindows != nullptr},
        {"heldNum", bool(b.heldNum)},
        {"itemInOutHistory", bool(b.itemInOutHistory)},
        {"goodsStockOnHand", bool(b.goodsStockOnHand)},
        {"goodsRecordEditor", bool(b.goodsRecordEditor)},
        {"openStockInBill", bool(b.openStockInBill)},
        {"openStockOutBill", bool(b.openStockOutBill)},
        {"mainWindow", b.mainWindow != nullptr},
        {"loginForm", b.loginForm != nullptr},
        {"rightCheck", bool(b.rightCheck)},
        {"operatorPicker", bool(b.operatorPicker)},
        {"companyUnitPicker", bool(b.companyUnitPicker)},
        {"PickStaff", bool(b.PickStaff)},
        {"PickOperatorGroup", bool(b.PickOperatorGroup)},
        {"overdueHoldsExpiry", bool(b.overdueHoldsExpiry)},
        {"companyNumberFormats", bool(b.companyNumberFormats)},
        {"backupDatabase", bool(b.backupDatabase)},
        {"restoreDatabase", bool(b.restoreDatabase)},
        {"shrinkTransactionLog", bool(b.shrinkTransactionLog)},
        {"stockWarningReport", bool(b.stockWarningReport)},
        {"validDateWarningReport", bool(b.validDateWarningReport)},
        {"sellerSalesDetail", bool(b.sellerSalesDetail)},
        {"salesDailyReportDialog", bool(b.salesDailyReportDialog)},
        {"goodsDictionary", bool(b.goodsDictionary)},
        {"clearDatabase", bool(b.clearDatabase)},
        {"posStylePreview", bool(b.posStylePreview)},
        {"openCashBox", bool(b.openCashBox)},
        {"clientScreen", bool(b.clientScreen)},
        {"dataImport", bool(b.dataImport)},
        {"seriesImport", bool(b.seriesImport)},
        {"businessTablesClear", bool(b.businessTablesClear)},
        {"defaultStore", bool(b.defaultStore)},
        {"openingStockSupplier", bool(b.openingStockSupplier)},
        {"printDocument", bool(b.printDocument)},
        {"printStockRemainTable", bool(b.printStockRemainTable)},
        {"printPurchaseOrder", bool(b.printPurchaseOrder)},
        {"printCarPreOrder", bool(b.printCarPreOrder)},
        {"printQuotationPriceList", bool(b.printQuotationPriceList)},
        {"printSalesContract", bool(b.printSalesContract)},
        {"printStockCheckList", bool(b.printStockCheckList)},
        {"printPriceLabels", bool(b.printPriceLabels)},
        {"printSinglePriceLabel", bool(b.printSinglePriceLabel)},
        {"purchaseInvoiceEntry", bool(b.purchaseInvoiceEntry)},
        {"salesInvoiceEntry", bool(b.salesInvoiceEntry)},
        {"linkedRepairOrder", bool(b.linkedRepairOrder)},
        {"linkedSettlement", bool(b.linkedSettlement)},
        {"repairCommissionDetail", bool(b.repairCommissionDetail)},
        {"clientForm", bool(b.clientForm)},
        {"supplierForm", bool(b.supplierForm)},
        {"goodsForm", bool(b.goodsForm)},
        {"goodsGroupForm", bool(b.goodsGroupForm)},
        {"goodsDictionaryForm", bool(b.goodsDictionaryForm)},
        {"priceSetForm", bool(b.priceSetForm)},
        {"recordTemplateForm", bool(b.recordTemplateForm)},
        {"medicalRecordTemplates", bool(b.medicalRecordTemplates)},
        {"goodsCodeChangeForm", bool(b.goodsCodeChangeForm)},
        {"clientVisitQueryWindow", bool(b.clientVisitQueryWindow)},
        {"moneyDayReport", bool(b.moneyDayReport)},
        {"gspRecordReport", bool(b.gspRecordReport)},
        {"clientNumStatForm", bool(b.clientNumStatForm)},
        {"storeNumForm", bool(b.storeNumForm)},
    };
}

// Shows one information box with a fixed text and returns nothing, so each caller still supplies
// its own neutral result.
void reportNotInstalled() {
    TMVars::ShowInfo(QStringLiteral("此功能尚未安装"));
}

// The hook name goes through %s, so it must be a null-terminated string; the line goes only to
// Qt's info log, and the user sees nothing.
void logNotInstalled(const char* hook) {
    qInfo("zuqsoft: %s not installed, skipped", hook);
}
