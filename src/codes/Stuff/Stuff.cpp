/*
 * Runs the employee window. One form shows one aStuff row, and EditMode moves it between idle and
 * the New, Modify and Delete modes. New clears StuffID and unlocks the fields. Modify and Delete
 * first get an employee from the staff picker, whose choice comes back in TCodeResult.crFields[0],
 * and then load it with OpenRecord. Save builds its statement from enteredValues with the StuffSql
 * helpers and sets the shared SavedFlag on success. backToIdle then locks the fields again, and
 * closeQuery asks before a window with unsaved input closes.
 */
#include "codes/Stuff/Stuff.h"

#include "codes/StuffQry/StuffQry.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/text/PinyinInitials.h"
#include "platform/db/Dataset.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"
#include "shell/Menu/Openers.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

// The hint that backToIdle restores. It differs from the longer text the layout gives the label at
// construction, so the label reads differently before and after the first return to idle.
const QString stuffIdleHint = QStringLiteral("录入请点击新建");

} // namespace

TStuff_F::TStuff_F(QWidget* parent) : ChildForm("Stuff_F", parent) {
    resize(560, 300);
    // Each entry gives the object name, the widget made into the member, its caption and its
    // geometry inside Panel1; the hint label also gets its own font.
    ui::placeInGrid(this, {{"Panel1", ui::make<QWidget>(Panel1), {}, {0, 0}}});
    ui::place(Panel1, {
                          {"lStuff_Name", ui::make<QLabel>(lStuff_Name), "员工姓名", {24, 24, 64, 18}},
                          {"eStuff_Name", ui::make<TComboSMEdit>(eStuff_Name), {}, {92, 21, 150, 23}},
                          {"lStuff_Abbr", ui::make<QLabel>(lStuff_Abbr), "简码", {272, 24, 64, 18}},
                          {"eStuff_Abbr", ui::make<TSMEdit>(eStuff_Abbr), {}, {340, 21, 150, 23}},
                          {"lStuff_No", ui::make<QLabel>(lStuff_No), "员工工号", {24, 56, 64, 18}},
                          {"eStuff_No", ui::make<TSMEdit>(eStuff_No), {}, {92, 53, 150, 23}},
                          {"lDuty", ui::make<QLabel>(lDuty), "职务", {272, 56, 64, 18}},
                          {"eDuty", ui::make<TSMEdit>(eDuty), {}, {340, 53, 150, 23}},
                          {"lTel", ui::make<QLabel>(lTel), "联系电话", {24, 88, 64, 18}},
                          {"eTel", ui::make<TSMEdit>(eTel), {}, {92, 85, 398, 23}},
                          {"lStuff_Addr", ui::make<QLabel>(lStuff_Addr), "通讯地址", {24, 120, 64, 18}},
                          {"eStuff_Addr", ui::make<TSMEdit>(eStuff_Addr), {}, {92, 117, 398, 23}},
                          {"lRemark", ui::make<QLabel>(lRemark), "备注", {24, 152, 64, 18}},
                          {"eRemark", ui::make<TSMEdit>(eRemark), {}, {92, 149, 398, 23}},
                          {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {24, 196, 66, 27}},
                          {"btnModify", ui::make<TSMBitBtn>(btnModify), "修改&E", {94, 196, 66, 27}},
                          {"btnDel", ui::make<TSMBitBtn>(btnDel), "删除&D", {164, 196, 66, 27}},
                          {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {234, 196, 66, 27}},
                          {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {304, 196, 66, 27}},
                          {"btnQry", ui::make<TSMBitBtn>(btnQry), "查询&Q", {374, 196, 66, 27}},
                          {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {444, 196, 66, 27}},
                          {"pOprHint",
                           ui::make<QLabel>(pOprHint),
                           "录入请点击新建按钮",
                           {24, 236, 486, 24},
                           ui::pointFont("黑体", 12)},
                      });
    QPalette hint = pOprHint->palette();
    hint.setColor(QPalette::WindowText, Qt::darkGreen);
    pOprHint->setPalette(hint);

    // These limits cap what can be typed. The abbreviation is read-only because the textChanged
    // handler below fills it from the name.
    eStuff_Name->MaxLength = 10;
    eStuff_Abbr->MaxLength = 10;
    eStuff_Abbr->setReadOnly(true);
    eStuff_No->MaxLength = 15;
    eDuty->MaxLength = 16;
    eTel->MaxLength = 30;
    eStuff_Addr->MaxLength = 100;
    eRemark->MaxLength = 100;
    // Typed, pasted or composed: a name never takes a blank.
    eStuff_Name->RejectChar = [](QChar c, const QString&) { return IsStuffNameBlank(c); };

    for (QWidget* control : std::initializer_list<QWidget*>{btnAdd, btnModify, btnDel, btnOK, btnCancel,
                                                            btnExit, btnQry, pOprHint})
        ui::setTag(control, 1);
    setCancelButton(btnCancel);

    // Every button handler runs inside ui::guarded, so each click goes through the same wrapper.
    const auto on = [this](QPushButton* button, void (TStuff_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnAdd, &TStuff_F::btnAddClick);
    on(btnModify, &TStuff_F::btnModifyClick);
    on(btnDel, &TStuff_F::btnDelClick);
    on(btnOK, &TStuff_F::btnOKClick);
    on(btnCancel, &TStuff_F::btnCancelClick);
    on(btnExit, &TStuff_F::btnExitClick);
    on(btnQry, &TStuff_F::btnQryClick);
    eStuff_Name->OnBtnClick = [this] { eStuff_NameBtnClick(); };
    // Any change to the name recomputes the abbreviation, whether it was typed or set by
    // OpenRecord or the operator picker. OpenRecord sets the stored abbreviation after the name,
    // so the stored one replaces the computed one.
    connect(eStuff_Name, &QLineEdit::textChanged, this, [this](const QString& name) {
        ui::guarded([this, &name] { eStuff_Abbr->setText(TMVars::MakeAbbreviation(name)); });
    });
    // Enter is swallowed in the name field, and nameEnter moves on only when the trimmed name is
    // not empty.
    eStuff_Name->OnKeyPress = [this](QChar& key) {
        if (key == QChar(13)) {
            key = QChar();
            nameEnter();
        }
    };
    // Enter moves to the next field. On the remark field it jumps to Save instead, and only while
    // Save is enabled.
    for (TSMEdit* field : {eStuff_Abbr, eStuff_No, eDuty, eTel, eStuff_Addr, eRemark}) {
        field->OnKeyPress = [this, field](QChar& key) {
            if (key != QChar(13))
                return;
            key = QChar();
            if (field == eRemark) {
                if (btnOK->isEnabled())
                    btnOK->setFocus();
            } else {
                TMVars::FocusNextControl(field);
            }
        };
    }

    // The form opens idle: fields disabled, the operator-picker button hidden and Save off.
    TMVars::InitFormControls(this);
    TMVars::DisableEditControls(this, true, 0);
    eStuff_Name->setBtnVisible(false);
    btnOK->setEnabled(false);
}

// Idle enables New, Modify and Delete and disables Save; any mode does the reverse.
void TStuff_F::setModeButtons(bool idle) {
    btnAdd->setEnabled(idle);
    btnModify->setEnabled(idle);
    btnDel->setEnabled(idle);
    btnOK->setEnabled(!idle);
}

// StuffID is cleared because a new row gets its id from the insert statement. The picker button is
// shown only in this mode, and focus moves only while the form is visible.
void TStuff_F::btnAddClick() {
    EditMode = QLatin1Char('A');
    StuffID.clear();
    pOprHint->setText(QStringLiteral("新建记录"));
    TMVars::EnableEditControls(this, false, 0);
    eStuff_Name->setBtnVisible(true);
    if (isVisible())
        TMVars::FocusVisibleControl(eStuff_Name, true);
    setModeButtons(false);
}

void TStuff_F::btnModifyClick() {
    pickAndOpen(QLatin1Char('E'));
}

void TStuff_F::btnDelClick() {
    pickAndOpen(QLatin1Char('D'));
}

// crFields[0] is cleared first so that a cancelled pick leaves it empty and opens nothing, rather
// than reopening an earlier choice. The window title goes back as the function caption afterwards,
// whether or not a record opened.
void TStuff_F::pickAndOpen(QChar mode) {
    TCodeResult.crFields[0].clear();
    TDBVar::PickStaff(QString(), QString());
    if (!TCodeResult.crFields[0].isEmpty())
        OpenRecord(mode, TCodeResult.crFields[0]);
    TDBVar::SetFunctionCaption(windowTitle());
}

bool TStuff_F::OpenRecord(QChar mode, const QString& stuffId) {
    db::Dataset record(TMVars::state().Connection);
    // A failed query or an empty result returns here, before EditMode, StuffID or any field
    // changes.
    if (!TMVars::OpenQuery(record, BuildStuffRecordSql(stuffId)) || record.recordCount() == 0)
        return false;
    EditMode = mode;
    StuffID = stuffId;
    pOprHint->setText((mode == QLatin1Char('D') ? QStringLiteral("删除") : QStringLiteral("修改")) +
                      QStringLiteral("记录"));
    // The name and the abbreviation are trimmed; the other columns are shown as stored.
    eStuff_Name->setText(text::trim(record.text("Stuff_Name")));
    eStuff_Abbr->setText(text::trim(record.text("Stuff_Abbr")));
    eStuff_No->setText(record.text("Stuff_No"));
    eDuty->setText(record.text("Duty"));
    eTel->setText(record.text("Tel"));
    eStuff_Addr->setText(record.text("Stuff_Addr"));
    eRemark->setText(record.text("Remark"));
    eStuff_Name->setBtnVisible(false);
    // Only Modify unlocks the fields. Delete leaves them disabled, so the record is only shown,
    // and Save then asks for confirmation.
    if (mode == QLatin1Char('E')) {
        TMVars::EnableEditControls(this, false, 0);
        if (isVisible())
            TMVars::FocusVisibleControl(eStuff_Name, false);
    }
    setModeButtons(false);
    return true;
}

// Trimming depends on the mode. New trims the abbreviation and the duty, while Modify and Delete
// trim the name and the number. The other values go as typed.
StuffValues TStuff_F::enteredValues() const {
    StuffValues v{eStuff_Name->text(), eStuff_Abbr->text(), eStuff_No->text(), eDuty->text(),
                  eTel->text(),        eStuff_Addr->text(), eRemark->text()};
    if (EditMode == QLatin1Char('A')) {
        v.abbr = text::trim(v.abbr);
        v.duty = text::trim(v.duty);
    } else {
        v.name = text::trim(v.name);
        v.number = text::trim(v.number);
    }
    return v;
}

void TStuff_F::btnOKClick() {
    // Save does nothing while idle. It is disabled at once, so a second press during the write has
    // no effect.
    if (EditMode == QLatin1Char('0'))
        return;
    btnOK->setEnabled(false);
    // An empty or blank name stops the save and re-enables Save so the user can correct it.
    if (text::trim(eStuff_Name->text()).isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("员工姓名") + QStringLiteral("不能为空！"));
        if (eStuff_Name->isEnabled())
            eStuff_Name->setFocus();
        btnOK->setEnabled(true);
        return;
    }
    if (EditMode == QLatin1Char('A')) {
        // A failed write keeps the typed values; only Cancel or Exit remain.
        const SqlDialect dialect = IsFirebird() ? SqlDialect::Firebird : SqlDialect::SqlServer;
        if (!TMVars::ExecSQL(BuildStuffInsertSql(dialect, enteredValues())))
            return;
        // SavedFlag is the program-wide mark that a write succeeded; closeQuery clears it when the
        // user leaves without saving.
        TDBVar::state().SavedFlag = true;
    } else if (EditMode == QLatin1Char('E')) {
        if (!TMVars::ExecSQL(BuildStuffUpdateSql(enteredValues(), StuffID)))
            return;
        TDBVar::state().SavedFlag = true;
    } else if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) == ui::AnswerYes &&
               TMVars::ExecSQL(BuildStuffDeleteSql(StuffID))) {
        TDBVar::state().SavedFlag = true;
    }
    backToIdle(true);
}

// EditMode and StuffID are reset after the controls, so the form reads as idle only once it is
// locked.
void TStuff_F::backToIdle(bool focusNew) {
    TMVars::DisableEditControls(this, true, 0);
    eStuff_Name->setBtnVisible(false);
    setModeButtons(true);
    if (focusNew && isVisible())
        btnAdd->setFocus();
    EditMode = QLatin1Char('0');
    StuffID.clear();
    pOprHint->setText(stuffIdleHint);
}

void TStuff_F::btnCancelClick() {
    // The question is asked only when a name is present and Save is enabled. After a failed save
    // Save stays disabled, so Cancel returns to idle without asking.
    if (!eStuff_Name->text().isEmpty() && btnOK->isEnabled() && TMVars::AskKeepEditing(EditMode))
        return;
    backToIdle(false);
}

void TStuff_F::btnExitClick() {
    close();
}

void TStuff_F::btnQryClick() {
    TDBVar::OpenStaffQuery(this);
}

// An operator can be taken on as an employee under his name.
void TStuff_F::eStuff_NameBtnClick() {
    // Only New can take an operator's name. The picker hands the name back in crFields[1], and an
    // empty value means nothing was chosen.
    if (EditMode != QLatin1Char('A'))
        return;
    TCodeResult.crFields[0].clear();
    TCodeResult.crFields[1].clear();
    TDBVar::PickOperator(eStuff_Name->text());
    if (TCodeResult.crFields[1].isEmpty())
        return;
    // Setting the name also refills the abbreviation through textChanged, and nameEnter then moves
    // focus to the next field.
    eStuff_Name->setText(TCodeResult.crFields[1]);
    nameEnter();
}

void TStuff_F::nameEnter() {
    if (!text::trim(eStuff_Name->text()).isEmpty())
        TMVars::FocusNextControl(eStuff_Name);
}

bool TStuff_F::closeQuery() {
    // The window closes without a question when Save is off or hidden, or when the name is empty.
    if (!btnOK->isEnabled() || !btnOK->isVisible() || eStuff_Name->text().isEmpty())
        return true;
    switch (TMVars::AskYesNoCancel(QStringLiteral("数据尚未保存，要保存吗？"))) {
    // Yes runs Save and keeps the window open; No clears SavedFlag and closes; Cancel keeps the
    // window open.
    case ui::AnswerYes:
        btnOK->click();
        return false;
    case ui::AnswerNo:
        TDBVar::state().SavedFlag = false;
        return true;
    default:
        return false;
    }
}

void TStuff_F::keyPressEvent(QKeyEvent* event) {
    // When PressSaveOnF5 handles the key through Save, the event goes no further.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    ChildForm::keyPressEvent(event);
}

// Each form is bound under its two names to a factory that builds a fresh instance.
void registerStaff() {
    Bindings& b = bindings();
    b.forms.add({"Stuff_F", "TStuff_F"}, [] { return std::make_unique<TStuff_F>(); });
    b.forms.add({"StuffQry_F", "TStuffQry_F"}, [] { return std::make_unique<TStuffQry_F>(); });
}
