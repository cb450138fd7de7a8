#pragma once

#include "core/ports/FormRegistry.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Form;
}
namespace TMVars {
class DatabaseConnector;
}
namespace TDBVar {
struct RecipeRequest;
struct PartnerFormRequest;
struct GoodsFormRequest;
struct GoodsGroupFormRequest;
struct GoodsDictionaryRequest;
struct PriceSetRequest;
struct GoodsCodeChangeRequest;
struct ClientVisitQueryRequest;
struct MoneyDayReportRequest;
struct GspRecordRequest;
struct ClientNumStatRequest;
struct StoreNumRequest;
struct PrintRequest;
struct StockRemainTableRequest;
struct PurchaseInvoiceEntryRequest;
struct SalesInvoiceEntryRequest;
class ListWindows;
class MainWindowPort;
class LoginFormPort;
} // namespace TDBVar
namespace TZwVar {
struct SellerSalesDetailRequest;
}

// Everything a later subsystem provides to earlier code. Each subsystem fills
// its part in its Register.cpp; tests install their fakes here and every test
// starts from the reset state. An empty member is a part not built yet: its
// reader answers a user's request with reportNotInstalled() and a neutral
// result, and skips the program's own call with logNotInstalled(). Members
// whose comment names a default behave that way while empty instead. Pointers
// are not owned. A new hook is also listed in hookStates().
struct Bindings {
    // The structure check after login and the upgrade menu command (schema).
    std::function<bool()> structureCheck;
    std::function<void()> structureUpgrade;
    // Makes a missing embedded database file: an empty text on success, else
    // why not (schema, which also builds the tables). Default: an empty
    // database.
    std::function<QString(const QString& path, const QString& productCode)> databaseFileMaker;
    // Opens the shared connection; tests install a fake. Default: the real one
    // over QtSql.
    TMVars::DatabaseConnector* connector = nullptr;
    // Asks for the SQL Server administrator password once the saved ones were
    // refused; check tries a typed password by connecting with it. True once
    // one was verified; it is then in TrSetup.DBPassword and in "kes.dll"
    // (core: the password dialog).
    std::function<bool(const std::function<bool(const QString& password)>& check)> saPasswordPrompt;
    // The child window standing in for a form that nothing is registered
    // under (core).
    std::function<std::unique_ptr<ui::Form>(const QString& name)> placeholderForm;

    // The date chooser: the date confirmed, or nothing when cancelled.
    std::function<std::optional<QDate>(const QDate& start)> dateChooser;
    std::function<void()> priceLabelChoice;
    std::function<void(const QString& clientId)> clientPointsQuery;
    // The prescription register; true when the record was saved.
    std::function<bool(TDBVar::RecipeRequest& request)> recipeRegister;
    // The medical-record history of a client, chosen into TCodeResult.
    std::function<void(const QString& clientName)> recipeHistory;
    // The single-list choice and the history list (shell).
    TDBVar::ListWindows* listWindows = nullptr;
    // The reserved quantity of a goods item, of one store unless the store is
    // blank, not counting the document named by paperNo and paperLabel; held
    // is left as the caller set it when reservations are not shown
    // (documents).
    std::function<void(const QString& itemId, const QString& storeId, const QString& paperNo,
                       const QString& paperLabel, QString& held)>
        heldNum;
    // The stock-in and stock-out lines of a goods item, of one store unless
    // the store is blank, in one window (shell).
    std::function<void(const QString& itemId, const QString& itemName, const QString& storeId)>
        itemInOutHistory;
    // The stock on hand of a goods item by store; the goods record form on
    // the rows of filter in mode 'E' (modify), kind 'M' goods or 'F' service
    // items, true when it saved (codes).
    std::function<void(const QString& itemId, const QString& nameAndModel)> goodsStockOnHand;
    std::function<bool(QChar mode, const QString& filter, QChar kind)> goodsRecordEditor;
    // A stock-in bill (by InWare_No) or a stock-out bill (by OutBase_No) of
    // the current unit, opened for browsing (purchasing, sales).
    std::function<void(const QString& billNo)> openStockInBill;
    std::function<void(const QString& billNo)> openStockOutBill;
    // The main window and the login form bind themselves while they exist;
    // until then what the helpers show on them is dropped without a word.
    TDBVar::MainWindowPort* mainWindow = nullptr;
    TDBVar::LoginFormPort* loginForm = nullptr;
    // The operator's rights (shell). Default: every check answers as for the
    // super administrator, the only operator before there is a login.
    std::function<bool(const QString& code)> rightCheck;
    // The operator and company-unit pickers: the chosen row into TCodeResult
    // (crFields[0] empty when cancelled). The unit picker's condition is SQL
    // appended to its filter.
    std::function<void(const QString& searchText)> operatorPicker;
    std::function<void(const QString& searchText, const QString& condition)> companyUnitPicker;
    // The employee and operator-group pickers: id into crFields[0] (empty
    // when cancelled), name into crFields[1]. The staff picker's condition is
    // SQL appended to its filter.
    std::function<void(const QString& searchText, const QString& condition)> PickStaff;
    std::function<void(const QString& searchText)> PickOperatorGroup;
    // Closes the reservations whose holding time has run out (documents).
    std::function<void()> overdueHoldsExpiry;
    // Reads the current unit's name and bill-number formats (documents).
    std::function<void()> companyNumberFormats;
    // The database backup into a file (the shared connection's database);
    // silent for the automatic backup, else with its messages. True when the
    // backup was written (maint).
    std::function<bool(const QString& file, bool silent)> backupDatabase;
    // Replaces the database by the backup in file, with its messages, and
    // checks its structure again. True when the database was replaced (maint).
    std::function<bool(const QString& file)> restoreDatabase;
    // Shrinks the SQL Server transaction log (maint).
    std::function<void()> shrinkTransactionLog;
    // The stock and validity warning reports; mode 'Y' (a user's request)
    // always runs, mode 'N' (the login) only while its switch is on (reports).
    std::function<void(const QString& storeName, const QString& operatorName, const QString& dateText,
                       const QString& where, QChar mode)>
        stockWarningReport;
    std::function<void(const QString& extra, const QString& storeName, const QString& operatorName,
                       const QString& dateText, const QString& storeFilter, const QDate& limit, QChar mode)>
        validDateWarningReport;
    // One salesman's sales detail (reports; core/services/ReportServices.h).
    std::function<void(const TZwVar::SellerSalesDetailRequest& request)> sellerSalesDetail;
    // The sales daily report dialog for that operator and date (printing).
    std::function<void(const QString& operatorName, const QString& dateText, int mode)>
        salesDailyReportDialog;
    // The goods dictionary, modal: kind 'F' the service items, any other the
    // goods (codes).
    std::function<void(QChar kind)> goodsDictionary;
    // The data-clearing window, modal, with that caption; mode 'I' opens it on
    // its clearing page (maint).
    std::function<void(const QString& caption, QChar mode)> clearDatabase;
    // The point-of-sale devices (sales). The receipt preview writes every
    // receipt style into TZwVar::PosStylePreviewPath() before it returns; its
    // arguments are listed at TZwVar::WritePosStylePreview.
    std::function<void(const QStringList& arguments)> posStylePreview;
    std::function<void()> openCashBox;
    std::function<int(const QString& command, const QString& amount)> clientScreen;
    // The import command of an exchange menu item; beforeImport runs right
    // before the file is read. True when imported (maint).
    std::function<bool(const QString& item, const std::function<void()>& beforeImport)> dataImport;
    // The series-conversion import of the ADMIN operator (maint).
    std::function<bool()> seriesImport;
    // Empties the business tables; mode 'M' also the goods and their
    // categories. True on success (maint).
    std::function<bool(QChar mode)> businessTablesClear;
    // The unit's default store, made when it has none (maint).
    std::function<void(const QString& unitId)> defaultStore;
    // The unit's supplier of opening stock, made when missing (purchasing).
    std::function<void(const QString& unitId)> openingStockSupplier;

    // The print dialog of a document kind on a statement, the stock quantity
    // table, the direct document prints and the price labels (printing;
    // core/services/PrintServices.h).
    std::function<void(const TDBVar::PrintRequest& request)> printDocument;
    std::function<void(const TDBVar::StockRemainTableRequest& request)> printStockRemainTable;
    std::function<void(const QString& baseSql, const QString& orderNo)> printPurchaseOrder;
    std::function<void(const QString& baseSql, const QString& carPreNo)> printCarPreOrder;
    std::function<void(const QString& baseSql, const QString& priceNo)> printQuotationPriceList;
    std::function<void(const QString& baseSql, const QString& pactNo)> printSalesContract;
    std::function<void(const QString& checkNo)> printStockCheckList;
    std::function<void(const QString& style, const QString& sql, const QString& goodsId)> printPriceLabels;
    std::function<void(const QString& goodsId)> printSinglePriceLabel;
    // The purchase invoice entry of one saved stock-in row, modal; it sets
    // BillSaved after a save (finance; core/services/InvoiceServices.h).
    std::function<void(const TDBVar::PurchaseInvoiceEntryRequest& request)> purchaseInvoiceEntry;
    // The sales invoice entry of one saved outbound line, modal; it browses
    // only without entryAllowed or for a client barred from invoices, and
    // sets BillSaved after a save (finance; core/services/InvoiceServices.h).
    std::function<void(const TDBVar::SalesInvoiceEntryRequest& request)> salesInvoiceEntry;
    // The repair-order query limited to one order, and the settlement query
    // limited to one outbound bill, both modal (repair;
    // core/services/RepairServices.h).
    std::function<void(const QString& fixNo)> linkedRepairOrder;
    std::function<void(const QString& billNo)> linkedSettlement;
    // The repair commission detail query of one worker or all, narrowed by a
    // where-fragment, modal (repair; core/services/RepairServices.h).
    std::function<void(const QString& workerName, const QString& extraWhere)> repairCommissionDetail;

    // The forms of later subsystems on the requests of the record openers
    // (core/ports/FormRequests.h); each applies its request and runs its form.
    std::function<void(const TDBVar::PartnerFormRequest& request)> clientForm;
    std::function<void(const TDBVar::PartnerFormRequest& request)> supplierForm;
    std::function<void(const TDBVar::GoodsFormRequest& request)> goodsForm;
    std::function<void(const TDBVar::GoodsGroupFormRequest& request)> goodsGroupForm;
    std::function<void(const TDBVar::GoodsDictionaryRequest& request)> goodsDictionaryForm;
    std::function<void(const TDBVar::PriceSetRequest& request)> priceSetForm;
    // The medical-record template editor, with that caption.
    std::function<void(const QString& caption)> recordTemplateForm;
    // The menu's command for that editor: the operator's right, then the
    // editor (codes).
    std::function<void()> medicalRecordTemplates;
    std::function<bool(const TDBVar::GoodsCodeChangeRequest& request)> goodsCodeChangeForm;
    std::function<void(const TDBVar::ClientVisitQueryRequest& request)> clientVisitQueryWindow;
    // The daily money sheet of one day, previewed (reports).
    std::function<void(const TDBVar::MoneyDayReportRequest& request)> moneyDayReport;
    // One drug-trade record table of the report centre's mode 'B' (pharmacy).
    std::function<void(const TDBVar::GspRecordRequest& request)> gspRecordReport;
    // The per-client and per-store quantity tables, modal (reports).
    std::function<void(const TDBVar::ClientNumStatRequest& request)> clientNumStatForm;
    std::function<void(const TDBVar::StoreNumRequest& request)> storeNumForm;

    // The forms every subsystem registers, by name.
    FormRegistry forms;
};

Bindings& bindings();
// Empties every member, the form registry included.
void resetBindings();
// Each hook by name, true when bound; lets a test check that the program
// binds every hook of the subsystems it has.
QMap<QString, bool> hookStates();

// The answer to a user's request for a part not built yet: one information box.
void reportNotInstalled();
// The program's own call of a part not built yet is skipped with one log line
// naming the hook.
void logNotInstalled(const char* hook);
