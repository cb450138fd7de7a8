/*
 * Builds the single-label statement from a fixed V_aMaterial column list, with the goods id passed
 * through db::quote as a literal.
 */
#include "printing/routines/PriceLabels/PriceLabelsSql.h"

#include "platform/db/SqlText.h"

namespace printing {

QString SinglePriceLabelSql(const QString& goodsId) {
    return " select Material_ID,SelfDef_No,Material_Name,MaterialUnit_Name,Material_Pattern,Create_Addr,"
           "Retail_Price,Job_Price from V_aMaterial where Material_ID=" +
           db::quote(goodsId) + " ";
}

} // namespace printing
