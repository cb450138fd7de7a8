/*
 * Sets up the receipt ledger window on the shared ledger-query base. `receiptParts` bundles the
 * ledger side, its fields and the browse and modify commands for the outbound bill, together with
 * the opener they use, and sets the receipt date as the filter. The constructor adds the two
 * client-report buttons, hides the salesman field unless salesmen are shown, blanks the stored
 * "-1" bill number in the grid's text, and designs the grid with a client count and five sums.
 */
#include "finance/QrySupplierGet/QrySupplierGet.h"

#include "core/grids/GridFormats.h"
#include "core/records/SysPara.h"
#include "documents/BillEntry/Openers.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "finance/QrySupplierGet/QrySupplierGetSql.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"
#include "purchasing/Shared/QueryGrids.h"
#include "shell/Menu/Openers.h"

#include <QListWidget>
#include <QPushButton>

namespace {

finance::LedgerWindowParts receiptParts() {
    // The empty braces leave the options at their defaults; only the date column and caption are
    // set afterwards.
    finance::LedgerWindowParts parts{finance::ReceiptLedgerSide(),
                                     finance::ReceiptLedgerFields(),
                                     {},
                                     "NViewOut",
                                     QStringLiteral("浏览出库单"),
                                     "NOutModify",
                                     QStringLiteral("修改出库单"),
                                     TDBVar::OpenStockOutBill};
    parts.options.dateColumn = QStringLiteral("sGet_Date");
    parts.options.dateCaption = QStringLiteral("收款日期 从");
    return parts;
}

// These five money columns are summed in the grid footer, in this order.
const QStringList receiptSums = {"sGet_Amt", "sReal_Amt", "Rid_Amt", "Odd_Amt", "Remain_Amt"};

} // namespace

TQrySupplierGet_F::TQrySupplierGet_F(const QString& instanceName)
    : LedgerQueryWindow(instanceName, receiptParts()) {
    // The SQL box is narrowed the same way as in the receivables window, so the buttons fit at x
    // 574.
    eSql->setGeometry(8, 66, 560, 52);
    ui::place(Panel1,
              {{"btnSupplyStat", ui::make<QPushButton>(btnSupplyStat), "客户欠款表&P", {574, 66, 132, 25}},
               {"btnComSun", ui::make<QPushButton>(btnComSun), "客户收款汇总表&P", {574, 93, 132, 25}}});
    purchasing::OnCommand(this, btnSupplyStat, &TQrySupplierGet_F::btnSupplyStatClick);
    purchasing::OnCommand(this, btnComSun, &TQrySupplierGet_F::btnComSunClick);
    if (TSysPara.ViewSeller != QLatin1String("Y"))
        SetFieldVisibility(QStringLiteral("Cs_Seller"), false);
    // Only the "OutListNo" column, matched case-insensitively, is passed through
    // `ReceiptBillText`. For example, a stored " -1" shows blank, while any other text shows
    // unchanged.
    dxDBGrid1->OnGetText = [](const QString& field, const QString& text) {
        return field.compare(QLatin1String("OutListNo"), Qt::CaseInsensitive) == 0
                   ? finance::ReceiptBillText(text)
                   : text;
    };
    finance::DesignMoneyGrid(*dxDBGrid1, finance::ReceiptLedgerFields(),
                             {"Client_Name", QStringLiteral("记录数：0"), "Client_Name",
                              QStringLiteral("记录数0"), receiptSums, "Get_ComName"});
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

// The base's hook for this window's own columns: "Cs_Seller" is shown only when the parameter is
// exactly "Y".
void TQrySupplierGet_F::ownColumnVisibility() {
    showColumn(QStringLiteral("Cs_Seller"), TSysPara.ViewSeller == QLatin1String("Y"));
}

void TQrySupplierGet_F::btnSupplyStatClick() {
    TDBVar::OpenClientDebtReport(this);
}

void TQrySupplierGet_F::btnComSunClick() {
    TDBVar::OpenClientCollectionSummary(this);
}
