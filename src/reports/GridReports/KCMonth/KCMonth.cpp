/*
 * Sets up the "月份库存表" window with twelve month columns, Ku_Num1 to Ku_Num12, all hidden at first.
 * ShowMonths sets their captions and visibility from each run's cut-offs. The column menu items
 * are hidden and the grid layout is not saved, so only ShowMonths decides which month columns
 * show.
 */
#include "reports/GridReports/KCMonth/KCMonth.h"

#include "platform/grid/DataGrid.h"
#include "reports/GridReports/GridReportsSql.h"

#include <QAction>
#include <QLabel>

namespace reports::gridreports::kcmonth {

// Gives the field of the k-th month column; for example k = 3 gives Ku_Num3.
QString monthColumn(int k) {
    return QStringLiteral("Ku_Num") + QString::number(k);
}

} // namespace reports::gridreports::kcmonth

TKCMonth_F::TKCMonth_F(const QString& instanceName, QWidget* parent)
    : reports::GridReportForm(instanceName, parent) {
    addColumns({
        {"Material_ID", "商品编号"},
        {"Material_Name", "商品名称"},
        {"Material_Pattern", "规格型号"},
        {"MaterialUnit_Name", "单位"},
        {"Create_Addr", "产地"},
        {"Ku_Num1", "Ku_Num1", Shows::Quantity, true},
        {"Ku_Num2", "Ku_Num2", Shows::Quantity, true},
        {"Ku_Num3", "Ku_Num3", Shows::Quantity, true},
        {"Ku_Num4", "Ku_Num4", Shows::Quantity, true},
        {"Ku_Num5", "Ku_Num5", Shows::Quantity, true},
        {"Ku_Num6", "Ku_Num6", Shows::Quantity, true},
        {"Ku_Num7", "Ku_Num7", Shows::Quantity, true},
        {"Ku_Num8", "Ku_Num8", Shows::Quantity, true},
        {"Ku_Num9", "Ku_Num9", Shows::Quantity, true},
        {"Ku_Num10", "Ku_Num10", Shows::Quantity, true},
        {"Ku_Num11", "Ku_Num11", Shows::Quantity, true},
        {"Ku_Num12", "Ku_Num12", Shows::Quantity, true},
    });
    // With an empty list, all twelve month columns stay hidden until a run supplies cut-offs.
    ShowMonths({});
    for (QAction* item : {NColunnSet, NHideAnField, NViewAllField, N3})
        item->setVisible(false);
    savesGridLayout = false;
    Label1->setText(QStringLiteral("统计本年度各月的历史库存"));
    BaseSql = reports::gridreports::KCMonthBaseSql();
}

// The menu offers no way to show a hidden column here, so the month columns
// are shown and hidden directly, run after run.
void TKCMonth_F::ShowMonths(const QList<QDate>& cutOffs) {
    for (int k = 1; k <= 12; ++k) {
        const int index = dxDBGrid1->columnOfField(reports::gridreports::kcmonth::monthColumn(k));
        grid::DataGridColumn& column = dxDBGrid1->column(index);
        // With 3 cut-offs, columns 1 to 3 show and columns 4 to 12 hide. Each shown column is
        // captioned with the year and month of cutOffs[k-1], newest first as MonthCutOffs returns
        // them. Cut-offs beyond twelve are never read.
        column.visible = k <= cutOffs.size();
        if (column.visible)
            column.caption = cutOffs[k - 1].toString(QStringLiteral("yyyy-MM")) + QStringLiteral("月");
    }
    // Applies the new visibility and captions to the grid after all twelve columns are set.
    dxDBGrid1->columnsChanged();
}
