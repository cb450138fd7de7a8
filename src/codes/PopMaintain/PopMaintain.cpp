/*
 * Carries out the code popup's add, edit and delete commands on the row under the cursor.
 * MaintainCode picks a MaintainRow from a static table by table mode and, for clients and
 * suppliers, by whether the row's level marks a company unit. It then checks the row's right, edit
 * guard, delete restrictions and in-use tests, refusing with KeepList at the first failure. The
 * row's editor runs with the key and the fragment from BuildMaintainWhere. A confirmed delete then
 * runs DeleteClient or BuildMaintainDeleteSql, and the list is relocated. registerPopupMaintenance
 * installs MaintainCode as the popup's hook.
 */
#include "codes/PopMaintain/PopMaintain.h"

#include "codes/ClientDelete/ClientDelete.h"
#include "codes/CodeIn/CodeInOpeners.h"
#include "codes/Guards/Guards.h"
#include "codes/Openers/Openers.h"
#include "codes/PopCode/PopCode.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/ui/MessagePort.h"

using db::quote;

namespace {

using codes::DeleteGuard;
using codes::EditGuard;
using codes::MaintainCall;
using codes::RowFilter;

// One adapter is instantiated per code-table opener at compile time; only the command and key
// reach the opener, not the where fragment or level.
template <void (*Open)(QChar, const QString&)> void codeEditor(const MaintainCall& call) {
    Open(call.command, call.key);
}

void goodsEditor(const MaintainCall& call) {
    // A key beginning with FW opens the goods editor in F mode; every other key opens it in M
    // mode.
    TDBVar::EditGoodsRecord(call.command, call.where,
                            call.key.startsWith(QLatin1String("FW")) ? QLatin1Char('F') : QLatin1Char('M'));
}

void supplierEditor(const MaintainCall& call) {
    TDBVar::EditSupplierRecord(call.command, call.where, call.rowLevel);
}

void clientEditor(const MaintainCall& call) {
    TDBVar::EditClientRecord(call.command, call.where, call.rowLevel);
}

void stuffEditor(const MaintainCall& call) {
    TDBVar::EditStuffRecord(call.command, call.key);
}

void goodsGroupEditor(const MaintainCall& call) {
    // The group editor is skipped for deletes, which go straight on to confirmation and the delete
    // statement.
    if (call.command != QLatin1Char('D'))
        TDBVar::EditGoodsGroupRecord(call.command, call.where);
}

const QString noRight = QStringLiteral("权限不够，请与超级管理员联系！");

// Level 02 or 04 marks a partner that is a company unit, which selects the unit-partner row of the
// table.
bool isUnitLevel(const QString& level) {
    return level == QLatin1String("02") || level == QLatin1String("04");
}

// The field of the row that tells partners that are company units.
QString levelField(const QString& table) {
    if (table == QLatin1String("aClient"))
        return QStringLiteral("ClientType_ID");
    if (table == QLatin1String("cSupplierCom"))
        return QStringLiteral("Supplier_Level");
    return {};
}

bool editAllowed(const codes::MaintainRow& row, QChar command, const QString& key) {
    switch (row.editGuard) {
    case EditGuard::None:
        return true;
    case EditGuard::CanEditCodeOnDelete:
        // Under CanEditCodeOnDelete only a delete is checked; adds and edits pass.
        return command != QLatin1Char('D') || TDBVar::CanEditCode(QString::fromLatin1(row.table), key);
    case EditGuard::CanEditCode:
        return TDBVar::CanEditCode(QString::fromLatin1(row.table), key);
    case EditGuard::CanEditClient:
        return TDBVar::CanEditClient(key, QString());
    }
    // Reached only for a value outside the enum, which is allowed.
    return true;
}

bool inUse(const codes::MaintainRow& row, const QString& key, const QString& name,
           const QString& unitFilter) {
    const QString table = QString::fromLatin1(row.table);
    switch (row.deleteGuard) {
    // Rows with no delete guard, such as staff and goods groups, never count as in use.
    case DeleteGuard::None:
        return false;
    case DeleteGuard::Goods:
        return TDBVar::IsGoodsInUse(key, QString());
    case DeleteGuard::Supplier:
        // Suppliers, clients and stores are tested within the current unit through unitFilter; the
        // other guards pass an empty filter or none.
        return TDBVar::IsSupplierInUse(key, unitFilter);
    case DeleteGuard::Client:
        return TDBVar::IsClientInUse(key, unitFilter);
    case DeleteGuard::CompanyUnit:
        return TDBVar::IsCompanyUnitInUse(key, QString());
    case DeleteGuard::StorePos:
        return TDBVar::IsStorePosInUse(key, unitFilter);
    case DeleteGuard::EarnType:
        return TDBVar::IsEarnTypeInUse(key, QString());
    case DeleteGuard::PayType:
        return TDBVar::IsPayTypeInUse(key, QString());
    case DeleteGuard::CodeKey:
        return TDBVar::IsCodeInUse(table, key);
    case DeleteGuard::CodeName:
        // CodeName rows test whether the row's name is in use, not its key.
        return TDBVar::IsCodeInUse(table, name);
    }
    return false;
}

// The owning windows' own refusals: restriction XV for code tables and
// stores, XY for goods, and a client card that holds money.
bool deleteAllowed(const codes::MaintainRow& row, const QString& key, const QString& unitId) {
    // Here a true CheckRight on XV (any code-table row) or XY (goods) means the restriction holds,
    // and the delete is refused with the no-right message.
    const bool restricted =
        (row.codeTable && TDBVar::CheckRight(QStringLiteral("XV"))) ||
        (row.deleteGuard == DeleteGuard::Goods && TDBVar::CheckRight(QStringLiteral("XY")));
    if (restricted) {
        TMVars::ShowInfo(noRight);
        return false;
    }
    // Client rows must also pass CanDeleteClientCard for the current unit; every other row is
    // allowed once past the restriction.
    if (row.deleteGuard == DeleteGuard::Client)
        return TDBVar::CanDeleteClientCard(key, unitId);
    return true;
}

} // namespace

namespace codes {

const QList<MaintainRow>& MaintainRows() {
    using E = EditGuard;
    using D = DeleteGuard;
    using F = RowFilter;
    // The table is built once on first call and never changed, so the row pointers FindMaintainRow
    // returns stay valid for the rest of the run.
    static const QList<MaintainRow> rows = {
        {"aMaterial", false, "A4", "Material_ID", E::None, D::Goods, "", F::Key, false, goodsEditor},
        {"cSupplierCom", false, "BB", "SupplierCom_ID", E::None, D::Supplier, "", F::KeyAndUnit, false,
         supplierEditor},
        {"cSupplierCom", true, "BB", "SupplierCom_ID", E::None, D::CompanyUnit, "", F::CompanyUnit, false,
         supplierEditor},
        {"aClient", false, "BA", "Client_ID", E::CanEditClient, D::Client, "", F::KeyAndUnit, false,
         clientEditor},
        {"aClient", true, "BA", "Client_ID", E::None, D::CompanyUnit, "", F::CompanyUnit, false,
         clientEditor},
        {"aStorePos", false, "A5", "StorePos_ID", E::CanEditCode, D::StorePos, "", F::KeyAndUnit, true,
         codeEditor<TDBVar::OpenStorePosEditor>},
        {"aStuff", false, "EE", "Stuff_ID", E::None, D::None, "", F::Key, false, stuffEditor},
        {"cEarnType", false, "AV", "EarnType_ID", E::CanEditCode, D::EarnType, "", F::Key, true,
         codeEditor<TDBVar::OpenEarnTypeEditor>},
        {"cPayType", false, "AW", "PayType_ID", E::CanEditCode, D::PayType, "", F::Key, true,
         codeEditor<TDBVar::OpenPayTypeEditor>},
        {"cClientType", false, "A6", "ClientType_ID", E::CanEditCodeOnDelete, D::CodeKey, "", F::Key, true,
         codeEditor<TDBVar::OpenClientTypeEditor>},
        {"cMaterialUnit", false, "A3", "MaterialUnit_ID", E::None, D::CodeKey, "", F::Key, true,
         codeEditor<TDBVar::OpenGoodsUnitEditor>},
        {"cColor", false, "AU", "Color_ID", E::None, D::CodeKey, "", F::Key, true,
         codeEditor<TDBVar::OpenColorEditor>},
        {"cReagentType", false, "V5", "ReagentType_ID", E::None, D::CodeKey, "", F::Key, true,
         codeEditor<TDBVar::OpenReagentTypeEditor>},
        {"cMateKind", false, "WX", "MateKind_ID", E::None, D::CodeName, "MateKind_Name", F::Key, true,
         codeEditor<TDBVar::OpenMateKindEditor>},
        {"cSelfDefKind", false, "WY", "SelfDefKind_ID", E::None, D::CodeName, "SelfDefKind_Name", F::Key,
         true, codeEditor<TDBVar::OpenSelfDefKindEditor>},
        {"cMediKind", false, "WZ", "MediKind_ID", E::None, D::CodeName, "MediKind_Name", F::Key, true,
         codeEditor<TDBVar::OpenMediKindEditor>},
        {"cAmtMode", false, "AP", "AmtMode_ID", E::CanEditCode, D::CodeKey, "", F::Key, true,
         codeEditor<TDBVar::OpenAmtModeEditor>},
        {"cTrafficMode", false, "V4", "TrafficMode_ID", E::None, D::CodeKey, "", F::Key, true,
         codeEditor<TDBVar::OpenTrafficModeEditor>},
        {"coBizType", false, "V6", "oBizType_ID", E::CanEditCode, D::CodeKey, "", F::Key, true,
         codeEditor<TDBVar::OpenBizTypeEditor>},
        {"cCardType", false, "V1", "CardType_ID", E::None, D::CodeKey, "", F::Key, true,
         codeEditor<TDBVar::OpenCardTypeEditor>},
        {"cBalanceMode", false, "W4", "BalanceMode_ID", E::None, D::CodeKey, "", F::Key, true,
         codeEditor<TDBVar::OpenBalanceModeEditor>},
        {"cSupplyType", false, "VA", "SupplyType_ID", E::None, D::CodeKey, "", F::Key, true,
         codeEditor<TDBVar::OpenSupplyTypeEditor>},
        {"cFixMode", false, "V4", "FixMode_ID", E::None, D::CodeKey, "", F::Key, true,
         codeEditor<TDBVar::OpenFixModeEditor>},
        {"aMateGroup", false, "XI", "MateGroup_Name", E::None, D::None, "", F::Key, false, goodsGroupEditor},
    };
    return rows;
}

const MaintainRow* FindMaintainRow(const QString& table, const QString& partnerLevel) {
    // Only aClient and cSupplierCom have a level field, so any other table is looked up as a
    // non-unit row. For example, a client at level 02 finds the aClient row whose unit-partner
    // flag is set, and an empty level finds the plain one.
    const bool unitPartner = !levelField(table).isEmpty() && isUnitLevel(partnerLevel);
    for (const MaintainRow& row : MaintainRows()) {
        // The first row matching both the table and the flag wins; a table without a match returns
        // null.
        if (table == QLatin1String(row.table) && row.unitPartner == unitPartner)
            return &row;
    }
    return nullptr;
}

QString BuildMaintainWhere(const MaintainRow& row, const QString& key, const QString& unitId) {
    switch (row.filter) {
    case RowFilter::CompanyUnit:
        // A company-unit row is picked by ComUnit_ID equal to the key itself, not by the current
        // unit.
        return " and ComUnit_ID=" + quote(key) + " ";
    case RowFilter::KeyAndUnit:
        // For example, key C01 under unit U1 gives " and Client_ID=<C01 quoted>  and
        // ComUnit_ID=<U1 quoted> ".
        return " and " + QString::fromLatin1(row.keyField) + "=" + quote(key) + " " +
               " and ComUnit_ID=" + quote(unitId) + " ";
    case RowFilter::Key:
        break;
    }
    return " and " + QString::fromLatin1(row.keyField) + "=" + quote(key) + " ";
}

QString BuildMaintainDeleteSql(const MaintainRow& row, const QString& key, const QString& where,
                               const QString& unitId) {
    const QString t = TSQLLang.StmtSeparator;
    const QString unit = " and ComUnit_ID=" + quote(unitId) + " ";
    // A company unit is deleted from cComUnit and from both partner tables in one separator-joined
    // batch, with each partner delete limited to the current unit; the where argument is not used
    // on this path.
    if (row.unitPartner)
        return "delete from cComUnit where ComUnit_ID=" + quote(key) + " " + t +
               " delete from aClient where 1=1 and Client_ID=" + quote(key) + " " + unit + t +
               " delete from cSupplierCom where 1=1 and SupplierCom_ID=" + quote(key) + " " + unit + t;
    if (row.deleteGuard == DeleteGuard::Client)
        return ClientDeleteSql(key, unitId);
    const QString sql = "delete from " + QString::fromLatin1(row.table) + " where 1=1 " + where;
    // Goods keyed with FW also lose their aAuditor rows, in the same batch after the goods delete.
    if (row.deleteGuard == DeleteGuard::Goods && key.startsWith(QLatin1String("FW")))
        return sql + t + " delete from aAuditor where Material_ID =" + quote(key) + " " + t;
    return sql;
}

void MaintainCode(TPopCode_F& form, QChar command) {
    const QString table = form.tableMode();
    const QString unitId = TDBVar::state().CurComUnit_ID;
    const QString unitFilter = " and ComUnit_ID=" + quote(unitId) + " ";
    // rows is false when the query is missing, closed or empty. Then no key or level is read, so
    // edit and delete are refused below while add goes on with an empty key.
    const bool rows = form.Query && form.Query->isOpen() && form.Query->recordCount() > 0;
    const QString level =
        rows && !levelField(table).isEmpty() ? form.currentText(levelField(table)) : QString();
    const MaintainRow* row = FindMaintainRow(table, level);
    if (!row)
        return; // the list is only re-opened
    // The row's own right code is checked before any guard; a failure keeps the list as shown.
    if (!TDBVar::CheckRight(QString::fromLatin1(row->right))) {
        form.KeepList();
        return;
    }
    const QString keyField = QString::fromLatin1(row->keyField);
    QString key = rows ? form.currentText(keyField) : QString();
    const bool remove = command == QLatin1Char('D');
    // Edit and delete need a current row and must pass the edit guard; add skips both.
    if (command == QLatin1Char('E') || remove) {
        if (!rows || !editAllowed(*row, command, key)) {
            form.KeepList();
            return;
        }
    }
    if (remove) {
        // The name is read only for rows that declare a name field, which the CodeName guard
        // tests.
        const QString name =
            *row->nameField ? form.currentText(QString::fromLatin1(row->nameField)) : QString();
        // deleteAllowed runs first and reports its own refusal; the in-use tests run only when it
        // passes.
        if (!deleteAllowed(*row, key, unitId) || inUse(*row, key, name, unitFilter)) {
            form.KeepList();
            return;
        }
    }

    const QString where = BuildMaintainWhere(*row, key, unitId);
    // An editor's own popups clear the shared table mode when they close.
    const QString savedTable = TCodeResult.crTable;
    // The editor runs for deletes too, before the confirmation below, and is given the level read
    // from the current row.
    row->editor(MaintainCall{command, key, where, level});
    TCodeResult.crTable = savedTable;

    if (remove) {
        // Declining keeps the list, even though the editor has already run by then.
        if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) != ui::AnswerYes) {
            form.KeepList();
            return;
        }
        if (row->deleteGuard == DeleteGuard::Client)
            TDBVar::DeleteClient(key, unitId);
        else
            TMVars::ExecSQL(BuildMaintainDeleteSql(*row, key, where, unitId));
        // After a delete the list moves to the next row's key when there is one; otherwise it
        // relocates to the deleted key.
        const QString next = form.nextRowText(keyField);
        if (!next.isEmpty())
            key = next;
    }
    // An add relocates with no field or key; edit and delete relocate to the key field and key.
    if (command == QLatin1Char('A'))
        form.RelocateTo(QString(), QString());
    else
        form.RelocateTo(keyField, key);
}

} // namespace codes

void registerPopupMaintenance() {
    // Until this runs, the popup's maintenance commands do not reach MaintainCode.
    TPopCode_F::Maintain = codes::MaintainCode;
}
