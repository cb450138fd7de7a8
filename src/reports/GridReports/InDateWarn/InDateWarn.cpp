/*
 * Sets up the "入库日期预警" grid window, one row per lot that came in before the warning limit and
 * still holds stock, with its remaining quantity and value. BaseSql reads rInDateWarn, the table
 * InDateWarnFillSql fills. The batch and validity columns follow the system parameters.
 */
#include "reports/GridReports/InDateWarn/InDateWarn.h"

#include "core/records/SysPara.h"
#include "reports/GridReports/GridReportsSql.h"

#include <QAction>
#include <QLabel>

TInDateWarn_F::TInDateWarn_F(const QString& instanceName, QWidget* parent)
    : reports::GridReportForm(instanceName, parent) {
    addColumns({
        {"MaterialBigType_Name", "大类"},
        {"Material_ID", "商品编号"},
        {"Material_Name", "商品名称"},
        {"Material_Pattern", "规格型号"},
        {"MaterialUnit_Name", "单位"},
        {"Batch_No", "批号"},
        {"Valid_Date", "有效期"},
        {"Create_Date", "出厂日期"},
        {"In_Date", "入库日期"},
        {"Owe_Num", "库存数量", Shows::Quantity, true},
        {"iwUnit_Price", "进货单价", Shows::Money},
        {"iwIn_Amt", "库存金额", Shows::Money, true},
        {"Retail_Price", "零售价", Shows::Money},
        {"Job_Price", "批发价", Shows::Money},
    });
    NColunnSet->setVisible(true);
    lHint->setText(QStringLiteral("预警"));
    BaseSql = reports::gridreports::InDateWarnBaseSql();
}

void TInDateWarn_F::SetColumnVisibility() {
    // Both columns are set again on each call, so each call applies the parameters' current
    // values.
    ShowColumn("Valid_Date", isOn(TSysPara.ViewValid_Date));
    ShowColumn("Batch_No", isOn(TSysPara.ViewBatch_No));
}
