/*
 * A window that maintains operator groups and the function codes each one holds, with one check
 * box per catalogue entry on tabs. EditMode drives the window: Add, Modify and Delete enter a mode
 * through enterEditMode, btnOKClick carries out the mode, and backToBrowse returns to '0'. A save
 * writes the group row and then a batch that deletes the group's rights and inserts one row per
 * ticked box. The installation parameters hide boxes and tabs through GroupBoxShown and
 * GroupPageShown. Hiding changes only what is seen, not what is saved.
 */
#include "shell/sGroupPower/sGroupPower.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"
#include "shell/rights/FunctionCodes.h"
#include "shell/sGroupPower/sGroupPowerSql.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

namespace {

// The browse-mode hint. backToBrowse puts it back after each edit.
const QString groupHint = QStringLiteral("录入请点击新建按钮");
// Boxes per row on a page. Entry n goes to row n/4, column n%4, so the sixth box (n=5) lands in
// row 1, column 1.
constexpr int boxColumns = 4;

} // namespace

TsGroupPower_F::TsGroupPower_F(QWidget* parent) : ChildForm("sGroupPower_F", parent) {
    resize(760, 560);
    auto* top = new QWidget(this);
    top->setMinimumHeight(64);
    ui::place(
        top,
        {
            {"lGroup_ID", ui::make<QLabel>(lGroup_ID), "操作员组编号", {16, 10, 90, 18}},
            {"eGroup_ID", ui::make<TSMEdit>(eGroup_ID), {}, {110, 7, 80, 23}},
            {"lGroup_Name", ui::make<QLabel>(lGroup_Name), "操作员组名称", {206, 10, 90, 18}},
            {"eGroup_Name", ui::make<TSMEdit>(eGroup_Name), {}, {300, 7, 220, 23}},
            {"btnSelectAll", ui::make<TSMBitBtn>(btnSelectAll), "全选&A", {536, 5, 80, 27}},
            {"btnSelectNone", ui::make<TSMBitBtn>(btnSelectNone), "全不选&N", {620, 5, 80, 27}},
            {"lHint", ui::make<QLabel>(lHint), "划√时表示有此权限，没有√时表示无此权限！", {16, 40, 400, 18}},
        });
    auto* bar = new QWidget(this);
    bar->setMinimumHeight(60);
    ui::place(bar, {
                       {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {16, 6, 80, 27}},
                       {"btnModify", ui::make<TSMBitBtn>(btnModify), "修改&E", {100, 6, 80, 27}},
                       {"btnDel", ui::make<TSMBitBtn>(btnDel), "删除&D", {184, 6, 80, 27}},
                       {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {268, 6, 80, 27}},
                       {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {352, 6, 80, 27}},
                       {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {436, 6, 80, 27}},
                       {"pOprHint", ui::make<QLabel>(pOprHint), groupHint, {16, 38, 400, 18}},
                   });
    ui::placeInGrid(this, {
                              {"PageControl1", ui::make<QTabWidget>(PageControl1), {}, {1, 0}},
                          });
    // The grid holds the header at row 0, the tab control that placeInGrid put at row 1, and the
    // button bar at row 2.
    ui::gridOf(this)->addWidget(top, 0, 0);
    ui::gridOf(this)->addWidget(bar, 2, 0);
    buildPages();

    eGroup_ID->MaxLength = 5;
    eGroup_Name->MaxLength = 50;
    for (QWidget* control :
         std::initializer_list<QWidget*>{btnSelectAll, btnSelectNone, btnAdd, btnModify, btnDel, btnOK,
                                         btnCancel, btnExit, pOprHint, lHint})
        ui::setTag(control, 1);
    btnOK->setEnabled(false);

    // Each button click runs its handler through ui::guarded, by member pointer.
    const auto on = [this](QPushButton* button, void (TsGroupPower_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnAdd, &TsGroupPower_F::btnAddClick);
    on(btnModify, &TsGroupPower_F::btnModifyClick);
    on(btnDel, &TsGroupPower_F::btnDelClick);
    on(btnOK, &TsGroupPower_F::btnOKClick);
    on(btnCancel, &TsGroupPower_F::btnCancelClick);
    on(btnExit, &TsGroupPower_F::btnExitClick);
    on(btnSelectAll, &TsGroupPower_F::btnSelectAllClick);
    on(btnSelectNone, &TsGroupPower_F::btnSelectNoneClick);
    // Enter is swallowed by nulling the key, and focus moves on to the name.
    eGroup_ID->OnKeyPress = [this](QChar& key) {
        if (key == QChar(13)) {
            key = QChar();
            TMVars::FocusVisibleControl(eGroup_Name, true);
        }
    };
    // Enter moves on to OK only when a name has been typed, so an empty name cannot be saved by
    // pressing Enter twice.
    eGroup_Name->OnKeyPress = [this](QChar& key) {
        if (key == QChar(13)) {
            key = QChar();
            if (!eGroup_Name->text().isEmpty())
                TMVars::FocusVisibleControl(btnOK, false);
        }
    };
    // Reaching the name field makes OK usable, even in browse mode. btnOKClick returns at once
    // while EditMode is '0'.
    eGroup_Name->OnEnter = [this] { btnOK->setEnabled(true); };
    // cWFClick: the right to change the amount received goes with the right
    // to change the special items.
    connect(box("cWF"), &QCheckBox::toggled, this, [this](bool checked) {
        // Unticking cWF leaves cW6 as it is.
        if (checked)
            box("cW6")->setChecked(true);
    });

    // The window opens in browse mode with the edit controls disabled. After that, the
    // installation rules hide boxes and tabs.
    TMVars::DisableEditControls(this, true, 0);
    showForInstallation();
}

void TsGroupPower_F::buildPages() {
    QHash<QString, QWidget*> pages;
    QHash<QString, int> placed;
    for (const QString& page : shell::functionPages()) {
        auto* widget = new QWidget;
        widget->setObjectName("ts" + page);
        // The caption is padded with a blank on each side. showForInstallation trims it before
        // asking GroupPageShown.
        PageControl1->addTab(widget, " " + page + " ");
        ui::gridOf(widget)->setContentsMargins(12, 8, 12, 8);
        pages.insert(page, widget);
    }
    for (const shell::FunctionBox& entry : shell::functionBoxes()) {
        const QString page = QString::fromUtf8(entry.page);
        auto* check = new QCheckBox(shell::boxCaption(entry, TSysPara.GoodsWord), pages.value(page));
        check->setObjectName(QLatin1String(entry.box));
        check->setEnabled(false);
        // placed counts the boxes already put on each page, which gives this box's grid cell.
        const int n = placed[page]++;
        ui::gridOf(pages.value(page))->addWidget(check, n / boxColumns, n % boxColumns);
        // Boxes are keyed by object name ("cAA", "cbAU"). box(), LoadGroupRights and btnOKClick
        // look them up by that name.
        boxes_.insert(check->objectName(), check);
    }
    // A stretching row after the last row keeps the boxes at the top of the page.
    for (QWidget* page : pages)
        ui::gridOf(page)->setRowStretch(ui::gridOf(page)->rowCount(), 1);
    PageControl1->setCurrentIndex(0);
}

void TsGroupPower_F::showForInstallation() {
    // Only visibility changes. A hidden box keeps its tick, and btnOKClick still saves it.
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it)
        it.value()->setVisible(shell::GroupBoxShown(it.key(), TSysPara));
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(
            i, shell::GroupPageShown(PageControl1->tabText(i).trimmed(), TSysPara.ProductKind));
}

void TsGroupPower_F::LoadGroupRights(const QString& groupId) {
    // All boxes are cleared first, so a failed query leaves every box unticked rather than showing
    // the rights of the previous group.
    for (QCheckBox* check : std::as_const(boxes_))
        check->setChecked(false);
    db::Dataset rights;
    if (!TMVars::OpenQuery(rights, shell::BuildGroupRightsSql(groupId)))
        return;
    const int field = rights.fieldIndex("Function_ID");
    for (int row = 0; row < rights.recordCount(); ++row) {
        // The stored code "AA" ticks box "cAA". A code that has no box is ignored.
        if (QCheckBox* check = boxes_.value("c" + text::trim(rights.textAt(row, field))))
            check->setChecked(true);
    }
}

// Disables Add, Modify and Delete until backToBrowse. Each caller decides whether OK is enabled.
void TsGroupPower_F::enterEditMode(QChar mode, const QString& hint) {
    EditMode = mode;
    pOprHint->setText(hint);
    btnAdd->setEnabled(false);
    btnModify->setEnabled(false);
    btnDel->setEnabled(false);
}

void TsGroupPower_F::btnAddClick() {
    enterEditMode(QLatin1Char('A'), QStringLiteral(" 当前操作：[新建]"));
    // The edit controls are enabled and focus goes to the group ID, which stays editable because
    // it is the new key.
    TMVars::EnableEditControls(this, false, 0);
    TMVars::FocusVisibleControl(eGroup_ID, true);
    // A new group starts with every right, the restrictions included.
    TMVars::SetAllCheckBoxes(this, true, true);
}

void TsGroupPower_F::btnModifyClick() {
    TDBVar::PickOperatorGroup(eGroup_ID->text());
    // PickOperatorGroup leaves the picked ID and name in TCodeResult.crFields. An empty ID means
    // nothing was picked, and the window stays in browse mode.
    if (TCodeResult.crFields[0].isEmpty())
        return;
    enterEditMode(QLatin1Char('E'), QStringLiteral(" 当前操作：[修改]"));
    eGroup_ID->setText(TCodeResult.crFields[0]);
    eGroup_Name->setText(TCodeResult.crFields[1]);
    LoadGroupRights(eGroup_ID->text());
    btnOK->setEnabled(true);
    TMVars::EnableEditControls(this, false, 0);
    // The ID is the key of the update, so only the name and the boxes can change.
    eGroup_ID->setEnabled(false);
    TMVars::FocusVisibleControl(eGroup_Name, true);
}

// Works like Modify, but the edit controls stay disabled: the rights are shown, and OK confirms
// the delete.
void TsGroupPower_F::btnDelClick() {
    TDBVar::PickOperatorGroup(eGroup_ID->text());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eGroup_ID->setText(TCodeResult.crFields[0]);
    eGroup_Name->setText(TCodeResult.crFields[1]);
    LoadGroupRights(eGroup_ID->text());
    btnOK->setEnabled(true);
    enterEditMode(QLatin1Char('D'), QStringLiteral(" 当前操作：[删除]"));
}

bool TsGroupPower_F::validEntry() {
    // Both fields are checked trimmed, so blanks alone count as empty. Focus moves to the field
    // before the message shows.
    if (text::trim(eGroup_ID->text()).isEmpty()) {
        TMVars::FocusVisibleControl(eGroup_ID, true);
        TMVars::ShowInfo(QStringLiteral("操作员组编号不能为空！"));
        return false;
    }
    if (text::trim(eGroup_Name->text()).isEmpty()) {
        TMVars::FocusVisibleControl(eGroup_Name, true);
        TMVars::ShowInfo(QStringLiteral("操作员组名称不能为空！"));
        return false;
    }
    return true;
}

void TsGroupPower_F::btnOKClick() {
    if (EditMode == QLatin1Char('0'))
        return;
    // A delete needs no typed entry, so validation is skipped for it.
    if (EditMode != QLatin1Char('D') && !validEntry())
        return;
    const QString id = text::trim(eGroup_ID->text());
    const QString name = text::trim(eGroup_Name->text());
    QStringList codes;
    // Codes are collected from every box, hidden ones included. Boxes that store no code (such as
    // "cbAU") are never written. For example, a ticked "cAA" adds "AA".
    for (const shell::FunctionBox& entry : shell::functionBoxes()) {
        const QString code = shell::StoredCodeOfBox(QLatin1String(entry.box));
        if (!code.isEmpty() && boxes_.value(QLatin1String(entry.box))->isChecked())
            codes << code;
    }
    if (EditMode == QLatin1Char('A')) {
        // Any answer other than "0" refuses the new group, including the empty answer of a failed
        // query.
        if (TMVars::QueryScalarText(shell::BuildGroupCountSql(id)) != QLatin1String("0")) {
            TMVars::ShowInfo(QStringLiteral("此操作员组编号已存在！"));
            TMVars::FocusVisibleControl(eGroup_ID, true);
            return;
        }
        // The group row and its rights go to the database as one ExecSQL text. On failure the
        // window stays in new mode, so the entry can be saved again.
        if (!TMVars::ExecSQL(shell::BuildGroupInsertSql(id, name) + shell::BuildGroupRightsBatch(id, codes)))
            return;
    } else if (EditMode == QLatin1Char('E')) {
        TMVars::ExecSQL(shell::BuildGroupUpdateSql(id, name) + shell::BuildGroupRightsBatch(id, codes));
    } else {
        // Operators keep their group id: a group they still name stays.
        if (TMVars::QueryScalarText(shell::BuildGroupOperatorCountSql(id)) != QLatin1String("0")) {
            TMVars::ShowInfo(QStringLiteral("此操作员组下还有操作员，不能删除！"));
            return;
        }
        // Answering No skips the delete but still returns to browse mode. A failed delete keeps
        // delete mode.
        if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) == ui::AnswerYes &&
            !TMVars::ExecSQL(shell::BuildGroupDeleteSql(id)))
            return;
    }
    // Reached after every completed branch, and after a declined delete.
    backToBrowse();
}

void TsGroupPower_F::backToBrowse() {
    EditMode = QLatin1Char('0');
    TMVars::DisableEditControls(this, true, 0);
    btnAdd->setEnabled(true);
    btnModify->setEnabled(true);
    btnDel->setEnabled(true);
    btnOK->setEnabled(false);
    TMVars::FocusVisibleControl(btnAdd, false);
    pOprHint->setText(groupHint);
}

void TsGroupPower_F::btnCancelClick() {
    // Asks only when there is something to lose: a name has been typed and OK is enabled. A true
    // answer from AskKeepEditing stays in the current mode.
    if (!eGroup_Name->text().isEmpty() && btnOK->isEnabled() && TMVars::AskKeepEditing(EditMode))
        return;
    backToBrowse();
}

void TsGroupPower_F::btnExitClick() {
    close();
}

void TsGroupPower_F::btnSelectAllClick() {
    TMVars::SetAllCheckBoxes(this, true, true);
}

void TsGroupPower_F::btnSelectNoneClick() {
    TMVars::SetAllCheckBoxes(this, true, false);
}

bool TsGroupPower_F::closeQuery() {
    return TMVars::ConfirmCloseUnsaved(btnOK);
}

void TsGroupPower_F::keyPressEvent(QKeyEvent* event) {
    // A true return from PressSaveOnF5 consumes the key. Every other key goes to ChildForm.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    ChildForm::keyPressEvent(event);
}
