/*
 * The cash-book window of the current unit, with two tabs. On the list tab, btnOKClick checks the
 * date range, builds the condition from the unit, the dates and the operator, opens QCashFlow, and
 * allows export only when rows come back. On the adjustment tab, the typed amount and direction
 * become a booking that TZwVar::BookCashFlow writes after the user confirms. The constructor
 * builds both pages first and then sets the default dates, because the date editors exist only
 * once buildListPage has found them. Export to Excel and printing both read the grid through
 * TableOfDataGrid.
 */
#include "finance/CashFlow/CashFlow.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/ExportFiles.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridPrinter.h"
#include "core/grids/QueryGridMenu.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "finance/CashFlow/CashFlowQuerySql.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// This is the footer format for the List_No count. The group summary uses its own text without the
// space.
const QString cashFlowCountFormat = QStringLiteral("记录数 0");

QDateEdit* cashFlowDateEdit(QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

// QCashFlow is bound to the shared connection before any page is built, because buildListPage
// already opens it.
TCashFlow_F::TCashFlow_F(const QString& instanceName)
    : ChildForm(instanceName), QCashFlow(TMVars::state().Connection) {
    resize(780, 520);
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("现金流水查询"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    column->addWidget(PageControl1);

    auto* list = new QWidget(PageControl1);
    list->setObjectName(QStringLiteral("tsList"));
    buildListPage(list);
    PageControl1->addTab(list, QStringLiteral(" 现金流水明细 "));
    auto* adjustment = new QWidget(PageControl1);
    adjustment->setObjectName(QStringLiteral("tsChange"));
    buildAdjustmentPage(adjustment);
    PageControl1->addTab(adjustment, QStringLiteral(" 金额调整 "));
    PageControl1->setCurrentIndex(0);

    const QDate workDate = TMVars::state().LoginDate;
    // By default the range runs from the first day of the login date's month to the login date
    // itself.
    eStartDate->setDate(QDate(workDate.year(), workDate.month(), 1));
    eEndDate->setDate(workDate);
    lOperator->setText("操作员：" + TsOperator.Operator_Name);
    // Exports stay off until a query returns at least one row.
    enableExports(false);
}

void TCashFlow_F::buildListPage(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* filters = new QWidget(page);
    filters->setObjectName(QStringLiteral("Panel1"));
    filters->setFixedHeight(36);
    QLabel *lStartDate = nullptr, *lEndDate = nullptr, *lOperator_Name = nullptr;
    ui::place(filters, {
                           {"lStartDate", ui::make<QLabel>(lStartDate), "起始日期", {8, 10, 52, 17}},
                           {"eStartDate", cashFlowDateEdit, {}, {62, 6, 104, 22}},
                           {"lEndDate", ui::make<QLabel>(lEndDate), "截至日期", {176, 10, 52, 17}},
                           {"eEndDate", cashFlowDateEdit, {}, {230, 6, 104, 22}},
                           {"lOperator_Name", ui::make<QLabel>(lOperator_Name), "操作员", {344, 10, 40, 17}},
                           {"eOperator_Name", ui::make<TComboSMEdit>(eOperator_Name), {}, {386, 6, 110, 22}},
                           {"btnOK", ui::make<QPushButton>(btnOK), "查询&Q", {504, 4, 76, 26}},
                           {"btnSave", ui::make<QPushButton>(btnSave), "存成EXCEL &A", {584, 4, 96, 26}},
                           {"btnExit", ui::make<QPushButton>(btnExit), "返回&X", {684, 4, 76, 26}},
                       });
    // The date editors come from the cashFlowDateEdit factory and not from ui::make, so their
    // pointers are looked up by object name after placing.
    eStartDate = filters->findChild<QDateEdit*>(QStringLiteral("eStartDate"));
    eEndDate = filters->findChild<QDateEdit*>(QStringLiteral("eEndDate"));
    eOperator_Name->MaxLength = 20;
    column->addWidget(filters);

    // The grid's columns come from an empty read of the list's own statement.
    TMVars::OpenQuery(QCashFlow, finance::CashFlowListSql(QStringLiteral(" and 1=0 ")));
    // Captions are set on the dataset's fields, so the grid takes them as column headers when it
    // is bound.
    const QList<std::pair<const char*, const char*>> captions{
        {"List_No", "编号"},     {"Biz_Type", "业务类别"}, {"Biz_Time", "业务发生时间"},
        {"Add_Amt", "增加金额"}, {"Rid_Amt", "减少金额"},  {"HoldAmt", "余额"},
        {"Input_Man", "操作员"}, {"Remark", "说明"}};
    for (const auto& [field, caption] : captions)
        QCashFlow.setDisplayLabel(QString::fromLatin1(field), QString::fromUtf8(caption));
    TMVars::SetQueryFieldFormats(QCashFlow);
    dxDBGrid1 = new grid::DataGrid(page);
    dxDBGrid1->setObjectName(QStringLiteral("dxDBGrid1"));
    dxDBGrid1->setDataset(&QCashFlow);
    // Fields are matched without regard to case, because the column names come from the dataset's
    // fields.
    for (int i = 0; i < dxDBGrid1->columnCount(); ++i) {
        grid::DataGridColumn& c = dxDBGrid1->column(i);
        if (c.fieldName.compare(QLatin1String("List_No"), Qt::CaseInsensitive) == 0) {
            c.footerKind = grid::SummaryKind::Count;
            c.footerFormat = cashFlowCountFormat;
        } else if (c.fieldName.compare(QLatin1String("Add_Amt"), Qt::CaseInsensitive) == 0 ||
                   c.fieldName.compare(QLatin1String("Rid_Amt"), Qt::CaseInsensitive) == 0) {
            c.footerKind = grid::SummaryKind::Sum;
        }
    }
    dxDBGrid1->setGroupSummary(
        {{QStringLiteral("List_No"), grid::SummaryKind::Count, QStringLiteral("记录数0")},
         {QStringLiteral("Add_Amt"), grid::SummaryKind::Sum, {}},
         {QStringLiteral("Rid_Amt"), grid::SummaryKind::Sum, {}}});
    // This notifies the grid after its columns' footer settings were changed in place.
    dxDBGrid1->columnsChanged();
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    // The starting order is by List_No, ascending.
    dxDBGrid1->sortBy(dxDBGrid1->column(dxDBGrid1->columnOfField(QStringLiteral("List_No"))).name,
                      Qt::AscendingOrder);
    column->addWidget(dxDBGrid1, 1);

    TMVars::QueryGridCommands commands;
    commands.exportToExcel = [this] { N_EXCELClick(); };
    commands.print = [this] { NPrintClick(); };
    pmdxGrid = TMVars::AddQueryGridMenu(*dxDBGrid1, QCashFlow, commands);
    // The list narrows by a cell, but rows are not hidden one by one here.
    for (const char* name : {"NHideAnRec", "NViewAllRec"})
        pmdxGrid->findChild<QAction*>(QLatin1String(name))->setVisible(false);

    // The guard runs the picker through ui::guarded, as the buttons do.
    eOperator_Name->OnBtnClick = [this] { ui::guarded([this] { eOperator_NameBtnClick(); }); };
    TMVars::OnEnterKey(eOperator_Name, [this] { btnOK->setFocus(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { ui::guarded([this] { N_EXCELClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

void TCashFlow_F::buildAdjustmentPage(QWidget* page) {
    QLabel *lChange_Amt = nullptr, *lRemark = nullptr;
    ui::place(page, {
                        {"gbType", ui::make<QGroupBox>(gbType), {}, {40, 20, 260, 52}},
                        {"lChange_Amt", ui::make<QLabel>(lChange_Amt), "调整金额", {40, 92, 60, 17}},
                        {"eChange_Amt", ui::make<TSMEdit>(eChange_Amt), {}, {104, 88, 140, 22}},
                        {"lRemark", ui::make<QLabel>(lRemark), "说明", {40, 128, 60, 17}},
                        {"eRemark", ui::make<QComboBox>(eRemark), {}, {104, 124, 320, 22}},
                        {"lOperator", ui::make<QLabel>(lOperator), {}, {104, 164, 240, 17}},
                        {"BitBtn1", ui::make<QPushButton>(BitBtn1), "确认调整&Q", {104, 196, 110, 28}},
                    });
    gbType->setTitle(QStringLiteral("类型"));
    ui::place(gbType, {
                          {"rbRidAmt", ui::make<QRadioButton>(rbRidAmt), "减少金额", {20, 22, 100, 20}},
                          {"rbAddAmt", ui::make<QRadioButton>(rbAddAmt), "增加金额", {140, 22, 100, 20}},
                      });
    // A new booking reduces the till unless the user picks "increase".
    rbRidAmt->setChecked(true);
    TMVars::SetNumberKeys(eChange_Amt, true);
    eRemark->setEditable(true);
    eRemark->lineEdit()->setMaxLength(200);
    eRemark->addItems({"营业外收入", "交给药店经理", "营业处支出", "支付货款", "其它原因"});
    // Index -1 starts the remark blank while keeping the suggested reasons in the list.
    eRemark->setCurrentIndex(-1);
    TMVars::OnEnterKey(eChange_Amt, [this] { TMVars::FocusNextControl(eChange_Amt); });
    TMVars::OnEnterKey(eRemark, [this] { TMVars::FocusNextControl(eRemark); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { ui::guarded([this] { BitBtn1Click(); }); });
}

bool TCashFlow_F::CheckDateRange() {
    // The result is true when the range is refused, and the user has already been told. When the
    // range is accepted, nothing is shown.
    if (!finance::CashFlowRangeRefused(eStartDate->date(), eEndDate->date()))
        return false;
    eEndDate->setFocus();
    TMVars::ShowInfo(QStringLiteral("起始日期不能大于截至日期！"));
    return true;
}

QString TCashFlow_F::BuildWhere() const {
    return finance::CashFlowListWhere(TDBVar::state().CurComUnit_ID, eStartDate->date(), eEndDate->date(),
                                      eOperator_Name->text());
}

void TCashFlow_F::btnOKClick() {
    // The button is disabled while a query runs. A second call during the run returns at once, and
    // the button is enabled again on every path.
    if (!btnOK->isEnabled())
        return;
    btnOK->setEnabled(false);
    // The query runs only when the range is accepted.
    if (!CheckDateRange()) {
        TDBVar::ProgressRun progress;
        TDBVar::StepProgress(10);
        const QString sql = finance::CashFlowListSql(BuildWhere());
        TDBVar::StepProgress(20);
        // Field formats and the export state change only when the open succeeds. The grid is
        // refreshed either way.
        if (TMVars::OpenQuery(QCashFlow, sql)) {
            TMVars::SetQueryFieldFormats(QCashFlow, *dxDBGrid1);
            enableExports(QCashFlow.recordCount() > 0);
        }
        dxDBGrid1->refresh();
    }
    btnOK->setEnabled(true);
}

void TCashFlow_F::enableExports(bool enabled) {
    TMVars::EnableGridExports(*pmdxGrid, *btnSave, enabled);
}

// The amount is booked as the exact decimal it reads as; the number and the
// balance are taken by the booking under the unit's lock, so a shift change
// booked at the same moment on another till is counted, never overwritten.
void TCashFlow_F::BitBtn1Click() {
    // The amount text is trimmed before parsing. The operator is the logged-in one, not the list
    // filter.
    const finance::CashFlowAdjustment adjustment{rbAddAmt->isChecked(), eChange_Amt->text().trimmed(),
                                                 TsOperator.Operator_Name, eRemark->currentText()};
    const std::optional<TZwVar::CashFlowBooking> booking = finance::CashFlowAdjustmentBooking(adjustment);
    // No booking means the amount did not parse or was zero.
    if (!booking) {
        TMVars::FocusVisibleControl(eChange_Amt, true);
        TMVars::ShowInfo(QStringLiteral("请输入金额"));
        return;
    }
    // On the answer 7, nothing is booked and the fields keep their values.
    if (TMVars::AskYesNo(finance::CashFlowAdjustmentQuestion(adjustment)) == 7)
        return;
    // When the booking fails, the entries are left as they were.
    if (!TZwVar::BookCashFlow(*booking))
        return;
    TMVars::ShowInfo(QStringLiteral("调整成功！"));
    // After success, the remark and the amount are cleared, but the increase/decrease choice is
    // kept for the next booking.
    eRemark->setCurrentIndex(-1);
    eRemark->setEditText(QString());
    eChange_Amt->clear();
}

void TCashFlow_F::N_EXCELClick() {
    const QString caption = TMVars::state().CurrentFunctionCaption;
    const QString file = TMVars::AskExportFileName(caption + TMVars::state().LoginDateText);
    // An empty name means the user cancelled the file dialog.
    if (file.isEmpty())
        return;
    // The second heading line states the queried date range as the editors hold it now, which can
    // differ from the last query run.
    TMVars::ExportGridToExcel(TableOfDataGrid(*dxDBGrid1), file, caption,
                              "统计日期：" + TMVars::DateToText(eStartDate->date()) + " 至 " +
                                  TMVars::DateToText(eEndDate->date()),
                              QString(), QStringLiteral("    表格结束"));
}

void TCashFlow_F::NPrintClick() {
    GridPrintout printout;
    printout.title = TMVars::state().CurrentFunctionCaption;
    printout.table = TableOfDataGrid(*dxDBGrid1);
    printout.tailText = QStringLiteral("   表格结束");
    TMVars::PrintGridThroughWorkbook(printout);
}

void TCashFlow_F::eOperator_NameBtnClick() {
    // The key field is cleared first, so a picker that returns without a choice leaves it empty,
    // and the operator field stays unchanged.
    TCodeResult.crFields[0].clear();
    TDBVar::PickOperator(QString());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    // The picker puts the key in field 0 and the name in field 1; the filter uses the name.
    eOperator_Name->setText(TCodeResult.crFields[1]);
}
