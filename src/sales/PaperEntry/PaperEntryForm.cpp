/*
 * Builds the shared entry form in code and wires its events. The constructor creates the grid
 * first, lays out the tool panel, header and footer with their menus (buildFace), and connects
 * buttons, menu actions, grid hooks and header edits to the handlers (bindFace). It then applies
 * the system switches and leaves the form idle through SetupGrid, SetIdleState and
 * SetOperationHint. Button, menu and edit handlers run inside ui::guarded, while the grid's hooks
 * are plain lambdas. Cell access by role goes through col(), which gives -1 for a column the kind
 * lacks: cell then returns empty text, setCell writes nothing and columnShown returns false.
 */
#include "sales/PaperEntry/PaperEntryForm.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/EntryGridEvents.h"
#include "core/grids/GridRows.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Tag.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace salesdoc {
namespace {

// The dark blue used for the document number's text.
const QColor numberNavy(0, 0, 128);

// Sets both Text and WindowText, so edits (which paint Text) and labels (which paint WindowText)
// both change colour.
void paintText(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Stores the new action in the form's member through the reference, so each pointer is filled as
// the menu is built. The object name lets the action be found by name.
QAction* addItem(QMenu* menu, QAction*& member, const char* name, const QString& caption) {
    member = menu->addAction(caption);
    member->setObjectName(QLatin1String(name));
    return member;
}

QMenu* addSubMenu(QMenu* menu, const char* name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(QLatin1String(name));
    return sub;
}

// The grid's popup menu and the insert button's drop-down.
void buildMenus(PaperEntryForm* f) {
    f->PopupMenu1 = new TSMPopupMenu(f);
    f->PopupMenu1->setObjectName("PopupMenu1");
    addItem(f->PopupMenu1, f->NSelByType, "NSelByType", "按类别选择");
    addItem(f->PopupMenu1, f->NRemainNum, "NRemainNum", "库存数量");
    QMenu* history = addSubMenu(f->PopupMenu1, "NHis", "历史");
    addItem(history, f->NOutPriceHis, "NOutPriceHis", "报价历史");
    addItem(history, f->NInOutHis, "NInOutHis", "出/入库历史");
    addItem(history, f->NInHis, "NInHis", "入库历史");
    addItem(history, f->NOutHis, "NOutHis", "出库历史");
    f->PopupMenu1->addSeparator()->setObjectName("N1");
    addItem(f->PopupMenu1, f->NLoc, "NLoc", "定位行&G");
    // NInsert is a submenu, so its member is a QMenu and it is assigned directly rather than
    // through addItem.
    f->NInsert = addSubMenu(f->PopupMenu1, "NInsert", "插入一行&I");
    addItem(f->NInsert, f->NInsBefore, "NInsBefore", "前插一行");
    addItem(f->NInsert, f->NInsAfter, "NInsAfter", "后插一行");
    addItem(f->PopupMenu1, f->NDelete, "NDelete", "删除一行&R");
    f->PopupMenu1->addSeparator()->setObjectName("N2");
    addItem(f->PopupMenu1, f->NSetColWidth, "NSetColWidth", "设置列宽");

    f->SMPopupMenuBtn = new TSMPopupMenu(f);
    f->SMPopupMenuBtn->setObjectName("SMPopupMenuBtn");
    addItem(f->SMPopupMenuBtn, f->NInsertBefore, "NInsertBefore", "前插一行");
    addItem(f->SMPopupMenuBtn, f->NInsertAfter, "NInsertAfter", "后插一行");

    // The popup's shortcuts work while the grid has the focus.
    const std::pair<QAction*, QKeySequence> shortcuts[] = {
        {f->NSelByType, QKeySequence(Qt::CTRL | Qt::Key_T)}, {f->NRemainNum, QKeySequence(Qt::Key_F3)}};
    // Each action gets its shortcut, is limited to the grid and its children, and is added to the
    // grid so the key reaches it without the popup open.
    for (const auto& [action, key] : shortcuts) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        f->StringGrid1->addAction(action);
    }
}

} // namespace

PaperEntryForm::PaperEntryForm(Kind kind, const QString& instanceName, QWidget* parent)
    : BillEntryForm(instanceName, parent), kind_(kind) {
    // The grid is created before buildFace, which places it in the layout and adds the menu
    // shortcuts to it.
    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setColCount(ColumnCount(kind_));
    StringGrid1->setRowCount(16);
    // Column names and ini keys are registered per kind before any width is loaded.
    setGridColumnNames("StringGrid1", ColumnNames(kind_), IniKeys(kind_));
    buildFace();
    bindFace();
    // Creation: the switches decide what the header shows, then the grid
    // is built and the form waits idle for New.
    TMVars::InitFormControls(this);
    StringGrid1->setToolTip("点击右键可弹出菜单");
    StringGrid1->setFixedCols(1);
    StringGrid1->setFixedRows(1);
    StringGrid1->setDefaultRowHeight(21);
    StringGrid1->setFont(ui::pixelFont("宋体", 14));
    // The business type shows only with ViewBizType. Enter on the number then skips to the grid
    // when it is hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{loBizType_ID, eoBizType_ID, eoBizType_Name})
        w->setVisible(isOn(TSysPara.ViewBizType));
    NSelByType->setText("按类别选择" + TSysPara.GoodsWord);
    // PF8 hides every client field; btnAddClick later fills in the walk-in client.
    if (isOn(TSysPara.PF8))
        for (QWidget* w :
             std::initializer_list<QWidget*>{lClientType_ID, eClientType_ID, eClientType_Name, lClient_ID2,
                                             eClient_ID2, eClient_Name, mClient_Name})
            w->hide();
    if (isOn(TSysPara.PF6))
        for (QWidget* w : std::initializer_list<QWidget*>{lLeaguer_Card, eLeaguer_Card})
            w->hide();
    OpenedByOpener = 0;
    // The date is set before SetupGrid; eDateChange refreshes the number only when EditMode is
    // 'A'.
    eDate->setDate(TMVars::state().LoginDate);
    SetupGrid();
    cbCacuAgio->setVisible(isOn(TSysPara.OutViewAgio));
    // If this changes the tick, toggled fires, and its handler (bound above) writes the same Y/N
    // back to CacuAgio.
    cbCacuAgio->setChecked(isOn(TSysPara.CacuAgio));
    // The edits are disabled, then the buttons and the hint are put in their idle state, leaving
    // the form waiting for New.
    TMVars::DisableEditControls(this, false, 0);
    SetIdleState(true);
    SetOperationHint(QString());
    // Nothing saved in this window yet: nothing to print.
    if (btnOutPrice)
        btnOutPrice->setEnabled(false);
}

PaperEntryForm::~PaperEntryForm() = default;

// ---- components

void PaperEntryForm::buildFace() {
    // The kind's description supplies the labels, the object-name prefix and the responsible
    // person's control name.
    const PaperKind& k = paperKind();
    const QString prefix = k.prefix;
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(40);
    // Each entry gives an object name, a widget created into its member, a caption and a rectangle
    // inside the panel.
    ui::place(Panel1, {
                          {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {4, 7, 70, 25}},
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {76, 7, 70, 25}},
                          {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {148, 7, 70, 25}},
                          {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {220, 7, 70, 25}},
                          {"btnBill", ui::make<TSMBitBtn>(btnBill), "查询/修改&F", {298, 7, 90, 25}},
                          {"btnCacu", ui::make<TSMBitBtn>(btnCacu), "计算器&V", {390, 7, 76, 25}},
                          {"pOprHint", ui::make<QLabel>(pOprHint), "录入请点击新建按钮", {576, 7, 160, 25}},
                      });
    // The reservation slip gets no print button, so btnOutPrice stays null, and every later use
    // checks for that.
    if (kind_ != Kind::Hold)
        ui::place(Panel1, {{"btnOutPrice",
                            ui::make<TSMBitBtn>(btnOutPrice),
                            kind_ == Kind::Contract ? "打印合同&B" : "打印价目表&B",
                            {468, 7, 100, 25}}});
    pOprHint->setFrameShape(QFrame::Panel);
    pOprHint->setFrameShadow(QFrame::Sunken);
    pOprHint->setAlignment(Qt::AlignCenter);
    paintText(pOprHint, QColor(0, 128, 0));
    whole->addWidget(Panel1);

    pHead = new QFrame(this);
    pHead->setObjectName("pHead");
    pHead->setFixedHeight(88);
    // Object names come from the kind's prefix, e.g. prefix Price gives ePrice_Date, ePrice_No and
    // ePrice_State, which the openers address.
    const QByteArray dateName = ("e" + prefix + "_Date").toLatin1();
    const QByteArray noName = ("e" + prefix + "_No").toLatin1();
    const QByteArray stateName = ("e" + prefix + "_State").toLatin1();
    ui::place(pHead, {
                         {"lDate", ui::make<QLabel>(lDate), k.dateLabel, {6, 8, 56, 17}},
                         {dateName.constData(), ui::make<QDateEdit>(eDate), {}, {64, 5, 100, 22}},
                         {"lLeaguer_Card", ui::make<QLabel>(lLeaguer_Card), "会员卡号", {172, 8, 56, 17}},
                         {"eLeaguer_Card", ui::make<TSMEdit>(eLeaguer_Card), {}, {230, 5, 110, 22}},
                         {"lNo", ui::make<QLabel>(lNo), k.numberLabel, {348, 8, 56, 17}},
                         {noName.constData(), ui::make<TSMEdit>(eNo), {}, {406, 5, 130, 22}},
                         {"cbCacuAgio", ui::make<QCheckBox>(cbCacuAgio), "自动计算折扣", {548, 7, 110, 19}},
                         {stateName.constData(), ui::make<QLabel>(eState), "未出库", {660, 8, 70, 17}},
                         {"lClientType_ID", ui::make<QLabel>(lClientType_ID), "客户类别", {6, 34, 56, 17}},
                         {"eClientType_ID", ui::make<TComboSMEdit>(eClientType_ID), {}, {64, 31, 44, 22}},
                         {"eClientType_Name", ui::make<TSMPanel>(eClientType_Name), {}, {110, 31, 76, 22}},
                         {"lClient_ID2", ui::make<QLabel>(lClient_ID2), "客户", {194, 34, 30, 17}},
                         {"eClient_ID2", ui::make<TComboSMEdit>(eClient_ID2), {}, {226, 31, 100, 22}},
                         {"eClient_Name", ui::make<TSMPanel>(eClient_Name), {}, {328, 31, 212, 22}},
                         {"mClient_Name", ui::make<TComboSMEdit>(mClient_Name), {}, {226, 31, 314, 22}},
                         {"lTotalOut_Agio", ui::make<QLabel>(lTotalOut_Agio), "总体折扣", {548, 34, 56, 17}},
                         {"eTotalOut_Agio", ui::make<TSMEdit>(eTotalOut_Agio), {}, {606, 31, 50, 22}},
                         {"btnAgio", ui::make<TSMBitBtn>(btnAgio), "设置", {658, 30, 44, 24}},
                         {"loBizType_ID", ui::make<QLabel>(loBizType_ID), "业务类型", {710, 34, 56, 17}},
                         {"eoBizType_ID", ui::make<TComboSMEdit>(eoBizType_ID), {}, {768, 31, 50, 22}},
                         {"eoBizType_Name", ui::make<TSMPanel>(eoBizType_Name), {}, {820, 31, 90, 22}},
                         {"lSelID", ui::make<QLabel>(lSelID), "双击选择", {6, 64, 420, 17}},
                         {"btnLoc", ui::make<TSMBitBtn>(btnLoc), "定位行&G", {520, 59, 70, 24}},
                         {"btnInsert", ui::make<TSMBitBtn>(btnInsert), "插入一行&I", {592, 59, 80, 24}},
                         {"btnDelete", ui::make<TSMBitBtn>(btnDelete), "删除一行&R", {674, 59, 80, 24}},
                         {"btnHelp", ui::make<TSMBitBtn>(btnHelp), "帮助&H", {756, 59, 60, 24}},
                     });
    // Only the quotation gets btnHisPrice. For other kinds it stays null, and bindFace's click
    // helper skips it.
    if (kind_ == Kind::Quotation)
        ui::place(pHead,
                  {{"btnHisPrice", ui::make<TSMBitBtn>(btnHisPrice), "历次售价&L", {436, 59, 82, 24}}});
    // The client's history button sits at the right end of the name panel.
    ui::place(eClient_Name, {{"btnBuyHis", ui::make<TSMBitBtn>(btnBuyHis), "客户历史", {146, 1, 64, 20}}});
    whole->addWidget(pHead);

    // Stretch factor 1: the grid takes all spare height, while the three panels have fixed heights
    // of 40, 88 and 62.
    whole->addWidget(StringGrid1, 1);

    pFoot = new QFrame(this);
    pFoot->setObjectName("pFoot");
    pFoot->setFixedHeight(62);
    ui::place(
        pFoot,
        {
            {"lNumSum", ui::make<QLabel>(lNumSum), "数量合计", {6, 8, 56, 17}},
            {"eNumSum", ui::make<TSMEdit>(eNumSum), {}, {64, 5, 80, 22}},
            {"lSum_Amt", ui::make<QLabel>(lSum_Amt), "金额合计", {152, 8, 56, 17}},
            {"eSum_Amt", ui::make<TSMEdit>(eSum_Amt), {}, {210, 5, 110, 22}},
            {"lFitPrice", ui::make<QLabel>(lFitPrice), "优惠合计", {328, 8, 56, 17}},
            {"eFitPrice", ui::make<TSMEdit>(eFitPrice), {}, {386, 5, 100, 22}},
            {"lDuty", ui::make<QLabel>(lDuty), "负责人", {494, 8, 44, 17}},
            {k.dutyControl.toLatin1().constData(), ui::make<TComboSMEdit>(eDuty), {}, {540, 5, 110, 22}},
            {"lRemark", ui::make<QLabel>(lRemark), "说  明", {6, 36, 56, 17}},
            {"eRemark", ui::make<TSMEdit>(eRemark), {}, {64, 33, 586, 22}},
        });
    whole->addWidget(pFoot);

    buildMenus(this);

    eDate->setDisplayFormat("yyyy-MM-dd");
    eLeaguer_Card->MaxLength = 20;
    eClientType_ID->MaxLength = 2;
    // The client type and client codes are read-only, so they change only through their picker
    // buttons.
    eClientType_ID->setReadOnly(true);
    eClient_ID2->MaxLength = 12;
    eClient_ID2->setReadOnly(true);
    mClient_Name->MaxLength = 80;
    mClient_Name->hide();
    eTotalOut_Agio->MaxLength = 6;
    paintText(eTotalOut_Agio, Qt::red);
    // The total discount takes number keys only, up to 6 characters.
    TMVars::SetNumberKeys(eTotalOut_Agio);
    eNo->MaxLength = 15;
    // The number is read-only; btnAddClick and eDateChange fill it with the preview.
    eNo->setReadOnly(true);
    QFont bold = eNo->font();
    bold.setBold(true);
    eNo->setFont(bold);
    paintText(eNo, numberNavy);
    eNo->setColor(QColor(212, 208, 200));
    eoBizType_ID->MaxLength = 5;
    eoBizType_ID->setReadOnly(true);
    paintText(eState, Qt::red);
    eState->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    paintText(lSelID, Qt::red);
    if (btnHisPrice)
        btnHisPrice->setToolTip("历次销售价");
    btnLoc->setToolTip("通过输入简码，可快速定位到某一明细行");
    // The client history button starts hidden.
    btnBuyHis->hide();
    // The totals are read-only and take number keys only, since the form computes them.
    for (TSMEdit* total : {eNumSum, eSum_Amt, eFitPrice}) {
        total->setReadOnly(true);
        TMVars::SetNumberKeys(total);
    }
    for (TSMEdit* money : {eSum_Amt, eFitPrice}) {
        paintText(money, Qt::red);
        money->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    eDuty->MaxLength = 20;
    eRemark->MaxLength = 200;
    // The automatic discount is a setting of the program, not a field of the
    // document: it keeps its tick between documents. The number and the
    // totals show what the form computed and stay readable while idle.
    // The name panels keep their width (a tagged panel does not shrink to its
    // text), so the client's history button on its panel stays in sight;
    // their codes' change handlers empty them.
    for (QObject* kept : std::initializer_list<QObject*>{cbCacuAgio, eNo, eNumSum, eSum_Amt, eFitPrice,
                                                         eClientType_Name, eClient_Name, eoBizType_Name})
        ui::setTag(kept, 1);
}

// ---- bindings

void PaperEntryForm::bindFace() {
    // A null button is skipped, as btnHisPrice is outside the quotation. Each handler runs inside
    // ui::guarded.
    const auto click = [this](QAbstractButton* button, void (PaperEntryForm::*handler)()) {
        if (button)
            connect(button, &QAbstractButton::clicked, this,
                    [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    const auto command = [this](QAction* action, void (PaperEntryForm::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    click(btnAdd, &PaperEntryForm::btnAddClick);
    click(btnOK, &PaperEntryForm::btnOKClick);
    click(btnCancel, &PaperEntryForm::btnCancelClick);
    click(btnExit, &PaperEntryForm::btnExitClick);
    click(btnBill, &PaperEntryForm::btnBillClick);
    click(btnCacu, &PaperEntryForm::btnCacuClick);
    click(btnHelp, &PaperEntryForm::btnHelpClick);
    click(btnAgio, &PaperEntryForm::btnAgioClick);
    click(btnBuyHis, &PaperEntryForm::btnBuyHisClick);
    click(btnHisPrice, &PaperEntryForm::btnHisPriceClick);
    click(btnLoc, &PaperEntryForm::btnLocClick);
    click(btnDelete, &PaperEntryForm::btnDeleteClick);
    // The insert button runs no handler of its own; it drops down SMPopupMenuBtn just below
    // itself.
    connect(btnInsert, &QPushButton::clicked, this,
            [this] { SMPopupMenuBtn->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height()))); });
    connect(cbCacuAgio, &QCheckBox::toggled, this, [this] { ui::guarded([this] { cbCacuAgioClick(); }); });

    command(NSelByType, &PaperEntryForm::NSelByTypeClick);
    command(NRemainNum, &PaperEntryForm::NRemainNumClick);
    command(NOutPriceHis, &PaperEntryForm::NOutPriceHisClick);
    command(NInOutHis, &PaperEntryForm::NInOutHisClick);
    command(NInHis, &PaperEntryForm::NInHisClick);
    command(NOutHis, &PaperEntryForm::NOutHisClick);
    // The menu's locate and delete items share the buttons' handlers, and both pairs of insert
    // items share the same two handlers.
    command(NLoc, &PaperEntryForm::btnLocClick);
    command(NInsBefore, &PaperEntryForm::NInsertBeforeClick);
    command(NInsAfter, &PaperEntryForm::NInsertAfterClick);
    command(NInsertBefore, &PaperEntryForm::NInsertBeforeClick);
    command(NInsertAfter, &PaperEntryForm::NInsertAfterClick);
    command(NDelete, &PaperEntryForm::btnDeleteClick);
    command(NSetColWidth, &PaperEntryForm::NSetColWidthClick);
    // PopupMenu1Popup runs just before the menu shows, so it can adjust the items for the current
    // cell.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { ui::guarded([this] { PopupMenu1Popup(); }); });

    // The grid runs its hooks guarded itself.
    grid::StringGrid* g = StringGrid1;
    g->OnSelectCell = [this](int c, int row, bool& canSelect) { StringGrid1SelectCell(c, row, canSelect); };
    g->OnKeyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
    g->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { StringGrid1KeyDown(key, modifiers); };
    g->OnKeyUp = [this](int& key, Qt::KeyboardModifiers) { StringGrid1KeyUp(key); };
    // A moved row renumbers the first column straight away.
    g->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    g->OnDrawCell = [this](QPainter& painter, int c, int row, const QRect& rect, grid::CellState state) {
        // The cell counts as current for drawing only while the grid also has the focus.
        StringGrid1DrawCell(painter, c, row, rect, state.fixed, state.current && state.focused);
    };
    TMVars::WatchEntryGrid(g, this,
                           {[this] { StringGrid1Enter(); }, [this] { StringGrid1MouseUp(); },
                            [this] { StringGrid1DblClick(); }});
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    // The popup opens at the right-click point, mapped to screen coordinates.
    connect(g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->mapToGlobal(at)); });

    // The header: pickers, the names their codes show, and where Enter goes.
    const auto enterTo = [](TCustomSMEdit* edit, std::function<void()> step) {
        TMVars::OnEnterKey(edit, [step] { ui::guarded(step); });
    };
    const auto changed = [this](QLineEdit* edit, void (PaperEntryForm::*handler)()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    connect(eDate, &QDateEdit::dateChanged, this, [this] { ui::guarded([this] { eDateChange(); }); });
    // The date's Enter step is not guarded.
    TMVars::OnEnterKey(eDate, [this] { TMVars::FocusNextControl(eDate); });
    changed(eLeaguer_Card, &PaperEntryForm::eLeaguer_CardChange);
    enterTo(eLeaguer_Card, [this] { TMVars::FocusNextControl(eLeaguer_Card); });
    eClientType_ID->OnBtnClick = [this] { eClientType_IDBtnClick(); };
    changed(eClientType_ID, &PaperEntryForm::eClientType_IDChange);
    // Enter on the client type goes to whichever client field is visible (the name edit in concise
    // mode).
    enterTo(eClientType_ID, [this] { (mClient_Name->isHidden() ? eClient_ID2 : mClient_Name)->setFocus(); });
    eClient_ID2->OnBtnClick = [this] { eClient_ID2BtnClick(); };
    mClient_Name->OnBtnClick = [this] { eClient_ID2BtnClick(); };
    changed(eClient_ID2, &PaperEntryForm::eClient_ID2Change);
    for (TComboSMEdit* client : {eClient_ID2, mClient_Name})
        enterTo(client, [this] { eTotalOut_Agio->setFocus(); });
    enterTo(eTotalOut_Agio, [this] { eNo->setFocus(); });
    // Enter on the number goes to the business type when it is shown, otherwise to the grid's
    // first entry column.
    enterTo(eNo, [this] {
        if (eoBizType_ID->isHidden())
            FocusGrid();
        else
            eoBizType_ID->setFocus();
    });
    eoBizType_ID->OnBtnClick = [this] { eoBizType_IDBtnClick(); };
    changed(eoBizType_ID, &PaperEntryForm::eoBizType_IDChange);
    enterTo(eoBizType_ID, [this] { FocusGrid(); });
    eDuty->OnBtnClick = [this] { eDutyBtnClick(); };
    enterTo(eDuty, [this] { eRemark->setFocus(); });
    // Enter on a total only moves on to the next control.
    for (TSMEdit* total : {eNumSum, eSum_Amt, eFitPrice})
        enterTo(total, [total] { TMVars::FocusNextControl(total); });
}

GridSwitches PaperEntryForm::switches() const {
    GridSwitches s;
    // Every listed system parameter is copied, trimmed and keyed by its name, so Columns sees one
    // snapshot of the switches.
    for (const SysParaKey& key : SysParaKeys())
        s.para.insert(QLatin1String(key.name), (TSysPara.*key.field).trimmed());
    s.concise = concise();
    s.p2 = TsOperator.P2;
    s.p5 = TsOperator.P5;
    s.hideColour = isOn(TSysPara.PF7.trimmed());
    s.goodsWord = TSysPara.GoodsWord;
    // An empty DiscountWord falls back to "折扣", as in the help text.
    s.agioWord = TSysPara.DiscountWord.isEmpty() ? QStringLiteral("折扣") : TSysPara.DiscountWord;
    s.originWord = TSysPara.OriginWord;
    return s;
}

QString PaperEntryForm::cell(Role role, int row) const {
    const int c = col(role);
    // A column the kind lacks gives empty text instead of reading the grid.
    return c < 0 ? QString() : StringGrid1->cell(c, row);
}

void PaperEntryForm::setCell(Role role, int row, const QString& text) {
    const int c = col(role);
    if (c >= 0)
        StringGrid1->setCell(c, row, text);
}

bool PaperEntryForm::columnShown(Role role) const {
    const int c = col(role);
    // A column counts as shown only when the kind has it and its width is above zero; SetupGrid
    // gives hidden columns -1.
    return c >= 0 && StringGrid1->colWidth(c) > 0;
}

bool PaperEntryForm::concise() const {
    // Concise mode is SysModel 1; it changes the entry column, the client fields and the switches.
    return TSysPara.SysModel == 1;
}

QString PaperEntryForm::unitId() const {
    // The unit comes from the shared TDBVar state, not from the form.
    return TDBVar::state().CurComUnit_ID;
}

// ---- the window

void PaperEntryForm::keyPressEvent(QKeyEvent* event) {
    // F5 acts as a press of btnOK; when it is handled the key goes no further.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    BillEntryForm::keyPressEvent(event);
}

bool PaperEntryForm::closeQuery() {
    // Asks only while unsaved work can be saved (btnOK decides); the base class takes the answer.
    return confirmCloseUnsaved(btnOK);
}

// The menu's instance leaves the open list under its own name; an opener's
// instance carries the class name and is never listed, so it takes no open
// window's name off the list.
void PaperEntryForm::formClose() {
    // The tick is stored before the base class's close handling runs.
    SaveAutoDiscountSetting();
    BillEntryForm::formClose();
}

} // namespace salesdoc
