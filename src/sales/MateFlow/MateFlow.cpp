/*
 * Builds and wires the monthly goods flow entry window: a tool bar, a year and month head, a grid
 * with one row per goods, and a foot that shows the totals. The constructor builds the widgets,
 * connects them, takes the year and month from the login date and lays out the grid, then leaves
 * the form idle with its edit controls disabled. StartEntry begins a new sheet by setting EditMode
 * to 'A'. backToIdle clears the grid and returns the buttons and the hint to idle, which sets
 * EditMode back to '0'. Button and menu handlers run inside ui::guarded, and the grid reaches its
 * StringGrid1… handlers through its callback members.
 */
#include "sales/MateFlow/MateFlow.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/EntryGridEvents.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/text/KeyFilters.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The hint shown while no sheet is being entered; it is the label's first text in buildFace and is
// set again at the end of the constructor.
const QString idleHint = QStringLiteral("录入请点击新建按钮");

// Adds a captioned action to the menu, stores it in the given member pointer and gives it an
// object name; it returns that same action.
QAction* addFlowItem(QMenu* menu, QAction*& member, const char* name, const QString& caption) {
    member = menu->addAction(caption);
    member->setObjectName(QLatin1String(name));
    return member;
}

// Object names of the grid columns, in Column enum order: index 0 is colNo and index 14 is
// colRemark. This list must change together with the enum.
QStringList flowColumnNames() {
    return {"colNo",
            "colClient_ID",
            "colClient_Name",
            "colMaterial_ID",
            "colMaterial_Name",
            "colMaterialUnit_Name",
            "colMaterial_Pattern",
            "colFlow_Dest",
            "colNumOfDate",
            "colFlow_Num",
            "colFlow_Fee",
            "colFlow_Amt",
            "colDuty_Man",
            "colFlow_Status",
            "colRemark"};
}

// One header caption per column, in enum order. ProductKind '5' swaps in hospital wording for the
// destination and fee columns, and the goods word from TSysPara prefixes the goods code and name
// captions.
QStringList flowCaptions() {
    const QString goods = TSysPara.GoodsWord;
    const bool hospital = TSysPara.ProductKind == QLatin1Char('5');
    return {QString(),
            "客户编号",
            "客户名称",
            goods + "编号",
            "  " + goods + "名称  ",
            "单位",
            "  规格  ",
            hospital ? "  医 院  " : "  目的地  ",
            "         日期(数量)         ",
            "   数量   ",
            hospital ? " 临床费 " : "  费用  ",
            "  金额  ",
            "负责人",
            "状态",
            "备注"};
}

} // namespace

// buildFace must run before bindFace because the connections use the member pointers it fills;
// InitFormControls then sees the finished controls.
TMateFlow_F::TMateFlow_F(const QString& instanceName, QWidget* parent) : BillEntryForm(instanceName, parent) {
    buildFace();
    bindFace();
    TMVars::InitFormControls(this);
    StringGrid1->setToolTip("点击右键可弹出菜单");
    // When the login date is invalid, the spin boxes keep the values their ranges clamp to: year
    // 1990 and month 1.
    const QDate working = TMVars::state().LoginDate;
    if (working.isValid()) {
        eYear->setValue(working.year());
        eMonth->setValue(working.month());
    }
    SetFlowGrid();
    // The form starts idle. SetEntryButtons(true) clears pOprHint, so the idle hint is put back
    // afterwards.
    TMVars::DisableEditControls(this, false, 0);
    SetEntryButtons(true);
    pOprHint->setText(idleHint);
}

// ---- components

void TMateFlow_F::buildFace() {
    // The fixed-height bars sit at the top and bottom; the grid is added with stretch factor 1, so
    // it takes all remaining height.
    resize(800, 540);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(40);
    // Each entry has an object name, a widget made into its member pointer, a caption and a
    // rectangle inside the panel. The lines that follow use those pointers directly.
    ui::place(Panel1, {
                          {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {4, 7, 70, 25}},
                          {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {76, 7, 70, 25}},
                          {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {148, 7, 70, 25}},
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {220, 7, 70, 25}},
                          {"pOprHint", ui::make<QLabel>(pOprHint), idleHint, {294, 7, 150, 25}},
                          {"btnQry", ui::make<TSMBitBtn>(btnQry), "查询/修改&F", {448, 7, 90, 25}},
                          {"btnStatus", ui::make<TSMBitBtn>(btnStatus), "更新状态&U", {540, 7, 90, 25}},
                      });
    pOprHint->setFrameShape(QFrame::Panel);
    pOprHint->setFrameShadow(QFrame::Sunken);
    pOprHint->setAlignment(Qt::AlignCenter);
    whole->addWidget(Panel1);

    pHead = new QFrame(this);
    pHead->setObjectName("pHead");
    pHead->setFixedHeight(34);
    ui::place(pHead, {
                         {"lYear", ui::make<QLabel>(lYear), "年度", {6, 9, 30, 17}},
                         {"eYear", ui::make<QSpinBox>(eYear), {}, {38, 5, 64, 22}},
                         {"lMonth", ui::make<QLabel>(lMonth), "月份", {110, 9, 30, 17}},
                         {"eMonth", ui::make<QSpinBox>(eMonth), {}, {142, 5, 48, 22}},
                         {"btnLoc", ui::make<TSMBitBtn>(btnLoc), "定位行&G", {200, 4, 70, 24}},
                         {"btnHelp", ui::make<TSMBitBtn>(btnHelp), "帮助&H", {272, 4, 60, 24}},
                         {"btnInsert", ui::make<TSMBitBtn>(btnInsert), "插入一行&I", {334, 4, 80, 24}},
                         {"btnDelete", ui::make<TSMBitBtn>(btnDelete), "删除一行&R", {416, 4, 80, 24}},
                         {"lSelID", ui::make<QLabel>(lSelID), {}, {500, 9, 290, 17}},
                     });
    // The year and month values taken from the login date in the constructor are clamped into
    // these ranges.
    eYear->setRange(1990, 2200);
    eMonth->setRange(1, 12);
    btnLoc->setToolTip("通过输入简码，可快速定位到某一明细行");
    // Insert and delete stay hidden. Their handlers, the Alt keys, the help text and the popup
    // menu all check isHidden, so those row commands stay unavailable while the buttons are
    // hidden.
    btnInsert->hide();
    btnDelete->hide();
    whole->addWidget(pHead);

    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    whole->addWidget(StringGrid1, 1);

    pFoot = new QFrame(this);
    pFoot->setObjectName("pFoot");
    pFoot->setFixedHeight(34);
    ui::place(pFoot, {
                         {"lNumSum", ui::make<QLabel>(lNumSum), "总数量", {6, 9, 44, 17}},
                         {"eNumSum", ui::make<TSMEdit>(eNumSum), {}, {52, 5, 100, 22}},
                         {"lSum_Amt", ui::make<QLabel>(lSum_Amt), "金额合计", {164, 9, 56, 17}},
                         {"eSum_Amt", ui::make<TSMEdit>(eSum_Amt), {}, {222, 5, 120, 22}},
                     });
    // The totals are shown only; CacuFlowSum writes them.
    for (TSMEdit* total : {eNumSum, eSum_Amt}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    whole->addWidget(pFoot);

    PopupMenu1 = new TSMPopupMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // The context menu mirrors the head buttons: locate, an insert submenu with before and after,
    // and delete. PopupMenu1Popup hides an item whose button is hidden or disabled.
    addFlowItem(PopupMenu1, NLoc, "NLoc", "定位行&G");
    NInsert = PopupMenu1->addMenu("插入一行&I");
    NInsert->setObjectName("NInsert");
    addFlowItem(NInsert, NInsertBefore, "NInsertBefore", "前插一行");
    addFlowItem(NInsert, NInsertAfter, "NInsertAfter", "后插一行");
    addFlowItem(PopupMenu1, NDelete, "NDelete", "删除一行&R");

    // The tool bar and the totals are no entry fields.
    for (QObject* kept : std::initializer_list<QObject*>{btnAdd, btnCancel, btnExit, btnOK, pOprHint, btnQry,
                                                         btnStatus, btnLoc, btnHelp, btnInsert, btnDelete})
        ui::setTag(kept, 1);
}

void TMateFlow_F::bindFace() {
    // Both helpers wrap a member handler so that every click or trigger runs inside ui::guarded.
    const auto click = [this](QPushButton* button, void (TMateFlow_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    const auto command = [this](QAction* action, void (TMateFlow_F::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    click(btnAdd, &TMateFlow_F::btnAddClick);
    click(btnOK, &TMateFlow_F::btnOKClick);
    click(btnCancel, &TMateFlow_F::btnCancelClick);
    click(btnStatus, &TMateFlow_F::btnStatusClick);
    click(btnHelp, &TMateFlow_F::btnHelpClick);
    click(btnLoc, &TMateFlow_F::btnLocClick);
    click(btnDelete, &TMateFlow_F::btnDeleteClick);
    // Insert does not run a command; it opens the before and after submenu just below the button.
    connect(btnInsert, &QPushButton::clicked, this,
            [this] { NInsert->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height()))); });
    // Exit goes through close(), so closeQuery can still keep the window open.
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
    connect(btnQry, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { TDBVar::OpenGoodsFlowQuery(this); }); });
    command(NLoc, &TMateFlow_F::btnLocClick);
    command(NInsertBefore, &TMateFlow_F::NInsertBeforeClick);
    command(NInsertAfter, &TMateFlow_F::NInsertAfterClick);
    command(NDelete, &TMateFlow_F::btnDeleteClick);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { ui::guarded([this] { PopupMenu1Popup(); }); });

    // Enter moves from year to month, then from month to the grid's first data cell (column 1, row
    // 1).
    TMVars::OnEnterKey(eYear, [this] { eMonth->setFocus(); });
    TMVars::OnEnterKey(eMonth, [this] {
        StringGrid1->setFocus();
        StringGrid1->moveCurrent(1, 1);
    });

    grid::StringGrid* g = StringGrid1;
    // OnDrawCell reduces the cell state to two flags: fixed, and current while the grid has focus.
    g->OnSelectCell = [this](int c, int row, bool& canSelect) { StringGrid1SelectCell(c, row, canSelect); };
    g->OnKeyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
    g->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { StringGrid1KeyDown(key, modifiers); };
    g->OnKeyUp = [this](int&, Qt::KeyboardModifiers) { StringGrid1KeyUp(); };
    // Rows are renumbered after a drag so that colNo stays 1, 2, 3…
    g->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    g->OnDrawCell = [this](QPainter& painter, int c, int row, const QRect& rect, grid::CellState state) {
        StringGrid1DrawCell(painter, c, row, rect, state.fixed, state.current && state.focused);
    };
    // Only the enter handler is given here; the two other slots stay empty.
    TMVars::WatchEntryGrid(g, this, {[this] { StringGrid1Enter(); }, {}, {}});
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->mapToGlobal(at)); });
}

// Lays out 15 columns and 16 rows, with the first row and column fixed; editing and row dragging
// are on.
void TMateFlow_F::SetFlowGrid() {
    grid::StringGrid* g = StringGrid1;
    g->setColCount(ColumnCount);
    g->setRowCount(16);
    g->setFixedCols(1);
    g->setFixedRows(1);
    g->editing = true;
    g->rowMoving = true;
    g->setDefaultRowHeight(21);
    setGridColumnNames("StringGrid1", flowColumnNames(), QStringList(ColumnCount, QString()));
    const QStringList captions = flowCaptions();
    for (int c = 0; c < ColumnCount; ++c)
        g->setCell(c, 0, captions[c]);
    // A width of -1 hides the client and goods code columns; StringGrid1KeyPress swallows keys for
    // any column with a negative width.
    g->setColWidth(colClient_ID, -1);
    g->setColWidth(colMaterial_ID, -1);
    TDBVar::FitStringGridColumns(g);
    TMVars::NumberGridRows(g);
}

// ---- the window

bool TMateFlow_F::browsing() const {
    // Browse mode is known only from the window caption, not from EditMode.
    return windowTitle().contains(QStringLiteral("浏览"));
}

// F5 triggers save when PressSaveOnF5 handles the key; every other key goes to the base form.
void TMateFlow_F::keyPressEvent(QKeyEvent* event) {
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    BillEntryForm::keyPressEvent(event);
}

// No question is asked when save is disabled or hidden. Yes clicks save but keeps the window open,
// since btnOKClick closes it itself after a saved sheet.
bool TMateFlow_F::closeQuery() {
    if (!btnOK->isEnabled() || btnOK->isHidden())
        return true;
    switch (TMVars::AskYesNoCancel(QStringLiteral("数据尚未保存，要保存吗？"))) {
    case ui::AnswerYes:
        btnOK->click();
        return false;
    // Cancel is reported only when no status update ran, so the saved flag set by btnStatusClick
    // survives the close.
    case ui::AnswerNo:
        if (!FStatusChanged)
            cancelPressed();
        return true;
    default:
        return false;
    }
}

// An empty hint also means idle, so EditMode becomes '0'.
void TMateFlow_F::SetOprHint(const QString& text) {
    if (text.isEmpty())
        EditMode = QLatin1Char('0');
    pOprHint->setText(text);
}

// With idle false only New is disabled. Save, insert and delete are enabled later by
// StringGrid1Enter, and btnLoc always follows btnOK.
void TMateFlow_F::SetEntryButtons(bool idle) {
    btnAdd->setEnabled(idle);
    lSelID->show();
    lSelID->setText("双击光标所在行选择" + TSysPara.GoodsWord);
    if (idle) {
        for (QPushButton* off : {btnOK, btnInsert, btnDelete})
            off->setEnabled(false);
        pOprHint->clear();
    }
    btnLoc->setEnabled(btnOK->isEnabled());
}

// Focus and the cursor move to row 1's dates cell only when the form is visible.
void TMateFlow_F::StartEntry() {
    EditMode = QLatin1Char('A');
    TMVars::EnableEditControls(this, false, 0);
    if (isVisible()) {
        StringGrid1->setFocus();
        StringGrid1->moveCurrent(colNumOfDate, 1);
    }
    SetEntryButtons(false);
}

// The grid is cleared before it is renumbered, and SetOprHint with empty text sets EditMode to '0'
// last.
void TMateFlow_F::backToIdle() {
    TMVars::DisableEditControls(this, true, 0);
    TMVars::ResetStringGrid(StringGrid1);
    TMVars::NumberGridRows(StringGrid1);
    SetEntryButtons(true);
    SetOprHint(QString());
}
