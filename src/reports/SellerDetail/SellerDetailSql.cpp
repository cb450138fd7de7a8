/*
 * Builds the statement behind one salesman's sales detail. It reads aOutMemo lines, joined to
 * aMaterial for the goods name, restricted to the salesman and grouped by unit, goods, client, day
 * and price.
 */
#include "reports/SellerDetail/SellerDetailSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"
#include "reports/BeginRpt/BeginRptSql.h"

namespace reports {

namespace sellerdetail {

// The lines' amounts, summed as decimals.
QString decimalAmount(const QString& price) {
    // For example, "Retail_Price" gives the decimal sum of a.PerOut_Num times a.Retail_Price.
    return DecimalProductSum(QStringLiteral("a.PerOut_Num"), "a." + price);
}

} // namespace sellerdetail

QString BuildSellerSalesDetailSql(const SellerDetailFilter& filter) {
    using sellerdetail::decimalAmount;
    // extraWhere is appended right after "where 1=1", so it must be empty or begin with " and ".
    // Sell_Amt is priced at the retail price and CurOut_Amt at the actual out price.
    QString sql =
        "select a.ComUnit_ID,b.Material_Name,a.Client_Name,a.PerOut_Date,sum(a.PerOut_Num) as PerOut_Num,"
        "a.Retail_Price,a.Out_Agio,a.Out_UnitPrice," +
        decimalAmount("Retail_Price") + " as Sell_Amt," + decimalAmount("Out_UnitPrice") +
        " as CurOut_Amt from aOutMemo a left join aMaterial b on a.Material_ID=b.Material_ID where 1=1" +
        filter.extraWhere;
    if (filter.auditedOnly)
        sql += " and a.Audit_State='V'";
    // The three price columns are part of the group by, so one goods sold to one client on one day
    // at two prices gives two rows.
    sql += " and a.Co_Seller=" + db::quote(filter.salesman) +
           " group by a.ComUnit_ID,b.Material_Name,a.Client_Name,a.PerOut_Date,a.Retail_Price,a.Out_Agio,"
           "a.Out_UnitPrice";
    // having drops groups whose quantities cancel out, for example lines of 5 and -5 that sum to
    // 0.
    if (filter.nonZeroOnly)
        sql += " having " + TDBVar::CastToQuantityNumeric("sum(a.PerOut_Num)") + "<>0";
    return sql;
}

} // namespace reports
