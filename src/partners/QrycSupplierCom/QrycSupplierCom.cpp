/*
 * Runs the supplier list of the current unit as a query window, both in a plain use and in
 * reminder uses that filter suppliers by a due-date column. The constructor adds a hidden reminder
 * row and a command row to the window's layout and adds extra grid menu items. It wires the
 * buttons and items, most of them through ui::guarded, then hides columns by system parameters and
 * fills empty status fields in cSupplierCom. The handlers read the focused row's SupplierCom_ID,
 * check a right and act on cSupplierCom for the current unit, then rerun the query and put the
 * focus back on a supplier. FormFilters joins the reminder condition WarnWhere, the level
 * exclusion and the fixed conditions into each query.
 */
#include "partners/QrycSupplierCom/QrycSupplierCom.h"

#include "codes/Guards/Guards.h"
#include "codes/Histories/Histories.h"
#include "codes/Openers/Openers.h"
#include "core/grids/GridColumns.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/AuditStates.h"
#include "core/services/DueDateFilter.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/PinyinInitials.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "partners/QryClient/QryClientSql.h"
#include "partners/QrycSupplierCom/QrycSupplierComSql.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A parameter flag counts as on only for exactly "Y"; "y", "1" or an empty value are all off.
bool supplierListOn(const QString& value) {
    return value == QLatin1String("Y");
}

// The list's fields for the query window. The four unit, type and province keys go last, with
// their own name as caption and false as the fourth value.
QList<QueryField> supplierListFields() {
    QList<QueryField> fields = {
        {"SupplyType_Name", "供应商类别", 1},
        {"Province_Name", "省份", 1},
        {"ClientType_Name", "供应商级别", 1},
        {"GSPEnd_Date", "GSP/GMP有效期至", 2},
        {"PermitEnd_Date", "许可证有效期至", 2},
        {"ImPower_Date", "授权书有效期至", 2},
        {"StartCo_Date", "开始合作日期", 2},
        {"Input_Date", "录入日期", 2},
        {"csPay_EndDays", "付款期限", 4},
        {"Reg_Amt", "注册资金(万元)", 4},
        {"Code_Status", "使用状态"},
        {"Audit_SState", "审核状态"},
        {"SupplySelf_ID", "供应商编号"},
        {"SupplierCom_ID", "供应商编号"},
        {"SupplierCom_Name", "供应商名称"},
        {"LicenseEnd_Date", "营业执照有效期至"},
        {"ImPower_Man", "授权委托书人"},
        {"S_Abbr", "供应商简码"},
        {"linkMan_Name", "负责人"},
        {"Tel", "联系电话"},
        {"Mobile", "手机"},
        {"Post_Addr", "通讯地址"},
        {"PostNo", "邮编"},
        {"E_Mail", "电子邮箱"},
        {"Fax", "传真"},
        {"Chair_Man", "法人代表"},
        {"Provider_Bank", "开户行"},
        {"Bank_AccNo", "银行帐号"},
        {"Fax_No", "税号"},
        {"WebAddr", "网址"},
        {"License_No", "营执照号"},
        {"Deal_Item", "经营品种"},
        {"S_Seller", "采购员"},
        {"Permit_No", "许可证号"},
        {"GSP_No", "GSP/GMP证号"},
        {"Remark", "备注"},
        {"Input_Man", "录入人"},
    };
    for (const char* hidden : {"ComUnit_Name", "ComUnit_ID", "SupplyType_ID", "Province_ID"})
        fields << QueryField{hidden, QString::fromLatin1(hidden), 0, false};
    return fields;
}

// Pairs each column whose showing depends on the system parameters with whether it shows. GSP
// columns show for product kinds '1', '3' and '5'. With UseSupplyType "Y", the supply type,
// province and SupplySelf_ID columns show while SupplierCom_ID and ClientType_Name hide; with any
// other value it is the reverse, so exactly one of the two supplier-number columns shows.
// Audit_SState follows SupplierMustAudit.
QList<QPair<QString, bool>> supplierParameterColumns() {
    const QChar kind = TSysPara.ProductKind;
    const bool gsp = kind == QLatin1Char('1') || kind == QLatin1Char('3') || kind == QLatin1Char('5');
    const bool own = supplierListOn(TSysPara.UseSupplyType);
    return {{"GSP_No", gsp},           {"GSPEnd_Date", gsp},
            {"SupplyType_Name", own},  {"Province_Name", own},
            {"SupplySelf_ID", own},    {"SupplierCom_ID", !own},
            {"ClientType_Name", !own}, {"Audit_SState", supplierListOn(TSysPara.SupplierMustAudit)}};
}

} // namespace

TQrycSupplierCom_F::TQrycSupplierCom_F(const QString& instanceName)
    : QueryWindow(instanceName, partners::SupplierListBaseSql(), supplierListFields()) {
    // Assumes the window's layout is a QVBoxLayout. The reminder row goes in at index 1 and the
    // command row at index 2, so they sit below the first item, in that order.
    auto* column = static_cast<QVBoxLayout*>(layout());
    pWarn = new QWidget(this);
    pWarn->setObjectName(QStringLiteral("pWarn"));
    auto* warnRow = new QHBoxLayout(pWarn);
    eMaxDays = new QSpinBox(pWarn);
    eMaxDays->setObjectName(QStringLiteral("eMaxDays"));
    // Days ahead for the reminder, from 0 to 9999 and 15 at start; btnOKClick reads it on each
    // click.
    eMaxDays->setRange(0, 9999);
    eMaxDays->setValue(15);
    btnOK = new QPushButton(QStringLiteral("查询&Q"), pWarn);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnSave = new QPushButton(QStringLiteral("存成EXCEL &A"), pWarn);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnWarnExit = new QPushButton(QStringLiteral("返回&X"), pWarn);
    btnWarnExit->setObjectName(QStringLiteral("btnWarnExit"));
    warnRow->addWidget(new QLabel(QStringLiteral("提前"), pWarn));
    warnRow->addWidget(eMaxDays);
    warnRow->addWidget(new QLabel(QStringLiteral("天提醒"), pWarn));
    for (QWidget* control : std::initializer_list<QWidget*>{btnOK, btnSave, btnWarnExit})
        warnRow->addWidget(control);
    warnRow->addStretch();
    pWarn->hide();
    column->insertWidget(1, pWarn);

    pCommands = new QWidget(this);
    pCommands->setObjectName(QStringLiteral("pCommands"));
    new QHBoxLayout(pCommands);
    btnAudit = partners::AddListCommand(pCommands, "btnAudit", "审核&U");
    btnEdit = partners::AddListCommand(pCommands, "btnEdit", "修改&E");
    btnDel = partners::AddListCommand(pCommands, "btnDel", "删除&D");
    btnSupHis = partners::AddListCommand(pCommands, "btnSupHis", "供货历史&H");
    btnSetAuditState = partners::AddListCommand(pCommands, "btnSetAuditState", "刷新审核状态");
    static_cast<QHBoxLayout*>(pCommands->layout())->addStretch();
    column->insertWidget(2, pCommands);

    // Menu items are parented to the grid's menu pmdxGrid and added after a separator, in the
    // order they are created.
    const auto action = [this](const char* name, const char* caption) {
        auto* item = new QAction(QString::fromUtf8(caption), pmdxGrid);
        item->setObjectName(QLatin1String(name));
        pmdxGrid->addAction(item);
        return item;
    };
    pmdxGrid->addSeparator();
    NSupHis = action("NSupHis", "供货历史");
    NSetCodeStatus = action("NSetCodeStatus", "设置使用状态");
    N5 = action("N5", "更新简码");

    // Both helpers connect through a member-function pointer and run the handler inside
    // ui::guarded; btnWarnExit alone is connected without it.
    const auto on = [this](QPushButton* button, void (TQrycSupplierCom_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    const auto onAction = [this](QAction* item, void (TQrycSupplierCom_F::*handler)()) {
        connect(item, &QAction::triggered, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnOK, &TQrycSupplierCom_F::btnOKClick);
    on(btnAudit, &TQrycSupplierCom_F::btnAuditClick);
    on(btnEdit, &TQrycSupplierCom_F::btnEditClick);
    on(btnDel, &TQrycSupplierCom_F::btnDelClick);
    on(btnSupHis, &TQrycSupplierCom_F::btnSupHisClick);
    on(btnSetAuditState, &TQrycSupplierCom_F::btnSetAuditStateClick);
    connect(btnSave, &QPushButton::clicked, this, [this] { ui::guarded([this] { N_EXCELClick(); }); });
    connect(btnWarnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
    onAction(NSupHis, &TQrycSupplierCom_F::btnSupHisClick);
    onAction(NSetCodeStatus, &TQrycSupplierCom_F::NSetCodeStatusClick);
    onAction(N5, &TQrycSupplierCom_F::N5Click);
    // A double-click on the grid opens the focused supplier's supply history, as btnSupHis and
    // NSupHis do.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { btnSupHisClick(); }); };

    // Only the parameter columns that must hide are touched; the shown ones keep whatever
    // visibility the window gave them.
    for (const auto& [field, shown] : supplierParameterColumns()) {
        if (!shown)
            SetFieldVisibility(field, false);
    }
    // With SupplierMustAudit on, the audit buttons show, and suppliers with no audit state are
    // first set to 未审核, so no row keeps a NULL audit state.
    const bool audit = supplierListOn(TSysPara.SupplierMustAudit);
    btnSetAuditState->setVisible(audit);
    btnAudit->setVisible(audit);
    if (audit)
        TMVars::ExecSQL(
            QStringLiteral("update cSupplierCom set Audit_SState='未审核' where Audit_SState is NULL"));
    // Runs on every open whatever the parameters. A NULL Code_Status becomes 使用, which
    // NSetCodeStatusClick then reads to choose the toggle target.
    TMVars::ExecSQL(
        QStringLiteral("  update cSupplierCom set Code_Status='使用' where Code_Status is NULL "));
    // Code, name, date and abbreviation fields stand out in the field list.
    partners::ColourFieldList(*eField, partners::SupplierFieldColour);
    // Sets the commands' enabled state before any query has run.
    UpdateCommands();
}

// Hides the grid columns the parameters turn off and, in every case, the four key columns. Grid
// columns are addressed by the grid's objectName followed by the field name; for example, a grid
// named Grid and the field GSP_No give GridGSP_No.
void TQrycSupplierCom_F::SetGridColumns() {
    for (const auto& [field, shown] : supplierParameterColumns()) {
        if (!shown)
            TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->objectName() + field, false);
    }
    for (const char* hidden : {"ComUnit_Name", "ComUnit_ID", "Province_ID", "SupplyType_ID"})
        TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->objectName() + QLatin1String(hidden), false);
}

// WarnWhere stays empty until btnOKClick builds a due-date condition, so the plain use gets only
// the level exclusion and the fixed conditions.
QString TQrycSupplierCom_F::FormFilters() const {
    return WarnWhere + partners::SupplierListUnitExclusion() + FixedWhere;
}

// Row-bound commands work only while QSearch is open and has a row; NSetCodeStatus and N5 are left
// as they are.
void TQrycSupplierCom_F::UpdateCommands() {
    const bool rows = QSearch.isOpen() && QSearch.recordCount() > 0;
    for (QPushButton* button : {btnSupHis, btnDel, btnAudit, btnEdit, btnSave})
        button->setEnabled(rows);
    NSupHis->setEnabled(rows);
}

// Only the reminder uses act. The instance name picks the use; the plain query, or any instance
// name not in the table, resolves to the first entry, whose dueColumn is empty, so the click does
// nothing there. Otherwise the due-date filter over that column and the day count is built with
// WarnWhere before the query reruns.
void TQrycSupplierCom_F::btnOKClick() {
    const partners::SupplierListUse& use = partners::SupplierListUseOfInstance(instanceName());
    if (use.dueColumn.isEmpty())
        return;
    TDBVar::BuildDueDateFilter(use.dueColumn, eMaxDays->value(), WarnWhere);
    RunQuery();
}

QString TQrycSupplierCom_F::currentText(const QString& field) const {
    return partners::FocusedListText(*this, field);
}

void TQrycSupplierCom_F::locateSupplier(const QString& supplierId) {
    partners::LocateListRow(*this, QStringLiteral("SupplierCom_ID"), supplierId);
}

// Deletes the focused supplier of the current unit, and any failed check ends the method. A row
// must be focused and the user must have right BB. The supplier must not be in use in this unit,
// its Input_Man must not be 借入款项, and AskYesNo must return 6.
void TQrycSupplierCom_F::btnDelClick() {
    const QString id = currentText(QStringLiteral("SupplierCom_ID"));
    if (id.isEmpty() || !TDBVar::CheckRight(QStringLiteral("BB")))
        return;
    const QString unit = TDBVar::state().CurComUnit_ID;
    if (TDBVar::IsSupplierInUse(id, " and ComUnit_ID=" + db::quote(unit) + " "))
        return;
    // Per the message, rows whose Input_Man is 借入款项 were made automatically with a borrowed-money
    // income, and they are kept.
    if (currentText(QStringLiteral("Input_Man")) == QStringLiteral("借入款项")) {
        TMVars::ShowWarning(QStringLiteral("此供应商由收入为借入款项时自动生成，不能删除！"));
        return;
    }
    if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) != 6)
        return;
    // The neighbouring row's id is taken before the delete, while the deleted row is still in the
    // result, so the focus can move there once the query reruns.
    const QString next = partners::NextListText(*this, QStringLiteral("SupplierCom_ID"), id);
    // A failed delete leaves the list as it was, without rerunning the query.
    if (!TMVars::ExecSQL(partners::BuildSupplierDeleteSql(id, unit)))
        return;
    RunQuery();
    locateSupplier(next);
}

// Opens the supplier editor on the focused supplier of the current unit in the given mode, E from
// btnEditClick and V from btnAuditClick, after the given right check. SavedFlag is cleared first,
// so only a save made in this editor reruns the query and refocuses the same id. The window is
// reactivated whether or not anything was saved.
void TQrycSupplierCom_F::openRecord(QChar mode, const char* right) {
    const QString id = currentText(QStringLiteral("SupplierCom_ID"));
    if (id.isEmpty() || !TDBVar::CheckRight(QLatin1String(right)))
        return;
    TDBVar::state().SavedFlag = false;
    TDBVar::EditSupplierRecord(mode,
                               " and SupplierCom_ID=" + db::quote(id) +
                                   " and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " ",
                               QStringLiteral("03"));
    if (TDBVar::state().SavedFlag) {
        RunQuery();
        locateSupplier(id);
    }
    FormActivate();
}

void TQrycSupplierCom_F::btnEditClick() {
    openRecord(QLatin1Char('E'), "BB");
}

void TQrycSupplierCom_F::btnAuditClick() {
    openRecord(QLatin1Char('V'), "XK");
}

// No right is checked for the history; an empty id does nothing.
void TQrycSupplierCom_F::btnSupHisClick() {
    const QString id = currentText(QStringLiteral("SupplierCom_ID"));
    if (!id.isEmpty())
        TDBVar::ShowSupplierSupplyHistory(id, currentText(QStringLiteral("SupplierCom_Name")));
}

// Per the prompt, suppliers with expired licences are set back to 未审核; RefreshAuditStates does the
// refresh itself.
void TQrycSupplierCom_F::btnSetAuditStateClick() {
    if (TMVars::AskYesNo(QStringLiteral("证照过期的自动刷新为未审核，继续吗？")) != 6)
        return;
    TDBVar::RefreshAuditStates(TDBVar::AuditPartners::Suppliers);
    FormActivate();
}

// Toggles the focused supplier's Code_Status: 使用 becomes 暂停, and any other value, including empty,
// becomes 使用. It needs right BB and a 6 from the prompt. After a successful update the query
// reruns, the focus returns to the same supplier and SavedFlag is set.
void TQrycSupplierCom_F::NSetCodeStatusClick() {
    const QString id = currentText(QStringLiteral("SupplierCom_ID"));
    if (id.isEmpty() || !TDBVar::CheckRight(QStringLiteral("BB")))
        return;
    const bool inUse = currentText(QStringLiteral("Code_Status")) == QStringLiteral("使用");
    const QString target = inUse ? QStringLiteral("暂停") : QStringLiteral("使用");
    if (TMVars::AskYesNo("确实要将" + id + "( " + currentText(QStringLiteral("SupplierCom_Name")) +
                         " )设置为" + target + "状态吗？") != 6)
        return;
    if (!TMVars::ExecSQL(partners::BuildSupplierCodeStatusSql(id, TDBVar::state().CurComUnit_ID, target)))
        return;
    RunQuery();
    locateSupplier(id);
    TDBVar::state().SavedFlag = true;
}

// Recomputes S_Abbr from the name for every supplier of the current unit. One update is built per
// row, with the id trimmed and the abbreviation made from the untrimmed name.
void TQrycSupplierCom_F::N5Click() {
    if (TMVars::AskYesNo(QStringLiteral("确实要更新供应商简码吗？")) != 6)
        return;
    const QString unit = TDBVar::state().CurComUnit_ID;
    db::Dataset suppliers(TMVars::state().Connection);
    if (!TMVars::OpenQuery(suppliers, "select SupplierCom_ID,SupplierCom_Name,S_Abbr from cSupplierCom where "
                                      "ComUnit_ID=" +
                                          db::quote(unit) + " "))
        return;
    QStringList updates;
    for (int row = 0; row < suppliers.recordCount(); ++row)
        updates << partners::BuildSupplierAbbreviationSql(text::trim(suppliers.textAt(row, 0)), unit,
                                                          TMVars::MakeAbbreviation(suppliers.textAt(row, 1)));
    // The wait cursor goes up only after the select has succeeded, and it is restored on both the
    // success and the failure path, before any message.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool done = true;
    // The block size passed is 50 under Firebird and otherwise the number of statements, at least
    // 1. For example, 120 updates give 50 on Firebird and 120 elsewhere, and 0 updates give 1.
    for (const QString& block : partners::JoinInBlocks(
             updates, IsFirebird() ? 50 : qMax(1, int(updates.size())), TSQLLang.StmtSeparator)) {
        // The first failing block stops the loop; blocks already run are not undone here, and no
        // completion message shows.
        if (!TMVars::ExecSQL(block)) {
            done = false;
            break;
        }
    }
    QApplication::restoreOverrideCursor();
    if (done)
        TMVars::ShowInfo(QStringLiteral("更新完毕！"));
}
