/*
 * Drives the receipt or payment entry window for one partner. The Add button starts an entry, and
 * choosing a partner reads the partner's advance balance and open bills. Marking a bill in the
 * list hands the form's whole state to ToggleBillMark and shows the result back in the list and
 * the grid. The state lives only in the widgets: settlementOfForm reads the list and the grid into
 * a Settlement, showSettlement writes one back, and the amount boxes hold the totals.
 * togglingMark_ is set around every programmatic change of the list, so only a user's click on a
 * check box reaches the marking routine. Saving checks the entry, builds a SettlementSave and runs
 * SaveSettlement; a modify (EditMode 'E') is prepared once, on the first show, from the rows the
 * opener placed.
 */
#include "finance/SettlementForm/SettlementForm.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/DateCompletion.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/EntryGridEvents.h"
#include "core/grids/GridRows.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/InvoiceServices.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/text/Money.h"
#include "core/text/NumberText.h"
#include "documents/BillSave.h"
#include "finance/Settlement/SettlementRules.h"
#include "finance/Settlement/SettlementSide.h"
#include "finance/Settlement/SettlementSql.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"
#include "shell/Caculator/Caculator.h"

#include <QDateEdit>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace finance {

namespace {

using TMVars::Money;

// The list row's exact open amount, beside the text it shows.
constexpr int OpenRole = Qt::UserRole + 1;

// The mark column's text is what the marking routine reads; the check box only mirrors it, and the
// itemChanged handler compares the two to tell a real click from a redraw.
const QString markedText = QStringLiteral("True");
const QString unmarkedText = QStringLiteral("False");

// The login date as text: the work date handed to the marking routine, the limit a receipt date is
// checked against, and the entry date when the server date is empty.
QString workDate() {
    return TMVars::state().LoginDateText;
}

// The list panel's height for a number of bills: 18 pixels a bill and 98 more
// once there are more than two, kept between 188 and 300.
int listHeight(int bills, int current) {
    // For example 5 bills give exactly 188, 10 bills give 278, and 12 give 314, which is cut to
    // 300; with two bills or fewer the current height is kept, still held within the bounds.
    return qBound(188, bills > 2 ? 18 * bills + 98 : current, 300);
}

// The mark column shows its check box only: its text is the mark as the
// routines and the opener write it ("True" or "False").
class MarkDelegate : public QStyledItemDelegate {
  public:
    MarkDelegate(int column, QObject* parent) : QStyledItemDelegate(parent), column_(column) {}

  protected:
    // The base fills the option first; only then is the text dropped, so the check state it set is
    // still drawn.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // When the face has no Mark column, listColumn gives -1 and no column's text is cleared.
        if (index.column() == column_)
            option->text.clear();
    }

  private:
    int column_;
};

} // namespace

// The order matters: buildFace creates every widget that bindFace connects and that
// InitFormControls visits. The form then starts idle, with the list disabled until a listing and
// with only Add enabled.
SettlementForm::SettlementForm(const SettlementFace& face, const QString& instanceName, QWidget* parent)
    : BillEntryForm(instanceName, parent), face_(face) {
    buildFace();
    bindFace();
    TMVars::InitFormControls(this);
    // A caption left pending by whoever opens the window takes precedence over the face's own
    // caption.
    setWindowTitle(TMVars::state().PendingCaption.isEmpty() ? face_.caption : TMVars::state().PendingCaption);
    eDate->setDate(TMVars::state().LoginDate);
    SetGridColumns();
    TMVars::DisableEditControls(this, false, 0);
    dxTreeList1->setEnabled(false);
    SetAddState(true);
    SetOprHint(QString());
    btnHistory->hide();
}

// ---- components

void SettlementForm::buildFace() {
    // The window is a tool panel of buttons, a head frame with the partner, the amounts and the
    // date row, and a body holding the bill list above the entry grid.
    resize(780, 540);
    QVBoxLayout* whole = ui::columnWithToolPanel(this, Panel1);
    ui::place(Panel1,
              {
                  {"btnAdd", ui::make<TSMBitBtn>(btnAdd), face_.modeWord + "&A", {4, 5, 64, 25}},
                  {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {70, 5, 64, 25}},
                  {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {136, 5, 64, 25}},
                  {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {202, 5, 64, 25}},
                  {"btnPartnerQry", ui::make<TSMBitBtn>(btnPartnerQry), "查询/修改&F", {268, 5, 88, 25}},
                  {"btnQry", ui::make<TSMBitBtn>(btnQry), face_.detailWord, {358, 5, 84, 25}},
                  {"btnBill", ui::make<TSMBitBtn>(btnBill), face_.dueWord, {444, 5, 84, 25}},
                  {"btnOther", ui::make<TSMBitBtn>(btnOther), "其它款项查询&T", {530, 5, 108, 25}},
                  {"btnCacu", ui::make<TSMBitBtn>(btnCacu), "计算器&V", {640, 5, 72, 25}},
              });
    // The object names come from the face so that the receipt side and the payment side keep their
    // own control names.
    btnPartnerQry->setObjectName(face_.queryName);

    pHead = new QFrame(this);
    pHead->setObjectName("pHead");
    pHead->setFixedHeight(118);
    pHead->setFrameShape(QFrame::StyledPanel);
    ui::place(pHead, {
                         {"lPartner", ui::make<QLabel>(lPartner), face_.partnerWord, {8, 10, 52, 17}},
                         {"ePartner", ui::make<TComboSMEdit>(ePartner), {}, {62, 6, 100, 22}},
                         {"ePartnerName", ui::make<TSMEdit>(ePartnerName), {}, {164, 6, 260, 22}},
                         {"btnHistory", ui::make<TSMBitBtn>(btnHistory), face_.historyWord, {428, 5, 76, 24}},
                         {"pOprHint", ui::make<QLabel>(pOprHint), {}, {560, 6, 200, 22}},
                         {"lThisSum", ui::make<QLabel>(lThisSum), face_.amountWord, {8, 38, 52, 17}},
                         {"eThisSum", ui::make<TSMEdit>(eThisSum), {}, {62, 34, 120, 22}},
                         {"lHaveSum", ui::make<QLabel>(lHaveSum), "冲抵金额", {196, 38, 52, 17}},
                         {"eHaveSum", ui::make<TSMEdit>(eHaveSum), {}, {250, 34, 120, 22}},
                         {"lRemainSum", ui::make<QLabel>(lRemainSum), "剩余金额", {384, 38, 52, 17}},
                         {"eRemainSum", ui::make<TSMEdit>(eRemainSum), {}, {438, 34, 120, 22}},
                         {"pComeInfor", ui::make<QFrame>(pComeInfor), {}, {0, 60, 780, 28}},
                         {"lRemark", ui::make<QLabel>(lRemark), "备注", {8, 94, 52, 17}},
                         {"eRemark", ui::make<TSMEdit>(eRemark), {}, {62, 90, 496, 22}},
                     });
    ui::place(pComeInfor, {
                              {"lDate", ui::make<QLabel>(lDate), face_.dateWord, {8, 6, 52, 17}},
                              {"eDate", ui::make<QDateEdit>(eDate), {}, {62, 2, 120, 22}},
                              {"lCheQue_No", ui::make<QLabel>(lCheQue_No), "支票号", {196, 6, 52, 17}},
                              {"eCheQue_No", ui::make<TSMEdit>(eCheQue_No), {}, {250, 2, 120, 22}},
                              {"lInvoice_No", ui::make<QLabel>(lInvoice_No), "发票号", {384, 6, 52, 17}},
                              {"eInvoice_No", ui::make<TSMEdit>(eInvoice_No), {}, {438, 2, 120, 22}},
                          });
    // These object names also come from the face, so one form class serves both sides.
    ePartner->setObjectName(face_.partnerEdit);
    ePartnerName->setObjectName(face_.partnerName);
    btnHistory->setObjectName(face_.historyName);
    eDate->setObjectName(face_.dateEdit);
    // The partner is only chosen through the edit's button; the name is filled from the code.
    ePartner->setReadOnly(true);
    ePartnerName->setReadOnly(true);
    eDate->setDisplayFormat("yyyy-MM-dd");
    // The length limits apply to the cheque and invoice numbers and to the head remark.
    eCheQue_No->MaxLength = 15;
    eInvoice_No->MaxLength = 15;
    eRemark->MaxLength = 200;
    TMVars::SetNumberKeys(eThisSum, true);
    for (TSMEdit* total : {eThisSum, eHaveSum, eRemainSum})
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The set-off and remaining totals are computed, never typed.
    eHaveSum->setReadOnly(true);
    eRemainSum->setReadOnly(true);
    pOprHint->setFrameShape(QFrame::Panel);
    pOprHint->setFrameShadow(QFrame::Sunken);
    pOprHint->setAlignment(Qt::AlignCenter);
    whole->addWidget(pHead);

    // The list keeps the height it is given (by the listing or by the
    // saved-receipt opener); the grid takes what is left below it.
    body_ = new QWidget(this);
    body_->setObjectName("pBody");
    pOut = new QFrame(body_);
    pOut->setObjectName("pOut");
    pOut->resize(780, 188);
    auto* outLayout = new QVBoxLayout(pOut);
    outLayout->setContentsMargins(0, 0, 0, 0);
    dxTreeList1 = new QTreeWidget(pOut);
    dxTreeList1->setObjectName("dxTreeList1");
    dxTreeList1->setRootIsDecorated(false);
    dxTreeList1->setColumnCount(int(face_.listColumns.size()));
    dxTreeList1->setHeaderLabels(face_.listTitles);
    dxTreeList1->header()->setStretchLastSection(true);
    // Any list column not named here gets a width of 120.
    const QHash<QString, int> widths = {{"OutBase_No", 120}, {"PerOut_Date", 90}, {"Co_Seller", 70},
                                        {"Input_Man", 70},   {"Owe_Amt", 90},     {"Mark", 40}};
    for (int c = 0; c < face_.listColumns.size(); ++c)
        dxTreeList1->setColumnWidth(c, widths.value(face_.listColumns[c], 120));
    // The delegate hides the True/False text of the mark column and leaves only its check box.
    dxTreeList1->setItemDelegate(new MarkDelegate(listColumn("Mark"), dxTreeList1));
    if (face_.client)
        dxTreeList1->setToolTip("点击右键可弹出菜单");
    outLayout->addWidget(dxTreeList1);
    setGridColumnNames("dxTreeList1", face_.listColumns, QStringList(face_.listColumns.size(), QString()));
    StringGrid1 = new grid::StringGrid(body_);
    StringGrid1->setObjectName("StringGrid1");
    whole->addWidget(body_, 1);
    // Resizes of the body and of the list panel both reach eventFilter, which re-places the list
    // and the grid.
    body_->installEventFilter(this);
    pOut->installEventFilter(this);

    ProgressBar1 = new TSMProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->hide();
    whole->addWidget(ProgressBar1);

    // Buttons, hints and labels are no entry fields of a receipt.
    for (QObject* kept :
         std::initializer_list<QObject*>{btnAdd, btnOK, btnCancel, btnExit, btnPartnerQry, btnQry, btnBill,
                                         btnOther, btnCacu, btnHistory, pOprHint, ProgressBar1, dxTreeList1})
        ui::setTag(kept, 1);
}

void SettlementForm::bindFace() {
    // Every button handler runs inside ui::guarded, except Exit, which only closes the window.
    const auto click = [this](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { handler(); }); });
    };
    click(btnAdd, [this] { btnAddClick(); });
    click(btnOK, [this] { btnOKClick(); });
    click(btnCancel, [this] { btnCancelClick(); });
    click(btnQry, [this] { openDetailQuery(); });
    click(btnOther, [this] { openOtherQuery(); });
    click(btnBill, [this] { openDueQuery(); });
    click(btnPartnerQry, [this] { openPartnerQuery(); });
    click(btnHistory, [this] { showHistory(); });
    click(btnCacu, [] { TDBVar::ShowCalculator(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });

    ePartner->OnBtnClick = [this] { ePartnerBtnClick(); };
    // The partner name is queried again on every change of the code, and the history button
    // follows the code too.
    connect(ePartner, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { ePartnerChange(); }); });
    // Enter in the partner field moves on to the bill list.
    TMVars::OnEnterKey(ePartner, [this] { dxTreeList1->setFocus(); });
    // A change of either the amount or the set-off total recomputes the remainder.
    for (TSMEdit* sum : {eThisSum, eHaveSum})
        connect(sum, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { eThisSumChange(); }); });
    // The amount shows the plain number while it is typed, grouped otherwise.
    eThisSum->OnEnter = [this] {
        const std::optional<Money> value = Money::parse(eThisSum->text());
        // Empty text is left empty rather than turned into a zero; unparsable text is left as
        // typed.
        if (value && !eThisSum->text().trimmed().isEmpty())
            eThisSum->setText(value->toSqlText());
    };
    eThisSum->OnExit = [this] {
        const std::optional<Money> value = Money::parse(eThisSum->text());
        if (value && !eThisSum->text().trimmed().isEmpty())
            eThisSum->setText(value->shownGrouped());
    };
    connect(eInvoice_No, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eInvoice_NoChange(); }); });

    // Programmatic changes, edits of other columns and rows without a check state are ignored
    // here.
    connect(dxTreeList1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        const int mark = listColumn("Mark");
        if (togglingMark_ || column != mark || !node->data(mark, Qt::CheckStateRole).isValid())
            return;
        const bool checked = node->checkState(mark) == Qt::Checked;
        // The text is the mark as the routines read it; only a click that
        // changes it toggles the bill.
        if (checked == (node->text(mark) == markedText))
            return;
        // The list's row index is also the index into Settlement::bills, since both follow the
        // order read.
        const int row = dxTreeList1->indexOfTopLevelItem(node);
        ui::guarded([&] { dxTreeList1MarkToggleClick(row, checked); });
    });

    // The grid's events are routed to the handlers below; a row move renumbers the fixed column.
    grid::StringGrid* g = StringGrid1;
    g->OnSelectCell = [this](int c, int row, bool& canSelect) { StringGrid1SelectCell(c, row, canSelect); };
    g->OnKeyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
    g->OnKeyUp = [this](int&, Qt::KeyboardModifiers) { StringGrid1KeyUp(); };
    g->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    g->OnDrawCell = [this](QPainter& painter, int c, int row, const QRect& rect, grid::CellState state) {
        StringGrid1DrawCell(painter, c, row, rect, state.fixed);
    };
    // A mouse release sets the saved line number column's width back to -1.
    TMVars::WatchEntryGrid(g, this, {{}, [this] { StringGrid1MouseUp(); }, {}});
}

// Gives -1 when the face has no column of that name.
int SettlementForm::listColumn(const QString& name) const {
    return int(face_.listColumns.indexOf(name));
}

QString SettlementForm::unitId() const {
    return TDBVar::state().CurComUnit_ID;
}

QString SettlementForm::partnerCode() const {
    return ePartner->text().trimmed();
}

// One fixed column holds the row numbers and one fixed row holds the titles. At least two rows are
// kept, so there is always one data row.
void SettlementForm::SetGridColumns() {
    grid::StringGrid* g = StringGrid1;
    g->setColCount(int(face_.gridColumns.size()));
    g->setFixedCols(1);
    g->setFixedRows(1);
    if (g->rowCount() < 2)
        g->setRowCount(2);
    setGridColumnNames("StringGrid1", face_.gridColumns, QStringList(face_.gridColumns.size(), QString()));
    // There are twelve titles on every side; the client side adds the seller title as a
    // thirteenth, using the system's own word for it when one is set.
    QStringList titles = {QString(),
                          QString(),
                          "业务单号",
                          face_.dateColumnWord,
                          face_.dueColumnWord,
                          face_.paidColumnWord,
                          "抵消金额",
                          "余 额",
                          "发票号",
                          "经手人",
                          "备 注",
                          "抵消标记"};
    if (face_.client)
        titles << (TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle);
    for (int c = 0; c < titles.size(); ++c)
        g->setCell(c, 0, titles[c]);
    // The widths go by position along with the titles. Columns given -1 start without width, which
    // the Enter-key walk treats as not shown, and the listing widens the set-off and mark columns
    // for an advance.
    const int widths[] = {24, -1, 110, 80, -1, 90, -1, -1, 120, 70, 130, -1, 70};
    for (int c = 0; c < g->colCount(); ++c)
        g->setColWidth(c, widths[c]);
    // On the client side the seller column stays without width unless the system parameter is "Y".
    if (face_.client && TSysPara.ViewSeller != QLatin1String("Y"))
        g->setColWidth(colSeller, -1);
}

// An empty word puts the form back to idle (EditMode '0') and shows the prompt to press the mode
// button. Any other word shows that word as the current operation.
void SettlementForm::SetOprHint(const QString& modeWord) {
    if (modeWord.isEmpty()) {
        EditMode = QLatin1Char('0');
        pOprHint->setText("录入请点击" + face_.modeWord + "按钮");
    } else {
        pOprHint->setText(modeWord + "记录");
    }
}

// Enabling Add also disables Save; disabling Add leaves Save as it is.
void SettlementForm::SetAddState(bool enabled) {
    btnAdd->setEnabled(enabled);
    if (enabled)
        btnOK->setEnabled(false);
}

// The amount label itself records the mode: LoadOpenBills and prepareModify switch it to the
// advance word when an advance is being set off.
bool SettlementForm::advanceMode() const {
    return lThisSum->text() == face_.advanceWord;
}

Money SettlementForm::amount() const {
    return Money::fromText(eThisSum->text());
}

Money SettlementForm::setOffAmount() const {
    return Money::fromText(eHaveSum->text());
}

Money SettlementForm::remainAmount() const {
    return Money::fromText(eRemainSum->text());
}

void SettlementForm::setAmountText(const Money& value) {
    eThisSum->setText(value.shownGrouped());
}

// ---- starting, the partner and the bills

void SettlementForm::btnAddClick() {
    // Only the partner is enabled here; amounts and bills follow once a partner is chosen.
    EditMode = QLatin1Char('A');
    SetOprHint(face_.modeWord);
    ePartner->setEnabled(true);
    if (isVisible())
        ePartner->setFocus();
    btnAdd->setEnabled(false);
}

void SettlementForm::ePartnerBtnClick() {
    // The picker leaves its choice in TCodeResult; an empty first field means nothing was chosen,
    // and the entry stays as it was.
    pickPartner(ePartner->text(), partnerPickWhere());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    ePartner->setText(TCodeResult.crFields[0]);
    ePartnerName->setText(TCodeResult.crFields[1]);
    // The bills are listed before the caption is set again, since the listing can ask questions
    // and return early.
    LoadOpenBills();
    TDBVar::SetFunctionCaption(windowTitle());
}

void SettlementForm::ePartnerChange() {
    const QString code = partnerCode();
    // An empty code clears the name without a query; an unknown code gives an empty name, which
    // LoadOpenBills and CheckSettlement treat as no partner.
    ePartnerName->setText(code.isEmpty() ? QString() : TMVars::QueryScalarText(partnerNameSql(code)));
    btnHistory->setVisible(historyShown(code));
}

void SettlementForm::LoadOpenBills() {
    // A partner whose name did not resolve gets no listing.
    if (ePartnerName->text().trimmed().isEmpty())
        return;
    TMVars::EnableEditControls(this, false, 0);
    // Save stays disabled until either a valid amount or a non-empty bill list turns it on again.
    btnOK->setEnabled(false);
    const Money advance =
        Money::fromText(TMVars::QueryScalarText(AdvanceBalanceSql(side(), unitId(), partnerCode())));
    // The question is asked only for a positive advance balance. Answering no, or having no
    // advance, leads to an ordinary amount.
    const bool useAdvance =
        advance > Money() &&
        TMVars::AskYesNo("该" + face_.partnerWord + "有" + face_.advanceWord + " " + advance.shownGrouped() +
                         " ，要抵消" + face_.advanceWord + "吗？") == ui::AnswerYes;
    grid::StringGrid* g = StringGrid1;
    // In advance mode the whole balance becomes the amount, the cheque and invoice row is hidden,
    // and the set-off and mark columns get widths.
    if (useAdvance) {
        setAmountText(advance);
        lThisSum->setText(face_.advanceWord);
        pComeInfor->hide();
        g->setColWidth(colSetOff, 70);
        g->setColWidth(colRidMark, 60);
    } else {
        lThisSum->setText(face_.amountWord);
        pComeInfor->show();
        g->setColWidth(colSetOff, -1);
        g->setColWidth(colRidMark, -1);
        QString typed;
        // Cancelling, an empty entry or an unparsable amount all return before any listing, so the
        // previous list stays and Save stays disabled.
        if (TMVars::InputValue("请输入" + face_.amountWord, typed, 0, QChar()) != 1)
            return;
        if (typed.trimmed().isEmpty()) {
            TMVars::ShowInfo("请输入" + face_.amountWord + "！");
            return;
        }
        const std::optional<Money> value = Money::parse(typed);
        if (!value) {
            TMVars::ShowError(QStringLiteral("输入错误，请输入正确的金额！"));
            return;
        }
        setAmountText(*value);
        // A valid amount enables Save even when the partner has no open bills.
        btnOK->setEnabled(true);
    }
    Settlement listed;
    listed.amount = amount();
    listed.advanceMode = useAdvance;
    // listBills reads the amount back from the form, so the amount set above is what the remainder
    // starts from.
    listed.bills = readOpenBills();
    listBills(listed);
    if (!listed.bills.isEmpty())
        btnOK->setEnabled(true);
    billsListed(int(listed.bills.size()));
}

QList<OpenBill> SettlementForm::readOpenBills() const {
    // A failed read gives an empty list, shown as no open bills.
    QList<OpenBill> bills = ListOpenBills(side(), unitId(), partnerCode()).value_or(QList<OpenBill>());
    if (face_.client)
        for (OpenBill& bill : bills)
            bill.invoices = TDBVar::GetBillInvoiceNumbers(bill.billNo);
    return bills;
}

// Keeps the amount and the mode already on the form, since listBills takes the remainder from the
// amount box. Every mark and grid line is dropped, so the bills are marked afresh.
void SettlementForm::relistBills() {
    Settlement listed;
    listed.bills = readOpenBills();
    listBills(listed);
    billsListed(int(listed.bills.size()));
}

void SettlementForm::listBills(const Settlement& settlement) {
    // Creating items and setting their check states fires itemChanged; the flag keeps those
    // signals away from the marking routine.
    togglingMark_ = true;
    dxTreeList1->clear();
    dxTreeList1->setEnabled(true);
    const int mark = listColumn("Mark");
    for (const OpenBill& bill : settlement.bills) {
        auto* node = new QTreeWidgetItem(dxTreeList1);
        node->setText(listColumn("OutBase_No"), bill.billNo);
        node->setText(listColumn("PerOut_Date"), bill.date);
        node->setText(listColumn("Input_Man"), bill.inputMan);
        node->setText(listColumn("Owe_Amt"), bill.open.shown());
        // The exact open amount is kept in whole units beside its shown text, so reading it back
        // does not depend on how the text rounds.
        node->setData(listColumn("Owe_Amt"), OpenRole, bill.open.units());
        node->setTextAlignment(listColumn("Owe_Amt"), Qt::AlignRight | Qt::AlignVCenter);
        if (face_.client) {
            node->setText(listColumn("Co_Seller"), bill.seller);
            node->setText(listColumn("Sale_InvoiceNo"), bill.invoices);
        }
        node->setText(mark, unmarkedText);
        node->setCheckState(mark, Qt::Unchecked);
    }
    togglingMark_ = false;
    // The grid gets one data row per listed bill, at least one, and every data cell is blanked.
    // settlementOfForm reads the same number of lines as there are bills.
    StringGrid1->setRowCount(qMax(2, int(settlement.bills.size()) + 1));
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        for (int c = 1; c < StringGrid1->colCount(); ++c)
            StringGrid1->setCell(c, row, QString());
    TMVars::NumberGridRows(StringGrid1);
    eHaveSum->clear();
    // With nothing marked the set-off is empty and the whole amount remains.
    eRemainSum->setText(amount().shownGrouped());
    // An empty listing leaves the list's height as it was.
    if (settlement.bills.size() > 0)
        pOut->resize(pOut->width(), listHeight(int(settlement.bills.size()), pOut->height()));
}

// ---- the spreading

Settlement SettlementForm::settlementOfForm() const {
    // Builds the Settlement from the widgets alone: the totals from the head boxes, the bills from
    // the list and one line per bill from the grid.
    Settlement s;
    s.amount = amount();
    s.setOff = setOffAmount();
    s.advanceMode = advanceMode();
    const grid::StringGrid* g = StringGrid1;
    const int mark = listColumn("Mark");
    const int open = listColumn("Owe_Amt");
    for (int r = 0; r < dxTreeList1->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* node = dxTreeList1->topLevelItem(r);
        OpenBill bill;
        bill.billNo = node->text(listColumn("OutBase_No")).trimmed();
        bill.date = node->text(listColumn("PerOut_Date")).trimmed();
        bill.inputMan = node->text(listColumn("Input_Man")).trimmed();
        if (face_.client) {
            bill.seller = node->text(listColumn("Co_Seller")).trimmed();
            bill.invoices = node->text(listColumn("Sale_InvoiceNo")).trimmed();
        }
        // The opener writes the saved amount as text only.
        const QVariant exact = node->data(open, OpenRole);
        bill.open =
            exact.isValid() ? Money::fromUnits(exact.toLongLong()) : Money::fromText(node->text(open));
        // The mark is taken from the text, not from the check box, which may already show the
        // click being handled.
        bill.marked = node->text(mark) == markedText;
        s.bills.append(bill);
    }
    for (int row = 1; row <= s.bills.size(); ++row) {
        // A grid with fewer rows than bills yields empty lines for the missing rows.
        const auto cell = [&](int c) { return row < g->rowCount() ? g->cell(c, row).trimmed() : QString(); };
        SettlementLine line;
        line.savedLineNo = cell(colSavedNo);
        line.billNo = cell(colBill);
        line.date = cell(colDate);
        line.due = Money::fromText(cell(colDue));
        line.paid = Money::fromText(cell(colPaid));
        line.setOff = Money::fromText(cell(colSetOff));
        line.invoice = cell(colInvoice);
        line.handler = cell(colHandler);
        line.remark = cell(colRemark);
        line.ridMark = cell(colRidMark);
        if (face_.client)
            line.seller = cell(colSeller);
        s.lines.append(line);
    }
    return s;
}

void SettlementForm::showSettlement(const Settlement& s) {
    // Text and check state are written together under the flag, so these changes do not come back
    // as clicks.
    togglingMark_ = true;
    const int mark = listColumn("Mark");
    for (int r = 0; r < s.bills.size() && r < dxTreeList1->topLevelItemCount(); ++r) {
        QTreeWidgetItem* node = dxTreeList1->topLevelItem(r);
        node->setText(mark, s.bills[r].marked ? markedText : unmarkedText);
        node->setCheckState(mark, s.bills[r].marked ? Qt::Checked : Qt::Unchecked);
    }
    togglingMark_ = false;
    grid::StringGrid* g = StringGrid1;
    // The grid grows to hold every line but is never shrunk here.
    if (g->rowCount() < s.lines.size() + 1)
        g->setRowCount(int(s.lines.size()) + 1);
    const auto amountText = [](const Money& value, bool blank) { return blank ? QString() : value.shown(); };
    for (int row = 1; row <= s.lines.size(); ++row) {
        const SettlementLine& line = s.lines[row - 1];
        // A line with neither bill nor date shows blank amounts instead of zeros.
        const bool empty = line.billNo.isEmpty() && line.date.isEmpty();
        g->setCell(colSavedNo, row, line.savedLineNo);
        g->setCell(colBill, row, line.billNo);
        g->setCell(colDate, row, line.date);
        g->setCell(colDue, row, amountText(line.due, empty));
        g->setCell(colPaid, row, amountText(line.paid, empty));
        // The set-off is shown when it is non-zero or when the line carries a mark; an unmarked
        // zero stays blank.
        g->setCell(colSetOff, row,
                   line.ridMark.isEmpty() && line.setOff.isZero() ? QString() : line.setOff.shown());
        g->setCell(colInvoice, row, line.invoice);
        g->setCell(colHandler, row, line.handler);
        g->setCell(colRemark, row, line.remark);
        g->setCell(colRidMark, row, line.ridMark);
        if (face_.client)
            g->setCell(colSeller, row, line.seller);
    }
    // Setting the set-off total triggers the amount-change handler as well; CacuRemainSum is
    // called again so the remainder holds even when the text did not change.
    eHaveSum->setText(s.setOff.shownGrouped());
    CacuRemainSum();
}

void SettlementForm::dxTreeList1MarkToggleClick(int listRow, bool marked) {
    Settlement s = settlementOfForm();
    // A row outside the listed bills is ignored.
    if (listRow < 0 || listRow >= s.bills.size())
        return;
    // The routine switches the mark itself: hand it the state before the click.
    s.bills[listRow].marked = !marked;
    MarkContext context;
    context.workDate = workDate();
    context.operatorName = TsOperator.Operator_Name;
    context.headInvoice = eInvoice_No->text().trimmed();
    // On the supplier side the head's invoice number goes into the marked lines; on the client
    // side the seller is carried instead.
    context.invoiceFromHead = !face_.client;
    context.withSeller = face_.client;
    ToggleBillMark(s, listRow, context);
    showSettlement(s);
}

void SettlementForm::CacuRemainSum() {
    // For example an amount of 1,000.00 with 250.00 set off leaves 750.00. A negative result is
    // shown here and refused later by CheckSettlement.
    eRemainSum->setText((amount() - setOffAmount()).shownGrouped());
}

void SettlementForm::CacuHaveSum() {
    const grid::StringGrid* g = StringGrid1;
    // Only rows with a date are checked; a paid amount beyond the limit stops the whole
    // recomputation with a warning.
    for (int row = 1; row < g->rowCount(); ++row)
        if (!g->cell(colDate, row).trimmed().isEmpty() && !TMVars::NumberWithinLimit(g->cell(colPaid, row))) {
            TMVars::ShowWarning(QStringLiteral("金额录入错误！"));
            return;
        }
    Settlement s = settlementOfForm();
    finance::CacuHaveSum(s);
    // Only the amounts change: the cell being typed in stays as it is.
    for (int row = 1; row <= s.lines.size(); ++row)
        if (s.advanceMode && !s.lines[row - 1].date.isEmpty())
            StringGrid1->setCell(colSetOff, row, s.lines[row - 1].setOff.shown());
    eHaveSum->setText(s.setOff.shownGrouped());
}

void SettlementForm::eThisSumChange() {
    CacuRemainSum();
}

void SettlementForm::eInvoice_NoChange() {
    grid::StringGrid* g = StringGrid1;
    // Every dated row with a non-zero paid amount takes the head's invoice text, overwriting what
    // the row had; unpaid rows keep their own.
    const QString invoice = InvoiceText(eInvoice_No->text());
    for (int row = 1; row < g->rowCount(); ++row)
        if (!g->cell(colDate, row).trimmed().isEmpty() && !Money::fromText(g->cell(colPaid, row)).isZero())
            g->setCell(colInvoice, row, invoice);
}

// ---- the grid

void SettlementForm::StringGrid1SelectCell(int col, int, bool& canSelect) {
    // Only the invoice, handler and remark columns can be entered (and the seller on the client
    // side); amounts and dates come from marking.
    canSelect =
        col == colInvoice || col == colHandler || col == colRemark || (face_.client && col == colSeller);
}

void SettlementForm::StringGrid1KeyPress(QChar& key) {
    // Only Enter is handled; it is consumed at the end so the grid does nothing more with it.
    if (key != QChar(13))
        return;
    grid::StringGrid* g = StringGrid1;
    const int col = g->col();
    const int row = g->row();
    const bool last = row >= g->rowCount() - 1;
    // Enter on an empty handler cell fills in the operator's name and stays there; a second Enter
    // moves on to the remark.
    if (col == colHandler && g->cell(colHandler, row).trimmed().isEmpty()) {
        g->setCell(colHandler, row, TsOperator.Operator_Name);
    } else if (col == colHandler) {
        g->moveCurrent(colRemark, row);
    } else if (col >= colRemark) {
        // From the remark onward Enter goes to the next row's invoice cell, or stays on the last
        // row.
        g->moveCurrent(colInvoice, last ? row : row + 1);
    } else {
        // Otherwise it moves to the next column that can be entered and has a positive width, so
        // columns without width are skipped.
        for (int next = col + 1; next < g->colCount(); ++next) {
            bool can = true;
            StringGrid1SelectCell(next, row, can);
            if (can && g->colWidth(next) > 0) {
                g->moveCurrent(next, row);
                break;
            }
        }
    }
    key = QChar();
}

void SettlementForm::StringGrid1KeyUp() {
    // The set-off is recomputed after every key release in the grid.
    CacuHaveSum();
}

void SettlementForm::StringGrid1MouseUp() {
    StringGrid1->setColWidth(colSavedNo, -1);
}

void SettlementForm::StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed) {
    QColor pen = Qt::black;
    if (col == colSavedNo || col == colPaid)
        pen = QColor(0, 0, 128);
    else if (col == colDate || col == colDue)
        pen = QColor(0, 128, 0);
    else if (col == colSetOff || col == colRidMark)
        pen = Qt::red;
    // Header cells and the mark column use one alignment code, and the amount columns from due to
    // remaining use another.
    int alignment = 0;
    if (row == 0 || col == colRidMark)
        alignment = 2;
    else if (col >= colDue && col <= colRemain)
        alignment = 1;
    // The current-cell look is drawn only while the grid has the focus.
    const bool current = StringGrid1->col() == col && StringGrid1->row() == row && StringGrid1->hasFocus();
    TMVars::DrawEntryGridCell(painter, StringGrid1, col, row, rect, fixed, current, pen, alignment);
}

// ---- checks and saving

bool SettlementForm::CheckSettlement() {
    const QString date = eDate->date().toString("yyyy-MM-dd");
    // Dates are compared as text; a later date is saved only when the user confirms it.
    if (date > workDate() && TMVars::AskWarningYesNo(face_.dateWord + " 大于 系统日期" + workDate() +
                                                     "，保存吗？") != ui::AnswerYes) {
        eDate->setFocus();
        return true;
    }
    if (partnerCode().isEmpty()) {
        TMVars::ShowInfo(face_.partnerWord + "不能为空！");
        ePartner->setFocus();
        return true;
    }
    if (ePartnerName->text().trimmed().isEmpty()) {
        TMVars::ShowError(face_.partnerWord + "输入错误！");
        ePartner->setFocus();
        return true;
    }
    // A negative remainder means more was marked than the amount covers.
    if (remainAmount() < Money()) {
        TMVars::ShowWarning(QStringLiteral("剩余金额不足，请重新标记！"));
        dxTreeList1->setFocus();
        return true;
    }
    if (!TMVars::NumberWithinLimit(eThisSum->text())) {
        TMVars::ShowError(QStringLiteral("金额输入错误！"));
        eThisSum->setFocus();
        return true;
    }
    // The totals are normalized only after the amount has passed its limit check.
    for (TSMEdit* sum : {eThisSum, eHaveSum, eRemainSum})
        sum->setText(TMVars::NormalizeNumberText(sum->text()));
    grid::StringGrid* g = StringGrid1;
    for (int row = 1; row < g->rowCount(); ++row) {
        // Rows without a date are not part of the settlement and are skipped.
        if (g->cell(colDate, row).trimmed().isEmpty())
            continue;
        for (int col : {colDue, colPaid})
            if (!TMVars::NumberWithinLimit(g->cell(col, row))) {
                TMVars::ShowError(QStringLiteral("金额输入错误！"));
                g->setFocus();
                g->moveCurrent(col, row);
                return true;
            }
        for (int col : {colDue, colPaid, colSetOff, colRemain})
            g->setCell(col, row, TMVars::NormalizeNumberText(g->cell(col, row)));
        // Each row's date is completed and then written back as KeepValidDateText leaves it.
        QString day = g->cell(colDate, row).trimmed();
        TMVars::CompleteDateText(day);
        QString kept;
        TDBVar::KeepValidDateText(day, kept);
        g->setCell(colDate, row, kept);
    }
    return false;
}

SettlementSave SettlementForm::saveOfForm() const {
    SettlementSave save;
    save.side = &side();
    save.head.unit = unitId();
    save.head.partner = partnerCode();
    save.head.date = eDate->date().toString("yyyy-MM-dd");
    save.head.cheque = eCheQue_No->text().trimmed();
    save.head.invoice = eInvoice_No->text().trimmed();
    save.head.operatorName = TsOperator.Operator_Name;
    // The server's date is preferred for the entry date; the login date is used when it is empty.
    save.head.entryDate =
        TMVars::state().ServerDateText.isEmpty() ? workDate() : TMVars::state().ServerDateText;
    save.head.remark = eRemark->text();
    save.settlement = settlementOfForm();
    // A modify compares against what the old receipt's bills owed when it was loaded, and carries
    // the saved number, kind, lines and reversal.
    if (EditMode == QLatin1Char('E')) {
        save.listedOpen = modifyOpen_;
        save.modified = SavedSettlement{editedNumber(), savedKind_, savedLines_, reversalSql()};
        return save;
    }
    // A new entry compares against each bill's open amount as listed; a bill number listed twice
    // keeps the last amount.
    for (const OpenBill& bill : save.settlement.bills)
        save.listedOpen.insert(bill.billNo, bill.open);
    return save;
}

void SettlementForm::btnOKClick() {
    // Save is disabled while saving so a second click cannot start another save. Every early
    // return enables it again.
    btnOK->setEnabled(false);
    if (CheckSettlement()) {
        btnOK->setEnabled(true);
        return;
    }
    const Money remain = remainAmount();
    // A positive remainder is saved as the remainder kind of money only after the user agrees.
    if (remain > Money() && TMVars::AskYesNo("剩余金额 " + remain.shownGrouped() + " 将被自动转为" +
                                             face_.remainderWord + "，保存吗？") != ui::AnswerYes) {
        btnOK->setEnabled(true);
        return;
    }
    const SettlementSave save = saveOfForm();
    TDBVar::BillSaveRefusal refusal;
    if (!SaveSettlement(save, &refusal)) {
        // Another workstation settled a listed bill meanwhile: the bills
        // are listed again as they now stand, to be marked afresh.
        const bool billChanged =
            std::any_of(save.settlement.bills.begin(), save.settlement.bills.end(),
                        [&](const OpenBill& bill) { return refusal.text == BillChangedText(bill.billNo); });
        // Only a new entry is relisted; a modify keeps its form after a refusal.
        if (EditMode == QLatin1Char('A') && billChanged)
            relistBills();
        btnOK->setEnabled(true);
        return;
    }
    // A saved modify reports success, clears the form and closes the window.
    if (EditMode == QLatin1Char('E')) {
        saveSucceeded();
        clearEntry();
        close();
        return;
    }
    clearEntry();
    backToIdle();
    btnAdd->setFocus();
    // A saved new entry goes straight on to the next one by pressing Add again.
    btnAdd->click();
}

void SettlementForm::clearEntry() {
    TMVars::DisableEditControls(this, true, 0);
    // Clearing the list fires no click, thanks to the flag.
    togglingMark_ = true;
    dxTreeList1->clear();
    togglingMark_ = false;
    dxTreeList1->setEnabled(false);
    // The grid goes back to a single blank data row.
    StringGrid1->setRowCount(2);
    for (int c = 1; c < StringGrid1->colCount(); ++c)
        StringGrid1->setCell(c, 1, QString());
    TMVars::NumberGridRows(StringGrid1);
    eDate->setDate(TMVars::state().LoginDate);
    ProgressBar1->hide();
}

void SettlementForm::backToIdle() {
    SetAddState(true);
    SetOprHint(QString());
}

void SettlementForm::btnCancelClick() {
    // The user is asked only while Save is enabled and cancelAsks allows it; choosing to keep
    // editing leaves the entry as it is.
    if (btnOK->isEnabled() && cancelAsks() && TMVars::AskKeepEditing(EditMode))
        return;
    cancelPressed();
    clearEntry();
    backToIdle();
}

bool SettlementForm::closeQuery() {
    // Without a resolved partner there is nothing to lose, and the window closes without asking.
    if (ePartnerName->text().trimmed().isEmpty())
        return true;
    return confirmCloseUnsaved(btnOK);
}

bool SettlementForm::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == body_ || watched == pOut) && event->type() == QEvent::Resize)
        placeBody();
    return BillEntryForm::eventFilter(watched, event);
}

void SettlementForm::placeBody() {
    // A height other than the one placed last was given by the listing or
    // the opener (a hidden window's resize arrives as an event only later).
    if (pOut->height() != placedListHeight_)
        listHeight_ = pOut->height();
    placedListHeight_ = listHeight_;
    const int width = body_->width();
    pOut->setGeometry(0, 0, width, listHeight_);
    // The grid fills the rest of the body below the list, never with a negative height. For
    // example a 400-pixel body with a 188-pixel list leaves 212 for the grid.
    StringGrid1->setGeometry(0, listHeight_, width, qMax(0, body_->height() - listHeight_));
}

void SettlementForm::showEvent(QShowEvent* event) {
    BillEntryForm::showEvent(event);
    placeBody();
    // The modify is prepared once, on the first show in modify mode; modifyPrepared_ keeps later
    // shows from redoing it.
    if (EditMode == QLatin1Char('E') && !modifyPrepared_)
        ui::guarded([this] { prepareModify(); });
}

void SettlementForm::prepareModify() {
    modifyPrepared_ = true;
    // The saved lines are unmarked and marked again on the list.
    dxTreeList1->setEnabled(true);
    const QString kind = TMVars::QueryScalarText(savedKindSql(editedNumber()));
    // An empty kind counts as 'A'; kind 'B' is an advance set-off, which switches the label, hides
    // the cheque row and widens the set-off columns.
    savedKind_ = kind.isEmpty() ? QLatin1Char('A') : kind.at(0);
    const bool advance = savedKind_ == QLatin1Char('B');
    lThisSum->setText(advance ? face_.advanceWord : face_.amountWord);
    pComeInfor->setVisible(!advance);
    StringGrid1->setColWidth(colSetOff, advance ? 70 : -1);
    StringGrid1->setColWidth(colRidMark, advance ? 60 : -1);
    // The opener writes dates and amounts as the database gives them; the
    // list and the grid show them in their own formats.
    const auto dayOf = [](const QString& text) {
        const QString day = text.trimmed();
        // A text longer than ten characters whose first ten parse as yyyy-MM-dd is cut to those
        // ten; any other text is kept as it is.
        return day.size() > 10 && QDate::fromString(day.left(10), "yyyy-MM-dd").isValid() ? day.left(10)
                                                                                          : day;
    };
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        StringGrid1->setCell(colDate, row, dayOf(StringGrid1->cell(colDate, row)));
        // Amount cells that parse are reshown in the grid's format; empty or unparsable cells stay
        // as written.
        for (int col : {colDue, colPaid, colSetOff})
            if (const std::optional<Money> amount = Money::parse(StringGrid1->cell(col, row));
                amount && !StringGrid1->cell(col, row).trimmed().isEmpty())
                StringGrid1->setCell(col, row, amount->shown());
    }
    togglingMark_ = true;
    const int open = listColumn("Owe_Amt");
    for (int r = 0; r < dxTreeList1->topLevelItemCount(); ++r) {
        QTreeWidgetItem* node = dxTreeList1->topLevelItem(r);
        node->setText(listColumn("PerOut_Date"), dayOf(node->text(listColumn("PerOut_Date"))));
        const Money amount = Money::fromText(node->text(open));
        // The exact open amount is stored in whole units, as in a fresh listing, so
        // settlementOfForm reads it the same way.
        node->setData(open, OpenRole, amount.units());
        node->setText(open, amount.shown());
        node->setTextAlignment(open, Qt::AlignRight | Qt::AlignVCenter);
    }
    togglingMark_ = false;
    const Settlement loaded = settlementOfForm();
    savedLines_ = loaded.lines;
    QStringList bills;
    // Advance rows and rows without a bill number are left out; only real bills have owed amounts
    // for the save's check.
    for (const OpenBill& bill : loaded.bills)
        if (bill.billNo != face_.advanceWord && !bill.billNo.isEmpty())
            bills << bill.billNo;
    modifyOpen_ = OwedAmounts(side(), unitId(), bills);
}

void SettlementForm::keyPressEvent(QKeyEvent* event) {
    // F5 presses Save when PressSaveOnF5 takes the key; any other key goes to the base form.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    BillEntryForm::keyPressEvent(event);
}

} // namespace finance
