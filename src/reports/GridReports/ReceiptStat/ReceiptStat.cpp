/*
 * Sets up the grid report of supplier receipts, sales and stock per goods item. The constructor
 * declares its columns and hides the parts of the base form it does not use. SetColumnVisibility
 * then shows or hides the value columns by the operator's flags.
 */
#include "reports/GridReports/ReceiptStat/ReceiptStat.h"

#include "core/records/Operator.h"

#include <QAction>
#include <QLabel>

TReceiptStat_F::TReceiptStat_F(const QString& instanceName, QWidget* parent)
    : reports::GridReportForm(instanceName, parent) {
    // Each entry is a field name, its caption and, for the numeric columns, a display kind and a
    // flag; the field names are what ShowColumn looks columns up by.
    addColumns({
        {"MaterialBigType_Name", "大类"},
        {"Material_ID", "商品编号"},
        {"Material_Name", "商品名称"},
        {"MaterialUnit_Name", "单位"},
        {"Material_Pattern", "规格型号"},
        {"In_Num", "回执供货数量", Shows::Quantity, true},
        {"In_Amt", "回执供货金额", Shows::Money, true},
        {"PerOut_Num", "销售数量", Shows::Quantity, true},
        {"CurOut_Amt", "销售金额", Shows::Money, true},
        {"Remain_Num", "库存数量", Shows::Quantity, true},
        {"Remain_Amt", "库存金额", Shows::Money, true},
    });
    NColunnSet->setVisible(true);
    popupFocusesCells = false;
    Label1->hide();
    // This window has no status text: unnamed, the report centre finds none
    // to show.
    lStating->setObjectName(QString());
    lStating->hide();
}

// The receipt and stock values follow the operator's P1 flag and the sales amount follows P2; the
// quantity columns are left as they are.
void TReceiptStat_F::SetColumnVisibility() {
    ShowColumn("In_Amt", TsOperator.P1);
    ShowColumn("Remain_Amt", TsOperator.P1);
    ShowColumn("CurOut_Amt", TsOperator.P2);
}
