/*
 * Lists client receipt heads. It plugs the receipt side, the fields and the Come_Date range into
 * the head query frame, and adds two report buttons that open client reports. It designs the grid
 * with a row count, a received-amount sum and grouping by client. The salesman column follows the
 * ViewSeller parameter both at construction and whenever column visibility is applied again.
 * Linked rows and the entry window open through TDBVar openers.
 */
#include "finance/QryCome/QryCome.h"

#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/records/SysPara.h"
#include "documents/BillEntry/Openers.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "finance/QryCome/QryComeSql.h"
#include "platform/grid/DataGrid.h"
#include "purchasing/Shared/QueryGrids.h"
#include "shell/Menu/Openers.h"

#include <QPushButton>

namespace {

QueryWindowOptions receiptOptions() {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("Come_Date");
    options.dateCaption = QStringLiteral("来款日期 从");
    return options;
}

} // namespace

TQryCome_F::TQryCome_F(const QString& instanceName)
    : HeadQueryWindow(instanceName, finance::ReceiptHeadSide(), finance::ReceiptHeadFields(),
                      receiptOptions()) {
    // Slots 2 and 3 place the buttons on the right of the panel.
    btnSupplyStat = AddPanelButton("btnSupplyStat", QStringLiteral("客户欠款表&P"), 2);
    btnComSun = AddPanelButton("btnComSun", QStringLiteral("客户收款汇总表&P"), 3);
    purchasing::OnCommand(this, btnSupplyStat, &TQryCome_F::btnSupplyStatClick);
    purchasing::OnCommand(this, btnComSun, &TQryCome_F::btnComSunClick);
    // Any value other than "Y" hides the salesman field.
    if (TSysPara.ViewSeller != QLatin1String("Y"))
        SetFieldVisibility(QStringLiteral("C_Seller"), false);
    // The footer counts on Come_Date, groups count on Client_Name, Come_Amt is summed, and the
    // list first sorts by Client_ID.
    finance::DesignMoneyGrid(*dxDBGrid1, finance::ReceiptHeadFields(),
                             {"Come_Date",
                              QStringLiteral("记录数 0"),
                              "Client_Name",
                              QStringLiteral("记录数0"),
                              {"Come_Amt"},
                              "Client_ID"});
    // Applied after the design, which leaves the sums without a format.
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

void TQryCome_F::SetColumnVisibility() {
    if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid1, QStringLiteral("C_Seller")))
        TMVars::SetColumnShown(*dxDBGrid1, column->name, TSysPara.ViewSeller == QLatin1String("Y"));
}

void TQryCome_F::OpenLinkedRows(const QString& fragment) {
    TDBVar::OpenLinkedReceiptDetail(fragment, this);
}

void TQryCome_F::OpenEntry() {
    // 'E' opens the focused head in its entry window for modifying.
    TDBVar::OpenClientPaymentEntry(QSearch, dxDBGrid1, QLatin1Char('E'));
}

void TQryCome_F::btnSupplyStatClick() {
    TDBVar::OpenClientDebtReport(this);
}

void TQryCome_F::btnComSunClick() {
    TDBVar::OpenClientCollectionSummary(this);
}
