/*
 * Daily cash report window. The constructor lays out the button panel and a grid bound to QSearch,
 * and reads nothing. The opener sets DateFrom, DateTo, Preparer and ReportDate, then calls
 * OpenDays, which fixes the unit and reads either the ledgers or the scratch rows. The sheet
 * button follows whether rows are shown. It reads the focused day's entries and hands them to the
 * bound report printer.
 */
#include "finance/QryMoneyDay/QryMoneyDay.h"

#include "core/grids/DataGridTable.h"
#include "core/grids/ExportFiles.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridPrinter.h"
#include "core/grids/QueryGridMenu.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "finance/QryMoneyDay/MoneyDaySql.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One list feeds both the grid's columns and DesignMoneyGrid, so their names and captions agree.
const QList<QueryField> moneyDayFields = {{"MoneyDay", "日期"},
                                          {"Get_Amt", "当日收入"},
                                          {"Pay_Amt", "当日支出"},
                                          {"Remain_Amt", "收支净额"},
                                          {"BussCount", "业务笔数"}};

} // namespace

TQryMoneyDay_F::TQryMoneyDay_F(const QString& instanceName)
    : ChildForm(instanceName), QSearch(TMVars::state().Connection) {
    resize(760, 500);
    // The pending caption is read at construction and kept in title_. The sheet's title stays the
    // same even if the caption source changes later.
    setWindowTitle(TMVars::state().PendingCaption);
    title_ = windowTitle();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    ui::place(Panel1, {
                          {"btnRptDay", ui::make<QPushButton>(btnRptDay), "日报明细&R", {8, 8, 96, 25}},
                          {"btnExit", ui::make<QPushButton>(btnExit), "返回&X", {112, 8, 80, 25}},
                      });
    column->addWidget(Panel1);

    // Both kinds of rows have these columns; nothing is read before OpenDays.
    dxDBGrid1 = new grid::DataGrid(this);
    dxDBGrid1->setObjectName(QStringLiteral("dxDBGrid1"));
    for (const QueryField& field : moneyDayFields)
        dxDBGrid1->addColumn(field.name, field.label);
    dxDBGrid1->setDataset(&QSearch);
    finance::DesignMoneyGrid(*dxDBGrid1, moneyDayFields,
                             {"MoneyDay",
                              QStringLiteral("记录数： 0"),
                              "MoneyDay",
                              QStringLiteral("(记录数=0)"),
                              {"Get_Amt", "Pay_Amt", "Remain_Amt", "BussCount"},
                              "MoneyDay"});
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    column->addWidget(dxDBGrid1, 1);

    TMVars::QueryGridCommands commands;
    // "Show all" reruns the base statement, dropping any narrowing the menu applied.
    commands.showAllRecords = [this] { openRows(baseSql()); };
    commands.exportToExcel = [this] { N_EXCELClick(); };
    commands.print = [this] { NPrintClick(); };
    // After the menu narrows the rows, the sheet button is rechecked, since the narrowing may
    // leave none.
    commands.afterNarrowing = [this] { enableSheet(); };
    pmdxGrid = TMVars::AddQueryGridMenu(*dxDBGrid1, QSearch, commands);
    // Stays disabled until openRows has shown at least one row.
    btnRptDay->setEnabled(false);

    dxDBGrid1->OnDblClick = [this] { dxDBGrid1DblClick(); };
    connect(btnRptDay, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnRptDayClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

void TQryMoneyDay_F::OpenDays() {
    // The unit is captured here. The sheets opened later use it even if the current unit changes
    // in between.
    unit_ = TDBVar::state().CurComUnit_ID;
    openRows(baseSql());
    // Closes the progress bar left by the caller, once the rows are read.
    TDBVar::HideProgress();
}

QString TQryMoneyDay_F::baseSql() const {
    // Both dates must be valid. If either is missing, the scratch rows are shown instead.
    if (DateFrom.isValid() && DateTo.isValid())
        return finance::BuildMoneyDaySql(unit_, DateFrom, DateTo);
    return finance::MoneyDayScratchSql();
}

void TQryMoneyDay_F::openRows(const QString& sql) {
    TMVars::OpenQuery(QSearch, sql);
    // Field formats are set after each open, because every open replaces the fields.
    TMVars::SetQueryFieldFormats(QSearch, *dxDBGrid1);
    dxDBGrid1->refresh();
    enableSheet();
}

void TQryMoneyDay_F::enableSheet() {
    btnRptDay->setEnabled(QSearch.isOpen() && QSearch.recordCount() > 0);
}

void TQryMoneyDay_F::btnRptDayClick() {
    const int record = dxDBGrid1->focusedRecord();
    // No open query or no focused row: nothing happens, with no message.
    if (!QSearch.isOpen() || record < 0)
        return;
    const QDate day = QSearch.valueAt(record, QSearch.fieldIndex(QStringLiteral("MoneyDay"))).toDate();
    if (!day.isValid())
        return;
    const QString sql = finance::BuildMoneyDaySheetSql(unit_, day);
    bool rows = false;
    {
        // The block ends the progress object and destroys the sheet dataset before any message or
        // report appears.
        TDBVar::ProgressRun progress;
        TDBVar::StepProgress(20);
        db::Dataset sheet(TMVars::state().Connection);
        // A failed open and an empty result both count as no rows.
        rows = TMVars::OpenQuery(sheet, sql) && sheet.recordCount() > 0;
        TDBVar::StepProgress(50);
    }
    if (!rows) {
        TMVars::ShowInfo(QStringLiteral("没有满足条件的记录！"));
        return;
    }
    const auto& print = bindings().moneyDayReport;
    // With no report printer bound, the user is told so instead of printing.
    if (!print) {
        reportNotInstalled();
        return;
    }
    // The request carries the statement just checked, together with the title, preparer and report
    // date kept from opening.
    print(TDBVar::MoneyDayReportRequest{title_, Preparer, ReportDate, day, sql});
}

void TQryMoneyDay_F::dxDBGrid1DblClick() {
    btnRptDayClick();
}

void TQryMoneyDay_F::N_EXCELClick() {
    // The export's file name prompt and heading use the current function caption, not title_.
    const QString caption = TMVars::state().CurrentFunctionCaption;
    const QString file = TMVars::AskExportFileName(caption);
    if (!file.isEmpty())
        TMVars::ExportGridToExcel(TableOfDataGrid(*dxDBGrid1), file, caption, QString(), QString(),
                                  QStringLiteral("    表格结束"));
}

void TQryMoneyDay_F::NPrintClick() {
    GridPrintout printout;
    printout.title = TMVars::state().CurrentFunctionCaption;
    printout.table = TableOfDataGrid(*dxDBGrid1);
    printout.tailText = QStringLiteral("   表格结束");
    TMVars::PrintGridThroughWorkbook(printout);
}

void TQryMoneyDay_F::formClose() {
    ChildForm::formClose();
    // QSearch is closed after the base class has done its closing.
    QSearch.close();
}
