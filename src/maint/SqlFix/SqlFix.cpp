/*
 * Runs the SQL console window. The constructor builds a toolbar, an editor and a tab control with
 * a grid page and a text page, and wires the buttons and F4 or Ctrl+E to ExecuteSql. Before each
 * run the catalogue is read to learn which objects reach operator passwords; a text that could
 * reach them is logged and refused instead of run. A run that returns columns fills a fresh grid,
 * hides password columns and renders the text page from that grid. The grid's context menu saves,
 * filters or prints it.
 */
#include "maint/SqlFix/SqlFix.h"

#include "core/controls/FormControls.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/QueryGridCommands.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/services/OperationLog.h"
#include "core/workstation/TextFiles.h"
#include "maint/SqlFix/SqlFixSql.h"
#include "platform/grid/DataGrid.h"
#include "platform/sys/Files.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The smallest size the splitters leave a pane.
constexpr int consoleMinimumPane = 50;

const QString consoleSqlFilter = QStringLiteral("Sql脚本文件(*.sql);;文本文件(*.Txt);;所有文件(*)");

const QString consoleLogAction = QStringLiteral("查询分析器");

// The catalogue is read for every text, so an object made since the last one
// counts; a catalogue that cannot be read refuses the text.
bool consoleRefuses(const QString& sql, QString& error) {
    // A fresh catalogue query is made on every call. Its rows become the list of password-reaching
    // objects that the typed text is checked against.
    db::Dataset catalogue(TMVars::state().Connection);
    catalogue.setSql(maint::BuildConsoleDefinitionsSql());
    if (!catalogue.open()) {
        // The error is handed back so the caller can show it above the refusal text.
        error = catalogue.lastError();
        return true;
    }
    QList<maint::ConsoleDefinition> definitions;
    // Column 0 is the object name and column 1 its source text, in the order the definitions query
    // selects them.
    for (int row = 0; row < catalogue.recordCount(); ++row)
        definitions.append({catalogue.textAt(row, 0), catalogue.textAt(row, 1)});
    return maint::ConsoleTextReachesPasswords(sql, maint::ConsolePasswordObjects(definitions));
}

void connectConsoleButton(QToolButton* button, QObject* context, const std::function<void()>& handler) {
    // The handler is captured by value, so a function object passed in as a temporary lives as
    // long as the connection.
    QObject::connect(button, &QToolButton::clicked, context, [handler] { ui::guarded(handler); });
}

} // namespace

TSqlFix_F::TSqlFix_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("SqlFix_F");
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("分析器 V1.01"));
    setWindowState(Qt::WindowMaximized);
    ui::placeInGrid(this, {
                              {"pTop", ui::make<QWidget>(pTop), {}, {0, 0, 0, 32}},
                              {"Splitter1", ui::make<QSplitter>(Splitter1), {}, {1, 0}},
                              {"pRecordCount2", ui::make<QLabel>(pRecordCount2), {}, {2, 0, 0, 20}},
                          });
    ui::placeInGrid(pTop, {
                              {"sbExit", ui::make<QToolButton>(sbExit), "返回", {0, 0}},
                              {"sbOpen", ui::make<QToolButton>(sbOpen), "执行", {0, 1}},
                              {"sbOpenFile", ui::make<QToolButton>(sbOpenFile), "打开", {0, 2}},
                              {"sbSaveFile", ui::make<QToolButton>(sbSaveFile), "保存", {0, 3}},
                              {"sbClearAll", ui::make<QToolButton>(sbClearAll), "清除", {0, 4}},
                              {"sbPaste", ui::make<QToolButton>(sbPaste), "粘贴", {0, 5}},
                              {"sbSelectAll", ui::make<QToolButton>(sbSelectAll), "全选", {0, 6}},
                              {"sbUndo", ui::make<QToolButton>(sbUndo), "撤消", {0, 7}},
                              {"sbFind", ui::make<QToolButton>(sbFind), "查找", {0, 8}},
                              {"SpeedButton7", ui::make<QToolButton>(SpeedButton7), "替换", {0, 9}},
                              {"SpeedButton4", ui::make<QToolButton>(SpeedButton4), "打开", {0, 10}},
                              {"pRecordCount", ui::make<QLabel>(pRecordCount), {}, {0, 11}},
                          });
    // Column 11 holds the record count label and takes all spare width, pushing the label to the
    // right edge with the buttons packed on the left.
    ui::gridOf(pTop)->setColumnStretch(11, 1);
    pRecordCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const std::pair<QToolButton*, const char*> hints[] = {
        {sbExit, "返回主界面"},
        {sbOpen, "执行Sql语句 F4"},
        {sbOpenFile, "打开Sql文件"},
        {sbSaveFile, "保存Sql文件"},
        {sbClearAll, "清除所有内容"},
        {sbPaste, "粘贴"},
        {sbSelectAll, "全选"},
        {sbUndo, "撤消"},
        {sbFind, "查找"},
        {SpeedButton7, "替换"},
        {SpeedButton4, "打开"},
    };
    for (const auto& [button, hint] : hints) {
        button->setAutoRaise(true);
        button->setToolTip(QString::fromUtf8(hint));
    }
    // Find and replace are not offered.
    for (QToolButton* button : {sbFind, SpeedButton7, SpeedButton4})
        button->hide();
    // Execute starts disabled; the editor's textChanged handler enables it once the text holds
    // more than whitespace.
    sbOpen->setEnabled(false);

    Splitter1->setOrientation(Qt::Vertical);
    // Panes cannot be collapsed, and with the minimum heights set below, each keeps at least
    // consoleMinimumPane pixels.
    Splitter1->setChildrenCollapsible(false);
    ui::place(Splitter1, {
                             {"mSql", ui::make<QPlainTextEdit>(mSql), {}, {}},
                             {"PageControl1", ui::make<QTabWidget>(PageControl1), {}, {}},
                         });
    mSql->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui::place(PageControl1, {
                                {"TabSheetGrid", ui::make<QWidget>(TabSheetGrid), {}, {}},
                                {"TabSheetText", ui::make<QWidget>(TabSheetText), {}, {}},
                            });
    PageControl1->addTab(TabSheetGrid, QStringLiteral(" 单元格 "));
    PageControl1->addTab(TabSheetText, QStringLiteral(" 文本 "));
    ui::placeInGrid(TabSheetText, {{"Splitter2", ui::make<QSplitter>(Splitter2), {}, {0, 0}}});
    Splitter2->setOrientation(Qt::Vertical);
    Splitter2->setChildrenCollapsible(false);
    ui::place(Splitter2, {
                             {"mResultText", ui::make<QPlainTextEdit>(mResultText), {}, {}},
                             {"eSqlHint", ui::make<QPlainTextEdit>(eSqlHint), {}, {}},
                         });
    for (QPlainTextEdit* memo : {mSql, mResultText, eSqlHint})
        memo->setMinimumHeight(consoleMinimumPane);
    PageControl1->setMinimumHeight(consoleMinimumPane);
    for (QPlainTextEdit* memo : {mResultText, eSqlHint}) {
        // The result and message panes are output only; mSql is the one edited pane.
        memo->setReadOnly(true);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    // The first grid is made here so dxDBGrid1 exists before any result; on this first call
    // makeGrid deletes a null pointer, which does nothing.
    makeGrid();
    PageControl1->setCurrentWidget(TabSheetText);

    ADOQuery1.setConnection(TMVars::state().Connection);
    // The filter catches F4 and Ctrl+E in the editor; makeGrid installs the same filter on each
    // new grid.
    mSql->installEventFilter(this);

    connect(mSql, &QPlainTextEdit::textChanged, this,
            [this] { sbOpen->setEnabled(!mSql->toPlainText().trimmed().isEmpty()); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        // Switching to the text page re-renders it from the current grid, so it shows the grid as
        // it now stands.
        if (PageControl1->widget(page) == TabSheetText)
            ui::guarded([this] { refreshTextPage(); });
    });
    connectConsoleButton(sbExit, this, [this] { close(); });
    connectConsoleButton(sbOpen, this, [this] { sbOpenClick(); });
    connectConsoleButton(sbOpenFile, this, [this] { sbOpenFileClick(); });
    connectConsoleButton(sbSaveFile, this, [this] { sbSaveFileClick(); });
    connectConsoleButton(sbClearAll, this, [this] { mSql->clear(); });
    connectConsoleButton(sbPaste, this, [this] { mSql->paste(); });
    connectConsoleButton(sbSelectAll, this, [this] { mSql->selectAll(); });
    connectConsoleButton(sbUndo, this, [this] { mSql->undo(); });
}

// The grid is made anew for every result, so its columns are those of the
// result and nothing of the last one's layout remains.
void TSqlFix_F::makeGrid() {
    // Deleting the old grid also deletes its actions, which were created with the grid as parent;
    // the action members are assigned afresh below.
    delete dxDBGrid1;
    ui::placeInGrid(TabSheetGrid, {{"dxDBGrid1", ui::make<grid::DataGrid>(dxDBGrid1), {}, {0, 0}}});
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    dxDBGrid1->installEventFilter(this);
    // Each action member is written through its address, so the fields always point at the current
    // grid's actions.
    const std::pair<QAction**, const char*> commands[] = {
        {&N_EXCEL, "存成 EXCEL 文件"}, {&N_TXT, "存成 TXT 文件"}, {&N_HTML, "存成 HTML 文件"},
        {&N3, "按所选内容查找"},       {&NPrint, "打印"},
    };
    for (const auto& [action, caption] : commands) {
        *action = new QAction(QString::fromUtf8(caption), dxDBGrid1);
        dxDBGrid1->addAction(*action);
    }
    // This table is built after the actions exist, because it reads the pointers just assigned
    // above.
    const std::pair<QAction*, void (TSqlFix_F::*)()> handlers[] = {
        {N_EXCEL, &TSqlFix_F::N_EXCELClick}, {N_TXT, &TSqlFix_F::N_TXTClick},
        {N_HTML, &TSqlFix_F::N_HTMLClick},   {N3, &TSqlFix_F::N3Click},
        {NPrint, &TSqlFix_F::NPrintClick},
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
}

void TSqlFix_F::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    TMVars::InitFormControls(this);
    TMVars::ActivateControl(mSql, true, false);
}

bool TSqlFix_F::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out, so a keypad-flagged F4 or Ctrl+E still counts.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
            (key->key() == Qt::Key_E && modifiers == Qt::ControlModifier)) {
            sbOpen->click();
            // Returning true consumes the key, so the editor never inserts it and the grid never
            // acts on it.
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void TSqlFix_F::sbOpenClick() {
    // The count label is cleared first, so a failed or result-less run shows no stale count.
    pRecordCount->clear();
    ExecuteSql(mSql->toPlainText());
    // The run ends on the text page, which holds both the rendered result and the message pane.
    PageControl1->setCurrentWidget(TabSheetText);
}

void TSqlFix_F::ExecuteSql(const QString& sql) {
    // The grid page is shown while the run is prepared; sbOpenClick and showResult switch back to
    // the text page afterwards.
    PageControl1->setCurrentWidget(TabSheetGrid);
    eSqlHint->clear();
    mResultText->clear();
    // The old result is closed and the grid rebuilt before anything runs, so a refusal or an error
    // leaves an empty grid and nothing of the last result.
    ADOQuery1.close();
    makeGrid();
    QSqlDatabase connection = TMVars::state().Connection;
    // Off Firebird, the console first switches the connection to the configured database with a
    // use statement.
    if (!IsFirebird()) {
        QSqlQuery use(connection);
        use.exec(maint::BuildConsoleUseSql(TrSetup.Database));
    }
    QString catalogueError;
    // The check runs before every statement, whether typed or loaded from file. A refusal is
    // logged as a fixed refusal entry rather than the text.
    if (consoleRefuses(sql, catalogueError)) {
        // A catalogue error is shown above the refusal text; an empty error means the text itself
        // was refused.
        if (!catalogueError.isEmpty())
            eSqlHint->appendPlainText(catalogueError);
        eSqlHint->appendPlainText(maint::ConsolePasswordRefusal());
        TDBVar::WriteOperationLog(consoleLogAction, {QStringLiteral("拒绝执行")});
        TMVars::ShowWarning(maint::ConsolePasswordRefusal());
        return;
    }
    ADOQuery1.setConnection(connection);
    // On Firebird, several statements are wrapped in one block by BuildConsoleStatementSql;
    // elsewhere the text runs as typed.
    ADOQuery1.setSql(maint::BuildConsoleStatementSql(sql));
    // The statement runs once: a result set is copied as it comes, and a
    // statement without one is not run again to look for rows.
    const bool ran = ADOQuery1.open();
    // The log is written whether or not the run succeeded, with the text shortened by
    // ConsoleLogLine.
    TDBVar::WriteOperationLog(consoleLogAction, {maint::ConsoleLogLine(sql)});
    if (!ran) {
        eSqlHint->appendPlainText(ADOQuery1.lastError());
        TMVars::ShowError(QStringLiteral("Sql出错！"));
        return;
    }
    // The affected-row count is reported for every successful run, before any result is shown.
    eSqlHint->appendPlainText(QStringLiteral("影响行数：%1").arg(ADOQuery1.rowsAffected()));
    // Columns mean a result set; only then is the grid filled.
    if (ADOQuery1.fieldCount() > 0) {
        showResult();
        return;
    }
    // A run with no result set announces completion only when the text contains "select" and not
    // "create".
    if (maint::EndsWithDoneMessage(sql))
        TMVars::ShowInfo(QStringLiteral("执行完毕！"));
}

void TSqlFix_F::showResult() {
    dxDBGrid1->setDataset(&ADOQuery1);
    for (int i = 0; i < dxDBGrid1->columnCount(); ++i) {
        grid::DataGridColumn& column = dxDBGrid1->column(i);
        // Password columns are matched by caption or by field name. They are hidden and given the
        // system-hidden minimum width, so the text page, files and printout built from this grid
        // leave them out.
        if (maint::IsConsolePasswordColumn(column.caption) ||
            maint::IsConsolePasswordColumn(column.fieldName)) {
            column.visible = false;
            column.minWidth = grid::SystemHiddenMinWidth;
        }
    }
    // The grid is told once, after all columns are edited, so it takes the changes together.
    dxDBGrid1->columnsChanged();
    pRecordCount->setText(QStringLiteral(" 记录数：%1").arg(ADOQuery1.recordCount()));
    // The editor gets 200 pixels and the result pane the rest, but never less than
    // consoleMinimumPane. For example, a 150-pixel splitter gives {200, 50}.
    Splitter1->setSizes({200, std::max(consoleMinimumPane, Splitter1->height() - 200)});
    refreshTextPage();
    PageControl1->setCurrentWidget(TabSheetText);
    TMVars::ShowInfo(QStringLiteral("命令成功！"));
}

// Rendered in memory; the text is the grid as the user sees it, so hidden
// columns stay hidden here too.
void TSqlFix_F::refreshTextPage() {
    // The text page holds the grid text, a blank line, then the record count label's text.
    mResultText->setPlainText(maint::ConsoleGridText(TableOfDataGrid(*dxDBGrid1)) + "\n\n" +
                              pRecordCount->text());
}

QString TSqlFix_F::tailText() const {
    // The tail put after the table in workbooks and printouts: the record count, then an
    // end-of-table marker.
    return pRecordCount->text() + "   表格结束";
}

GridPrintout TSqlFix_F::printout() const {
    return {TMVars::state().CurrentFunctionCaption, {}, {}, TableOfDataGrid(*dxDBGrid1), tailText()};
}

void TSqlFix_F::sbOpenFileClick() {
    ui::OpenFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.filter = consoleSqlFilter;
    const QString fileName = ui::fileDialogs().openFileName(request);
    // An empty name ends here with the editor unchanged.
    if (fileName.isEmpty())
        return;
    QString text;
    // The editor is replaced only when the file reads; a failed read leaves the editor as it was.
    if (TMVars::ReadTextFile(fileName, text))
        mSql->setPlainText(text);
}

void TSqlFix_F::sbSaveFileClick() {
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.filter = consoleSqlFilter;
    request.defaultSuffix = QStringLiteral("sql");
    request.confirmOverwrite = true;
    const QString fileName = ui::fileDialogs().saveFileName(request);
    // Statements can hold passwords: the file is its owner's alone.
    if (!fileName.isEmpty() && !sys::writePrivateFile(fileName, mSql->toPlainText().toUtf8()))
        TMVars::ShowError(QStringLiteral("文件保存失败：") + fileName);
}

void TSqlFix_F::N_EXCELClick() {
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.filter = QStringLiteral("Excel文件(*.xlsx)");
    request.defaultSuffix = QStringLiteral("xlsx");
    request.confirmOverwrite = true;
    const QString fileName = ui::fileDialogs().saveFileName(request);
    // The workbook carries the current function caption as title and the same tail as printing.
    if (!fileName.isEmpty())
        TMVars::ExportGridToExcel(TableOfDataGrid(*dxDBGrid1), fileName,
                                  TMVars::state().CurrentFunctionCaption, {}, {}, tailText());
}

// Shared by the text and HTML saves. It asks for a name with the given suffix and filter, writes
// the text as UTF-8 through writePrivateFile and reports a failed write.
void TSqlFix_F::saveGridFile(const QString& suffix, const QString& filter, const QString& text) {
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.filter = filter;
    request.defaultSuffix = suffix;
    request.confirmOverwrite = true;
    const QString fileName = ui::fileDialogs().saveFileName(request);
    if (!fileName.isEmpty() && !sys::writePrivateFile(fileName, text.toUtf8()))
        TMVars::ShowError(QStringLiteral("文件保存失败：") + fileName);
}

void TSqlFix_F::N_TXTClick() {
    // Tab-separated grid text with a final line break added.
    saveGridFile(QStringLiteral("txt"), QStringLiteral("文本文件(*.Txt)"),
                 maint::ConsoleGridText(TableOfDataGrid(*dxDBGrid1)) + "\n");
}

void TSqlFix_F::N_HTMLClick() {
    saveGridFile(QStringLiteral("html"), QStringLiteral("HTML文件(*.Html);;(*.Htm)"),
                 maint::ConsoleGridHtml(TableOfDataGrid(*dxDBGrid1), TMVars::state().CurrentFunctionCaption));
}

void TSqlFix_F::N3Click() {
    // Filters the query by the focused cell's value with the '=' comparison.
    TMVars::FilterQueryByFocusedCell(*dxDBGrid1, ADOQuery1, '=');
}

// The workbook is still written where a print command writes its own, then
// the grid is printed directly.
void TSqlFix_F::NPrintClick() {
    const GridPrintout page = printout();
    // The grid is printed only when the workbook write reports success.
    if (TMVars::ExportGridToExcel(page.table, TMVars::GridPrintFileName(), page.title, {}, {}, page.tailText))
        TMVars::PrintGridOnPrinter(page);
}
