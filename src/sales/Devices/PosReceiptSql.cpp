/*
 * Builds the SQL text for the till receipt's three reads: the goods lines of a saved bill, a
 * client's points balance and a client's phone numbers. Each read is limited to one company unit,
 * and every value goes in through db::quote.
 */
#include "sales/Devices/PosReceiptSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

namespace sales {

// Sums the quantity and amount per goods, price, batch, client and date. The substring over the
// first two characters of Material_ID drops codes that begin with "FW".
QString receiptLinesSql(const QString& billNo, const QString& unitId) {
    return " select Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,PerOut_Date,OutBase_No,"
           "sum(PerOut_Num) as "
           "PerOut_Num,Out_UnitPrice,Create_Addr,Authorize_No,Client_ID2,Client_Name,Gen_Name,"
           "Batch_No,sum(CurOut_Amt) as CurOut_Amt from V_aOutMemo where OutBase_No=" +
           db::quote(billNo) + " and ComUnit_ID=" + db::quote(unitId) + " and PerOut_Num<>0 and substring(" +
           TDBVar::BuildSubstringArgs("Material_ID", 1, 2) +
           ")<>'FW'  group by Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Out_UnitPrice,"
           "PerOut_Date,OutBase_No,Create_Addr,Authorize_No,Client_ID2,Client_Name,Gen_Name,Batch_No";
}

QString clientPointsSql(const QString& clientId, const QString& unitId) {
    return "select sum(Balance_Integral) from aOutMemo where Client_ID2=" + db::quote(clientId) +
           " and ComUnit_ID=" + db::quote(unitId) + " and RowNo=1 ";
}

QString clientPhoneSql(const QString& clientId, const QString& unitId) {
    return "select Mobile,Tel from aClient where Client_ID=" + db::quote(clientId) +
           " and ComUnit_ID=" + db::quote(unitId) + " ";
}

} // namespace sales
