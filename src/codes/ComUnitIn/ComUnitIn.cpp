/*
 * Edits company units one record at a time. EditMode moves through '0' (idle), 'A' (add), 'E'
 * (modify) and 'D' (delete): a command button sets the mode and fills the fields, then Save runs
 * btnOKClick. btnOKClick checks the input, gathers the fields into a codes::UnitRow and sends it
 * to saveNew, saveChanges or deleteUnit; each of these mirrors a successful write to the partner
 * rows. afterSave refreshes the current unit where needed and returns the form to idle. The lists
 * formatLabels, prefixEdits and formatBoxes run in parallel, with index i belonging to
 * NumberFormatColumns()[i]. UnitLevel decides whether a unit is picked from a list or the current
 * unit is used.
 */
#include "codes/ComUnitIn/ComUnitIn.h"

#include "codes/Guards/Guards.h"
#include "codes/QrycComUnit/QrycComUnit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/StatusBar.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/startup/SystemParameters.h"
#include "core/text/PinyinInitials.h"
#include "platform/db/Dataset.h"
#include "platform/text/Gbk.h"
#include "platform/text/Trim.h"
#include "platform/ui/Abort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Tag.h"
#include "shell/Menu/Openers.h"
#include "shell/login/CurrentUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Shown whenever the form is idle, and restored by backToIdle.
const QString unitHint = QStringLiteral("录入请点击新建");
// Controls switched with the fields but never emptied by the shared helpers.
constexpr int keptTag = 2;

// A caption no handler needs to reach.
ui::Factory plainLabel() {
    // Returns a factory rather than a widget, so place can create the label under its parent; no
    // member keeps a pointer to it.
    return [](QWidget* parent) {
        auto* label = new QLabel;
        label->setParent(parent);
        return label;
    };
}

// The main window's box of the current unit's name, when the window exists.
QLineEdit* currentUnitNameBox() {
    // Searches every top-level window and returns the first box with that object name; null when
    // no window has one, for example before the main window exists.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* box = top->findChild<QLineEdit*>(QStringLiteral("eCurComUnit_Name")))
            return box;
    }
    return nullptr;
}

} // namespace

// buildFormats must run before the limit and tag loops, because those loops walk prefixEdits and
// formatBoxes. FormCreate comes last, after InitFormControls.
TcComUnitIn_F::TcComUnitIn_F(const QString& instanceName, QWidget* parent) : ChildForm(instanceName, parent) {
    resize(780, 580);
    ui::place(this, {
                        {"lComUnit_ID", plainLabel(), "单位编号", {16, 15, 76, 18}},
                        {"eComUnit_ID", ui::make<TSMEdit>(eComUnit_ID), {}, {96, 12, 150, 23}},
                        {"lComUnit_Name", plainLabel(), "单位名称", {262, 15, 76, 18}},
                        {"eComUnit_Name", ui::make<TSMEdit>(eComUnit_Name), {}, {342, 12, 416, 23}},
                        {"lCom_Short", plainLabel(), "单位简称", {16, 43, 76, 18}},
                        {"eCom_Short", ui::make<TSMEdit>(eCom_Short), {}, {96, 40, 150, 23}},
                        {"lCom_Abbr", plainLabel(), "简码", {262, 43, 76, 18}},
                        {"eCom_Abbr", ui::make<TSMEdit>(eCom_Abbr), {}, {342, 40, 150, 23}},
                        {"llinkMan_Name", plainLabel(), "负责人", {508, 43, 76, 18}},
                        {"elinkMan_Name", ui::make<TSMEdit>(elinkMan_Name), {}, {588, 40, 170, 23}},
                        {"lTel", plainLabel(), "联系电话", {16, 71, 76, 18}},
                        {"eTel", ui::make<TSMEdit>(eTel), {}, {96, 68, 150, 23}},
                        {"lMobile", plainLabel(), "手机", {262, 71, 76, 18}},
                        {"eMobile", ui::make<TSMEdit>(eMobile), {}, {342, 68, 150, 23}},
                        {"lFax", plainLabel(), "传真", {508, 71, 76, 18}},
                        {"eFax", ui::make<TSMEdit>(eFax), {}, {588, 68, 170, 23}},
                        {"lPost_Addr", plainLabel(), "通讯地址", {16, 99, 76, 18}},
                        {"ePost_Addr", ui::make<TSMEdit>(ePost_Addr), {}, {96, 96, 396, 23}},
                        {"lPostNo", plainLabel(), "邮编", {508, 99, 76, 18}},
                        {"ePostNo", ui::make<TSMEdit>(ePostNo), {}, {588, 96, 170, 23}},
                        {"lE_Mail", plainLabel(), "电子邮箱", {16, 127, 76, 18}},
                        {"eE_Mail", ui::make<TSMEdit>(eE_Mail), {}, {96, 124, 150, 23}},
                        {"lWeb_Addr", plainLabel(), "网址", {262, 127, 76, 18}},
                        {"eWeb_Addr", ui::make<TSMEdit>(eWeb_Addr), {}, {342, 124, 416, 23}},
                        {"lClient_Bank", plainLabel(), "开户行", {16, 155, 76, 18}},
                        {"eClient_Bank", ui::make<TSMEdit>(eClient_Bank), {}, {96, 152, 150, 23}},
                        {"lBank_AccNo", plainLabel(), "银行帐号", {262, 155, 76, 18}},
                        {"eBank_AccNo", ui::make<TSMEdit>(eBank_AccNo), {}, {342, 152, 150, 23}},
                        {"lLicense_No", plainLabel(), "营业执照号", {508, 155, 80, 18}},
                        {"eLicense_No", ui::make<TSMEdit>(eLicense_No), {}, {588, 152, 170, 23}},
                        {"lRemark", plainLabel(), "备注", {16, 183, 76, 18}},
                        {"eRemark", ui::make<TSMEdit>(eRemark), {}, {96, 180, 662, 23}},
                        {"lOther_AccNo", plainLabel(), "其它账号", {16, 211, 76, 18}},
                        {"mOther_AccNo", ui::make<QPlainTextEdit>(mOther_AccNo), {}, {96, 208, 662, 46}},
                        {"gbBillFmt", ui::make<QGroupBox>(gbBillFmt), {}, {16, 262, 480, 170}},
                        {"gbPact", ui::make<QGroupBox>(gbPact), {}, {504, 262, 254, 104}},
                        {"gbCard", ui::make<QGroupBox>(gbCard), {}, {504, 372, 254, 110}},
                        {"btnQry", ui::make<TSMBitBtn>(btnQry), "查询&Q", {16, 500, 84, 27}},
                        {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {106, 500, 84, 27}},
                        {"btnModify", ui::make<TSMBitBtn>(btnModify), "修改&E", {196, 500, 84, 27}},
                        {"btnDel", ui::make<TSMBitBtn>(btnDel), "删除&D", {286, 500, 84, 27}},
                        {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {376, 500, 84, 27}},
                        {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {466, 500, 84, 27}},
                        {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {556, 500, 84, 27}},
                        {"pOprHint", ui::make<QLabel>(pOprHint), unitHint, {16, 540, 500, 18}},
                    });
    gbBillFmt->setTitle(QStringLiteral("单据号格式"));
    gbPact->setTitle(QStringLiteral("合同号"));
    gbCard->setTitle(QStringLiteral("会员卡号"));
    ui::place(gbPact,
              {
                  {"rbPactFmt1", ui::make<QRadioButton>(rbPactFmt1), "合同前缀+YY0001", {10, 22, 200, 20}},
                  {"rbPactFmt2", ui::make<QRadioButton>(rbPactFmt2), "前缀+排序方式", {10, 46, 200, 20}},
              });
    ui::place(gbCard, {
                          {"lLeaguerCard_Pre", plainLabel(), "固定值", {10, 25, 50, 18}},
                          {"eLeaguerCard_Pre", ui::make<TSMEdit>(eLeaguerCard_Pre), {}, {64, 22, 120, 23}},
                          {"rbCardY", ui::make<QRadioButton>(rbCardY), "卡别为前缀", {10, 52, 110, 20}},
                          {"rbCardC", ui::make<QRadioButton>(rbCardC), "客户类别为前缀", {124, 52, 125, 20}},
                          {"rbCardI", ui::make<QRadioButton>(rbCardI), "直接输入", {10, 78, 110, 20}},
                          {"rbCardN", ui::make<QRadioButton>(rbCardN), "固定值为前缀", {124, 78, 125, 20}},
                      });
    buildFormats();

    const QList<QPair<TSMEdit*, int>> limits = {
        {eComUnit_ID, 5}, {eComUnit_Name, 60},   {eCom_Short, 20},   {eCom_Abbr, 10},   {elinkMan_Name, 30},
        {eTel, 60},       {eMobile, 40},         {eFax, 20},         {ePost_Addr, 100}, {ePostNo, 6},
        {eE_Mail, 60},    {eWeb_Addr, 60},       {eClient_Bank, 40}, {eBank_AccNo, 40}, {eLicense_No, 30},
        {eRemark, 100},   {eLeaguerCard_Pre, 9},
    };
    // The limits are listed under the name bytes. The other-accounts memo gets its own 800 limit,
    // counted with gbkLength.
    for (const auto& [edit, bytes] : limits)
        edit->MaxLength = bytes;
    for (TSMEdit* prefix : prefixEdits)
        prefix->MaxLength = 4;
    // Names carry no blanks, the full-width one included.
    eComUnit_Name->RejectChar = [](QChar c, const QString&) {
        // Both the ASCII space and the full-width space U+3000 are refused.
        return c == QLatin1Char(' ') || c == QChar(0x3000);
    };
    // setPlainText fires textChanged again, but the trimmed text is within 800, so the second call
    // changes nothing and the loop stops.
    connect(mOther_AccNo, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = mOther_AccNo->toPlainText();
        if (text::gbkLength(text) > 800)
            mOther_AccNo->setPlainText(text::gbkLeft(text, 800));
    });

    for (QWidget* control : std::initializer_list<QWidget*>{btnQry, btnAdd, btnModify, btnDel, btnOK,
                                                            btnCancel, btnExit, pOprHint})
        ui::setTag(control, 1);
    // These controls carry keptTag, so setEditing switches them along with the fields.
    for (QWidget* control : std::initializer_list<QWidget*>{rbPactFmt1, rbPactFmt2, rbCardY, rbCardC, rbCardI,
                                                            rbCardN, mOther_AccNo})
        ui::setTag(control, keptTag);
    for (QComboBox* box : formatBoxes)
        ui::setTag(box, keptTag);

    const auto on = [this](QPushButton* button, void (TcComUnitIn_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnQry, &TcComUnitIn_F::btnQryClick);
    on(btnAdd, &TcComUnitIn_F::btnAddClick);
    on(btnModify, &TcComUnitIn_F::btnModifyClick);
    on(btnDel, &TcComUnitIn_F::btnDelClick);
    on(btnOK, &TcComUnitIn_F::btnOKClick);
    on(btnCancel, &TcComUnitIn_F::btnCancelClick);
    on(btnExit, &TcComUnitIn_F::btnExitClick);
    // toggled fires for the button that turns off as well as the one that turns on, so one switch
    // runs rbPactFmt1Click twice. This does no harm because it only reads the current state.
    for (QRadioButton* button : {rbPactFmt1, rbPactFmt2})
        connect(button, &QRadioButton::toggled, this, [this] { ui::guarded([this] { rbPactFmt1Click(); }); });
    // Each change to the name recomputes the abbreviation and overwrites any typed one.
    // ShowUnitRecord therefore sets the stored abbreviation after the name.
    connect(eComUnit_Name, &QLineEdit::textChanged, this,
            [this](const QString& name) { eCom_Abbr->setText(text::trim(TMVars::MakeAbbreviation(name))); });
    eComUnit_Name->OnEnter = [this] { btnOK->setEnabled(true); };

    // Enter moves on: from the name to the short name, from the licence
    // number to Save.
    const QList<TSMEdit*> order = {eComUnit_ID, eComUnit_Name, eCom_Short,   elinkMan_Name, eTel,
                                   eMobile,     eFax,          ePost_Addr,   ePostNo,       eE_Mail,
                                   eWeb_Addr,   eRemark,       eClient_Bank, eBank_AccNo,   eLicense_No};
    // Key 13 is Enter; blanking it keeps it from reaching the edit. The abbreviation box is not in
    // the chain, and the last edit hands over to btnOK.
    for (int i = 0; i < order.size(); ++i) {
        QWidget* next = i + 1 < order.size() ? static_cast<QWidget*>(order[i + 1]) : btnOK;
        order[i]->OnKeyPress = [next](QChar& key) {
            if (key != QChar(13))
                return;
            key = QChar();
            TMVars::FocusVisibleControl(next, true);
        };
    }

    TMVars::InitFormControls(this);
    FormCreate();
}

// The Pact column is placed in the contract group. Every other column fills the left half of the
// bill-format group four rows deep, then the right half; place counts only these columns. For
// example, the fifth one has place 4, so left 240 and top 38. All columns, Pact included, are
// appended in column order, which keeps the three lists aligned with NumberFormatColumns.
void TcComUnitIn_F::buildFormats() {
    ui::place(gbBillFmt, {
                             {"lFmtPrefix", plainLabel(), "前缀", {64, 18, 50, 16}},
                             {"lFmtOrder", plainLabel(), "排序方式", {122, 18, 100, 16}},
                             {"lFmtPrefix2", plainLabel(), "前缀", {294, 18, 50, 16}},
                             {"lFmtOrder2", plainLabel(), "排序方式", {352, 18, 100, 16}},
                         });
    int place = 0;
    for (const codes::NumberFormatColumn& column : codes::NumberFormatColumns()) {
        auto* label = new QLabel(column.label);
        auto* prefix = new TSMEdit;
        auto* format = new QComboBox;
        label->setObjectName("l" + column.stem);
        prefix->setObjectName("e" + column.stem + "_Pre");
        format->setObjectName("cb" + column.stem + "_Fmt");
        format->addItems(codes::NumberFormats());
        if (column.stem == QLatin1String("Pact")) {
            label->setParent(gbPact);
            prefix->setParent(gbPact);
            format->setParent(gbPact);
            label->setText(QStringLiteral("前缀"));
            label->setGeometry(10, 75, 36, 18);
            prefix->setGeometry(48, 72, 56, 23);
            format->setGeometry(110, 72, 130, 23);
        } else {
            const int left = place < 4 ? 10 : 240;
            const int top = 38 + (place % 4) * 30;
            ++place;
            for (QWidget* control : std::initializer_list<QWidget*>{label, prefix, format})
                control->setParent(gbBillFmt);
            label->setGeometry(left, top + 3, 52, 18);
            prefix->setGeometry(left + 54, top, 56, 23);
            format->setGeometry(left + 112, top, 116, 23);
        }
        formatLabels << label;
        prefixEdits << prefix;
        formatBoxes << format;
    }
}

// The rows and groups the product kind and the parameters leave out.
void TcComUnitIn_F::FormCreate() {
    // Matches by stem, so a stem with no column hides nothing.
    const auto showRow = [this](const QString& stem, bool visible) {
        for (int i = 0; i < codes::NumberFormatColumns().size(); ++i) {
            if (codes::NumberFormatColumns()[i].stem != stem)
                continue;
            formatLabels[i]->setVisible(visible);
            prefixEdits[i]->setVisible(visible);
            formatBoxes[i]->setVisible(visible);
        }
    };
    gbCard->setVisible(TSysPara.PF6 != QLatin1String("Y"));
    showRow(QStringLiteral("Fix"), TSysPara.ProductKind == QLatin1Char('4'));
    // This runs after showRow, so it overrides the visibility of the first prefix edit. CheckInput
    // empties that edit while it is hidden, so a hidden prefix is never saved.
    prefixEdits[0]->setVisible(TSysPara.ProductKind == QLatin1Char('4') &&
                               TSysPara.ClientFixNo != QLatin1String("Y"));
    showRow(QStringLiteral("Hold"), TSysPara.ViewHold == QLatin1String("Y"));
    gbPact->setVisible(TSysPara.ViewPact == QLatin1String("Y"));
    // showRadioParams skips a hidden rbPactFmt1, so with SysModel other than 0 the second button
    // is always the one checked.
    rbPactFmt1->setVisible(TSysPara.SysModel == 0);
    btnOK->setEnabled(false);
    // The form opens idle, with Save disabled and the fields emptied to their defaults.
    setEditing(false, true);
}

// Clearing resets each prefix to empty and each format to its column default, and reloads the
// radio choices from TSysPara. The call to rbPactFmt1Click at the end is needed because enabling
// the radios changes what it decides.
void TcComUnitIn_F::setEditing(bool enabled, bool clear) {
    if (enabled)
        TMVars::EnableEditControls(this, false, 0);
    else
        TMVars::DisableEditControls(this, clear, 0);
    for (QWidget* control : findChildren<QWidget*>()) {
        if (ui::tag(control) == keptTag)
            control->setEnabled(enabled);
    }
    if (clear) {
        mOther_AccNo->clear();
        for (int i = 0; i < formatBoxes.size(); ++i) {
            prefixEdits[i]->clear();
            formatBoxes[i]->setCurrentText(codes::NumberFormatColumns()[i].byDefault);
        }
        showRadioParams();
    }
    rbPactFmt1Click();
}

void TcComUnitIn_F::showRadioParams() {
    const bool pactClient = TSysPara.PactFmtClient == QLatin1String("Y") && !rbPactFmt1->isHidden();
    (pactClient ? rbPactFmt1 : rbPactFmt2)->setChecked(true);
    const QString source = TSysPara.CardTypePre;
    // Any CardTypePre value other than "Y", "C" or "I", including an empty one, selects rbCardN.
    // For example, "C" selects rbCardC.
    QRadioButton* card = source == QLatin1String("Y")   ? rbCardY
                         : source == QLatin1String("C") ? rbCardC
                         : source == QLatin1String("I") ? rbCardI
                                                        : rbCardN;
    card->setChecked(true);
}

// The contract's prefix and format are the unit's own only with the other button.
void TcComUnitIn_F::rbPactFmt1Click() {
    // Index 6 has to be the Pact column's position in NumberFormatColumns.
    const int pact = 6;
    // The radios are disabled while idle, so the contract prefix and format stay off until editing
    // starts.
    const bool own = rbPactFmt2->isChecked() && rbPactFmt2->isEnabled();
    prefixEdits[pact]->setEnabled(own);
    formatBoxes[pact]->setEnabled(own);
}

void TcComUnitIn_F::setCommandsIdle(bool idle) {
    btnAdd->setEnabled(idle);
    btnModify->setEnabled(idle);
    btnDel->setEnabled(idle);
}

QString TcComUnitIn_F::ProposeNextUnitId() {
    return codes::NextUnitId(TMVars::QueryScalarText(codes::BuildProposeUnitIdSql()));
}

// setEditing does not clear here; the fields are already empty from the last return to idle. The
// card prefix defaults to the proposed ID.
void TcComUnitIn_F::btnAddClick() {
    EditMode = QLatin1Char('A');
    pOprHint->setText(QStringLiteral("新建") + QStringLiteral("记录"));
    setEditing(true, false);
    eComUnit_ID->setText(ProposeNextUnitId());
    eLeaguerCard_Pre->setText(eComUnit_ID->text());
    btnOK->setEnabled(true);
    TMVars::FocusVisibleControl(eComUnit_Name, true);
    setCommandsIdle(false);
}

// At level "00" the current unit is used without a picker. Otherwise the result fields are cleared
// first, so an empty name afterwards means the picker was left without a choice, and callers treat
// the empty return as a cancel.
QString TcComUnitIn_F::chooseUnit() {
    if (UnitLevel == QLatin1String("00"))
        return TDBVar::state().CurComUnit_ID;
    TCodeResult.crFields[0].clear();
    TCodeResult.crFields[1].clear();
    TDBVar::PickCompanyUnit(QString(), " and ComUnit_Level=" + QStringLiteral("'%1' ").arg(UnitLevel));
    if (text::trim(TCodeResult.crFields[1]).isEmpty())
        return {};
    return text::trim(TCodeResult.crFields[0]);
}

void TcComUnitIn_F::btnModifyClick() {
    const QString unit = chooseUnit();
    if (unit.isEmpty())
        return;
    // Level "00" shows the edit wording, the other levels the modify wording.
    pOprHint->setText((UnitLevel == QLatin1String("00") ? QStringLiteral("编辑") : QStringLiteral("修改")) +
                      QStringLiteral("记录"));
    EditMode = QLatin1Char('E');
    setEditing(true, false);
    ShowUnitRecord(unit);
    btnOK->setEnabled(true);
    // The ID is the key that the update and the mirrors use, so it cannot be changed.
    eComUnit_ID->setEnabled(false);
    TMVars::FocusVisibleControl(eComUnit_Name, true);
    setCommandsIdle(false);
}

// Same as modify, but with the unit already known: no picker and no focus move.
void TcComUnitIn_F::OpenForModify(const QString& unitId) {
    pOprHint->setText(QStringLiteral("修改") + QStringLiteral("记录"));
    EditMode = QLatin1Char('E');
    setEditing(true, false);
    ShowUnitRecord(unitId);
    btnOK->setEnabled(true);
    eComUnit_ID->setEnabled(false);
    setCommandsIdle(false);
}

// setEditing is not called, so the fields stay disabled and only show the record until Save
// confirms the delete.
void TcComUnitIn_F::btnDelClick() {
    const QString unit = chooseUnit();
    if (unit.isEmpty())
        return;
    ShowUnitRecord(unit);
    btnOK->setEnabled(true);
    EditMode = QLatin1Char('D');
    pOprHint->setText(QStringLiteral("删除") + QStringLiteral("记录"));
    btnOK->setFocus();
    setCommandsIdle(false);
}

void TcComUnitIn_F::ShowUnitRecord(const QString& unitId) {
    db::Dataset row;
    TMVars::OpenQuery(row, codes::BuildUnitRowSql(unitId));
    // Returns an empty string when the query found no row or lacks the column, so a missing unit
    // empties every field.
    const auto value = [&row](const char* column) {
        const int field = row.fieldIndex(QLatin1String(column));
        return row.recordCount() > 0 && field >= 0 ? row.textAt(0, field) : QString();
    };
    const QList<QPair<TSMEdit*, const char*>> fields = {
        {eComUnit_ID, "ComUnit_ID"},
        {eComUnit_Name, "ComUnit_Name"},
        {eCom_Short, "Com_Short"},
        {elinkMan_Name, "linkMan_Name"},
        {eTel, "Tel"},
        {eMobile, "Mobile"},
        {eFax, "Fax"},
        {ePost_Addr, "Post_Addr"},
        {ePostNo, "PostNo"},
        {eE_Mail, "E_Mail"},
        {eWeb_Addr, "Web_Addr"},
        {eClient_Bank, "Client_Bank"},
        {eBank_AccNo, "Bank_AccNo"},
        {eLicense_No, "License_No"},
        {eRemark, "Remark"},
        {eLeaguerCard_Pre, "LeaguerCard_Pre"},
    };
    for (const auto& [edit, column] : fields)
        edit->setText(text::trim(value(column)));
    eCom_Abbr->setText(text::trim(value("Com_Abbr")));
    // Left untrimmed so the memo keeps its line breaks and spacing.
    mOther_AccNo->setPlainText(value("Other_AccNo"));
    for (int i = 0; i < codes::NumberFormatColumns().size(); ++i) {
        const codes::NumberFormatColumn& column = codes::NumberFormatColumns()[i];
        const codes::SplitFormat split = codes::SplitNumberFormat(
            text::trim(value(column.column.toLatin1().constData())), column.byDefault);
        prefixEdits[i]->setText(split.prefix);
        // A stored format that is not in the list falls back to the column's default.
        formatBoxes[i]->setCurrentText(codes::NumberFormats().contains(split.format) ? split.format
                                                                                     : column.byDefault);
    }
    showRadioParams();
    rbPactFmt1Click();
}

// The name is checked before the ID, so with both empty the focus lands on the name.
bool TcComUnitIn_F::CheckInput() {
    if (text::trim(eComUnit_Name->text()).isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("单位名称") + QStringLiteral("不能为空！"));
        TMVars::FocusVisibleControl(eComUnit_Name, true);
        return false;
    }
    if (text::trim(eComUnit_ID->text()).isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("单位编号") + QStringLiteral("不能为空！"));
        TMVars::FocusVisibleControl(eComUnit_ID, true);
        return false;
    }
    if (prefixEdits[0]->isHidden())
        prefixEdits[0]->clear();
    return true;
}

// Only the ID, name and abbreviation are trimmed; the other fields are taken as typed. formats
// follows the column order.
codes::UnitRow TcComUnitIn_F::enteredRow() const {
    codes::UnitRow row;
    row.id = text::trim(eComUnit_ID->text());
    row.name = text::trim(eComUnit_Name->text());
    row.level = UnitLevel;
    row.cardPrefix = eLeaguerCard_Pre->text();
    row.linkMan = elinkMan_Name->text();
    row.tel = eTel->text();
    row.mobile = eMobile->text();
    row.postAddr = ePost_Addr->text();
    row.postNo = ePostNo->text();
    row.email = eE_Mail->text();
    row.fax = eFax->text();
    row.remark = eRemark->text();
    row.inputDate = TMVars::state().ServerDateText;
    row.inputMan = TsOperator.Operator_Name;
    row.abbreviation = text::trim(eCom_Abbr->text());
    row.bank = eClient_Bank->text();
    row.bankAccount = eBank_AccNo->text();
    row.licence = eLicense_No->text();
    row.otherAccounts = mOther_AccNo->toPlainText();
    row.web = eWeb_Addr->text();
    row.shortName = eCom_Short->text();
    for (int i = 0; i < prefixEdits.size(); ++i)
        row.formats << codes::JoinNumberFormat(prefixEdits[i]->text(), formatBoxes[i]->currentText());
    return row;
}

// Idle mode does nothing, and a delete skips the input checks. A failed or refused delete returns
// at once and stays in delete mode.
void TcComUnitIn_F::btnOKClick() {
    if (EditMode == QLatin1Char('0'))
        return;
    if (EditMode != QLatin1Char('D') && !CheckInput())
        return;
    const codes::UnitRow row = enteredRow();
    bool done = true;
    if (EditMode == QLatin1Char('A'))
        done = saveNew(row);
    else if (EditMode == QLatin1Char('E'))
        done = saveChanges(row);
    else if (!deleteUnit(row))
        return;
    // The numbering parameters are written for add and modify even when the save itself failed.
    if (EditMode != QLatin1Char('D'))
        SaveNumberingParams();
    // A failed save keeps the mode and the typed values; nothing else changes.
    if (!done)
        return;
    afterSave(row);
}

// An existing ID throws ui::Abort, which leaves btnOKClick before the parameters are written; the
// mirror runs only after the insert succeeds.
bool TcComUnitIn_F::saveNew(const codes::UnitRow& row) {
    if (!TMVars::QueryScalarText(codes::BuildUnitCodeExistsSql(row.id)).isEmpty()) {
        TMVars::ShowError(QStringLiteral("此单位编号已存在！"));
        TMVars::FocusVisibleControl(eComUnit_ID, true);
        throw ui::Abort();
    }
    if (!TMVars::ExecSQL(codes::BuildUnitInsertSql(row)))
        return false;
    MirrorUnitAsPartner(codes::MirrorKind::Insert, row);
    return true;
}

bool TcComUnitIn_F::saveChanges(const codes::UnitRow& row) {
    if (!TMVars::ExecSQL(codes::BuildUnitUpdateSql(row)))
        return false;
    MirrorUnitAsPartner(codes::MirrorKind::Update, row);
    return true;
}

// A unit still in use returns false, so btnOKClick stops and stays in delete mode. Only answer 6
// deletes; any other answer still returns true, so the form goes idle without deleting.
bool TcComUnitIn_F::deleteUnit(const codes::UnitRow& row) {
    if (TDBVar::IsCompanyUnitInUse(row.id, QString()))
        return false;
    if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) == 6) {
        if (!TMVars::ExecSQL(codes::BuildUnitDeleteSql(row.id)))
            return false;
        MirrorUnitAsPartner(codes::MirrorKind::Delete, row);
    }
    return true;
}

// When the saved unit is the current one, its name is copied to the state and the main window, and
// its number formats are reloaded.
void TcComUnitIn_F::afterSave(const codes::UnitRow& row) {
    if (UnitLevel == QLatin1String("00"))
        TDBVar::SelectDefaultCurrentUnit();
    if (EditMode != QLatin1Char('D') && row.id == TDBVar::state().CurComUnit_ID) {
        TDBVar::state().CurComUnit_Name = row.name;
        if (QLineEdit* box = currentUnitNameBox())
            box->setText(row.name);
        TDBVar::LoadCompanyNumberFormats();
        TDBVar::ShowCompanyNameOnNavigator();
    }
    backToIdle();
}

void TcComUnitIn_F::backToIdle() {
    EditMode = QLatin1Char('0');
    setEditing(false, true);
    btnOK->setEnabled(false);
    setCommandsIdle(true);
    // At level "00" Add is hidden and Modify shown, so that level is only edited, never added to.
    if (UnitLevel == QLatin1String("00")) {
        btnAdd->hide();
        btnModify->show();
    } else {
        btnAdd->setFocus();
    }
    pOprHint->setText(unitHint);
}

// Only visible groups add a statement, so with both groups hidden the batch is empty. TSysPara is
// updated before the write and does not depend on its result.
void TcComUnitIn_F::SaveNumberingParams() {
    QString batch;
    if (gbPact->isVisibleTo(this)) {
        TSysPara.PactFmtClient = rbPactFmt1->isChecked() && rbPactFmt1->isVisibleTo(this) ? "Y" : "N";
        batch += TDBVar::BuildExtParamWriteSql(QStringLiteral("PactFmtClient"), TSysPara.PactFmtClient);
    }
    if (gbCard->isVisibleTo(this)) {
        TSysPara.CardTypePre = rbCardY->isChecked()   ? "Y"
                               : rbCardC->isChecked() ? "C"
                               : rbCardI->isChecked() ? "I"
                                                      : "N";
        batch += TDBVar::BuildExtParamWriteSql(QStringLiteral("CardTypePre"), TSysPara.CardTypePre);
    }
    TMVars::ExecSQL(batch);
}

void TcComUnitIn_F::MirrorUnitAsPartner(codes::MirrorKind kind, const codes::UnitRow& row) {
    const QString current = TDBVar::state().CurComUnit_ID;
    // With no current unit, for example when saving the first unit, the row's own ID becomes the
    // owner.
    const QString owner = current.isEmpty() ? row.id : current;
    // Each statement runs on its own, and their results are not checked.
    for (const QString& sql : codes::BuildMirrorSqls(kind, row, owner))
        TMVars::ExecSQL(sql);
}

// A confirmation is asked only when a name was typed and Save is enabled; AskKeepEditing returning
// true keeps the edit open.
void TcComUnitIn_F::btnCancelClick() {
    if (!text::trim(eComUnit_Name->text()).isEmpty() && btnOK->isEnabled() &&
        TMVars::AskKeepEditing(EditMode))
        return;
    backToIdle();
}

void TcComUnitIn_F::btnExitClick() {
    close();
}

void TcComUnitIn_F::btnQryClick() {
    TDBVar::OpenCompanyUnitQuery(this);
}

// The system always keeps a unit: closing with none saves the typed one first.
bool TcComUnitIn_F::closeQuery() {
    // btnAddClick does not clear the typed fields but replaces the ID and card prefix with a new
    // proposal. The save runs guarded so an Abort cannot escape closeQuery, and a second count
    // confirms that a row now exists.
    if (TMVars::QueryScalarText(codes::BuildUnitCountSql()) == QLatin1String("0")) {
        btnAddClick();
        if (text::trim(eComUnit_Name->text()).isEmpty()) {
            TMVars::ShowWarning(QStringLiteral("请先填写单位名称！"));
            return false;
        }
        ui::guarded([this] { btnOKClick(); });
        if (TMVars::QueryScalarText(codes::BuildUnitCountSql()) == QLatin1String("0"))
            return false;
    }
    if (UnitLevel == QLatin1String("00"))
        TDBVar::SelectDefaultCurrentUnit();
    return true;
}

void TcComUnitIn_F::keyPressEvent(QKeyEvent* event) {
    // F5 triggers Save through the helper; every other key goes to the default handling.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    ChildForm::keyPressEvent(event);
}

// The four instance names share one class, and each form receives its own name as its instance
// name. The query form is registered under two names.
void registerCompanyUnits() {
    FormRegistry& forms = bindings().forms;
    for (const char* instance : {"cComUnitInB_F", "cComUnitInX_F", "cComUnitInP_F", "TcComUnitIn_F"}) {
        const QString name = QString::fromLatin1(instance);
        forms.add({name}, [name] { return std::make_unique<TcComUnitIn_F>(name); });
    }
    forms.add({"QrycComUnit_F", "TQrycComUnit_F"}, [] { return std::make_unique<TQrycComUnit_F>(); });
}
