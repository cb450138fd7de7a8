/*
 * Assembles the SQL text used to price outbound lines, to write list prices back to the catalogue,
 * and to read a new bill's defaults from the current unit's rows. Each function returns text only
 * and runs nothing. Statements scoped to a unit take it either as a parameter or from
 * TDBVar::QuotedUnit.
 */
#include "sales/OutMemo/OutMemoSql.h"

#include "core/sql/SqlLang.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "platform/db/SqlText.h"

namespace outmemo {

QString BuildLastReceiptPriceSql(const QString& code, const QString& unitId) {
    // Ordered by List_No descending, so the first row read is the newest receipt's price.
    return " select Unit_Price from aReceipt where Material_ID=" + db::quote(code) +
           " and ComUnit_ID=" + db::quote(unitId) + " order by List_No DESC ";
}

QString BuildBizTypeNameSql(const QString& bizTypeId) {
    return " select oBizType_Name from coBizType where oBizType_ID=" + db::quote(bizTypeId) + " ";
}

QString BuildBizTypePickerFilter(bool salesReturn) {
    return salesReturn ? QStringLiteral(" and oBizType_ID='5' ") : QStringLiteral(" and oBizType_ID<>'5' ");
}

QString BuildRepriceSql(ListPriceSource source, const OutLine& line, bool concise) {
    // The concise interface matches by Material_Name, otherwise by Material_ID. The where 1=1 lets
    // the key begin with "and".
    const QString key = concise ? " and Material_Name=" + db::quote(line.name) + " "
                                : " and Material_ID=" + db::quote(line.code) + " ";
    return "select " + CatalogueColumn(source) + " from aMaterial where 1=1 " + key;
}

QString BuildSupplyPriceSql(const QString& code, const QString& batchNo, const QString& unitId) {
    // distinct together with Unit_Price>0 leaves one row for each non-zero price found for the
    // batch.
    return "select distinct Unit_Price from aAuditor where Material_ID=" + db::quote(code) +
           " and Unit_Price>0 and Batch_No=" + db::quote(batchNo) + " and ComUnit_ID=" + db::quote(unitId) +
           " ";
}

QStringList BuildCatalogPriceWriteBackSql(const QList<OutLine>& lines, const QString& priceCaption) {
    const QString caption = priceCaption.trimmed();
    QString column;
    if (caption == "批发价")
        column = QStringLiteral("Job_Price");
    else if (caption == "零售价" || caption == "最低售价")
        column = QStringLiteral("Retail_Price");
    QStringList statements;
    // Any caption other than the three leaves the column empty, and no statements are returned.
    if (column.isEmpty())
        return statements;
    for (const OutLine& line : lines) {
        // Lines without a code or a name, or with a list price of 0 or below, are skipped.
        if (line.code.trimmed().isEmpty() || line.name.trimmed().isEmpty() ||
            TMVars::TextToFloat(line.listPrice) <= 0)
            continue;
        // The where clause fills only a price that is still 0 or NULL, so an existing catalogue
        // price is kept. For example, caption 批发价 with list price 8 sets Job_Price to '8' for that
        // code only where Job_Price is 0 or NULL.
        statements << " update aMaterial set " + column + " = " + db::quote(line.listPrice.trimmed()) +
                          "  where Material_ID =" + db::quote(line.code) + " and ((" + column + "=0) or (" +
                          column + " is NULL))";
    }
    return statements;
}

QString BuildLossClientCountSql() {
    return " select count(*) from aClient where Client_ID=" + db::quote(LossClientId) +
           " and ComUnit_ID=" + TDBVar::QuotedUnit() + " ";
}

QString BuildLossClientInsertSql(const QString& name) {
    return "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,C_Abbr,Code_Status) values(" +
           TDBVar::QuotedUnit() + "," + db::quote(LossClientId) + "," + db::quote(name) +
           ",'00','SPBS','使用')";
}

QString BuildNewestLineSql() {
    return "select max(Order_ID) from aOutMemo where ComUnit_ID=" + TDBVar::QuotedUnit();
}

QString BuildLinePeopleSql(const QString& orderId) {
    return "select a.Out_Name,a.Chk_Man,a.Keep_Man,a.Acc_Man,a.Check_Man from aOutMemo a where "
           "a.ComUnit_ID=" +
           TDBVar::QuotedUnit() + " and Order_ID=" + db::quote(orderId);
}

QString BuildNewestRemarkSql() {
    // FirstRowsWord followed by 1 keeps the first row in the database's dialect. With the
    // descending Order_ID, that row is the newest line's remark.
    return "select " + TSQLLang.FirstRowsWord +
           " 1 OutRemark from aOutMemo where ComUnit_ID=" + TDBVar::QuotedUnit() + " order by Order_ID DESC ";
}

} // namespace outmemo
