/*
 * Supplier payables window on DueQueryWindow. It is given the payables side, the field list, a
 * date range on In_Date and a master-detail layout whose detail lists the payments. The
 * constructor then widens the relation box and designs the grid from the same field list.
 */
#include "finance/QryNeedPay/QryNeedPay.h"

#include "core/grids/GridFormats.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>

namespace {

// Tags: 1 picks a code, 2 is a date; numeric fields are numbers.
QList<QueryField> payableFields() {
    return {
        {"Supplier_Com", "供应商编号"}, {"SupplierCom_Name", "供应商", 1},
        {"S_Seller", "采购员"},         {"InWare_No", "业务单号"},
        {"In_Date", "业务日期", 2},     {"Should_Amt", "应付金额"},
        {"Real_Amt", "实付金额"},       {"Owe_Amt", "欠款"},
    };
}

QueryWindowOptions payableOptions() {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("In_Date");
    options.dateCaption = QStringLiteral("入库日期 从");
    // Master-detail layout: a payable's payment rows are shown beneath it, using
    // payableLedgerParts.
    options.masterDetail = true;
    return options;
}

finance::DueWindowParts payableLedgerParts() {
    // The payment columns and their captions, then texts the base window uses: CheQue_No, the
    // count caption, the pReal_Amt column, and two action names with their captions for browsing
    // and modifying the stock-in bill.
    return {{{"ListNo", "序号"},
             {"CheQue_No", "支票号"},
             {"sPay_Date", "付款日期"},
             {"pReal_Amt", "实付金额"},
             {"RidMark2", "是否抵消预付"},
             {"HandleMan", "经手人"},
             {"Input_Man", "录入人"},
             {"Input_Date", "录入日期"},
             {"SupRemark", "备注"}},
            "CheQue_No",
            "记录数 0",
            "pReal_Amt",
            "NInView",
            "浏览入库单",
            "NInModify",
            "修改入库单"};
}

} // namespace

TQryNeedPay_F::TQryNeedPay_F(const QString& instanceName)
    : DueQueryWindow(instanceName, finance::PayablesSide(), payableFields(), payableOptions(),
                     payableLedgerParts()) {
    // Minimum width of 81 for the relation box.
    eRelation->setMinimumWidth(81);
    // Uses the same field list as the base class, so the grid and the query agree on columns.
    finance::DesignMoneyGrid(*dxDBGrid1, payableFields(),
                             {"SupplierCom_Name",
                              QStringLiteral("记录数 0"),
                              "S_Seller",
                              QStringLiteral("记录数 0"),
                              {"Should_Amt", "Real_Amt", "Owe_Amt"},
                              "Supplier_Com"});
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}
