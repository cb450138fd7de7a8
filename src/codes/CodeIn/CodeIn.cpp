/*
 * Runs one modal editor for many small code tables: the table given to SetTable decides, through
 * codes::MakeCodeTarget, the kind of code, which fields show and which SQL the codes helpers
 * build. A session goes LoadCodeList, then New or Modify sets Mode to 'A' or 'E' and unlocks the
 * fields, Save checks and writes, and backToIdle sets Mode back to '0'. The grid and the edits
 * share the Query dataset, and loading_ keeps grid and edit signals from acting while the code
 * itself fills them. The openers at the end set limits and presets before OpenInMode or
 * OpenForNewCode shows the form.
 */
#include "codes/CodeIn/CodeIn.h"

#include "codes/CodeIn/CodeInOpeners.h"
#include "codes/CodeParent/CodeParent.h"
#include "codes/Guards/Guards.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "core/text/PinyinInitials.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/Abort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Tag.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// Shown in pOprHint whenever the form is idle (Mode '0'): at construction and after backToIdle.
const QString idleHint = QStringLiteral("录入请点击新建按钮");
// Client type codes whose names showBuiltInName makes read-only.
const QStringList builtInClientTypes = {"00", "01", "02", "03", "04"};

using codes::CodeKind;

// The system parameters hold "Y" for on; anything else, an empty value included, counts as off.
bool yes(const QString& parameter) {
    return parameter == QLatin1String("Y");
}

// Picks the dialect for the helpers that build a statement differently per engine.
SqlDialect dialectNow() {
    return IsFirebird() ? SqlDialect::Firebird : SqlDialect::SqlServer;
}

// When on, class codes are typed by the user instead of proposed, and eCode refuses blanks.
bool typedClassCodes() {
    return yes(TSysPara.SelfMateTypeNo);
}

// Names take no blanks, the full-width one included.
bool blankChar(QChar c, const QString&) {
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

} // namespace

// Query exists before any control, since LoadCodeList binds the grid to it. Every control is laid
// out once here; showFieldsOfTable later shows the ones the table's kind needs.
TCodeIn_F::TCodeIn_F(QWidget* parent) : ui::Form(parent), Query(std::make_unique<db::Dataset>()) {
    setWindowTitle(QStringLiteral("代码设置"));
    resize(700, 470);
    // lAbbr/eAbbr and lClientType_CAbbr/eClientType_CAbbr share one place, and btnUpdateAbbr
    // overlaps the quota pair. showFieldsOfTable shows at most one of each: abbreviations belong
    // to provinces, cities and stores, the short name and the quota to client types.
    ui::place(
        this,
        {
            {"DBGrid1", ui::make<grid::DataGrid>(DBGrid1), {}, {8, 8, 684, 268}},
            {"lCode", ui::make<QLabel>(lCode), "编号", {16, 291, 60, 18}},
            {"eCode", ui::make<TSMEdit>(eCode), {}, {80, 288, 120, 23}},
            {"lName", ui::make<QLabel>(lName), {}, {216, 291, 70, 18}},
            {"eName", ui::make<TSMEdit>(eName), {}, {290, 288, 230, 23}},
            {"cbNo_Agio", ui::make<QCheckBox>(cbNo_Agio), "禁止打折", {532, 290, 96, 20}},
            {"lMaterial_BigType", ui::make<QLabel>(lMaterial_BigType), "大类", {16, 321, 60, 18}},
            {"eMaterial_BigType", ui::make<TComboSMEdit>(eMaterial_BigType), {}, {80, 318, 120, 23}},
            {"pBigTypeName", ui::make<QLabel>(pBigTypeName), {}, {206, 321, 150, 18}},
            {"lMidType_ID", ui::make<QLabel>(lMidType_ID), "中类", {360, 321, 40, 18}},
            {"eMidType_ID", ui::make<TComboSMEdit>(eMidType_ID), {}, {404, 318, 90, 23}},
            {"pMidTypeName", ui::make<QLabel>(pMidTypeName), {}, {500, 321, 130, 18}},
            {"lAbbr", ui::make<QLabel>(lAbbr), "简码", {16, 351, 60, 18}},
            {"eAbbr", ui::make<TSMEdit>(eAbbr), {}, {80, 348, 120, 23}},
            {"btnUpdateAbbr", ui::make<TSMBitBtn>(btnUpdateAbbr), "更新简码", {206, 347, 84, 25}},
            {"lClientType_CAbbr", ui::make<QLabel>(lClientType_CAbbr), "中文简称", {16, 351, 60, 18}},
            {"eClientType_CAbbr", ui::make<TSMEdit>(eClientType_CAbbr), {}, {80, 348, 120, 23}},
            {"lClientType_IsDE", ui::make<QLabel>(lClientType_IsDE), "是否定额(Y=是)", {216, 351, 100, 18}},
            {"cbClientType_IsDE", ui::make<QComboBox>(cbClientType_IsDE), {}, {320, 348, 60, 23}},
            {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {16, 392, 90, 27}},
            {"btnModify", ui::make<TSMBitBtn>(btnModify), "修改&E", {116, 392, 90, 27}},
            {"btnDel", ui::make<TSMBitBtn>(btnDel), "删除&D", {216, 392, 90, 27}},
            {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {316, 392, 90, 27}},
            {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {416, 392, 90, 27}},
            {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {516, 392, 90, 27}},
            {"pOprHint", ui::make<QLabel>(pOprHint), idleHint, {16, 436, 500, 18}},
        });
    // The quota choice starts at N, and backToIdle resets it to N.
    cbClientType_IsDE->addItems({"Y", "N"});
    cbClientType_IsDE->setCurrentText(QStringLiteral("N"));
    pBigTypeName->setFrameShape(QFrame::Panel);
    pBigTypeName->setFrameShadow(QFrame::Sunken);
    pMidTypeName->setFrameShape(QFrame::Panel);
    pMidTypeName->setFrameShadow(QFrame::Sunken);
    // eAbbr is filled from the name by the textChanged handler below, never typed.
    eAbbr->setReadOnly(true);
    eAbbr->MaxLength = 10;
    eClientType_CAbbr->MaxLength = 4;
    eName->RejectChar = blankChar;
    // The code refuses blanks only while class codes are typed; the name refuses them always.
    eCode->RejectChar = [](QChar c, const QString& text) { return typedClassCodes() && blankChar(c, text); };
    for (QWidget* control : std::initializer_list<QWidget*>{btnAdd, btnModify, btnDel, btnOK, btnCancel,
                                                            btnExit, btnUpdateAbbr, pOprHint, DBGrid1})
        ui::setTag(control, 1);

    PopupMenu1 = new TSMPopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    NViewAll = PopupMenu1->addAction(QStringLiteral("显示所有列"));
    NViewAll->setObjectName(QStringLiteral("NViewAll"));
    NChangeCodeID = PopupMenu1->addAction(QStringLiteral("修改编号"));
    NChangeCodeID->setObjectName(QStringLiteral("NChangeCodeID"));
    // Only card types may change their code; showFieldsOfTable shows this entry for them alone.
    NChangeCodeID->setVisible(false);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(DBGrid1->mapToGlobal(at)); });
    // Menu handlers, like the button handlers wired through on below, run inside ui::guarded.
    connect(NViewAll, &QAction::triggered, this, [this] { ui::guarded([this] { NViewAllClick(); }); });
    connect(NChangeCodeID, &QAction::triggered, this,
            [this] { ui::guarded([this] { NChangeCodeIDClick(); }); });

    // Connects a button's click to a member handler run inside ui::guarded.
    const auto on = [this](QPushButton* button, void (TCodeIn_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnAdd, &TCodeIn_F::btnAddClick);
    on(btnModify, &TCodeIn_F::btnModifyClick);
    on(btnDel, &TCodeIn_F::btnDelClick);
    on(btnOK, &TCodeIn_F::btnOKClick);
    on(btnCancel, &TCodeIn_F::btnCancelClick);
    on(btnExit, &TCodeIn_F::btnExitClick);
    on(btnUpdateAbbr, &TCodeIn_F::btnUpdateAbbrClick);
    // Moving in the grid copies the row into the edits, except while loading_ is set by
    // LoadCodeList or ShowCurrentRow.
    connect(DBGrid1, &grid::DataGrid::focusedChanged, this, [this] {
        if (!loading_)
            ui::guarded([this] { DBGrid1CellClick(); });
    });
    // The combo buttons open the pickers; typing in the same edits refreshes the name labels
    // through textChanged.
    eMaterial_BigType->OnBtnClick = [this] { eMaterial_BigTypeBtnClick(); };
    eMidType_ID->OnBtnClick = [this] { eMidType_IDBtnClick(); };
    connect(eMaterial_BigType, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eMaterial_BigTypeChange(); }); });
    connect(eMidType_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eMidType_IDChange(); }); });
    // Keeps the abbreviation in step with the name, but only while eAbbr is shown.
    connect(eName, &QLineEdit::textChanged, this, [this](const QString& name) {
        if (!eAbbr->isHidden())
            eAbbr->setText(text::trim(TMVars::MakeAbbreviation(name)));
    });
    // Enter in an enabled code edit during New or Modify makes Save available.
    eCode->OnEnter = [this] {
        if (eCode->isEnabled() && Mode != QLatin1Char('0'))
            btnOK->setEnabled(true);
    };

    // Enter moves from a filled field to the next one, from the last to Save.
    const auto enterMoves = [](TCustomSMEdit* edit, std::function<QWidget*()> next, bool needsText) {
        // The key arrives by reference: a carriage return (13) is swallowed by turning it into a
        // null char, so the edit does nothing more with it.
        edit->OnKeyPress = [edit, next, needsText](QChar& key) {
            if (key != QChar(13))
                return;
            key = QChar();
            // A required field left blank keeps the focus.
            if (needsText && text::trim(edit->text()).isEmpty())
                return;
            // next() is evaluated at key time, so the target follows what is visible at that
            // moment.
            TMVars::FocusVisibleControl(next(), true);
        };
    };
    enterMoves(
        eCode, [this] { return eName; }, true);
    // From the name, client types go to their short name, tables with a shown abbreviation go
    // there, and all others go straight to Save.
    enterMoves(
        eName,
        [this]() -> QWidget* {
            if (kind() == CodeKind::ClientType)
                return eClientType_CAbbr;
            if (!eAbbr->isHidden())
                return eAbbr;
            return btnOK;
        },
        true);
    enterMoves(
        eAbbr, [this] { return btnOK; }, false);
    enterMoves(
        eClientType_CAbbr, [this] { return btnOK; }, false);
    // The parent edit moves to the mid type only under four levels, the only case where the mid
    // type is shown.
    enterMoves(
        eMaterial_BigType,
        [this]() -> QWidget* { return eMidType_ID->isHidden() ? static_cast<QWidget*>(eName) : eMidType_ID; },
        true);
    enterMoves(
        eMidType_ID, [this] { return eName; }, true);

    // Controls start locked with Save off; New or Modify unlocks them.
    TMVars::InitFormControls(this);
    btnOK->setEnabled(false);
    setFieldsEnabled(false);
}

TCodeIn_F::~TCodeIn_F() = default;

// Derived from Table on every call, so it follows SetTable at once.
CodeKind TCodeIn_F::kind() const {
    return codes::MakeCodeTarget(Table).kind;
}

// Only tiny types can have four levels, and only when FourDir is Y.
bool TCodeIn_F::fourLevels() const {
    return kind() == CodeKind::TinyType && yes(TSysPara.FourDir);
}

// Collects what the SQL helpers need from the table and the current edits. The single parent edit
// is the province for cities and the big type otherwise: a city with "11" in eMaterial_BigType
// gives province "11" and an empty bigType.
codes::CodeTarget TCodeIn_F::target() const {
    codes::CodeTarget t = codes::MakeCodeTarget(Table);
    t.fourLevels = fourLevels();
    t.unit = TDBVar::state().CurComUnit_ID;
    const QString parent = text::trim(eMaterial_BigType->text());
    if (t.kind == CodeKind::City)
        t.province = parent;
    else
        t.bigType = parent;
    t.midType = text::trim(eMidType_ID->text());
    // ExtraFilter narrows the list; openClassEditor sets it from the presets.
    t.extraFilter = ExtraFilter;
    return t;
}

// Only stores the names; nothing is shown until LoadCodeList.
void TCodeIn_F::SetTable(const QString& table, const QString& caption) {
    Table = table;
    Caption = caption;
}

// AllowTypedCode and the supply-type path of New later lower eCode's limit to 2.
void TCodeIn_F::SetLimits(int codeMax, int nameMax) {
    eCode->MaxLength = codeMax;
    eName->MaxLength = nameMax;
}

// Blocks in showModal until the form closes.
void TCodeIn_F::OpenInMode(QChar mode, const QString& codeId, const QString& caption, const QString& table) {
    SetTable(table, caption);
    StartInMode(mode, codeId);
    showModal();
}

// 'A' and 'E' are single-record sessions, so New, Modify and Delete are hidden. For 'E' the code
// goes into eCode before the list loads, so LoadCodeList focuses that row and btnModifyClick edits
// it. Any other mode only shows the list.
void TCodeIn_F::StartInMode(QChar mode, const QString& codeId) {
    if (mode == QLatin1Char('A') || mode == QLatin1Char('E')) {
        btnAdd->hide();
        btnModify->hide();
        btnDel->hide();
    }
    if (mode == QLatin1Char('E'))
        eCode->setText(codeId);
    LoadCodeList();
    if (mode == QLatin1Char('A'))
        btnAddClick();
    else if (mode == QLatin1Char('E'))
        btnModifyClick();
}

void TCodeIn_F::OpenForNewCode(const QString& table, const QString& caption) {
    SetTable(table, caption);
    StartNewCode();
    showModal();
}

// The list loads first, because New works on the grid and on target().
void TCodeIn_F::StartNewCode() {
    LoadCodeList();
    btnAddClick();
}

// Runs at the end of every LoadCodeList, so the visible fields always follow the current table.
// Parent fields show for mid types, tiny types and cities, and the mid type only under four
// levels.
void TCodeIn_F::showFieldsOfTable() {
    const CodeKind k = kind();
    const bool parent = k == CodeKind::MidType || k == CodeKind::TinyType || k == CodeKind::City;
    lCode->setText(QStringLiteral("编号"));
    lName->setText(Caption);
    setWindowTitle(Caption + "维护");
    lMaterial_BigType->setText(k == CodeKind::City ? QStringLiteral("省份") : QStringLiteral("大类"));
    for (QWidget* w : std::initializer_list<QWidget*>{lMaterial_BigType, eMaterial_BigType, pBigTypeName})
        w->setVisible(parent);
    for (QWidget* w : std::initializer_list<QWidget*>{lMidType_ID, eMidType_ID, pMidTypeName})
        w->setVisible(fourLevels());
    const bool abbreviation = k == CodeKind::Province || k == CodeKind::City;
    lAbbr->setVisible(abbreviation || k == CodeKind::Store);
    eAbbr->setVisible(abbreviation || k == CodeKind::Store);
    btnUpdateAbbr->setVisible(abbreviation);
    cbNo_Agio->setVisible(codes::IsClassKind(k));
    lClientType_CAbbr->setVisible(k == CodeKind::ClientType);
    eClientType_CAbbr->setVisible(k == CodeKind::ClientType);
    // The quota choice applies only to client types when ProductKind is '4'; LoadCodeList hides
    // its grid column under the same parameter.
    const bool quota = k == CodeKind::ClientType && TSysPara.ProductKind == QLatin1Char('4');
    lClientType_IsDE->setVisible(quota);
    cbClientType_IsDE->setVisible(quota);
    NChangeCodeID->setVisible(k == CodeKind::CardType);
}

// Rebuilds the statement from target(), so parent presets and ExtraFilter narrow the list. Columns
// are made only on the first load; later loads just reopen Query. Afterwards the row whose code is
// in eCode gets the focus, which is how Save and card-type recoding return to the row they wrote.
void TCodeIn_F::LoadCodeList() {
    const codes::CodeTarget t = target();
    list_ = codes::BuildCodeList(t, Caption);
    loading_ = true;
    if (DBGrid1->columnCount() == 0) {
        for (const codes::ListColumn& c : list_.columns) {
            grid::DataGridColumn& column = DBGrid1->addColumn(c.field, c.title);
            // Listed widths are scaled by 6: a width of 10 becomes 60.
            if (c.width > 0)
                column.width = c.width * 6;
            if (c.field == QLatin1String("ClientType_IsDE") && TSysPara.ProductKind != QLatin1Char('4'))
                column.visible = false;
        }
        DBGrid1->columnsChanged();
        DBGrid1->setDataset(Query.get());
    }
    // A failed open closes Query, so the grid shows no rows.
    if (!TMVars::OpenQuery(*Query, list_.sql))
        Query->close();
    DBGrid1->refresh();
    const QString code = text::trim(eCode->text());
    if (!code.isEmpty()) {
        QStringList values;
        // Each locate field takes its value from its own source: parent columns from target(),
        // anything else from the code. MidType_ID is a parent only for tiny types; for mid types
        // it is the code itself. A tiny type locating on MaterialBigType_ID, MidType_ID and its
        // code gets the big type, the mid type and eCode's text.
        for (const QString& field : list_.locateFields) {
            if (field == QLatin1String("MidType_ID") && t.kind == CodeKind::TinyType)
                values << t.midType;
            else if (field == QLatin1String("MaterialBigType_ID"))
                values << t.bigType;
            else if (field == QLatin1String("Province_ID"))
                values << t.province;
            else
                values << code;
        }
        locate(list_.locateFields, values);
    }
    // loading_ drops before showFieldsOfTable, which fills no edits.
    loading_ = false;
    showFieldsOfTable();
}

// Focuses the first grid row whose trimmed field texts all equal the values, pair by pair. Nothing
// happens when Query is closed or no row matches, and a field missing from Query fails every row.
void TCodeIn_F::locate(const QStringList& fields, const QStringList& values) {
    if (!Query->isOpen())
        return;
    QList<int> columns;
    for (const QString& field : fields)
        columns << Query->fieldIndex(field);
    for (int row = 0; row < DBGrid1->rowCount(); ++row) {
        // Grid rows without a record (negative) are skipped.
        const int record = DBGrid1->recordAt(row);
        if (record < 0)
            continue;
        bool same = true;
        for (int i = 0; i < columns.size() && same; ++i)
            same = columns[i] >= 0 && text::trim(Query->textAt(record, columns[i])) == values[i];
        if (same) {
            DBGrid1->setFocusedRow(row);
            return;
        }
    }
}

// Under typed class codes, class kinds keep what the user types. Otherwise the code is locked and
// codes::NextCode proposes it from the highest and the longest code within target(), so for a city
// the chosen province counts.
void TCodeIn_F::ProposeNextCode() {
    if (codes::IsClassKind(kind()) && typedClassCodes())
        return;
    eCode->setEnabled(false);
    const codes::CodeTarget t = target();
    const SqlDialect dialect = dialectNow();
    eCode->setText(codes::NextCode(TMVars::QueryScalarText(codes::BuildHighestCodeSql(dialect, t)),
                                   TMVars::QueryScalarText(codes::BuildLongestCodeSql(dialect, t))));
}

// Only typed class codes or card types reopen the code, limited to two characters, and focus it;
// everything else keeps the lock ProposeNextCode put on it.
void TCodeIn_F::AllowTypedCode() {
    if (!typedClassCodes() && kind() != CodeKind::CardType)
        return;
    eCode->setEnabled(true);
    eCode->MaxLength = 2;
    TMVars::FocusVisibleControl(eCode, true);
}

// Enabling leaves read-only alone: eAbbr stays read-only, and eName keeps whatever showBuiltInName
// or backToIdle set.
void TCodeIn_F::setFieldsEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{eCode, eName, eMaterial_BigType, eMidType_ID, eAbbr,
                                                      eClientType_CAbbr, cbClientType_IsDE, cbNo_Agio})
        w->setEnabled(enabled);
}

// Disabling leaves Save as it is; the callers enable it afterwards.
void TCodeIn_F::setCommandsEnabled(bool enabled) {
    btnAdd->setEnabled(enabled);
    btnModify->setEnabled(enabled);
    btnDel->setEnabled(enabled);
    // While New, Modify and Delete are offered there is nothing to save.
    if (enabled)
        btnOK->setEnabled(false);
}

// Clears every edit and puts the choices back to their defaults, so nothing of the last record
// remains when the next New starts.
void TCodeIn_F::backToIdle() {
    Mode = QLatin1Char('0');
    for (TCustomSMEdit* edit : std::initializer_list<TCustomSMEdit*>{eCode, eName, eMaterial_BigType,
                                                                     eMidType_ID, eAbbr, eClientType_CAbbr})
        edit->clear();
    cbNo_Agio->setChecked(false);
    cbClientType_IsDE->setCurrentText(QStringLiteral("N"));
    eName->setReadOnly(false);
    setFieldsEnabled(false);
    setCommandsEnabled(true);
    // Focus goes to New only where StartInMode left it shown.
    if (btnAdd->isVisible())
        btnAdd->setFocus();
    pOprHint->setText(idleHint);
}

// Empty-field messages come as info and wrong values as an error box; either way the faulty field
// gets the focus.
void TCodeIn_F::focusAtFault(QWidget* field, const QString& message, bool errorBox) {
    if (errorBox)
        TMVars::ShowError(message);
    else
        TMVars::ShowInfo(message);
    TMVars::FocusVisibleControl(field, true);
}

// Starts a new record with Mode 'A'. Tiny types and cities focus the parent edit until it holds a
// value, then the name. Supply types always take a typed two-character code on top of the
// proposal. Other kinds get the proposal, and AllowTypedCode decides whether the code stays
// editable.
void TCodeIn_F::btnAddClick() {
    const CodeKind k = kind();
    Mode = QLatin1Char('A');
    pOprHint->setText(QStringLiteral("新建") + QStringLiteral("记录"));
    eName->setReadOnly(false);
    setFieldsEnabled(true);
    if (k == CodeKind::TinyType || k == CodeKind::City) {
        const bool parentFilled = !text::trim(eMaterial_BigType->text()).isEmpty();
        TMVars::FocusVisibleControl(parentFilled ? static_cast<QWidget*>(eName) : eMaterial_BigType, false);
    }
    // Big types start with an empty code; ProposeNextCode refills it unless their codes are typed.
    if (k == CodeKind::BigType)
        eCode->clear();
    if (k == CodeKind::SupplyType) {
        ProposeNextCode();
        eCode->setEnabled(true);
        eCode->MaxLength = 2;
        TMVars::FocusVisibleControl(eCode, true);
        // setCommandsEnabled(false) leaves Save alone, so it is enabled right after.
        setCommandsEnabled(false);
        btnOK->setEnabled(true);
        return;
    }
    setCommandsEnabled(false);
    ProposeNextCode();
    // The mid type stays as the opener preset it; New does not let it change.
    eMidType_ID->setEnabled(false);
    btnOK->setEnabled(true);
    AllowTypedCode();
}

// Needs a focused record in an open Query, and a true CheckRight on XV refuses. The row is shown
// first so CanEditCode sees its code; client types skip that check.
void TCodeIn_F::btnModifyClick() {
    if (TDBVar::CheckRight(QStringLiteral("XV"))) {
        TMVars::ShowInfo(QStringLiteral("权限不够，请与超级管理员联系！"));
        return;
    }
    if (!Query->isOpen() || Query->recordCount() == 0 || DBGrid1->focusedRecord() < 0)
        return;
    ShowCurrentRow();
    if (kind() != CodeKind::ClientType && !TDBVar::CanEditCode(Table, text::trim(eCode->text())))
        return;
    btnOK->setEnabled(true);
    Mode = QLatin1Char('E');
    pOprHint->setText(QStringLiteral("修改") + QStringLiteral("记录"));
    // Keeps the read-only state ShowCurrentRow gave the name, which is locked for built-in client
    // types.
    const bool readOnlyName = eName->isReadOnly();
    setFieldsEnabled(true);
    eName->setReadOnly(readOnlyName);
    // In Modify only the name and the other values stay open; the code and the parents are locked.
    eCode->setEnabled(false);
    eMaterial_BigType->setEnabled(false);
    eMidType_ID->setEnabled(false);
    setCommandsEnabled(false);
    btnOK->setEnabled(true);
    TMVars::FocusVisibleControl(eName, false);
    eName->end(false);
}

// Copies the focused record into the edits, trimmed; a field Query lacks gives an empty text.
// loading_ is set meanwhile, so the parent edit's change handler proposes no code. It is put back
// afterwards rather than cleared, so a caller's own loading state survives.
void TCodeIn_F::ShowCurrentRow() {
    const int record = DBGrid1->focusedRecord();
    if (record < 0)
        return;
    const auto value = [this, record](const QString& field) {
        const int column = Query->fieldIndex(field);
        return column >= 0 ? text::trim(Query->textAt(record, column)) : QString();
    };
    const codes::CodeTarget t = codes::MakeCodeTarget(Table);
    const bool wasLoading = loading_;
    loading_ = true;
    const CodeKind k = t.kind;
    if (k == CodeKind::City)
        eMaterial_BigType->setText(value("Province_ID"));
    else if (codes::IsClassKind(k) && k != CodeKind::BigType)
        eMaterial_BigType->setText(value("MaterialBigType_ID"));
    if (k == CodeKind::TinyType)
        eMidType_ID->setText(fourLevels() ? value("MidType_ID") : QStringLiteral("-"));
    eMaterial_BigType->setEnabled(false);
    eMidType_ID->setEnabled(false);
    eCode->setText(value(t.codeColumn));
    eName->setText(value(t.nameColumn));
    if (k == CodeKind::Province || k == CodeKind::City)
        eAbbr->setText(value(k == CodeKind::City ? "City_Abbr" : "Province_Abbr"));
    else if (k == CodeKind::Store)
        eAbbr->setText(value("StorePos_Abbr"));
    if (codes::IsClassKind(k))
        cbNo_Agio->setChecked(value("No_Agio") == QLatin1String("Y"));
    if (k == CodeKind::ClientType) {
        eClientType_CAbbr->setText(value("ClientType_CAbbr"));
        cbClientType_IsDE->setCurrentText(value("ClientType_IsDE") == QLatin1String("Y") ? "Y" : "N");
    }
    showBuiltInName();
    loading_ = wasLoading;
}

// Client types "00" to "04" keep their names.
void TCodeIn_F::showBuiltInName() {
    eName->setReadOnly(kind() == CodeKind::ClientType &&
                       builtInClientTypes.contains(text::trim(eCode->text())));
}

// During New the grid only moves; the edits keep what is being entered.
void TCodeIn_F::DBGrid1CellClick() {
    if (Mode != QLatin1Char('A'))
        ShowCurrentRow();
}

// Checks run in order and stop at the first fault: the code, the name, then the parents the kind
// has, and finally the code rules for supply types and for typed class codes. Each parent must be
// given and must be found by a count other than "0". A CodeCheck with an empty message passes.
bool TCodeIn_F::CheckInput() {
    const codes::CodeTarget t = target();
    const CodeKind k = t.kind;
    // The code is checked untrimmed, since enteredValues saves it that way; only the emptiness
    // test trims it.
    const QString code = eCode->text();
    if (text::trim(code).isEmpty()) {
        focusAtFault(eCode, QStringLiteral("编号") + QStringLiteral("不能为空！"), false);
        return false;
    }
    if (text::trim(eName->text()).isEmpty()) {
        focusAtFault(eName, QStringLiteral("名称") + QStringLiteral("不能为空！"), false);
        return false;
    }
    if (k == CodeKind::MidType || k == CodeKind::TinyType) {
        if (t.bigType.isEmpty()) {
            focusAtFault(eMaterial_BigType, QStringLiteral("大类编号") + QStringLiteral("不能为空！"), false);
            return false;
        }
        if (TMVars::QueryScalarText(codes::BuildBigTypeCountSql(t.bigType)) == QLatin1String("0")) {
            focusAtFault(eMaterial_BigType, QStringLiteral("大类编号") + QStringLiteral("输入错误！"), true);
            return false;
        }
    }
    if (t.fourLevels) {
        if (t.midType.isEmpty()) {
            focusAtFault(eMidType_ID, QStringLiteral("中类编号") + QStringLiteral("不能为空！"), false);
            return false;
        }
        if (TMVars::QueryScalarText(codes::BuildMidTypeCountSql(t.bigType, t.midType)) ==
            QLatin1String("0")) {
            focusAtFault(eMidType_ID, QStringLiteral("中类编号") + QStringLiteral("输入错误！"), true);
            return false;
        }
    }
    if (k == CodeKind::City) {
        if (t.province.isEmpty()) {
            focusAtFault(eMaterial_BigType, QStringLiteral("省份编号") + QStringLiteral("不能为空！"), false);
            return false;
        }
        if (TMVars::QueryScalarText(codes::BuildProvinceCountSql(t.province)) == QLatin1String("0")) {
            focusAtFault(eMaterial_BigType, QStringLiteral("省份编号") + QStringLiteral("输入错误！"), true);
            return false;
        }
    }
    if (k == CodeKind::SupplyType) {
        if (const codes::CodeCheck check = codes::CheckSupplyTypeCode(code); !check.message.isEmpty()) {
            focusAtFault(eCode, check.message, false);
            return false;
        }
    }
    if (const codes::CodeCheck check = codes::CheckTypedClassCode(t, code, typedClassCodes());
        !check.message.isEmpty()) {
        focusAtFault(eCode, check.message, false);
        return false;
    }
    return true;
}

// The code is kept as typed and the other texts are trimmed; No_Agio is stored as "Y" or empty.
codes::CodeValues TCodeIn_F::enteredValues() const {
    codes::CodeValues v;
    v.code = eCode->text();
    v.name = text::trim(eName->text());
    v.abbreviation = text::trim(eAbbr->text());
    v.noAgio = cbNo_Agio->isChecked() ? QStringLiteral("Y") : QString();
    v.shortName = text::trim(eClientType_CAbbr->text());
    v.quota = cbClientType_IsDE->currentText();
    return v;
}

// Save acts only in 'A' or 'E'. The list reloads before backToIdle clears eCode, so LoadCodeList
// can still focus the saved row.
void TCodeIn_F::btnOKClick() {
    if (Mode != QLatin1Char('A') && Mode != QLatin1Char('E'))
        return;
    if (!CheckInput())
        return;
    const codes::CodeTarget t = target();
    const codes::CodeValues v = enteredValues();
    if (t.kind != CodeKind::ClientType && !TDBVar::CanEditCode(Table, v.code))
        return;
    if (!(Mode == QLatin1Char('A') ? saveNew(t, v) : saveChanges(t, v)))
        return;
    LoadCodeList();
    backToIdle();
}

// A new record needs no existing row with its code and none with its name. A count other than "0",
// including one that cannot be read, refuses and focuses the field.
bool TCodeIn_F::saveNew(const codes::CodeTarget& t, const codes::CodeValues& v) {
    if (TMVars::QueryScalarText(codes::BuildCodeCountSql(t, v.code)) != QLatin1String("0")) {
        TMVars::ShowWarning(QStringLiteral("此编号已存在或非法"));
        TMVars::FocusVisibleControl(eCode, true);
        return false;
    }
    if (TMVars::QueryScalarText(codes::BuildNameCountSql(t, v.name)) != QLatin1String("0")) {
        TMVars::ShowWarning(QStringLiteral("此代码名称已存在！"));
        TMVars::FocusVisibleControl(eName, true);
        return false;
    }
    return TMVars::ExecSQL(codes::BuildCodeInsertSql(t, v));
}

// In Modify the name must not belong to another code; only a count above zero refuses.
bool TCodeIn_F::saveChanges(const codes::CodeTarget& t, const codes::CodeValues& v) {
    if (TMVars::QueryScalarText(codes::BuildOtherNameCountSql(t, v.name, v.code)).toInt() > 0) {
        TMVars::ShowWarning(QStringLiteral("此代码名称已存在!"));
        TMVars::FocusVisibleControl(eName, true);
        return false;
    }
    return TMVars::ExecSQL(codes::BuildCodeUpdateSql(dialectNow(), t, v));
}

// Same entry checks as Modify. Records still in use are kept: stores are checked within the
// current unit, and other tables by code, or by name for cMateKind, cSelfDefKind and cMediKind.
void TCodeIn_F::btnDelClick() {
    if (TDBVar::CheckRight(QStringLiteral("XV"))) {
        TMVars::ShowInfo(QStringLiteral("权限不够，请与超级管理员联系！"));
        return;
    }
    if (!Query->isOpen() || Query->recordCount() == 0 || DBGrid1->focusedRecord() < 0)
        return;
    ShowCurrentRow();
    const codes::CodeTarget t = target();
    const QString code = text::trim(eCode->text());
    if (!TDBVar::CanEditCode(Table, code))
        return;
    if (t.kind == CodeKind::Store) {
        if (TDBVar::IsStorePosInUse(code, " and ComUnit_ID=" + db::quote(t.unit) + " "))
            return;
    } else {
        const QString writes = t.writes.toLower();
        const bool byName = writes == QLatin1String("cmatekind") || writes == QLatin1String("cselfdefkind") ||
                            writes == QLatin1String("cmedikind");
        if (TDBVar::IsCodeInUse(Table, byName ? text::trim(eName->text()) : code))
            return;
    }
    pOprHint->setText(QStringLiteral("删除") + QStringLiteral("记录"));
    // An answer of 6 runs the delete. The list then reloads and the form goes idle, whatever the
    // answer, unless the delete returned false.
    if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) == 6 && !deleteRow(t, code))
        return;
    LoadCodeList();
    backToIdle();
    eMidType_ID->setEnabled(false);
}

// Class kinds go through deleteClass; a province needs a second answer of 6 before its own delete
// statement; any other table takes the plain delete.
bool TCodeIn_F::deleteRow(const codes::CodeTarget& t, const QString& code) {
    if (codes::IsClassKind(t.kind))
        return deleteClass(t, code);
    if (t.kind == CodeKind::Province) {
        if (TMVars::AskWarningYesNo(QStringLiteral("警告！！！此省份下的城市都将被删除，继续吗？")) != 6)
            return false;
        return TMVars::ExecSQL(codes::BuildProvinceDeleteSql(dialectNow(), code));
    }
    return TMVars::ExecSQL(codes::BuildCodeDeleteSql(t, code));
}

// A class with goods goes only after the second warning, and only when none
// of its goods is in use: goods that bills or stock name are kept, and so is
// the class with everything below it, so that no goods lose their class.
bool TCodeIn_F::deleteClass(const codes::CodeTarget& t, const QString& code) {
    const QString goods = codes::BuildClassGoodsCondition(t, code);
    // Counts the goods under the class; when there are none, a plain delete (flag false) follows.
    const QString count = TMVars::QueryScalarText(" select count(*) from aMaterial where 1=1 " + goods);
    if (count == QLatin1String("0"))
        return TMVars::ExecSQL(codes::BuildClassDeleteSql(dialectNow(), t, code, false));
    const QString level = t.kind == CodeKind::BigType   ? QStringLiteral("大类")
                          : t.kind == CodeKind::MidType ? QStringLiteral("中类")
                                                        : QStringLiteral("小类");
    if (TMVars::AskWarningYesNo("严重警告！！！此" + level + "下的所有" + TSysPara.GoodsWord +
                                "字典都将被删除，继续吗？") != 6)
        return false;
    const TDBVar::GoodsDeleteResult removed = TDBVar::DeleteGoodsNotInUse(goods);
    if (!removed.ok)
        return false;
    // When some goods were kept, the class stays, yet true lets the list reload to show what was
    // removed.
    if (removed.kept > 0)
        return true;
    // With all its goods removed, the class goes with the flag set to true.
    return TMVars::ExecSQL(codes::BuildClassDeleteSql(dialectNow(), t, code, true));
}

// Asks only when a name has been entered and Save is available; a true AskKeepEditing keeps the
// session going.
void TCodeIn_F::btnCancelClick() {
    if (!text::trim(eName->text()).isEmpty() && btnOK->isEnabled() && TMVars::AskKeepEditing(Mode))
        return;
    backToIdle();
}

void TCodeIn_F::btnExitClick() {
    close();
}

// Recomputes every row's abbreviation from its name; column 0 of BuildAbbreviationRowsSql's rows
// is the key and column 1 the name. The wait cursor is set only after the rows are read, so an
// empty or failed read leaves no cursor to restore.
void TCodeIn_F::btnUpdateAbbrClick() {
    if (TMVars::AskYesNo(QStringLiteral("确实要更新简码吗？")) != 6)
        return;
    const CodeKind k = kind();
    db::Dataset rows;
    if (!TMVars::OpenQuery(rows, codes::BuildAbbreviationRowsSql(k)) || rows.recordCount() == 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int row = 0; row < rows.recordCount(); ++row) {
        const QString abbreviation = text::trim(TMVars::MakeAbbreviation(text::trim(rows.textAt(row, 1))));
        TMVars::ExecSQL(codes::BuildAbbreviationUpdateSql(k, text::trim(rows.textAt(row, 0)), abbreviation));
    }
    QApplication::restoreOverrideCursor();
    LoadCodeList();
    TMVars::ShowInfo(QStringLiteral("更新完毕！"));
}

// Undoes column hiding: every column shows except the quota column while its choice is hidden.
void TCodeIn_F::NViewAllClick() {
    for (int i = 0; i < DBGrid1->columnCount(); ++i) {
        grid::DataGridColumn& column = DBGrid1->column(i);
        column.visible =
            !(column.fieldName == QLatin1String("ClientType_IsDE") && cbClientType_IsDE->isHidden());
    }
    DBGrid1->columnsChanged();
}

// Card types only. The new code is asked for, must be one or two characters after trimming, and is
// written by BuildCardTypeRecodeSql with the name and the old code. eCode then takes the new code,
// so LoadCodeList focuses that row and ShowCurrentRow shows it.
void TCodeIn_F::NChangeCodeIDClick() {
    if (kind() != CodeKind::CardType || !Query->isOpen() || Query->recordCount() == 0 ||
        DBGrid1->focusedRecord() < 0)
        return;
    const int record = DBGrid1->focusedRecord();
    const QString oldCode = text::trim(Query->textAt(record, Query->fieldIndex("CardType_ID")));
    const QString name = text::trim(Query->textAt(record, Query->fieldIndex("CardType_Name")));
    QString value;
    // Goes on only when InputValue returns 1.
    if (TMVars::InputValue(QStringLiteral("新编号"), value, 0, QChar()) != 1)
        return;
    const QString newCode = text::trim(value);
    if (newCode.isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("请输入新编号，最长两位！"));
        return;
    }
    if (newCode.size() >= 3) {
        TMVars::ShowInfo(QStringLiteral("编号超长，最长两位！"));
        return;
    }
    if (!TMVars::ExecSQL(codes::BuildCardTypeRecodeSql(newCode, name, oldCode)))
        return;
    TMVars::ShowInfo(QStringLiteral("编号修改完毕！"));
    eCode->setText(newCode);
    LoadCodeList();
    ShowCurrentRow();
}

// The picker's choice is read from TCodeResult.crFields: field 0 is the code, field 1 the name.
// Clearing field 0 first lets a cancelled pick leave the edit untouched.
void TCodeIn_F::eMaterial_BigTypeBtnClick() {
    TCodeResult.crFields[0].clear();
    if (kind() == CodeKind::City)
        TDBVar::PickCodeByTableName(eMaterial_BigType->text(), QStringLiteral("cProvince"));
    else
        TDBVar::PickGoodsBigType(eMaterial_BigType->text(), QString());
    if (text::trim(TCodeResult.crFields[0]).isEmpty())
        return;
    eMaterial_BigType->setText(text::trim(TCodeResult.crFields[0]));
    pBigTypeName->setText(text::trim(TCodeResult.crFields[1]));
}

// Only the mid types of the chosen big type are offered, so a big type must come first.
void TCodeIn_F::eMidType_IDBtnClick() {
    const QString bigType = text::trim(eMaterial_BigType->text());
    if (bigType.isEmpty()) {
        TMVars::ShowWarning(QStringLiteral("请先选择大类"));
        TMVars::FocusVisibleControl(eMaterial_BigType, true);
        return;
    }
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoodsMidType(eMidType_ID->text(), " and MaterialBigType_ID=" + db::quote(bigType) + " ");
    if (text::trim(TCodeResult.crFields[0]).isEmpty())
        return;
    eMidType_ID->setText(text::trim(TCodeResult.crFields[0]));
    TMVars::FocusVisibleControl(eName, true);
}

// Shows the parent's name: a province for cities, a big type otherwise. For a new city the code is
// proposed again, since the next code is computed within the province that target() carries. This
// is skipped while a row is being loaded.
void TCodeIn_F::eMaterial_BigTypeChange() {
    const QString parent = text::trim(eMaterial_BigType->text());
    if (parent.isEmpty()) {
        pBigTypeName->clear();
        return;
    }
    const bool city = kind() == CodeKind::City;
    pBigTypeName->setText(city ? TMVars::LookupFieldByKey("Province_ID", "Province_Name", "cProvince", parent)
                               : TMVars::LookupFieldByKey("MaterialBigType_ID", "MaterialBigType_Name",
                                                          "cMaterialBigType", parent));
    if (city && Mode == QLatin1Char('A') && !loading_)
        ProposeNextCode();
}

// Looks the mid type's name up within the current big type; an empty mid type clears the label.
void TCodeIn_F::eMidType_IDChange() {
    const QString midType = text::trim(eMidType_ID->text());
    pMidTypeName->setText(
        midType.isEmpty()
            ? QString()
            : TMVars::QueryScalarText("select MidType_Name from cMidType where MaterialBigType_ID=" +
                                      db::quote(text::trim(eMaterial_BigType->text())) +
                                      " and MidType_ID=" + db::quote(midType)));
}

// When PressSaveOnF5 handles the key with btnOK, it goes no further; any other key gets the form's
// default handling.
void TCodeIn_F::keyPressEvent(QKeyEvent* event) {
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    ui::Form::keyPressEvent(event);
}

// Query closes with the form; the grid keeps its columns.
void TCodeIn_F::formClose() {
    Query->close();
}

namespace {

// The opener of one table: nothing for 'D', the table's right, then the
// editor with its limits, modal.
void openCodeTable(const QString& table, QChar mode, const QString& codeId) {
    if (mode == QLatin1Char('D'))
        return;
    // An unknown table, or a right the user lacks, opens nothing; an empty right needs no check.
    const codes::CodeTableInfo* info = codes::FindCodeTable(table);
    if (!info || (!info->right.isEmpty() && !TDBVar::CheckRight(info->right)))
        return;
    TCodeIn_F form;
    // Hidden here; showFieldsOfTable shows the abbreviation again for provinces, cities and
    // stores.
    form.lAbbr->hide();
    form.eAbbr->hide();
    form.SetLimits(info->codeMax, info->nameMax);
    form.OpenInMode(mode, codeId, info->caption, info->table);
}

// The class editors start on a new class, their parents preset.
void openClassEditor(const QString& table, const QString& bigType, const QString& midType) {
    const codes::CodeTableInfo* info = codes::FindCodeTable(table);
    if (!TDBVar::CheckRight(info->right))
        return;
    TCodeIn_F form;
    form.SetTable(info->table, info->caption);
    form.lAbbr->hide();
    form.eAbbr->hide();
    form.SetLimits(info->codeMax, info->nameMax);
    // Shown at once; showFieldsOfTable keeps it only for class kinds.
    form.cbNo_Agio->show();
    // Mid and tiny types start with the given big type and its name; a non-empty big type also
    // narrows the list by a MaterialBigType_ID condition in ExtraFilter.
    if (info->kind != CodeKind::BigType) {
        form.eMaterial_BigType->setText(bigType);
        form.pBigTypeName->setText(TMVars::QueryScalarText(
            "select MaterialBigType_Name from cMaterialBigType where MaterialBigType_ID=" +
            db::quote(bigType) + " "));
        if (!bigType.isEmpty())
            form.ExtraFilter = " and MaterialBigType_ID=" + db::quote(bigType) + " ";
    }
    if (info->kind == CodeKind::TinyType) {
        // Without four levels the mid type is "-", matching what ShowCurrentRow shows; a given mid
        // type adds its own condition to the filter.
        form.eMidType_ID->setText(yes(TSysPara.FourDir) ? midType : QStringLiteral("-"));
        if (!midType.isEmpty())
            form.ExtraFilter += " and MidType_ID=" + db::quote(midType) + " ";
    }
    form.OpenForNewCode(info->table, info->caption);
}

} // namespace

// Opens any table for a new code with limits of 5 and 20, checking no right.
void OpenCodeEditorForNewCode(const QString& table, const QString& caption) {
    TCodeIn_F form;
    form.lAbbr->hide();
    form.eAbbr->hide();
    form.SetLimits(5, 20);
    form.OpenForNewCode(table, caption);
}

namespace TDBVar {

// Each opener only names its table; the mode and the code go on to openCodeTable.
void OpenGoodsUnitEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cMaterialUnit"), mode, codeId);
}
void OpenColorEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cColor"), mode, codeId);
}
void OpenEarnTypeEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cEarnType"), mode, codeId);
}
void OpenPayTypeEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cPayType"), mode, codeId);
}
void OpenAmtModeEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cAmtMode"), mode, codeId);
}
void OpenTrafficModeEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cTrafficMode"), mode, codeId);
}
void OpenFixModeEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cFixMode"), mode, codeId);
}
void OpenBalanceModeEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cBalanceMode"), mode, codeId);
}
void OpenSupplyTypeEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cSupplyType"), mode, codeId);
}
void OpenBizTypeEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("coBizType"), mode, codeId);
}
void OpenCardTypeEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cCardType"), mode, codeId);
}
void OpenClientTypeEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cClientType"), mode, codeId);
}
void OpenReagentTypeEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cReagentType"), mode, codeId);
}
void OpenMateKindEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cMateKind"), mode, codeId);
}
void OpenSelfDefKindEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cSelfDefKind"), mode, codeId);
}
void OpenMediKindEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("cMediKind"), mode, codeId);
}
void OpenStorePosEditor(QChar mode, const QString& codeId) {
    openCodeTable(QStringLiteral("V_aStorePos"), mode, codeId);
}

// The class openers start on a new class, with the given parents preset.
void OpenGoodsBigTypeEditor() {
    openClassEditor(QStringLiteral("cMaterialBigType"), QString(), QString());
}
void OpenGoodsMidTypeEditor(const QString& bigTypeId) {
    openClassEditor(QStringLiteral("cMidType"), bigTypeId, QString());
}
void OpenGoodsTinyTypeEditor(const QString& bigTypeId, const QString& midTypeId) {
    openClassEditor(QStringLiteral("V_cMaterialTinyType"), bigTypeId, midTypeId);
}

} // namespace TDBVar

// Makes TCodeParent_F available under two names through the form registry.
void registerCodeEditor() {
    bindings().forms.add({"CodeParent_F", "TCodeParent_F"}, [] { return std::make_unique<TCodeParent_F>(); });
}
