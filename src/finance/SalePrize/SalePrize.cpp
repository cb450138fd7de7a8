/*
 * Implements the salesperson commission ledger form. It has a toolbar, a filter strip (seller,
 * year, optional month, paid state, reward mode) and a grid. Grid rows 0 and 1 hold captions and
 * formula labels, rows from 2 hold one ledger row each, and the row after them holds the totals.
 * Choosing a seller or changing a filter calls LoadPrizeLines, which fetches the rows, computes
 * them with ComputePrizeLines and writes them; each key release in the grid reads the rows back
 * through gridLines and recomputes them in CacuPrizeSum. Saving checks the rows, passes gridLines
 * to SavePrizeLines and returns the form to its idle state. The reward mode is read from a local
 * file when the form opens and written back when it closes.
 */
#include "finance/SalePrize/SalePrize.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/DateCompletion.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/grids/GridRows.h"
#include "core/grids/StringGridExport.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/KeyFilters.h"
#include "core/text/NumberText.h"
#include "core/workstation/Settings.h"
#include "core/workstation/TextFiles.h"
#include "finance/SalePrize/SetPercent/SetPercent.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using finance::PrizeLine;
using TMVars::Money;
using namespace finance;

namespace {

// Placeholder shown in the seller edit while nothing is chosen; sellerChosen treats it like an
// empty text.
const QString choosePrompt = QStringLiteral("请选择...");
// Name of the local file that keeps the reward-mode index between sessions: read in the
// constructor, written in closeEvent.
const QString modeKey = QStringLiteral("WardSellerMode");

// An empty optional gives an empty cell, which cellOptional reads back as empty, so an empty award
// stays distinct from an award of 0.
QString cellMoney(const std::optional<Money>& value) {
    return value ? value->shown() : QString();
}

std::optional<Money> cellOptional(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return Money::fromText(text);
}

// A quantity or price in its display format when that keeps it exact, else
// with all its decimals: the row is matched to its ledger row by them.
QString exactShown(const QString& shown, const QString& exact) {
    // Example: a quantity shown as 1.23 for an exact 1.2345 compares unequal, so the cell gets
    // 1.2345 in full instead.
    return Money::fromText(shown) == Money::fromText(exact) ? shown : Money::fromText(exact).toSqlText();
}

// Quantity through base, and percentage through cash, take digit keys. The fixed-amount column
// between them takes only Y.
bool numberColumn(int c) {
    return (c >= pcQuantity && c <= pcBase) || (c >= pcPercent && c <= pcCash) || c == pcDepositAmt;
}

} // namespace

// The order matters here. Parameters are read into TSysPara before SetGridColumns, because
// settings() reads them. The year, month and mode are set before any signal is connected, so none
// of those first values starts a load.
TSalePrize_F::TSalePrize_F(const QString& instanceName, QWidget* parent)
    : BillEntryForm(instanceName, parent) {
    resize(900, 560);
    QFrame* tools = nullptr;
    QVBoxLayout* column = ui::columnWithToolPanel(this, tools);
    tools->setObjectName("pTools");
    ui::place(tools, {
                         {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "提成&A", {4, 5, 60, 25}},
                         {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {66, 5, 60, 25}},
                         {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {128, 5, 60, 25}},
                         {"btnQry", ui::make<TSMBitBtn>(btnQry), "已发提成查询&Q", {190, 5, 100, 25}},
                         {"btnSave", ui::make<TSMBitBtn>(btnSave), "存成EXCEL &E", {292, 5, 90, 25}},
                         {"btnSetPercent", ui::make<TSMBitBtn>(btnSetPercent), "设置&P", {384, 5, 60, 25}},
                         {"btnHelp", ui::make<TSMBitBtn>(btnHelp), "奖惩规则&H", {446, 5, 76, 25}},
                         {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {524, 5, 60, 25}},
                     });

    auto* filters = new QFrame(this);
    filters->setObjectName("pFilters");
    filters->setFixedHeight(58);
    QLabel *lSeller = nullptr, *lYear = nullptr;
    ui::place(filters,
              {
                  {"lCo_Seller", ui::make<QLabel>(lSeller), {}, {8, 8, 50, 17}},
                  {"eCo_Seller", ui::make<TComboSMEdit>(eCo_Seller), {}, {60, 4, 110, 22}},
                  {"lYear", ui::make<QLabel>(lYear), "年度", {180, 8, 28, 17}},
                  {"eYear", ui::make<QSpinBox>(eYear), {}, {210, 4, 64, 22}},
                  {"cbIsMonth", ui::make<QCheckBox>(cbIsMonth), "月份", {284, 6, 50, 20}},
                  {"eMonth", ui::make<QSpinBox>(eMonth), {}, {336, 4, 48, 22}},
                  {"rbUnpaid", ui::make<QRadioButton>(rbUnpaid), "未发", {396, 6, 50, 20}},
                  {"rbPaid", ui::make<QRadioButton>(rbPaid), "已发", {448, 6, 50, 20}},
                  {"rbAll", ui::make<QRadioButton>(rbAll), "全部", {500, 6, 50, 20}},
                  {"lWardSellerMode", ui::make<QLabel>(lWardSellerMode), "奖惩计算方法", {8, 36, 76, 17}},
                  {"eWardSellerMode", ui::make<QComboBox>(eWardSellerMode), {}, {86, 32, 130, 22}},
                  {"lNote", ui::make<QLabel>(lNote), "发放日期不为空时表示提成已发", {230, 36, 220, 17}},
              });
    lSeller->setText(sellerWord());
    column->addWidget(filters);

    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->editing = true;
    StringGrid1->rowMoving = true;
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGrid1->viewport()->installEventFilter(this);
    column->addWidget(StringGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QAction* lock = PopupMenu1->addAction(QStringLiteral("锁定客户列"));
    lock->setObjectName("NLockClient");
    QAction* unlock = PopupMenu1->addAction(QStringLiteral("取消客户列锁定"));
    unlock->setObjectName("NUnlockClient");
    connect(lock, &QAction::triggered, this, [this] { LockClientColumns(true); });
    connect(unlock, &QAction::triggered, this, [this] { LockClientColumns(false); });
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->mapToGlobal(at)); });

    // The seller is only chosen through the edit's button, never typed.
    eCo_Seller->setReadOnly(true);
    eCo_Seller->MaxLength = 10;
    eYear->setRange(1950, 2200);
    eMonth->setRange(1, 12);
    rbUnpaid->setChecked(true);
    eWardSellerMode->addItems(RewardModeNames());
    QPalette red = lNote->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lNote->setPalette(red);
    for (QObject* kept :
         std::initializer_list<QObject*>{btnAdd, btnOK, btnCancel, btnQry, btnSave, btnSetPercent, btnHelp,
                                         btnExit, rbUnpaid, rbPaid, rbAll, eWardSellerMode})
        ui::setTag(kept, 1);

    TMVars::InitFormControls(this);
    // A pending caption, when set, replaces the default title.
    setWindowTitle(TMVars::state().PendingCaption.isEmpty() ? QStringLiteral("业务员销售提成台帐")
                                                            : TMVars::state().PendingCaption);
    // The filter starts at the login date's year and month, or at today's when there is no valid
    // login date.
    const QDate working =
        TMVars::state().LoginDate.isValid() ? TMVars::state().LoginDate : QDate::currentDate();
    eYear->setValue(working.year());
    eMonth->setValue(working.month());
    eMonth->setEnabled(false);
    TDBVar::ReadAParaValue(QStringLiteral("LocalPara"), QStringLiteral("PrizeNoneZero"), QStringLiteral("N"),
                           TSysPara.PrizeNoneZero);
    TDBVar::ReadAParaValue(QStringLiteral("LocalPara"), QStringLiteral("PrizeSheetStyle"),
                           QStringLiteral("N"), TSysPara.PrizeSheetStyle);
    // The remembered index comes from the first line of the mode file; anything but 1 means by
    // collection date.
    rewardModeIndex_ = int(RewardModeFromText(TMVars::ReadFirstLine(TMVars::EmdPath(modeKey))));
    eWardSellerMode->setCurrentIndex(rewardModeIndex_);
    SetGridColumns();
    btnOK->setEnabled(false);
    btnSave->setEnabled(false);

    // Each button handler runs inside ui::guarded. Exit is connected directly to close, which goes
    // through closeQuery.
    const auto click = [this](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this, [handler] { ui::guarded([handler] { handler(); }); });
    };
    click(btnAdd, [this] { btnAddClick(); });
    click(btnOK, [this] { btnOKClick(); });
    click(btnCancel, [this] { btnCancelClick(); });
    click(btnSave, [this] { btnSaveClick(); });
    click(btnHelp, [this] { btnHelpClick(); });
    click(btnSetPercent, [this] { btnSetPercentClick(); });
    click(btnQry, [this] { TDBVar::OpenPaidCommissionQuery(this); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
    eCo_Seller->OnBtnClick = [this] { pickSeller(); };
    TMVars::OnEnterKey(eCo_Seller, [this] { StringGrid1->setFocus(); });
    const auto reload = [this] { ui::guarded([this] { LoadPrizeLines(); }); };
    connect(eYear, &QSpinBox::valueChanged, this, reload);
    // A month change reloads only while the month filter is on.
    connect(eMonth, &QSpinBox::valueChanged, this, [this, reload] {
        if (cbIsMonth->isChecked())
            reload();
    });
    connect(cbIsMonth, &QCheckBox::toggled, this, [this, reload](bool on) {
        // The month spin box stays disabled while the checkbox itself is disabled, even when it is
        // checked.
        eMonth->setEnabled(on && cbIsMonth->isEnabled());
        reload();
    });
    // A radio switch emits toggled for the button turned off and for the one turned on. Reloading
    // only on the latter loads once.
    for (QRadioButton* b : {rbUnpaid, rbPaid, rbAll})
        connect(b, &QRadioButton::toggled, this, [reload](bool on) {
            if (on)
                reload();
        });
    // A negative index, as when the combo is emptied, is ignored. The columns are re-laid whenever
    // the seller edit is not empty, which includes the prompt. LoadPrizeLines then returns at once
    // when no real seller is chosen.
    connect(eWardSellerMode, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        rewardModeIndex_ = index;
        ui::guarded([this] {
            if (!eCo_Seller->text().isEmpty())
                SetGridColumns();
            LoadPrizeLines();
        });
    });

    grid::StringGrid* g = StringGrid1;
    g->OnSelectCell = [this](int c, int r, bool& canSelect) {
        // Only these columns can be entered, and only on data rows, never on the two header rows
        // or the totals row.
        static const QSet<int> editable{pcIsFix,      pcCommission, pcAward,    pcForfeit,    pcBackAmt,
                                        pcSellerSign, pcLeaderSign, pcGiveDate, pcDepositAmt, pcRemark};
        canSelect = editable.contains(c) && r >= 2 && r < totalsRow();
    };
    g->OnKeyPress = [this](QChar& key) {
        grid::StringGrid* grid = StringGrid1;
        const int c = grid->col();
        // Column 0 and hidden columns, whose width is negative, accept no key.
        if (c == 0 || grid->colWidth(c) < 0) {
            key = QChar();
            return;
        }
        // Enter is swallowed, and enterInGrid moves the cursor instead.
        if (key == QChar('\r')) {
            key = QChar();
            ui::guarded([this] { enterInGrid(); });
            return;
        }
        const QString text = grid->cell(c, grid->row());
        if (numberColumn(c)) {
            if (TMVars::RejectNumberKey(key, text))
                key = QChar();
        } else if (c == pcGiveDate) {
            // Once a give date holds more than ten characters, only backspace is let through.
            if (TMVars::RejectDateKey(key) || (text.size() > 10 && key != QChar('\b')))
                key = QChar();
        } else if (c == pcIsFix) {
            if (key != QChar('\b') && key.toUpper() != QChar('Y'))
                key = QChar();
        }
    };
    // Every key release recomputes the whole grid from its cells, so an edited award or deposit
    // shows in net, cash and totals at once.
    g->OnKeyUp = [this](int&, Qt::KeyboardModifiers) { ui::guarded([this] { CacuPrizeSum(); }); };
    // After a row is moved, the row numbers are rewritten from row 2 down.
    g->OnRowMoved = [this](int, int) { TMVars::NumberGridRowsFrom(StringGrid1, 2); };
    g->OnDrawCell = [this](QPainter& painter, int c, int row, const QRect& rect, grid::CellState state) {
        grid::StringGrid* grid = StringGrid1;
        // data marks the ledger rows between the headers and the totals.
        const bool data = row >= 2 && row < totalsRow();
        QColor pen = Qt::black;
        // The totals row is drawn blue in every column; other cells take their column's colour.
        if (row == totalsRow() && row >= 2)
            pen = Qt::blue;
        else if (c == pcGetDate || c == pcIsFix || c == pcFixed || c == pcForfeit || c == pcBackAmt)
            pen = Qt::red;
        else if (c == pcClient || c == pcQuantity || c == pcPrice || c == pcAward || c == pcSellerSign)
            pen = QColor(0, 0, 128);
        else if (c == pcSales || c == pcPercent)
            pen = QColor(0, 128, 0);
        else if (c == pcCash)
            pen = Qt::blue;
        // Header rows and the fixed-amount column get alignment 2, amounts in data rows get 1, and
        // every other cell gets 0, as DrawGridCellAligned takes them.
        int alignment = 0;
        if (row < 2 || c == pcIsFix)
            alignment = 2;
        else if (data && ((c >= pcQuantity && c <= pcBase) || (c >= pcCommission && c <= pcCash)))
            alignment = 1;
        // The column's colour holds in the fixed columns and title rows as
        // well: the collection date is always a fixed column.
        const bool current = grid->col() == c && grid->row() == row && grid->hasFocus();
        const QPalette& colours = grid->palette();
        // The current cell is highlighted only while the grid has focus; fixed cells keep the
        // button colour.
        painter.setBrush(state.fixed ? colours.button() : current ? colours.highlight() : colours.base());
        painter.setPen(current ? colours.highlightedText().color() : pen);
        TMVars::DrawGridCellAligned(painter, grid, c, row, rect, alignment);
    };

    // The form opens with an empty grid and the seller edit ready for a choice.
    backToIdle();
    btnAddClick();
}

QString TSalePrize_F::sellerWord() const {
    // The system's own word for salesperson, when one is set, is used in captions and messages.
    return TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle;
}

bool TSalePrize_F::sellerChosen() const {
    const QString s = eCo_Seller->text().trimmed();
    return !s.isEmpty() && s != choosePrompt;
}

PrizeSettings TSalePrize_F::settings() const {
    return PrizeSettingsFrom(TSysPara.PercentTax, TSysPara.PercentPrize, TSysPara.PercentAward,
                             TSysPara.PercentForfeit, TSysPara.PrizeFromDic, TSysPara.SellerLowPrice,
                             TSysPara.PrizeNoneZero, TSysPara.PrizeSheetStyle,
                             QString::number(rewardModeIndex_));
}

// Example: four lines put the totals at row 6. With no lines it returns the row count, one past
// the last row, so loops over data rows cover every row below the headers and no row is drawn as
// totals.
int TSalePrize_F::totalsRow() const {
    return lineCount_ > 0 ? 2 + lineCount_ : StringGrid1->rowCount();
}

// Each column's width fits the widest text now in it, plus 8 pixels, with a minimum of 28; hidden
// columns get -1. It is called again after a settings or mode change, so captions, labels and
// hidden columns follow them.
void TSalePrize_F::SetGridColumns() {
    const PrizeSettings s = settings();
    const PrizeGridLayout layout = PrizeGridLayoutOf(s, TSysPara.GoodsWord);
    lWardSellerMode->setVisible(layout.modeShown);
    eWardSellerMode->setVisible(layout.modeShown);
    grid::StringGrid* g = StringGrid1;
    g->setColCount(pcColumnCount);
    // The grid keeps at least six rows, so the idle grid shows a few empty data rows.
    if (g->rowCount() < 6)
        g->setRowCount(6);
    const QFontMetrics metrics(g->font());
    for (int c = 0; c < pcColumnCount; ++c) {
        g->setCell(c, 0, layout.captions.value(c));
        g->setCell(c, 1, layout.labels.value(c));
        int width = 28;
        for (int r = 0; r < g->rowCount(); ++r)
            width = std::max(width, metrics.horizontalAdvance(g->cell(c, r)) + 8);
        g->setColWidth(c, layout.hidden.contains(c) ? -1 : width);
    }
    if (layout.fixedWidth > 0)
        g->setColWidth(pcFixed, layout.fixedWidth);
    // The two header rows and the first four columns stay in place while scrolling.
    g->setFixedRows(2);
    g->setFixedCols(4);
    TMVars::NumberGridRowsFrom(g, 2);
}

void TSalePrize_F::LockClientColumns(bool locked) {
    // Six fixed columns keep the client name column in view; four is the normal layout from
    // SetGridColumns.
    StringGrid1->setFixedCols(locked ? 6 : 4);
}

void TSalePrize_F::clearRows(int rowCount) {
    grid::StringGrid* g = StringGrid1;
    // lineCount_ goes to 0 first, so totalsRow falls back to the row count until a load sets it.
    lineCount_ = 0;
    // Rows dropped and added again come back empty; only the one kept is
    // cleared by hand. The two header rows stay fixed above it.
    g->setRowCount(3);
    for (int c = 0; c < pcColumnCount; ++c)
        g->setCell(c, 2, QString());
    // At least three rows remain, so row 2 always exists for the cursor.
    g->setRowCount(std::max(rowCount, 3));
    g->setFixedRows(2);
}

void TSalePrize_F::pickSeller() {
    // The picker leaves its choice in TCodeResult.crFields[0]. An empty pick leaves the edit and
    // the grid as they are.
    TDBVar::PickOutboundSeller(QString(),
                               "  and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " ");
    const QString picked = TCodeResult.crFields[0].trimmed();
    if (picked.isEmpty())
        return;
    eCo_Seller->setText(picked);
    LoadPrizeLines();
}

// Only the stored cells are written here; sales, tax, net and cash come from writeComputed for
// counted rows.
void TSalePrize_F::writeLine(int r, const PrizeLine& l) {
    grid::StringGrid* g = StringGrid1;
    g->setCell(pcListNo, r, l.listNo);
    g->setCell(pcSaleDate, r, l.saleDate);
    g->setCell(pcGetDate, r, l.getDate);
    g->setCell(pcClientId, r, l.clientId);
    g->setCell(pcClient, r, l.clientName);
    g->setCell(pcGoodsId, r, l.goodsId);
    g->setCell(pcGoods, r, l.goodsName);
    g->setCell(pcUnit, r, l.unitName);
    g->setCell(pcPattern, r, l.pattern);
    g->setCell(pcQuantity, r, exactShown(TMVars::FormatQuantity(l.quantity), l.quantity));
    g->setCell(pcPrice, r, exactShown(Money::fromText(l.price).shown(), l.price));
    g->setCell(pcBase, r, l.base.shown());
    g->setCell(pcIsFix, r, l.isFix);
    g->setCell(pcPercent, r, l.percent);
    g->setCell(pcFixed, r, l.fixed.shown());
    g->setCell(pcCommission, r, l.commission.shown());
    g->setCell(pcAward, r, cellMoney(l.award));
    g->setCell(pcForfeit, r, cellMoney(l.forfeit));
    g->setCell(pcBackAmt, r, l.backAmt.shown());
    g->setCell(pcSellerSign, r, l.sellerSign);
    g->setCell(pcLeaderSign, r, l.leaderSign);
    g->setCell(pcGiveDate, r, l.giveDate);
    g->setCell(pcDepositAmt, r, l.depositAmt.shown());
    g->setCell(pcRemark, r, l.remark);
}

void TSalePrize_F::LoadPrizeLines() {
    // loading_ stops a second load from starting while this one runs, for example through a signal
    // raised during the load.
    if (!sellerChosen() || loading_)
        return;
    loading_ = true;
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    grid::StringGrid* g = StringGrid1;
    // The grid is emptied and saving is disabled first, so a failed or empty load leaves nothing
    // that could be saved.
    clearRows(3);
    btnOK->setEnabled(false);
    btnSave->setEnabled(false);
    PrizeQuery query;
    query.unit = TDBVar::state().CurComUnit_ID;
    query.seller = eCo_Seller->text().trimmed();
    query.year = eYear->value();
    query.month = cbIsMonth->isChecked() ? eMonth->value() : 0;
    query.paid = rbPaid->isChecked()  ? PrizePaidFilter::Paid
                 : rbAll->isChecked() ? PrizePaidFilter::All
                                      : PrizePaidFilter::Unpaid;
    const PrizeSettings s = settings();
    query.noneZero = s.noneZero;
    QString error;
    // The free function returns no value when the query fails, with its message in error, and the
    // failing SQL is rebuilt by PrizeLinesSql for the report.
    const auto lines = finance::LoadPrizeLines(query, s, TMVars::state().LoginDateText, {}, &error);
    loading_ = false;
    if (!lines) {
        TMVars::ReportSqlError(PrizeLinesSql(query), error);
        return;
    }
    if (lines->isEmpty())
        return;
    // Room for the two header rows, one row per line and the totals row.
    clearRows(int(lines->size()) + 3);
    lineCount_ = int(lines->size());
    // Computed before the fill, so each cell is written once.
    QList<PrizeLine> computed = *lines;
    const PrizeTotals totals = ComputePrizeLines(computed, s);
    int r = 2;
    int shownPosition = -1;
    for (const PrizeLine& l : std::as_const(computed)) {
        writeLine(r, l);
        if (l.counted())
            writeComputed(r, l);
        // Progress runs from 10 to 100 over the rows and is sent only when the rounded value
        // changes; with 9 rows the first gives 20 and the last 100.
        const int position = qRound((r - 1) * 90.0 / computed.size()) + 10;
        if (position != shownPosition)
            TDBVar::SetProgressPosition(shownPosition = position);
        ++r;
    }
    TMVars::NumberGridRowsFrom(g, 2);
    writeTotals(totals);
    // The cursor starts on the first row's award cell.
    g->moveCurrent(pcAward, 2);
    if (isVisible()) {
        g->setEnabled(true);
        g->setFocus();
    }
    btnOK->setEnabled(true);
    btnSave->setEnabled(true);
}

// Reads each data row back into a PrizeLine. Sales, tax, net and cash are not read, since
// ComputePrizeLine derives them again. Commission is read, because a fixed-amount row in style one
// keeps it. Quantity and price go through Money so their texts are in SQL form; only the remark is
// kept untrimmed.
QList<PrizeLine> TSalePrize_F::gridLines() const {
    const grid::StringGrid* g = StringGrid1;
    QList<PrizeLine> lines;
    for (int r = 2; r < totalsRow(); ++r) {
        const auto cell = [g, r](int c) { return g->cell(c, r).trimmed(); };
        PrizeLine l;
        l.listNo = cell(pcListNo);
        l.saleDate = cell(pcSaleDate);
        l.getDate = cell(pcGetDate);
        l.clientId = cell(pcClientId);
        l.clientName = cell(pcClient);
        l.goodsId = cell(pcGoodsId);
        l.goodsName = cell(pcGoods);
        l.unitName = cell(pcUnit);
        l.pattern = cell(pcPattern);
        l.quantity = Money::fromText(cell(pcQuantity)).toSqlText();
        l.price = Money::fromText(cell(pcPrice)).toSqlText();
        l.base = Money::fromText(cell(pcBase));
        l.isFix = cell(pcIsFix);
        l.percent = cell(pcPercent);
        l.fixed = Money::fromText(cell(pcFixed));
        l.commission = Money::fromText(cell(pcCommission));
        l.award = cellOptional(cell(pcAward));
        l.forfeit = cellOptional(cell(pcForfeit));
        l.backAmt = Money::fromText(cell(pcBackAmt));
        l.sellerSign = cell(pcSellerSign);
        l.leaderSign = cell(pcLeaderSign);
        l.giveDate = cell(pcGiveDate);
        l.depositAmt = Money::fromText(cell(pcDepositAmt));
        l.remark = g->cell(pcRemark, r);
        lines << l;
    }
    return lines;
}

// Writes only the derived cells, so a recompute never overwrites a typed cell.
void TSalePrize_F::writeComputed(int r, const PrizeLine& l) {
    grid::StringGrid* g = StringGrid1;
    g->setCell(pcSales, r, l.sales.shown());
    g->setCell(pcTax, r, l.tax.shown());
    g->setCell(pcCommission, r, l.commission.shown());
    g->setCell(pcNet, r, l.net.shown());
    g->setCell(pcCash, r, l.cash.shown());
}

void TSalePrize_F::writeTotals(const PrizeTotals& t) {
    grid::StringGrid* g = StringGrid1;
    const int r = totalsRow();
    // The row is blanked first, so no stale cell stays among the sums.
    for (int c = 0; c < pcColumnCount; ++c)
        g->setCell(c, r, QString());
    g->setCell(pcSaleDate, r, QStringLiteral("  合  计"));
    g->setCell(pcQuantity, r, TMVars::FormatQuantity(t.quantity.toSqlText()));
    const std::pair<int, Money> sums[] = {{pcSales, t.sales},     {pcBase, t.base},
                                          {pcAward, t.award},     {pcForfeit, t.forfeit},
                                          {pcBackAmt, t.backAmt}, {pcDepositAmt, t.depositAmt},
                                          {pcTax, t.tax},         {pcCommission, t.commission},
                                          {pcNet, t.net},         {pcCash, t.cash}};
    for (const auto& [c, sum] : sums)
        g->setCell(c, r, sum.shown());
}

void TSalePrize_F::CacuPrizeSum() {
    // Nothing is recomputed while no lines are loaded, since the grid then has no totals row.
    if (lineCount_ == 0)
        return;
    QList<PrizeLine> lines = gridLines();
    const PrizeTotals t = ComputePrizeLines(lines, settings());
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].counted())
            writeComputed(i + 2, lines[i]);
    }
    writeTotals(t);
}

// Returns true when it found a problem, after putting the cursor on the bad cell and showing a
// message. Rows without a collection date are skipped. Besides checking, it rewrites the numbers
// in normal form and completes the give dates in the grid.
bool TSalePrize_F::CheckPrizeLines() {
    if (!sellerChosen()) {
        eCo_Seller->setFocus();
        TMVars::ShowInfo(sellerWord() + "不能为空！");
        return true;
    }
    grid::StringGrid* g = StringGrid1;
    for (int r = 2; r < totalsRow(); ++r) {
        if (g->cell(pcGetDate, r).trimmed().isEmpty())
            continue;
        for (int c : {pcAward, pcForfeit, pcBackAmt, pcDepositAmt}) {
            const QString text = g->cell(c, r).trimmed();
            // An empty cell is checked against the limit as 0.
            if (!Money::parse(text) ||
                !TMVars::NumberWithinLimit(text.isEmpty() ? QStringLiteral("0") : text)) {
                g->moveCurrent(c, r);
                g->setFocus();
                TMVars::ShowError(QStringLiteral("金额输入错误！"));
                return true;
            }
        }
        for (int c : {pcQuantity, pcPrice, pcSales, pcTax, pcBase, pcCommission, pcAward, pcForfeit, pcNet,
                      pcBackAmt, pcDepositAmt})
            g->setCell(c, r, TMVars::NormalizeNumberText(g->cell(c, r)));
        QString date = g->cell(pcGiveDate, r).trimmed();
        if (date.isEmpty())
            continue;
        // A give date is completed and checked only while its column is shown; otherwise it is
        // kept as KeepValidDateText leaves it.
        if (g->colWidth(pcGiveDate) >= 0 && !TMVars::CompleteDateText(date)) {
            g->moveCurrent(pcGiveDate, r);
            g->setFocus();
            TMVars::ShowError(TMVars::DateErrorText);
            return true;
        }
        QString kept;
        TDBVar::KeepValidDateText(date, kept);
        g->setCell(pcGiveDate, r, kept);
    }
    return false;
}

void TSalePrize_F::btnOKClick() {
    // This guard covers F5 and closeQuery, which call this method directly. The button stays
    // disabled during the save so it cannot run twice, and is enabled again only when the check
    // fails.
    if (!btnOK->isEnabled())
        return;
    btnOK->setEnabled(false);
    if (CheckPrizeLines()) {
        btnOK->setEnabled(true);
        return;
    }
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    PrizeSave save;
    save.unit = TDBVar::state().CurComUnit_ID;
    save.seller = eCo_Seller->text().trimmed();
    save.operatorName = TsOperator.Operator_Name;
    save.inputDate = TMVars::state().ServerDateText;
    // save.lines holds every data row, read after CheckPrizeLines has normalised the numbers and
    // dates.
    save.lines = gridLines();
    // A failed or refused save leaves the grid as it was; 保存 waits for the
    // next load.
    if (!SavePrizeLines(save))
        return;
    // After a save, the grid is cleared and the form waits for the next seller choice, as it does
    // on opening.
    saveSucceeded();
    TMVars::DisableEditControls(this, true, 0);
    backToIdle();
    btnAddClick();
}

void TSalePrize_F::backToIdle() {
    // Six rows with empty cells remain; the seller text stays, so the next load can use it.
    clearRows(6);
    TMVars::NumberGridRowsFrom(StringGrid1, 2);
    btnAdd->setEnabled(true);
    btnOK->setEnabled(false);
    btnSave->setEnabled(false);
    if (isVisible())
        btnAdd->setFocus();
}

void TSalePrize_F::btnAddClick() {
    // Mode 'A' is the state that AskKeepEditing is given on cancel.
    Mode = QChar('A');
    eCo_Seller->setEnabled(true);
    if (eCo_Seller->text().isEmpty())
        eCo_Seller->setText(choosePrompt);
    if (isVisible())
        eCo_Seller->setFocus();
    btnAdd->setEnabled(false);
}

void TSalePrize_F::btnCancelClick() {
    // With unsaved rows the user is asked first, and choosing to keep editing leaves everything as
    // it is.
    if (btnOK->isEnabled() && TMVars::AskKeepEditing(Mode))
        return;
    cancelPressed();
    TMVars::DisableEditControls(this, true, 0);
    backToIdle();
}

void TSalePrize_F::btnSaveClick() {
    // The export names start with the year, or with year-month (month unpadded) when the month
    // filter is on, followed by the seller word and the seller.
    const QString period = QString::number(eYear->value()) +
                           (cbIsMonth->isChecked() ? "-" + QString::number(eMonth->value()) : QString());
    const QString seller = eCo_Seller->text().trimmed();
    TMVars::ExportStringGridToExcel(*StringGrid1, period + "年度" + sellerWord() + "收入提成-" + seller,
                                    period + "年度" + sellerWord() + "收入提成台帐",
                                    sellerWord() + "：" + seller, QString(), QString());
}

void TSalePrize_F::btnHelpClick() {
    // No help is shown while the mode combo has no current item.
    if (eWardSellerMode->currentIndex() < 0)
        return;
    TMVars::ShowHelpText(PrizeRulesText(settings()));
}

void TSalePrize_F::btnSetPercentClick() {
    // The dialog is told whether the mode is by sales.
    TSetPercent_F dialog(settings().mode == RewardMode::BySales, this);
    dialog.showModal();
    // Only after a confirmed dialog, and with seller text present, are the columns and rows
    // rebuilt from the settings read afresh.
    if (!dialog.confirmed() || eCo_Seller->text().isEmpty())
        return;
    SetGridColumns();
    LoadPrizeLines();
}

void TSalePrize_F::toggleFixed() {
    grid::StringGrid* g = StringGrid1;
    const int r = g->row();
    // Only a data row's fixed-amount cell toggles; header and totals rows are left alone.
    if (g->col() != pcIsFix || r < 2 || r >= totalsRow())
        return;
    // Y becomes empty and anything else becomes Y; the recompute then makes the commission follow
    // the flag.
    g->setCell(pcIsFix, r, g->cell(pcIsFix, r).trimmed().toUpper() == QLatin1String("Y") ? QString() : "Y");
    CacuPrizeSum();
}

void TSalePrize_F::enterInGrid() {
    grid::StringGrid* g = StringGrid1;
    const int r = g->row();
    const int c = g->col();
    if (c == pcGiveDate) {
        QString date = g->cell(c, r).trimmed();
        // Enter on an empty give date fills in the login date.
        if (date.isEmpty()) {
            g->setCell(c, r, TMVars::state().LoginDateText);
        } else {
            // An incomplete or invalid date shows the error and leaves the cursor in the cell.
            if (!TMVars::CompleteDateText(date)) {
                TMVars::ShowError(TMVars::DateErrorText);
                return;
            }
            QString kept;
            TDBVar::KeepValidDateText(date, kept);
            g->setCell(c, r, kept);
        }
        g->moveCurrent(c + 1, r);
        return;
    }
    // Enter skips the computed net after the penalty and the computed cash after the deposit back.
    // From the remark it goes to the next row's award, or stays put on the last row.
    if (c == pcForfeit)
        g->moveCurrent(pcBackAmt, r);
    else if (c == pcBackAmt)
        g->moveCurrent(pcSellerSign, r);
    else if (c == pcRemark)
        g->moveCurrent(pcAward, r + 1 < totalsRow() ? r + 1 : r);
    else
        g->moveCurrent(c + 1, r);
}

bool TSalePrize_F::eventFilter(QObject* watched, QEvent* event) {
    // A double-click on the grid while the current column is the fixed-amount one toggles Y, and
    // the event is not passed on.
    if (event->type() == QEvent::MouseButtonDblClick && watched == StringGrid1->viewport() &&
        StringGrid1->col() == pcIsFix) {
        ui::guarded([this] { toggleFixed(); });
        return true;
    }
    return BillEntryForm::eventFilter(watched, event);
}

bool TSalePrize_F::closeQuery() {
    // The form closes without asking when nothing can be saved, the save button is hidden, or the
    // seller edit is empty.
    if (!btnOK->isEnabled() || btnOK->isHidden() || eCo_Seller->text().isEmpty())
        return true;
    switch (TMVars::AskYesNoCancel(QStringLiteral("数据尚未保存，要保存吗？"))) {
    case ui::AnswerYes:
        // Yes saves and keeps the form open, since a save resets the grid rather than closing. No
        // closes and clears BillSaved. Cancel keeps the form open.
        btnOKClick();
        return false;
    case ui::AnswerNo:
        TDBVar::BillSaved = false;
        return true;
    default:
        return false;
    }
}

void TSalePrize_F::closeEvent(QCloseEvent* event) {
    BillEntryForm::closeEvent(event);
    // The mode is remembered only when the close went through.
    if (event->isAccepted())
        TMVars::WriteLineToFile(QString::number(rewardModeIndex_), TMVars::EmdPath(modeKey));
}

void TSalePrize_F::keyPressEvent(QKeyEvent* event) {
    // F5 saves, the same as the save button, whenever saving is enabled.
    if (event->key() == Qt::Key_F5 && btnOK->isEnabled()) {
        btnOKClick();
        return;
    }
    BillEntryForm::keyPressEvent(event);
}
