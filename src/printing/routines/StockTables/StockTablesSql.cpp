/*
 * Builds the SQL text of the quantity tables by concatenation. The stock statement takes the
 * caller's where and having fragments verbatim and adds a service-item filter and an optional
 * audit condition. The client and store lists quote the unit id and return distinct id and name
 * pairs ordered by id.
 */
#include "printing/routines/StockTables/StockTablesSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

namespace printing {

QString StockRemainSql(const QString& extraWhere, const QString& having, bool passedOnly) {
    // The caller's fragment and the audit test follow "where 1=1 ", so each fragment must begin
    // with its own "and".
    const QString where = passedOnly ? extraWhere + QStringLiteral(" and a.Audit_State='V' ") : extraWhere;
    // Remain_Num sums In_Num minus Out_Num per group; rows 10/3 and 5/0 give 12. Ids whose first
    // two characters are "FW" are excluded, and having is appended straight after the group list,
    // so it carries its own keyword.
    return "select a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.SelfDef_No,b.Material_Name,"
           " b.Material_BigType,c.MaterialBigType_Name,  e.MaterialUnit_Name,b.Material_Pattern,"
           " b.Create_Addr,sum(a.In_Num-a.Out_Num) as Remain_Num from aAuditor a "
           "  left join aMaterial b on a.Material_ID=b.Material_ID "
           " left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID "
           " left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit "
           " left join aStorePos f on f.StorePos_ID = a.StorePos_ID and a.ComUnit_ID=f.ComUnit_ID "
           " where 1=1 " +
           where + " and substring(" + TDBVar::BuildSubstringArgs(QStringLiteral("a.Material_ID"), 1, 2) +
           ")<>'FW' "
           " group by a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.SelfDef_No"
           ",b.Material_Name, b.Material_BigType,c.MaterialBigType_Name,"
           " e.MaterialUnit_Name,Material_Pattern,b.Create_Addr" +
           having;
}

// Rows with an empty client name are excluded; distinct lets a client listed under two names
// appear twice.
QString QuantityTableClientsSql(const QString& comUnitId) {
    return "select distinct a.Client_ID2,a.Client_Name from aOutMemo a where a.Client_Name<>'' and "
           "a.ComUnit_ID=" +
           db::quote(comUnitId) + " order by a.Client_ID2 ";
}

// The same pattern over stores: only named stores of the unit, one row per distinct id and name.
QString QuantityTableStoresSql(const QString& comUnitId) {
    return "select distinct a.StorePos_ID,a.StorePos_Name from aStorePos a where a.StorePos_Name<>'' and "
           "a.ComUnit_ID=" +
           db::quote(comUnitId) + " order by a.StorePos_ID ";
}

} // namespace printing
