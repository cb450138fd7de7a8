/*
 * Finds or creates master codes from names typed into a document: clients, suppliers, service
 * items, colours, goods units, typed goods, and the goods classes they hang in. Each Ensure
 * function trims the name and looks the row up with SQL from QuickAddsSql; only when nothing is
 * found does it insert. On SQL Server the insert is one batch that numbers the row, inserts it and
 * hands back the code through TCodeResult. On Firebird it is either a numbering query followed by
 * an insert with the code as a literal, or a stored procedure. A failed statement or a blank new
 * code throws ui::Abort through abortSave, so the calling save stops.
 */
#include "codes/QuickAdds/QuickAdds.h"

#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/PinyinInitials.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "platform/text/Trim.h"
#include "platform/ui/Abort.h"

namespace {

const QString noNumberText = QStringLiteral("执行失败！返回单据号为空");

// Marked noreturn so that madeCode can end on this call without returning a value.
[[noreturn]] void abortSave() {
    throw ui::Abort();
}

// A new code that came back blank: told once, then the caller's save ends.
QString madeCode(const QString& code, bool alreadyTold) {
    // Never hands back an empty code: a blank one warns, unless alreadyTold, and then aborts.
    if (!code.isEmpty())
        return code;
    if (!alreadyTold)
        TMVars::ShowWarning(noNumberText);
    abortSave();
}

// Runs a numbering-and-insert batch; the new code from the given field.
QString runReturningNo(const QString& sql, QString TCodeResultRecord::*field) {
    // Both result fields are cleared first, because the caller reads only one of them; a value
    // left by an earlier batch would otherwise be taken as this batch's new code.
    TCodeResult.crNewNo.clear();
    TCodeResult.crNewNo2.clear();
    // A failed run ends the save here, before the blank-code check.
    if (!TMVars::ExecSQLReturningNo(sql))
        abortSave();
    // Firebird's procedures report a blank number themselves.
    return madeCode(TCodeResult.*field, IsFirebird());
}

void execOrAbort(const QString& sql) {
    if (!TMVars::ExecSQL(sql))
        abortSave();
}

QString unit() {
    return TDBVar::state().CurComUnit_ID;
}

// Inserts a client in the current unit with a fresh id and member card number, stamped with the
// server date and the operator. On SQL Server the numbering statements declare @NewNo and @CardNo
// ahead of the insert in one batch, and the id comes back in crNewNo. On Firebird both are queried
// first and written into the insert as quoted literals.
QString newClient(const QString& clientType, const QString& name, const codes::RepairClientDetails* repair) {
    codes::NewClientRow row;
    row.unitId = unit();
    row.clientType = clientType;
    row.name = name;
    row.abbreviation = TMVars::MakeAbbreviation(name);
    row.inputDate = TMVars::state().ServerDateText;
    row.operatorName = TsOperator.Operator_Name;
    row.repair = repair;
    if (!IsFirebird()) {
        row.idExpression = "@NewNo";
        row.cardExpression = "@CardNo";
        return runReturningNo(TDBVar::NextClientIdSql(clientType, true) +
                                  TDBVar::NextMemberCardNoSql({}, {}) + codes::BuildClientInsertSql(row),
                              &TCodeResultRecord::crNewNo);
    }
    // Passes false because nothing has warned about this id yet, so a blank id is reported and
    // aborts before any row is written.
    const QString id = madeCode(TMVars::QueryScalarText(TDBVar::NextClientIdSql(clientType, false)), false);
    row.idExpression = db::quote(id);
    row.cardExpression = db::quote(TMVars::QueryScalarText(TDBVar::NextMemberCardNoSql({}, {})));
    execOrAbort(codes::BuildClientInsertSql(row));
    return id;
}

// Looked up first; otherwise made by the batch (SQL Server) or the procedure
// that finds or makes the row (Firebird).
QString findOrMake(const QString& lookupSql, const QString& batchSql, const QString& procedureSql) {
    // On Firebird the lookup is skipped: the procedure returns the existing row's code or the new
    // one, in crNewNo.
    if (IsFirebird())
        return runReturningNo(procedureSql, &TCodeResultRecord::crNewNo);
    const QString found = TMVars::QueryScalarText(lookupSql);
    // SQL Server batches here report their code in crNewNo2, not crNewNo.
    return found.isEmpty() ? runReturningNo(batchSql, &TCodeResultRecord::crNewNo2) : found;
}

// An item made in a class that is not there would hang from nothing: a class
// that cannot be made ends the caller's save as any other quick-add does.
void ensureClass(const codes::GoodsClassRows& rows) {
    // The count comes back as text, and only an exact "0" makes the row. The big class is made
    // first because the tiny-class row names it.
    if (TMVars::QueryScalarText(rows.bigCountSql) == QLatin1String("0"))
        execOrAbort(rows.bigInsertSql);
    if (TMVars::QueryScalarText(rows.tinyCountSql) == QLatin1String("0"))
        execOrAbort(rows.tinyInsertSql);
}

} // namespace

namespace TDBVar {

// A blank or whitespace-only name returns empty without touching the database. Otherwise the match
// is by type, trimmed name and current unit, and a plain client (no repair details) is made only
// when none matches.
QString EnsureClientByName(const QString& clientType, const QString& clientName) {
    const QString name = text::trim(clientName);
    if (name.isEmpty())
        return {};
    const QString found = TMVars::QueryScalarText(codes::BuildClientLookupSql(clientType, name, unit()));
    return found.isEmpty() ? newClient(clientType, name, nullptr) : found;
}

QString EnsureRepairClientByName(const QString& clientType, const QString& clientName,
                                 const codes::RepairClientDetails& details) {
    const QString name = text::trim(clientName);
    if (name.isEmpty())
        return {};
    // The lookup sorts rows so that the same car comes first, then rows with no car, then the
    // rest. value() gives empty strings when no row came back.
    const QStringList found =
        TMVars::QueryRow(codes::BuildRepairClientLookupSql(clientType, name, unit(), details.carNumber));
    const QString id = found.value(0);
    const QString car = found.value(1);
    // Example: rows with cars "A1" and none, asked for "B2": the carless row sorts first, is
    // reused and is given "B2". With only the "A1" row, "B2" gets a new client. So does a request
    // with no car, since "A1" differs from the empty car number.
    if (id.isEmpty() || (!car.isEmpty() && car != details.carNumber))
        return newClient(clientType, name, &details);
    if (car.isEmpty() && !details.carNumber.isEmpty())
        execOrAbort(codes::BuildClientCarUpdateSql(details.carNumber, clientType, id, unit()));
    return id;
}

void EnsureSupplierByName(const QString& unitId, const QString& supplierName, QString& supplierId) {
    // Only when SysModel is 1 does anything happen; otherwise supplierId keeps the caller's value.
    if (TSysPara.SysModel != 1)
        return;
    const QString name = text::trim(supplierName);
    if (name.isEmpty()) {
        supplierId.clear();
        return;
    }
    const QString found = TMVars::QueryScalarText(codes::BuildSupplierLookupSql(name, unit()));
    if (!found.isEmpty()) {
        supplierId = found;
        return;
    }
    const QString abbreviation = TMVars::MakeAbbreviation(name);
    const QString& date = TMVars::state().ServerDateText;
    const QString& who = TsOperator.Operator_Name;
    // On SQL Server, NextSupplierIdSql(true) supplies @NewNo for the insert in the same batch, and
    // the id returns in crNewNo.
    if (!IsFirebird()) {
        supplierId =
            runReturningNo(NextSupplierIdSql(true) +
                               codes::BuildSupplierInsertSql(unitId, "@NewNo", name, abbreviation, who, date),
                           &TCodeResultRecord::crNewNo);
        return;
    }
    // On Firebird the id is queried first; a blank one warns and aborts, and the insert gets it as
    // a literal.
    const QString id = madeCode(TMVars::QueryScalarText(NextSupplierIdSql(false)), false);
    execOrAbort(codes::BuildSupplierInsertSql(unitId, db::quote(id), name, abbreviation, who, date));
    supplierId = id;
}

void EnsureServiceItemByName(const QString& serviceName, QString& goodsId) {
    const QString name = text::trim(serviceName);
    if (name.isEmpty())
        return;
    // The class matters only to a new item: a save looking up an existing one
    // pays for one select.
    const QString found = TMVars::QueryScalarText(codes::BuildServiceItemLookupSql(name));
    if (!found.isEmpty()) {
        goodsId = found;
        return;
    }
    // The FW class rows must exist before the insert names class "FW" / "01".
    EnsureServiceGoodsClass();
    const QString abbreviation = TMVars::MakeAbbreviation(name);
    // The procedure's code is read from crNewNo, the batch's from crNewNo2.
    goodsId = IsFirebird() ? runReturningNo(codes::BuildServiceItemProcedureSql(name, abbreviation),
                                            &TCodeResultRecord::crNewNo)
                           : runReturningNo(codes::BuildServiceItemBatchSql(name, abbreviation),
                                            &TCodeResultRecord::crNewNo2);
}

void EnsureColorByName(const QString& colorName, QString& colorId) {
    const QString name = text::trim(colorName);
    if (name.isEmpty()) {
        colorId = QStringLiteral("0");
        return;
    }
    // When PF7 is "Y" no lookup runs and colorId keeps the caller's value.
    if (TSysPara.PF7 != QLatin1String("Y"))
        colorId = findOrMake(codes::BuildColorLookupSql(name), codes::BuildColorBatchSql(name),
                             codes::BuildColorProcedureSql(name));
    // On both paths a blank result becomes "0", so the caller never gets a blank colour id.
    if (text::trim(colorId).isEmpty())
        colorId = QStringLiteral("0");
}

void EnsureGoodsUnitByName(const QString& unitName, QString& unitId) {
    const QString name = text::trim(unitName);
    if (name.isEmpty())
        return;
    unitId = findOrMake(codes::BuildGoodsUnitLookupSql(name), codes::BuildGoodsUnitBatchSql(name),
                        codes::BuildGoodsUnitProcedureSql(name));
}

void EnsureGoodsByName(QList<TypedGoodsLine>& lines, codes::TypedGoodsPrice price,
                       QStringList* deferredUpdates) {
    // Class "50" is ensured before any line, even when every line is then skipped.
    EnsureQuickGoodsClass(QStringLiteral("50"));
    for (TypedGoodsLine& line : lines) {
        codes::TypedGoods goods;
        goods.name = line.name.trimmed();
        if (goods.name.isEmpty())
            continue;
        const QString id = line.id.trimmed();
        // A line whose id already names goods of exactly this trimmed name keeps that id, and
        // nothing is looked up or updated for it.
        if (!id.isEmpty() && TMVars::QueryScalarText(codes::BuildGoodsNameSql(id)) == goods.name)
            continue;
        goods.pattern = line.pattern.trimmed();
        goods.maker = line.maker.trimmed();
        const QString found = TMVars::QueryScalarText(codes::BuildTypedGoodsLookupSql(goods));
        // Colour and unit are resolved on both paths, since both the update and the insert write
        // them, so either may be created even when the goods exist.
        EnsureColorByName(line.colorName, goods.colorId);
        EnsureGoodsUnitByName(line.unitName, goods.unitId);
        // A blank price is written as "0".
        goods.price = line.price.trimmed().isEmpty() ? QStringLiteral("0") : line.price.trimmed();
        if (!found.isEmpty()) {
            line.id = found;
            const QString update = codes::BuildTypedGoodsUpdateSql(goods, found, price);
            // Deferred updates are only collected here; creations below run at once even with
            // deferredUpdates.
            if (deferredUpdates)
                deferredUpdates->append(update);
            else
                execOrAbort(update);
            continue;
        }
        goods.abbreviation = TMVars::MakeAbbreviation(goods.name);
        // Firebird's procedure reports the code in crNewNo, the SQL Server batch in crNewNo2.
        line.id = runReturningNo(codes::BuildTypedGoodsInsertSql(goods, price),
                                 IsFirebird() ? &TCodeResultRecord::crNewNo : &TCodeResultRecord::crNewNo2);
    }
}

void EnsureQuickGoodsClass(const QString& classCode) {
    // Any code other than "50" ensures the service class.
    if (classCode == QLatin1String("50"))
        ensureClass(codes::QuickGoodsClassRows());
    else
        EnsureServiceGoodsClass();
}

void EnsureServiceGoodsClass() {
    ensureClass(codes::ServiceGoodsClassRows());
}

} // namespace TDBVar
