/*
 * Opening balances entry with two tabs, receivables for clients and payables for suppliers, each a
 * Page holding its own buttons, grid and total edits. A page starts idle; 所有客户/所有供应商 or 按类别 run
 * startFill, which sets Mode to 'Y' and calls LoadOpening to put every partner's opening row in
 * the grid. The user edits due, paid and remark while CacuOpeningSum keeps the owed column and the
 * totals current. Saving runs CheckOpening, then finance::SaveOpening with gridRows, then
 * backToIdle, which sets Mode back to '0'. page.further carries each saved row's further numbers
 * from the load to the save.
 */
#include "finance/IniAmt/IniAmt.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/ColumnWidths.h"
#include "core/grids/EntryGridEvents.h"
#include "core/grids/GridRows.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "core/workstation/TextFiles.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QColor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QTabWidget>
#include <QVBoxLayout>

using finance::OpeningRow;
using TMVars::Money;

namespace {

// Blank row count of a grid while its page is idle.
constexpr int idleRows = 16;

// The tab's money format: plain on the receivables, grouped on the payables.
QString shownAmount(const finance::OpeningSide& side, Money amount) {
    return side.client ? amount.shown() : amount.shownGrouped();
}

// A row counts only with both a code and a name; the code is trimmed, the name is not.
bool listedRow(const grid::StringGrid* g, int row) {
    return !g->cell(finance::oaCode, row).trimmed().isEmpty() && !g->cell(finance::oaName, row).isEmpty();
}

} // namespace

// Both pages are built before binding, and both are disabled and put in the idle state at the end,
// so neither grid can be edited until a fill starts.
TIniAmt_F::TIniAmt_F(const QString& instanceName, QWidget* parent) : BillEntryForm(instanceName, parent) {
    resize(800, 560);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    pOprHint = new QLabel(this);
    pOprHint->setObjectName("pOprHint");
    pOprHint->setFixedHeight(22);
    pOprHint->setAlignment(Qt::AlignCenter);
    whole->addWidget(pOprHint);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    whole->addWidget(PageControl1, 1);
    buildPage(receivables, finance::ClientOpeningSide(), QString());
    // The "2" suffix gives every payables widget its own object name, e.g. btnOK2; the receivables
    // widgets keep the base names.
    buildPage(payables, finance::SupplierOpeningSide(), QStringLiteral("2"));
    PageControl1->addTab(receivables.sheet, QStringLiteral(" 应收款 "));
    PageControl1->addTab(payables.sheet, QStringLiteral(" 应付款 "));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QAction* widths = PopupMenu1->addAction(QStringLiteral("设置列宽"));
    widths->setObjectName("NSetColWidth");
    connect(widths, &QAction::triggered, this, [this] { ui::guarded([this] { NSetColWidthClick(); }); });

    bindPage(receivables);
    bindPage(payables);
    TMVars::InitFormControls(this);
    setWindowTitle(TMVars::state().PendingCaption.isEmpty() ? QStringLiteral("期初建帐")
                                                            : TMVars::state().PendingCaption);
    SetGridColumns();
    for (Page* page : {&receivables, &payables}) {
        TMVars::DisableEditControls(page->sheet, true, 0);
        SetFillState(*page, true);
    }
    // 按类别 on payables shows only when UseSupplyType is "Y"; on receivables it always shows.
    payables.btnAddBig->setVisible(TSysPara.UseSupplyType == QLatin1String("Y"));
    PageControl1->setCurrentIndex(0);
}

// Creates one tab's widgets and stores them in page; side supplies the client/supplier wording.
void TIniAmt_F::buildPage(Page& page, const finance::OpeningSide& side, const QString& suffix) {
    page.side = &side;
    page.sheet = new QWidget(this);
    page.sheet->setObjectName("TabSheet" + QString(suffix.isEmpty() ? "1" : "2"));
    QFrame* tools = nullptr;
    QVBoxLayout* column = ui::columnWithToolPanel(page.sheet, tools);
    tools->setObjectName("pTools" + suffix);
    // Appends the page suffix to a base name: "btnOK" with suffix "2" becomes "btnOK2".
    const auto name = [&suffix](const char* base) { return QByteArray(base) + suffix.toLatin1(); };
    const QByteArray nAddBat = name("btnAddBat"), nAddBig = name("btnAddBig"), nOK = name("btnOK"),
                     nCancel = name("btnCancel"), nQry = name("btnQry"), nExit = name("btnExit"),
                     nLoc = name("btnLoc"), nCount = name("lCount"), nType = name("lType"),
                     nMan = name("eChk_Man"), nManLabel = name("lChk_Man"), nDue = name("eDue_Sum"),
                     nPaid = name("ePaid_Sum"), nOwed = name("eOwed_Sum"), nDueLabel = name("lDue_Sum"),
                     nPaidLabel = name("lPaid_Sum"), nOwedLabel = name("lOwed_Sum");
    ui::place(tools,
              {
                  {nAddBat.constData(),
                   ui::make<TSMBitBtn>(page.btnAddBat),
                   side.client ? "所有客户&B" : "所有供应商&B",
                   {4, 5, 90, 25}},
                  {nAddBig.constData(), ui::make<TSMBitBtn>(page.btnAddBig), "按类别&D", {96, 5, 70, 25}},
                  {nOK.constData(), ui::make<TSMBitBtn>(page.btnOK), "保存&S", {168, 5, 60, 25}},
                  {nCancel.constData(), ui::make<TSMBitBtn>(page.btnCancel), "取消&C", {230, 5, 60, 25}},
                  {nQry.constData(), ui::make<TSMBitBtn>(page.btnQry), "查询/修改&Q", {292, 5, 84, 25}},
                  {nExit.constData(), ui::make<TSMBitBtn>(page.btnExit), "返回&X", {378, 5, 60, 25}},
              });

    auto* top = new QFrame(page.sheet);
    top->setFixedHeight(30);
    ui::place(top, {
                       {nCount.constData(), ui::make<QLabel>(page.lCount), {}, {8, 7, 120, 17}},
                       {nType.constData(), ui::make<QLabel>(page.lType), {}, {140, 7, 260, 17}},
                       {nLoc.constData(), ui::make<TSMBitBtn>(page.btnLoc), "定位行&G", {410, 3, 70, 24}},
                   });
    page.btnLoc->setToolTip("通过输入简码，可快速定位到某一明细行");
    column->addWidget(top);

    page.grid = new grid::StringGrid(page.sheet);
    page.grid->setObjectName("StringGrid" + QString(suffix.isEmpty() ? "1" : "2"));
    page.grid->editing = true;
    page.grid->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(page.grid, 1);

    auto* bottom = new QFrame(page.sheet);
    bottom->setFixedHeight(32);
    QLabel *lMan = nullptr, *lDue = nullptr, *lPaid = nullptr, *lOwed = nullptr;
    ui::place(bottom, {
                          {nManLabel.constData(), ui::make<QLabel>(lMan), "经手人", {8, 8, 40, 17}},
                          {nMan.constData(), ui::make<TComboSMEdit>(page.eChk_Man), {}, {50, 4, 96, 22}},
                          {nDueLabel.constData(),
                           ui::make<QLabel>(lDue),
                           side.client ? "应收款总计" : "应付款总计",
                           {156, 8, 64, 17}},
                          {nDue.constData(), ui::make<TSMEdit>(page.eDue), {}, {222, 4, 110, 22}},
                          {nPaidLabel.constData(),
                           ui::make<QLabel>(lPaid),
                           side.client ? "实收款总计" : "实付款总计",
                           {342, 8, 64, 17}},
                          {nPaid.constData(), ui::make<TSMEdit>(page.ePaid), {}, {408, 4, 110, 22}},
                          {nOwedLabel.constData(),
                           ui::make<QLabel>(lOwed),
                           side.client ? "欠款总计" : "债务总计",
                           {528, 8, 54, 17}},
                          {nOwed.constData(), ui::make<TSMEdit>(page.eOwed), {}, {584, 4, 110, 22}},
                      });
    page.eChk_Man->MaxLength = 20;
    // The three totals are written only by CacuOpeningSum, so the user cannot type in them.
    for (TSMEdit* sum : {page.eDue, page.ePaid, page.eOwed}) {
        sum->setReadOnly(true);
        sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::setTag(sum, 1);
    }
    column->addWidget(bottom);

    // Only the buttons and the totals receive tag 1; the grid and the handler edit do not.
    for (QObject* kept :
         std::initializer_list<QObject*>{page.btnAddBat, page.btnAddBig, page.btnOK, page.btnCancel,
                                         page.btnQry, page.btnExit, page.btnLoc})
        ui::setTag(kept, 1);
}

// Pages are members of the form, so the pointer p captured by each handler stays valid for the
// form's lifetime.
void TIniAmt_F::bindPage(Page& page) {
    Page* p = &page;
    const auto click = [this](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { handler(); }); });
    };
    click(p->btnAddBat, [this, p] { btnAddBatClick(*p); });
    click(p->btnAddBig, [this, p] { btnAddBigClick(*p); });
    click(p->btnOK, [this, p] { btnOKClick(*p); });
    click(p->btnCancel, [this, p] { btnCancelClick(*p); });
    click(p->btnLoc, [this, p] { btnLocClick(*p); });
    // Opens the other receipts or other payments query restricted to type 0.
    click(p->btnQry, [this, p] {
        if (p->side->client)
            TDBVar::OpenOtherReceiptsQuery(QStringLiteral(" and EarnType_ID=0 "), this);
        else
            TDBVar::OpenOtherPaymentsQuery(QStringLiteral(" and PayType_ID=0 "), this);
    });
    connect(p->btnExit, &QPushButton::clicked, this, [this] { close(); });
    // The current handler text is stored in the history first, so it appears among the choices
    // offered.
    p->eChk_Man->OnBtnClick = [p] {
        TDBVar::SaveEditHistory(p->eChk_Man);
        TDBVar::PickEditHistory(p->eChk_Man);
    };

    grid::StringGrid* g = p->grid;
    connect(g, &QWidget::customContextMenuRequested, this,
            [this, g](const QPoint& at) { PopupMenu1->popup(g->mapToGlobal(at)); });
    // Only the due, paid and remark cells can be entered; code, name and owed stay read-only.
    g->OnSelectCell = [](int c, int, bool& canSelect) {
        canSelect = c == finance::oaDue || c == finance::oaPaid || c == finance::oaRemark;
    };
    // Keys in column 0 or a hidden column are dropped, Enter moves the cursor, and the two amount
    // columns accept only digits, '.' and backspace.
    g->OnKeyPress = [this, p](QChar& key) {
        grid::StringGrid* grid = p->grid;
        const int c = grid->col();
        if (c == 0 || grid->colWidth(c) < 0) {
            key = QChar();
            return;
        }
        if (key == QChar('\r')) {
            key = QChar();
            enterInGrid(*p);
            return;
        }
        if ((c == finance::oaDue || c == finance::oaPaid) && !key.isDigit() && key != '.' && key != '\b')
            key = QChar();
    };
    // Every key release recomputes the owed column and the totals.
    g->OnKeyUp = [this, p](int&, Qt::KeyboardModifiers) { CacuOpeningSum(*p); };
    g->OnRowMoved = [p](int, int) { TMVars::NumberGridRows(p->grid); };
    // The first edit in the grid makes save and locate available.
    TMVars::WatchEntryGrid(g, this,
                           {[p] {
                                p->btnOK->setEnabled(true);
                                p->btnLoc->setEnabled(true);
                            },
                            {},
                            {}});
    const bool client = p->side->client;
    // Colours swap between sides: name and paid are blue for clients and green for suppliers, due
    // the other way round, owed always red.
    g->OnDrawCell = [g, client](QPainter& painter, int c, int row, const QRect& rect, grid::CellState state) {
        QColor pen = Qt::black;
        const QColor blue(0, 0, 255), green(0, 128, 0);
        if (c == finance::oaName || c == finance::oaPaid)
            pen = client ? blue : green;
        else if (c == finance::oaDue)
            pen = client ? green : blue;
        else if (c == finance::oaOwed)
            pen = Qt::red;
        // Header and number column centred (2), due to owed right-aligned (1), the rest left (0).
        const int alignment = row == 0 || c == 0 ? 2 : (c >= finance::oaDue && c <= finance::oaOwed ? 1 : 0);
        const bool current = g->col() == c && g->row() == row && g->hasFocus();
        TMVars::DrawEntryGridCell(painter, g, c, row, rect, state.fixed, current, pen, alignment);
    };
}

QString TIniAmt_F::unitId() const {
    return TDBVar::state().CurComUnit_ID;
}

// Tab index 1 is payables; any other index is treated as receivables.
TIniAmt_F::Page& TIniAmt_F::activePage() {
    return PageControl1->currentIndex() == 1 ? payables : receivables;
}

// Sets titles and built-in widths on both grids, then overrides code to remark with stored widths.
// The list holds six entries per page, receivables first, so entry 7 goes to payables' column
// oaCode + 1. The saved-number column gets width -1 and stays out of the stored list.
void TIniAmt_F::SetGridColumns() {
    QList<TDBVar::EntryColumn> widths;
    for (Page* page : {&receivables, &payables}) {
        grid::StringGrid* g = page->grid;
        g->setColCount(finance::oaColumnCount);
        g->setFixedCols(1);
        g->setFixedRows(1);
        TMVars::ResetStringGridRows(g, idleRows);
        for (int c = 0; c < finance::oaColumnCount; ++c)
            g->setCell(c, 0, page->side->titles.value(c));
        const int designed[] = {28, 90, 200, 90, 90, 90, 160};
        for (int c = 0; c < finance::oaSavedNo; ++c)
            g->setColWidth(c, designed[c]);
        g->setColWidth(finance::oaSavedNo, -1);
        TMVars::NumberGridRows(g);
        for (int c = finance::oaCode; c <= finance::oaRemark; ++c)
            widths << TDBVar::EntryColumn{page->side->widthKeys.value(c - 1).mid(1), g->colWidth(c)};
    }
    TDBVar::LoadColumnWidths(QStringLiteral("InAmt"), widths);
    for (int i = 0; i < widths.size(); ++i) {
        Page& page = i < 6 ? receivables : payables;
        page.grid->setColWidth(finance::oaCode + i % 6, widths[i].width);
    }
}

// Stores the current widths under the same keys and order that SetGridColumns reads back.
void TIniAmt_F::NSetColWidthClick() {
    QList<TDBVar::EntryColumn> widths;
    for (Page* page : {&receivables, &payables})
        for (int c = finance::oaCode; c <= finance::oaRemark; ++c)
            widths << TDBVar::EntryColumn{page->side->widthKeys.value(c - 1).mid(1), page->grid->colWidth(c)};
    TDBVar::SaveColumnWidths(QStringLiteral("InAmt"), widths);
}

// Going idle turns the add buttons on and the grid, save and locate off; leaving idle only swaps
// the add buttons and the grid, and the caller enables the rest.
void TIniAmt_F::SetFillState(Page& page, bool idle) {
    page.btnAddBat->setEnabled(idle);
    page.btnAddBig->setEnabled(idle);
    page.grid->setEnabled(!idle);
    if (idle) {
        page.btnOK->setEnabled(false);
        page.btnLoc->setEnabled(false);
        page.lType->hide();
    }
}

void TIniAmt_F::btnAddBatClick(Page& page) {
    // Right BF guards the receivables fill, BE the payables fill.
    if (!TDBVar::CheckRight(page.side->client ? QStringLiteral("BF") : QStringLiteral("BE")))
        return;
    page.lType->hide();
    startFill(page, page.side->client ? QStringLiteral("所有客户") : QStringLiteral("所有供应商"), QString());
}

void TIniAmt_F::btnAddBigClick(Page& page) {
    if (!TDBVar::CheckRight(page.side->client ? QStringLiteral("BF") : QStringLiteral("BE")))
        return;
    if (page.side->client)
        TDBVar::PickClientType(QString(), QString());
    else
        TDBVar::PickSupplyType(QString(), QString());
    // An empty code means the type pick was cancelled, and the page stays idle.
    if (TCodeResult.crFields[0].isEmpty())
        return;
    // Field 1 holds the picked type's name; only clients get a caption in front of it.
    page.lType->setText((page.side->client ? QStringLiteral("客户类别：") : QString()) +
                        TCodeResult.crFields[1]);
    page.lType->show();
    startFill(page, page.side->client ? QStringLiteral("按客户类别") : QStringLiteral("按供应商类别"),
              finance::OpeningTypeCondition(*page.side, TCodeResult.crFields[0]));
}

// The handler starts from the first line of the stored Chk_Man file, and the grid gets focus
// before loading.
void TIniAmt_F::startFill(Page& page, const QString& hint, const QString& condition) {
    pOprHint->setText(hint);
    Mode = QChar('Y');
    TMVars::EnableEditControls(page.sheet, false, 0);
    page.eChk_Man->setText(TMVars::ReadFirstLine(TMVars::EmdPath(QStringLiteral("Chk_Man"))));
    page.btnAddBat->setEnabled(false);
    page.btnAddBig->setEnabled(false);
    page.grid->setEnabled(true);
    page.grid->setFocus();
    LoadOpening(page, condition);
}

// Replaces the grid with the partners' opening rows. A failed read reports the SQL and leaves the
// page as it was; an empty result returns the page to idle with a message for all partners or for
// the chosen type. The bar goes from 10 to 100: with four rows it passes 32, 55, 77 and 100.
void TIniAmt_F::LoadOpening(Page& page, const QString& condition) {
    grid::StringGrid* g = page.grid;
    page.further.clear();
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    TMVars::ResetStringGridRows(g, idleRows);
    QString failedSql, error;
    const auto rows = finance::ReadOpeningRows(*page.side, unitId(), condition, {}, &failedSql, &error);
    if (!rows) {
        TDBVar::HideProgress();
        TMVars::ReportSqlError(failedSql, error);
        return;
    }
    if (rows->isEmpty()) {
        TDBVar::HideProgress();
        SetFillState(page, true);
        TMVars::DisableEditControls(page.sheet, true, 0);
        TMVars::ShowInfo(condition.isEmpty() ? page.side->noPartners : page.side->noPartnersOfType);
        return;
    }
    g->setRowCount(int(rows->size()) + 1);
    int r = 1;
    for (const OpeningRow& row : *rows) {
        g->setCell(finance::oaCode, r, row.code);
        g->setCell(finance::oaName, r, row.name);
        // The saved number goes into the hidden column only for rows that saved() marks as already
        // saved.
        g->setCell(finance::oaSavedNo, r, row.saved() ? QString::number(row.savedNo) : QString());
        g->setCell(finance::oaDue, r, shownAmount(*page.side, row.due));
        g->setCell(finance::oaPaid, r, shownAmount(*page.side, row.paid));
        g->setCell(finance::oaRemark, r, row.remark);
        // Further numbers are keyed by the saved number so gridRows can attach them again when
        // saving.
        if (!row.furtherNos.isEmpty())
            page.further.insert(row.savedNo, row.furtherNos);
        TDBVar::SetProgressPosition(r * 90 / int(rows->size()) + 10);
        ++r;
    }
    TMVars::NumberGridRows(g);
    // The cursor starts on the first row's due cell.
    g->moveCurrent(finance::oaDue, 1);
    page.lCount->setText("共计：" + QString::number(rows->size()) + " 行");
    CacuOpeningSum(page);
}

// Recomputes owed for each listed row and the three totals. A due of just "-" stops quietly, while
// an unparsable or out-of-limit due warns; in both cases the totals keep their old text and false
// is returned. An empty due is checked as "0".
bool TIniAmt_F::CacuOpeningSum(Page& page) {
    grid::StringGrid* g = page.grid;
    QList<OpeningRow> rows;
    for (int r = 1; r < g->rowCount(); ++r) {
        if (!listedRow(g, r))
            continue;
        const QString due = g->cell(finance::oaDue, r).trimmed();
        if (due == "-")
            return false;
        if (!Money::parse(due) || !TMVars::NumberWithinLimit(due.isEmpty() ? QStringLiteral("0") : due)) {
            TMVars::ShowWarning(page.side->dueError);
            return false;
        }
        OpeningRow row;
        row.code = g->cell(finance::oaCode, r);
        row.name = g->cell(finance::oaName, r);
        row.due = Money::fromText(due);
        // Paid is read without the checks applied to due.
        row.paid = Money::fromText(g->cell(finance::oaPaid, r));
        g->setCell(finance::oaOwed, r, shownAmount(*page.side, row.owed()));
        rows << row;
    }
    const finance::OpeningTotals t = finance::OpeningTotalsOf(rows);
    page.eDue->setText(shownAmount(*page.side, t.due));
    page.ePaid->setText(shownAmount(*page.side, t.paid));
    page.eOwed->setText(shownAmount(*page.side, t.owed));
    return true;
}

// Returns true when the save must not go on, after moving the cursor to the cause. An empty first
// code means nothing was loaded. Rows without a name are skipped; due and paid must parse and stay
// within limit, then all three amounts are normalised.
bool TIniAmt_F::CheckOpening(Page& page) {
    grid::StringGrid* g = page.grid;
    if (g->cell(finance::oaCode, 1).trimmed().isEmpty()) {
        g->moveCurrent(finance::oaCode, 1);
        TMVars::ShowWarning(page.side->pickPartner);
        return true;
    }
    if (page.eChk_Man->text().trimmed().isEmpty())
        page.eChk_Man->setText(TsOperator.Operator_Name);
    for (int r = 1; r < g->rowCount(); ++r) {
        if (g->cell(finance::oaName, r).isEmpty())
            continue;
        const struct {
            int column;
            QString warning;
        } amounts[] = {{finance::oaDue, page.side->dueError}, {finance::oaPaid, page.side->paidError}};
        for (const auto& a : amounts) {
            const QString text = g->cell(a.column, r).trimmed();
            if (text.isEmpty())
                continue;
            if (!Money::parse(text) || !TMVars::NumberWithinLimit(text)) {
                g->moveCurrent(a.column, r);
                TMVars::ShowWarning(a.warning);
                return true;
            }
        }
        for (int c : {finance::oaDue, finance::oaPaid, finance::oaOwed})
            g->setCell(c, r, TMVars::NormalizeNumberText(g->cell(c, r)));
        // Remark length is checked only while the remark column is visible.
        if (g->colWidth(finance::oaRemark) >= 0 &&
            g->cell(finance::oaRemark, r).size() > finance::OpeningRemarkLength) {
            g->moveCurrent(finance::oaRemark, r);
            TMVars::ShowWarning(finance::OpeningRemarkTooLongText);
            return true;
        }
    }
    const QList<OpeningRow> rows = gridRows(page);
    // Each duplicate is asked about in turn; pair.first is a 1-based grid row, hence the -1 into
    // rows. Any answer other than yes stops the save on that row's code.
    for (const finance::OpeningDuplicate& pair : finance::OpeningDuplicates(rows)) {
        const QString question =
            finance::OpeningDuplicateQuestion(*page.side, pair, rows.value(pair.first - 1).name);
        if (TMVars::AskWarningYesNo(question) != ui::AnswerYes) {
            g->moveCurrent(finance::oaCode, pair.first);
            g->setFocus();
            return true;
        }
    }
    return false;
}

// Returns every grid row below the header, blank ones included; an empty saved number reads as 0.
QList<OpeningRow> TIniAmt_F::gridRows(const Page& page) const {
    const grid::StringGrid* g = page.grid;
    QList<OpeningRow> rows;
    for (int r = 1; r < g->rowCount(); ++r) {
        OpeningRow row;
        row.code = g->cell(finance::oaCode, r).trimmed();
        row.name = g->cell(finance::oaName, r);
        row.due = Money::fromText(g->cell(finance::oaDue, r));
        row.paid = Money::fromText(g->cell(finance::oaPaid, r));
        row.remark = g->cell(finance::oaRemark, r);
        row.savedNo = g->cell(finance::oaSavedNo, r).trimmed().toInt();
        if (row.saved())
            row.furtherNos = page.further.value(row.savedNo);
        rows << row;
    }
    return rows;
}

// The button is re-enabled only when the check refuses; a successful save resets the page through
// backToIdle.
void TIniAmt_F::btnOKClick(Page& page) {
    if (!page.btnOK->isEnabled())
        return;
    page.btnOK->setEnabled(false);
    if (CheckOpening(page)) {
        page.btnOK->setEnabled(true);
        return;
    }
    // The bar moves before the save: nothing may paint while the unit's
    // lock is held.
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    finance::OpeningSave save;
    save.side = page.side;
    save.unit = unitId();
    save.handler = page.eChk_Man->text().trimmed();
    save.operatorName = TsOperator.Operator_Name;
    save.workDate = TMVars::state().LoginDateText;
    save.entryDate = TMVars::state().ServerDateText;
    save.rows = gridRows(page);
    TDBVar::BillSaveRefusal refusal;
    if (!finance::SaveOpening(save, &refusal))
        return;
    saveSucceeded();
    TDBVar::SaveEditHistory(page.eChk_Man);
    backToIdle(page);
}

// Clears the grid and the further numbers and sets Mode back to '0', so a later fill starts fresh.
void TIniAmt_F::backToIdle(Page& page) {
    TMVars::ResetStringGridRows(page.grid, idleRows);
    page.further.clear();
    TMVars::DisableEditControls(page.sheet, true, 0);
    SetFillState(page, true);
    pOprHint->clear();
    Mode = QChar('0');
}

void TIniAmt_F::btnCancelClick(Page& page) {
    // Only the receivables page asks before dropping unsaved edits, and only while save is
    // enabled; a true answer from AskKeepEditing keeps editing.
    if (page.side->client && page.btnOK->isEnabled() && TMVars::AskKeepEditing(Mode))
        return;
    cancelPressed();
    TDBVar::SaveEditHistory(page.eChk_Man);
    backToIdle(page);
}

void TIniAmt_F::btnLocClick(Page& page) {
    if (page.side->client)
        TDBVar::PickClient(QString(), QString());
    else
        TDBVar::PickSupplier(QString(), QString());
    // Nothing moves when the pick is cancelled; the function caption is restored either way.
    if (!TCodeResult.crFields[0].isEmpty())
        TMVars::LocateGridRow(TCodeResult.crFields[0], page.grid, finance::oaCode);
    TDBVar::SetFunctionCaption(windowTitle());
}

// Enter walks due, then paid, then remark, then the next row's due; on the last row's remark the
// cursor stays put.
void TIniAmt_F::enterInGrid(Page& page) {
    grid::StringGrid* g = page.grid;
    const int r = g->row();
    switch (g->col()) {
    case finance::oaDue:
        g->moveCurrent(finance::oaPaid, r);
        break;
    case finance::oaPaid:
        g->moveCurrent(finance::oaRemark, r);
        break;
    case finance::oaRemark:
        if (r + 1 < g->rowCount())
            g->moveCurrent(finance::oaDue, r + 1);
        break;
    default:
        if (g->col() + 1 < finance::oaColumnCount)
            g->moveCurrent(g->col() + 1, r);
        break;
    }
}

// Each page with a pending save asks in turn. Yes starts the save and keeps the window open, No
// marks the bill unsaved and moves on to the next page, and any other answer keeps the window
// open.
bool TIniAmt_F::closeQuery() {
    for (Page* page : {&receivables, &payables}) {
        if (!page->btnOK->isEnabled() || page->btnOK->isHidden())
            continue;
        switch (TMVars::AskYesNoCancel(QStringLiteral("数据尚未保存，要保存吗？"))) {
        case ui::AnswerYes:
            btnOKClick(*page);
            return false;
        case ui::AnswerNo:
            TDBVar::BillSaved = false;
            break;
        default:
            return false;
        }
    }
    return true;
}

void TIniAmt_F::keyPressEvent(QKeyEvent* event) {
    // F5 saves the tab in front, and only while its save button is enabled.
    if (event->key() == Qt::Key_F5 && activePage().btnOK->isEnabled()) {
        btnOKClick(activePage());
        return;
    }
    BillEntryForm::keyPressEvent(event);
}
