/*
 * Builds the order-line query's SQL fragments and its column rules from values alone. A parameter
 * switch counts as on only when its value is exactly "Y". The rules pair each column with the
 * switch or price right that shows it, and the memo window applies them.
 */
#include "purchasing/InDentMemoQry/InDentMemoQrySql.h"

#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "maint/Conditions/QueryConditions.h"
#include "purchasing/InDentQry/InDentQrySql.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"

namespace purchasing {

namespace {

bool lineSwitch(const QString& value) {
    // An exact match, so "y" or " Y" count as off.
    return value == QLatin1String("Y");
}

} // namespace

QString InDentMemoQryBaseSql() {
    return QStringLiteral("select * from V_aIndent where 1=1");
}

QString InDentMemoServiceFilter() {
    // Compares the first two characters of Material_ID, built through BuildSubstringArgs for the
    // server in use. "FW001" is excluded and "AB001" kept. A NULL Material_ID makes the comparison
    // unknown in SQL, so that line is dropped too.
    return QStringLiteral(" and substring(") +
           TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) + QStringLiteral(")<>'FW' ");
}

QString BuildInDentMemoQryRangeSql(const QString& unit, const QDate& begin, const QDate& end,
                                   bool ownRowsOnly, const QString& operatorName) {
    QueryConditions conditions;
    conditions.addDateRange(QStringLiteral("InDent_Date"), QStringLiteral("开单日期 从"), begin, end, false);
    return BuildQueryWindowSql(InDentMemoQryBaseSql(), unit, conditions.fragments(),
                               BuildOwnRowsLimit(ownRowsOnly, operatorName), InDentMemoServiceFilter());
}

bool InDentLineModifiable(const QString& stateWord, bool hasRows) {
    // The state is compared after trimming. Any other state, including an empty one, allows
    // modifying, as long as there are rows.
    return hasRows && stateWord.trimmed() != indentStateReceipted;
}

QList<BillInColumnRule> InDentMemoGridColumnRules(const TSysParaRecord& para, const PriceRights& rights) {
    // The tax-inclusive price and amount need both the tax switch and right P1. Example: HideInTax
    // "N" with P1 off shows Tax_Rate but hides UnitPrice_Tax and InTax_Amt.
    const bool tax = !lineSwitch(para.HideInTax);
    return {
        {false, "Bar_No", lineSwitch(para.ScanBar)},
        {false, "IsAgentSale", lineSwitch(para.AgentSale)},
        {false, "MidType_Name", lineSwitch(para.FourDir)},
        {false, "Tax_Rate", tax},
        {false, "UnitPrice_Tax", tax && rights.P1},
        {false, "InTax_Amt", tax && rights.P1},
        {false, "Color_Name", !lineSwitch(para.PF7)},
        {false, "Row_Remark", lineSwitch(para.ViewRow_Remark)},
        {false, "Unit_Price", rights.P1},
        {false, "In_Amt", rights.P1},
        {false, "SupplierCom_ID", false},
        {false, "ComUnit_ID", false},
    };
}

QList<BillInColumnRule> InDentMemoFieldRules(const TSysParaRecord& para) {
    // The field rules ignore the price rights, so a field hidden from the grid for lack of P1 can
    // still be used as a condition.
    const bool tax = !lineSwitch(para.HideInTax);
    return {
        {false, "Tax_Rate", tax},
        {false, "UnitPrice_Tax", tax},
        {false, "InTax_Amt", tax},
        {false, "IsAgentSale", lineSwitch(para.AgentSale)},
        {false, "MidType_Name", lineSwitch(para.FourDir)},
        {false, "Color_Name", !lineSwitch(para.PF7)},
        {false, "Row_Remark", lineSwitch(para.ViewRow_Remark)},
    };
}

} // namespace purchasing
