/*
 * Runs a batch entry dialog: operators type rows into a string grid, with titles in row 0 and row
 * numbers in column 0, or import them from a workbook. SetupColumns gives each column its kind,
 * width and byte limit. The key handlers filter typed characters by that kind and step the cursor
 * on Enter. Save runs the row checks and asks, then writes each named row through SaveRow while
 * showing progress. A failing row drops the rows already written, while success closes the window.
 * closeQuery offers the same save when unsaved entry is pending.
 */
#include "core/grids/BatchEntry.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/grids/ExportFiles.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/grids/TemplateExport.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "core/text/KeyFilters.h"
#include "core/text/NumberText.h"
#include "platform/grid/GridColours.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/Sheet.h"
#include "platform/text/Gbk.h"
#include "platform/text/Trim.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <stdexcept>

namespace {

// The data cells' background, the operator's grid highlight colour.
const QColor batchCellColour(232, 232, 232);

const QChar enterKey(13);
const QChar backspaceKey(8);

int percentOf(int part, int whole) {
    // Example: row 3 of 16 gives lround(18.75) = 19; a whole of 0 gives 0.
    return whole > 0 ? int(std::lround(part * 100.0 / whole)) : 0;
}

} // namespace

TBatchEntry_F::TBatchEntry_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(1000, 678);
    ui::placeInGrid(this, {
                              {"Panel1", ui::make<QWidget>(Panel1), {}, {0, 0, 0, 41}},
                              {"StringGrid1", ui::make<grid::StringGrid>(StringGrid1), {}, {1, 0}},
                              {"Panel2", ui::make<QWidget>(Panel2), {}, {2, 0, 0, 41}},
                          });
    ui::place(Panel1, {
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {8, 8, 80, 25}},
                          {"btnXLSOut", ui::make<TSMBitBtn>(btnXLSOut), "导出Excel模板", {96, 8, 110, 25}},
                          {"btnXLSIn", ui::make<TSMBitBtn>(btnXLSIn), "从Excel导入&E", {214, 8, 110, 25}},
                          {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {332, 8, 80, 25}},
                          {"lRowCount", ui::make<QLabel>(lRowCount), {}, {420, 12, 130, 17}},
                          {"pHintType", ui::make<QWidget>(pHintType), {}, {550, 0, 520, 41}},
                      });
    ui::place(Panel2,
              {
                  {"btnInsert", ui::make<TSMBitBtn>(btnInsert), "插入一行&I", {8, 8, 90, 25}},
                  {"btnDelete", ui::make<TSMBitBtn>(btnDelete), "删除一行&R", {104, 8, 90, 25}},
                  {"btnHelp", ui::make<TSMBitBtn>(btnHelp), "帮助&H", {200, 8, 80, 25}},
                  {"SMProgressBar1", ui::make<TSMProgressBar>(SMProgressBar1), {}, {290, 11, 200, 18}},
                  {"lPercent", ui::make<QLabel>(lPercent), {}, {496, 12, 40, 17}},
              });
    SMPopupMenuBtn = new TSMPopupMenu(this);
    SMPopupMenuBtn->setObjectName("SMPopupMenuBtn");
    NInsertBefore = SMPopupMenuBtn->addAction(QStringLiteral("前插一行"));
    NInsertAfter = SMPopupMenuBtn->addAction(QStringLiteral("后插一行"));
    lRowCount->hide();
    SMProgressBar1->setRange(0, 100);
    SMProgressBar1->hide();
    lPercent->hide();

    grid::StringGrid& g = *StringGrid1;
    // The editor is always open and Tab moves between cells, while drawCell does all the cell
    // drawing.
    g.editing = true;
    g.tabs = true;
    g.alwaysShowEditor = true;
    g.rowMoving = true;
    g.defaultDrawing = false;
    g.setDefaultRowHeight(21);
    g.setFixedCols(1);
    g.setFixedRows(1);
    g.OnSelectCell = [this](int col, int row, bool& canSelect) {
        StringGrid1SelectCell(col, row, canSelect);
    };
    g.OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { StringGrid1KeyDown(key, modifiers); };
    g.OnKeyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
    g.OnKeyUp = [this](int&, Qt::KeyboardModifiers) { KeyUp(); };
    // Moving a row renumbers column 0 so the numbers stay in order.
    g.OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    g.OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, grid::CellState) {
        drawCell(painter, col, row, rect);
    };
    // Focus, clicks and double-clicks can arrive at the grid, its viewport or its editor, so the
    // filter watches all three.
    for (QObject* watched : {static_cast<QObject*>(StringGrid1), static_cast<QObject*>(g.viewport()),
                             static_cast<QObject*>(g.editor())})
        watched->installEventFilter(this);

    // Save and the row buttons stay off until the grid first gets the focus (StringGrid1Enter).
    btnOK->setEnabled(false);
    btnInsert->setEnabled(false);
    btnDelete->setEnabled(false);
    auto* save = new QAction(this);
    save->setShortcut(QKeySequence(Qt::Key_F5));
    save->setShortcutContext(Qt::WindowShortcut);
    addAction(save);
    // F5 works anywhere in the window but only saves while Save is enabled.
    connect(save, &QAction::triggered, this, [this] { ui::guarded([&] { FormKeyDown(Qt::Key_F5); }); });
    auto on = [this](QPushButton* button, void (TBatchEntry_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    on(btnOK, &TBatchEntry_F::btnOKClick);
    on(btnExit, &TBatchEntry_F::btnExitClick);
    on(btnXLSOut, &TBatchEntry_F::btnXLSOutClick);
    on(btnXLSIn, &TBatchEntry_F::btnXLSInClick);
    on(btnInsert, &TBatchEntry_F::btnInsertClick);
    on(btnDelete, &TBatchEntry_F::btnDeleteClick);
    on(btnHelp, &TBatchEntry_F::btnHelpClick);
    connect(NInsertBefore, &QAction::triggered, this, [this] { ui::guarded([&] { NInsertBeforeClick(); }); });
    connect(NInsertAfter, &QAction::triggered, this, [this] { ui::guarded([&] { NInsertAfterClick(); }); });
    TMVars::InitFormControls(this);
}

TBatchEntry_F::~TBatchEntry_F() = default;

void TBatchEntry_F::SetupColumns(const QList<batch::Column>& columns) {
    columns_ = columns;
    // The column count is one more than the highest index given, and at least 1; for example,
    // indexes 1 to 6 give 7 columns.
    int count = 1;
    for (const batch::Column& column : columns)
        count = qMax(count, column.index + 1);
    grid::StringGrid& g = *StringGrid1;
    g.setColCount(count);
    g.setRowCount(16);
    g.setColWidth(0, 30);
    for (const batch::Column& column : columns) {
        g.setCell(column.index, 0, column.title);
        // Key and Code columns are always hidden; width -1 is how isShown recognises a hidden
        // column.
        const bool hidden =
            column.kind == batch::ColumnKind::Key || column.kind == batch::ColumnKind::Code || !column.shown;
        g.setColWidth(column.index, hidden ? -1 : 64);
    }
    TMVars::NumberGridRows(StringGrid1);
    TDBVar::FitStringGridColumns(StringGrid1);
    // The cursor starts in the name column of the first data row.
    g.moveCurrent(NameCol, 1);
}

// Looks the column up in the list SetupColumns stored; a column that is not listed counts as Text.
batch::ColumnKind TBatchEntry_F::kindOf(int col) const {
    for (const batch::Column& column : columns_)
        if (column.index == col)
            return column.kind;
    return batch::ColumnKind::Text;
}

// Gives 0 for a column that is not listed, and CheckLimits treats 0 as no limit.
int TBatchEntry_F::limitOf(int col) const {
    for (const batch::Column& column : columns_)
        if (column.index == col)
            return column.limit;
    return 0;
}

bool TBatchEntry_F::isShown(int col) const {
    return StringGrid1->colWidth(col) != -1;
}

QString TBatchEntry_F::cellText(int col, int row) const {
    return StringGrid1->cell(col, row);
}

bool TBatchEntry_F::rowNamed(int row) const {
    // A row counts as used only when its name cell holds more than blanks; checks and save skip
    // rows that are not used.
    return !text::trim(StringGrid1->cell(NameCol, row)).isEmpty();
}

// ---- keys and navigation

void TBatchEntry_F::FormKeyDown(int key) {
    if (key == Qt::Key_F5 && btnOK->isEnabled())
        btnOKClick();
}

void TBatchEntry_F::StringGrid1Enter() {
    btnOK->setEnabled(true);
    btnInsert->setEnabled(true);
    btnDelete->setEnabled(true);
}

void TBatchEntry_F::StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // Handled keys are set to 0 so that the grid does not act on them too.
    if ((modifiers & Qt::AltModifier) && key == Qt::Key_Delete) {
        key = 0;
        btnDeleteClick();
    } else if ((modifiers & Qt::AltModifier) && key == Qt::Key_Insert) {
        key = 0;
        btnInsertClick();
    } else if (key == Qt::Key_F2 && IsPickerColumn(StringGrid1->col())) {
        key = 0;
        PickCellCode();
    }
}

void TBatchEntry_F::StringGrid1KeyPress(QChar& key) {
    const int col = StringGrid1->col();
    // Column 0 and hidden columns take no typing at all.
    if (col == 0 || !isShown(col)) {
        key = QChar();
        return;
    }
    const QString text = StringGrid1->cell(col, StringGrid1->row());
    switch (kindOf(col)) {
    case batch::ColumnKind::WholeNumber:
        if (!key.isDigit() && key != backspaceKey && key != enterKey)
            key = QChar();
        break;
    case batch::ColumnKind::Number:
    case batch::ColumnKind::Computed:
        if (TMVars::RejectNumberKey(key, text))
            key = QChar();
        break;
    case batch::ColumnKind::Date:
        // Dates take the keys the date filter allows. Once the text is past 10 GBK bytes, only
        // backspace and Enter are taken: at 10 bytes one more key still enters, at 11 it does not.
        if (TMVars::RejectDateKey(key) ||
            (text::gbkLength(text) > 10 && key != backspaceKey && key != enterKey))
            key = QChar();
        break;
    case batch::ColumnKind::Choice:
        // Choice cells cannot be typed into; only Enter passes.
        if (key != enterKey)
            key = QChar();
        break;
    default:
        break;
    }
    // An Enter that moved the cursor is swallowed. One that EnterStep declined, or that threw,
    // goes on to the grid.
    if (key == enterKey && runEnter())
        key = QChar();
}

bool TBatchEntry_F::runEnter() {
    try {
        // If a step throws, the cursor still moves to the next row's name cell.
        return EnterStep();
    } catch (...) {
        GotoNextRow();
        return false;
    }
}

bool TBatchEntry_F::EnterStep() {
    const int col = StringGrid1->col();
    // With an empty name cell nothing moves here, and the Enter key goes on to the grid.
    if (col == NameCol) {
        if (!rowNamed(StringGrid1->row()))
            return false;
        GotoNextColumn();
    } else if (IsPickerColumn(col)) {
        PickCellCode();
    } else if (col == StringGrid1->colCount() - 1) {
        GotoNextRow();
    } else {
        GotoNextColumn();
    }
    return true;
}

void TBatchEntry_F::GotoNextColumn() {
    grid::StringGrid& g = *StringGrid1;
    for (int col = g.col() + 1; col < g.colCount(); ++col) {
        const batch::ColumnKind kind = kindOf(col);
        // Hidden, Key and Computed columns are skipped, the same ones StringGrid1SelectCell mostly
        // refuses; past the last column the cursor wraps to the next row.
        if (isShown(col) && kind != batch::ColumnKind::Key && kind != batch::ColumnKind::Computed) {
            g.moveCurrent(col, g.row());
            return;
        }
    }
    GotoNextRow();
}

void TBatchEntry_F::GotoNextRow() {
    grid::StringGrid& g = *StringGrid1;
    // On the last row the cursor stays in that row and only moves to its name cell; no row is
    // added.
    const int row = g.row() < g.rowCount() - 1 ? g.row() + 1 : g.row();
    g.moveCurrent(NameCol, row);
    TMVars::NumberGridRows(StringGrid1);
}

void TBatchEntry_F::StringGrid1SelectCell(int col, int, bool& canSelect) {
    const batch::ColumnKind kind = kindOf(col);
    // KeyCol and Key or Computed columns can never become the current cell, by mouse or by
    // keyboard.
    if (col == KeyCol || kind == batch::ColumnKind::Key || kind == batch::ColumnKind::Computed)
        canSelect = false;
}

void TBatchEntry_F::StringGrid1DblClick() {
    DblClick();
}

void TBatchEntry_F::StringGrid1MouseUp() {
    // Each mouse release sets KeyCol back to width -1, so the key column stays hidden even after
    // it is resized.
    StringGrid1->setColWidth(KeyCol, -1);
}

bool TBatchEntry_F::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Focus coming back from a closed message box or menu is no entry
        // into the grid: Save stays disabled after a failed row until the
        // operator returns to the grid.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ui::guarded([&] { StringGrid1Enter(); });
        break;
    }
    case QEvent::MouseButtonDblClick:
        ui::guarded([&] { StringGrid1DblClick(); });
        break;
    case QEvent::MouseButtonRelease:
        StringGrid1MouseUp();
        break;
    default:
        break;
    }
    // The events are only observed here; the base filter decides whether they go on.
    return ui::Form::eventFilter(watched, event);
}

// ---- row commands, drawing, help

void TBatchEntry_F::btnInsertClick() {
    SMPopupMenuBtn->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height())));
}

void TBatchEntry_F::NInsertBeforeClick() {
    if (!btnInsert->isHidden() && btnInsert->isEnabled())
        TMVars::InsertGridRowBefore(StringGrid1);
}

void TBatchEntry_F::NInsertAfterClick() {
    if (!btnInsert->isHidden() && btnInsert->isEnabled())
        TMVars::InsertGridRowAfter(StringGrid1);
}

void TBatchEntry_F::btnDeleteClick() {
    if (!btnDelete->isHidden() && btnDelete->isEnabled())
        TMVars::ConfirmDeleteGridRow(StringGrid1);
}

int TBatchEntry_F::CellAlignment(int col) const {
    // Column 0 (the row numbers) gets alignment 2 and data columns 0; drawCell uses 2 for the
    // whole title row.
    return col == 0 ? 2 : 0;
}

QColor TBatchEntry_F::CellColour(int) const {
    return Qt::black;
}

void TBatchEntry_F::drawCell(QPainter& painter, int col, int row, const QRect& rect) {
    const bool data = col > 0 && row > 0;
    // Data cells get the highlight grey, while the title row and the number column get the fixed
    // colour.
    painter.fillRect(rect, data ? batchCellColour : grid::fixedColour);
    painter.setBrush(data ? batchCellColour : grid::fixedColour);
    painter.setPen(CellColour(col));
    TMVars::DrawGridCellAligned(painter, StringGrid1, col, row, rect, row == 0 ? 2 : CellAlignment(col));
}

QString TBatchEntry_F::HelpText() const {
    // The F2 line is always listed, the insert and delete lines only while the insert button is
    // shown.
    QString help = HelpHead() + "F2：              弹出代码选择框\r\n";
    if (!btnInsert->isHidden())
        help += QStringLiteral("Alt + Insert：插入一行\r\nAlt + Delete：删除一行\r\n");
    return help + HelpTail();
}

void TBatchEntry_F::btnHelpClick() {
    TMVars::ShowHelpText(HelpText());
}

// ---- checks

bool TBatchEntry_F::StopOnCell(int col, int row, const QString& warning) {
    if (isVisible())
        StringGrid1->setFocus();
    StringGrid1->moveCurrent(col, row);
    if (!warning.isEmpty())
        TMVars::ShowWarning(warning);
    // Always true, so a check can end with return StopOnCell(...) to say that it stopped.
    return true;
}

bool TBatchEntry_F::CheckNumbers(int row, const QList<batch::NumberCheck>& checks) {
    if (isVisible())
        StringGrid1->setFocus();
    for (const batch::NumberCheck& check : checks) {
        try {
            // Any exception from CheckNumberLimit marks the cell as bad; the first bad check stops
            // on its cell with its own warning.
            TMVars::CheckNumberLimit(StringGrid1->cell(check.col, row));
        } catch (...) {
            return StopOnCell(check.col, row, check.warning);
        }
    }
    return false;
}

bool TBatchEntry_F::CheckLimits(int row, const QList<batch::LimitCheck>& checks) {
    for (const batch::LimitCheck& check : checks) {
        const int limit = limitOf(check.col);
        // Hidden columns and columns without a limit are not checked; for example, with limit 20 a
        // 22-byte value stops on its cell.
        if (isShown(check.col) && limit > 0 && text::gbkLength(StringGrid1->cell(check.col, row)) > limit)
            return StopOnCell(check.col, row, check.word + "超长，最长" + QString::number(limit) + "位！");
    }
    return false;
}

void TBatchEntry_F::NormalizeNumbers(int row, const QList<int>& cols) {
    for (int col : cols)
        StringGrid1->setCell(col, row, TMVars::NormalizeNumberText(StringGrid1->cell(col, row)));
}

bool TBatchEntry_F::AskOnRow(int question, int col, int row, const QString& text) {
    // The per-question flags grow on demand, so any non-negative question number works.
    while (allYes_.size() <= question)
        allYes_.append(false);
    if (allYes_[question])
        return true;
    // Answer 1 accepts once, answer 2 accepts this question for the rest of the check, and
    // anything else stops on the cell.
    switch (TMVars::ShowThreeButtonBox("警告", text, "是&Y", "全是&A", "否&N")) {
    case 1:
        return true;
    case 2:
        allYes_[question] = true;
        return true;
    default:
        StopOnCell(col, row, QString());
        return false;
    }
}

bool TBatchEntry_F::CheckRowsBeforeSave() {
    // The all-yes answers last for one save only.
    allYes_.clear();
    // Row 1 must be named even when later rows are; otherwise the check stops there.
    if (!rowNamed(1))
        return StopOnCell(NameCol, 1, FirstRowWarning());
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        if (rowNamed(row) && CheckRow(row))
            return true;
    return CompleteCodes();
}

// ---- progress and save

void TBatchEntry_F::ShowProgress(int position) {
    // The bar and the percent label appear on first use.
    if (SMProgressBar1->isHidden()) {
        SMProgressBar1->show();
        lPercent->show();
    }
    // An unchanged position causes no repaint, so a save of many rows does not repaint the window
    // for each row.
    if (SMProgressBar1->value() == position)
        return;
    SMProgressBar1->setValue(position);
    lPercent->setText(QString::number(position) + "%");
    // repaint draws at once, as the save loop does not return to the event loop between rows.
    if (isVisible())
        repaint();
}

void TBatchEntry_F::HideProgress() {
    SMProgressBar1->hide();
    lPercent->hide();
    SMProgressBar1->setValue(0);
}

void TBatchEntry_F::LockEntry() {
    btnOK->setEnabled(false);
    btnInsert->setEnabled(false);
    btnDelete->setEnabled(false);
}

// A failed row ends the save; the rows above it were written, so they leave
// the grid and the failed row becomes row 1: the next save starts there and
// writes no row twice.
void TBatchEntry_F::dropSavedRows(int failedRow) {
    grid::StringGrid& g = *StringGrid1;
    if (failedRow <= 1)
        return;
    for (int row = 1; row + failedRow - 1 < g.rowCount(); ++row)
        for (int col = 1; col < g.colCount(); ++col)
            g.setCell(col, row, g.cell(col, row + failedRow - 1));
    // Example: with 10 rows and a failure at row 4, rows 4 to 9 move to rows 1 to 6 and the count
    // becomes 7; at least one data row always remains.
    g.setRowCount(qMax(2, g.rowCount() - (failedRow - 1)));
    TMVars::NumberGridRows(StringGrid1);
    g.moveCurrent(NameCol, 1);
}

void TBatchEntry_F::btnOKClick() {
    // Cleared first so that closeQuery sees success only from this run.
    saveCompleted_ = false;
    btnOK->setEnabled(false);
    // A check that stopped, or an answer other than 6, enables Save again and writes nothing.
    if (CheckRowsBeforeSave() || TMVars::AskYesNo(SaveQuestion()) != 6) {
        btnOK->setEnabled(true);
        return;
    }
    // After an import the operator confirms once more that titles and data match; the flag is
    // cleared whichever way they answer.
    if (Imported) {
        Imported = false;
        if (TMVars::AskYesNo("请仔细检查各列的标题与数据是否一致？继续保存吗？") != 6)
            return;
    }
    TMVars::BusyCursor busy;
    ShowProgress(0);
    const int rows = StringGrid1->rowCount();
    for (int row = 1; row < rows; ++row) {
        if (!rowNamed(row))
            continue;
        if (!SaveRow(row)) {
            dropSavedRows(row);
            HideProgress();
            return;
        }
        // Progress uses the row count taken before the loop; for example, row 8 of 16 shows 50%.
        ShowProgress(percentOf(row, rows));
    }
    // After success all entry buttons are off, so closeQuery then lets the window close without
    // asking.
    LockEntry();
    AfterSave();
    HideProgress();
    saveCompleted_ = true;
    // When called from closeQuery the window is not closed here; closeQuery returns saveCompleted_
    // instead.
    if (!inCloseQuery_)
        close();
}

void TBatchEntry_F::btnExitClick() {
    close();
}

bool TBatchEntry_F::closeQuery() {
    // With Save off or hidden there is nothing to keep, and the window closes without asking.
    if (!btnOK->isEnabled() || btnOK->isHidden())
        return true;
    switch (TMVars::AskYesNoCancel("数据尚未保存，要保存吗？")) {
    // Answer 6 saves, and the window closes only if that save finished. Answer 7 closes without
    // saving and clears SavedFlag. Any other answer keeps the window open.
    case 6: {
        inCloseQuery_ = true;
        ui::guarded([&] { btnOKClick(); });
        inCloseQuery_ = false;
        return saveCompleted_;
    }
    case 7:
        TDBVar::state().SavedFlag = false;
        return true;
    default:
        return false;
    }
}

void TBatchEntry_F::formClose() {
    // With ClearCaptionAlways the function caption is cleared outright; otherwise it is cleared
    // only while it still shows this window's title.
    if (ClearCaptionAlways)
        TDBVar::ClearFunctionCaption();
    else
        TDBVar::ClearFunctionCaptionIfEquals(windowTitle());
}

// ---- workbooks

void TBatchEntry_F::btnXLSOutClick() {
    if (TMVars::AskYesNo(ExportQuestion()) != 6)
        return;
    TMVars::ExportBatchGridToExcel(*StringGrid1, ExportFileName());
}

// The whole sheet is read before the grid changes: a file that cannot be read
// leaves the grid as it was.
void TBatchEntry_F::btnXLSInClick() {
    const QString fileName =
        ui::fileDialogs().openFileName({TrSetup.UserFolder, QStringLiteral("Excel文件(*.xlsx *.xls)")});
    if (fileName.isEmpty())
        return;
    QString titles;
    // The question lists the titles of the shown columns, each followed by a blank.
    for (int col = 1; col < StringGrid1->colCount(); ++col)
        if (isShown(col))
            titles += StringGrid1->cell(col, 0) + ' ';
    if (TMVars::AskYesNo(ImportQuestion(titles)) != 6)
        return;
    QString error;
    std::optional<office::Sheet> sheet;
    {
        // The busy cursor lasts only for the read and ends before any message appears.
        TMVars::BusyCursor busy;
        sheet = office::readFirstSheet(fileName, &error);
    }
    if (!sheet) {
        TMVars::ShowError("Excel文件读取失败，原因：" + error);
        return;
    }
    ImportSheet(*sheet);
}

// Sheet row 1 holds the titles; grid row i takes sheet row i + 1. The cells
// go by position into the shown columns, as written: values with quotes,
// brackets or commas are quoted where they enter SQL, never cut here.
void TBatchEntry_F::ImportSheet(const office::Sheet& sheet) {
    grid::StringGrid& g = *StringGrid1;
    TMVars::ResetStringGrid(StringGrid1);
    TMVars::BusyCursor busy;
    btnOK->setEnabled(false);
    btnXLSIn->setEnabled(false);
    ShowProgress(0);
    // At most RowLimit rows are taken from the sheet.
    for (int i = 1; i <= RowLimit; ++i) {
        g.setRowCount(i + 1);
        g.setCell(0, i, QString::number(i));
        ShowProgress(percentOf(i, RowLimit));
        bool ends = true;
        // The import ends when the next five sheet rows all have an empty first column. For
        // example, at grid row 3 sheet rows 4 to 8 are checked, so a gap of up to four empty rows
        // does not end it.
        for (int sheetRow = i + 1; sheetRow <= i + 5 && ends; ++sheetRow)
            ends = sheet.text(sheetRow, 1).isEmpty();
        if (ends) {
            // Unless ImportKeepsEmptyRow is set, the blank row just added is dropped again, though
            // one data row always stays.
            if (!ImportKeepsEmptyRow)
                g.setRowCount(qMax(2, i));
            break;
        }
        int target = 1;
        // Sheet columns fill the shown grid columns from left to right: hidden columns are jumped
        // over, and sheet columns beyond the last shown column are ignored.
        for (int j = 1; j < g.colCount(); ++j) {
            while (target < g.colCount() && !isShown(target))
                ++target;
            if (target >= g.colCount())
                break;
            g.setCell(target++, i, sheet.text(i + 1, j));
        }
        ImportedRow(i);
    }
    if (!ImportKeepsEmptyRow)
        TMVars::NumberGridRows(StringGrid1);
    // The count leaves out the title row.
    lRowCount->setText("共有" + QString::number(g.rowCount() - 1) + "条记录");
    lRowCount->show();
    // Imported makes the next save ask for a check of titles against data.
    Imported = true;
    btnOK->setEnabled(true);
    btnXLSIn->setEnabled(true);
    HideProgress();
}
