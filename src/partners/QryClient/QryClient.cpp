/*
 * Runs the client list of the current company unit and its due-date reminder uses, on top of
 * QueryWindow. The constructor adds a reminder row (days ahead, calendar, query, save, return) and
 * a row of record commands, wires every button and grid-menu entry, and ends with FormCreate. In a
 * reminder use, btnOKClick turns the use's due filter into WarnWhere, which FormFilters and
 * ShowAllSql append to each search. For a lunar birthday reminder, it also writes the solar dates
 * and runs the search again. Record commands act on the focused row's Client_ID within the current
 * unit, then rerun the search and return to a row. parameterColumns feeds both the field list and
 * the grid, so the two hide the same columns.
 */
#include "partners/QryClient/QryClient.h"

#include "codes/ClientDelete/ClientDelete.h"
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
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/PinyinInitials.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "partners/QryClient/QryClientSql.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/office/XlsxWriter.h"
#include "platform/text/Trim.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A parameter counts as on only when it is exactly "Y"; "y", "N" and an empty value all read as
// off.
bool listOn(const QString& value) {
    return value == QLatin1String("Y");
}

// The order here is the field list's order. Entries with no third value take the QueryField
// defaults for it.
QList<QueryField> clientListFields() {
    QList<QueryField> fields = {
        {"ClientType_Name", "客户类别", 1},
        {"CardType_Name", "卡别", 1},
        {"CertifiType_Name", "证件类型", 1},
        {"Enrollment_Name", "入会情况", 1},
        {"EduDegree_Name", "教育程度", 1},
        {"Metier_Name", "职业", 1},
        {"FamilyStructrue_Name", "家庭结构", 1},
        {"FamilyMInclude_Name", "家庭月收入", 1},
        {"Province_Name", "省份", 1},
        {"City_Name", "城市", 1},
        {"BalanceMode_Name", "结算方式", 1},
        {"GSPEnd_Date", "GSP/GMP有效期至", 2},
        {"PermitEnd_Date", "许可证有效期至", 2},
        {"BirthDay", "生日", 2},
        {"EnrollmentBeg_Date", "入/续会起始日期", 2},
        {"EnrollmentEnd_Date", "入/续会终止日期", 2},
        {"Input_Date", "录入日期", 2},
        {"StartCo_Date", "开始合作日期", 2},
        {"CardAdd_Amt", "充值总额", 4},
        {"CardRemain_Amt", "卡内余额", 4},
        {"Agio_Rate", "默认折扣率", 4},
        {"Code_Status", "使用状态"},
        {"Audit_CState", "审核状态"},
        {"Client_ID", "客户编号"},
        {"Client_Name", "客户"},
        {"C_Abbr", "客户简码"},
        {"Client_Property", "客户属性"},
        {"Un_Invoice", "禁止开发票"},
        {"Client_Kind", "客户种类"},
        {"Birth_Cal", "生日历法"},
        {"Leaguer_Card", "会员卡号"},
        {"Sex", "性别"},
        {"IDcard", "证件号码"},
        {"Tel", "联系电话"},
        {"Mobile", "手机"},
        {"Post_Addr", "通讯地址"},
        {"Web_Addr", "网址"},
        {"E_Mail", "电子邮箱"},
        {"Fax", "传真"},
        {"PostNo", "邮编"},
        {"Client_Com", "所在单位"},
        {"Client_Duty", "职位"},
        {"Input_Man1", "录入人"},
        {"Remark", "备注"},
        {"Law_Man", "法人代表"},
        {"Biz_Range", "经营范围"},
        {"Client_Bank", "开户行"},
        {"Bank_AccNo", "银行帐号"},
        {"Tick_Level", "信用等级"},
        {"License_No", "营业执照号"},
        {"Permit_No", "许可证号"},
        {"GSP_No", "GSP/GMP证号"},
        {"LicenseEnd_Date", "营业执照有效期至"},
        {"linkMan_Name", "负责人"},
        {"C_Seller", "默认业务员"},
        {"Aim_Addr", "收货目的地"},
        {"Receive_Man", "收货人"},
        {"Car_Type", "车型"},
        {"Car_No", "车牌号"},
    };
    // Never offered as conditions; the solar date of a lunar birthday still
    // has its caption for the grid.
    fields << QueryField{"Cn_Birth", "对应阳历", 0, false};
    // The id columns use their own names as captions. These are the same nine ids that
    // SetGridColumns hides in the grid, together with Cn_Birth.
    for (const char* hidden : {"ComUnit_ID", "ComUnit_Name", "Province_ID", "EduDegree_ID", "Enrollment_ID",
                               "Metier_ID", "FamilyStructrue_ID", "FamilyMInclude_ID", "City_ID"})
        fields << QueryField{hidden, QString::fromLatin1(hidden), 0, false};
    return fields;
}

// The column rules the parameters and the product kind set, shared by the
// field list and the grid.
QList<QPair<QString, bool>> parameterColumns() {
    // The product kind is a single character. Kinds '1', '3' and '5' show the GSP columns, and
    // kind '4' shows the car type.
    const QChar kind = TSysPara.ProductKind;
    const bool gsp = kind == QLatin1Char('1') || kind == QLatin1Char('3') || kind == QLatin1Char('5');
    // PF6 set to "Y" turns membership off. That hides the five membership columns here, and
    // SetFieldVisibilities also hides the points commands.
    const bool members = !listOn(TSysPara.PF6);
    // Each pair is a field and whether it is shown. Callers act only on false pairs, so a true
    // pair leaves that field as it was.
    QList<QPair<QString, bool>> rules = {
        {"Audit_CState", listOn(TSysPara.ClientMustAudit)},
        {"GSPEnd_Date", gsp},
        {"GSP_No", gsp},
        {"Aim_Addr", listOn(TSysPara.ViewTraffic)},
        {"Receive_Man", listOn(TSysPara.ViewTraffic)},
        {"Un_Invoice", listOn(TSysPara.SaleInvoiceNum)},
        {"Car_Type", kind == QLatin1Char('4')},
    };
    for (const char* member :
         {"Enrollment_Name", "EnrollmentBeg_Date", "EnrollmentEnd_Date", "Leaguer_Card", "CardType_Name"})
        rules << QPair<QString, bool>{QString::fromLatin1(member), members};
    return rules;
}

} // namespace

TQryClient_F::TQryClient_F(const QString& instanceName)
    : QueryWindow(instanceName, partners::ClientListBaseSql(), clientListFields()) {
    // The cast assumes QueryWindow's layout is a vertical box. The inserts at 1 and then 2 place
    // the reminder row and then the command row directly after its first item.
    auto* column = static_cast<QVBoxLayout*>(layout());

    pWarn = new QWidget(this);
    pWarn->setObjectName(QStringLiteral("pWarn"));
    auto* warnRow = new QHBoxLayout(pWarn);
    lMaxDays = new QLabel(QStringLiteral("提前"), pWarn);
    eMaxDays = new QSpinBox(pWarn);
    eMaxDays->setObjectName(QStringLiteral("eMaxDays"));
    // This is the number of days ahead that btnOKClick hands to BuildDueDateFilter, from 0 to
    // 9999, starting at 15.
    eMaxDays->setRange(0, 9999);
    eMaxDays->setValue(15);
    auto* dayLabel = new QLabel(QStringLiteral("天提醒"), pWarn);
    lBirth_Cal = new QLabel(QStringLiteral("生日历法"), pWarn);
    lBirth_Cal->setObjectName(QStringLiteral("lBirth_Cal"));
    eBirth_Cal = new QComboBox(pWarn);
    eBirth_Cal->setObjectName(QStringLiteral("eBirth_Cal"));
    // Index 0 is the solar calendar and index 1 the lunar one. lunarChosen tests for index 1.
    eBirth_Cal->addItems({QStringLiteral("阳历"), QStringLiteral("阴历")});
    lBirth_Cal->setBuddy(eBirth_Cal);
    btnOK = new QPushButton(QStringLiteral("查询&Q"), pWarn);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnSave = new QPushButton(QStringLiteral("存成EXCEL &A"), pWarn);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnWarnExit = new QPushButton(QStringLiteral("返回&X"), pWarn);
    btnWarnExit->setObjectName(QStringLiteral("btnWarnExit"));
    for (QWidget* control : std::initializer_list<QWidget*>{lMaxDays, eMaxDays, dayLabel, lBirth_Cal,
                                                            eBirth_Cal, btnOK, btnSave, btnWarnExit})
        warnRow->addWidget(control);
    warnRow->addStretch();
    // The calendar choice starts hidden, and so does the whole reminder row. Nothing in this file
    // shows them.
    lBirth_Cal->hide();
    eBirth_Cal->hide();
    pWarn->hide();
    column->insertWidget(1, pWarn);

    pCommands = new QWidget(this);
    pCommands->setObjectName(QStringLiteral("pCommands"));
    new QHBoxLayout(pCommands);
    btnAudit = partners::AddListCommand(pCommands, "btnAudit", "审核&U");
    btnEdit = partners::AddListCommand(pCommands, "btnEdit", "修改&E");
    btnDel = partners::AddListCommand(pCommands, "btnDel", "删除&D");
    btnScoreQry = partners::AddListCommand(pCommands, "btnScoreQry", "积分查询&S");
    btnBuyHis = partners::AddListCommand(pCommands, "btnBuyHis", "客户历史&H");
    btnSetAuditState = partners::AddListCommand(pCommands, "btnSetAuditState", "刷新审核状态");
    static_cast<QHBoxLayout*>(pCommands->layout())->addStretch();
    column->insertWidget(2, pCommands);

    // Each entry is parented to the grid's popup menu and appended after the items it already
    // holds.
    const auto action = [this](const char* name, const char* caption) {
        auto* item = new QAction(QString::fromUtf8(caption), pmdxGrid);
        item->setObjectName(QLatin1String(name));
        pmdxGrid->addAction(item);
        return item;
    };
    // The separator is named so that SetFieldVisibilities can find it and hide it together with
    // the points entry.
    pmdxGrid->addSeparator()->setObjectName(QStringLiteral("NScoreSep"));
    NScoreQry = action("NScoreQry", "会员积分查询");
    NBuyHis = action("NBuyHis", "客户历史");
    NSetCodeStatus = action("NSetCodeStatus", "设置使用状态");
    N1 = action("N1", "更新简码");
    NSendMsgAll = action("NSendMsgAll", "短信群发");
    NSendMsgAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));

    // Every handler wired through on or onAction runs inside ui::guarded. The return button below
    // is the only one connected directly.
    const auto on = [this](QPushButton* button, void (TQryClient_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    const auto onAction = [this](QAction* item, void (TQryClient_F::*handler)()) {
        connect(item, &QAction::triggered, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnOK, &TQryClient_F::btnOKClick);
    on(btnAudit, &TQryClient_F::btnAuditClick);
    on(btnEdit, &TQryClient_F::btnEditClick);
    on(btnDel, &TQryClient_F::btnDelClick);
    on(btnScoreQry, &TQryClient_F::btnScoreQryClick);
    on(btnBuyHis, &TQryClient_F::btnBuyHisClick);
    on(btnSetAuditState, &TQryClient_F::btnSetAuditStateClick);
    // The save button uses the inherited Excel export rather than a handler of this class.
    connect(btnSave, &QPushButton::clicked, this, [this] { ui::guarded([this] { N_EXCELClick(); }); });
    connect(btnWarnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
    onAction(NScoreQry, &TQryClient_F::btnScoreQryClick);
    onAction(NBuyHis, &TQryClient_F::btnBuyHisClick);
    onAction(NSetCodeStatus, &TQryClient_F::NSetCodeStatusClick);
    onAction(N1, &TQryClient_F::N1Click);
    onAction(NSendMsgAll, &TQryClient_F::NSendMsgAllClick);
    // A double click opens the points query only while that menu entry is visible, that is, while
    // membership is on.
    dxDBGrid1->OnDblClick = [this] {
        ui::guarded([this] {
            if (NScoreQry->isVisible())
                btnScoreQryClick();
        });
    };

    partners::SetClientListFooters(*dxDBGrid1);
    dxDBGrid1->setFooterVisible(true);
    // columnsChanged comes after the footer setup so that the grid applies the footers.
    dxDBGrid1->columnsChanged();
    // Code, name, date and abbreviation fields stand out in the field list.
    partners::ColourFieldList(*eField, partners::ClientFieldColour);
    // FormCreate runs last because it sets the visibility and enabled state of buttons and actions
    // created above.
    FormCreate();
}

// The null fills below cover every row of aClient, not only the current unit, and they run on each
// window creation. UpdateCommands then disables row commands, because no search is open yet.
void TQryClient_F::FormCreate() {
    SetFieldVisibilities();
    // Audit states are filled only while auditing is on. Clients with none become unaudited.
    if (listOn(TSysPara.ClientMustAudit))
        TMVars::ExecSQL(
            QStringLiteral("update aClient set Audit_CState='未审核' where Audit_CState is NULL"));
    // Filling Code_Status means NSetCodeStatusClick always toggles between two known values
    // instead of meeting a null.
    TMVars::ExecSQL(QStringLiteral("  update aClient set Code_Status='使用' where Code_Status is NULL "));
    UpdateCommands();
}

// This only hides fields and commands and never re-shows them, so a field hidden once stays hidden
// for the window's life.
void TQryClient_F::SetFieldVisibilities() {
    for (const auto& [field, shown] : parameterColumns()) {
        if (!shown)
            SetFieldVisibility(field, false);
    }
    const bool audit = listOn(TSysPara.ClientMustAudit);
    btnSetAuditState->setVisible(audit);
    btnAudit->setVisible(audit);
    const bool members = !listOn(TSysPara.PF6);
    btnScoreQry->setVisible(members);
    NScoreQry->setVisible(members);
    if (auto* separator = pmdxGrid->findChild<QAction*>(QStringLiteral("NScoreSep")))
        separator->setVisible(members);
}

// Grid column names are the grid's object name followed by the field name, for example the grid
// name plus "City_ID".
void TQryClient_F::SetGridColumns() {
    for (const auto& [field, shown] : parameterColumns()) {
        if (!shown)
            TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->objectName() + field, false);
    }
    for (const char* hidden :
         {"ComUnit_ID", "ComUnit_Name", "Enrollment_ID", "EduDegree_ID", "Metier_ID", "FamilyStructrue_ID",
          "FamilyMInclude_ID", "Province_ID", "City_ID", "Cn_Birth"})
        TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->objectName() + QLatin1String(hidden), false);
}

// The solar date of lunar birthdays, otherwise hidden by the program.
void TQryClient_F::showSolarBirthColumn(bool shown) {
    // The index is below zero when the search has no Cn_Birth column, and then nothing changes.
    const int at = dxDBGrid1->columnOfField(QStringLiteral("Cn_Birth"));
    if (at < 0)
        return;
    if (!shown) {
        TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->column(at).name, false);
        return;
    }
    // Showing the column also restores a default column's minimum width before the grid redraws
    // its columns.
    dxDBGrid1->column(at).visible = true;
    dxDBGrid1->column(at).minWidth = grid::DataGridColumn{}.minWidth;
    dxDBGrid1->columnsChanged();
}

// This is true only in the birthday reminder with the lunar calendar chosen. In every other use
// the calendar box is ignored.
bool TQryClient_F::lunarChosen() const {
    return partners::ClientListUseOfInstance(instanceName()).dueFilter == QLatin1String("BirthDay") &&
           eBirth_Cal->currentIndex() == 1;
}

QString TQryClient_F::RightsLimits() const {
    return partners::ClientListRightsLimits();
}

// The unit-type exclusion sits between the reminder filter and the fixed filter. ShowAllSql leaves
// it out.
QString TQryClient_F::FormFilters() const {
    return WarnWhere + partners::ClientListUnitExclusion() + FixedWhere;
}

// Every row of the search, company units included.
QString TQryClient_F::ShowAllSql() const {
    // The unit restriction comes before the user's conditions, followed by rights, then the
    // reminder and fixed filters.
    return BaseSql + " and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " " +
           WhereList.fragments().join(QString()) + RightsLimits() + WarnWhere + FixedWhere;
}

// Row commands and export are enabled only for an open search with at least one row.
// NSetCodeStatus, N1 and the audit-state refresh are left as they are.
void TQryClient_F::UpdateCommands() {
    const bool rows = QSearch.isOpen() && QSearch.recordCount() > 0;
    for (QPushButton* button : {btnScoreQry, btnBuyHis, btnDel, btnAudit, btnEdit, btnSave})
        button->setEnabled(rows);
    for (QAction* item : {NScoreQry, NBuyHis, NSendMsgAll})
        item->setEnabled(rows);
}

// The plain query has an empty due filter, so this button does nothing there.
void TQryClient_F::btnOKClick() {
    const partners::ClientListUse& use = partners::ClientListUseOfInstance(instanceName());
    if (use.dueFilter.isEmpty())
        return;
    QString filter = use.dueFilter;
    if (filter == QLatin1String("BirthDay")) {
        // The fill writes and commits, which waits for the disk: a click with
        // no client left without a calendar reads one index entry instead.
        if (!TMVars::QueryScalarText("select " + TSQLLang.FirstRowsWord +
                                     " 1 Client_ID from aClient where Birth_Cal is NULL")
                 .isEmpty())
            TMVars::ExecSQL(QStringLiteral(" update aClient set Birth_Cal='阳历' where Birth_Cal is NULL "));
        // The birthday filter is split in two: BirthDay1 is used for the solar calendar and
        // BirthDay2 for the lunar one.
        filter = lunarChosen() ? QStringLiteral("BirthDay2") : QStringLiteral("BirthDay1");
        // The solar-date column is shown only for a lunar search and hidden otherwise.
        showSolarBirthColumn(lunarChosen());
    }
    // WarnWhere is handed over with the days ahead, for example 15. FormFilters then adds it to
    // the search that RunQuery starts.
    TDBVar::BuildDueDateFilter(filter, eMaxDays->value(), WarnWhere);
    RunQuery();
    // Solar dates are written only after a lunar search that found rows.
    if (lunarChosen() && QSearch.recordCount() > 0)
        UpdateSolarBirthDates();
}

// This reads every listed row and keeps only the clients whose stored solar date differs. With
// none, it neither writes nor runs the search again.
void TQryClient_F::UpdateSolarBirthDates() {
    QList<partners::LunarBirthRow> rows;
    const int id = QSearch.fieldIndex(QStringLiteral("Client_ID"));
    const int birth = QSearch.fieldIndex(QStringLiteral("BirthDay"));
    // When the search has no Cn_Birth column, every row is passed with an empty stored date. Any
    // row with a valid birthday then gets an update.
    const int solar = QSearch.fieldIndex(QStringLiteral("Cn_Birth"));
    for (int row = 0; row < QSearch.recordCount(); ++row)
        rows << partners::LunarBirthRow{text::trim(QSearch.textAt(row, id)), QSearch.textAt(row, birth),
                                        solar >= 0 ? QSearch.textAt(row, solar) : QString()};
    const QStringList updates = partners::BuildSolarBirthUpdates(rows, TDBVar::state().CurComUnit_ID);
    if (updates.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // One commit for the whole list: a commit per block of statements waits
    // for the disk each time, which is most of a first run's time.
    TMVars::ExecSQLStatements(updates);
    QApplication::restoreOverrideCursor();
    // The focused id is read before RunQuery replaces the rows, so that the list can return to the
    // same client.
    const QString current = currentClientId();
    RunQuery();
    locateClient(current);
}

QString TQryClient_F::currentText(const QString& field) const {
    return partners::FocusedListText(*this, field);
}

QString TQryClient_F::currentClientId() const {
    return currentText(QStringLiteral("Client_ID"));
}

void TQryClient_F::locateClient(const QString& clientId) {
    partners::LocateListRow(*this, QStringLiteral("Client_ID"), clientId);
}

// The checks run in order: a row, the "BA" right, the card balance, a loan-generated client, use
// elsewhere, editability, and finally confirmation. The first one that fails ends the click.
void TQryClient_F::btnDelClick() {
    const QString id = currentClientId();
    if (id.isEmpty() || !TDBVar::CheckRight(QStringLiteral("BA")))
        return;
    const QString unit = TDBVar::state().CurComUnit_ID;
    // The balance is read again: the list may be older than the last top-up.
    if (!TDBVar::CanDeleteClientCard(id, unit))
        return;
    // Clients whose entry person reads 借出款项 are refused with a warning.
    if (currentText(QStringLiteral("Input_Man1")) == QStringLiteral("借出款项")) {
        TMVars::ShowWarning(QStringLiteral("此客户由支出为借出款项时自动生成，不能删除！"));
        return;
    }
    const QString extra = " and ComUnit_ID=" + db::quote(unit) + " ";
    if (TDBVar::IsClientInUse(id, extra) || !TDBVar::CanEditClient(id, QString()))
        return;
    // The deletion proceeds only when AskYesNo returns 6, the value every confirmation in this
    // file tests for.
    if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) != 6)
        return;
    // The row after the deleted one is where the list stands afterwards.
    const QString next = partners::NextListText(*this, QStringLiteral("Client_ID"), id);
    // A failed delete leaves the list as it stands, without running the search again.
    if (!TDBVar::DeleteClient(id, unit))
        return;
    RunQuery();
    locateClient(next);
}

// Edit passes 'E' with right "BA", and audit passes 'V' with right "XL". Both require a focused
// row that CanEditClient accepts.
void TQryClient_F::openRecord(QChar mode, const char* right) {
    const QString id = currentClientId();
    if (id.isEmpty() || !TDBVar::CheckRight(QLatin1String(right)) || !TDBVar::CanEditClient(id, QString()))
        return;
    // SavedFlag is cleared first, so the search reruns only when the editor sets it again.
    // FormActivate runs in either case.
    TDBVar::state().SavedFlag = false;
    TDBVar::EditClientRecord(mode,
                             " and Client_ID=" + db::quote(id) +
                                 " and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " ",
                             QStringLiteral("03"));
    if (TDBVar::state().SavedFlag) {
        RunQuery();
        locateClient(id);
    }
    FormActivate();
}

void TQryClient_F::btnEditClick() {
    openRecord(QLatin1Char('E'), "BA");
}

void TQryClient_F::btnAuditClick() {
    openRecord(QLatin1Char('V'), "XL");
}

void TQryClient_F::btnScoreQryClick() {
    const QString id = currentClientId();
    if (!id.isEmpty())
        TDBVar::ShowClientPointsQuery(id);
}

void TQryClient_F::btnBuyHisClick() {
    const QString id = currentClientId();
    if (!id.isEmpty())
        TDBVar::ShowClientPurchaseHistory(id, currentText(QStringLiteral("Client_Name")));
}

// After confirmation, audit states of clients are refreshed, then FormActivate runs.
void TQryClient_F::btnSetAuditStateClick() {
    if (TMVars::AskYesNo(QStringLiteral("证照过期的自动刷新为未审核，继续吗？")) != 6)
        return;
    TDBVar::RefreshAuditStates(TDBVar::AuditPartners::Clients);
    FormActivate();
}

void TQryClient_F::NSetCodeStatusClick() {
    const QString id = currentClientId();
    if (id.isEmpty() || !TDBVar::CheckRight(QStringLiteral("BA")))
        return;
    // Only 使用 counts as in use. Any other text, including 暂停 or an empty cell, is toggled to 使用.
    const bool inUse = currentText(QStringLiteral("Code_Status")) == QStringLiteral("使用");
    const QString target = inUse ? QStringLiteral("暂停") : QStringLiteral("使用");
    if (TMVars::AskYesNo("确实要将" + id + "( " + currentText(QStringLiteral("Client_Name")) + " )设置为" +
                         target + "状态吗？") != 6)
        return;
    if (!TMVars::ExecSQL(partners::BuildClientCodeStatusSql(id, TDBVar::state().CurComUnit_ID, target)))
        return;
    RunQuery();
    locateClient(id);
    // SavedFlag is set only after the status update succeeded and the list was run again.
    TDBVar::state().SavedFlag = true;
}

// This reads every client of the current unit and builds one update per client, using the
// abbreviation MakeAbbreviation derives from the name.
void TQryClient_F::N1Click() {
    if (TMVars::AskYesNo(QStringLiteral("确实要更新客户简码吗？")) != 6)
        return;
    const QString unit = TDBVar::state().CurComUnit_ID;
    db::Dataset clients(TMVars::state().Connection);
    if (!TMVars::OpenQuery(clients, "select Client_ID,Client_Name,C_Abbr from aClient where ComUnit_ID=" +
                                        db::quote(unit) + " "))
        return;
    QStringList updates;
    for (int row = 0; row < clients.recordCount(); ++row)
        updates << partners::BuildClientAbbreviationSql(text::trim(clients.textAt(row, 0)), unit,
                                                        TMVars::MakeAbbreviation(clients.textAt(row, 1)));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool firebird = IsFirebird();
    bool done = true;
    // On Firebird the statements run in blocks of 50, so 120 clients give blocks of 50, 50 and 20.
    // Elsewhere everything goes in one block. qMax keeps the block size at least 1 when the unit
    // has no clients.
    for (const QString& block : partners::JoinInBlocks(updates, firebird ? 50 : qMax(1, int(updates.size())),
                                                       TSQLLang.StmtSeparator)) {
        if (!TMVars::ExecSQL(block)) {
            done = false;
            break;
        }
    }
    QApplication::restoreOverrideCursor();
    // A failed block has been reported; the rest is not claimed as done.
    if (done)
        TMVars::ShowInfo(QStringLiteral("更新完毕！"));
}

// The workbook of the SMS service: every listed client with a mobile column.
void TQryClient_F::NSendMsgAllClick() {
    // The default file name sits in the program folder and carries the login date text.
    if (TMVars::AskYesNo(QStringLiteral("确实要生成短信群发的Excel文件吗？")) != 6)
        return;
    ui::SaveFileRequest request;
    request.folder = TrSetup.ProgramFolder;
    request.fileName =
        QStringLiteral("短信群发信息") + TMVars::state().LoginDateText + QStringLiteral(".xlsx");
    request.filter = QStringLiteral("Excel文件(*.xlsx)");
    request.defaultSuffix = QStringLiteral("xlsx");
    const QString fileName = ui::fileDialogs().saveFileName(request);
    if (fileName.isEmpty())
        return;
    // An existing file is overwritten only after a second confirmation.
    if (QFileInfo::exists(fileName) && TMVars::AskYesNo(QStringLiteral("文件已存在，确实要覆盖吗？")) != 6)
        return;
    QList<partners::SmsClient> clients;
    // Every row of the current search is written, including rows whose mobile number is empty.
    for (int row = 0; row < QSearch.recordCount(); ++row) {
        const auto field = [this, row](const char* name) {
            // Field positions are looked up again for each row and field, and the values are
            // trimmed.
            return text::trim(QSearch.textAt(row, QSearch.fieldIndex(QLatin1String(name))));
        };
        clients << partners::SmsClient{field("Client_Name"), field("ClientType_Name"), field("Mobile")};
    }
    office::XlsxWriter book(fileName);
    const QList<QStringList> rows = partners::BuildSmsSheetRows(clients);
    // The writer's rows and columns start at 1, so the heading lands in row 1 and the first client
    // in row 2.
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < rows[row].size(); ++col)
            book.writeText(row + 1, col + 1, rows[row][col]);
    QString error;
    if (!book.save(&error))
        TMVars::ShowError(error);
}
