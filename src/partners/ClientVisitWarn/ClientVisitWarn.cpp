/*
 * A child window that lists client visits falling due from the login date to a chosen number of
 * days later, and exports them to Excel or prints them. The constructor puts a bar with the day
 * spin box and buttons above a grid bound to QSearch, and opens QSearch with no rows so the grid
 * has its columns before any search. btnOKClick reruns QSearch with the warning statement and
 * enables the exports only when rows come back. The day count is read from a workstation file when
 * the window is built and written back in formClose.
 */
#include "partners/ClientVisitWarn/ClientVisitWarn.h"

#include "core/grids/DataGridTable.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridPrinter.h"
#include "core/grids/QueryGridMenu.h"
#include "core/ports/Progress.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/workstation/TextFiles.h"
#include "partners/ClientVisit/ClientVisitSql.h"
#include "partners/ClientVisitQry/ClientVisitQry.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Name of the file under EmdPath that keeps the warning days between sessions: the constructor
// reads it and formClose writes it.
const QString visitWarnDaysFile = QStringLiteral("ReVisitWarnDays");

} // namespace

TClientVisitWarn_F::TClientVisitWarn_F(const QString& instanceName)
    : ChildForm(instanceName), QSearch(TMVars::state().Connection) {
    resize(860, 560);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(top);
    row->addWidget(new QLabel(QStringLiteral("提前"), top));
    eReVisitWarnDays = new QSpinBox(top);
    eReVisitWarnDays->setObjectName(QStringLiteral("eReVisitWarnDays"));
    // With 0 days, both bounds that btnOKClick passes to the warning statement are the login date
    // itself.
    eReVisitWarnDays->setRange(0, 10000);
    row->addWidget(eReVisitWarnDays);
    row->addWidget(new QLabel(QStringLiteral("天预警"), top));
    btnOK = new QPushButton(QStringLiteral("查询&Q"), top);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnSave = new QPushButton(QStringLiteral("存成EXCEL &A"), top);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnExit = new QPushButton(QStringLiteral("返回&X"), top);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    lStating = new QLabel(QStringLiteral("正在统计..."), top);
    lStating->setObjectName(QStringLiteral("lStating"));
    for (QWidget* control : std::initializer_list<QWidget*>{btnOK, btnSave, btnExit, lStating})
        row->addWidget(control);
    row->addStretch();
    // The counting label is shown only while btnOKClick runs.
    lStating->hide();
    column->addWidget(top);

    // The "1=0" clause opens the query with its fields but no rows, so the labels and grid columns
    // below can be set before any search.
    TMVars::OpenQuery(QSearch, partners::ClientVisitQueryBaseSql() + QStringLiteral(" and 1=0 "));
    dxDBGrid1 = new grid::DataGrid(this);
    dxDBGrid1->setObjectName(QStringLiteral("dxDBGrid1"));
    // The captions come from the visit query's own field list, so this window and the visit query
    // label the columns alike.
    for (const QueryField& field : ClientVisitFields())
        QSearch.setDisplayLabel(field.name, field.label);
    dxDBGrid1->setDataset(&QSearch);
    column->addWidget(dxDBGrid1, 1);
    // The unit column is hidden, but only when the grid has it.
    const int unit = dxDBGrid1->columnOfField(QStringLiteral("ComUnit_ID"));
    if (unit >= 0)
        TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->column(unit).name, false);
    // "记录数0" is the group count format that the shared visit grid setup applies.
    SetUpClientVisitGrid(*dxDBGrid1, QStringLiteral("记录数0"));

    TMVars::QueryGridCommands commands;
    commands.exportToExcel = [this] { btnSaveClick(); };
    commands.print = [this] { NPrintClick(); };
    // The shared query menu calls this window's export and print, and its hide-record and show-all
    // entries are hidden when present.
    pmdxGrid = TMVars::AddQueryGridMenu(*dxDBGrid1, QSearch, commands);
    for (const char* unused : {"NHideAnRec", "NViewAllRec"}) {
        if (auto* item = pmdxGrid->findChild<QAction*>(QLatin1String(unused)))
            item->setVisible(false);
    }
    // Exports stay off until a search returns rows.
    TMVars::EnableGridExports(*pmdxGrid, *btnSave, false);

    // The file's first line is trimmed. An empty line gives 5 days, and text that is not a number
    // gives 0 through toInt.
    const QString days = TMVars::ReadFirstLine(TMVars::EmdPath(visitWarnDaysFile)).trimmed();
    eReVisitWarnDays->setValue(days.isEmpty() ? 5 : days.toInt());

    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnSaveClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

// Kind '4' keeps every column. Otherwise each car field but Car_No is hidden, and the column is
// named by the grid's object name followed by the field.
void TClientVisitWarn_F::SetGridColumns() {
    if (TSysPara.ProductKind == QLatin1Char('4'))
        return;
    for (const QString& field : ClientVisitCarFields()) {
        if (field != QLatin1String("Car_No"))
            TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->objectName() + field, false);
    }
}

// Every unit's visits, whether or not a further visit was asked for: what
// falls due is listed.
void TClientVisitWarn_F::btnOKClick() {
    // The button is disabled while the search runs, so a second click during it returns at once.
    if (!btnOK->isEnabled())
        return;
    btnOK->setEnabled(false);
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(20);
    lStating->show();
    // Example: login date the 10th with 5 days asks the warning statement for the 10th to the
    // 15th.
    const QDate first = TMVars::state().LoginDate;
    if (TMVars::OpenQuery(QSearch,
                          partners::BuildVisitWarningSql(first, first.addDays(eReVisitWarnDays->value())))) {
        TMVars::SetQueryFieldFormats(QSearch);
        // A failed open also turns the exports off, so an old result is never exported after a
        // failed search.
        TMVars::EnableGridExports(*pmdxGrid, *btnSave, QSearch.recordCount() > 0);
    } else {
        TMVars::EnableGridExports(*pmdxGrid, *btnSave, false);
    }
    // The grid is refreshed before the button and label are restored, on success and failure
    // alike.
    dxDBGrid1->refresh();
    btnOK->setEnabled(true);
    lStating->hide();
}

// The line reads "提前5天预警" for 5 days. It is the second line of both the Excel file and the
// printout.
QString TClientVisitWarn_F::warningLine() const {
    return QStringLiteral("提前") + QString::number(eReVisitWarnDays->value()) + QStringLiteral("天预警");
}

void TClientVisitWarn_F::btnSaveClick() {
    const QString caption = TMVars::state().CurrentFunctionCaption;
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    // The default file name is the window title followed by the login date text, in the user
    // folder. A cancelled dialog gives an empty name and nothing is written.
    request.fileName = windowTitle() + TMVars::state().LoginDateText;
    request.filter = QStringLiteral("Excel文件(*.xlsx)");
    request.defaultSuffix = QStringLiteral("xlsx");
    const QString file = ui::fileDialogs().saveFileName(request);
    if (!file.isEmpty())
        TMVars::ExportGridToExcel(TableOfDataGrid(*dxDBGrid1), file, caption, warningLine(), QString(),
                                  QStringLiteral("    表格结束"));
}

// The printout carries the same title and day line as the Excel export, with its own closing text.
void TClientVisitWarn_F::NPrintClick() {
    GridPrintout printout;
    printout.title = TMVars::state().CurrentFunctionCaption;
    printout.secondLine = warningLine();
    printout.table = TableOfDataGrid(*dxDBGrid1);
    printout.tailText = QStringLiteral("   表格结束");
    TMVars::PrintQueryGrid(printout);
}

void TClientVisitWarn_F::formClose() {
    // The spin box text is saved before the base close, so the next window opens with the last day
    // count.
    TMVars::WriteLineToFile(eReVisitWarnDays->text(), TMVars::EmdPath(visitWarnDaysFile));
    ChildForm::formClose();
}
