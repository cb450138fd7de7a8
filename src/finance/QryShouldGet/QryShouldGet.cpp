/*
 * Builds the receivables window on the shared due-query base. The base gets the receivables side,
 * the searchable fields, options that filter on the outbound date with a master/detail layout, and
 * the receipt columns and bill commands for the lower grid. The constructor then places two
 * client-report buttons beside the SQL box, hides the salesman field when salesmen are not shown,
 * and designs the money grid with a client count and three sums. `receivableFields()` is called
 * twice, once for the base and once for the grid design, so both get the same captions.
 */
#include "finance/QryShouldGet/QryShouldGet.h"

#include "core/grids/GridColumns.h"
#include "core/records/SysPara.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"
#include "purchasing/Shared/QueryGrids.h"
#include "shell/Menu/Openers.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// An empty salesman title in the system parameter falls back to "业务员", so the query field and the
// grid column always carry a caption.
QString sellerWord() {
    return TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle;
}

// Tags: 1 picks a code, 2 is a date; numeric fields are numbers.
QList<QueryField> receivableFields() {
    // The list is built fresh on each call, so the "Co_Seller" caption reflects the system
    // parameter at the time the window is built.
    return {
        {"ClientType_Name", "客户类别", 1}, {"Client_Property", "客户属性"},
        {"Client_ID2", "客户编号"},         {"Client_Name", "客户", 1},
        {"Co_Seller", sellerWord()},        {"PerOut_Date", "出库日期", 2},
        {"OutBase_No", "出库单号"},         {"OShould_Amt", "应收金额"},
        {"OReal_Amt", "实收金额"},          {"Owe_Amt", "欠款"},
    };
}

// Setting only the date column, its caption and the master/detail flag leaves every other option
// at its default.
QueryWindowOptions receivableOptions() {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("PerOut_Date");
    options.dateCaption = QStringLiteral("出库日期 从");
    options.masterDetail = true;
    return options;
}

// The members are read by position: the receipt columns in grid order, then the invoice field, the
// count footer text, the summed amount, and the names and captions of the browse and modify
// commands for the outbound bill. Reordering them silently reassigns their roles.
finance::DueWindowParts receivableLedgerParts() {
    return {{{"GetOrder_ID", "序号"},
             {"GetCheQue_No", "发票号"},
             {"sGet_Date", "收款日期"},
             {"sReal_Amt", "实收金额"},
             {"RidMark", "是否抵消预收"},
             {"HandleMan", "经手人"},
             {"Input_Man", "录入人"},
             {"Input_Date", "录入日期"},
             {"GetRemark", "备注"}},
            "GetCheQue_No",
            "记录数：0",
            "sReal_Amt",
            "NViewOut",
            "浏览出库单",
            "NOutModify",
            "修改出库单"};
}

} // namespace

TQryShouldGet_F::TQryShouldGet_F(const QString& instanceName)
    : DueQueryWindow(instanceName, finance::ReceivablesSide(), receivableFields(), receivableOptions(),
                     receivableLedgerParts()) {
    // The SQL box ends at x 568 (8 + 560), which leaves a 6-pixel gap before the buttons placed at
    // x 574.
    eSql->setGeometry(8, 66, 560, 52);
    ui::place(Panel1,
              {
                  {"btnSupplyStat", ui::make<QPushButton>(btnSupplyStat), "客户欠款表&P", {574, 66, 132, 25}},
                  {"btnComSun", ui::make<QPushButton>(btnComSun), "客户收款汇总表&P", {574, 93, 132, 25}},
              });
    purchasing::OnCommand(this, btnSupplyStat, &TQryShouldGet_F::btnSupplyStatClick);
    purchasing::OnCommand(this, btnComSun, &TQryShouldGet_F::btnComSunClick);
    // Any value other than exactly "Y", including an empty one, hides the salesman field.
    if (TSysPara.ViewSeller != QLatin1String("Y"))
        SetFieldVisibility(QStringLiteral("Co_Seller"), false);
    // The design arguments are positional: a count footer on the client name, the three amounts
    // summed, and the client code last.
    finance::DesignMoneyGrid(*dxDBGrid1, receivableFields(),
                             {"Client_Name",
                              QStringLiteral("记录数 0"),
                              "Client_Name",
                              QStringLiteral("记录数 0"),
                              {"OShould_Amt", "OReal_Amt", "Owe_Amt"},
                              "Client_ID2"});
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

// Applies the same "Y" test to the grid column. If the grid has no "Co_Seller" column, `ColumnOf`
// yields null and nothing changes.
void TQryShouldGet_F::SetColumnVisibility() {
    if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid1, QStringLiteral("Co_Seller")))
        TMVars::SetColumnShown(*dxDBGrid1, column->name, TSysPara.ViewSeller == QLatin1String("Y"));
}

void TQryShouldGet_F::btnSupplyStatClick() {
    TDBVar::OpenClientDebtReport(this);
}

void TQryShouldGet_F::btnComSunClick() {
    TDBVar::OpenClientCollectionSummary(this);
}
