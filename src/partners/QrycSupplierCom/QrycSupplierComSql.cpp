/*
 * Holds the table of supplier list uses, each with a caption, an instance name and a due-date
 * column. It also builds the list's select, the level exclusion and the update and delete
 * statements on cSupplierCom. Every value is put in with db::quote, and each change is limited to
 * one supplier of one unit.
 */
#include "partners/QrycSupplierCom/QrycSupplierComSql.h"

#include "platform/db/SqlText.h"

namespace partners {

using db::quote;

// The first entry is the plain query with no due column, and both lookups fall back to it. The
// table is built once, on the first call.
const QList<SupplierListUse>& SupplierListUses() {
    static const QList<SupplierListUse> uses = {
        {"供应商查询", "QrycSupplierCom_F", ""},
        {"供应商营业执照到期预警", "QrySupplyCertWarn_F", "LicenseEnd_Date"},
        {"供应商经营许可证到期预警", "QrySupplyPermitWarn_F", "PermitEnd_Date"},
        {"供应商GSP/GMP证到期预警", "QrySupplyGSPWarn_F", "GSPEnd_Date"},
        {"供应商授权委托书到期预警", "QrySupplyImpowerWarn_F", "ImPower_Date"},
    };
    return uses;
}

// Matches the caption exactly; an unknown caption gives the plain query.
const SupplierListUse& SupplierListUseOf(const QString& caption) {
    for (const SupplierListUse& use : SupplierListUses()) {
        if (use.caption == caption)
            return use;
    }
    return SupplierListUses().first();
}

// Matches the instance name ignoring case, so qrysupplycertwarn_f finds the licence reminder; an
// unknown name gives the plain query.
const SupplierListUse& SupplierListUseOfInstance(const QString& instance) {
    for (const SupplierListUse& use : SupplierListUses()) {
        if (use.instance.compare(instance, Qt::CaseInsensitive) == 0)
            return use;
    }
    return SupplierListUses().first();
}

QString SupplierListBaseSql() {
    return QStringLiteral(" select * from V_cSupplierCom where 1=1 ");
}

// Leaves out suppliers whose Supplier_Level is '00', '02' or '04'.
QString SupplierListUnitExclusion() {
    return QStringLiteral(" and Supplier_Level<>'00' and Supplier_Level<>'02' and Supplier_Level<>'04' ");
}

QString BuildSupplierCodeStatusSql(const QString& supplierId, const QString& unitId, const QString& status) {
    return " update cSupplierCom set Code_Status = " + quote(status) +
           " where SupplierCom_ID=" + quote(supplierId) + " " + " and ComUnit_ID=" + quote(unitId) + " ";
}

QString BuildSupplierAbbreviationSql(const QString& supplierId, const QString& unitId,
                                     const QString& abbreviation) {
    return " update cSupplierCom set S_Abbr=" + quote(abbreviation) +
           " where SupplierCom_ID=" + quote(supplierId) + " and ComUnit_ID=" + quote(unitId) + " ";
}

QString BuildSupplierDeleteSql(const QString& supplierId, const QString& unitId) {
    return " delete from cSupplierCom  where SupplierCom_ID =" + quote(supplierId) +
           " and ComUnit_ID=" + quote(unitId) + " ";
}

} // namespace partners
