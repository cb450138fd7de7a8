/*
 * Sets up the "库存历史表" window, with columns for the stock before the start, at the end and now per
 * goods item and the base statement over rKCHis. ShowCurrentStock shows or hides the "now" column
 * as "显示最新库存" is ticked.
 */
#include "reports/GridReports/KCHis/KCHis.h"

#include "reports/GridReports/GridReportsSql.h"

#include <QAction>
#include <QLabel>

TKCHis_F::TKCHis_F(const QString& instanceName, QWidget* parent)
    : reports::GridReportForm(instanceName, parent) {
    addColumns({
        {"Material_ID", "商品编号"},
        {"Material_Name", "商品名称"},
        {"Material_Pattern", "规格型号"},
        {"MaterialUnit_Name", "单位"},
        {"Create_Addr", "产地"},
        {"Ku_Num1", "期初库存", Shows::Quantity, true},
        {"Ku_Num2", "本期库存", Shows::Quantity, true},
        {"Ku_Num3", "最新库存", Shows::Quantity, true},
    });
    NColunnSet->setVisible(true);
    Label1->setText(QStringLiteral("按选择的日期范围统计历史库存"));
    BaseSql = reports::gridreports::KCHisBaseSql();
}

void TKCHis_F::ShowCurrentStock(bool shown) {
    ShowColumn("Ku_Num3", shown);
}
