#pragma once

#include <QChar>
#include <QDate>
#include <QString>

class QWidget;

// The openers of the query, report and entry windows: every subsystem opens
// these windows through them, so a function opens the same way from the
// menu, a bill window, the report centre or the start-up warnings. The
// calling form may be null (the main window); a calling child window in
// normal state is moved to the top-left corner to make room.
namespace TDBVar {

// Always a new window, never counted as open; the caption follows InKind
// (the inbound pair) or OutKind (the outbound pair).
void OpenInboundBillQuery(QWidget* caller);
void OpenInboundDetailQuery(QWidget* caller);
void OpenOutboundDetailQuery(QWidget* caller);
void OpenOutboundBillQuery(QChar unused, QWidget* caller);
// Always new, no right check: the report centre has checked its own. The
// caption-only form shows what the caller wrote into r_ShouldGet; the ranged
// form reads the unit's ledgers for the days from `from` to `to` itself, and
// the window keeps the report centre's preparer and report date for its
// daily sheet.
struct CashDailyReportRequest {
    QString caption;
    QDate from;
    QDate to;
    QString preparer;
    QString reportDate;
};
void OpenCashDailyReport(const QString& caption);
void OpenCashDailyReport(const CashDailyReportRequest& request);

// Once per instance name: an open window comes forward without a second
// right check. The six money queries given a fragment open their rows at
// once: the form declares the property BaseSQL (its base statement)
// and the method OpenMoneyQuery(QString) that opens QV_aSupplierPay.
void OpenPurchaseOrderQuery(QWidget* caller);
void OpenPurchaseOrderDetailQuery(QWidget* caller);
void OpenSupplierReceiptQuery(QWidget* caller);
void OpenSupplierReceiptDetailQuery(QWidget* caller);
void OpenQuotationQuery(QWidget* caller);
void OpenReservationQuery(QWidget* caller);
void OpenContractQuery(QWidget* caller);
// The record query starts with its property Picked (a record chosen) false.
void OpenRecipeRecordQuery(QWidget* caller);
void OpenGoodsFlowQuery(QWidget* caller);
void OpenSettlementQuery(QWidget* caller);
void OpenPaidCommissionQuery(QWidget* caller);
void OpenRepairOrderQuery(QWidget* caller);
void OpenRepairOrderDetailQuery(QWidget* caller);
void OpenSettlementDetailQuery(QWidget* caller);
void OpenRepairCommissionDetailQuery(QWidget* caller);
void OpenVehicleOrderQuery(QWidget* caller);
void OpenStocktakingDetailQuery(QWidget* caller);
void OpenStocktakingBillQuery(QWidget* caller);
void OpenDrugCareQuery(QWidget* caller);
void OpenOtherUnitsStockQuery(QWidget* caller);
void OpenCompanyUnitQuery(QWidget* caller);
void OpenStaffQuery(QWidget* caller);
void OpenGoodsCatalogueQuery(QWidget* caller);
void OpenClientQuery(QWidget* caller);
void OpenSupplierQuery(QWidget* caller);
void OpenClientVisitWarning(bool runNow, QWidget* caller);
void OpenCollectionReminderReport(const QString& caption);
void OpenPaymentReminderReport(const QString& caption);
void OpenSalesInvoiceQuery(QWidget* caller);
void OpenPurchaseInvoiceQuery(QWidget* caller);
void OpenSalesInvoiceStatistics(QWidget* caller);
void OpenPurchaseInvoiceStatistics(QWidget* caller);
void OpenReceivablesQuery(QWidget* caller);
void OpenPayablesQuery(QWidget* caller);
void OpenClientDebtReport(QWidget* caller);
void OpenSupplierPaymentQuery(QWidget* caller);
void OpenClientPaymentQuery(QWidget* caller);
void OpenClientCollectionSummary(QWidget* caller);
void OpenCashJournalQuery(QWidget* caller);
void OpenTurnoverQuery(QWidget* caller);
void StartClientPaymentEntry(QWidget* caller);
void StartSupplierPaymentEntry(QWidget* caller);
void OpenClientSalesSummary(QWidget* caller);
void OpenClientConsumptionDetail(QWidget* caller);
void OpenUnsalableGoodsWarning(QWidget* caller);
void OpenStockDwellReport(QWidget* caller);
void OpenSalesProfitReport(QWidget* caller);
void OpenRecipeRegisterQuery(QWidget* caller);
void OpenOtherReceiptsQuery(const QString& fragment, QWidget* caller);
void OpenOtherPaymentsQuery(const QString& fragment, QWidget* caller);
void OpenReceiptDetailQuery(const QString& fragment, QWidget* caller);
void OpenPaymentDetailQuery(const QString& fragment, QWidget* caller);
void OpenLinkedReceiptDetail(const QString& fragment, QWidget* caller);
void OpenLinkedPaymentDetail(const QString& fragment, QWidget* caller);
// The start-up warnings: a query window in warning mode. The window declares
// its condition panel Panel1, its warning panel pWarn, the day count eMaxDays,
// the query button btnOK, the list grid dxDBGrid1 and the detail grid
// dxDBGrid2; the day count it queries with is kept in [LocalPara] for the
// next warning of its kind.
void OpenMemberExpiryReminder(QWidget* caller);
void OpenClientBirthdayReminder(QWidget* caller);
void OpenClientCertExpiryWarning(QWidget* caller);
void OpenReceivablesWarning(QWidget* caller);
void OpenClientPermitExpiryWarning(QWidget* caller);
void OpenClientGspExpiryWarning(QWidget* caller);
void OpenSupplierCertExpiryWarning(QWidget* caller);
void OpenSupplierPermitExpiryWarning(QWidget* caller);
void OpenSupplierImpowerExpiryWarning(QWidget* caller);
void OpenSupplierGspExpiryWarning(QWidget* caller);
// Only for product kind '4'.
void OpenCarCareWarning(QWidget* caller);

// Modal windows of the rows linked to one stock-in row, or picked by a
// where-fragment; a blank list number opens nothing. The query form declares
// the property FixedWhere and the methods RunQuery and its column step.
void ShowLinkedOutboundRows(const QString& captionPrefix, const QString& listNo, const QString& billNo);
void ShowLinkedInboundRows(const QString& captionPrefix, const QString& listNo, const QString& billNo);
void ShowOutboundRowsByFilter(const QString& captionPrefix, const QString& fragment);
void ShowInboundRowsByFilter(const QString& captionPrefix, const QString& fragment);

// Rows written without a bill type get one (side 'I' inbound, any other
// outbound); only SQL Server holds such rows.
void FillMissingBillTypes(QChar side);

} // namespace TDBVar

// The opener behind a menu item of kind Opener, run as the menu does; false
// when the item has none.
bool runMenuOpener(const QString& item);
