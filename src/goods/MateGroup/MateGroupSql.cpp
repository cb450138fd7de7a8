/*
 * Builds the goods group SQL text: a count of groups with a name, the delete of a group's rows,
 * one insert per row in either dialect, the save split into blocks, and a count of a client within
 * a unit. Every value goes in through db::quote.
 */
#include "goods/MateGroup/MateGroupSql.h"

#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"

namespace goods {

QString BuildGoodsGroupNameCountSql(const QString& name) {
    return "select count(*) from aMateGroup where MateGroup_Name=" + db::quote(name) + " ";
}

QString BuildGoodsGroupDeleteSql(const QString& name) {
    return " delete from aMateGroup where MateGroup_Name=" + db::quote(name) + " ";
}

QString BuildGoodsGroupInsertSql(SqlDialect dialect, const QString& name, const QString& unit,
                                 const GoodsGroupRow& row) {
    // On SQL Server, List_No is computed in the insert itself as the table-wide max plus 1 (1 on
    // an empty table); fee and quantity go in as given. On Firebird, the rows go through the
    // procedure P_aMateGroup with fee and quantity normalized.
    if (dialect == SqlDialect::SqlServer)
        return " insert into aMateGroup(List_No,MateGroup_Name,Material_ID,ComUnit_ID,Client_ID"
               " ,Flow_Dest,Flow_Fee,Duty_Man,Mate_Num) "
               " select isnull(max(List_No),0)+1," +
               db::quote(name) + "," + db::quote(row.materialId) + "," + db::quote(unit) + "," +
               db::quote(row.clientId) + "," + db::quote(row.destination) + "," + db::quote(row.fee) + "," +
               db::quote(row.person) + "," + db::quote(row.quantity) + " from aMateGroup ";
    return " EXECUTE PROCEDURE P_aMateGroup(" + db::quote(name) + "," + db::quote(row.materialId) + "," +
           db::quote(unit) + "," + db::quote(row.clientId) + "," + db::quote(row.destination) + "," +
           db::quote(TMVars::NormalizeNumberText(row.fee)) + "," + db::quote(row.person) + "," +
           db::quote(TMVars::NormalizeNumberText(row.quantity)) + " ); ";
}

// The delete always comes first. Only Firebird splits the text, ending statements with ';', and a
// new block starts when one reaches blockSize statements. With blockSize 3 and 5 rows: [delete,
// r1, r2] and [r3, r4, r5]. No rows gives one block holding just the delete.
QStringList BuildGoodsGroupSaveBlocks(SqlDialect dialect, const QString& name, const QString& unit,
                                      const QList<GoodsGroupRow>& rows, int blockSize) {
    const bool firebird = dialect == SqlDialect::Firebird;
    QStringList blocks;
    QString text = BuildGoodsGroupDeleteSql(name) + (firebird ? QStringLiteral(";") : QString());
    int statements = 1;
    for (const GoodsGroupRow& row : rows) {
        if (firebird && statements == blockSize) {
            blocks << text;
            text.clear();
            statements = 0;
        }
        text += BuildGoodsGroupInsertSql(dialect, name, unit, row);
        ++statements;
    }
    blocks << text;
    return blocks;
}

QString BuildUnitClientCountSql(const QString& clientId, const QString& unit) {
    return "select count(*) from aClient where Client_ID=" + db::quote(clientId) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

} // namespace goods
