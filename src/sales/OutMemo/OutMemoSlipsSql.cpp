/*
 * Builds the SQL text that picks a stock-in slip, reads its lines and reads the catalogue values
 * of loaded goods. Each function only assembles a string, passing its values through db::quote.
 */
#include "sales/OutMemo/OutMemoSlipsSql.h"

#include "platform/db/SqlText.h"

namespace outmemo {

QString BuildSlipPickerWhere(const QString& unitId, const QString& storeId) {
    QString where =
        " and iBillType_ID<>2 and iBillType_ID<>7 and iBillType_ID<>8 and ComUnit_ID=" + db::quote(unitId) +
        " ";
    // A blank store id adds no store filter. A set store id is trimmed first.
    if (!storeId.trimmed().isEmpty())
        where += " and StorePos_ID=" + db::quote(storeId.trimmed()) + " ";
    return where;
}

QString BuildSlipLinesSql(const QString& unitId, const QString& slipNo) {
    return "select * from V_aAuditor where ComUnit_ID = " + db::quote(unitId) +
           " and InWare_No=" + db::quote(slipNo) + " ";
}

QString BuildLoadedGoodsSql(const QString& materialId) {
    return "select Lowest_Amt,Retail_Price,Cost_Price,Bar_No,SelfDef_No from aMaterial where Material_ID=" +
           db::quote(materialId);
}

QString BuildCataloguePriceSql(const QString& column, const QString& materialId) {
    return " select " + column + " from aMaterial where Material_ID=" + db::quote(materialId);
}

} // namespace outmemo
