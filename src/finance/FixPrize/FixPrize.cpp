/*
 * Lists, for each repair worker of the current unit, the settled amount and the commission over a
 * date range, closed by a totals row, and lets the user export the grid or open the commission
 * detail. The constructor builds the tool panel, the filter panel, the grid and its popup, then
 * wires every command through ui::guarded. A run goes btnOKClick, then CheckDateRange, then
 * LoadPrizeSums, which reads the statement, totals it with finance::RepairPrizeSumsOf and fills
 * the grid. isTotalsRow finds the totals row by its label for both the detail command and the
 * painter. enableRowCommands keeps export and detail off until a run returns at least one worker.
 */
#include "finance/FixPrize/FixPrize.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/grids/EntryGridEvents.h"
#include "core/grids/GridRows.h"
#include "core/grids/StringGridExport.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/services/RepairServices.h"
#include "core/sql/SqlExec.h"
#include "finance/FixPrize/FixPrizeSql.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Grid column indexes; fpColumns is the column count, so it must stay after the last real column.
enum : int { fpNo = 0, fpWorker = 1, fpSettled = 2, fpPrize = 3, fpColumns = 4 };

// Label of the totals row; isTotalsRow treats any row with a cell containing this text as the
// totals row.
const QString fixPrizeTotals = QStringLiteral("合  计");

// ISO form of a date edit, used in the export's subtitle.
QString fixPrizeDate(const QDateEdit* edit) {
    return edit->date().toString(QStringLiteral("yyyy-MM-dd"));
}

// Factory handed to ui::place for both date edits, which is why the constructor finds them again
// by object name.
QDateEdit* fixPrizeDateEdit(QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

// The order of the last steps matters: the grid gets its columns only after InitFormControls, and
// the row commands start disabled so nothing can be exported or detailed before the first run.
TFixPrize_F::TFixPrize_F(const QString& instanceName) : ChildForm(instanceName) {
    resize(640, 480);
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("维修提成台帐"));
    QFrame* tools = nullptr;
    QVBoxLayout* column = ui::columnWithToolPanel(this, tools);
    ui::place(tools, {
                         {"btnOK", ui::make<TSMBitBtn>(btnOK), "统计&S", {4, 5, 70, 25}},
                         {"btnPrizeMemo", ui::make<TSMBitBtn>(btnPrizeMemo), "关联提成明细", {76, 5, 96, 25}},
                         {"btnSave", ui::make<TSMBitBtn>(btnSave), "存成EXCEL &E", {174, 5, 96, 25}},
                         {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {272, 5, 70, 25}},
                     });

    auto* filters = new QFrame(this);
    filters->setObjectName(QStringLiteral("Panel2"));
    filters->setFixedHeight(32);
    QLabel *lFix_Man = nullptr, *lDate = nullptr, *lTo = nullptr;
    ui::place(filters, {
                           {"lFix_Man", ui::make<QLabel>(lFix_Man), "维修人", {8, 8, 40, 17}},
                           {"eFix_Man", ui::make<TComboSMEdit>(eFix_Man), {}, {50, 4, 120, 22}},
                           {"lDate", ui::make<QLabel>(lDate), "统计日期", {184, 8, 52, 17}},
                           {"eStartDate", fixPrizeDateEdit, {}, {238, 4, 104, 22}},
                           {"lTo", ui::make<QLabel>(lTo), "至", {346, 8, 14, 17}},
                           {"eEndDate", fixPrizeDateEdit, {}, {362, 4, 104, 22}},
                       });
    // These lookups depend on the object names given to ui::place above; a renamed edit would
    // leave the member null.
    eStartDate = filters->findChild<QDateEdit*>(QStringLiteral("eStartDate"));
    eEndDate = filters->findChild<QDateEdit*>(QStringLiteral("eEndDate"));
    column->addWidget(filters);

    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->rowSelect = true;
    StringGrid1->rowMoving = true;
    StringGrid1->defaultDrawing = false;
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(StringGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    NPrizeMemo = PopupMenu1->addAction(QStringLiteral("关联提成明细"));
    NPrizeMemo->setObjectName(QStringLiteral("NPrizeMemo"));

    eFix_Man->MaxLength = 10;
    eFix_Man->setText(finance::RepairWorkerPrompt);
    // The range opens on the month before the working date, to the working
    // date: last month's commission is what is paid out now.
    const QDate workDate = TMVars::state().LoginDate;
    // The start is the 1st of whatever month lies 30 days before the working date.
    const QDate monthAgo = workDate.addDays(-30);
    eStartDate->setDate(QDate(monthAgo.year(), monthAgo.month(), 1));
    eEndDate->setDate(workDate);

    TMVars::InitFormControls(this);
    SetGridColumns();
    enableRowCommands(false);

    // Picking a worker through the edit's button also reruns the ledger (see eFix_ManBtnClick).
    eFix_Man->OnBtnClick = [this] { ui::guarded([this] { eFix_ManBtnClick(); }); };
    TMVars::OnEnterKey(eFix_Man, [this] { StringGrid1->setFocus(); });
    // A cell is drawn as current only while the grid has focus.
    StringGrid1->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect,
                                     grid::CellState state) {
        StringGrid1DrawCell(painter, col, row, rect, state.fixed, state.current && state.focused);
    };
    // Row numbers in the fixed column are rewritten after every drag so they stay in order.
    StringGrid1->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    // The third handler given to WatchEntryGrid opens the commission detail, as the button and the
    // popup entry do.
    TMVars::WatchEntryGrid(StringGrid1, this, {{}, {}, [this] { NPrizeMemoClick(); }});
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->mapToGlobal(at)); });
    connect(NPrizeMemo, &QAction::triggered, this, [this] { ui::guarded([this] { NPrizeMemoClick(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnPrizeMemo, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { NPrizeMemoClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnSaveClick(); }); });
    // Closing is not wrapped in ui::guarded, unlike the other commands.
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

void TFixPrize_F::SetGridColumns() {
    StringGrid1->setColCount(fpColumns);
    // Six rows including the header until the first run resizes the grid.
    StringGrid1->setRowCount(6);
    StringGrid1->setFixedCols(1);
    StringGrid1->setFixedRows(1);
    const struct {
        int col;
        const char* caption;
        int width;
    } columns[] = {{fpNo, "", 30},
                   {fpWorker, "维修人", 120},
                   {fpSettled, "维修费/配件金额", 130},
                   {fpPrize, "提成金额", 110}};
    for (const auto& c : columns) {
        StringGrid1->setCell(c.col, 0, QString::fromUtf8(c.caption));
        StringGrid1->setColWidth(c.col, c.width);
    }
    TMVars::NumberGridRows(StringGrid1);
}

// A hidden start edit turns the check off. When the range is refused, focus goes to the end date
// so the user can correct it there.
bool TFixPrize_F::CheckDateRange() {
    if (eStartDate->isHidden() || !finance::RepairRangeRefused(eStartDate->date(), eEndDate->date()))
        return false;
    eEndDate->setFocus();
    TMVars::ShowInfo(QStringLiteral("起始日期不能大于截至日期！"));
    return true;
}

// The button is disabled for the run so a second click or F5 cannot start another load; the
// progress bar lives only as long as the load. LoadPrizeSums' result is not needed here because a
// failure has already been reported.
void TFixPrize_F::btnOKClick() {
    if (!btnOK->isEnabled())
        return;
    btnOK->setEnabled(false);
    if (!CheckDateRange()) {
        TDBVar::ProgressRun progress;
        LoadPrizeSums();
    }
    btnOK->setEnabled(true);
}

// The grid ends up with one header row, one row per worker and the totals row: three workers give
// five rows, the workers on rows 1 to 3 and the totals on row 4.
bool TFixPrize_F::LoadPrizeSums() {
    TDBVar::StepProgress(10);
    TMVars::ClearStringGrid(StringGrid1);
    const QString sql =
        finance::RepairPrizeSumsSql(TDBVar::state().CurComUnit_ID, finance::RepairWorkerOf(eFix_Man->text()),
                                    eStartDate->date(), eEndDate->date());
    QList<QStringList> records;
    {
        db::Dataset query;
        if (!TMVars::OpenQuery(query, sql)) {
            enableRowCommands(false);
            return false;
        }
        for (query.first(); !query.eof(); query.next())
            records << QStringList{query.text(0).trimmed(), query.text(1), query.text(2)};
    }
    const finance::RepairPrizeSums sums = finance::RepairPrizeSumsOf(records);
    StringGrid1->setRowCount(int(sums.rows.size()) + 2);
    int row = 1;
    for (const finance::RepairPrizeRow& line : sums.rows) {
        StringGrid1->setCell(fpWorker, row, line.worker);
        StringGrid1->setCell(fpSettled, row, line.settled.shown());
        StringGrid1->setCell(fpPrize, row, line.prize.shown());
        TDBVar::StepProgress(1);
        ++row;
    }
    TMVars::NumberGridRows(StringGrid1);
    // The leading spaces indent the label within its cell.
    StringGrid1->setCell(fpWorker, row, "    " + fixPrizeTotals);
    // Totals are shown with grouping, while the worker rows use the plain format.
    StringGrid1->setCell(fpSettled, row, sums.settled.shownGrouped());
    StringGrid1->setCell(fpPrize, row, sums.prize.shownGrouped());
    if (isVisible())
        StringGrid1->setFocus();
    // Export and detail stay off when the range holds no commission lines.
    enableRowCommands(!sums.rows.isEmpty());
    return true;
}

// The current row selects the worker; on the totals row an empty worker is passed. The detail uses
// the same Settle_Date fragment as the sums statement, so both cover the same days.
void TFixPrize_F::NPrizeMemoClick() {
    if (!btnPrizeMemo->isEnabled())
        return;
    const int row = StringGrid1->row();
    const QString worker = isTotalsRow(row) ? QString() : StringGrid1->cell(fpWorker, row).trimmed();
    TDBVar::ShowRepairCommissionDetail(worker,
                                       finance::RepairSettleDateWhere(eStartDate->date(), eEndDate->date()));
    // Re-activates this form once the detail returns.
    FormActivate();
}

void TFixPrize_F::btnSaveClick() {
    const QString worker = finance::RepairWorkerOf(eFix_Man->text());
    // The prompt or an empty edit names all workers, both in the file name and in the subtitle.
    const QString name = worker.isEmpty() ? QStringLiteral("所有人员") : worker;
    TMVars::ExportStringGridToExcel(
        *StringGrid1, "维修人收入提成-" + name, QStringLiteral("维修人收入提成台帐"),
        "维修人：" + name + " 统计日期：" + fixPrizeDate(eStartDate) + "至" + fixPrizeDate(eEndDate),
        QString(), QString());
}

// The result field is cleared first so that a cancelled pick reads as empty and changes nothing;
// the picker is limited to the current unit.
void TFixPrize_F::eFix_ManBtnClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickRepairWorker(QString(), " and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " ");
    const QString picked = TCodeResult.crFields[0].trimmed();
    if (picked.isEmpty())
        return;
    eFix_Man->setText(picked);
    // Through the button's own run, so that a refused range is said here too.
    btnOKClick();
}

// F5 reruns only without modifiers and only while the button is enabled, so it cannot overlap a
// run in progress.
void TFixPrize_F::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier && btnOK->isEnabled()) {
        ui::guarded([this] { btnOKClick(); });
        return;
    }
    ChildForm::keyPressEvent(event);
}

// Every column is scanned for the totals label, not only the worker column.
bool TFixPrize_F::isTotalsRow(int row) const {
    for (int col = 0; col < StringGrid1->colCount(); ++col)
        if (StringGrid1->cell(col, row).contains(fixPrizeTotals))
            return true;
    return false;
}

void TFixPrize_F::enableRowCommands(bool enabled) {
    btnSave->setEnabled(enabled);
    btnPrizeMemo->setEnabled(enabled);
    NPrizeMemo->setEnabled(enabled);
}

// The commission in red, the totals row in blue; amounts to the right, the
// titles and row numbers centred.
void TFixPrize_F::StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed,
                                      bool current) {
    // The header row is never treated as totals, and the totals colour wins over the red of the
    // commission column.
    const bool totals = row > 0 && isTotalsRow(row);
    const QColor colour = totals ? Qt::blue : col == fpPrize && row > 0 ? Qt::red : Qt::black;
    const int alignment = row == 0 || col == fpNo ? 2 : col == fpSettled || col == fpPrize ? 1 : 0;
    TMVars::DrawEntryGridCell(painter, StringGrid1, col, row, rect, fixed, current, colour, alignment);
}
