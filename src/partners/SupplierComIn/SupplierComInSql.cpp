/*
 * Turns the supplier entry form's values into SQL text for four statements: the duplicate-name
 * check, the insert on SQL Server, the procedure call on Firebird and the update. Three static
 * lists fix the order of the columns or arguments. Each builder walks its list, puts fixed or
 * variable text where a column needs it, and quotes every other value from the SupplierValues map
 * by column name. A column missing from the map is taken as an empty string, since QMap::value
 * returns a default-constructed value.
 */
#include "partners/SupplierComIn/SupplierComInSql.h"

#include "platform/db/SqlText.h"

#include <QStringList>

namespace partners {

using db::quote;

namespace {

// This list gives both the insert's column list and the order in which its values are built, so
// the two always line up. A column added here is filled from the map unless the insert builder
// gives it its own value.
const QStringList& supplierInsertColumns() {
    static const QStringList columns = {"ComUnit_ID",
                                        "SupplierCom_ID",
                                        "SupplierCom_Name",
                                        "csPay_EndDays",
                                        "S_Abbr",
                                        "linkMan_Name",
                                        "Tel",
                                        "Mobile",
                                        "Post_Addr",
                                        "PostNo",
                                        "E_Mail",
                                        "Fax",
                                        "Chair_Man",
                                        "Provider_Bank",
                                        "Bank_AccNo",
                                        "Fax_No",
                                        "WebAddr",
                                        "Reg_Amt",
                                        "License_No",
                                        "Deal_Item",
                                        "StartCo_Date",
                                        "Input_Man",
                                        "Input_Date",
                                        "Remark",
                                        "S_Seller",
                                        "Supplier_Level",
                                        "Permit_No",
                                        "GSP_No",
                                        "SupplyType_ID",
                                        "Province_ID",
                                        "SupplySelf_ID",
                                        "GSPEnd_Date",
                                        "PermitEnd_Date",
                                        "LicenseEnd_Date",
                                        "Code_Status",
                                        "ImPower_Man",
                                        "ImPower_Date"};
    return columns;
}

// After the command and the unit; "0" and "''" and "'03'" stand as written.
const QStringList& supplierProcedureArguments() {
    // The call is positional, so each entry's place decides which procedure parameter it fills. An
    // entry starting with a quote, or the bare "0", is passed as written; every other entry is a
    // column name looked up in the map.
    static const QStringList arguments = {
        "''",          "SupplierCom_Name", "csPay_EndDays",  "S_Abbr",          "linkMan_Name",
        "Tel",         "Mobile",           "Post_Addr",      "PostNo",          "E_Mail",
        "Fax",         "Chair_Man",        "Provider_Bank",  "Bank_AccNo",      "Fax_No",
        "WebAddr",     "Reg_Amt",          "License_No",     "Deal_Item",       "StartCo_Date",
        "S_Seller",    "Input_Man",        "Input_Date",     "Remark",          "0",
        "'03'",        "Permit_No",        "GSP_No",         "SupplyType_ID",   "Province_ID",
        "''",          "GSPEnd_Date",      "PermitEnd_Date", "LicenseEnd_Date", "ImPower_Man",
        "ImPower_Date"};
    return arguments;
}

// SupplierCom_Name is set ahead of this list by the update builder. SupplierCom_ID, ComUnit_ID,
// Supplier_Level, Input_Man and Input_Date are not in it, so an update never changes them.
const QStringList& supplierUpdateColumns() {
    static const QStringList columns = {
        "csPay_EndDays",  "S_Abbr",          "linkMan_Name",  "Tel",         "Mobile",        "Post_Addr",
        "PostNo",         "E_Mail",          "Fax",           "Chair_Man",   "Provider_Bank", "Bank_AccNo",
        "Fax_No",         "WebAddr",         "Reg_Amt",       "License_No",  "Deal_Item",     "Permit_No",
        "GSP_No",         "StartCo_Date",    "Remark",        "S_Seller",    "Audit_SState",  "GSPEnd_Date",
        "PermitEnd_Date", "LicenseEnd_Date", "SupplyType_ID", "Province_ID", "SupplySelf_ID", "ImPower_Man",
        "ImPower_Date",   "Code_Status"};
    return columns;
}

} // namespace

QString BuildSupplierNameCountSql(const QString& unitId, const QString& name, const QString& supplierId) {
    // With an empty supplierId, unitId is not used at all. Otherwise the supplier itself is left
    // out: for example, supplierId "S1" and name "X" count the unit's suppliers named "X" other
    // than S1.
    if (supplierId.isEmpty())
        return "select count(*) from cSupplierCom where SupplierCom_Name=" + quote(name) + " ";
    return "select count(*) from cSupplierCom where SupplierCom_ID<>" + quote(supplierId) +
           " and ComUnit_ID=" + quote(unitId) + " and SupplierCom_Name=" + quote(name) + " ";
}

QString BuildSupplierInsertBatch(const QString& unitId, const SupplierValues& v, const QString& selfNoSql,
                                 const QString& idSql, const QString& inputDate, const QString& inputMan) {
    QStringList values;
    // Whatever the map holds, the new supplier gets level '03' and status '使用', and the input date
    // and input man come from the arguments.
    for (const QString& column : supplierInsertColumns()) {
        if (column == QLatin1String("ComUnit_ID"))
            values << quote(unitId);
        else if (column == QLatin1String("SupplierCom_ID"))
            values << QStringLiteral("@NewNo");
        else if (column == QLatin1String("SupplySelf_ID"))
            values << QStringLiteral("@SelfNo");
        else if (column == QLatin1String("Supplier_Level"))
            values << QStringLiteral("'03'");
        else if (column == QLatin1String("Code_Status"))
            values << QStringLiteral("'使用'");
        else if (column == QLatin1String("Input_Date"))
            values << quote(inputDate);
        else if (column == QLatin1String("Input_Man"))
            values << quote(inputMan);
        else
            values << quote(v.value(column));
    }
    // selfNoSql and idSql are placed before the insert so that @SelfNo and @NewNo already exist
    // when the values refer to them.
    return selfNoSql + idSql + " insert into cSupplierCom(" + supplierInsertColumns().join(',') +
           ") values(" + values.join(',') + ")";
}

QString BuildSupplierProcedureCall(const QString& unitId, const SupplierValues& v, const QString& inputDate,
                                   const QString& inputMan) {
    // The command 'A' and the quoted unit come ahead of the listed arguments.
    QStringList arguments = {QStringLiteral("'A'"), quote(unitId)};
    for (const QString& argument : supplierProcedureArguments()) {
        // For example, "''" and "'03'" pass through unquoted and "0" goes in bare, while
        // "Input_Date" takes inputDate instead of a map value.
        if (argument.startsWith('\'') || argument == QLatin1String("0"))
            arguments << argument;
        else if (argument == QLatin1String("Input_Date"))
            arguments << quote(inputDate);
        else if (argument == QLatin1String("Input_Man"))
            arguments << quote(inputMan);
        else
            arguments << quote(v.value(argument));
    }
    return " EXECUTE PROCEDURE P_CSUPPLIERCOM(" + arguments.join(", ") + ");";
}

QString BuildSupplierUpdateSql(const QString& unitId, const SupplierValues& v) {
    // The name goes first without a comma so that each listed column can be prefixed with one.
    // Every listed column is written, so a column absent from the map is set from an empty string.
    QString sql = " update cSupplierCom set SupplierCom_Name=" + quote(v.value("SupplierCom_Name"));
    for (const QString& column : supplierUpdateColumns())
        sql += "," + column + " = " + quote(v.value(column)) + " ";
    // The match is on both the supplier id and the unit, so a supplier of another unit with the
    // same id is left alone.
    return sql + " where SupplierCom_ID =" + quote(v.value("SupplierCom_ID")) +
           " and ComUnit_ID=" + quote(unitId) + " ";
}

} // namespace partners
