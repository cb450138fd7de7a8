/*
 * Sets up the employee query window on the shared QueryWindow frame, with aStuff's columns and
 * their captions. It allows all units and shows a record count in the name column's footer.
 */
#include "codes/StuffQry/StuffQry.h"

#include "codes/StuffQry/StuffQrySql.h"
#include "platform/grid/DataGrid.h"

namespace {

QList<QueryField> stuffQueryFields() {
    return {{"Stuff_ID", "序号"},       {"Stuff_Name", "员工姓名"}, {"Stuff_Abbr", "简码"},
            {"Stuff_No", "员工工号"},   {"Duty", "职务"},           {"Tel", "电话"},
            {"Stuff_Addr", "通讯地址"}, {"Remark", "备注"}};
}

QueryWindowOptions stuffQueryOptions() {
    QueryWindowOptions options;
    options.allUnits = true;
    return options;
}

} // namespace

TStuffQry_F::TStuffQry_F()
    : QueryWindow("StuffQry_F", StuffQueryBaseSql(), stuffQueryFields(), stuffQueryOptions()) {
    const int names = dxDBGrid1->columnOfField("Stuff_Name");
    // The name column may be absent (-1). In that case no count is set, but the footer is still
    // shown and the columns are refreshed.
    if (names >= 0) {
        dxDBGrid1->column(names).footerKind = grid::SummaryKind::Count;
        dxDBGrid1->column(names).footerFormat = QStringLiteral("记录数：0");
    }
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->columnsChanged();
}
