/*
 * Builds the SQL for the stocktaking bill query over V_aCheck. The sheet select sums the lines per
 * sheet; the window appends its conditions to it and then ChkBillGroupBy. The line select is
 * narrowed by sheet number and unit, and optionally by the operator who entered the lines.
 */
#include "inventory/ChkBillQry/ChkBillQrySql.h"

#include "platform/db/SqlText.h"

namespace inventory {

QString ChkBillBaseSql() {
    // distinct sits beside the grouping; the sums cover every line the where part keeps.
    return QStringLiteral("select distinct Chk_No,Chk_Date,StorePos_ID,StorePos_Name,Chk_Man,Remark,"
                          "sum(Remain_Num) as Remain_Num,sum(Chk_Num) as Chk_Num,sum(Odd_Num) as Odd_Num,"
                          "sum(Odd_Amt) as Odd_Amt,sum(Cost_Amt) as Cost_Amt from V_aCheck where 1=1");
}

QString ChkBillGroupBy() {
    return QStringLiteral("group by Chk_No,Chk_Date,StorePos_ID,StorePos_Name, Chk_Man,Remark");
}

QString ChkBillDesignGroupBy() {
    // Adding Input_Date and Input_Man splits a sheet into one row per entry date and operator.
    return ChkBillGroupBy() + QStringLiteral(",Input_Date,Input_Man");
}

// Grouped as a search groups: a sheet whose lines two operators entered is
// still one row with all its sums.
QString BuildChkBillShowAllSql(const QString& baseSql) {
    return baseSql + QLatin1Char(' ') + ChkBillGroupBy();
}

QString ChkBillLineBaseSql() {
    return QStringLiteral(
        "select Row_No,Material_ID,Material_Name,M_Abbr,Remain_Num,Chk_Num,Odd_Num,Cost_Price,"
        "Retail_Price,Cost_Amt,Odd_Amt,Lowest_Num,Create_Addr,Material_Pattern,"
        "MaterialUnit_Name,MaterialBigType_Name,MidType_Name,MaterialTinyType_Name,Color_Name,"
        "IsAgentSale,Row_Remark,Batch_No,Valid_Date,Input_Date,Input_Man,List_No from V_aCheck "
        "where 1=1");
}

QString BuildChkBillLinesSql(const QString& lineBaseSql, bool ownLinesOnly, const QString& operatorName,
                             const QString& chkNo, const QString& unit) {
    QString sql = lineBaseSql;
    // The operator term comes before the sheet and unit terms. All three values are quoted.
    if (ownLinesOnly)
        sql += " and Input_Man=" + db::quote(operatorName) + " ";
    return sql + " and Chk_No=" + db::quote(chkNo) + " and ComUnit_ID = " + db::quote(unit) + " ";
}

} // namespace inventory
