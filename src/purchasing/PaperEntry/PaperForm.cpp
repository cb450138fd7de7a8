/*
 * Builds, wires and runs the shared face of the purchase order and the supplier receipt, choosing
 * captions, object names and a few extra widgets from isOrder(). The constructor's order is fixed:
 * buildFace creates every widget, bindFace connects them, and FormCreate loads defaults and builds
 * the grid through the base. Buttons drive the paper through modes held in EditMode: idle ('0'),
 * new ('A') and whatever the opener sets. Save and row delete both turn the screen into a
 * PaperBill with ReadPaper, hand it to the purchasing layer, and copy any cells the checks changed
 * back into the grid with WriteBackPaper.
 */
#include "purchasing/PaperEntry/PaperForm.h"

#include "codes/Histories/Histories.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridRows.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/KeyFilters.h"
#include "core/workstation/TextFiles.h"
#include "documents/Numbering.h"
#include "documents/State.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Tag.h"
#include "purchasing/InDent/InDentToStockIn.h"
#include "purchasing/InMemo/InMemoEntrySql.h"
#include "purchasing/Receipt/ReceiptToStockIn.h"
#include "shell/Caculator/Caculator.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using paper::Role;
using purchasing::PaperBill;
using purchasing::PaperLine;

namespace {

// A switch counts as on only for "Y" once spaces are trimmed, so " Y " is on while "y" and "" are
// off.
bool switchedOn(const QString& value) {
    return value.trimmed() == QLatin1String("Y");
}

// The grid columns a line of the paper model reads and the checks may
// change.
const std::pair<Role, QString PaperLine::*> lineCells[] = {
    {Role::Bar_No, &PaperLine::Bar_No},
    {Role::Material_ID, &PaperLine::Material_ID},
    {Role::Material_Name, &PaperLine::Material_Name},
    {Role::Material_Pattern, &PaperLine::Material_Pattern},
    {Role::MaterialUnit_Name, &PaperLine::MaterialUnit_Name},
    {Role::Color_Name, &PaperLine::Color_Name},
    {Role::Create_Addr, &PaperLine::Create_Addr},
    {Role::StorePos_ID, &PaperLine::StorePos_ID},
    {Role::StorePos_Name, &PaperLine::StorePos_Name},
    {Role::In_Num, &PaperLine::In_Num},
    {Role::Unit_Price, &PaperLine::Unit_Price},
    {Role::In_Amt, &PaperLine::In_Amt},
    {Role::Tax_Rate, &PaperLine::Tax_Rate},
    {Role::InI_Num, &PaperLine::InI_Num},
    {Role::Odd_Num, &PaperLine::Odd_Num},
    {Role::LowestIn_Price, &PaperLine::Lowest_Price},
    {Role::Stock_Num, &PaperLine::Remain_Num},
    {Role::Batch_No, &PaperLine::Batch_No},
    {Role::Create_Date, &PaperLine::Create_Date},
    {Role::Valid_Date, &PaperLine::Valid_Date},
    {Role::This_Num, &PaperLine::This_Num},
    {Role::Row_Remark, &PaperLine::Row_Remark},
    {Role::List_No, &PaperLine::List_No},
};

} // namespace

PaperForm::PaperForm(paper::Kind kind, const QString& instanceName, QWidget* parent)
    : PaperEntryForm(kind, instanceName, parent) {
    // bindFace needs the widgets buildFace made, and FormCreate calls SetUpPaperGrid, which needs
    // the face in place, so these three must run in this order.
    buildFace();
    bindFace();
    FormCreate();
}

// ---- components

void PaperForm::buildFace() {
    // The order and the receipt share one layout; this flag picks object names, captions and the
    // few widgets only one kind has.
    const bool order = isOrder();
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(40);
    ui::place(Panel1, {
                          {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {4, 7, 70, 25}},
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {76, 7, 70, 25}},
                          {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {148, 7, 70, 25}},
                          {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {220, 7, 70, 25}},
                          {"btnBill", ui::make<TSMBitBtn>(btnBill), "查询/修改&F", {298, 7, 90, 25}},
                          {"btnQry", ui::make<TSMBitBtn>(btnQry), "明细查询&Q", {390, 7, 84, 25}},
                          {"btnCacu", ui::make<TSMBitBtn>(btnCacu), "计算器&V", {476, 7, 76, 25}},
                          {"btnHelp", ui::make<TSMBitBtn>(btnHelp), "帮助&H", {640, 7, 70, 25}},
                          {"pOprHint", ui::make<QLabel>(pOprHint), "录入请点击新建按钮", {718, 7, 150, 25}},
                      });
    // The order's print button and the receipt's order-import button take the same slot, and only
    // one of them is ever made here, which is why later code tests btnPrint and btnGetInDent
    // before using them.
    if (order)
        ui::place(Panel1, {{"btnPrint", ui::make<TSMBitBtn>(btnPrint), "打印订单&P", {554, 7, 84, 25}}});
    else
        ui::place(Panel1,
                  {{"btnGetInDent", ui::make<TSMBitBtn>(btnGetInDent), "采购订单&J", {554, 7, 84, 25}}});
    whole->addWidget(Panel1);

    pHead = new QFrame(this);
    pHead->setObjectName("pHead");
    pHead->setFixedHeight(86);
    // eSupplierCom_ID with eSupplierCom_Name and mSupplier_Com take the same rectangle;
    // mSupplier_Com is hidden below, and eSupplierCom_IDBtnClick fills one or the other depending
    // on concise().
    ui::place(
        pHead,
        {
            {order ? "lInDent_No" : "lReceipt_No",
             ui::make<QLabel>(lPaperNo),
             order ? "订单号" : "回执单号",
             {6, 8, 56, 17}},
            {order ? "eInDent_No" : "eReceipt_No", ui::make<TSMEdit>(ePaperNumber), {}, {64, 5, 120, 22}},
            {"lDeliver_Date", ui::make<QLabel>(lDeliver_Date), "交货日期", {192, 8, 56, 17}},
            {"eDeliver_Date", ui::make<QDateEdit>(eDeliver_Date), {}, {250, 5, 100, 22}},
            {"lDeliver_Addr", ui::make<QLabel>(lDeliver_Addr), "交货地点", {358, 8, 56, 17}},
            {"eDeliver_Addr", ui::make<TComboSMEdit>(eDeliver_Addr), {}, {416, 5, 160, 22}},
            {"lSelf_No", ui::make<QLabel>(lSelf_No), "自设单号", {584, 8, 56, 17}},
            {"eSelf_No", ui::make<TSMEdit>(eSelf_No), {}, {642, 5, 120, 22}},
            {order ? "lInDent_Date" : "lReceipt_Date",
             ui::make<QLabel>(lPaperDate),
             "开单日期",
             {770, 8, 56, 17}},
            {order ? "eInDent_Date" : "eReceipt_Date",
             ui::make<QDateEdit>(ePaperDate),
             {},
             {828, 5, 100, 22}},
            {"lSupplierCom_ID", ui::make<QLabel>(lSupplierCom_ID), "供应商", {6, 34, 56, 17}},
            {"eSupplierCom_ID", ui::make<TComboSMEdit>(eSupplierCom_ID), {}, {64, 31, 100, 22}},
            {"eSupplierCom_Name", ui::make<TSMPanel>(eSupplierCom_Name), {}, {166, 31, 220, 22}},
            {"mSupplier_Com", ui::make<TComboSMEdit>(mSupplier_Com), {}, {64, 31, 322, 22}},
            {"btnSupHis", ui::make<TSMBitBtn>(btnSupHis), "供货历史", {390, 30, 70, 24}},
            {order ? "eInDent_State" : "eReceipt_State",
             ui::make<TSMEdit>(ePaperState),
             {},
             {470, 31, 80, 22}},
            {"cbAllIn", ui::make<QCheckBox>(cbAllIn), "全部入库", {560, 33, 80, 17}},
            {"lSelID", ui::make<QLabel>(lSelID), "双击选择", {6, 62, 280, 17}},
            {"btnInsert", ui::make<TSMBitBtn>(btnInsert), "插入一行&I", {600, 58, 80, 24}},
            {"btnDelete", ui::make<TSMBitBtn>(btnDelete), "删除一行&R", {682, 58, 80, 24}},
            {"btnLoc", ui::make<TSMBitBtn>(btnLoc), "定位行&G", {764, 58, 70, 24}},
        });
    // Only the receipt gets the nested frames holding the purchase order number picker; they start
    // hidden and ReadPaper reads that number only while the outer frame is shown.
    if (!order) {
        ui::place(pHead, {{"pPaperAudit", ui::make<QFrame>(pPaperAudit), {}, {650, 28, 300, 28}}});
        ui::place(pPaperAudit, {{"pPaper", ui::make<QFrame>(pPaper), {}, {0, 0, 300, 28}}});
        ui::place(pPaper, {
                              {"lPaper_No", ui::make<QLabel>(lPaper_No), "采购订单", {0, 5, 60, 17}},
                              {"ePaper_No", ui::make<TComboSMEdit>(ePaper_No), {}, {62, 2, 140, 22}},
                          });
    }
    whole->addWidget(pHead);
    // The grid comes from the base constructor; stretch 1 gives it all the height left between the
    // fixed-height header and footer.
    whole->addWidget(StringGrid1, 1);

    pFoot = new QFrame(this);
    pFoot->setObjectName("pFoot");
    pFoot->setFixedHeight(64);
    ui::place(pFoot, {
                         {"lNumSum", ui::make<QLabel>(lNumSum), "数量合计", {6, 8, 56, 17}},
                         {"eNumSum", ui::make<TSMEdit>(eNumSum), {}, {64, 5, 80, 22}},
                         {"lInI_Sum", ui::make<QLabel>(lInI_Sum), "已入库总数", {150, 8, 66, 17}},
                         {"eInI_Sum", ui::make<TSMEdit>(eInI_Sum), {}, {218, 5, 80, 22}},
                         {"lOdd_Sum", ui::make<QLabel>(lOdd_Sum), "总剩余数", {304, 8, 56, 17}},
                         {"eOdd_Sum", ui::make<TSMEdit>(eOdd_Sum), {}, {362, 5, 80, 22}},
                         {"lSumThis", ui::make<QLabel>(lSumThis), "本次入库总数", {448, 8, 80, 17}},
                         {"eSumThis", ui::make<TSMEdit>(eSumThis), {}, {530, 5, 80, 22}},
                         {"lShould_Amt", ui::make<QLabel>(lShould_Amt), "金额合计", {616, 8, 56, 17}},
                         {"eShould_Amt", ui::make<TSMEdit>(eShould_Amt), {}, {674, 5, 100, 22}},
                         {"lInTax_Amt", ui::make<QLabel>(lInTax_Amt), "含税总金额", {780, 8, 66, 17}},
                         {"eInTax_Amt", ui::make<TSMEdit>(eInTax_Amt), {}, {848, 5, 110, 22}},
                         {"lTax_Rate", ui::make<QLabel>(lTax_Rate), "税率", {6, 38, 56, 17}},
                         {"eTax_Rate", ui::make<QComboBox>(eTax_Rate), {}, {64, 35, 70, 22}},
                         {"btnTax", ui::make<TSMBitBtn>(btnTax), "设置", {136, 34, 50, 24}},
                         {"lHandle_Man", ui::make<QLabel>(lHandle_Man), "经手人", {194, 38, 44, 17}},
                         {"eHandle_Man", ui::make<TComboSMEdit>(eHandle_Man), {}, {240, 35, 100, 22}},
                         {"lRemark", ui::make<QLabel>(lRemark), order ? "说  明" : "说明", {348, 38, 40, 17}},
                         {"eRemark", ui::make<TSMEdit>(eRemark), {}, {390, 35, 568, 22}},
                     });
    whole->addWidget(pFoot);

    // Both dates use the same year-month-day display format.
    for (QDateEdit* date : {eDeliver_Date, ePaperDate})
        date->setDisplayFormat("yyyy-MM-dd");
    // The paper number is shown only, never typed: NewPaper fills it with a preview and the save
    // assigns the real one.
    ePaperNumber->setReadOnly(true);
    ePaperNumber->MaxLength = 15;
    QFont bold = ePaperNumber->font();
    bold.setBold(true);
    ePaperNumber->setFont(bold);
    ePaperState->setReadOnly(true);
    ePaperState->setText("未入库");
    eDeliver_Addr->MaxLength = 20;
    eSelf_No->MaxLength = 15;
    eSupplierCom_ID->MaxLength = 12;
    eSupplierCom_ID->setReadOnly(true);
    mSupplier_Com->MaxLength = 60;
    eHandle_Man->MaxLength = 20;
    eRemark->MaxLength = 200;
    eTax_Rate->setEditable(true);
    // The first entry is blank, so a paper can carry no rate; NewPaper picks index 2, which is
    // "0.13" in this list.
    eTax_Rate->addItems({"", "0.17", "0.13", "0.04", "0.06"});
    // The totals take number keys only; the receipt's amount any key.
    for (TSMEdit* total : {eNumSum, eInI_Sum, eOdd_Sum, eSumThis, eShould_Amt, eInTax_Amt})
        if (order || total != eShould_Amt)
            TMVars::SetNumberKeys(total);
    pOprHint->setFrameShape(QFrame::Panel);
    pOprHint->setFrameShadow(QFrame::Sunken);
    pOprHint->setAlignment(Qt::AlignCenter);
    // These widgets start hidden; the supplier history button appears only once a supplier code is
    // entered.
    btnSupHis->hide();
    cbAllIn->hide();
    lSumThis->hide();
    eSumThis->hide();
    mSupplier_Com->hide();
    if (pPaperAudit) {
        pPaperAudit->hide();
        pPaper->hide();
    }
    // Controls that stay usable while no paper is in hand.
    for (QObject* kept :
         std::initializer_list<QObject*>{ePaperNumber, ePaperState, cbAllIn, eNumSum, eInI_Sum, eOdd_Sum,
                                         eSumThis, eShould_Amt, eInTax_Amt})
        ui::setTag(kept, 1);
}

void PaperForm::bindFace() {
    const auto click = [this](QPushButton* button, auto handler) {
        // The handler is copied into the slot's lambda, so each button keeps its own handler alive
        // after click() returns.
        connect(button, &QPushButton::clicked, this, [this, handler] { ui::guarded([&] { handler(); }); });
    };
    click(btnAdd, [this] { btnAddClick(); });
    click(btnOK, [this] { btnOKClick(); });
    click(btnCancel, [this] { btnCancelClick(); });
    // Exit goes through close(), so closeQuery still gets the chance to stop it while the paper is
    // unsaved.
    click(btnExit, [this] { close(); });
    click(btnDelete, [this] { btnDeleteClick(); });
    click(btnHelp, [this] { btnHelpClick(); });
    click(btnCacu, [] { TDBVar::ShowCalculator(); });
    click(btnSupHis,
          [this] { TDBVar::ShowSupplierSupplyHistory(eSupplierCom_ID->text(), eSupplierCom_Name->Text()); });
    click(btnBill, [this] {
        if (isOrder())
            TDBVar::OpenPurchaseOrderQuery(this);
        else
            TDBVar::OpenSupplierReceiptQuery(this);
    });
    click(btnQry, [this] {
        if (isOrder())
            TDBVar::OpenPurchaseOrderDetailQuery(this);
        else
            TDBVar::OpenSupplierReceiptDetailQuery(this);
    });
    // The grid menu's row delete is the delete button's.
    connect(findChild<QAction*>("NDelete"), &QAction::triggered, this,
            [this] { ui::guarded([this] { btnDeleteClick(); }); });

    // Both supplier fields open the same picker, so the concise and full faces behave alike.
    eSupplierCom_ID->OnBtnClick = [this] { eSupplierCom_IDBtnClick(); };
    mSupplier_Com->OnBtnClick = [this] { eSupplierCom_IDBtnClick(); };
    for (TComboSMEdit* history : {eHandle_Man, eDeliver_Addr})
        history->OnBtnClick = [history] {
            TDBVar::SaveEditHistory(history);
            TDBVar::PickEditHistory(history);
        };
    // Setting the code from anywhere, including the picker and WriteBackPaper, runs this lookup;
    // an empty code clears the name without a query, and the history button shows only for a
    // non-blank code.
    connect(eSupplierCom_ID, &QLineEdit::textChanged, this, [this](const QString& code) {
        ui::guarded([&] {
            eSupplierCom_Name->setText(
                code.isEmpty() ? QString()
                               : TMVars::QueryScalarText(inmemo::BuildSupplierNameSql(code, unitId())));
            btnSupHis->setVisible(!code.trimmed().isEmpty());
        });
    });

    // The number takes digits only; Enter moves on.
    ePaperNumber->OnKeyPress = [this](QChar& key) {
        // Code 13 is the carriage return: it is swallowed and focus moves on. Any other key except
        // backspace (8) and the digits is dropped by setting it to a null character.
        if (key == QChar(13)) {
            key = QChar();
            TMVars::FocusNextControl(ePaperNumber);
        } else if (key != QChar(8) && !(key >= QLatin1Char('0') && key <= QLatin1Char('9'))) {
            key = QChar();
        }
    };
    // On entry the cursor goes to the end with nothing selected, so typing extends the prefix
    // NewPaper puts in this field instead of replacing it.
    eSelf_No->OnEnter = [this] {
        eSelf_No->deselect();
        eSelf_No->setCursorPosition(eSelf_No->text().size());
    };
    const auto toGrid = [this] {
        StringGrid1->setFocus();
        GotoFirstCell();
    };
    // Enter in either supplier field jumps straight into the grid at its first entry cell.
    TMVars::OnEnterKey(eSupplierCom_ID, toGrid);
    TMVars::OnEnterKey(mSupplier_Com, toGrid);
    for (TCustomSMEdit* edit :
         std::initializer_list<TCustomSMEdit*>{eDeliver_Addr, eSelf_No, eHandle_Man, eNumSum, eShould_Amt})
        TMVars::OnEnterKey(edit, [edit] { TMVars::FocusNextControl(edit); });
    // These three filters are what let eventFilter handle Enter in the dates and restrict keys in
    // the tax rate.
    eDeliver_Date->installEventFilter(this);
    ePaperDate->installEventFilter(this);
    eTax_Rate->lineEdit()->installEventFilter(this);
}

void PaperForm::FormCreate() {
    // The login date seeds both dates here; NewPaper later reuses the dates from the last new
    // paper when it has them.
    TMVars::InitFormControls(this);
    // The own number is typed on after its prefix.
    eSelf_No->AutoSelect = false;
    // Zero means no opener owns the form, so after saving a new paper btnOKClick starts another
    // one at once.
    OpenedByOpener = 0;
    eDeliver_Date->setDate(TMVars::state().LoginDate);
    ePaperDate->setDate(TMVars::state().LoginDate);
    // Must run after buildFace, because the base binds btnLoc, btnInsert, btnTax and cbAllIn,
    // which the face created.
    SetUpPaperGrid();
    // The tax rate label and box are hidden when the HideInTax parameter is on.
    for (QWidget* w : std::initializer_list<QWidget*>{lTax_Rate, eTax_Rate})
        w->setVisible(!switchedOn(TSysPara.HideInTax));
    // The form opens idle: editing off, only the entry buttons usable and EditMode reset by
    // SetOprHint.
    TMVars::DisableEditControls(this, false, 0);
    SetEntryButtons(true);
    SetOprHint(QString());
}

// Enter in a date moves on: from the delivery date to the delivery place.
// The tax rate takes number keys only.
bool PaperForm::eventFilter(QObject* watched, QEvent* event) {
    // Every key press on the tax rate's editor stops here without reaching the base filter; a
    // single typed character is eaten when RejectNumberKey returns true for it against the current
    // text, and other presses pass.
    if (watched == eTax_Rate->lineEdit() && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        return typed.size() == 1 && TMVars::RejectNumberKey(typed[0], eTax_Rate->currentText());
    }
    // Only Enter is taken over in the dates; arrows and digits still reach the date editor.
    if ((watched == eDeliver_Date || watched == ePaperDate) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The delivery date jumps straight to the delivery place, while the paper date follows
            // the normal focus order.
            if (watched == eDeliver_Date)
                eDeliver_Addr->setFocus();
            else
                TMVars::FocusNextControl(ePaperDate);
            return true;
        }
    }
    return PaperEntryForm::eventFilter(watched, event);
}

void PaperForm::keyPressEvent(QKeyEvent* event) {
    // When the helper takes F5 as a press of btnOK, the event stops here and the base never sees
    // it.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    PaperEntryForm::keyPressEvent(event);
}

bool PaperForm::closeQuery() {
    // The save button's enabled state tells whether an unsaved paper is open.
    return confirmCloseUnsaved(btnOK);
}

// ---- modes

void PaperForm::SetOprHint(const QString& word) {
    // An empty word is the idle signal: it also resets EditMode to '0', which FormCreate and
    // toIdle rely on.
    if (word.isEmpty()) {
        EditMode = '0';
        pOprHint->setText("录入请点击新建");
        return;
    }
    pOprHint->setText(word);
}

// Idle enables only btnAdd; leaving idle disables btnAdd but leaves btnOK, btnInsert and btnDelete
// as they already are.
void PaperForm::SetEntryButtons(bool idle) {
    btnAdd->setEnabled(idle);
    lSelID->setText("双击光标所在行选择" + TSysPara.GoodsWord);
    if (idle) {
        for (QWidget* w : std::initializer_list<QWidget*>{btnOK, btnInsert, btnDelete})
            w->setEnabled(false);
        lSelID->clear();
    }
    // btnLoc and btnTax copy btnOK's state, so they must be set after btnOK is.
    btnLoc->setEnabled(btnOK->isEnabled());
    btnTax->setEnabled(btnOK->isEnabled());
}

void PaperForm::NewPaper() {
    // 'A' marks a new paper; btnOKClick uses it to remember the last supplier and dates and to
    // decide whether to close after saving.
    EditMode = 'A';
    TMVars::EnableEditControls(this, false, 0);
    // The supplier and dates come from the last new paper saved in this form; invalid dates,
    // meaning none was saved yet, keep the current ones.
    eSupplierCom_ID->setText(LastSupplierID);
    if (LastDeliverDate.isValid())
        eDeliver_Date->setDate(LastDeliverDate);
    if (LastPaperDate.isValid())
        ePaperDate->setDate(LastPaperDate);
    // A preview: the save numbers the paper itself.
    const QDate today = TMVars::state().LoginDate;
    ePaperNumber->setText(TMVars::QueryScalarText(isOrder() ? TDBVar::NextInDentNoSql(today)
                                                            : TDBVar::NextReceiptNoSql(today)));
    // The own number starts with the company prefix, and the OnEnter handler puts the cursor after
    // it.
    eSelf_No->setText(TCompanyInfor.InDentPre);
    // With HandleManIsOpr on, the handler is the logged-in operator and cannot be changed;
    // otherwise it is the first line of the stored handler file.
    if (switchedOn(TSysPara.HandleManIsOpr)) {
        eHandle_Man->setText(TsOperator.Operator_Name);
        eHandle_Man->setEnabled(false);
    } else {
        eHandle_Man->setText(TMVars::ReadFirstLine(TMVars::EmdPath("Handle_Man")));
    }
    eDeliver_Addr->setText(TMVars::ReadFirstLine(TMVars::EmdPath("Deliver_Addr")));
    eTax_Rate->setCurrentIndex(2);
    // Focus is set only on a shown form, since an opener may start a paper before the form
    // appears.
    if (isVisible())
        eSelf_No->setFocus();
    SetEntryButtons(false);
    // Grid editing is switched on only here, while a paper is in hand.
    StringGrid1->setEnabled(true);
    StringGrid1->editing = true;
    StringGrid1->alwaysShowEditor = true;
    StringGrid1->tabs = true;
    StringGrid1->rowMoving = true;
    // Only the receipt has the import button.
    if (btnGetInDent)
        btnGetInDent->setEnabled(true);
}

void PaperForm::btnAddClick() {
    SetOprHint("新建");
    // NewPaper sets EditMode and the entry state first, then SetPaperGrid rebuilds the columns for
    // the new paper.
    NewPaper();
    SetPaperGrid();
}

void PaperForm::toIdle() {
    // The handler and delivery place histories are saved before the controls are disabled and
    // cleared.
    TDBVar::SaveEditHistory(eHandle_Man);
    TDBVar::SaveEditHistory(eDeliver_Addr);
    TMVars::DisableEditControls(this, true, 0);
    // Clearing the grid and renumbering its rows leaves an empty, numbered grid for the next
    // paper.
    TMVars::ResetStringGrid(StringGrid1);
    TMVars::NumberGridRows(StringGrid1);
    SetEntryButtons(true);
    SetOprHint(QString());
    // The receipt's order panel is hidden again so the next paper starts without a linked order
    // number.
    if (pPaperAudit) {
        pPaperAudit->hide();
        pPaper->hide();
    }
    if (btnGetInDent)
        btnGetInDent->setEnabled(false);
}

void PaperForm::btnCancelClick() {
    // Only an open paper (btnOK enabled) asks; if the operator wants to keep editing, nothing
    // changes.
    if (btnOK->isEnabled() && TMVars::AskKeepEditing(EditMode))
        return;
    toIdle();
    cancelPressed();
    // Printing is allowed only right after a new order is saved with a number, so cancelling turns
    // it off.
    if (btnPrint)
        btnPrint->setEnabled(false);
}

void PaperForm::btnHelpClick() {
    QString text = "录入新数据时，请先点击 新建 按钮！\r\nF2：              弹出代码选择框\r\nF5：           "
                   "   保存\r\n";
    // The row insert and delete keys are listed only when the insert button is visible.
    if (!btnInsert->isHidden())
        text += "Alt + Insert：插入一行\r\nAlt + Delete：删除一行\r\n";
    TMVars::ShowHelpText(text + "\r\n");
}

void PaperForm::eSupplierCom_IDBtnClick() {
    TDBVar::PickSupplier(QString(), inmemo::BuildSupplierPickFilter(unitId()));
    // An empty first result field means nothing was picked, and the paper stays as it was.
    if (!TCodeResult.crFields[0].isEmpty()) {
        // Setting the code first fires the name lookup bound in bindFace; the picked name written
        // next then replaces that result in the visible name field.
        eSupplierCom_ID->setText(TCodeResult.crFields[0]);
        if (concise())
            mSupplier_Com->setText(TCodeResult.crFields[1]);
        else
            eSupplierCom_Name->setText(TCodeResult.crFields[1]);
        // Lowest prices depend on the supplier, so every line's price is looked up again.
        RefreshLowestPrices();
        StringGrid1->setFocus();
        GotoFirstCell();
    }
    // The picker may change the function caption, so it is set back to this form's title.
    TDBVar::SetFunctionCaption(windowTitle());
}

// ---- save and row delete

PaperBill PaperForm::ReadPaper() const {
    // The bill is a full copy of the screen, so the purchasing layer never reads widgets; the
    // checks work on this copy and WriteBackPaper returns their changes.
    PaperBill bill;
    bill.Kind = isOrder() ? purchasing::PaperKind::Order : purchasing::PaperKind::Receipt;
    bill.ComUnit_ID = unitId();
    bill.EditMode = EditMode;
    bill.Paper_No = ePaperNumber->text().trimmed();
    bill.OldPaper_No = oldPaperNo();
    bill.Deliver_Date = eDeliver_Date->date();
    bill.Paper_Date = ePaperDate->date();
    bill.Deliver_Addr = eDeliver_Addr->text();
    bill.Self_No = eSelf_No->text();
    bill.SupplierCom_ID = eSupplierCom_ID->text().trimmed();
    bill.SupplierCom_Name = eSupplierCom_Name->Text();
    bill.mSupplier_Com = mSupplier_Com->text();
    bill.Handle_Man = eHandle_Man->text();
    bill.Remark = eRemark->text();
    bill.Tax_Rate = eTax_Rate->currentText();
    bill.NumSum = eNumSum->text();
    bill.Should_Amt = eShould_Amt->text();
    // The receipt's order number is taken only while its panel is shown and its label still reads
    // the purchase order caption.
    if (pPaper && !pPaperAudit->isHidden() && lPaper_No->text() == QStringLiteral("采购订单"))
        bill.InDent_No = ePaper_No->text().trimmed();
    // The bill records which optional columns are shown, so the checks can skip fields the
    // operator cannot see.
    bill.shown.rowRemark = columnShown(Role::Row_Remark);
    bill.shown.batch = columnShown(Role::Batch_No);
    bill.shown.createDate = columnShown(Role::Create_Date);
    bill.shown.validDate = columnShown(Role::Valid_Date);
    bill.shown.formVisible = isVisible();
    // Row 0 is the header, so lines start at row 1; a role the paper has no column for reads as
    // "".
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        PaperLine line;
        line.row = row;
        for (const auto& [role, field] : lineCells)
            line.*field = cell(role, row);
        bill.lines << line;
    }
    return bill;
}

void PaperForm::WriteBackPaper(const PaperBill& bill) {
    // Only the supplier code, the handler and the line cells are written back; other header fields
    // keep what was typed.
    eSupplierCom_ID->setText(bill.SupplierCom_ID);
    eHandle_Man->setText(bill.Handle_Man);
    // A cell is set only when its value differs, and rows past the grid's current end are skipped.
    for (const PaperLine& line : bill.lines)
        for (const auto& [role, field] : lineCells)
            if (line.row < StringGrid1->rowCount() && cell(role, line.row) != line.*field)
                setCell(role, line.row, line.*field);
}

void PaperForm::btnOKClick() {
    // Disabling save first stops a second press while the save runs; every path that ends short
    // enables it again.
    btnOK->setEnabled(false);
    // However the save ends short, the paper stays in hand to be mended.
    const auto keepPaper = [this](const TDBVar::BillSaveRefusal& refusal) {
        btnOK->setEnabled(true);
        focusRefusal(refusal);
    };
    PaperBill bill = ReadPaper();
    TDBVar::BillSaveRefusal refusal;
    bool refused = true;
    // refused starts true, so it is only cleared by a completed check.
    try {
        refused = purchasing::CheckPaper(bill, &refusal);
    } catch (...) {
        // If the check throws, whatever it changed is still shown, save is enabled again, and the
        // exception goes on to the caller.
        WriteBackPaper(bill);
        keepPaper({});
        throw;
    }
    WriteBackPaper(bill);
    if (refused) {
        keepPaper(refusal);
        return;
    }
    // In the stock-in face the paper is turned into stock-in instead of saved, and the form closes
    // once that succeeds.
    if (stockInFace()) {
        bool stored = false;
        {
            // The block limits the progress object's lifetime to the store call, so it has ended
            // before any refusal is shown.
            TDBVar::ProgressRun progress;
            TDBVar::StepProgress(10);
            stored = isOrder() ? purchasing::InDentToStockIn(bill, &refusal)
                               : purchasing::ReceiptToStockIn(bill, &refusal);
        }
        if (!stored) {
            keepPaper(refusal);
            return;
        }
        saveSucceeded();
        TMVars::ResetStringGrid(StringGrid1);
        TMVars::DisableEditControls(this, true, 0);
        close();
        return;
    }
    const bool isNew = EditMode == 'A';
    // Only a new paper's supplier and dates are remembered; NewPaper offers them on the next one.
    if (isNew) {
        LastDeliverDate = eDeliver_Date->date();
        LastPaperDate = ePaperDate->date();
        LastSupplierID = eSupplierCom_ID->text();
    }
    QString number;
    bool saved = false;
    {
        TDBVar::ProgressRun progress;
        TDBVar::StepProgress(10);
        saved = purchasing::SavePaper(bill, &number, &refusal);
    }
    if (!saved) {
        keepPaper(refusal);
        return;
    }
    saveSucceeded();
    // After editing an existing paper the form closes instead of returning to idle.
    if (!isNew) {
        TMVars::ResetStringGrid(StringGrid1);
        TMVars::DisableEditControls(this, true, 0);
        close();
        return;
    }
    // A new paper goes idle with its number reported, and print is enabled only when a number came
    // back.
    paperSaved(number);
    if (btnPrint)
        btnPrint->setEnabled(!number.isEmpty());
    toIdle();
    btnAdd->setFocus();
    // A form not owned by an opener goes straight into the next new paper.
    if (!OpenedByOpener)
        btnAdd->click();
}

void PaperForm::btnDeleteClick() {
    // The grid menu's delete is routed here too, so this check also blocks it while the button is
    // hidden or disabled.
    if (!btnDelete->isVisible() || !btnDelete->isEnabled())
        return;
    const int row = StringGrid1->row();
    // The purchasing layer decides from the current paper whether the row may go and how: Shared
    // asks before removing the grid row, Deleted removes it at once and counts as a save, and
    // Refused and Kept leave the grid as it is.
    switch (purchasing::DeletePaperRow(ReadPaper(), row)) {
    case purchasing::PaperRowDelete::Shared:
        TMVars::ConfirmDeleteGridRow(StringGrid1);
        // The totals are recomputed after a removal; a false result, which leaves the totals as
        // they were, is ignored here.
        CacuPaperSum();
        return;
    case purchasing::PaperRowDelete::Deleted:
        TMVars::DeleteGridRow(StringGrid1);
        CacuPaperSum();
        saveSucceeded();
        // After a direct delete the cursor moves to the row remark column.
        StringGrid1->setCol(col(Role::Row_Remark));
        return;
    case purchasing::PaperRowDelete::Refused:
    case purchasing::PaperRowDelete::Kept:
        return;
    }
}
