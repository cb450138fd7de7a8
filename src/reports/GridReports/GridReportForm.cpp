/*
 * Builds the window that the stock grid reports share: a tool panel with the exit, workbook and
 * link buttons and three labels, then three framed text lines, then a data grid over QStat with
 * the query-grid popup menu. Subclasses declare their columns through addColumns before any rows
 * exist. Once the report centre has read rows into QStat, RowsRead copies the captions and money
 * formats onto the dataset's fields. The workbook export and the printout both build their table
 * from the grid and carry the sub-title and footer texts. An event filter keeps the menu's export
 * and print items enabled exactly when the save button is.
 */
#include "reports/GridReports/GridReportForm.h"

#include "core/grids/DataGridTable.h"
#include "core/grids/ExportFiles.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridPrinter.h"
#include "core/grids/QueryGridMenu.h"
#include "core/records/MVarsState.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

namespace gridreportform {

// Used both for the footer and group sums of money columns and for the money fields' display
// format in RowsRead.
const QString moneyFormat = QStringLiteral("###,###0.00");

// One line of text across the window: the sub-title, the footer, the hint.
QLabel* lineOf(QWidget* form, QVBoxLayout* column, const char* name) {
    auto* line = new QLabel(form);
    line->setObjectName(QLatin1String(name));
    line->setFixedHeight(22);
    line->setFrameShape(QFrame::Panel);
    line->setFrameShadow(QFrame::Raised);
    column->addWidget(line);
    return line;
}

} // namespace gridreportform

GridReportForm::GridReportForm(const QString& instanceName, QWidget* parent)
    : ChildForm(instanceName, parent), QStat(TMVars::state().Connection) {
    resize(800, 560);
    QFrame* tools = nullptr;
    QVBoxLayout* column = ui::columnWithToolPanel(this, tools);
    Panel1 = tools;
    ui::place(tools, {
                         {"btnExit", ui::make<QPushButton>(btnExit), "返回&X", {4, 5, 70, 25}},
                         {"btnSave", ui::make<QPushButton>(btnSave), "存成EXCEL &A", {76, 5, 100, 25}},
                         {"btnLink", ui::make<QPushButton>(btnLink), "关联业务信息&H", {178, 5, 110, 25}},
                         {"Label1", ui::make<QLabel>(Label1), {}, {298, 10, 300, 17}},
                         {"lHint", ui::make<QLabel>(lHint), {}, {602, 10, 260, 17}},
                         {"lStating", ui::make<QLabel>(lStating), "正在统计...", {866, 10, 240, 17}},
                     });
    // The hint is drawn in red and stays hidden until a report sets its text and shows it.
    QPalette red = lHint->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lHint->setPalette(red);
    lHint->hide();
    btnLink->hide();
    pSubTitle = gridreportform::lineOf(this, column, "pSubTitle");
    pFooter = gridreportform::lineOf(this, column, "pFooter");
    pHInt = gridreportform::lineOf(this, column, "pHInt");
    pHInt->hide();

    dxDBGrid1 = new grid::DataGrid(this);
    dxDBGrid1->setObjectName(QStringLiteral("dxDBGrid1"));
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    dxDBGrid1->rowSelect = true;
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->setGroupPanelVisible(true);
    column->addWidget(dxDBGrid1, 1);

    // The query windows' column commands; the rows are read once by the
    // report centre, so the commands that read them again are left out.
    TMVars::QueryGridCommands commands;
    commands.exportToExcel = [this] { N_EXCELClick(); };
    commands.print = [this] { NPrintClick(); };
    // Only export and print are given, and HideRowCommands then hides the row commands, so the
    // menu never reads the rows again.
    pDxGrid = TMVars::AddQueryGridMenu(*dxDBGrid1, QStat, commands);
    pDxGrid->setObjectName(QStringLiteral("pDxGrid"));
    TMVars::HideRowCommands(*pDxGrid);
    // Looks the menu's actions up by object name; findChild gives nullptr for a name the menu
    // lacks.
    const auto item = [this](const char* name) { return pDxGrid->findChild<QAction*>(QLatin1String(name)); };
    NColunnSet = item("NColunnSet");
    NHideAnField = item("NHideAnField");
    NViewAllField = item("NViewAllField");
    NFixAnCol = item("NFixAnCol");
    NViewFixCol = item("NViewFixCol");
    N_EXCEL = item("N_EXCEL");
    NPrint = item("NPrint");
    const QList<QAction*> items = pDxGrid->actions();
    // Takes the action right after NViewAllField in the menu's order, which is the separator that
    // follows it.
    N3 = items.value(items.indexOf(NViewAllField) + 1);
    N3->setObjectName(QStringLiteral("N3"));
    // Four windows offer the layout set-up; they show it themselves.
    NColunnSet->setVisible(false);
    connect(pDxGrid, &QMenu::aboutToShow, this, [this] { ui::guarded([this] { pDxGridPopup(); }); });

    // The workbook items follow the save button, whoever enables it.
    btnSave->installEventFilter(this);
    btnSave->setEnabled(false);
    connect(btnExit, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnExitClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { ui::guarded([this] { N_EXCELClick(); }); });
}

// Example: a Money column marked summed gets a Sum footer and a Sum group item with the money
// format, and its field is remembered for RowsRead. A Quantity column gets the login's quantity
// format instead.
void GridReportForm::addColumns(std::initializer_list<GridColumn> columns) {
    QList<grid::GroupSummaryItem> groupSums;
    for (const GridColumn& designed : columns) {
        const QString field = QLatin1String(designed.field);
        grid::DataGridColumn& c = dxDBGrid1->addColumn(field, QString::fromUtf8(designed.caption));
        const QString format =
            designed.shows == Shows::Money ? gridreportform::moneyFormat : TMVars::state().QuantityFormat;
        if (designed.shows == Shows::Money)
            moneyFields_ << field;
        // The goods code's footer counts the records. The goods name's group count is prepended so
        // it comes first among the group items. A summed column's Sum replaces the count set here.
        if (field == QLatin1String("Material_ID")) {
            c.footerKind = grid::SummaryKind::Count;
            c.footerFormat = QStringLiteral("记录数 0");
        } else if (field == QLatin1String("Material_Name")) {
            groupSums.prepend({field, grid::SummaryKind::Count, QStringLiteral("记录数0")});
        }
        if (designed.summed) {
            c.footerKind = grid::SummaryKind::Sum;
            c.footerFormat = format;
            groupSums.append({field, grid::SummaryKind::Sum, format});
        }
    }
    // The group summary and columns are set before the dataset is attached, so the grid binds to a
    // complete column set.
    dxDBGrid1->setGroupSummary(groupSums);
    dxDBGrid1->columnsChanged();
    dxDBGrid1->setDataset(&QStat);
}

// The key is the grid's object name followed by the field, for example "dxDBGrid1Material_Name".
void GridReportForm::ShowColumn(const char* field, bool shown) {
    TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->objectName() + QLatin1String(field), shown);
}

// The rows come with the names of their fields only: the captions and the
// money format are the window's.
void GridReportForm::RowsRead() {
    // Each column's caption becomes its field's display label, so the export and the printout show
    // the captions rather than the field names.
    for (int i = 0; i < dxDBGrid1->columnCount(); ++i)
        QStat.setDisplayLabel(dxDBGrid1->column(i).fieldName, dxDBGrid1->column(i).caption);
    for (const QString& field : moneyFields_) {
        const int index = QStat.fieldIndex(field);
        // A money column whose field is missing from the rows gives -1 and is skipped.
        if (index >= 0)
            QStat.setDisplayFormat(index, gridreportform::moneyFormat);
    }
    dxDBGrid1->refresh();
}

void GridReportForm::btnExitClick() {
    close();
}

void GridReportForm::N_EXCELClick() {
    const QString caption = windowTitle();
    const QString workDate = TMVars::state().LoginDateText;
    // The suggested name is the caption followed by the login date in brackets; an empty answer
    // means the dialog was cancelled and nothing is exported.
    const QString file = TMVars::AskExportFileName(caption + "(" + workDate + ")");
    if (file.isEmpty())
        return;
    TMVars::ExportGridToExcel(TableOfDataGrid(*dxDBGrid1), file, caption, workDate, pSubTitle->text(),
                              pFooter->text());
}

void GridReportForm::NPrintClick() {
    GridPrintout printout;
    printout.title = windowTitle();
    printout.secondLine = TMVars::state().LoginDateText;
    printout.printLine = pSubTitle->text();
    printout.table = TableOfDataGrid(*dxDBGrid1);
    printout.tailText = pFooter->text();
    TMVars::PrintGridThroughWorkbook(printout);
}

void GridReportForm::pDxGridPopup() {
    // Once switched off, row selection is not turned back on here, so it stays off for the rest of
    // the window's life.
    if (!popupFocusesCells)
        return;
    dxDBGrid1->rowSelect = false;
    dxDBGrid1->viewport()->update();
}

void GridReportForm::formClose() {
    // The file a layout was loaded from stays as it was.
    if (!savesGridLayout)
        dxDBGrid1->layoutFile.clear();
    ChildForm::formClose();
}

bool GridReportForm::eventFilter(QObject* watched, QEvent* event) {
    // Only the save button's EnabledChange is handled; every event, this one too, still goes on to
    // the base filter.
    if (watched == btnSave && event->type() == QEvent::EnabledChange) {
        N_EXCEL->setEnabled(btnSave->isEnabled());
        NPrint->setEnabled(btnSave->isEnabled());
    }
    return ChildForm::eventFilter(watched, event);
}

} // namespace reports
