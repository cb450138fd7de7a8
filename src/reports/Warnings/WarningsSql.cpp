#include "reports/Warnings/WarningsSql.h"

#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "documents/Lookups.h"
#include "platform/db/SqlText.h"

namespace reports::warnings {

// The stock warning.

QString BuildStockWarningSql(const QString& extraWhere, bool byStore) {
    const QString store = byStore ? QStringLiteral("a.StorePos_ID,") : QString();
    const QString shortage = QStringLiteral("(b.Lowest_Num-s.Remain_Num)");
    // The lots are summed per goods item first and the catalogue joined to
    // the sums: grouping every lot by the catalogue's texts as well would
    // sort the whole ledger on them. A condition on the goods (`b`) holds for
    // every lot of an item alike, so the goods are joined to the lots only
    // when the caller's condition names them.
    const QString goodsOfLots = extraWhere.contains(QLatin1String("b."))
                                    ? QStringLiteral("left join aMaterial b on a.Material_ID=b.Material_ID ")
                                    : QString();
    // The shortage is compared at the quantity decimals: a float stock that
    // is the limit up to rounding is not short.
    return "select s.ComUnit_ID," + QString(store).replace(QLatin1String("a."), QLatin1String("s.")) +
           "s.Material_ID,b.Material_Name, b.Material_BigType, "
           "c.MaterialBigType_Name,  e.MaterialUnit_Name,b.Material_Pattern,b.Create_Addr,b.Cost_Price,"
           "b.Retail_Price,b.Job_Price,b.Lowest_Num,s.Remain_Num, " +
           shortage + " as Owe_Num from (select a.ComUnit_ID," + store +
           "a.Material_ID,sum(a.In_Num-a.Out_Num) as Remain_Num from aAuditor a " + goodsOfLots +
           " where 1=1 " + extraWhere + " and substring(" +
           TDBVar::BuildSubstringArgs(QStringLiteral("a.Material_ID"), 1, 2) + ")<>'FW' " +
           " group by a.ComUnit_ID," + store +
           "a.Material_ID) s "
           "left join aMaterial b on s.Material_ID=b.Material_ID "
           "left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID "
           "left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit "
           " where b.Use_Flag='Y' and " +
           TDBVar::CastToQuantityNumeric(shortage) + ">0 ";
}

// The validity warning.

namespace {

// A row's goods item, for the stock of that item.
const QString periodWarnItem = QStringLiteral("rPeriodWarn.Material_ID");

// The stock of the row's goods item as the stock lookups count it, with the
// caller's further conditions on the ledger `s`.
QString validityStockOf(const QString& storeId, const QString& conditions) {
    QString sql =
        "(select coalesce(sum(s.In_Num-s.Out_Num),0) from aAuditor s where s.Material_ID=" + periodWarnItem +
        " and " + TDBVar::UnitColumn("s.") + "=" + TDBVar::QuotedUnit() + " " + conditions;
    if (TSysPara.Need_InAudit == "Y")
        sql += " and s.Audit_State='V' ";
    if (!storeId.trimmed().isEmpty())
        sql += " and s.StorePos_ID=" + db::quote(storeId.trimmed()) + " ";
    return TDBVar::CastToQuantityNumeric(sql + ")");
}

} // namespace

QString BuildValidityEmptySql() {
    return TSQLLang.ClearTable + QStringLiteral("rPeriodWarn");
}

QString BuildValidityFillSql(const QString& extraWhere, const QString& limit) {
    // A NULL validity date reads as empty, so such lots stay out like the
    // lots without one, and the ledger rows are not touched to say so.
    const QString validDate = QStringLiteral("coalesce(a.Valid_Date,'')");
    return " insert into rPeriodWarn(Material_ID,Batch_No,Valid_Date,Create_Date,Owe_Num)"
           " select a.Material_ID,a.Batch_No,a.Valid_Date,"
           "case a.Create_Date when '" +
           TSQLLang.EmptyDate +
           "' then NULL else a.Create_Date end Create_Date,"
           "sum(a.In_Num-a.Out_Num) from aAuditor a "
           "left join aMaterial b on a.Material_ID=b.Material_ID "
           " where 1=1 and " +
           validDate + " <= " + db::quote(limit) + " and " + validDate + ">'0' " + extraWhere +
           " group by a.Material_ID, a.Batch_No,a.Valid_Date,a.Create_Date having(" +
           TDBVar::CastToQuantityNumeric("sum(a.In_Num-a.Out_Num)") + ")>0 ";
}

QString BuildValidityFiguresSql(const QString& storeId, const QString& limit) {
    const QString item = validityStockOf(storeId, {});
    // Every row of a batch gets the batch's figure; a row without batch
    // number counts all the item's lots that carry a validity date.
    const QString batch =
        validityStockOf(storeId, " and s.Valid_Date <= " + db::quote(limit) +
                                     " and s.Valid_Date<>'' and (coalesce(rPeriodWarn.Batch_No,'')='' or "
                                     "s.Batch_No=rPeriodWarn.Batch_No) ");
    return " update rPeriodWarn set Owe_Num=case when substring(" +
           TDBVar::BuildSubstringArgs(periodWarnItem, 1, 2) + ")='FW' then 0 when " + item + ">0 then " +
           batch + " else " + item + " end ";
}

QString BuildValidityPrintSql(bool hideNoValidity) {
    QString sql = "select a.*,b.Material_Name,b.Create_Addr,c.MaterialBigType_Name,e.MaterialUnit_Name,"
                  "b.Material_Pattern from rPeriodWarn a "
                  " left join aMaterial b on a.Material_ID=b.Material_ID "
                  " left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID "
                  " left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit "
                  " where a.Owe_Num>0 and b.Material_Name<>'' ";
    if (hideNoValidity)
        sql += " and b.Valid_Year<>'0' ";
    return sql + " order by a.Material_ID,a.Valid_Date";
}

} // namespace reports::warnings
