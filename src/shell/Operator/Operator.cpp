/*
 * The operator maintenance window: a grid of operators from BuildOperatorListSql above an entry
 * panel with add, modify, delete, save and cancel. EditMode carries the state: '0' while browsing,
 * 'A', 'E' or 'D' for the pending action. The action buttons set the mode and the controls,
 * btnOKClick validates and runs the SQL for that mode, and backToBrowse returns to '0', reloads
 * the list on the saved id and resets the buttons. The grid's focused row fills the fields only
 * while browsing. The super administrator can't be created, changed or deleted here, and only the
 * "ADMIN" operator sees the group-rights button.
 */
#include "shell/Operator/Operator.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/QueryGridCommands.h"
#include "core/grids/SetColumn.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyChars.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/Tag.h"
#include "shell/Operator/OperatorSql.h"
#include "shell/rights/Passwords.h"
#include "shell/sGroupPower/sGroupPower.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

// backToBrowse puts this hint back after every save or cancel.
const QString operatorHint = QStringLiteral("录入请点击新建按钮");

} // namespace

TOperator_F::TOperator_F(QWidget* parent) : ChildForm("Operator_F", parent) {
    resize(640, 460);
    // The entry panel goes under the grid, in row 1 of the form's grid layout.
    auto* entry = new QWidget(this);
    entry->setMinimumHeight(164);
    ui::place(entry,
              {
                  {"lOperator_ID", ui::make<QLabel>(lOperator_ID), "操作员编号", {16, 12, 80, 18}},
                  {"eOperator_ID", ui::make<TComboSMEdit>(eOperator_ID), {}, {100, 9, 120, 23}},
                  {"lOperator_Name", ui::make<QLabel>(lOperator_Name), "操作员名称", {240, 12, 80, 18}},
                  {"eOperator_Name", ui::make<TSMEdit>(eOperator_Name), {}, {324, 9, 120, 23}},
                  {"lpassword1", ui::make<QLabel>(lpassword1), "密    码", {16, 42, 80, 18}},
                  {"epassword1", ui::make<TSMEdit>(epassword1), {}, {100, 39, 120, 23}},
                  {"lpassword2", ui::make<QLabel>(lpassword2), "确认密码", {240, 42, 80, 18}},
                  {"epassword2", ui::make<TSMEdit>(epassword2), {}, {324, 39, 120, 23}},
                  {"lGroup_ID", ui::make<QLabel>(lGroup_ID), "操作员组", {16, 72, 80, 18}},
                  {"eGroup_ID", ui::make<TComboSMEdit>(eGroup_ID), {}, {100, 69, 120, 23}},
                  {"eGroup_Name", ui::make<TSMPanel>(eGroup_Name), {}, {224, 69, 220, 23}},
                  {"btnGroup", ui::make<TSMBitBtn>(btnGroup), "操作员组权限&G", {460, 67, 120, 27}},
                  {"btnAdd", ui::make<TSMBitBtn>(btnAdd), "新建&A", {16, 108, 80, 27}},
                  {"btnModify", ui::make<TSMBitBtn>(btnModify), "修改&E", {100, 108, 80, 27}},
                  {"btnDel", ui::make<TSMBitBtn>(btnDel), "删除&D", {184, 108, 80, 27}},
                  {"btnOK", ui::make<TSMBitBtn>(btnOK), "保存&S", {268, 108, 80, 27}},
                  {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {352, 108, 80, 27}},
                  {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {436, 108, 80, 27}},
                  {"pOprHint", ui::make<QLabel>(pOprHint), operatorHint, {16, 138, 400, 18}},
              });
    ui::placeInGrid(this, {
                              {"dxDBGrid1", ui::make<grid::DataGrid>(dxDBGrid1), {}, {0, 0}},
                          });
    ui::gridOf(this)->addWidget(entry, 1, 0);

    // Typed lengths: id 6, name 10, group 3, each password 12 characters.
    eOperator_ID->MaxLength = 6;
    eOperator_Name->MaxLength = 10;
    eGroup_ID->MaxLength = 3;
    for (TSMEdit* password : {epassword1, epassword2}) {
        password->MaxLength = 12;
        password->setEchoMode(QLineEdit::Password);
    }
    // Buttons and the hint stay usable while the window browses.
    for (QWidget* control : std::initializer_list<QWidget*>{btnGroup, btnAdd, btnModify, btnDel, btnOK,
                                                            btnCancel, btnExit, pOprHint, dxDBGrid1})
        ui::setTag(control, 1);
    // Hidden for anyone but "ADMIN"; btnGroupClick checks the id again.
    btnGroup->setVisible(TsOperator.Operator_ID == QLatin1String("ADMIN"));
    // Save stays disabled until an action button or entering the id field enables it.
    btnOK->setEnabled(false);

    dxDBGrid1->addColumn("Operator_ID", QStringLiteral("操作员编号"));
    // The footer of the name column counts the rows.
    dxDBGrid1->addColumn("Operator_Name", QStringLiteral("操作员名称")).footerKind = grid::SummaryKind::Count;
    dxDBGrid1->addColumn("Group_ID", QStringLiteral("操作员组编号"));
    dxDBGrid1->addColumn("Group_Name", QStringLiteral("操作员组名称"));
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    // Sorted by the first column, the operator id.
    dxDBGrid1->sortBy(dxDBGrid1->column(0).name, Qt::AscendingOrder);
    buildPopupMenu();

    // Each button handler runs inside ui::guarded.
    const auto on = [this](QPushButton* button, void (TOperator_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnAdd, &TOperator_F::btnAddClick);
    on(btnModify, &TOperator_F::btnModifyClick);
    on(btnDel, &TOperator_F::btnDelClick);
    on(btnOK, &TOperator_F::btnOKClick);
    on(btnCancel, &TOperator_F::btnCancelClick);
    on(btnExit, &TOperator_F::btnExitClick);
    on(btnGroup, &TOperator_F::btnGroupClick);
    eOperator_ID->OnBtnClick = [this] { eOperator_IDBtnClick(); };
    eGroup_ID->OnBtnClick = [this] { eGroup_IDBtnClick(); };
    eOperator_ID->OnEnter = [this] { btnOK->setEnabled(true); };
    for (TCustomSMEdit* field : std::initializer_list<TCustomSMEdit*>{eOperator_ID, eOperator_Name,
                                                                      epassword1, epassword2, eGroup_ID}) {
        // Enter (code 13) is swallowed by setting the key to a null QChar and moves focus to the
        // next field through enterPressedOn.
        field->OnKeyPress = [this, field](QChar& key) {
            if (key == QChar(13)) {
                key = QChar();
                enterPressedOn(field);
            }
        };
    }
    connect(eGroup_ID, &QLineEdit::textChanged, this, [this](const QString& id) {
        ui::guarded([this, &id] {
            // The group name follows the typed id; a blank id clears it, and validEntry rejects a
            // group id whose name stays empty.
            eGroup_Name->setText(id.trimmed().isEmpty() ? QString()
                                                        : TMVars::LookupFieldByKey("Group_ID", "Group_Name",
                                                                                   "sGroup", id.trimmed()));
        });
    });
    connect(dxDBGrid1, &grid::DataGrid::focusedChanged, this,
            [this] { ui::guarded([this] { showGridRow(); }); });

    // The window starts in browse mode with its edit controls disabled and the list loaded without
    // a focused id.
    TMVars::DisableEditControls(this, true, 0);
    openList(QString());
}

void TOperator_F::buildPopupMenu() {
    PopupMenu1 = new TSMPopupMenu(this);
    const auto add = [this](const char* name, const QString& caption, const QKeySequence& keys,
                            const std::function<void()>& command) {
        QAction* action = PopupMenu1->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        // Each action is added to the grid too, so its shortcut works whenever focus is in the
        // grid.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        dxDBGrid1->addAction(action);
        connect(action, &QAction::triggered, this, [command] { ui::guarded(command); });
        return action;
    };
    add("NColunnSet", QStringLiteral("设置栏目布局"), QKeySequence("Ctrl+L"), [this] {
        dxDBGrid1->setFocus();
        TMVars::ShowColumnLayoutSetup();
    });
    add("NHideAnField", QStringLiteral("隐含所选列"), QKeySequence("Ctrl+H"),
        [this] { TMVars::HideFocusedColumn(*dxDBGrid1); });
    add("NViewAllField", QStringLiteral("显示所有列"), QKeySequence("Ctrl+Z"),
        [this] { TMVars::ShowAllGridColumns(*dxDBGrid1); });
    add("NFixAnCol", QStringLiteral("锁定所选列"), QKeySequence("Ctrl+F"), [this] {
        TMVars::LockFocusedColumn(*dxDBGrid1);
        // Showing only locked columns starts disabled and becomes available once a column is
        // locked.
        NViewFixCol->setEnabled(true);
    });
    add("N1", QStringLiteral("取消锁定列"), QKeySequence(),
        [this] { TMVars::UnlockFocusedColumn(*dxDBGrid1); });
    NViewFixCol = add("NViewFixCol", QStringLiteral("仅显示锁定列"), QKeySequence("Ctrl+V"),
                      [this] { TMVars::ShowLockedColumnsOnly(*dxDBGrid1); });
    NViewFixCol->setEnabled(false);
    add("NHideAnRec", QStringLiteral("隐含所选记录"), QKeySequence("Ctrl+B"),
        [this] { TMVars::HideFocusedRecord(QCode, *dxDBGrid1); });
    add("NViewAllRec", QStringLiteral("显示所有记录"), QKeySequence("Ctrl+A"),
        [this] { NViewAllRecClick(); });
    add("N_EXCEL", QStringLiteral("存成 EXCEL 文件"), QKeySequence("Ctrl+S"), [this] { N_EXCELClick(); });
    add("NPrint", QStringLiteral("列表格式打印"), QKeySequence("Ctrl+P"), [this] { NPrintClick(); });
    dxDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dxDBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(dxDBGrid1->mapToGlobal(at)); });
}

// Reloads the list, then focuses the first row whose trimmed id equals focusId; an empty focusId
// or no match leaves the focus where the grid puts it.
void TOperator_F::openList(const QString& focusId) {
    TMVars::OpenQuery(QCode, shell::BuildOperatorListSql());
    dxDBGrid1->setDataset(&QCode);
    const int field = QCode.fieldIndex("Operator_ID");
    for (int row = 0; row < dxDBGrid1->rowCount() && !focusId.isEmpty(); ++row) {
        // Rows are walked in display order and mapped to records, so the sorted position of the id
        // is what gets focused.
        if (text::trim(QCode.textAt(dxDBGrid1->recordAt(row), field)) == focusId) {
            dxDBGrid1->setFocusedRow(row);
            break;
        }
    }
}

// The password is never shown: the fields stay empty, and empty fields keep
// the stored one.
void TOperator_F::showGridRow() {
    // Only while browsing, so a grid focus change can't overwrite fields being edited.
    if (EditMode != QLatin1Char('0') || dxDBGrid1->rowCount() == 0 || dxDBGrid1->focusedRow() < 0)
        return;
    const int record = dxDBGrid1->focusedRecord();
    eOperator_ID->setText(text::trim(QCode.textAt(record, QCode.fieldIndex("Operator_ID"))));
    eOperator_Name->setText(text::trim(QCode.textAt(record, QCode.fieldIndex("Operator_Name"))));
    eGroup_ID->setText(text::trim(QCode.textAt(record, QCode.fieldIndex("Group_ID"))));
    epassword1->clear();
    epassword2->clear();
}

void TOperator_F::btnAddClick() {
    // In add mode the fields keep the shown row's values except the passwords; save is not enabled
    // here but by eOperator_ID's OnEnter.
    EditMode = QLatin1Char('A');
    pOprHint->setText(QStringLiteral(" 当前操作：[新建]"));
    TMVars::EnableEditControls(this, false, 0);
    epassword1->clear();
    epassword2->clear();
    TMVars::FocusVisibleControl(eOperator_ID, true);
    btnAdd->setEnabled(false);
    btnModify->setEnabled(false);
    btnDel->setEnabled(false);
}

void TOperator_F::btnModifyClick() {
    if (dxDBGrid1->rowCount() == 0)
        return;
    // Runs while EditMode is still '0', so the fields show the focused row before the
    // super-administrator check.
    showGridRow();
    if (shell::IsSuperAdministrator(eOperator_ID->text())) {
        TMVars::ShowInfo(QStringLiteral("不能修改超级管理员！"));
        return;
    }
    EditMode = QLatin1Char('E');
    pOprHint->setText(QStringLiteral(" 当前操作：[修改]"));
    btnOK->setEnabled(true);
    TMVars::EnableEditControls(this, false, 0);
    // The id can't be edited in modify mode, because btnOKClick passes it to the update as the
    // operator's id.
    eOperator_ID->setEnabled(false);
    TMVars::FocusVisibleControl(eOperator_Name, true);
    btnAdd->setEnabled(false);
    btnModify->setEnabled(false);
    btnDel->setEnabled(false);
}

// Delete enables no edit controls; it acts on the row shown in the fields.
void TOperator_F::btnDelClick() {
    if (dxDBGrid1->rowCount() == 0)
        return;
    showGridRow();
    if (shell::IsSuperAdministrator(eOperator_ID->text())) {
        TMVars::ShowInfo(QStringLiteral("不能删除超级管理员！"));
        return;
    }
    btnOK->setEnabled(true);
    EditMode = QLatin1Char('D');
    pOprHint->setText(QStringLiteral(" 当前操作：[删除]"));
    btnAdd->setEnabled(false);
    btnModify->setEnabled(false);
    btnDel->setEnabled(false);
}

// Checks in order and stops at the first failure, focusing its field: a missing id, a missing
// group for anyone but the super administrator, differing passwords (compared untrimmed), then a
// group id with no name.
bool TOperator_F::validEntry() {
    const QString id = text::trim(eOperator_ID->text());
    const QString group = text::trim(eGroup_ID->text());
    if (id.isEmpty()) {
        TMVars::FocusVisibleControl(eOperator_ID, true);
        TMVars::ShowInfo(QStringLiteral("操作员编号不能为空！"));
        return false;
    }
    if (!shell::IsSuperAdministrator(id) && group.isEmpty()) {
        TMVars::FocusVisibleControl(eGroup_ID, true);
        TMVars::ShowInfo(QStringLiteral("操作员组不能为空！"));
        return false;
    }
    if (epassword1->text() != epassword2->text()) {
        TMVars::FocusVisibleControl(epassword2, true);
        TMVars::ShowInfo(QStringLiteral("两次输入的密码不一致"));
        return false;
    }
    if (!group.isEmpty() && eGroup_Name->Text().isEmpty()) {
        TMVars::FocusVisibleControl(eGroup_ID, true);
        TMVars::ShowInfo(QStringLiteral("操作员组输入错误"));
        return false;
    }
    return true;
}

void TOperator_F::btnOKClick() {
    // Delete skips validation; only the id is used.
    if (EditMode != QLatin1Char('D') && !validEntry())
        return;
    const QString id = text::trim(eOperator_ID->text());
    const QString name = text::trim(eOperator_Name->text());
    const QString group = text::trim(eGroup_ID->text());
    // The password is taken untrimmed, so spaces are part of it.
    const QString password = epassword1->text();
    if (EditMode == QLatin1Char('A')) {
        if (shell::IsSuperAdministrator(id)) {
            TMVars::ShowInfo(QStringLiteral("不能使用超级管理员的编号新建记录！"));
            TMVars::FocusVisibleControl(eOperator_ID, true);
            return;
        }
        // Any text other than "0" from the count query rejects the id as already present.
        if (TMVars::QueryScalarText(shell::BuildOperatorCountSql(id)) != QLatin1String("0")) {
            TMVars::ShowInfo(QStringLiteral("此操作员编号已存在！"));
            TMVars::FocusVisibleControl(eOperator_ID, true);
            return;
        }
        // In add mode the password is always hashed, an empty one included.
        if (!TMVars::ExecSQL(shell::BuildOperatorInsertSql(id, name, shell::HashPassword(password), group)))
            return;
    } else if (EditMode == QLatin1Char('E')) {
        if (shell::IsSuperAdministrator(id)) {
            TMVars::ShowInfo(QStringLiteral("不能修改超级管理员！"));
            return;
        }
        std::optional<QString> stored;
        // An empty password leaves stored unset, so the update keeps the stored hash.
        if (!password.isEmpty())
            stored = shell::HashPassword(password);
        if (!TMVars::ExecSQL(shell::BuildOperatorUpdateSql(id, name, group, stored)))
            return;
    } else if (EditMode == QLatin1Char('D')) {
        if (shell::IsSuperAdministrator(id)) {
            TMVars::ShowInfo(QStringLiteral("不能删除超级管理员！"));
            return;
        }
        // Answering No skips the delete and still returns to browsing; only a failed delete leaves
        // the window in delete mode.
        if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) == ui::AnswerYes &&
            !TMVars::ExecSQL(shell::BuildOperatorDeleteSql(id)))
            return;
    } else {
        // In browse mode save does nothing.
        return;
    }
    // After a delete the id no longer exists, so the reloaded list focuses no row of it.
    backToBrowse(id);
}

void TOperator_F::backToBrowse(const QString& focusId) {
    EditMode = QLatin1Char('0');
    TMVars::DisableEditControls(this, true, 0);
    // An empty focusId, as from cancel, returns to browsing without reloading the list.
    if (!focusId.isEmpty())
        openList(focusId);
    btnAdd->setEnabled(true);
    btnModify->setEnabled(true);
    btnDel->setEnabled(true);
    btnOK->setEnabled(false);
    TMVars::FocusVisibleControl(btnAdd, false);
    pOprHint->setText(operatorHint);
}

void TOperator_F::btnCancelClick() {
    // Asks only when a name is filled in and save is enabled; if the user chooses to keep editing,
    // the mode stays.
    if (!eOperator_Name->text().isEmpty() && btnOK->isEnabled() && TMVars::AskKeepEditing(EditMode))
        return;
    backToBrowse(QString());
}

void TOperator_F::btnExitClick() {
    close();
}

void TOperator_F::btnGroupClick() {
    if (TsOperator.Operator_ID != QLatin1String("ADMIN")) {
        TMVars::ShowWarning(QStringLiteral("权限不够！"));
        return;
    }
    // The caption is set before the modal window opens, and once it closes the function caption
    // goes back to this window's title.
    TMVars::state().PendingCaption = QStringLiteral("操作员组");
    {
        // Freed here, not by its own close.
        TsGroupPower_F groups;
        // The dialog lives on the stack, so delete-on-close is turned off to keep its close from
        // freeing it.
        groups.setAttribute(Qt::WA_DeleteOnClose, false);
        groups.showModal();
    }
    TDBVar::SetFunctionCaption(windowTitle());
}

void TOperator_F::eOperator_IDBtnClick() {
    TDBVar::PickStaff(eOperator_ID->text(), QString());
    // An empty first field means nothing was picked, and the fields stay as they were.
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eOperator_ID->setText(TCodeResult.crFields[0]);
    eOperator_Name->setText(TCodeResult.crFields[1]);
    // The id and name are copied, then focus moves on as if Enter had been pressed on the id.
    enterPressedOn(eOperator_ID);
}

void TOperator_F::eGroup_IDBtnClick() {
    TDBVar::PickOperatorGroup(eGroup_ID->text());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    // The picked id may be longer than the field lets a user type.
    eGroup_ID->setText(TCodeResult.crFields[0]);
    eGroup_Name->setText(TCodeResult.crFields[1]);
    enterPressedOn(eGroup_ID);
}

// The Enter chain runs id, name, first password, second password, group, save; in delete mode the
// id goes straight to save.
void TOperator_F::enterPressedOn(QWidget* field) {
    QWidget* next = nullptr;
    if (field == eOperator_ID)
        next = EditMode == QLatin1Char('D') ? static_cast<QWidget*>(btnOK) : eOperator_Name;
    else if (field == eOperator_Name)
        next = epassword1;
    else if (field == epassword1)
        next = epassword2;
    else if (field == epassword2)
        next = eGroup_ID;
    else
        next = btnOK;
    TMVars::FocusVisibleControl(next, true);
}

void TOperator_F::N_EXCELClick() {
    // Export needs the "C3" right; the tail line carries the record count.
    if (!TDBVar::CheckRight("C3"))
        return;
    const GridTable table = TableOfDataGrid(*dxDBGrid1);
    TMVars::ExportDBGridToExcel(table, windowTitle(), QString(), QString(),
                                QString::number(QCode.recordCount()) + "    表格结束");
}

void TOperator_F::NPrintClick() {
    if (!TDBVar::CheckRight("C1"))
        return;
    // With 11 or more visible columns the user is asked first, and No cancels the print.
    if (dxDBGrid1->visibleColumnCount() >= 11 &&
        TMVars::AskYesNo(QStringLiteral("打印的列过多，需要分多页打印，继续吗？")) == ui::AnswerNo)
        return;
    GridPrintout printout;
    printout.title = windowTitle();
    printout.table = TableOfDataGrid(*dxDBGrid1);
    printout.tailText = QString::number(QCode.recordCount()) + "   表格结束";
    TMVars::PrintGridThroughWorkbook(printout);
}

void TOperator_F::NViewAllRecClick() {
    // Reloads all records, including those hidden by the popup menu, and keeps focus on the
    // current id.
    openList(text::trim(eOperator_ID->text()));
}

bool TOperator_F::closeQuery() {
    // btnOK stays enabled only while an action is pending, so closing asks only then.
    return TMVars::ConfirmCloseUnsaved(btnOK);
}

void TOperator_F::keyPressEvent(QKeyEvent* event) {
    // F5 presses save when ConfirmCloseUnsaved-style handling reports it handled; every other key
    // goes to the base form.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    ChildForm::keyPressEvent(event);
}
