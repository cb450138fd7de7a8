/*
 * Builds the SQL text for the documents printed straight from their forms. Most builders append a
 * document-and-unit restriction to the caller's base selection; the rest are fixed selects on the
 * company unit, the client or the stocktaking view. Every value goes through db::quote before it
 * is joined in, and the caller opens the returned text on its own query.
 */
#include "printing/routines/DirectPrints/DirectPrintsSql.h"

#include "platform/db/SqlText.h"

namespace printing {

namespace directprintssql {

// " and <column>=<number> and ComUnit_ID=<unit> ", the restriction every
// document adds to its base text.
QString ofDocument(const QString& column, const QString& number, const QString& comUnitId) {
    // The fragment starts with "and", so the base text must already have an open where clause. The
    // spaces at both ends keep it from running into the text before or after it.
    return " and " + column + "=" + db::quote(number) + " and ComUnit_ID=" + db::quote(comUnitId) + " ";
}

} // namespace directprintssql

QString StockCheckListSql(const QString& checkNo, const QString& comUnitId, bool hideZeroCounts) {
    // When hideZeroCounts is false, an empty QString is appended, so the text ends with the space
    // after the unit restriction.
    return "select * from V_aCheck where Chk_No=" + db::quote(checkNo) +
           " and ComUnit_ID=" + db::quote(comUnitId) + " " +
           (hideZeroCounts ? QStringLiteral(" and Chk_Num<>0 ") : QString());
}

QString CarPreOrderSql(const QString& baseSql, const QString& carPreNo, const QString& comUnitId) {
    // Only the column name differs between the three document builders. Here it is CarPre_No, in
    // the quotation Price_No and in the purchase order InDent_No.
    return baseSql + directprintssql::ofDocument(QStringLiteral("CarPre_No"), carPreNo, comUnitId);
}

QString QuotationPriceListSql(const QString& baseSql, const QString& priceNo, const QString& comUnitId) {
    return baseSql + directprintssql::ofDocument(QStringLiteral("Price_No"), priceNo, comUnitId);
}

QString QuotationCompanySql(const QString& comUnitId) {
    // This is the same address block as PurchaseOrderUnitSql, but without ComUnit_Name.
    return "select Tel,Post_Addr,PostNo,Fax,E_Mail,Web_Addr from cComUnit where ComUnit_ID=" +
           db::quote(comUnitId) + " ";
}

QString QuotationClientSql(const QString& comUnitId, const QString& clientId) {
    return "select Fax,linkMan_Name from aClient where ComUnit_ID=" + db::quote(comUnitId) +
           " and Client_ID=" + db::quote(clientId);
}

QString PurchaseOrderSql(const QString& baseSql, const QString& orderNo, const QString& comUnitId) {
    return baseSql + directprintssql::ofDocument(QStringLiteral("InDent_No"), orderNo, comUnitId);
}

QString PurchaseOrderUnitSql(const QString& comUnitId) {
    return "select Tel,Post_Addr,PostNo,Fax,E_Mail,Web_Addr,ComUnit_Name from cComUnit where ComUnit_ID=" +
           db::quote(comUnitId) + " ";
}

} // namespace printing
