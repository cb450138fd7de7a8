/*
 * Builds the SQL of the stock listings over aAuditor, whose rows carry In_Num and Out_Num, so a
 * group's stock is sum(In_Num-Out_Num). Fixed fragments in stocklistsql are joined around a price
 * or amount expression. Each head ends where that expression goes, and the matching from fragment
 * opens with its alias, so a head and its from must stay paired. The run's RunTexts conditions
 * follow "where 1=1", then a group by and a having where the listing aggregates.
 */
#include "reports/StockSalesReports/StockSalesReportsSql.h"

#include "core/sql/SqlLang.h"
#include "reports/BeginRpt/BeginRptSql.h"

namespace reports::stocksales {

namespace stocklistsql {

// The stock-in lines with their goods, class, unit and store.
const char* const stockInHead =
    "select a.ComUnit_ID,a.In_Date,a.StorePos_ID,f.StorePos_Name,a.Supplier_Com,a.Material_ID,"
    "b.Material_Name, b.Material_BigType,c.MaterialBigType_Name,e.MaterialUnit_Name,b.Material_Pattern,"
    "a.In_Num,a.Unit_Price,(";
// stockInHead ends with "(" and this fragment opens with ")", so the price product placed between
// them is bracketed before the In_Amt alias.
const char* const stockInFrom =
    ") as In_Amt  from aAuditor a   left join aMaterial b on a.Material_ID=b.Material_ID  left join "
    "cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID   left join cMaterialUnit e on "
    "e.MaterialUnit_ID = b.Material_Unit  left join aStorePos f on f.StorePos_ID = a.StorePos_ID and "
    "a.ComUnit_ID=f.ComUnit_ID  where 1=1 ";
// Opens with "and", so it must come after the last where condition. It first filters by bill type,
// then orders the lines.
const char* const stockInOrder =
    "and a.iBillType_ID<>7  order by a.ComUnit_ID,a.In_Date,a.StorePos_ID,a.Material_ID ";
// The stock-in lines of negative quantity with their supplier.
const char* const returnsHead =
    "select a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
    "c.MaterialBigType_Name,e.MaterialUnit_Name,h.SupplierCom_Name,b.Material_Pattern,(-1*a.In_Num) as "
    "In_Num,a.In_Name,a.InRemark,a.In_Date,";
// The amount goes between returnsHead and this fragment. Only lines with negative In_Num are read,
// and the supplier name is joined by unit and supplier id.
const char* const returnsFrom =
    " as In_Amt  from aAuditor a   left join aMaterial b on a.Material_ID=b.Material_ID  left join "
    "CMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID   left join cMaterialUnit e on "
    "e.MaterialUnit_ID = b.Material_Unit  left join aStorePos f on f.StorePos_ID = a.StorePos_ID and "
    "a.ComUnit_ID=f.ComUnit_ID  left join cSupplierCom h on h.ComUnit_ID = a.ComUnit_ID and "
    "h.SupplierCom_ID = a.Supplier_Com where 1=1 and In_Num<0 ";
// Stock per store, goods item and lot price.
const char* const listHead =
    "select a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, b.Material_BigType,"
    "c.MaterialBigType_Name,  e.MaterialUnit_Name,b.Material_Pattern, b.Cost_Price,a.Unit_Price,"
    "sum(a.In_Num-a.Out_Num) as Remain_Num, ";
// Opens with the Remain_Amt alias, which names the remainAmount expression placed just before it.
const char* const listFrom =
    " Remain_Amt from aAuditor a   left join aMaterial b on a.Material_ID=b.Material_ID  left join "
    "CMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID  left join cMaterialUnit e on "
    "e.MaterialUnit_ID = b.Material_Unit  left join aStorePos f on f.StorePos_ID = a.StorePos_ID and "
    "a.ComUnit_ID=f.ComUnit_ID  where 1=1 ";
// Groups per store, goods item and lot price, so stock held at two lot prices gives two rows. The
// caller appends the having.
const char* const listGroup =
    " group by a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
    "b.Material_BigType,c.MaterialBigType_Name, e.MaterialUnit_Name,Material_Pattern,b.Cost_Price,"
    "a.Unit_Price";
// Stock per store and goods item at a chosen price.
const char* const costHead =
    "select a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, b.Material_BigType, "
    "c.MaterialBigType_Name, b.Material_Pattern, e.MaterialUnit_Name,";
const char* const costFrom =
    " Remain_Amt from aAuditor a   left join aMaterial b on a.Material_ID=b.Material_ID  left join "
    "cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID  left join cMaterialUnit e on "
    "e.MaterialUnit_ID = b.Material_Unit  left join aStorePos f on f.StorePos_ID = a.StorePos_ID and "
    "a.ComUnit_ID=f.ComUnit_ID  where 1=1 ";
// Opens an "in" subquery of goods ids under the same conditions as the outer query; inStockGroup
// closes its bracket.
const char* const inStockHead =
    " and  a.Material_ID in ( select a.Material_ID  from aAuditor a  left join aMaterial b on "
    "a.Material_ID=b.Material_ID  where 1=1 ";
// A goods item passes when any one store of the unit holds nonzero stock of it. Its rows in other
// stores are then left to the outer having.
const char* const inStockGroup =
    " group by a.ComUnit_ID,a.StorePos_ID,a.Material_ID having sum(a.In_Num-a.Out_Num)<>0) ";
// Ends with a comma: the caller appends the same price expression used in the select, which
// completes the group by.
const char* const costGroup =
    " group by a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
    "b.Material_BigType,c.MaterialBigType_Name,e.MaterialUnit_Name,Material_Pattern,";
// Stock per store and goods item at a selling price.
const char* const sellHead =
    "select a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, b.Material_BigType, "
    "c.MaterialBigType_Name,  e.MaterialUnit_Name,b.Material_Pattern, b.Retail_Price,b.Job_Price,"
    "sum(a.In_Num-a.Out_Num) as Remain_Num, ";
const char* const sellFrom =
    " SaveSell_Amt   from aAuditor a  left join aMaterial b on a.Material_ID=b.Material_ID  left join "
    "CMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID  left join cMaterialUnit e on "
    "e.MaterialUnit_ID = b.Material_Unit left join aStorePos f on f.StorePos_ID = a.StorePos_ID and "
    "a.ComUnit_ID=f.ComUnit_ID where 1=1 ";
const char* const sellGroup =
    " group by a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
    "b.Material_BigType,c.MaterialBigType_Name, e.MaterialUnit_Name,Material_Pattern,b.Job_Price,"
    "b.Retail_Price";

// QLatin1String reads the fragment as Latin-1, which the ASCII fragments above satisfy.
QString text(const char* fragment) {
    return QLatin1String(fragment);
}

// The stock of a group, and its value at the price once any stock is left.
QString remainAmount(const QString& price) {
    // The case forces the amount to 0 whenever the group's stock sums to 0, whatever the product
    // sum gives. For example, rows of +2 at 10 and -2 at 12 would sum to -4, but the listing shows
    // 0.
    return QStringLiteral("case sum(a.In_Num-a.Out_Num) when 0 then 0 else ") +
           DecimalProductSum(QStringLiteral("a.In_Num-a.Out_Num"), price) + QStringLiteral(" end");
}

// The listings that may leave out negative stock keep only what is on hand;
// otherwise the run's zero condition holds.
QString stockHaving(const RunTexts& texts, bool positiveOnly) {
    return positiveOnly ? QStringLiteral(" having sum(a.In_Num-a.Out_Num)>0 ") : texts.ZeroHaving;
}

} // namespace stocklistsql

// Leaves out goods whose id, cut by a substring built from a.Material_ID, 1 and 2, equals 'FW'. It
// tests the id, not the big type column.
QString NotServiceId() {
    return QStringLiteral(" and substring(") +
           TDBVar::BuildSubstringArgs(QStringLiteral("a.Material_ID"), 1, 2) + QStringLiteral(")<>'FW' ");
}

QString StockInDetailSql(const RunTexts& texts, bool nonZero) {
    using namespace stocklistsql;
    // The zero condition reads each line, so it is a where condition here:
    // the run's having text has no group to read.
    const QString zero = nonZero ? QStringLiteral(" and a.In_Num<>0 ") : QString();
    // The amount is lot price times quantity for each line. NotServiceId and stockInOrder close
    // the where, so the bill-type filter always applies to this detail.
    return text(stockInHead) + Decimal(QStringLiteral("a.Unit_Price")) + QLatin1Char('*') +
           Decimal(QStringLiteral("a.In_Num")) + text(stockInFrom) + texts.CommonWhere + texts.InAuditWhere +
           zero + texts.InStoreWhere + texts.InDateWhere + NotServiceId() + text(stockInOrder);
}

// Quantity and amount are both negated, so a line of -4 at 5 prints as 4 and 20.
QString PurchaseReturnsSql(const RunTexts& texts) {
    using namespace stocklistsql;
    // "数量=0的不打印" is never offered here, and the run's having text has
    // no group to read: it is left out.
    return text(returnsHead) + Decimal(QStringLiteral("a.Unit_Price")) + QLatin1Char('*') +
           Decimal(QStringLiteral("(-1*a.In_Num)")) + text(returnsFrom) + texts.CommonWhere +
           texts.InAuditWhere + texts.InStoreWhere + texts.InDateWhere;
}

QString StockListSql(const RunTexts& texts) {
    using namespace stocklistsql;
    // ZeroHaving follows listGroup directly, so it tests the per-lot-price groups.
    return text(listHead) + remainAmount(QStringLiteral("a.Unit_Price")) + text(listFrom) +
           texts.CommonWhere + texts.InAuditWhere + texts.InStoreWhere + NotServiceId() + text(listGroup) +
           texts.ZeroHaving;
}

QString StockCostSql(const RunTexts& texts, bool dictionaryPrice, bool positiveOnly) {
    using namespace stocklistsql;
    // dictionaryPrice picks the goods' cost price from aMaterial instead of the lot's Unit_Price.
    const QString price = dictionaryPrice ? QStringLiteral("b.Cost_Price") : QStringLiteral("a.Unit_Price");
    // At the lot price a goods item is listed only where some store of the
    // unit holds it.
    const QString inStockIds = dictionaryPrice ? QString()
                                               : text(inStockHead) + texts.CommonWhere + texts.InAuditWhere +
                                                     texts.InStoreWhere + NotServiceId() + text(inStockGroup);
    // The same price text appears in the select, inside remainAmount and at the end of the group
    // by, so the query groups on the price it shows.
    return text(costHead) + price + QStringLiteral(" as Cost_Price,sum(a.In_Num-a.Out_Num) as Remain_Num, ") +
           remainAmount(price) + text(costFrom) + texts.CommonWhere + texts.InAuditWhere +
           texts.InStoreWhere + NotServiceId() + inStockIds + text(costGroup) + price +
           stockHaving(texts, positiveOnly) + QStringLiteral(" order by a.Material_ID,Material_Pattern");
}

QString StockSellSql(const RunTexts& texts, bool jobPrice, bool positiveOnly) {
    using namespace stocklistsql;
    // jobPrice values stock at Job_Price instead of Retail_Price. Both prices stay in the select
    // and the group by, so the layout can read either.
    const QString price = jobPrice ? QStringLiteral("b.Job_Price") : QStringLiteral("b.Retail_Price");
    return text(sellHead) + remainAmount(price) + text(sellFrom) + texts.CommonWhere + texts.InAuditWhere +
           texts.InStoreWhere + NotServiceId() + text(sellGroup) + stockHaving(texts, positiveOnly);
}

} // namespace reports::stocksales
