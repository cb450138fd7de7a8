/*
 * Builds the SQL text of the receipt window's look-ups: each value goes through db::quote, and
 * each statement is limited to the given unit.
 */
#include "finance/SupplyIn/SupplyInSql.h"

#include "platform/db/SqlText.h"

namespace finance {

QString BuildClientPickWhere(const QString& unit) {
    // The condition starts with " and " so the picker can append it to its own where clause.
    return "  and ComUnit_ID=" + db::quote(unit) + " and Client_ID<>" + db::quote(unit) + " ";
}

QString BuildClientNameSql(const QString& client, const QString& unit) {
    return " select Client_Name from aClient where Client_ID=" + db::quote(client) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

QString BuildReceiptKindSql(const QString& number, const QString& unit) {
    return "select Come_Type from aComeAmt where ComUnit_ID=" + db::quote(unit) +
           " and ComeNo=" + db::quote(number);
}

QString BuildOutBillBrowseSql(const QString& bill, const QString& unit) {
    return "select * from V_aOutMemo where OutBase_No=" + db::quote(bill) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

} // namespace finance
