/*
 * Entry window for one stocktaking sheet. The idle window offers five starts. Each first picks a
 * store of the current unit, then startSheet enters add mode, previews the next number and either
 * loads fixed stock lines under an extra where (store, class, consignment or ware group) or opens
 * an empty grid for picking goods one by one. FRowEqualised marks that a row's stock was
 * equalised; while it is set, neither cancel nor close lets the unsaved sheet go. backToIdle
 * undoes a start, and the grid menu copies button states each time it opens.
 */
#include "inventory/ChkIn/ChkIn.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Histories/Histories.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/EntryGridEvents.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/workstation/TextFiles.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/sys/Clock.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"
#include "purchasing/InMemo/InMemoEntrySql.h"
#include "shell/Caculator/Caculator.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shown when cancel or close is refused because a row was equalised.
const QString equalisedRowWarning =
    QStringLiteral("自动找平过某一行时，必须保存整个盘点单，否则数据会不一致");

QString unitId() {
    return TDBVar::state().CurComUnit_ID;
}

// Names each action so that bindFace and PopupMenu1Popup can find it with findChild; a renamed
// item would make findChild return null there.
QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

// buildFace creates the widgets and buildMenus the actions. bindFace looks both up, so it must run
// after them.
TChkIn_F::TChkIn_F(const QString& instanceName, QWidget* parent) : BillEntryForm(instanceName, parent) {
    buildFace();
    buildMenus();
    bindFace();
    TMVars::InitFormControls(this);
    eChk_Date->setDate(sys::clock().today());
    SetGridColumns();
    btnAgentSale->setVisible(isOn(TSysPara.AgentSale));
    // Without consignment the buttons of its row close up to the left edge.
    if (btnAgentSale->isHidden()) {
        // shift is the gap from the consignment button to the next one. The consignment button
        // sits at 4 and btnAddBat at 84, so every later button in the same row moves 80 to the
        // left.
        const int shift = btnAddBat->x() - btnAgentSale->x();
        for (QPushButton* button :
             btnAgentSale->parentWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            if (button->y() == btnAgentSale->y() && button->x() > btnAgentSale->x())
                button->move(button->x() - shift, button->y());
    }
    lSRemain_Amt->setVisible(isOn(TSysPara.ChkHoldAmt));
    eSRemain_Amt->setVisible(isOn(TSysPara.ChkHoldAmt));
    btnMateBad->setText(TSysPara.GoodsWord + "报损&E");
    // The window opens idle: entry fields are disabled and the start buttons enabled. The empty
    // hint sets EditMode to '0'.
    TMVars::DisableEditControls(this, false, 0);
    SetStartButtons(true);
    SetOperationHint(QString());
    btnPrintChk->setEnabled(false);
    btnAutoEqua->setEnabled(false);
    lBigType->hide();
}

// ---- components

void TChkIn_F::buildFace() {
    resize(980, 560);
    // Below Panel1 the column stacks Panel2, pHead, the grid with stretch 1, and pFoot, so only
    // the grid takes extra height.
    QVBoxLayout* whole = ui::columnWithToolPanel(this, Panel1);
    ui::place(Panel1, {
                          {"btnAgentSale", ui::make<TSMBitBtn>(btnAgentSale), "代销盘点&G", {4, 5, 78, 25}},
                          {"btnAddBat", ui::make<TSMBitBtn>(btnAddBat), "单个库&B", {84, 5, 70, 25}},
                          {"btnAddWarePos", ui::make<TSMBitBtn>(btnAddWarePos), "按柜组&W", {156, 5, 70, 25}},
                          {"btnAddBig", ui::make<TSMBitBtn>(btnAddBig), "按类别&D", {228, 5, 70, 25}},
                          {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "单个盘点&A", {300, 5, 78, 25}},
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {380, 5, 64, 25}},
                          {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {446, 5, 64, 25}},
                          {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {512, 5, 64, 25}},
                          {"btnBill", ui::make<TSMBitBtn>(btnBill), "查询/修改&F", {578, 5, 84, 25}},
                          {"btnQry", ui::make<TSMBitBtn>(btnQry), "明细查询&Q", {664, 5, 80, 25}},
                          {"btnPrintChk", ui::make<TSMBitBtn>(btnPrintChk), "打印清单", {746, 5, 70, 25}},
                      });

    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFixedHeight(32);
    ui::place(
        Panel2,
        {
            {"btnAutoEqua", ui::make<TSMBitBtn>(btnAutoEqua), "找平库存", {4, 3, 70, 25}},
            {"btnAutoEquaQry", ui::make<TSMBitBtn>(btnAutoEquaQry), "库存调整单查询", {76, 3, 104, 25}},
            {"btnCacu", ui::make<TSMBitBtn>(btnCacu), "计算器&V", {182, 3, 70, 25}},
            {"btnMateBad", ui::make<TSMBitBtn>(btnMateBad), "报损&E", {254, 3, 80, 25}},
            {"btnAutoInChkNum", ui::make<TSMBitBtn>(btnAutoInChkNum), "√自动填写盘点数", {336, 3, 118, 25}},
            {"pOprHint", ui::make<QLabel>(pOprHint), {}, {458, 3, 160, 25}},
        });
    pOprHint->setFrameShape(QFrame::Panel);
    pOprHint->setFrameShadow(QFrame::Sunken);
    pOprHint->setAlignment(Qt::AlignCenter);
    whole->addWidget(Panel2);

    pHead = new QFrame(this);
    pHead->setObjectName("pHead");
    pHead->setFixedHeight(60);
    ui::place(pHead, {
                         {"lChk_Date", ui::make<QLabel>(lChk_Date), "盘点日期", {6, 8, 52, 17}},
                         {"eChk_Date", ui::make<QDateEdit>(eChk_Date), {}, {60, 4, 100, 22}},
                         {"lChk_No", ui::make<QLabel>(lChk_No), "盘点编号", {170, 8, 52, 17}},
                         {"eChk_No", ui::make<TSMEdit>(eChk_No), {}, {224, 4, 120, 22}},
                         {"lStorePos_ID", ui::make<QLabel>(lStorePos_ID), "仓 库", {354, 8, 36, 17}},
                         {"eStorePos_ID", ui::make<TComboSMEdit>(eStorePos_ID), {}, {392, 4, 60, 22}},
                         {"eStorePos_Name", ui::make<TSMPanel>(eStorePos_Name), {}, {454, 4, 110, 22}},
                         {"lChk_Man", ui::make<QLabel>(lChk_Man), "经手人", {574, 8, 40, 17}},
                         {"eChk_Man", ui::make<TComboSMEdit>(eChk_Man), {}, {616, 4, 96, 22}},
                         {"lRemark", ui::make<QLabel>(lRemark), "说    明", {6, 34, 52, 17}},
                         {"eRemark", ui::make<TSMEdit>(eRemark), {}, {60, 30, 504, 22}},
                         {"lHisKC",
                          ui::make<QLabel>(lHisKC),
                          "如按历史库存进行盘点，可先选择盘点日期",
                          {574, 34, 300, 17}},
                     });
    eChk_Date->setDisplayFormat("yyyy-MM-dd");
    eChk_No->MaxLength = 15;
    // The number is a preview filled by showNumberPreview, not typed.
    eChk_No->setReadOnly(true);
    eStorePos_ID->MaxLength = 8;
    eChk_Man->MaxLength = 20;
    eRemark->MaxLength = 200;
    whole->addWidget(pHead);

    pTool = new QFrame(this);
    pTool->setObjectName("pTool");
    pTool->setFixedHeight(30);
    ui::place(pTool, {
                         {"btnLoc", ui::make<TSMBitBtn>(btnLoc), "定位行&G", {4, 3, 70, 24}},
                         {"btnInsert", ui::make<TSMBitBtn>(btnInsert), "插入一行&I", {76, 3, 80, 24}},
                         {"btnDelete", ui::make<TSMBitBtn>(btnDelete), "删除一行&R", {158, 3, 80, 24}},
                         {"btnHelp", ui::make<TSMBitBtn>(btnHelp), "帮助&H", {240, 3, 60, 24}},
                         {"lSelID", ui::make<QLabel>(lSelID), {}, {308, 7, 220, 17}},
                         {"lBigType", ui::make<QLabel>(lBigType), "大类名称：", {530, 7, 260, 17}},
                         {"ProgressBar1", ui::make<TSMProgressBar>(ProgressBar1), {}, {796, 6, 160, 18}},
                     });
    btnLoc->setToolTip("通过输入简码，可快速定位到某一明细行");
    ProgressBar1->hide();
    whole->addWidget(pTool);

    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setToolTip("点击右键可弹出菜单");
    whole->addWidget(StringGrid1, 1);

    pFoot = new QFrame(this);
    pFoot->setObjectName("pFoot");
    pFoot->setFixedHeight(32);
    ui::place(pFoot, {
                         {"lSRemain_Num", ui::make<QLabel>(lSRemain_Num), "库存总数", {6, 8, 52, 17}},
                         {"eSRemain_Num", ui::make<TSMEdit>(eSRemain_Num), {}, {60, 4, 90, 22}},
                         {"lSChk_Num", ui::make<QLabel>(lSChk_Num), "盘点总数", {158, 8, 52, 17}},
                         {"eSChk_Num", ui::make<TSMEdit>(eSChk_Num), {}, {212, 4, 90, 22}},
                         {"lSOdd_Num", ui::make<QLabel>(lSOdd_Num), "盈亏总数", {310, 8, 52, 17}},
                         {"eSOdd_Num", ui::make<TSMEdit>(eSOdd_Num), {}, {364, 4, 90, 22}},
                         {"lSOdd_Amt", ui::make<QLabel>(lSOdd_Amt), "盈亏金额", {462, 8, 52, 17}},
                         {"eSOdd_Amt", ui::make<TSMEdit>(eSOdd_Amt), {}, {516, 4, 100, 22}},
                         {"lCostAmt", ui::make<QLabel>(lCostAmt), "成本金额", {624, 8, 52, 17}},
                         {"eCostAmt", ui::make<TSMEdit>(eCostAmt), {}, {678, 4, 100, 22}},
                         {"lSRemain_Amt", ui::make<QLabel>(lSRemain_Amt), "库存金额", {786, 8, 52, 17}},
                         {"eSRemain_Amt", ui::make<TSMEdit>(eSRemain_Amt), {}, {840, 4, 100, 22}},
                     });
    // The totals are outputs only, right-aligned like numbers.
    for (TSMEdit* total : {eSRemain_Num, eSChk_Num, eSOdd_Num, eSOdd_Amt, eCostAmt, eSRemain_Amt}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    whole->addWidget(pFoot);

    // The tool bars, the check date (chosen before a start) and the hints
    // are no entry fields of a sheet.
    for (QObject* kept : std::initializer_list<QObject*>{
             btnAgentSale,   btnAddBat,   btnAddWarePos, btnAddBig,       btnAdd,      btnOK,
             btnCancel,      btnExit,     btnBill,       btnQry,          btnPrintChk, btnAutoEqua,
             btnAutoEquaQry, btnCacu,     btnMateBad,    btnAutoInChkNum, pOprHint,    eChk_Date,
             btnLoc,         btnInsert,   btnDelete,     btnHelp,         lSelID,      lBigType,
             lHisKC,         ProgressBar1})
        ui::setTag(kept, 1);
}

void TChkIn_F::buildMenus() {
    PopupMenu1 = new TSMPopupMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    addItem(PopupMenu1, "NLoc", "定位行&G");
    QMenu* insert = PopupMenu1->addMenu("插入一行&I");
    insert->menuAction()->setObjectName("NInsert");
    addItem(insert, "NInsBefore", "前插一行");
    addItem(insert, "NInsAfter", "后插一行");
    addItem(PopupMenu1, "NDelete", "删除一行&R");
    PopupMenu1->addSeparator();
    addItem(PopupMenu1, "NRemainNum", "库存数量")->setShortcut(QKeySequence(Qt::Key_F3));
    addItem(PopupMenu1, "NChkHis", "盘点历史");
    addItem(PopupMenu1, "NInOutHis", "出/入库历史");
    addItem(PopupMenu1, "NInHis", "入库历史");
    addItem(PopupMenu1, "NOutHis", "出库历史");
    PopupMenu1->addSeparator();
    addItem(PopupMenu1, "NAutoEqual", "找平当前行库存");
    addItem(PopupMenu1, "NCopyToBoard", "复制到剪贴板");
    addItem(PopupMenu1, "NSetColWidth", "设置列宽");
    static_cast<TSMPopupMenu*>(PopupMenu1)->attachShortcutsTo(StringGrid1);

    // Drops down under btnInsert and offers the same before and after inserts as the grid menu.
    SMPopupMenuBtn = new TSMPopupMenu(this);
    SMPopupMenuBtn->setObjectName("SMPopupMenuBtn");
    addItem(SMPopupMenuBtn, "NInsertBefore", "前插一行");
    addItem(SMPopupMenuBtn, "NInsertAfter", "后插一行");
}

void TChkIn_F::bindFace() {
    // Every button and action handler runs inside ui::guarded. Exit calls close() directly.
    const auto click = [this](QPushButton* button, void (TChkIn_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    const auto command = [this](const char* name, void (TChkIn_F::*handler)()) {
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    click(btnAdd, &TChkIn_F::btnAddClick);
    click(btnAddBat, &TChkIn_F::btnAddBatClick);
    click(btnAddBig, &TChkIn_F::btnAddBigClick);
    click(btnAgentSale, &TChkIn_F::btnAgentSaleClick);
    click(btnAddWarePos, &TChkIn_F::btnAddWarePosClick);
    click(btnOK, &TChkIn_F::btnOKClick);
    click(btnCancel, &TChkIn_F::btnCancelClick);
    click(btnPrintChk, &TChkIn_F::btnPrintChkClick);
    click(btnAutoEquaQry, &TChkIn_F::btnAutoEquaQryClick);
    click(btnAutoInChkNum, &TChkIn_F::btnAutoInChkNumClick);
    click(btnMateBad, &TChkIn_F::btnMateBadClick);
    click(btnAutoEqua, &TChkIn_F::btnAutoEquaClick);
    click(btnLoc, &TChkIn_F::btnLocClick);
    click(btnDelete, &TChkIn_F::btnDeleteClick);
    click(btnHelp, &TChkIn_F::btnHelpClick);
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
    connect(btnInsert, &QPushButton::clicked, this,
            [this] { SMPopupMenuBtn->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height()))); });
    connect(btnCacu, &QPushButton::clicked, this, [] { ui::guarded([] { TDBVar::ShowCalculator(); }); });
    connect(btnBill, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { TDBVar::OpenStocktakingBillQuery(this); }); });
    connect(btnQry, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { TDBVar::OpenStocktakingDetailQuery(this); }); });
    command("NLoc", &TChkIn_F::btnLocClick);
    command("NAutoEqual", &TChkIn_F::NAutoEqualClick);
    command("NDelete", &TChkIn_F::btnDeleteClick);
    // The grid menu and the insert button's menu have separate actions, but each pair shares one
    // handler.
    for (const char* before : {"NInsBefore", "NInsertBefore"})
        command(before, &TChkIn_F::NInsertBeforeClick);
    for (const char* after : {"NInsAfter", "NInsertAfter"})
        command(after, &TChkIn_F::NInsertAfterClick);
    command("NRemainNum", &TChkIn_F::NRemainNumClick);
    command("NChkHis", &TChkIn_F::NChkHisClick);
    command("NInOutHis", &TChkIn_F::NInOutHisClick);
    command("NInHis", &TChkIn_F::NInHisClick);
    command("NOutHis", &TChkIn_F::NOutHisClick);
    command("NCopyToBoard", &TChkIn_F::NCopyToBoardClick);
    command("NSetColWidth", &TChkIn_F::NSetColWidthClick);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { ui::guarded([this] { PopupMenu1Popup(); }); });

    // The store name follows every code change; a blank code clears the name without a query.
    connect(eStorePos_ID, &QLineEdit::textChanged, this, [this](const QString& code) {
        ui::guarded([&] {
            eStorePos_Name->setText(code.trimmed().isEmpty()
                                        ? QString()
                                        : TMVars::QueryScalarText(inmemo::BuildStoreNameSql(code, unitId())));
        });
    });
    // The preview is refreshed only in add mode, since NextChkNoSql is built from the date.
    connect(eChk_Date, &QDateEdit::dateChanged, this, [this] {
        if (EditMode == QLatin1Char('A'))
            ui::guarded([this] { showNumberPreview(); });
    });
    // The current text is saved to the history first, then the history is offered for picking.
    eChk_Man->OnBtnClick = [this] {
        TDBVar::SaveEditHistory(eChk_Man);
        TDBVar::PickEditHistory(eChk_Man);
    };
    eChk_Date->installEventFilter(this);
    // The Enter chain runs store code to number, number or handler to the first cell, and remark
    // to the save button.
    TMVars::OnEnterKey(eStorePos_ID, [this] { eChk_No->setFocus(); });
    for (TCustomSMEdit* toGrid : std::initializer_list<TCustomSMEdit*>{eChk_No, eChk_Man})
        TMVars::OnEnterKey(toGrid, [this] { FocusFirstCell(); });
    TMVars::OnEnterKey(eRemark, [this] { btnOK->setFocus(); });

    grid::StringGrid* g = StringGrid1;
    g->OnSelectCell = [this](int c, int row, bool& canSelect) { StringGrid1SelectCell(c, row, canSelect); };
    g->OnKeyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
    g->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { StringGrid1KeyDown(key, modifiers); };
    g->OnKeyUp = [this](int& key, Qt::KeyboardModifiers) { StringGrid1KeyUp(key); };
    // Moving a row renumbers all rows.
    g->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    // The current-cell flag passed on is true only while the grid also has focus.
    g->OnDrawCell = [this](QPainter& painter, int c, int row, const QRect& rect, grid::CellState state) {
        StringGrid1DrawCell(painter, c, row, rect, state.fixed, state.current && state.focused);
    };
    TMVars::WatchEntryGrid(
        g, this,
        {[this] { StringGrid1Enter(); }, [this] { StringGrid1MouseUp(); }, [this] { PickGoodsForRow(); }});
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->mapToGlobal(at)); });
}

// ---- the window

bool TChkIn_F::browsing() const {
    // Browse or audit mode is read from the window title: any title containing 浏览 or 审核 counts.
    const QString caption = windowTitle();
    return caption.contains(QStringLiteral("浏览")) || caption.contains(QStringLiteral("审核"));
}

QString TChkIn_F::storeId() const {
    return eStorePos_ID->text().trimmed();
}

bool TChkIn_F::historicalBook() const {
    // Only a date before today counts as historical; today or later does not.
    return eChk_Date->date() < sys::clock().today();
}

bool TChkIn_F::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the date moves focus to the store code while it is enabled, otherwise to the
    // number, and is consumed. Every other event goes to the base.
    if (watched == eChk_Date && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            (eStorePos_ID->isEnabled() ? static_cast<QWidget*>(eStorePos_ID) : eChk_No)->setFocus();
            return true;
        }
    }
    return BillEntryForm::eventFilter(watched, event);
}

void TChkIn_F::keyPressEvent(QKeyEvent* event) {
    // F5 presses save when PressSaveOnF5 takes the key; any other key goes to the base.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    BillEntryForm::keyPressEvent(event);
}

bool TChkIn_F::closeQuery() {
    // Taken before the confirmation, so it reflects the state the operator was asked about.
    const bool unsaved = btnOK->isEnabled() && btnOK->isVisible();
    if (!confirmCloseUnsaved(btnOK))
        return false;
    // Only No gets here with the sheet unsaved.
    if (unsaved && FRowEqualised) {
        TMVars::ShowInfo(equalisedRowWarning);
        return false;
    }
    return true;
}

void TChkIn_F::SetOperationHint(const QString& text) {
    // An empty hint also returns EditMode to '0', so clearing the hint is how the window leaves
    // add mode.
    if (text.isEmpty())
        EditMode = QLatin1Char('0');
    pOprHint->setText(text);
}

void TChkIn_F::SetStartButtons(bool enabled) {
    // Enabling the starts means idle: save, insert, delete and auto-fill are switched off and the
    // selection hint cleared. Otherwise lSelID shows the double-click hint for free sheets only.
    // btnLoc follows btnOK in both cases.
    for (QPushButton* start : {btnAgentSale, btnAddBat, btnAddWarePos, btnAddBig, btnAdd})
        start->setEnabled(enabled);
    lSelID->show();
    lSelID->setText(FFixedLines ? QString() : "双击光标所在行选择" + TSysPara.GoodsWord);
    if (enabled) {
        btnOK->setEnabled(false);
        lSelID->clear();
        for (QPushButton* off : {btnInsert, btnDelete, btnAutoInChkNum})
            off->setEnabled(false);
    }
    btnLoc->setEnabled(btnOK->isEnabled());
}

void TChkIn_F::showNumberPreview() {
    // The number shown is a preview for the chosen date.
    eChk_No->setText(TMVars::QueryScalarText(TDBVar::NextChkNoSql(eChk_Date->date())));
}

// ---- the starts

bool TChkIn_F::pickStore() {
    // Cleared first, so an abandoned pick reads as empty instead of a stale code. Only stores of
    // the current unit are offered.
    TCodeResult.crFields[0].clear();
    TDBVar::PickStore(eStorePos_ID->text(), " and ComUnit_ID=" + db::quote(unitId()) + " ");
    const QString picked = TCodeResult.crFields[0];
    if (picked.isEmpty())
        return false;
    eStorePos_ID->setText(picked);
    return true;
}

void TChkIn_F::startSheet(const QString& hint, bool fixedLines, const QString& extraWhere) {
    // hint must be non-empty, or SetOperationHint would reset EditMode to '0'; every caller passes
    // a non-empty hint.
    EditMode = QLatin1Char('A');
    SetOperationHint(hint);
    TMVars::EnableEditControls(this, false, 0);
    showNumberPreview();
    eChk_Man->setText(TMVars::ReadFirstLine(TMVars::EmdPath("Chk_Man")));
    // Set before SetStartButtons, which reads it for lSelID's text.
    FFixedLines = fixedLines;
    SetStartButtons(false);
    grid::StringGrid* g = StringGrid1;
    g->editing = true;
    g->alwaysShowEditor = true;
    g->tabs = true;
    g->rowMoving = true;
    eStorePos_ID->setEnabled(false);
    SetGridColumns();
    // The equalise state starts clean for each sheet.
    FRowEqualised = false;
    FEqualisedInbound.clear();
    // Fixed sheets return right after LoadStockLines. Only free sheets lock the date here, enable
    // the grid and the equalise button, and put focus in the first cell when the window is shown.
    if (fixedLines) {
        LoadStockLines(extraWhere);
        return;
    }
    eChk_Date->setEnabled(false);
    g->setEnabled(true);
    btnAutoEqua->setEnabled(true);
    if (isVisible()) {
        g->setFocus();
        FocusFirstCell();
    }
}

void TChkIn_F::btnAddClick() {
    // A free sheet: no stock lines are loaded, and goods are picked row by row.
    if (pickStore())
        startSheet(QStringLiteral("单个盘点"), false, QString());
}

void TChkIn_F::btnAddBatClick() {
    // The whole store's stock is loaded as fixed lines, with no extra condition.
    if (pickStore())
        startSheet(QStringLiteral("单个库"), true, QString());
}

void TChkIn_F::btnAddBigClick() {
    if (!pickStore())
        return;
    // picked refers to crFields itself, so it shows each new pick's result. crFields[0] is cleared
    // before every pick, so a cancel reads as empty.
    const auto& picked = TCodeResult.crFields;
    TCodeResult.crFields[0].clear();
    // Only top classes other than 'FW' are offered.
    TDBVar::PickGoodsBigType(QString(), QStringLiteral(" and MaterialBigType_ID<>'FW' "));
    if (picked[0].isEmpty())
        return;
    const QString top = picked[0];
    QString where = " and b.Material_BigType=" + db::quote(top) + " ";
    QString path = picked[1];
    lBigType->setText("大类名称：" + path);
    lBigType->show();
    const bool fourLevels = isOn(TSysPara.FourDir);
    QString middle;
    // The middle class is offered only on four levels. The small class is offered only when a
    // middle was chosen or there are three levels. Each chosen level adds a b.-prefixed condition
    // and extends the path, e.g. top A then small C gives A->C with their names.
    if (fourLevels && TMVars::AskYesNo(QStringLiteral("选择 中类 吗？")) == ui::AnswerYes) {
        TCodeResult.crFields[0].clear();
        TDBVar::PickGoodsMidType(QString(), " and MaterialBigType_ID=" + db::quote(top) + " ");
        if (!picked[0].isEmpty()) {
            middle = picked[0];
            where += " and b.MidType_ID=" + db::quote(middle) + " ";
            path += "->" + picked[1];
        }
    }
    if ((!middle.isEmpty() || !fourLevels) &&
        TMVars::AskYesNo(QStringLiteral("选择 小类 吗？")) == ui::AnswerYes) {
        QString within = " and MaterialBigType_ID=" + db::quote(top) + " ";
        if (fourLevels)
            within += "and MidType_ID=" + db::quote(middle) + " ";
        TCodeResult.crFields[0].clear();
        TDBVar::PickGoodsTinyType(QString(), within);
        if (!picked[0].isEmpty()) {
            where += " and b.Material_TinyType=" + db::quote(picked[0]) + " ";
            path += "->" + picked[1];
        }
    }
    lBigType->setText("大类名称：" + path);
    startSheet(QStringLiteral("按类别"), true, where);
}

void TChkIn_F::btnAgentSaleClick() {
    if (!pickStore())
        return;
    // Consignment goods are those whose IsAgentSale is '是'.
    QString where = QStringLiteral(" and b.IsAgentSale='是' ");
    if (TMVars::AskYesNo("按" + TSysPara.OriginWord + "分别盘点吗？") == ui::AnswerYes) {
        TCodeResult.crFields[0].clear();
        TDBVar::PickGoodsMaker(QString(), QString());
        const QString maker = TCodeResult.crFields[0];
        // Cancelling the maker pick abandons the start; answering no to the question keeps all
        // makers.
        if (maker.isEmpty())
            return;
        where += " and b.Create_Addr=" + db::quote(maker) + " ";
    }
    startSheet("代理" + TSysPara.GoodsWord, true, where);
}

void TChkIn_F::btnAddWarePosClick() {
    if (!pickStore())
        return;
    TCodeResult.crFields[0].clear();
    TDBVar::PickWarePosition(QString(), QString());
    const QString group = TCodeResult.crFields[0];
    if (group.isEmpty())
        return;
    lBigType->setText("柜组：" + group);
    lBigType->show();
    // The chosen ware group is shown in lBigType and narrows the stock lines by b.Ware_No.
    startSheet(QStringLiteral("按柜组"), true, " and b.Ware_No=" + db::quote(group) + " ");
}

// ---- leaving a sheet

void TChkIn_F::backToIdle() {
    // Reverses a start: the grid is emptied and renumbered, entry fields disabled, and the date
    // and start buttons enabled again. EditMode returns to '0' through the empty hint.
    TMVars::ResetStringGrid(StringGrid1);
    TMVars::NumberGridRows(StringGrid1);
    TMVars::DisableEditControls(this, true, 0);
    SetStartButtons(true);
    SetOperationHint(QString());
    lBigType->hide();
    eChk_Date->setEnabled(true);
    btnAutoEqua->setEnabled(false);
    ProgressBar1->hide();
}

void TChkIn_F::btnCancelClick() {
    // With unsaved changes, the operator is first asked whether to keep editing; a yes stops here.
    // An equalised row then blocks leaving.
    if (btnOK->isEnabled() && TMVars::AskKeepEditing(EditMode))
        return;
    if (FRowEqualised) {
        TMVars::ShowInfo(equalisedRowWarning);
        return;
    }
    // The operator name goes into the history before the reset clears it.
    TDBVar::SaveEditHistory(eChk_Man);
    backToIdle();
    cancelPressed();
    btnPrintChk->setEnabled(false);
}

void TChkIn_F::btnPrintChkClick() {
    // The last saved sheet's number is preferred, falling back to the shown number. Nothing prints
    // when both are blank.
    const QString number =
        FSavedChkNo.trimmed().isEmpty() ? eChk_No->text().trimmed() : FSavedChkNo.trimmed();
    if (!number.isEmpty())
        TDBVar::PrintStockCheckList(number);
}

void TChkIn_F::btnAutoEquaQryClick() {
    TDBVar::openKinds().InKind = QLatin1Char('T');
    TDBVar::OpenInboundBillQuery(this);
}

void TChkIn_F::btnHelpClick() {
    QString text = QStringLiteral("F2：              弹出代码选择框\r\n");
    // The Insert and Delete shortcuts are listed only while btnInsert is shown.
    if (!btnInsert->isHidden())
        text += "Alt + Insert：插入一行\r\nAlt + Delete：删除一行\r\n";
    text += "正数为盘盈(盘点数大于本期库存数)，负数为盘亏(盘点数小于本期库存数)";
    text += "\r\n盈亏金额＝盈亏数量×字典中的进货价";
    text += "\r\n成本金额＝库存数量×字典中的进货价";
    text += "\r\n库存金额＝库存数量×实际的入库单价，与字典中的进货价可能不相等";
    TMVars::ShowHelpText(text);
}

// ---- the current row's goods

namespace {

struct RowGoods {
    QString id;
    QString caption; // name + pattern
};

RowGoods rowGoods(const grid::StringGrid* g) {
    const int row = g->row();
    // Name and pattern are trimmed and joined without a separator: "Bolt " and "M6" give "BoltM6".
    return {g->cell(TChkIn_F::colMaterial_ID, row).trimmed(),
            g->cell(TChkIn_F::colMaterial_Name, row).trimmed() +
                g->cell(TChkIn_F::colMaterial_Pattern, row).trimmed()};
}

} // namespace

void TChkIn_F::NRemainNumClick() {
    const RowGoods goods = rowGoods(StringGrid1);
    TDBVar::ShowGoodsStockOnHand(goods.id, goods.caption);
}

void TChkIn_F::NChkHisClick() {
    const int row = StringGrid1->row();
    // The history items pass the name alone. The in and out histories are also limited to the
    // sheet's store.
    TDBVar::ShowGoodsStockCheckHistory(StringGrid1->cell(colMaterial_ID, row).trimmed(),
                                       StringGrid1->cell(colMaterial_Name, row).trimmed());
}

void TChkIn_F::NInOutHisClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowItemInOutHistory(StringGrid1->cell(colMaterial_ID, row).trimmed(),
                                 StringGrid1->cell(colMaterial_Name, row).trimmed(), QString());
}

void TChkIn_F::NInHisClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowGoodsStockInHistory(StringGrid1->cell(colMaterial_ID, row).trimmed(),
                                    StringGrid1->cell(colMaterial_Name, row).trimmed(), storeId());
}

void TChkIn_F::NOutHisClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowGoodsStockOutHistory(StringGrid1->cell(colMaterial_ID, row).trimmed(),
                                     StringGrid1->cell(colMaterial_Name, row).trimmed(), storeId());
}

void TChkIn_F::NCopyToBoardClick() {
    // Copies the current cell's text as it is, untrimmed.
    TMVars::CopyTextToClipboard(StringGrid1->cell(StringGrid1->col(), StringGrid1->row()));
}

void TChkIn_F::PopupMenu1Popup() {
    const auto item = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    const int row = StringGrid1->row();
    QAction* equalise = item("NAutoEqual");
    // Equalising is offered only when the row's stock and count cells differ as text, and the item
    // hides when the equalise button is hidden.
    equalise->setEnabled(StringGrid1->cell(colRemain_Num, row) != StringGrid1->cell(colChk_Num, row));
    equalise->setVisible(!btnAutoEqua->isHidden());
    const std::pair<const char*, QPushButton*> mirrored[] = {
        {"NLoc", btnLoc}, {"NInsert", btnInsert}, {"NDelete", btnDelete}};
    // Locate, insert and delete copy their buttons' enabled and hidden states each time the menu
    // opens.
    for (const auto& [name, button] : mirrored) {
        item(name)->setEnabled(button->isEnabled());
        item(name)->setVisible(!button->isHidden());
    }
}
