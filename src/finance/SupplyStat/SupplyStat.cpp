/*
 * Builds the client arrears window: a detail page that shows four periods of sales and arrears
 * side by side, and a summary page over one date range. btnOKClick runs the page in front through
 * runDetail or runSummary. Each of these builds fill statements and a report query from
 * SupplyStatSql and hands them to RunDebtStatement, which replaces that page's dataset,
 * QSupplyStat or QSum, only when the run succeeds. The shared grid menu, the export button and
 * printing all follow the page in front. The month-to-month choice is read from a file at
 * construction and written back on close.
 */
#include "finance/SupplyStat/SupplyStat.h"

#include "codes/Histories/Histories.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/ExportFiles.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridPrinter.h"
#include "core/grids/QueryGridMenu.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "core/text/DateHelpers.h"
#include "core/workstation/TextFiles.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "finance/SupplyStat/SupplyStatSql.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "purchasing/Shared/QueryGrids.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The order is relied on elsewhere. The first five fields describe the client; then come four
// income amounts and four arrears amounts, each in the order before last, last, current and year
// to date. runDetail recaptions fields 5 to 12 by that order, and statGrid sums everything from
// index 5 on.
const QList<QueryField> detailFields = {
    {"ClientType_Name", "客户类别"}, {"Client_Property", "客户属性"}, {"Client_ID2", "客户编号"},
    {"Client_Name", "客户"},         {"C_Seller", "默认业务员"},      {"GetAmtF", "上上期收入"},
    {"GetAmtP", "上期收入"},         {"GetAmt", "本期收入"},          {"GetAmtY", "本年累计收入"},
    {"OwnAmtF", "上上期欠款"},       {"OwnAmtP", "上期欠款"},         {"OwnAmt", "本期欠款"},
    {"OwnAmtY", "本年累计欠款"}};

// The first five fields match the detail page's; the three amounts after them are the ones the
// footer sums.
const QList<QueryField> summaryFields = {{"ClientType_Name", "客户类别"}, {"Client_Property", "客户属性"},
                                         {"Client_ID2", "客户编号"},      {"Client_Name", "客户名称"},
                                         {"C_Seller", "默认业务员"},      {"GetAmt", "应收款"},
                                         {"RealAmt", "实收款"},           {"OwnAmt", "欠款额"}};

QDateEdit* dateEdit(const char* name, const QDate& date, QWidget* parent) {
    auto* edit = new QDateEdit(date, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}

// The range 1 to 31 is the same one PeriodSettingFromText accepts, so any remembered day fits the
// picker.
QSpinBox* dayEdit(const char* name, int day, QWidget* parent) {
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setRange(1, 31);
    edit->setValue(day);
    return edit;
}

// The grid over its query: the captions of the fields, the record count and
// the amounts summed in the footer and each group, sorted by client code.
grid::DataGrid* statGrid(const char* name, db::Dataset& query, const QString& sql,
                         const QList<QueryField>& fields, const QString& countField, QWidget* parent) {
    // Appending " and 1=0" opens the query with its columns but no rows, so labels and grid
    // columns can be set before any run. It relies on the report SQL ending inside its where
    // clause, as debtReportTail does.
    query.setSql(sql + QStringLiteral(" and 1=0"));
    query.open();
    for (const QueryField& field : fields)
        query.setDisplayLabel(field.name, field.label);
    auto* grid = new grid::DataGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setDataset(&query);
    QStringList sums;
    // Every field after the five descriptive ones is an amount to sum: eight on the detail page,
    // three on the summary page.
    for (const QueryField& field : fields.mid(5))
        sums << field.name;
    finance::DesignMoneyGrid(*grid, fields,
                             {countField, QStringLiteral("记录数0"), countField, QStringLiteral("记录数0"),
                              sums, QStringLiteral("Client_ID2")});
    TMVars::SetGridSummaryFormats(*grid);
    grid->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    return grid;
}

void colourColumn(grid::DataGrid& grid, const QString& field, const QColor& colour) {
    if (grid::DataGridColumn* column = purchasing::ColumnOf(grid, field))
        column->color = colour;
}

QString compactDate(const QDate& date) {
    QString text;
    TMVars::FormatDateCompact(4, date, text);
    return text;
}

} // namespace

TSupplyStat_F::TSupplyStat_F(const QString& instanceName)
    : ChildForm(instanceName), QSupplyStat(TMVars::state().Connection), QSum(TMVars::state().Connection) {
    resize(900, 600);
    setWindowTitle(TMVars::state().PendingCaption);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(top);
    row->addWidget(new QLabel(QStringLiteral("客户"), top));
    eClient_ID = new TComboSMEdit(top);
    eClient_ID->setObjectName(QStringLiteral("eClient_ID"));
    eClient_ID->MaxLength = 3;
    row->addWidget(eClient_ID);
    eClient_Name = new QLabel(top);
    eClient_Name->setObjectName(QStringLiteral("eClient_Name"));
    eClient_Name->setMinimumWidth(200);
    eClient_Name->setFrameShape(QFrame::Panel);
    eClient_Name->setFrameShadow(QFrame::Sunken);
    auto* nameRow = new QHBoxLayout(eClient_Name);
    nameRow->setContentsMargins(0, 0, 2, 0);
    nameRow->addStretch();
    // The history button sits inside the name label at its right edge and stays hidden until
    // clientChange sees a client code.
    btnBuyHis = new QPushButton(QStringLiteral("客户历史"), eClient_Name);
    btnBuyHis->setObjectName(QStringLiteral("btnBuyHis"));
    btnBuyHis->hide();
    nameRow->addWidget(btnBuyHis);
    row->addWidget(eClient_Name);
    cbNoneOweZero = new QCheckBox(QStringLiteral("欠款为0的不显示"), top);
    cbNoneOweZero->setObjectName(QStringLiteral("cbNoneOweZero"));
    cbNoneOweZero->setChecked(true);
    btnOK = new QPushButton(QStringLiteral("统计&Q"), top);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnSave = new QPushButton(QStringLiteral("存成EXCEL &A"), top);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnExit = new QPushButton(QStringLiteral("返回&X"), top);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    for (QWidget* control : std::initializer_list<QWidget*>{cbNoneOweZero, btnOK, btnSave, btnExit})
        row->addWidget(control);
    row->addStretch();
    column->addWidget(top);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    column->addWidget(PageControl1, 1);
    // Dates start from the login date, not the system clock; the summary page starts on the first
    // of January of that date's year.
    const QDate today = TMVars::state().LoginDate;

    auto* detail = new QWidget(PageControl1);
    detail->setObjectName(QStringLiteral("TabSheet1"));
    auto* detailColumn = new QVBoxLayout(detail);
    auto* detailBar = new QHBoxLayout;
    detailBar->addWidget(new QLabel(QStringLiteral("截止日期"), detail));
    eEnd_Date = dateEdit("eEnd_Date", today, detail);
    detailBar->addWidget(eEnd_Date);
    auto* rule = new QGroupBox(QStringLiteral("统计方式"), detail);
    rule->setObjectName(QStringLiteral("GroupBox1"));
    auto* ruleRow = new QHBoxLayout(rule);
    rbJumpMonth = new QRadioButton(QStringLiteral("上月"), rule);
    rbJumpMonth->setObjectName(QStringLiteral("rbJumpMonth"));
    rbJumpMonth->setChecked(true);
    // 26 and 25 are only initial values; LoadPeriodSetting at the end of the constructor sets both
    // days and the radio choice.
    ePeriod1 = dayEdit("ePeriod1", 26, rule);
    ePeriod2 = dayEdit("ePeriod2", 25, rule);
    rbOneMonth = new QRadioButton(QStringLiteral("本月  01  日 至 月末"), rule);
    rbOneMonth->setObjectName(QStringLiteral("rbOneMonth"));
    ruleRow->addWidget(rbJumpMonth);
    ruleRow->addWidget(ePeriod1);
    ruleRow->addWidget(new QLabel(QStringLiteral("日 至 本月"), rule));
    ruleRow->addWidget(ePeriod2);
    ruleRow->addWidget(new QLabel(QStringLiteral("日"), rule));
    ruleRow->addSpacing(16);
    ruleRow->addWidget(rbOneMonth);
    detailBar->addWidget(rule);
    detailBar->addStretch();
    detailColumn->addLayout(detailBar);
    // The grid is set up over the report without the arrears filter; each run passes the
    // checkbox's choice to DebtDetailReportSql.
    dxDBGrid1 = statGrid("dxDBGrid1", QSupplyStat, finance::DebtDetailReportSql(false), detailFields,
                         QStringLiteral("Client_Name"), detail);
    colourColumn(*dxDBGrid1, QStringLiteral("GetAmt"), QColor(0x9c, 0xdc, 0xe9));
    colourColumn(*dxDBGrid1, QStringLiteral("OwnAmt"), QColor(0xc0, 0xdc, 0xc0));
    dxDBGrid1->columnsChanged();
    detailColumn->addWidget(dxDBGrid1, 1);
    PageControl1->addTab(detail, QStringLiteral(" 明细表 "));

    auto* summary = new QWidget(PageControl1);
    summary->setObjectName(QStringLiteral("TabSheet2"));
    auto* summaryColumn = new QVBoxLayout(summary);
    auto* summaryBar = new QHBoxLayout;
    summaryBar->addWidget(new QLabel(QStringLiteral("统计日期"), summary));
    eStartDate2 = dateEdit("eStartDate2", QDate(today.year(), 1, 1), summary);
    summaryBar->addWidget(eStartDate2);
    summaryBar->addWidget(new QLabel(QStringLiteral("至"), summary));
    eEndDate2 = dateEdit("eEndDate2", today, summary);
    summaryBar->addWidget(eEndDate2);
    cbUseIniAmt = new QCheckBox(QStringLiteral("包含其它收入"), summary);
    cbUseIniAmt->setObjectName(QStringLiteral("cbUseIniAmt"));
    cbUseIniAmt->setChecked(true);
    summaryBar->addWidget(cbUseIniAmt);
    summaryBar->addStretch();
    summaryColumn->addLayout(summaryBar);
    dxDBGrid2 = statGrid("dxDBGrid2", QSum, finance::DebtSummaryReportSql(false), summaryFields,
                         QStringLiteral("Client_Name"), summary);
    summaryColumn->addWidget(dxDBGrid2, 1);
    PageControl1->addTab(summary, QStringLiteral(" 汇总表 "));

    TMVars::QueryGridCommands commands;
    commands.exportToExcel = [this] { N_EXCELClick(); };
    commands.print = [this] { NPrintClick(); };
    // The menu's commands ask for the grid and the query at the moment they run, so one menu
    // attached to both grids acts on the page in front.
    commands.activeGrid = [this] { return &frontGrid(); };
    commands.activeQuery = [this] { return detailInFront() ? &QSupplyStat : &QSum; };
    pmdxGrid = TMVars::AddQueryGridMenu(*dxDBGrid1, QSupplyStat, commands);
    TMVars::AttachQueryGridMenu(*pmdxGrid, *dxDBGrid2);
    TMVars::HideRowCommands(*pmdxGrid);
    // Exports stay disabled until a run returns rows.
    TMVars::EnableGridExports(*pmdxGrid, *btnSave, false);
    LoadPeriodSetting();

    eClient_ID->OnBtnClick = [this] { clientBtnClick(); };
    // Every edit of the code looks the name up again, so typing a code fills the name and shows
    // the history button.
    connect(eClient_ID, &QLineEdit::textChanged, this, [this] { clientChange(); });
    // Enter in the client code only moves focus to the run button, while Enter in the end date
    // runs the statement at once, with ui::guarded around the call.
    TMVars::OnEnterKey(eClient_ID, [this] { btnOK->setFocus(); });
    TMVars::OnEnterKey(eEnd_Date, [this] { ui::guarded([this] { btnOKClick(); }); });
    purchasing::OnCommand(this, btnOK, &TSupplyStat_F::btnOKClick);
    purchasing::OnCommand(this, btnSave, &TSupplyStat_F::N_EXCELClick);
    purchasing::OnCommand(this, btnBuyHis, &TSupplyStat_F::btnBuyHisClick);
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

// Looks up the salesperson column in both grids and skips a grid without one; the column shows
// only when TSysPara.ViewSeller is exactly "Y".
void TSupplyStat_F::SetColumnVisibility() {
    for (grid::DataGrid* grid : {dxDBGrid1, dxDBGrid2})
        if (grid::DataGridColumn* column = purchasing::ColumnOf(*grid, QStringLiteral("C_Seller")))
            TMVars::SetColumnShown(*grid, column->name, TSysPara.ViewSeller == QLatin1String("Y"));
}

// Index 0 is the detail page because the constructor adds it first; the other tab is the summary.
bool TSupplyStat_F::detailInFront() const {
    return PageControl1->currentIndex() == 0;
}

grid::DataGrid& TSupplyStat_F::frontGrid() {
    return detailInFront() ? *dxDBGrid1 : *dxDBGrid2;
}

// An empty or blank code clears the name and hides the history button; any other code is looked up
// among the clients of the current unit.
void TSupplyStat_F::clientChange() {
    const QString code = eClient_ID->text().trimmed();
    btnBuyHis->setVisible(!code.isEmpty());
    eClient_Name->setText(
        code.isEmpty()
            ? QString()
            : TMVars::QueryScalarText(" select Client_Name from aClient where Client_ID=" + db::quote(code) +
                                      " and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " "));
}

// The picker starts from the name label's text and lists clients of the current unit. An empty
// first result field means nothing was picked, and nothing changes. Setting the code fires
// clientChange, which looks the name up; the line after it then sets the label to the picker's own
// name.
void TSupplyStat_F::clientBtnClick() {
    TDBVar::PickClient(eClient_Name->text(),
                       "  and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " ");
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eClient_ID->setText(TCodeResult.crFields[0]);
    eClient_Name->setText(TCodeResult.crFields[1]);
    btnOK->setFocus();
    FormActivate();
}

void TSupplyStat_F::btnBuyHisClick() {
    TDBVar::ShowClientPurchaseHistory(eClient_ID->text().trimmed(), eClient_Name->text());
}

// The figures are summed on an attachment of the run's own and rolled back,
// so the progress moves only before and after it.
void TSupplyStat_F::btnOKClick() {
    // The button's enabled state works as a re-entry guard. Enter in the end date also calls this,
    // and a run already under way leaves the button disabled until it returns.
    if (!btnOK->isEnabled())
        return;
    btnOK->setEnabled(false);
    // The progress lives until the function returns; the steps here and in runDetail or runSummary
    // advance it around the statement run.
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    const bool ran = detailInFront() ? runDetail() : runSummary();
    // When a run fails or runDetail refuses the periods, the grid keeps its old rows, and the
    // export state stays as it was.
    if (ran) {
        db::Dataset& query = detailInFront() ? QSupplyStat : QSum;
        grid::DataGrid& grid = frontGrid();
        TMVars::SetQueryFieldFormats(query, grid);
        grid.refresh();
        // Exports are enabled only when the run returned at least one row.
        TMVars::EnableGridExports(*pmdxGrid, *btnSave, query.recordCount() > 0);
    }
    btnOK->setEnabled(true);
}

bool TSupplyStat_F::runDetail() {
    // Month to month uses both day pickers; the calendar month ignores them. A day missing from
    // its month yields no periods, and after the error shown here btnOKClick skips the refresh.
    const QDate end = eEnd_Date->date();
    const std::optional<finance::DebtPeriods> periods =
        rbJumpMonth->isChecked() ? finance::MonthToMonthPeriods(end, ePeriod1->value(), ePeriod2->value())
                                 : finance::CalendarMonthPeriods(end);
    if (!periods) {
        TMVars::ShowError(QStringLiteral("统计方式的日期在其月份中不存在，请修改！"));
        return false;
    }
    // This order matches detailFields 5 to 8 for income and 9 to 12 for arrears, and the Amt_1 to
    // Amt_8 order of DebtDetailFillSql.
    const finance::StatPeriod order[] = {periods->beforeLast, periods->last, periods->current,
                                         periods->yearToDate};
    for (int n = 0; n < 4; ++n) {
        // Each caption is the compact start date, "至" and the compact end date, followed by "销售"
        // for income or "欠款" for arrears. With days 26 and 25, the current columns span from the
        // 26th of the month before the end date's month to the end date itself.
        const QString span = compactDate(order[n].start) + QStringLiteral("至") + compactDate(order[n].end);
        purchasing::ColumnOf(*dxDBGrid1, detailFields[5 + n].name)->caption = span + QStringLiteral("销售");
        purchasing::ColumnOf(*dxDBGrid1, detailFields[9 + n].name)->caption = span + QStringLiteral("欠款");
    }
    // Captions change on every run, so the columns are widened to fit them before the grid is
    // redrawn.
    finance::WidenToCaptions(*dxDBGrid1);
    dxDBGrid1->columnsChanged();
    TDBVar::StepProgress(20);
    // An empty client code means every client of the unit.
    const finance::DebtStatRequest request{TDBVar::state().CurComUnit_ID, eClient_ID->text().trimmed()};
    const bool ran =
        finance::RunDebtStatement(finance::DebtDetailFillSql(request, *periods),
                                  finance::DebtDetailReportSql(cbNoneOweZero->isChecked()), QSupplyStat);
    // With the 10 in btnOKClick and the 20 above, the detail page's steps add up to 40.
    TDBVar::StepProgress(10);
    return ran;
}

bool TSupplyStat_F::runSummary() {
    // The summary page's steps add up to 100: 10 in btnOKClick, 20 here and 70 after the run.
    TDBVar::StepProgress(20);
    const finance::DebtStatRequest request{TDBVar::state().CurComUnit_ID, eClient_ID->text().trimmed()};
    const finance::StatPeriod range{eStartDate2->date(), eEndDate2->date()};
    const bool ran =
        finance::RunDebtStatement(finance::DebtSummaryFillSql(request, range, cbUseIniAmt->isChecked()),
                                  finance::DebtSummaryReportSql(cbNoneOweZero->isChecked()), QSum);
    TDBVar::StepProgress(70);
    return ran;
}

QString TSupplyStat_F::frontEndDate() const {
    return (detailInFront() ? eEnd_Date : eEndDate2)->date().toString(QStringLiteral("yyyy-MM-dd"));
}

// The suggested file name is the page's title followed by its end date; an empty name from the
// dialog exports nothing.
void TSupplyStat_F::N_EXCELClick() {
    const QString title =
        detailInFront() ? QStringLiteral("客户欠款明细表") : QStringLiteral("客户欠款汇总表");
    const QString file = TMVars::AskExportFileName(title + frontEndDate());
    if (!file.isEmpty())
        TMVars::ExportGridToExcel(TableOfDataGrid(frontGrid()), file, title,
                                  QStringLiteral("截止日期：") + frontEndDate(), QString(), QString());
}

void TSupplyStat_F::NPrintClick() {
    GridPrintout printout;
    printout.title = windowTitle();
    printout.secondLine = QStringLiteral("截止日期：") + frontEndDate();
    printout.table = TableOfDataGrid(frontGrid());
    TMVars::PrintGridThroughWorkbook(printout);
}

// This is the file SavePeriodSetting writes. If the file cannot be read, no text is passed and the
// defaults stay: month to month, from the 26th to the 25th. Text that is not a valid setting turns
// into the calendar month.
void TSupplyStat_F::LoadPeriodSetting() {
    const QString file = TMVars::EmdPath(QStringLiteral("dSupplyStat"));
    QString text;
    const finance::PeriodSetting setting = finance::PeriodSettingFromText(
        TMVars::ReadTextFile(file, text) ? std::optional<QString>(text) : std::nullopt);
    rbJumpMonth->setChecked(setting.monthToMonth);
    rbOneMonth->setChecked(!setting.monthToMonth);
    ePeriod1->setValue(setting.startDay);
    ePeriod2->setValue(setting.endDay);
}

void TSupplyStat_F::SavePeriodSetting() {
    const finance::PeriodSetting setting{rbJumpMonth->isChecked(), ePeriod1->value(), ePeriod2->value()};
    QString text = finance::PeriodSettingText(setting);
    // Drops the final newline of PeriodSettingText, so "1\n26\n25" or "2" is written; reading
    // strips trailing blank lines, so either form reads back the same.
    text.chop(1);
    TMVars::WriteLineToFile(text, TMVars::EmdPath(QStringLiteral("dSupplyStat")));
}

void TSupplyStat_F::formClose() {
    SavePeriodSetting();
    ChildForm::formClose();
}
