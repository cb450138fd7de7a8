/*
 * A form for entering, changing, deleting and printing vehicle pre-orders. The constructor builds
 * the widgets, connects them and sets the idle state. A tool-bar button then sets EditMode ('A',
 * 'E' or 'D') and fills or loads the fields. The save button validates them, gathers the edits
 * into a carpre::CarPreOrder and hands its statement to TDBVar::SaveBill. PrintCarPre_No carries
 * the number last loaded or saved to the print button, and the supplementary content and statement
 * default from text files under EmdPath.
 */
#include "purchasing/CarPre/CarPre.h"

#include "codes/Pickers/Pickers.h"
#include "codes/QuickAdds/QuickAdds.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/DateCompletion.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/KeyFilters.h"
#include "core/text/NumberText.h"
#include "core/workstation/TextFiles.h"
#include "documents/BillSave.h"
#include "platform/db/Dataset.h"
#include "platform/text/Gbk.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"
#include "purchasing/CarPre/CarPreSql.h"
#include "shell/Menu/Openers.h"

#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Used by btnAddClick when the first line of the Content file is blank.
const QString defaultContent = QStringLiteral("送头盔，车锁各一个。");
// Used when the Statement file cannot be read or holds only blanks.
const QString defaultStatement = QStringLiteral(
    "办理牌照所需身份证件，应由购车人自己提供，如借用他人身份证件，上牌照后出现欠税、费或交通\n"
    "事故等问题由购车者本人承担，我公司概不负责。");
// The statement's limit in GBK bytes, not characters: a Chinese character takes two bytes, so 100
// of them fill it.
constexpr int statementBytes = 200;

// A caption of the printed form that no handler reaches.
ui::Factory caption() {
    // The label is only given a parent, which owns it; no member points at it.
    return [](QWidget* parent) {
        auto* label = new QLabel;
        label->setParent(parent);
        return label;
    };
}

// A date column as the form shows it: "YYYY-MM-DD", empty for none.
QString dateText(const QVariant& value) {
    // Null gives empty, and a value that converts to a valid date-time is formatted from its date.
    // Anything else keeps its first 10 characters, the width of YYYY-MM-DD.
    if (value.isNull())
        return {};
    if (value.canConvert<QDateTime>() && value.toDateTime().isValid())
        return TMVars::DateToText(value.toDateTime().date());
    return value.toString().left(10);
}

// btnAddClick reads the default statement from this file, and btnOKClick writes each non-blank
// statement back, so the last one typed becomes the next default.
QString statementFile() {
    return TMVars::EmdPath("Statement");
}

} // namespace

// bindFace needs the widgets that buildFace creates, and FormCreate sets a state that needs both.
TCarPre_F::TCarPre_F(const QString& instanceName, QWidget* parent) : BillEntryForm(instanceName, parent) {
    buildFace();
    bindFace();
    FormCreate();
}

void TCarPre_F::buildFace() {
    resize(740, 470);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(40);
    ui::place(Panel1, {
                          {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {4, 7, 70, 25}},
                          {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {76, 7, 70, 25}},
                          {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {148, 7, 70, 25}},
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {220, 7, 70, 25}},
                          {"pOprHint", ui::make<QLabel>(pOprHint), "录入请点击新建按钮", {294, 7, 134, 25}},
                          {"btnQry", ui::make<TSMBitBtn>(btnQry), "查询&Q", {432, 7, 70, 25}},
                          {"btnModify", ui::make<TSMBitBtn>(btnModify), "修改&E", {504, 7, 70, 25}},
                          {"btnDel", ui::make<TSMBitBtn>(btnDel), "删除&D", {576, 7, 70, 25}},
                          {"btnPrint", ui::make<TSMBitBtn>(btnPrint), "打印&P", {648, 7, 70, 25}},
                      });
    whole->addWidget(Panel1);

    // The printed form's sentences run around the edits.
    pBody = new QFrame(this);
    pBody->setObjectName("pBody");
    ui::place(pBody, {
                         {"lCarPre_No", ui::make<QLabel>(lCarPre_No), "订单号", {20, 13, 56, 18}},
                         {"eCarPre_No", ui::make<TSMEdit>(eCarPre_No), {}, {80, 10, 120, 23}},
                         {"lCarPre_Date", caption(), "订购日期", {516, 13, 70, 18}},
                         {"eCarPre_Date", ui::make<QDateEdit>(eCarPre_Date), {}, {590, 10, 120, 23}},

                         {"lBuy_Name", caption(), "今收到", {20, 47, 56, 18}},
                         {"eBuy_Name", ui::make<TSMEdit>(eBuy_Name), {}, {80, 44, 250, 23}},
                         {"lPrePay_Amt", caption(), "订金", {340, 47, 36, 18}},
                         {"ePrePay_Amt", ui::make<TSMEdit>(ePrePay_Amt), {}, {380, 44, 100, 23}},
                         {"lPrePay_Use", caption(), "元，用于订购", {486, 47, 100, 18}},

                         {"lCar_Type", caption(), "车型", {20, 81, 36, 18}},
                         {"eCar_Type", ui::make<TSMEdit>(eCar_Type), {}, {60, 78, 120, 23}},
                         {"lCar_Status", caption(), "颜色", {188, 81, 36, 18}},
                         {"eCar_Status", ui::make<TSMEdit>(eCar_Status), {}, {228, 78, 80, 23}},
                         {"lPre_Num", caption(), "数量", {316, 81, 36, 18}},
                         {"ePre_Num", ui::make<TSMEdit>(ePre_Num), {}, {356, 78, 56, 23}},
                         {"lUnitPrice", caption(), "单车价格", {420, 81, 70, 18}},
                         {"eUnitPrice", ui::make<TSMEdit>(eUnitPrice), {}, {492, 78, 96, 23}},
                         {"lUnitPrice_Help", caption(), "元，需我公司协助", {594, 81, 130, 18}},

                         {"lPlate_Name", caption(), "办理", {20, 115, 36, 18}},
                         {"ePlate_Name", ui::make<TSMEdit>(ePlate_Name), {}, {60, 112, 130, 23}},
                         {"lPlate_Fee", caption(), "牌照，办理牌照费用", {196, 115, 134, 18}},
                         {"ePlate_Fee", ui::make<TSMEdit>(ePlate_Fee), {}, {334, 112, 90, 23}},
                         {"lAll_Amt", caption(), "元，合计总价", {430, 115, 92, 18}},
                         {"eAll_Amt", ui::make<TSMEdit>(eAll_Amt), {}, {524, 112, 120, 23}},
                         {"lAll_Amt_Unit", caption(), "元", {650, 115, 20, 18}},

                         {"lTel", caption(), "车主电话", {20, 149, 70, 18}},
                         {"eTel", ui::make<TSMEdit>(eTel), {}, {94, 146, 150, 23}},
                         {"lIDNo", caption(), "身份证号", {256, 149, 70, 18}},
                         {"eIDNo", ui::make<TSMEdit>(eIDNo), {}, {330, 146, 170, 23}},
                         {"lPick_Date", caption(), "提货日期", {512, 149, 70, 18}},
                         {"ePick_Date", ui::make<TSMEdit>(ePick_Date), {}, {586, 146, 100, 23}},

                         {"lAddr", caption(), "现住址", {20, 183, 70, 18}},
                         {"eAddr", ui::make<TSMEdit>(eAddr), {}, {94, 180, 592, 23}},
                         {"lContent", caption(), "补充内容", {20, 217, 70, 18}},
                         {"eContent", ui::make<TComboSMEdit>(eContent), {}, {94, 214, 592, 23}},
                         {"lStatement", caption(), "声明", {20, 251, 70, 18}},
                         {"eStatement", ui::make<QPlainTextEdit>(eStatement), {}, {94, 248, 592, 66}},

                         {"lBuySign_Name", caption(), "购车人签字", {20, 329, 86, 18}},
                         {"eBuySign_Name", ui::make<TSMEdit>(eBuySign_Name), {}, {110, 326, 200, 23}},
                         {"lBuySign_Date", caption(), "签字日期", {330, 329, 70, 18}},
                         {"eBuySign_Date", ui::make<TSMEdit>(eBuySign_Date), {}, {404, 326, 100, 23}},
                         {"lCom_Name", caption(), "本单位名称", {20, 363, 86, 18}},
                         {"eCom_Name", ui::make<TSMEdit>(eCom_Name), {}, {110, 360, 200, 23}},
                         {"lComSign_Date", caption(), "签字日期", {330, 363, 70, 18}},
                         {"eComSign_Date", ui::make<TSMEdit>(eComSign_Date), {}, {404, 360, 100, 23}},
                     });
    whole->addWidget(pBody, 1);

    eCarPre_Date->setDisplayFormat("yyyy-MM-dd");
    eCarPre_Date->setCalendarPopup(true);
    eCarPre_No->setReadOnly(true);
    eAll_Amt->setReadOnly(true);
    // Per-edit MaxLength values: 9 for money and quantities, 10 for dates typed as YYYY-MM-DD, and
    // 18 for the ID number, the longer of the two lengths ValidateCarPre allows.
    const std::pair<TSMEdit*, int> limits[] = {
        {eCarPre_No, 15}, {eBuy_Name, 80},     {ePrePay_Amt, 9},  {eCar_Type, 20},     {eCar_Status, 10},
        {ePre_Num, 9},    {eUnitPrice, 9},     {ePlate_Name, 20}, {ePlate_Fee, 9},     {eTel, 20},
        {eIDNo, 18},      {ePick_Date, 10},    {eAddr, 100},      {eBuySign_Name, 80}, {eBuySign_Date, 10},
        {eCom_Name, 80},  {eComSign_Date, 10},
    };
    for (const auto& [edit, bytes] : limits)
        edit->MaxLength = bytes;
    // eContent is a TComboSMEdit, so it sits outside the TSMEdit table above.
    eContent->MaxLength = 100;
    eCar_Type->CharCase = ecUpperCase;
    pOprHint->setFrameShape(QFrame::Panel);
    pOprHint->setFrameShadow(QFrame::Sunken);
    pOprHint->setAlignment(Qt::AlignCenter);
    // The tool bar stays usable whatever the entry's state.
    for (QWidget* kept : std::initializer_list<QWidget*>{btnAdd, btnCancel, btnExit, btnOK, pOprHint, btnQry,
                                                         btnModify, btnDel, btnPrint})
        ui::setTag(kept, 1);
}

void TCarPre_F::bindFace() {
    // Every button handler except exit runs inside ui::guarded; exit only calls close.
    const auto click = [this](QPushButton* button, void (TCarPre_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    click(btnAdd, &TCarPre_F::btnAddClick);
    click(btnModify, &TCarPre_F::btnModifyClick);
    click(btnDel, &TCarPre_F::btnDelClick);
    click(btnOK, &TCarPre_F::btnOKClick);
    click(btnCancel, &TCarPre_F::btnCancelClick);
    click(btnPrint, &TCarPre_F::btnPrintClick);
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
    connect(btnQry, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { TDBVar::OpenVehicleOrderQuery(this); }); });

    const auto nextOnEnter = [](TSMEdit* edit) {
        TMVars::OnEnterKey(edit, [edit] { TMVars::FocusNextControl(edit); });
    };
    // These edits take number keys only and move on with Enter; eAll_Amt is read-only but gets the
    // same handling.
    for (TSMEdit* number : {ePrePay_Amt, ePre_Num, eUnitPrice, ePlate_Fee, eAll_Amt}) {
        TMVars::SetNumberKeys(number);
        nextOnEnter(number);
    }
    // textEdited fires only on the user's typing, so the setText calls in LoadCarPreOrder keep the
    // stored All_Amt instead of recomputing it.
    for (TSMEdit* total : {ePre_Num, eUnitPrice, ePlate_Fee})
        connect(total, &QLineEdit::textEdited, this, [this] { ui::guarded([this] { CacuAllAmt(); }); });
    // Date edits refuse the keys RejectDateKey rejects. Enter completes a partly typed date and
    // stays with an error when that fails, while a blank edit passes straight on.
    for (TSMEdit* date : {ePick_Date, eBuySign_Date, eComSign_Date}) {
        date->RejectChar = [](QChar c, const QString&) { return TMVars::RejectDateKey(c); };
        TMVars::OnEnterKey(date, [date] {
            if (!date->text().trimmed().isEmpty() && !TMVars::CompleteDateEdit(date)) {
                TMVars::ShowError(TMVars::DateErrorText);
                date->setFocus();
                return;
            }
            TMVars::FocusNextControl(date);
        });
    }
    for (TSMEdit* text :
         {eCarPre_No, eBuy_Name, eCar_Type, eCar_Status, ePlate_Name, eTel, eIDNo, eBuySign_Name, eCom_Name})
        nextOnEnter(text);
    TMVars::OnEnterKey(eContent, [this] { TMVars::FocusNextControl(eContent); });
    // Enter in the address jumps to the save button instead of the next control.
    TMVars::OnEnterKey(eAddr, [this] { btnOK->setFocus(); });
    // The combo's button first stores the current text in the edit history, then offers the
    // history to pick from.
    eContent->OnBtnClick = [this] {
        TDBVar::SaveEditHistory(eContent);
        TDBVar::PickEditHistory(eContent);
    };
    eCarPre_Date->installEventFilter(this);
    // Longer text is cut to the byte limit. setPlainText raises textChanged once more, but that
    // text is within the limit, so the handler stops there.
    connect(eStatement, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = eStatement->toPlainText();
        if (text::gbkLength(text) > statementBytes)
            eStatement->setPlainText(text::gbkLeft(text, statementBytes));
    });
}

// Sets the idle state: the order date at the login date, edits disabled and nothing to print. Add,
// modify and delete are enabled, and EditMode is reset to '0' through SetOprHint.
void TCarPre_F::FormCreate() {
    eCarPre_Date->setDate(TMVars::state().LoginDate);
    TMVars::InitFormControls(this);
    TMVars::DisableEditControls(this, false, 0);
    btnPrint->setEnabled(false);
    SetEntryButtons(true);
    SetOprHint(QString());
}

bool TCarPre_F::closeQuery() {
    // Closing goes through without asking while the buyer name is blank.
    return eBuy_Name->text().trimmed().isEmpty() || confirmCloseUnsaved(btnOK);
}

// Enter in the order date moves on.
bool TCarPre_F::eventFilter(QObject* watched, QEvent* event) {
    // Return and Enter are consumed here, so the date edit never handles them.
    if (watched == eCarPre_Date && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TMVars::FocusNextControl(eCarPre_Date);
            return true;
        }
    }
    return BillEntryForm::eventFilter(watched, event);
}

void TCarPre_F::keyPressEvent(QKeyEvent* event) {
    // F5 acts as the save button through PressSaveOnF5.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    BillEntryForm::keyPressEvent(event);
}

// ---- modes

void TCarPre_F::SetOprHint(const QString& word) {
    // Only the empty word changes EditMode; callers set the mode themselves, and "新建" shows as
    // "新建记录".
    if (word.isEmpty()) {
        EditMode = '0';
        pOprHint->setText("录入请点击新建");
        return;
    }
    pOprHint->setText(word + "记录");
}

// Idle enables add, modify and delete and disables save, and busy does the reverse. Cancel and
// print are left alone.
void TCarPre_F::SetEntryButtons(bool idle) {
    for (QPushButton* command : {btnAdd, btnModify, btnDel})
        command->setEnabled(idle);
    btnOK->setEnabled(!idle);
}

// Fills the defaults for a new order: quantity 1, the current unit as the firm, and a pick-up date
// seven days after the login date. Content and statement come from their files or the built-in
// texts, and the number edit is hidden.
void TCarPre_F::btnAddClick() {
    EditMode = 'A';
    SetOprHint("新建");
    TMVars::EnableEditControls(this, false, 0);
    ePre_Num->setText("1");
    eCom_Name->setText(TDBVar::state().CurComUnit_Name);
    ePick_Date->setText(TMVars::DateToText(TMVars::state().LoginDate.addDays(7)));
    const QString content = TMVars::ReadFirstLine(TMVars::EmdPath("Content"));
    eContent->setText(content.trimmed().isEmpty() ? defaultContent : content);
    QString statement;
    // A failed read leaves the text empty, so the default is used. One trailing newline is dropped
    // so it does not show as an empty last line.
    if (TMVars::ReadTextFile(statementFile(), statement) && statement.endsWith('\n'))
        statement.chop(1);
    eStatement->setPlainText(statement.trimmed().isEmpty() ? defaultStatement : statement);
    if (isVisible())
        eBuy_Name->setFocus();
    SetEntryButtons(false);
    lCarPre_No->hide();
    eCarPre_No->hide();
}

QString TCarPre_F::chooseOrder() {
    // Cleared first so a cancelled pick returns empty instead of the last chosen number; the
    // picker is limited by the current unit's filter.
    TCodeResult.crFields[0].clear();
    TDBVar::PickCarPreOrder(QString(), carpre::BuildCarPrePickFilter(TDBVar::state().CurComUnit_ID));
    return TCodeResult.crFields[0].trimmed();
}

// Loads the chosen order, which also shows the number edit, then opens the fields for editing.
void TCarPre_F::btnModifyClick() {
    const QString number = chooseOrder();
    if (number.isEmpty())
        return;
    EditMode = 'E';
    SetOprHint("修改");
    eCarPre_No->setText(number);
    LoadCarPreOrder(number);
    TMVars::EnableEditControls(this, false, 0);
    if (isVisible())
        eBuy_Name->setFocus();
    SetEntryButtons(false);
}

// Loads the order but leaves the fields disabled; the save button, now enabled, asks to confirm
// the deletion.
void TCarPre_F::btnDelClick() {
    const QString number = chooseOrder();
    if (number.isEmpty())
        return;
    eCarPre_No->setText(number);
    LoadCarPreOrder(number);
    EditMode = 'D';
    SetOprHint("删除");
    SetEntryButtons(false);
}

void TCarPre_F::LoadCarPreOrder(const QString& number) {
    db::Dataset query;
    // A failed query or no row returns with every field, PrintCarPre_No and the print button as
    // they were.
    if (!TMVars::OpenQuery(query, carpre::BuildCarPreLoadSql(number, TDBVar::state().CurComUnit_ID)) ||
        query.eof())
        return;
    eBuy_Name->setText(query.text("Buy_Name").trimmed());
    PrintCarPre_No = number;
    btnPrint->setEnabled(true);
    eCarPre_Date->setDate(query.value("CarPre_Date").toDate());
    // Money columns go through FormatAmount and the count through FormatQuantity.
    ePrePay_Amt->setText(TMVars::FormatAmount(query.value("PrePay_Amt")));
    eUnitPrice->setText(TMVars::FormatAmount(query.value("UnitPrice")));
    ePlate_Fee->setText(TMVars::FormatAmount(query.value("Plate_Fee")));
    eAll_Amt->setText(TMVars::FormatAmount(query.value("All_Amt")));
    ePre_Num->setText(TMVars::FormatQuantity(query.value("Pre_Num")));
    const std::pair<TSMEdit*, const char*> texts[] = {
        {eCar_Type, "Car_Type"},
        {eCar_Status, "Car_Status"},
        {ePlate_Name, "Plate_Name"},
        {eTel, "Tel"},
        {eIDNo, "IDNo"},
        {eAddr, "Addr"},
        {eCom_Name, "Com_Name"},
        {eBuySign_Name, "BuySign_Name"},
    };
    for (const auto& [edit, column] : texts)
        edit->setText(query.value(column).toString());
    eContent->setText(query.value("Content").toString());
    eStatement->setPlainText(query.value("Statement").toString());
    const std::pair<TSMEdit*, const char*> dates[] = {
        {ePick_Date, "Pick_Date"}, {eBuySign_Date, "BuySign_Date"}, {eComSign_Date, "ComSign_Date"}};
    // dateText turns a null date column into an empty edit.
    for (const auto& [edit, column] : dates)
        edit->setText(dateText(query.value(column)));
    lCarPre_No->show();
    eCarPre_No->show();
}

void TCarPre_F::CacuAllAmt() {
    // The read-only total is filled only here and by LoadCarPreOrder.
    eAll_Amt->setText(carpre::CarPreTotal(ePre_Num->text(), eUnitPrice->text(), ePlate_Fee->text()));
}

// Returns true when the save must stop, after showing why and focusing the field. False means
// every check passed and the dates and numbers were normalised.
bool TCarPre_F::ValidateCarPre() {
    const QString& login = TMVars::state().LoginDateText;
    // An order date later than the login date needs the operator's yes; No stops the save.
    if (TMVars::DateToText(eCarPre_Date->date()) > login &&
        TMVars::AskWarningYesNo("订购日期 大于 系统日期" + login + "，保存吗？") == ui::AnswerNo)
        return true;
    if (eBuy_Name->text().trimmed().isEmpty()) {
        eBuy_Name->setFocus();
        TMVars::ShowInfo("付款人不能为空！");
        return true;
    }
    if (!carpre::IdNumberLengthAllowed(eIDNo->text())) {
        TMVars::ShowInfo("身份证号只能15位或18位！");
        eIDNo->setFocus();
        return true;
    }
    // Each non-blank date is completed first. Only when all succeed is each rewritten through
    // DateTextOrEmptyDate, so nothing is normalised when one fails.
    const std::initializer_list<TSMEdit*> dates = {ePick_Date, eBuySign_Date, eComSign_Date};
    for (TSMEdit* date : dates) {
        if (!date->text().trimmed().isEmpty() && !TMVars::CompleteDateEdit(date)) {
            TMVars::ShowError(TMVars::DateErrorText);
            date->setFocus();
            date->selectAll();
            return true;
        }
    }
    for (TSMEdit* date : dates)
        date->setText(TMVars::DateTextOrEmptyDate(date->text().trimmed()));
    for (TSMEdit* number : {ePrePay_Amt, ePre_Num, eUnitPrice, ePlate_Fee, eAll_Amt})
        number->setText(TMVars::NormalizeNumberText(number->text()));
    return false;
}

// ---- save, cancel and print

void TCarPre_F::btnOKClick() {
    // Save is disabled at once against a second click and re-enabled on every early return. The
    // content history and the statement file are written before validation, so even a rejected or
    // cancelled save updates them.
    btnOK->setEnabled(false);
    TDBVar::SaveEditHistory(eContent);
    const QString statement = eStatement->toPlainText();
    if (!statement.trimmed().isEmpty())
        TMVars::WriteLineToFile(statement, statementFile());
    if (ValidateCarPre()) {
        btnOK->setEnabled(true);
        return;
    }
    const QChar mode = EditMode;
    // A delete runs the same validation, then asks once more.
    if (mode == 'D' && TMVars::AskYesNo("确实要删除这条记录吗？") != ui::AnswerYes) {
        btnOK->setEnabled(true);
        return;
    }
    carpre::CarPreOrder order;
    order.mode = mode;
    order.unitId = TDBVar::state().CurComUnit_ID;
    order.number = eCarPre_No->text().trimmed();
    order.date = TMVars::DateToText(eCarPre_Date->date());
    // A delete needs no client. Otherwise EnsureClientByName gives the buyer's client id, and any
    // exception re-enables save before passing on to ui::guarded.
    if (mode != 'D') {
        try {
            order.clientId = TDBVar::EnsureClientByName("01", eBuy_Name->text());
        } catch (...) {
            btnOK->setEnabled(true);
            throw;
        }
    }
    order.buyer = eBuy_Name->text();
    order.deposit = ePrePay_Amt->text();
    order.quantity = ePre_Num->text();
    order.unitPrice = eUnitPrice->text();
    order.carType = eCar_Type->text();
    order.colour = eCar_Status->text();
    order.plate = ePlate_Name->text();
    order.plateFee = ePlate_Fee->text();
    order.total = eAll_Amt->text();
    order.tel = eTel->text();
    order.idNo = eIDNo->text();
    order.pickDate = ePick_Date->text();
    order.address = eAddr->text();
    order.content = eContent->text();
    order.statement = statement;
    order.buyerSign = eBuySign_Name->text();
    order.buyerSignDate = eBuySign_Date->text();
    order.firmName = eCom_Name->text();
    order.firmSignDate = eComSign_Date->text();
    order.inputMan = TsOperator.Operator_Name;
    order.inputDate = TMVars::state().ServerDateText;

    // Only the unit and the statement from BuildCarPreSaveSql go to SaveBill. A false result keeps
    // the entry open with save enabled.
    TDBVar::BillSaveRequest request;
    request.unitId = order.unitId;
    request.numberStatement = carpre::BuildCarPreSaveSql(order);
    if (!TDBVar::SaveBill(request)) {
        btnOK->setEnabled(true);
        return;
    }
    saveSucceeded();
    // crNewNo becomes the number to print; after a delete there is nothing to print.
    PrintCarPre_No = TCodeResult.crNewNo;
    btnPrint->setEnabled(mode != 'D');
    TMVars::DisableEditControls(this, true, 0);
    SetEntryButtons(true);
    if (isVisible())
        btnAdd->setFocus();
    SetOprHint(QString());
}

void TCarPre_F::btnCancelClick() {
    // Asks only when a buyer is entered and save is still possible; a true answer from
    // AskKeepEditing keeps the entry as it is.
    if (!eBuy_Name->text().trimmed().isEmpty() && btnOK->isEnabled() && TMVars::AskKeepEditing(EditMode))
        return;
    TMVars::DisableEditControls(this, true, 0);
    SetEntryButtons(true);
    SetOprHint(QString());
    btnPrint->setEnabled(false);
    cancelPressed();
}

void TCarPre_F::btnPrintClick() {
    // Prints by the carried number, so nothing happens before a load or save has set it.
    if (!PrintCarPre_No.trimmed().isEmpty())
        TDBVar::PrintCarPreOrder(carpre::CarPrePrintBaseSql, PrintCarPre_No);
}
