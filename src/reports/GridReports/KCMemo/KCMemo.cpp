/*
 * Sets up the "库存余额明细表" window, one row per goods item and day with the running stock quantity and
 * value after that day.
 */
#include "reports/GridReports/KCMemo/KCMemo.h"

#include "core/records/Operator.h"

#include <QAction>
#include <QLabel>

TKCMemo_F::TKCMemo_F(const QString& instanceName, QWidget* parent)
    : reports::GridReportForm(instanceName, parent) {
    addColumns({
        {"Biz_Date", "业务日期"},
        {"Material_ID", "商品编号"},
        {"Material_Name", "商品名称"},
        {"MaterialUnit_Name", "单位"},
        {"Material_Pattern", "规格型号"},
        {"Ku_Num", "累计库存数量", Shows::Quantity},
        {"Ku_Amt", "累计库存金额", Shows::Money},
    });
    NColunnSet->setVisible(true);
    Label1->setText(QStringLiteral("统计每天的库存数量和金额"));
}

void TKCMemo_F::SetColumnVisibility() {
    // The value column shows only when TsOperator's P1 is set.
    ShowColumn("Ku_Amt", TsOperator.P1);
}
