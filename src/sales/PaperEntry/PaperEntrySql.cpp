/*
 * Builds the goods look-up statements that the line grid runs, passing every typed value through
 * db::quote. The name search wraps the text in "%" for a contains match. The code search compares
 * against SelfDef_No or Bar_No, as selfNo chooses.
 */
#include "sales/PaperEntry/PaperEntrySql.h"

#include "platform/db/SqlText.h"

namespace salesdoc {

QString BuildGoodsByNameSql(const QString& name) {
    return "select Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Color_Name,Create_Addr,"
           "Retail_Price,Job_Price,Def_Num from V_aMaterial where Material_Name like " +
           db::quote("%" + name + "%") + " ";
}

QString BuildGoodsByCodeSql(const QString& code, bool selfNo) {
    return "select Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Color_Name,Create_Addr,"
           "Retail_Price,Job_Price from V_aMaterial where  " +
           (selfNo ? QStringLiteral("SelfDef_No") : QStringLiteral("Bar_No")) + " = " + db::quote(code) + " ";
}

QString BuildGoodsDefaultsSql(const QString& goodsId) {
    return "select Retail_Price,Job_Price,Def_Num from aMaterial where Material_ID=" + db::quote(goodsId) +
           " ";
}

QString BuildReferencePriceSql(const QString& priceColumn, const QString& goodsId) {
    // The column name goes in unquoted, so it must be one of PriceColumn's two results.
    return "select " + priceColumn + " from aMaterial where Material_ID=" + db::quote(goodsId) + " ";
}

} // namespace salesdoc
