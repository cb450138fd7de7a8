/*
 * Builds the contract's four statements, each caller value passed through db::quote; the lines and
 * totals are of one contract of one company unit.
 */
#include "printing/layouts/Contract/ContractSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

namespace printing {

QString PactLinesSql(const QString& baseSql, const QString& pactNo, const QString& comUnitId) {
    // `baseSql` must already hold a where clause, because the filters are appended with " and".
    return baseSql + " and Pact_No=" + db::quote(pactNo) +
           " and Pact_Num<>0 and ComUnit_ID=" + db::quote(comUnitId) + " ";
}

QString PactTotalsSql(const QString& pactNo, const QString& comUnitId) {
    // The substring arguments come from BuildSubstringArgs, so the first two characters of
    // Material_ID are tested in the database's own syntax; each line's amount is cast to
    // numeric(18,4) before it is summed.
    return "select sum(Pact_Num),sum(cast(UnitPrice*Pact_Num as numeric(18,4))) from aPact where Pact_No=" +
           db::quote(pactNo) + " and ComUnit_ID=" + db::quote(comUnitId) + " and substring(" +
           TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) + ")<>'FW' and Pact_Num<>0 ";
}

QString PactSellerSql(const QString& comUnitId) {
    return "select ComUnit_Name,Tel,Post_Addr,PostNo,Fax,linkMan_Name,Client_Bank,Bank_AccNo from cComUnit "
           "where ComUnit_ID=" +
           db::quote(comUnitId) + " ";
}

QString PactBuyerSql(const QString& comUnitId, const QString& clientId) {
    // The buyer is looked up by both the unit and the client's id; a client of another unit with
    // the same id is not matched.
    return "select Fax,linkMan_Name,Tel,Client_Name,Post_Addr,PostNo,Client_Bank,Bank_AccNo from aClient "
           "where ComUnit_ID=" +
           db::quote(comUnitId) + " and Client_ID=" + db::quote(clientId);
}

} // namespace printing
