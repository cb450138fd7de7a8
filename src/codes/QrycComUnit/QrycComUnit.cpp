/*
 * Builds the company-unit query window over V_cComUnit with the all-units option set, so no unit
 * filter is applied. The grid gets the list's fields plus two further view columns, passed with
 * false as their last field value. The constructor then reorders the grid so that its leading
 * columns follow companyUnitQueryFields in order.
 */
#include "codes/QrycComUnit/QrycComUnit.h"

#include "platform/grid/DataGrid.h"

namespace {

QueryWindowOptions unitQueryOptions() {
    QueryWindowOptions options;
    options.allUnits = true;
    return options;
}

// The view's own columns the list leaves out.
QList<QueryField> unitQueryDesign() {
    QList<QueryField> fields = companyUnitQueryFields();
    fields << QueryField{"ComUnit_Level", "ComUnit_Level", 0, false}
           << QueryField{"Com_Short", "Com_Short", 0, false};
    return fields;
}

} // namespace

const QList<QueryField>& companyUnitQueryFields() {
    // A function-local static, built once on first call and returned by reference, so the order
    // the constructor below relies on is the same object every time.
    static const QList<QueryField> fields = {
        {"ComUnit_ID", "单位编号", 1},
        {"ComUnit_Name", "单位名称"},
        {"Com_Abbr", "简码"},
        {"ClientType_Name", "单位级别"},
        {"linkMan_Name", "负责人"},
        {"Tel", "联系电话"},
        {"Mobile", "手机"},
        {"Post_Addr", "通讯地址"},
        {"PostNo", "邮编"},
        {"Web_Addr", "网址"},
        {"E_Mail", "E-Mail"},
        {"Fax", "传真"},
        {"LeaguerCard_Pre", "会员卡号前缀"},
        {"Report_Head", "报表表头"},
        {"Client_Bank", "开户行"},
        {"Bank_AccNo", "银行帐号"},
        {"License_No", "营业执照号"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Remark", "备注"},
    };
    return fields;
}

TQrycComUnit_F::TQrycComUnit_F()
    : QueryWindow("QrycComUnit_F", "select * from V_cComUnit where 1=1", unitQueryDesign(),
                  unitQueryOptions()) {
    const QList<QueryField>& fields = companyUnitQueryFields();
    // Each field is moved in turn to its own index, so the grid's leading columns end up in list
    // order. Fields the grid lacks (at < 0) are skipped, and fields already in place are not
    // moved.
    for (int i = 0; i < fields.size(); ++i) {
        const int at = dxDBGrid1->columnOfField(fields[i].name);
        if (at >= 0 && at != i)
            dxDBGrid1->moveColumn(at, i);
    }
    // Called once, after all the moves, rather than after each one.
    dxDBGrid1->columnsChanged();
}
