/*
 * Enters income receipts. The operator picks an income kind and a trading unit. For kind "1" the
 * operator also picks an unpaid outbound bill, and the client's advance payments appear in
 * StringGridPreAmt, where they can offset a row's received amount. Receipt rows go into
 * StringGrid1. Their saved extras are kept in loaded_, keyed by the saved number; advances_ holds
 * the advance rows, and layout_ decides which columns and totals show. The flow is btnAddClick,
 * then the kind and client pickers, then StartEntry, then LoadReceiptRows, with totals
 * recalculated as keys are released. btnOKClick runs CheckInput, re-spreads the offsets, saves
 * through finance::SaveIncome and starts a fresh entry.
 */
#include "finance/SupplierGet/SupplierGet.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/DateCompletion.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/EntryGridEvents.h"
#include "core/grids/GridRows.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"
#include "shell/Caculator/Caculator.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QColor>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QVBoxLayout>

#include <algorithm>

using finance::IncomeRow;
using TMVars::Money;

namespace {

// Column titles indexed by grid column. SetGridColumns reads gridTitles[c] for every c below
// icColumnCount, so this list must hold at least that many entries.
const QStringList gridTitles = {QString(), QString(), "收款日期", "应收金额", "实收金额", "抵消金额",
                                "余 额",   "发票号",  "经手人",   "备 注",    "抵消标记"};

// Ungrouped text for grid cells, so that Money::fromText can read them back. The totals fields use
// shownGrouped instead.
QString plain(Money amount) {
    return amount.shown();
}

} // namespace

// The order matters: the widgets must exist before bindFace connects them, and before
// SetGridColumns sizes the grids. The form ends idle: edits disabled, Add on, OK off, EditMode
// '0', and both the bill panel and the advance panel hidden until an entry needs them.
TSupplierGet_F::TSupplierGet_F(const QString& instanceName, QWidget* parent)
    : BillEntryForm(instanceName, parent) {
    buildFace();
    bindFace();
    TMVars::InitFormControls(this);
    // A caption pending from the opener wins over the default title.
    setWindowTitle(TMVars::state().PendingCaption.isEmpty() ? QStringLiteral("收入管理")
                                                            : TMVars::state().PendingCaption);
    SetGridColumns();
    TMVars::DisableEditControls(this, true, 0);
    SetAddState(true);
    SetOprHint(QString());
    pBiz->hide();
    pPreAmt->hide();
}

void TSupplierGet_F::buildFace() {
    resize(800, 560);
    QVBoxLayout* whole = ui::columnWithToolPanel(this, Panel1);
    ui::place(Panel1, {
                          {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "收款&A", {4, 5, 60, 25}},
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {66, 5, 60, 25}},
                          {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {128, 5, 60, 25}},
                          {"btnInsert", ui::make<TSMBitBtn>(btnInsert), "插入一行&I", {190, 5, 76, 25}},
                          {"btnDelete", ui::make<TSMBitBtn>(btnDelete), "删除一行&R", {268, 5, 76, 25}},
                          {"btnSupplyIn", ui::make<TSMBitBtn>(btnSupplyIn), "来款录入&M", {346, 5, 76, 25}},
                          {"btnQry", ui::make<TSMBitBtn>(btnQry), "实收查询&Q", {424, 5, 76, 25}},
                          {"btnOther", ui::make<TSMBitBtn>(btnOther), "其它款项查询&Q", {502, 5, 100, 25}},
                          {"btnBill", ui::make<TSMBitBtn>(btnBill), "应收查询&F", {604, 5, 76, 25}},
                          {"btnCacu", ui::make<TSMBitBtn>(btnCacu), "计算器&V", {682, 5, 60, 25}},
                          {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {744, 5, 52, 25}},
                      });

    auto* head = new QFrame(this);
    head->setObjectName("pHead");
    head->setFixedHeight(34);
    head->setFrameShape(QFrame::StyledPanel);
    QLabel *lKind = nullptr, *lClient = nullptr;
    ui::place(head, {
                        {"lEarnType", ui::make<QLabel>(lKind), "收入类别", {8, 9, 52, 17}},
                        {"eEarnType_ID", ui::make<TComboSMEdit>(eEarnType_ID), {}, {62, 5, 60, 22}},
                        {"eEarnType_Name", ui::make<TSMEdit>(eEarnType_Name), {}, {124, 5, 110, 22}},
                        {"lClient", ui::make<QLabel>(lClient), "往来单位", {246, 9, 52, 17}},
                        {"eClient_ID2", ui::make<TComboSMEdit>(eClient_ID2), {}, {300, 5, 90, 22}},
                        {"eClient_Name", ui::make<TSMEdit>(eClient_Name), {}, {392, 5, 200, 22}},
                        {"pOprHint", ui::make<QLabel>(pOprHint), {}, {604, 5, 190, 22}},
                    });
    // Caps the kind code at 5 characters and the client code at 12.
    eEarnType_ID->MaxLength = 5;
    eClient_ID2->MaxLength = 12;
    // The client code is only set by the picker or by btnAddClick's remembered client; its
    // textChanged still fires and fills the name.
    eClient_ID2->setReadOnly(true);
    eEarnType_Name->setReadOnly(true);
    eClient_Name->setReadOnly(true);
    pOprHint->setFrameShape(QFrame::Panel);
    pOprHint->setFrameShadow(QFrame::Sunken);
    pOprHint->setAlignment(Qt::AlignCenter);
    whole->addWidget(head);

    pBiz = new QFrame(this);
    pBiz->setObjectName("pBiz");
    pBiz->setFixedHeight(32);
    pBiz->setFrameShape(QFrame::StyledPanel);
    QLabel *l1 = nullptr, *l2 = nullptr, *l3 = nullptr, *l4 = nullptr;
    ui::place(pBiz, {
                        {"lOutListNo", ui::make<QLabel>(l1), "业务单号", {8, 8, 52, 17}},
                        {"eOutListNo", ui::make<TComboSMEdit>(eOutListNo), {}, {62, 4, 120, 22}},
                        {"lOut_Date", ui::make<QLabel>(l2), "单据日期", {194, 8, 52, 17}},
                        {"eOut_Date", ui::make<TSMEdit>(eOut_Date), {}, {248, 4, 90, 22}},
                        {"lsGet_Amt", ui::make<QLabel>(l3), "应收金额", {350, 8, 52, 17}},
                        {"esGet_Amt", ui::make<TSMEdit>(esGet_Amt), {}, {404, 4, 100, 22}},
                        {"lCo_Seller", ui::make<QLabel>(l4), "业务员", {516, 8, 40, 17}},
                        {"eCo_Seller", ui::make<TSMEdit>(eCo_Seller), {}, {558, 4, 90, 22}},
                    });
    // The bill's date, amount and seller are filled from the bill pick and are never typed in.
    for (TSMEdit* shown : {eOut_Date, esGet_Amt, eCo_Seller})
        shown->setReadOnly(true);
    eOutListNo->setReadOnly(true);
    whole->addWidget(pBiz);

    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setToolTip("点击右键可弹出菜单");
    StringGrid1->editing = true;
    whole->addWidget(StringGrid1, 1);

    auto* totals = new QFrame(this);
    totals->setObjectName("pSum");
    totals->setFixedHeight(32);
    totals->setFrameShape(QFrame::StyledPanel);
    ui::place(totals, {
                          {"lsGet_Sum", ui::make<QLabel>(lsGet_Sum), "应收合计", {8, 8, 52, 17}},
                          {"esGet_Sum", ui::make<TSMEdit>(esGet_Sum), {}, {62, 4, 100, 22}},
                          {"lReal_Amt", ui::make<QLabel>(lReal_Amt), "实收合计", {172, 8, 52, 17}},
                          {"eReal_Amt", ui::make<TSMEdit>(eReal_Amt), {}, {226, 4, 100, 22}},
                          {"lRemain_Amt", ui::make<QLabel>(lRemain_Amt), "欠款", {336, 8, 30, 17}},
                          {"eRemain_Amt", ui::make<TSMEdit>(eRemain_Amt), {}, {368, 4, 100, 22}},
                          {"lRid_Amt2", ui::make<QLabel>(lRid_Amt2), "抵消合计", {478, 8, 52, 17}},
                          {"eRid_Amt2", ui::make<TSMEdit>(eRid_Amt2), {}, {532, 4, 100, 22}},
                          {"lOdd_Amt2", ui::make<QLabel>(lOdd_Amt2), "余额合计", {642, 8, 52, 17}},
                          {"eOdd_Amt2", ui::make<TSMEdit>(eOdd_Amt2), {}, {696, 4, 100, 22}},
                      });
    whole->addWidget(totals);

    pPreAmt = new QFrame(this);
    pPreAmt->setObjectName("pPreAmt");
    pPreAmt->setFixedHeight(150);
    pPreAmt->setFrameShape(QFrame::StyledPanel);
    auto* pre = new QVBoxLayout(pPreAmt);
    pre->setContentsMargins(2, 2, 2, 2);
    auto* caption = new QLabel("预 收 款 项", pPreAmt);
    caption->setObjectName("lPreAmt");
    caption->setAlignment(Qt::AlignCenter);
    pre->addWidget(caption);
    StringGridPreAmt = new grid::StringGrid(pPreAmt);
    StringGridPreAmt->setObjectName("StringGridPreAmt");
    pre->addWidget(StringGridPreAmt, 1);
    auto* preSums = new QFrame(pPreAmt);
    preSums->setFixedHeight(28);
    QLabel *p1 = nullptr, *p2 = nullptr, *p3 = nullptr;
    ui::place(preSums, {
                           {"lPre_Amt", ui::make<QLabel>(p1), "预收合计", {8, 6, 52, 17}},
                           {"ePre_Amt", ui::make<TSMEdit>(ePre_Amt), {}, {62, 2, 100, 22}},
                           {"lRid_Amt", ui::make<QLabel>(p2), "抵消合计", {172, 6, 52, 17}},
                           {"eRid_Amt", ui::make<TSMEdit>(eRid_Amt), {}, {226, 2, 100, 22}},
                           {"lOdd_Amt", ui::make<QLabel>(p3), "余额合计", {336, 6, 52, 17}},
                           {"eOdd_Amt", ui::make<TSMEdit>(eOdd_Amt), {}, {390, 2, 100, 22}},
                       });
    pre->addWidget(preSums);
    whole->addWidget(pPreAmt);

    for (TSMEdit* sum :
         {esGet_Sum, eReal_Amt, eRemain_Amt, eRid_Amt2, eOdd_Amt2, ePre_Amt, eRid_Amt, eOdd_Amt}) {
        sum->setReadOnly(true);
        sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Re-enabled after the loop on purpose. enterInGrid copies this field's text into an empty
    // received cell, and Enter here moves focus to OK.
    eRemain_Amt->setReadOnly(false);

    InsertMenu = new QMenu(this);
    InsertMenu->setObjectName("InsertMenu");
    QAction* before = InsertMenu->addAction("前插一行");
    before->setObjectName("NInsertBefore");
    QAction* after = InsertMenu->addAction("后插一行");
    after->setObjectName("NInsertAfter");
    // Both insert actions check btnInsert's state, so the Ctrl+Insert popup obeys the same enable
    // state as the button.
    connect(before, &QAction::triggered, this, [this] {
        if (btnInsert->isVisible() && btnInsert->isEnabled())
            TMVars::InsertGridRowBefore(StringGrid1);
    });
    connect(after, &QAction::triggered, this, [this] {
        if (btnInsert->isVisible() && btnInsert->isEnabled())
            TMVars::InsertGridRowAfter(StringGrid1);
    });

    for (QObject* kept :
         std::initializer_list<QObject*>{btnAdd, btnOK, btnCancel, btnExit, btnQry, btnBill, btnSupplyIn,
                                         btnOther, btnCacu, btnInsert, btnDelete, pOprHint})
        ui::setTag(kept, 1);
}

void TSupplierGet_F::bindFace() {
    // Every button handler except Exit is routed through ui::guarded, the same way the text-change
    // handlers are.
    const auto click = [this](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { handler(); }); });
    };
    click(btnAdd, [this] { btnAddClick(); });
    click(btnOK, [this] { btnOKClick(); });
    click(btnCancel, [this] { btnCancelClick(); });
    click(btnDelete, [this] { btnDeleteClick(); });
    // Pops the insert menu just below the button instead of inserting directly.
    click(btnInsert, [this] { InsertMenu->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height()))); });
    click(btnQry, [this] { TDBVar::OpenReceiptDetailQuery(QString(), this); });
    click(btnOther, [this] { TDBVar::OpenOtherReceiptsQuery(QString(), this); });
    click(btnBill, [this] { TDBVar::OpenReceivablesQuery(this); });
    click(btnSupplyIn, [this] { TDBVar::StartClientPaymentEntry(this); });
    click(btnCacu, [] { TDBVar::ShowCalculator(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });

    eEarnType_ID->OnBtnClick = [this] { eEarnType_IDBtnClick(); };
    eClient_ID2->OnBtnClick = [this] { eClient_ID2BtnClick(); };
    eOutListNo->OnBtnClick = [this] { eOutListNoBtnClick(); };
    connect(eEarnType_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eEarnType_IDChange(); }); });
    connect(eClient_ID2, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eClient_ID2Change(); }); });
    // Enter moves through kind, client and bill number; on the debt field it moves to OK.
    TMVars::OnEnterKey(eEarnType_ID, [this] { eClient_ID2->setFocus(); });
    TMVars::OnEnterKey(eClient_ID2, [this] { eOutListNo->setFocus(); });
    TMVars::OnEnterKey(eRemain_Amt, [this] { btnOK->setFocus(); });

    grid::StringGrid* g = StringGrid1;
    g->OnSelectCell = [this](int c, int row, bool& canSelect) { StringGrid1SelectCell(c, row, canSelect); };
    g->OnKeyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
    // Recomputes balances and totals on every key release, so the sums follow typing.
    g->OnKeyUp = [this](int&, Qt::KeyboardModifiers) { CacuReceiptSum(); };
    g->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    // Ctrl+Delete and Ctrl+Insert are handled here and end this handler. A plain Delete is
    // cancelled by zeroing key: on the date column when the operator is not ADMIN and the W8 check
    // holds, and on a saved row's received column when the WV check holds.
    g->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) {
        const int col = StringGrid1->col();
        if (modifiers & Qt::ControlModifier) {
            if (key == Qt::Key_Delete)
                btnDeleteClick();
            else if (key == Qt::Key_Insert)
                InsertMenu->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height())));
            return;
        }
        if (key != Qt::Key_Delete)
            return;
        if (col == finance::icDate && TsOperator.Operator_Name != "ADMIN" && restricted("W8"))
            key = 0;
        if (col == finance::icReceived && rowOfGrid(StringGrid1->row()).saved() && restricted("WV"))
            key = 0;
    };
    // The three callbacks do the following: enable Insert and Delete, give the saved-number column
    // width -1 (a width KeyPress treats as a column not to type in), and run the advance offset
    // when the current column is the mark column.
    TMVars::WatchEntryGrid(g, this,
                           {[this] {
                                btnInsert->setEnabled(true);
                                btnDelete->setEnabled(true);
                            },
                            [this] { StringGrid1->setColWidth(finance::icSavedNo, -1); },
                            [this] {
                                if (StringGrid1->col() == finance::icRidMark)
                                    OffsetFromAdvances();
                            }});
    // The advance grid is a display only; no cell can be selected.
    StringGridPreAmt->OnSelectCell = [](int, int, bool& canSelect) { canSelect = false; };
    // Saved numbers and offsets are drawn navy, due green and received red. The header row and the
    // mark column get alignment 2, and the amount columns icDue through icBalance get 1.
    g->OnDrawCell = [this](QPainter& painter, int c, int row, const QRect& rect, grid::CellState state) {
        QColor pen = Qt::black;
        if (c == finance::icSavedNo || c == finance::icOffset)
            pen = QColor(0, 0, 128);
        else if (c == finance::icDue)
            pen = QColor(0, 128, 0);
        else if (c == finance::icReceived)
            pen = Qt::red;
        const int alignment = row == 0 || c == finance::icRidMark
                                  ? 2
                                  : (c >= finance::icDue && c <= finance::icBalance ? 1 : 0);
        // Only the cell under the cursor is drawn as current, and only while the grid has focus.
        const bool current = StringGrid1->col() == c && StringGrid1->row() == row && StringGrid1->hasFocus();
        TMVars::DrawEntryGridCell(painter, StringGrid1, c, row, rect, state.fixed, current, pen, alignment);
    };
    StringGridPreAmt->OnDrawCell = [this](QPainter& painter, int c, int row, const QRect& rect,
                                          grid::CellState state) {
        // Same alignment scheme for the advance grid, where columns 4 to 6 hold the received, used
        // and balance amounts.
        const int alignment = row == 0 || c == 0 ? 2 : (c >= 4 && c <= 6 ? 1 : 0);
        TMVars::DrawEntryGridCell(painter, StringGridPreAmt, c, row, rect, state.fixed, false, Qt::black,
                                  alignment);
    };
}

QString TSupplierGet_F::unitId() const {
    return TDBVar::state().CurComUnit_ID;
}

QString TSupplierGet_F::kindId() const {
    return eEarnType_ID->text().trimmed();
}

QString TSupplierGet_F::clientId() const {
    return eClient_ID2->text().trimmed();
}

// Returns TDBVar::CheckRight's answer as is. Every caller treats true as the operator being
// barred.
bool TSupplierGet_F::restricted(const QString& code) const {
    return TDBVar::CheckRight(code);
}

// An operator kept from editing dates gets today's, not a chosen work date.
QString TSupplierGet_F::defaultDate() const {
    if (TsOperator.Operator_Name != "ADMIN" && restricted("W8"))
        return QDate::currentDate().toString("yyyy-MM-dd");
    return TMVars::state().LoginDateText;
}

// Sets up a header plus 5 numbered blank rows. The advance grid gets 10 columns and 3 rows; its
// columns 1 (saved number) and 3 get width -1. applyLayout comes last so that the column widths
// follow the current kind.
void TSupplierGet_F::SetGridColumns() {
    grid::StringGrid* g = StringGrid1;
    g->setColCount(finance::icColumnCount);
    g->setFixedCols(1);
    g->setFixedRows(1);
    g->setRowCount(6);
    for (int c = 0; c < finance::icColumnCount; ++c)
        g->setCell(c, 0, gridTitles[c]);
    TMVars::NumberGridRows(g);
    grid::StringGrid* p = StringGridPreAmt;
    p->setColCount(10);
    p->setFixedCols(1);
    p->setFixedRows(1);
    p->setRowCount(3);
    const QStringList preTitles = {QString(),  QString(), "收款日期", QString(), "预收金额",
                                   "抵消金额", "余 额",   "发票号",   "经手人",  "备 注"};
    for (int c = 0; c < preTitles.size(); ++c)
        p->setCell(c, 0, preTitles[c]);
    p->setColWidth(1, -1);
    p->setColWidth(3, -1);
    for (int c : {4, 5, 6})
        p->setColWidth(c, 70);
    TMVars::NumberGridRows(p);
    applyLayout();
}

void TSupplierGet_F::applyLayout() {
    // The layout depends on the kind's code and name, and on whether any loaded row carries the
    // "Y" mark, so the mark column appears when offsets exist.
    layout_ = finance::LayoutOfKind(kindId(), eEarnType_Name->text(), markShown_);
    for (int c = 0; c < finance::icColumnCount; ++c)
        StringGrid1->setColWidth(c, finance::IncomeColumnWidth(layout_, c));
    const auto follow = [](QLabel* label, TSMEdit* edit, bool shown) {
        label->setVisible(shown);
        edit->setVisible(shown);
    };
    follow(lsGet_Sum, esGet_Sum, layout_.dueSum);
    follow(lReal_Amt, eReal_Amt, layout_.receivedSum);
    follow(lRemain_Amt, eRemain_Amt, layout_.owedSum);
    follow(lRid_Amt2, eRid_Amt2, layout_.offsetSum);
    // One layout flag controls both the offset total and the balance total.
    follow(lOdd_Amt2, eOdd_Amt2, layout_.offsetSum);
}

// An empty word means idle: EditMode goes back to '0' and the hint asks for the receive button.
// Otherwise the word is shown with "记录" appended; btnAddClick passes "收款".
void TSupplierGet_F::SetOprHint(const QString& word) {
    if (word.isEmpty()) {
        EditMode = QLatin1Char('0');
        pOprHint->setText("录入请点击收款按钮");
    } else {
        pOprHint->setText(word + "记录");
    }
}

// Turning Add on always turns OK off. Turning Add off leaves OK alone; StartEntry enables it
// later.
void TSupplierGet_F::SetAddState(bool enabled) {
    btnAdd->setEnabled(enabled);
    if (enabled)
        btnOK->setEnabled(false);
}

// EditMode 'A' marks a new entry. setText on the codes fires the change handlers, which fill in
// the names. Kind falls back to "1" when none is remembered. Focus is set only when the window is
// visible.
void TSupplierGet_F::btnAddClick() {
    EditMode = QLatin1Char('A');
    SetOprHint("收款");
    eEarnType_ID->setEnabled(true);
    eClient_ID2->setEnabled(true);
    eEarnType_ID->setText(LastEarnType_ID.isEmpty() ? QStringLiteral("1") : LastEarnType_ID);
    if (!LastClient_ID.isEmpty())
        eClient_ID2->setText(LastClient_ID);
    // The bill panel and bill number apply only to kind "1".
    pBiz->setVisible(kindId() == "1");
    eOutListNo->setEnabled(kindId() == "1");
    if (isVisible())
        eEarnType_ID->setFocus();
    SetAddState(false);
}

void TSupplierGet_F::eEarnType_IDChange() {
    const QString kind = kindId();
    // No query is made for an empty code. The layout is re-applied only when a name was found, so
    // an unknown code keeps the previous columns.
    const QString name = kind.isEmpty() ? QString() : TMVars::QueryScalarText(finance::EarnTypeNameSql(kind));
    eEarnType_Name->setText(name);
    if (!name.isEmpty())
        applyLayout();
}

void TSupplierGet_F::eEarnType_IDBtnClick() {
    TDBVar::PickEarnType(eEarnType_ID->text());
    // An empty first result field means the picker was dismissed, and nothing changes.
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eEarnType_ID->setText(TCodeResult.crFields[0]);
    eEarnType_Name->setText(TCodeResult.crFields[1]);
    // With a client already known, the entry starts at once; otherwise the client picker follows.
    if (!eClient_Name->text().trimmed().isEmpty())
        StartEntry();
    else
        eClient_ID2BtnClick();
}

void TSupplierGet_F::eClient_ID2Change() {
    const QString code = clientId();
    eClient_Name->setText(
        code.isEmpty() ? QString() : TMVars::QueryScalarText(finance::IncomeClientNameSql(code, unitId())));
}

void TSupplierGet_F::eClient_ID2BtnClick() {
    // Limits the picker to clients of the current unit, excluding the unit's own id.
    TDBVar::PickClient(eClient_ID2->text(), "  and ComUnit_ID=" + db::quote(unitId()) + " and Client_ID<>" +
                                                db::quote(unitId()) + " ");
    if (!TCodeResult.crFields[0].isEmpty()) {
        eClient_ID2->setText(TCodeResult.crFields[0]);
        eClient_Name->setText(TCodeResult.crFields[1]);
        StartEntry();
    }
    // Restores the function caption after the picker, whether or not a client was chosen.
    TDBVar::SetFunctionCaption(windowTitle());
}

// Requires both names. It clears the bill fields and advances_ from any previous start, so
// re-picking a kind or client reloads from scratch.
void TSupplierGet_F::StartEntry() {
    if (eEarnType_Name->text().trimmed().isEmpty() || eClient_Name->text().trimmed().isEmpty())
        return;
    pBiz->hide();
    pPreAmt->hide();
    eOutListNo->clear();
    esGet_Amt->clear();
    eOut_Date->clear();
    eCo_Seller->clear();
    advances_.clear();
    TMVars::EnableEditControls(this, false, 0);
    btnOK->setEnabled(true);
    // Kinds other than "1" load every row with no bill condition. The cursor goes to the date of
    // the last row, the blank row showRows appends.
    if (kindId() != "1") {
        LoadReceiptRows(QString());
        StringGrid1->moveCurrent(finance::icDate, StringGrid1->rowCount() - 1);
        return;
    }
    pBiz->show();
    eOutListNoBtnClick();
}

void TSupplierGet_F::eOutListNoBtnClick() {
    // Filters the picker to this unit and client. RowNo=1 keeps a single line per bill.
    TDBVar::PickUnpaidOutboundBill(eOutListNo->text(), "  and ComUnit_ID=" + db::quote(unitId()) +
                                                           " and Client_ID2=" + db::quote(clientId()) +
                                                           " and RowNo=1 ");
    // A dismissed pick leaves the grid at header plus one blank row, with nothing loaded.
    if (TCodeResult.crFields[0].isEmpty()) {
        TMVars::ResetStringGridRows(StringGrid1, 2);
        loaded_.clear();
        return;
    }
    eOutListNo->setText(TCodeResult.crFields[0]);
    // Result fields: 0 is the bill number, 1 its date (first 10 characters kept), 2 its amount.
    esGet_Amt->setText(plain(Money::fromText(TCodeResult.crFields[2])));
    eOut_Date->setText(TCodeResult.crFields[1].left(10));
    eCo_Seller->setText(TMVars::QueryScalarText(finance::IncomeSellerSql(eOutListNo->text(), unitId())));
    LoadReceiptRows(finance::BillOfIncomeCondition(eOutListNo->text()));
    StringGrid1->setFocus();
    btnOK->setEnabled(true);
    // If row 1 already has a nonzero received amount, the cursor goes to the trailing blank row
    // for a new receipt; otherwise it goes to row 1.
    const bool received = !StringGrid1->cell(finance::icReceived, 1).trimmed().isEmpty() &&
                          !Money::fromText(StringGrid1->cell(finance::icReceived, 1)).isZero();
    StringGrid1->moveCurrent(finance::icDate, received ? StringGrid1->rowCount() - 1 : 1);
}

// Resets the grid and loaded_ before reading. If the read gives no result, the grid stays empty
// and no advances are loaded.
void TSupplierGet_F::LoadReceiptRows(const QString& extra) {
    TMVars::ResetStringGridRows(StringGrid1, 2);
    loaded_.clear();
    markShown_ = false;
    const auto rows = finance::ReadIncomeRows(
        finance::LoadReceiptRowsSql(unitId(), clientId(), kindId(), extra), defaultDate());
    if (!rows)
        return;
    showRows(*rows);
    CacuReceiptSum();
    LoadAdvanceRows();
}

// rowCount is the row count plus 2: the header, one grid row per income row, and a blank row at
// the end. For example, 3 rows give 5 grid rows, rows 1–3 filled and row 4 blank. Row 1's date is
// preset to the default date, and a loaded row overwrites it.
void TSupplierGet_F::showRows(const QList<IncomeRow>& rows) {
    grid::StringGrid* g = StringGrid1;
    g->setRowCount(int(rows.size()) + 2);
    g->setCell(finance::icDate, 1, defaultDate());
    int r = 1;
    for (const IncomeRow& row : rows) {
        g->setCell(finance::icSavedNo, r, QString::number(row.savedNo));
        g->setCell(finance::icDate, r, row.date);
        g->setCell(finance::icDue, r, plain(row.due));
        g->setCell(finance::icReceived, r, plain(row.received));
        g->setCell(finance::icOffset, r, plain(row.offset));
        g->setCell(finance::icInvoice, r, row.invoice);
        g->setCell(finance::icHandler, r, row.handler);
        g->setCell(finance::icRemark, r, row.remark);
        g->setCell(finance::icRidMark, r, row.ridMark);
        // loaded_ keeps headNo and the loaded values, which the grid cells do not hold. rowOfGrid
        // takes them back from here by saved number.
        loaded_[row.savedNo] = row;
        if (row.ridMark == "Y")
            markShown_ = true;
        ++r;
    }
    TMVars::NumberGridRows(g);
    applyLayout();
}

// Advances apply only to kind "1". The panel is shown only when the client has at least one
// advance row.
void TSupplierGet_F::LoadAdvanceRows() {
    advances_.clear();
    pPreAmt->hide();
    if (kindId() != "1")
        return;
    const auto rows = finance::ReadAdvanceRows(unitId(), clientId());
    if (!rows || rows->isEmpty())
        return;
    advances_ = *rows;
    showAdvances();
    pPreAmt->show();
}

void TSupplierGet_F::showAdvances() {
    grid::StringGrid* p = StringGridPreAmt;
    // One grid row per advance with no blank row; balance() is computed from the advance row
    // itself.
    p->setRowCount(int(advances_.size()) + 1);
    int r = 1;
    for (const finance::AdvanceRow& a : advances_) {
        p->setCell(1, r, QString::number(a.savedNo));
        p->setCell(2, r, a.date);
        p->setCell(4, r, plain(a.received));
        p->setCell(5, r, plain(a.used));
        p->setCell(6, r, plain(a.balance()));
        p->setCell(7, r, a.invoice);
        p->setCell(8, r, a.handler);
        p->setCell(9, r, a.remark);
        ++r;
    }
    TMVars::NumberGridRows(p);
    CacuAdvanceSum();
}

QList<IncomeRow> TSupplierGet_F::gridRows() const {
    QList<IncomeRow> rows;
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        rows << rowOfGrid(r);
    return rows;
}

// A blank or new row reads saved number 0 and gets no headNo or loaded values. Only positive saved
// numbers present in loaded_ recover them.
IncomeRow TSupplierGet_F::rowOfGrid(int r) const {
    const grid::StringGrid* g = StringGrid1;
    IncomeRow row;
    row.savedNo = g->cell(finance::icSavedNo, r).trimmed().toInt();
    if (const auto it = loaded_.find(row.savedNo); row.savedNo > 0 && it != loaded_.end()) {
        row.headNo = it->headNo;
        row.loaded = it->loaded;
    }
    row.date = g->cell(finance::icDate, r).trimmed();
    row.due = Money::fromText(g->cell(finance::icDue, r));
    row.received = Money::fromText(g->cell(finance::icReceived, r));
    row.offset = Money::fromText(g->cell(finance::icOffset, r));
    row.invoice = g->cell(finance::icInvoice, r).trimmed();
    row.handler = g->cell(finance::icHandler, r).trimmed();
    row.remark = g->cell(finance::icRemark, r).trimmed();
    row.ridMark = g->cell(finance::icRidMark, r).trimmed();
    return row;
}

// Only rows for which takesPart holds are counted. A due or received cell that fails to parse
// stops the run with a warning, leaving the totals unchanged; balances already written for earlier
// rows stay.
void TSupplierGet_F::CacuReceiptSum() {
    QList<IncomeRow> rows;
    for (int r = 1; r < StringGrid1->rowCount(); ++r) {
        const IncomeRow row = rowOfGrid(r);
        if (!row.takesPart())
            continue;
        for (int c : {finance::icDue, finance::icReceived}) {
            if (!Money::parse(StringGrid1->cell(c, r))) {
                TMVars::ShowWarning(QStringLiteral("金额录入错误！"));
                return;
            }
        }
        // The balance cell is written only when its column is shown.
        if (layout_.column[finance::icBalance])
            StringGrid1->setCell(finance::icBalance, r, plain(row.balance()));
        rows << row;
    }
    // The bill amount from esGet_Amt takes part in the totals along with the rows.
    const finance::IncomeTotals t = finance::IncomeTotalsOf(rows, Money::fromText(esGet_Amt->text()));
    esGet_Sum->setText(t.due.shownGrouped());
    eReal_Amt->setText(t.received.shownGrouped());
    eRemain_Amt->setText(t.owed.shownGrouped());
    eRid_Amt2->setText(t.offset.shownGrouped());
    eOdd_Amt2->setText(t.balance.shownGrouped());
}

void TSupplierGet_F::CacuAdvanceSum() {
    const finance::AdvanceTotals t = finance::AdvanceTotalsOf(advances_);
    ePre_Amt->setText(t.received.shownGrouped());
    eRid_Amt->setText(t.used.shownGrouped());
    eOdd_Amt->setText(t.balance.shownGrouped());
}

// Works on the current row. A missing date or amount moves the cursor to the field to fill in, and
// a row already offset is refused.
void TSupplierGet_F::OffsetFromAdvances() {
    grid::StringGrid* g = StringGrid1;
    const int r = g->row();
    IncomeRow row = rowOfGrid(r);
    switch (finance::OffsetRefusal(row)) {
    case finance::OffsetOutcome::NoDate:
        TMVars::ShowWarning(QStringLiteral("请先录入日期"));
        g->moveCurrent(finance::icDate, r);
        return;
    case finance::OffsetOutcome::NoAmount:
        TMVars::ShowWarning(QStringLiteral("请先录入金额"));
        g->moveCurrent(finance::icReceived, r);
        return;
    case finance::OffsetOutcome::AlreadyMarked:
        TMVars::ShowWarning(QStringLiteral("该行已用预收款抵消过！"));
        return;
    default:
        break;
    }
    if (TMVars::AskYesNo("确实要用预收款抵消 " + row.received.toSqlText() + "元 吗？") != ui::AnswerYes)
        return;
    // The advance balance is taken before the offset, because the Capped message must show what
    // was available.
    const Money balance = finance::AdvanceTotalsOf(advances_).balance;
    // Changes both the row and advances_. The mark is then written back to the grid.
    const finance::OffsetOutcome outcome = finance::OffsetFromAdvances(row, advances_);
    g->setCell(finance::icRidMark, r, row.ridMark);
    if (outcome == finance::OffsetOutcome::Capped) {
        TMVars::ShowInfo("抵消金额不够，只能抵消 " + balance.shownGrouped());
        // When capped, the received cell is rewritten with the amount the offset left in the row,
        // and the totals are redone.
        g->setCell(finance::icReceived, r, plain(row.received));
        CacuReceiptSum();
    }
    showAdvances();
}

void TSupplierGet_F::StringGrid1SelectCell(int col, int row, bool& canSelect) {
    // Offset and balance are computed, never typed, so they cannot be selected.
    if (col == finance::icOffset || col == finance::icBalance) {
        canSelect = false;
        return;
    }
    const IncomeRow r = rowOfGrid(row);
    // Unsaved rows, and rows whose received amount is zero, carry no further limits.
    if (!r.saved() || Money::fromText(StringGrid1->cell(finance::icReceived, row)).isZero())
        return;
    if (col == finance::icDate && restricted("W8"))
        canSelect = false;
    // A receipt head's line keeps the amount its head was saved with.
    if (col == finance::icReceived && (restricted("WV") || r.headLine()))
        canSelect = false;
}

// Esc returns focus to the bill number. Column 0 and columns of negative width take no keys, and
// Enter goes to enterInGrid.
void TSupplierGet_F::StringGrid1KeyPress(QChar& key) {
    grid::StringGrid* g = StringGrid1;
    const int col = g->col();
    const bool enter = key == QChar('\r');
    if (key == QChar(27)) {
        eOutListNo->setFocus();
        key = QChar();
        return;
    }
    if (col == 0 || g->colWidth(col) < 0) {
        key = QChar();
        return;
    }
    if (enter) {
        key = QChar();
        enterInGrid();
        return;
    }
    const bool backspace = key == QChar('\b');
    const IncomeRow row = rowOfGrid(g->row());
    switch (col) {
    case finance::icDue:
        if (!key.isDigit() && key != '.' && !backspace)
            key = QChar();
        break;
    // Received also allows '-', so negative amounts can be typed. On a saved row it is closed
    // entirely under the WV check or when the row is a head line.
    case finance::icReceived:
        if ((row.saved() && (restricted("WV") || row.headLine())) ||
            (!key.isDigit() && key != '.' && key != '-' && !backspace))
            key = QChar();
        break;
    // Only backspace passes, so the mark can be cleared by hand but set only through the offset.
    case finance::icRidMark:
        if (!backspace)
            key = QChar();
        break;
    // Once the cell holds more than 10 characters, only backspace passes.
    case finance::icDate:
        if ((TsOperator.Operator_Name != "ADMIN" && restricted("W8")) ||
            (!key.isDigit() && key != 'S' && key != 's' && key != '-' && !backspace) ||
            (g->cell(col, g->row()).size() > 10 && !backspace))
            key = QChar();
        break;
    default:
        break;
    }
}

void TSupplierGet_F::enterInGrid() {
    grid::StringGrid* g = StringGrid1;
    const int r = g->row();
    const int col = g->col();
    const auto shown = [this](int c) { return layout_.column[c]; };
    // An empty date becomes the login date. Otherwise CompleteDateText completes it in place, and
    // on failure the cursor stays with an error shown.
    if (col == finance::icDate) {
        QString text = g->cell(col, r).trimmed();
        if (text.isEmpty()) {
            text = TMVars::state().LoginDateText;
        } else {
            if (!TMVars::CompleteDateText(text)) {
                TMVars::ShowError(TMVars::DateErrorText);
                return;
            }
        }
        g->setCell(col, r, text);
        // With due hidden, the cursor jumps to received. An empty received cell is prefilled with
        // the debt field without commas, so "1,250.00" becomes "1250.00", and the handler is set
        // to the operator.
        if (!shown(finance::icDue)) {
            if (shown(finance::icReceived)) {
                g->moveCurrent(finance::icReceived, r);
                if (g->cell(finance::icReceived, r).trimmed().isEmpty()) {
                    g->setCell(finance::icReceived, r, eRemain_Amt->text().remove(','));
                    g->setCell(finance::icHandler, r, TsOperator.Operator_Name);
                }
            }
        } else {
            g->moveCurrent(finance::icDue, r);
            if (g->cell(finance::icDue, r).trimmed().isEmpty())
                g->setCell(finance::icHandler, r, TsOperator.Operator_Name);
        }
        return;
    }
    // A filled due or received cell moves on to the invoice. An empty one falls through and moves
    // to the next column.
    if ((col == finance::icDue || col == finance::icReceived) && !g->cell(col, r).trimmed().isEmpty()) {
        g->moveCurrent(finance::icInvoice, r);
        return;
    }
    // An empty handler cell is filled with the operator's name, and the cursor stays.
    if (col == finance::icHandler && g->cell(col, r).trimmed().isEmpty()) {
        g->setCell(col, r, TsOperator.Operator_Name);
        return;
    }
    // The last editable columns wrap to the next row's date, adding and renumbering a row when on
    // the last one.
    if (col == finance::icRemark || col == finance::icRidMark) {
        if (r == g->rowCount() - 1) {
            g->setRowCount(g->rowCount() + 1);
            TMVars::NumberGridRows(g);
        }
        g->moveCurrent(finance::icDate, r + 1);
        return;
    }
    if (col < finance::icColumnCount - 1)
        g->moveCurrent(col + 1, r);
}

void TSupplierGet_F::btnDeleteClick() {
    // Repeats the button's own state check, because Ctrl+Delete reaches here directly.
    if (!btnDelete->isVisible() || !btnDelete->isEnabled())
        return;
    const IncomeRow row = rowOfGrid(StringGrid1->row());
    // Head lines are changed only in the payment entry windows. A saved row with a nonzero
    // received amount cannot be deleted.
    if (row.headLine()) {
        TMVars::ShowWarning(QStringLiteral("请在来款录入/付款录入中修改"));
        return;
    }
    if (row.saved() && !row.received.isZero()) {
        TMVars::ShowWarning(QStringLiteral("当前行已结算过，不能删除！"));
        return;
    }
    TMVars::ConfirmDeleteGridRow(StringGrid1);
    CacuReceiptSum();
    // A row offset in this entry and taken out gives its advance back.
    if (!advances_.isEmpty()) {
        finance::RespreadOffsets(gridRows(), advances_);
        showAdvances();
    }
}

// Returns true when saving must stop, after focusing the field to fix. The client code, its name
// and row 1's date are required.
bool TSupplierGet_F::CheckInput() {
    if (clientId().isEmpty()) {
        eClient_ID2->setFocus();
        TMVars::ShowInfo(QStringLiteral("往来单位不能为空！"));
        return true;
    }
    if (eClient_Name->text().trimmed().isEmpty()) {
        eClient_ID2->setFocus();
        eClient_ID2->selectAll();
        TMVars::ShowError(QStringLiteral("往来单位输入错误！"));
        return true;
    }
    grid::StringGrid* g = StringGrid1;
    if (g->cell(finance::icDate, 1).trimmed().isEmpty()) {
        g->moveCurrent(finance::icDate, 1);
        TMVars::ShowInfo(QStringLiteral("收款日期不能为空！"));
        return true;
    }
    // The lender becomes a supplier, so the repayment can be entered as an
    // expense; a failure there does not keep the money from being saved.
    if (kindId() == "2" &&
        TMVars::QueryScalarText(finance::LenderCountSql(eClient_Name->text().trimmed(), unitId())) == "0")
        TMVars::ExecSQL(finance::LenderSupplierSql(unitId(), clientId(), eClient_Name->text().trimmed(),
                                                   TMVars::state().ServerDateText));
    // Without the bill panel, the bill amount is cleared so no bill amount is saved.
    if (pBiz->isHidden())
        esGet_Amt->clear();
    // Rows without a date are skipped. Every dated row must have amounts that parse and lie within
    // the limit. Those amounts are normalized in the cells, and the date is completed in place.
    for (int r = 1; r < g->rowCount(); ++r) {
        if (g->cell(finance::icDate, r).trimmed().isEmpty())
            continue;
        for (int c : {finance::icDue, finance::icReceived}) {
            if (!Money::parse(g->cell(c, r)) || !TMVars::NumberWithinLimit(g->cell(c, r))) {
                g->moveCurrent(c, r);
                TMVars::ShowError(QStringLiteral("金额输入错误！"));
                return true;
            }
        }
        for (int c : {finance::icDue, finance::icReceived, finance::icOffset, finance::icBalance})
            g->setCell(c, r, TMVars::NormalizeNumberText(g->cell(c, r)));
        QString date = g->cell(finance::icDate, r).trimmed();
        if (!TMVars::CompleteDateText(date)) {
            g->moveCurrent(finance::icDate, r);
            TMVars::ShowError(TMVars::DateErrorText);
            return true;
        }
        g->setCell(finance::icDate, r, date);
    }
    return false;
}

// Reads every grid row from 1 on, blank ones included. Advances are sent only while their panel is
// shown.
finance::IncomeSave TSupplierGet_F::saveOfForm() const {
    finance::IncomeSave s;
    s.unit = unitId();
    s.clientId = clientId();
    s.kindId = kindId();
    s.kindName = eEarnType_Name->text().trimmed();
    s.billNo = eOutListNo->text().trimmed();
    s.billDue = Money::fromText(esGet_Amt->text());
    s.seller = eCo_Seller->text().trimmed();
    s.operatorName = TsOperator.Operator_Name;
    s.entryDate = TMVars::state().ServerDateText;
    s.rows = gridRows();
    if (!pPreAmt->isHidden())
        s.advances = advances_;
    return s;
}

// Returns to the idle state the constructor sets up, dropping loaded rows, advances and the mark
// flag.
void TSupplierGet_F::clearEntry() {
    TMVars::DisableEditControls(this, true, 0);
    TMVars::ResetStringGridRows(StringGrid1, 2);
    loaded_.clear();
    advances_.clear();
    markShown_ = false;
    SetAddState(true);
    SetOprHint(QString());
    pBiz->hide();
    pPreAmt->hide();
}

void TSupplierGet_F::btnOKClick() {
    if (!btnOK->isEnabled() || CheckInput())
        return;
    // The advances pay what the rows offset in this entry hold now: an amount
    // raised after its offset may find them short.
    if (!pPreAmt->isHidden()) {
        // Re-spreads onto a copy, so a shortfall leaves advances_ and the grid untouched. The
        // message sums each advance's received amount minus usedLoaded, floored at zero. For
        // example, received 1000 and 400 with usedLoaded 800 and 0 give 200 + 400 = 600.
        QList<finance::AdvanceRow> spread = advances_;
        if (finance::RespreadOffsets(gridRows(), spread) > Money()) {
            Money left;
            for (const finance::AdvanceRow& a : advances_)
                left += std::max(a.received - a.usedLoaded, Money());
            TMVars::ShowInfo("抵消金额不够，只能抵消 " + left.shownGrouped());
            return;
        }
        advances_ = spread;
        showAdvances();
    }
    // Remembered before the save, so a refused save still keeps them for the next entry.
    LastEarnType_ID = kindId();
    LastClient_ID = clientId();
    TDBVar::BillSaveRefusal refusal;
    if (!finance::SaveIncome(saveOfForm(), &refusal))
        return;
    // On success the form clears and a fresh entry begins at once, with the remembered kind and
    // client.
    saveSucceeded();
    clearEntry();
    btnAdd->setFocus();
    btnAddClick();
}

void TSupplierGet_F::btnCancelClick() {
    // The question is asked only while OK is enabled, that is, while an entry is open. If
    // AskKeepEditing returns true, the entry stays.
    if (btnOK->isEnabled() && TMVars::AskKeepEditing(EditMode))
        return;
    cancelPressed();
    clearEntry();
}

bool TSupplierGet_F::closeQuery() {
    // With no kind name nothing has been entered, so the window closes without asking.
    if (eEarnType_Name->text().trimmed().isEmpty())
        return true;
    return confirmCloseUnsaved(btnOK);
}

void TSupplierGet_F::keyPressEvent(QKeyEvent* event) {
    // F5 saves only while OK is enabled. F10 runs the offset only when the grid has focus. Every
    // other key goes to the base form.
    if (event->key() == Qt::Key_F5 && btnOK->isEnabled()) {
        btnOKClick();
        return;
    }
    if (event->key() == Qt::Key_F10 && StringGrid1->hasFocus()) {
        OffsetFromAdvances();
        return;
    }
    BillEntryForm::keyPressEvent(event);
}
