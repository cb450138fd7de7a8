#include "reports/SellerDetail/SellerDetailSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

namespace reports {

namespace sellerdetail {

// The amounts are summed as decimals, so the table's total equals the sum of
// its printed rows to the cent.
QString decimalAmount(const QString& price) {
    return "sum(cast(a.PerOut_Num as numeric(18,4))*cast(a." + price + " as numeric(18,4)))";
}

} // namespace sellerdetail

QString BuildSellerSalesDetailSql(const SellerDetailFilter& filter) {
    using sellerdetail::decimalAmount;
    QString sql =
        "select a.ComUnit_ID,b.Material_Name,a.Client_Name,a.PerOut_Date,sum(a.PerOut_Num) as PerOut_Num,"
        "a.Retail_Price,a.Out_Agio,a.Out_UnitPrice," +
        decimalAmount("Retail_Price") + " as Sell_Amt," + decimalAmount("Out_UnitPrice") +
        " as CurOut_Amt from aOutMemo a left join aMaterial b on a.Material_ID=b.Material_ID where 1=1" +
        filter.extraWhere;
    if (filter.auditedOnly)
        sql += " and a.Audit_State='V'";
    sql += " and a.Co_Seller=" + db::quote(filter.salesman) +
           " group by a.ComUnit_ID,b.Material_Name,a.Client_Name,a.PerOut_Date,a.Retail_Price,a.Out_Agio,"
           "a.Out_UnitPrice";
    if (filter.nonZeroOnly)
        sql += " having " + TDBVar::CastToQuantityNumeric("sum(a.PerOut_Num)") + "<>0";
    return sql;
}

} // namespace reports
