/*
 * Builds the SQL text for loading a clinic record into an outbound bill and for linking a
 * prescription record to the saved bill, plus the prescription's text lines. Each builder joins
 * quoted values into a fixed statement limited to the given unit.
 */
#include "sales/OutMemo/OutMemoRecipeSql.h"

#include "platform/db/SqlText.h"

namespace outmemo {

QString BuildRecordHeadSql(const QString& unitId, const QString& recordNo) {
    return "select Client_ID,Client_Name,Doctor_Name from gRecHis where ComUnit_ID = " + db::quote(unitId) +
           " and RecMedi_No=" + db::quote(recordNo) + " ";
}

QString BuildRecipeLinesSql(const QString& unitId, const QString& recordNo, const QString& chineseNo,
                            const QString& westernNo) {
    // Quoted once and used in all three selects.
    const QString unit = db::quote(unitId);
    // The three selects must keep the same column count and order for the union, since
    // LoadRecipeRows reads the fields by position. RowNo marks the Western part as 2, the Chinese
    // part as 1 and the fees as 3.
    return "select 2 as RowNo,Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Create_Addr,"
           "Sum_Num as Do_Num, Unit_Price from V_gReciWest where ComUnit_ID = " +
           unit + " and wRecipe_No=" + db::quote(westernNo) +
           " union select 1 as RowNo,Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,"
           "Create_Addr,Do_Num, Unit_Price from V_gReciCn where ComUnit_ID = " +
           unit + " and Recipe_No=" + db::quote(chineseNo) +
           " union select 3 as RowNo,Material_ID,Material_Name,'' as MaterialUnit_Name,'' as "
           "Material_Pattern,'' as Create_Addr, 1 as Do_Num,Fee_Amt as Unit_Price from V_gReciFee where "
           "ComUnit_ID = " +
           unit + " and RecMedi_No=" + db::quote(recordNo) +
           "  and Material_ID<>'FW000001' and Material_ID<>'FW000002' ";
}

QString BuildRecipeBillLinkSql(const QString& unitId, const QString& billNo, const QString& listNo) {
    // Matches the prescription record by its list number within the unit, and sets the bill number
    // on every matching row.
    return " update gRecipe set OutBase_No=" + db::quote(billNo) + " where List_No=" + db::quote(listNo) +
           " and ComUnit_ID=" + db::quote(unitId) + " ";
}

QStringList RecipeTextLines(const QList<RecipeTextLine>& lines, bool batchShown) {
    QStringList texts;
    for (const RecipeTextLine& line : lines) {
        // A line lacking either code or name is skipped, so blank grid rows add no text.
        if (line.code.trimmed().isEmpty() || line.name.trimmed().isEmpty())
            continue;
        // With name A, pattern 10mg, origin X, quantity 2, unit box and the batch hidden, the text
        // is "A/10mg/X/2box,".
        QString text = line.name + "/" + line.pattern + "/" + line.origin + "/";
        if (batchShown)
            text += line.batch + "/";
        texts << text + line.quantity + line.unit + ",";
    }
    return texts;
}

} // namespace outmemo
