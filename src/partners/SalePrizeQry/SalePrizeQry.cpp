/*
 * Shows sales commission rows in a query window whose date range runs on the give date, with sums
 * in the footer and in groups and a goods dictionary item on the grid menu. The constructor orders
 * and summarises the columns, sorts by Give_Date and adds a hint and the menu item. FormFilters
 * adds the paid-commission condition to the fixed conditions of every query.
 */
#include "partners/SalePrizeQry/SalePrizeQry.h"

#include "codes/Openers/Openers.h"
#include "core/grids/GridFormats.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "partners/SalePrizeQry/SalePrizeQrySql.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

// The amount and quantity fields, summed both in the grid footer and in each group.
const char* const salePrizeSums[] = {"PerOut_Num", "SellAmt",   "Tax_Amt",     "Cost_Amt",
                                     "DeDuct_Amt", "Award_Amt", "Forfeit_Amt", "Real_Amt",
                                     "Back_Amt",   "Pay_Amt",   "Deposit_Amt"};

QList<QueryField> salePrizeFields() {
    return {
        {"Give_Date", "发放日期", 2},
        {"C_Seller", "业务员"},
        {"PerOut_Date", "销售日期", 2},
        {"sGet_Date", "回款日期", 2},
        {"Client_Name", "客户", 1},
        {"Material_ID", TSysPara.GoodsWord + QStringLiteral("号")},
        {"Material_Name", TSysPara.GoodsWord + QStringLiteral("名称"), 1},
        {"MaterialUnit_Name", "单位", 1},
        {"Material_Pattern", "规格型号"},
        {"PerOut_Num", "数量"},
        {"Out_UnitPrice", "单价"},
        {"SellAmt", "销售金额"},
        {"Tax_Amt", "税款"},
        {"Cost_Amt", "低价"},
        {"IsFixAmt", "按固定金额提成"},
        {"DeDuct_Amt", "提成"},
        {"Award_Amt", "奖励"},
        {"Forfeit_Amt", "罚款"},
        {"Real_Amt", "实提金额"},
        {"Back_Amt", "退还金额"},
        {"Pay_Amt", "支付现金总额"},
        {"Seller_Sign", "本人确认"},
        {"Leader_Sign", "领导审批"},
        {"Deposit_Amt", "发押金情况"},
        {"Remark", "备注"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"ListNo", "序号"},
        {"ComUnit_ID", "ComUnit_ID", 0, false},
        {"Client_ID", "Client_ID", 0, false},
        {"Mate_PrizePer", "Mate_PrizePer", 0, false},
        {"Mate_PrizeFix", "Mate_PrizeFix", 0, false},
    };
}

// The query's date range runs on Give_Date, under the caption 发放日期 从.
QueryWindowOptions salePrizeOptions() {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("Give_Date");
    options.dateCaption = QStringLiteral("发放日期 从");
    return options;
}

} // namespace

TSalePrizeQry_F::TSalePrizeQry_F(const QString& instanceName)
    : QueryWindow(instanceName, partners::SalePrizeBaseSql(), salePrizeFields(), salePrizeOptions()) {
    const QList<QueryField> fields = salePrizeFields();
    partners::OrderListColumns(*dxDBGrid1, fields);
    // The sale-date footer counts rows instead of summing. A field missing from the grid is
    // skipped here, as in the sums below.
    const int dates = dxDBGrid1->columnOfField(QStringLiteral("PerOut_Date"));
    if (dates >= 0) {
        dxDBGrid1->column(dates).footerKind = grid::SummaryKind::Count;
        dxDBGrid1->column(dates).footerFormat = QStringLiteral("记录数 0");
    }
    // Groups get a row count on sGet_Date and a sum for every field of salePrizeSums, whether or
    // not its column is in the grid.
    QList<grid::GroupSummaryItem> groups = {{"sGet_Date", grid::SummaryKind::Count, "记录数=0"}};
    for (const char* sum : salePrizeSums) {
        const int at = dxDBGrid1->columnOfField(QLatin1String(sum));
        if (at >= 0)
            dxDBGrid1->column(at).footerKind = grid::SummaryKind::Sum;
        groups << grid::GroupSummaryItem{QLatin1String(sum), grid::SummaryKind::Sum, {}};
    }
    dxDBGrid1->setGroupSummary(groups);
    dxDBGrid1->setFooterVisible(true);
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
    // Rows are sorted ascending by Give_Date when that column exists.
    const int key = dxDBGrid1->columnOfField(QStringLiteral("Give_Date"));
    if (key >= 0)
        dxDBGrid1->sortBy(dxDBGrid1->column(key).name, Qt::AscendingOrder);

    lHint = new QLabel(QStringLiteral("发放日期不为空时表示提成已发！"), Panel1);
    lHint->setObjectName(QStringLiteral("lHint"));
    lHint->setGeometry(850, 40, 220, 18);

    NMaterial = new QAction(TSysPara.GoodsWord + QStringLiteral("字典"), pmdxGrid);
    NMaterial->setObjectName(QStringLiteral("NMaterial"));
    const QList<QAction*> items = pmdxGrid->actions();
    // The dictionary item goes first in the grid menu, or is appended when the menu has no actions
    // yet.
    pmdxGrid->insertAction(items.isEmpty() ? nullptr : items.first(), NMaterial);
    connect(NMaterial, &QAction::triggered, this, [this] { ui::guarded([this] { NMaterialClick(); }); });
}

QString TSalePrizeQry_F::FormFilters() const {
    return partners::PaidCommissionFilter(TSQLLang) + FixedWhere;
}

// Opens the goods record of the focused row for editing. With no rows nothing happens, and with no
// focused record the first row is used. The Material_ID is trimmed before it builds both the
// record condition and the dictionary kind.
void TSalePrizeQry_F::NMaterialClick() {
    if (!QSearch.isOpen() || QSearch.recordCount() == 0)
        return;
    int record = dxDBGrid1->focusedRecord();
    if (record < 0)
        record = 0;
    const QString id = text::trim(QSearch.textAt(record, QSearch.fieldIndex(QStringLiteral("Material_ID"))));
    TDBVar::EditGoodsRecord(QLatin1Char('E'), partners::BuildGoodsRecordWhere(id),
                            partners::GoodsDictionaryKind(id));
}
