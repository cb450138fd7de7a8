/*
 * Builds the purchase-order query's SQL text and rules from plain values: the order list and line
 * statements over V_aInDent, the date-range query, a delete request guarded by a use count, the
 * commands an order's state allows, and the columns the system parameters and price right hide.
 * Only the delete request's check touches the database, and it does so when the save machinery
 * calls it.
 */
#include "purchasing/InDentQry/InDentQrySql.h"

#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "maint/Conditions/QueryConditions.h"
#include "platform/db/SqlText.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"

namespace purchasing {

namespace {

// No trimming is done, so a parameter stored as "Y " reads as off here.
bool indentSwitch(const QString& value) {
    return value == QLatin1String("Y");
}

} // namespace

// Each designed line ends with its line break.
QString InDentQryBaseSql() {
    // RowNo=1 gives one row per order, and distinct folds any repeats of that row.
    return QStringLiteral(" select distinct Indent_State,InDent_No,Self_No,Indent_Date,\n"
                          "Deliver_Date,Deliver_Addr,\n"
                          " SupplierCom_Name,Should_Amt,Tax_Rate,ShouldTax_Amt,Handle_Man\n"
                          " ,Input_Man,Input_Date,Remark,SupplierCom_ID\n"
                          " from V_aInDent where RowNo=1\n");
}

QString InDentQryLineBaseSql() {
    return QStringLiteral(
        " select RowNo,MaterialBigType_Name,MaterialTinyType_Name,Material_ID,Material_Name,"
        "MaterialUnit_Name,\n"
        " Unit_Price,In_Num,In_Amt,Material_Pattern,Tax_Rate,\n"
        " UnitPrice_Tax,InTax_Amt,Color_Name,Create_Addr,StorePos_Name,\n"
        " Bar_No,Row_Remark,MidType_Name,IsAgentSale,InI_Num,Odd_Num\n"
        " from V_aInDent where 1=1\n");
}

QString BuildInDentLinesSql(const QString& lineBaseSql, const QString& indentNo, const QString& unit) {
    // Both values go through db::quote, and the trailing space lets a caller append further
    // conditions.
    return lineBaseSql + " and InDent_No=" + db::quote(indentNo) + " and ComUnit_ID = " + db::quote(unit) +
           " ";
}

QString BuildInDentQryRangeSql(const QString& unit, const QDate& begin, const QDate& end, bool ownRowsOnly,
                               const QString& operatorName) {
    QueryConditions conditions;
    // Only the order date is constrained here; the unit and the operator's own-rows limit go to
    // BuildQueryWindowSql as separate arguments, with an empty extra clause.
    conditions.addDateRange(QStringLiteral("InDent_Date"), QStringLiteral("开单日期 从"), begin, end, false);
    return BuildQueryWindowSql(InDentQryBaseSql(), unit, conditions.fragments(),
                               BuildOwnRowsLimit(ownRowsOnly, operatorName), QString());
}

QString InDentPrintBaseSql() {
    return QStringLiteral(" select * from V_aInDent where 1=1 ");
}

QString BuildInDentUseCountSql(const QString& indentNo, const QString& unit) {
    return "select count(*) from aAuditor where InDent_No=" + db::quote(indentNo) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

QString BuildInDentDeleteSql(const QString& indentNo, const QString& unit) {
    return " delete from aIndent where InDent_No =" + db::quote(indentNo) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

TDBVar::BillSaveRequest BuildInDentDeleteRequest(const QString& indentNo, const QString& unit) {
    TDBVar::BillSaveRequest request;
    request.unitId = unit;
    // The save's number is the order's own: nothing is numbered.
    request.modifyNumber = indentNo;
    // The callback ignores the number the save hands it and always returns the single delete for
    // this order and unit.
    request.statements = [indentNo, unit](const QString&) {
        return QStringList{BuildInDentDeleteSql(indentNo, unit)};
    };
    // Any count other than "0" refuses the delete with indentUsedText, and so does an empty
    // result.
    request.check = [indentNo, unit](const QString&) {
        if (TMVars::QueryScalarText(BuildInDentUseCountSql(indentNo, unit)) == QLatin1String("0"))
            return TDBVar::BillSaveRefusal{};
        return TDBVar::BillSaveRefusal(indentUsedText);
    };
    return request;
}

InDentCommandStates InDentCommandsByState(const QString& stateWord, bool hasLines) {
    const QString state = stateWord.trimmed();
    const bool open = state == indentStateOpen;
    // Example: an open order with no lines gives {false, true, true, true}; a part-received one
    // with lines gives {true, true, false, false}; a receipted one can never be modified.
    return {hasLines && state != indentStateReceipted, open || state == indentStatePart, open, open};
}

QList<BillInColumnRule> InDentGridColumnRules(const TSysParaRecord& para, const PriceRights& rights) {
    // tax is on unless HideInTax is "Y", and the tax-inclusive price and amount columns also need
    // the P1 right; Color_Name follows PF7 inverted.
    const bool tax = !indentSwitch(para.HideInTax);
    return {
        {true, "Bar_No", indentSwitch(para.ScanBar)},
        {true, "Tax_Rate", tax},
        {true, "UnitPrice_Tax", tax && rights.P1},
        {true, "InTax_Amt", tax && rights.P1},
        {true, "IsAgentSale", indentSwitch(para.AgentSale)},
        {true, "MidType_Name", indentSwitch(para.FourDir)},
        {true, "Color_Name", !indentSwitch(para.PF7)},
        {true, "Row_Remark", indentSwitch(para.ViewRow_Remark)},
        {true, "Create_Addr", indentSwitch(para.ViewCreate_Addr)},
        {true, "Unit_Price", rights.P1},
        {true, "In_Amt", rights.P1},
        {false, "Should_Amt", rights.P1},
        {false, "SupplierCom_ID", false},
    };
}

QList<BillInColumnRule> InDentFieldRules(const TSysParaRecord& para) {
    // The same tax switch as the grid rules, but here the tax-inclusive fields ignore the P1
    // right.
    const bool tax = !indentSwitch(para.HideInTax);
    return {{true, "Tax_Rate", tax}, {true, "UnitPrice_Tax", tax}, {true, "InTax_Amt", tax}};
}

} // namespace purchasing
