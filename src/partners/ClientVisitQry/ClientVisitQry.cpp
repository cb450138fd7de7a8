/*
 * Sets up the client-visit query window: the column list with its captions, the grid's count
 * footer, group count and sort by visit number, and a button that opens the visit reminder. When
 * ProductKind is not '4', the car columns are both marked invisible in the field list and hidden
 * in the grid by SetGridColumns. The window filters by date on Visit_Date.
 */
#include "partners/ClientVisitQry/ClientVisitQry.h"

#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/records/SysPara.h"
#include "partners/ClientVisit/ClientVisitSql.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "shell/Menu/Openers.h"

#include <QPushButton>

namespace {

bool visitCarsShown() {
    return TSysPara.ProductKind == QLatin1Char('4');
}

QueryWindowOptions visitQueryOptions() {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("Visit_Date");
    options.dateCaption = QStringLiteral("回访日期 从");
    return options;
}

} // namespace

// Car_No is in this list too, so the car number is hidden along with the six due dates.
const QStringList& ClientVisitCarFields() {
    static const QStringList fields = {"Car_No",         "DriveCard_Date", "YearChk_Date", "RoadFee_Date",
                                       "SecondFix_Date", "Insure_Date",    "Maintain_Date"};
    return fields;
}

QList<QueryField> ClientVisitFields() {
    // ComUnit_ID is kept in the result but never shown.
    QList<QueryField> fields = {
        {"List_No", "序号"},
        {"Client_ID", "客户编号"},
        {"Client_Name", "客户名称", 1},
        {"Tel", "客户电话"},
        {"Car_No", "车牌号"},
        {"BirthDay", "客户生日"},
        {"Visit_Mode", "回访方式"},
        {"Visit_Date", "回访日期", 2},
        {"Visit_Man", "回访人"},
        {"DriveCard_Date", "驾驶证到期日", 2},
        {"YearChk_Date", "车辆年检到期日", 2},
        {"RoadFee_Date", "养路费到期日", 2},
        {"SecondFix_Date", "二级维护到期日", 2},
        {"Insure_Date", "保险到期日", 2},
        {"Maintain_Date", "定时保养到期日", 2},
        {"Client_Satis", "客户满意程度"},
        {"Matter_Advice", "存在问题和处理建议"},
        {"Is_ReVisit", "需要再回访", 1},
        {"ReVisit_Date", "下次回访日期", 2},
        {"Remark", "备注"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"ComUnit_ID", "ComUnit_ID", 0, false},
    };
    const bool cars = visitCarsShown();
    for (QueryField& field : fields) {
        // Only fields in ClientVisitCarFields follow the product kind; every other field keeps its
        // own visibility.
        if (ClientVisitCarFields().contains(field.name))
            field.visible = cars;
    }
    return fields;
}

void SetUpClientVisitGrid(grid::DataGrid& grid, const QString& groupCountFormat) {
    const QList<QueryField> fields = ClientVisitFields();
    // The order and captions of the columns come from the field list, before any column is looked
    // up by field.
    partners::OrderListColumns(grid, fields);
    const int ids = grid.columnOfField(QStringLiteral("Client_ID"));
    if (ids >= 0) {
        // The record count is placed under the client id column, but only when that column exists
        // in the grid.
        grid.column(ids).footerKind = grid::SummaryKind::Count;
        grid.column(ids).footerFormat = QStringLiteral("记录数 0");
    }
    grid.setGroupSummary({{"Client_Name", grid::SummaryKind::Count, groupCountFormat}});
    grid.setFooterVisible(true);
    // The grid is told its columns changed after the footer and group summary are set, and before
    // sorting.
    grid.columnsChanged();
    const int key = grid.columnOfField(QStringLiteral("List_No"));
    // Rows are sorted by visit number, ascending, whenever List_No is among the columns.
    if (key >= 0)
        grid.sortBy(grid.column(key).name, Qt::AscendingOrder);
}

TClientVisitQry_F::TClientVisitQry_F(const QString& instanceName)
    : QueryWindow(instanceName, partners::ClientVisitQueryBaseSql(), ClientVisitFields(),
                  visitQueryOptions()) {
    // The grid layout is applied straight after the base window is built, and the warning button
    // is added onto its panel.
    SetUpClientVisitGrid(*dxDBGrid1, QStringLiteral("记录数：0"));
    btnReVisitWarn = new QPushButton(QStringLiteral("客户回访预警&W"), Panel1);
    btnReVisitWarn->setObjectName(QStringLiteral("btnReVisitWarn"));
    btnReVisitWarn->setGeometry(846, 34, 110, 26);
    connect(btnReVisitWarn, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnReVisitWarnClick(); }); });
}

void TClientVisitQry_F::SetGridColumns() {
    // Nothing is hidden when the car dates are in use.
    if (visitCarsShown())
        return;
    for (const QString& field : ClientVisitCarFields())
        TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->objectName() + field, false);
}

void TClientVisitQry_F::btnReVisitWarnClick() {
    TDBVar::OpenClientVisitWarning(true, this);
}
