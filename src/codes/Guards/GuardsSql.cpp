/*
 * Builds the SQL text behind the deletion and edit guards. GuardTests supplies the ordered count
 * tests of each guard, and BuildUseCountSql turns one test into a statement. The code tables are
 * covered by two lookups: one for built-in codes and one for the columns that reference a code.
 * BuildGoodsFreePredicate folds the goods tests into one predicate, which BuildDeleteFreeGoodsSql
 * reuses for its batch. Product kind is read from TSysPara at each call, so the kind-dependent
 * results follow its current value.
 */
#include "codes/Guards/GuardsSql.h"

#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

#include <QMap>

namespace codes {

namespace {

// Yields " and substring(<args>)<comparison>'FW' ", where the args come from BuildSubstringArgs on
// Material_ID with 1 and 2. The leading " and " lets it follow the key's comparison directly.
QString serviceTail(const char* comparison) {
    return " and substring(" + TDBVar::BuildSubstringArgs("Material_ID", 1, 2) + ")" + comparison + "'FW' ";
}

} // namespace

QList<UseTest> GuardTests(Guard guard) {
    switch (guard) {
    case Guard::StorePos:
        return {{"aAuditor", "StorePos_ID", "此仓库已被入库表使用，不能删除！"},
                {"aOutMemo", "OStorePos_ID", "此仓库已被出库表使用，不能删除！"}};
    case Guard::Supplier:
        return {{"aAuditor", "Supplier_Com", "此供应商已被入库表使用，不能删除！"},
                {"aIndent", "SupplierCom_ID", "此供应商已被采购表使用，不能删除！"}};
    // The last client test matches the client id against aAuditor.ComUnit_ID, not a client column.
    // Its withExtra false drops the caller's condition from that count.
    case Guard::Client:
        return {{"aOutMemo", "Client_ID2", "此客户已被出库表使用，不能删除！"},
                {"aPact", "Client_ID2", "此客户已被合同表使用，不能删除！"},
                {"aHold", "Client_ID2", "此客户已被预留表使用，不能删除！"},
                {"aOutPrice", "Client_ID2", "此客户已被报价表使用，不能删除！"},
                {"aAuditor", "ComUnit_ID", "此客户已被入库表使用，不能删除！", {}, false}};
    case Guard::CompanyUnit:
        return {{"aAuditor", "ComUnit_ID", "此单位已被入库表使用，不能删除！"},
                {"aOutMemo", "ComUnit_ID", "此单位已被出库表使用，不能删除！"},
                {"aIndent", "ComUnit_ID", "此单位已被采购表使用，不能删除！"},
                {"aOutPrice", "ComUnit_ID", "此单位已被报价表使用，不能删除！"},
                {"aPact", "ComUnit_ID", "此单位已被合同表使用，不能删除！"}};
    // Stock-in rows count only for ids whose substring is not 'FW'. Repair items count only for
    // ids whose substring is 'FW', and only under product kind '4'. Each goods id therefore meets
    // at most one of these two tests.
    case Guard::Goods:
        return {{"aAuditor", "Material_ID", "此代码已被入库表使用，不能删除！", serviceTail("<>")},
                {"aOutMemo", "Material_ID", "此代码已被出库表使用，不能删除！"},
                {"aIndent", "Material_ID", "此代码已被采购表使用，不能删除！"},
                {"aOutPrice", "Material_ID", "此代码已被报价表使用，不能删除！"},
                {"bCarSubFix", "Material_ID", "此代码已被报修表使用，不能删除！", serviceTail("="), true,
                 QLatin1Char('4')}};
    case Guard::EarnType:
        return {{"aShouldGet", "EarnType_ID", "此收入类型已被收入表使用，不能删除！"}};
    case Guard::PayType:
        return {{"aSupplierPay", "PayType_ID", "此支出类型已被支出表使用，不能删除！"}};
    }
    return {};
}

// Example: the goods stock-in test with key A1 first gives "...where Material_ID=<quoted A1> ".
// The tail brings its own leading space, so chopped(1) removes the base's trailing one, leaving
// "...=<quoted A1> and substring(...)<>'FW' ". The caller's extra follows only when withExtra is
// set.
QString BuildUseCountSql(const UseTest& test, const QString& key, const QString& extra) {
    QString sql = "select count(*) from " + test.table + " where " + test.column + "=" + db::quote(key) + " ";
    if (!test.tail.isEmpty())
        sql = sql.chopped(1) + test.tail;
    return sql + (test.withExtra ? extra : QString());
}

// The table name is trimmed and upper-cased, so " cpaytype" finds CPAYTYPE. An unknown table gets
// the empty list QMap::value returns.
QStringList BuiltInCodes(const QString& table) {
    static const QMap<QString, QStringList> codes = {
        {"CCLIENTTYPE", {"00", "01", "02", "03", "04"}},
        {"CEARNTYPE", {"0", "1", "2", "3", "4", "5"}},
        {"CPAYTYPE", {"0", "1", "2", "3", "4", "5"}},
        {"CAMTMODE", {"-1", "0", "1", "2", "5"}},
        {"COBIZTYPE", {"1", "2"}},
        {"V_ASTOREPOS", {"-1"}},
        {"ASTOREPOS", {"-1"}},
    };
    return codes.value(table.trimmed().toUpper());
}

QStringList CodeUseColumns(const QString& table) {
    static const QMap<QString, QStringList> uses = {
        {"CSUPPLYTYPE", {"cSupplierCom.SupplyType_ID"}},
        {"CMATERIALUNIT", {"aMaterial.Material_Unit"}},
        {"CCOLOR", {"aMaterial.Color_ID"}},
        {"CREAGENTTYPE", {"aMaterial.ReagentType_ID"}},
        {"CMATEKIND", {"aMaterial.MateKind_Name"}},
        {"CSELFDEFKIND", {"aMaterial.SelfDefKind_Name"}},
        {"CMEDIKIND", {"aMaterial.MediKind_Name"}},
        {"CAMTMODE", {"aAuditor.AmtMode_ID", "aOutMemo.AmtMode_ID"}},
        {"CTRAFFICMODE", {"aOutMemo.TrafficMode_ID"}},
        {"COBIZTYPE", {"aOutMemo.oBizType_ID"}},
        {"CCARDTYPE", {"aClient.CardType_ID"}},
        {"CBALANCEMODE", {"aClient.BalanceMode_ID"}},
        {"CCLIENTTYPE", {"aClient.ClientType_ID", "aOutMemo.ClientType_ID"}},
    };
    const QString key = table.trimmed().toUpper();
    // CFIXMODE is only counted in bCarFix under product kind '4'. For any other kind the empty
    // list means its codes are never in use.
    if (key == QLatin1String("CFIXMODE"))
        return TSysPara.ProductKind == QLatin1Char('4') ? QStringList{"bCarFix.FixMode_ID"} : QStringList{};
    return uses.value(key);
}

// section splits at the first dot. "aClient.CardType_ID" gives table aClient and column
// CardType_ID; anything after a second dot stays in the column.
QString BuildCodeUseCountSql(const QString& tableDotColumn, const QString& key) {
    const QString table = tableDotColumn.section('.', 0, 0);
    const QString column = tableDotColumn.section('.', 1);
    return "select count(*) from " + table + " where " + column + "=" + db::quote(key) + " ";
}

QString BuildOwnClientCountSql(const QString& column, const QString& operatorName, const QString& clientId,
                               const QString& unitId, const QString& extra) {
    return "select count(*) from aClient where " + column + "=" + db::quote(operatorName) +
           " and Client_ID=" + db::quote(clientId) + "  and ComUnit_ID=" + db::quote(unitId) + "  " + extra;
}

QString BuildGoodsFreePredicate() {
    // Produces " and not exists (select 1 from <table> u where
    // u.Material_ID=aMaterial.Material_ID<tail>)", correlated with the outer aMaterial row.
    const auto none = [](const QString& table, const QString& tail) {
        return " and not exists (select 1 from " + table + " u where u.Material_ID=aMaterial.Material_ID" +
               tail + ")";
    };
    const QString service = "substring(" + TDBVar::BuildSubstringArgs("aMaterial.Material_ID", 1, 2) + ")";
    QString sql;
    if (TSysPara.ProductKind == QLatin1Char('1'))
        sql += " and aMaterial.Material_ID not like 'FW00%'";
    // Replacing " and not" with " or not" inside the parentheses gives "service item or no
    // stock-in row". This mirrors the serviceTail("<>") test: a service item's stock-in rows never
    // keep it.
    sql += " and (" + service + "='FW'" + none("aAuditor", {}).replace(" and not", " or not") + ")";
    sql += none("aOutMemo", {}) + none("aIndent", {}) + none("aOutPrice", {});
    // The mirror case of the guard's "=" repair test: under kind '4', only service items must be
    // absent from bCarSubFix.
    if (TSysPara.ProductKind == QLatin1Char('4'))
        sql += " and (" + service + "<>'FW'" + none("bCarSubFix", {}).replace(" and not", " or not") + ")";
    // The trailing space lets BuildDeleteFreeGoodsSql append "and " straight after the predicate.
    return sql + " ";
}

// "1=1 " keeps the statement valid for an empty condition and lets a condition begin with " and ".
QString BuildGoodsCountSql(const QString& condition) {
    return "select count(*) from aMaterial where 1=1 " + condition;
}

QString BuildDeleteFreeGoodsSql(const QString& condition) {
    const QString sep = TSQLLang.StmtSeparator;
    const QString free = " where 1=1 " + condition + BuildGoodsFreePredicate();
    const QString service =
        "substring(" + TDBVar::BuildSubstringArgs("aMaterial.Material_ID", 1, 2) + ")='FW' ";
    // The stock-in delete must run first, because its sub-select reads aMaterial. Once the free
    // goods are gone, it would find no service items, and their stock-in rows would remain. It
    // targets service items because only they can pass the free predicate while still having
    // stock-in rows. Each statement is followed by TSQLLang's separator.
    return " delete from aAuditor where Material_ID in (select aMaterial.Material_ID from aMaterial" + free +
           "and " + service + ")" + sep + " delete from aMaterial" + free + sep;
}

} // namespace codes
