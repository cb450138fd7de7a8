/*
 * Builds the SQL text the system-parameter form runs, and answers its small checks, as functions
 * from values to text that run nothing themselves. BuildSaveParasSql puts the save together: the
 * pass-over text it is given comes first, then one extended-parameter write per key in list order,
 * then BuildParaRowSql's delete and reinsert of the sPara row, so the row statements always end
 * the text. Statements are joined by the separator read from TSQLLang at each call.
 */
#include "shell/sPara/sParaSql.h"

#include "core/sql/SqlLang.h"
#include "core/startup/SystemParameters.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "shell/Main/MainSql.h"

namespace spara {

QString BuildParaRowSql(const ParaRowValues& row) {
    const QString& separator = TSQLLang.StmtSeparator;
    // Only the seven struct fields come from the caller, each through db::quote; PF2 is always
    // written as 'N', and PF3 and PF5 as empty text.
    return " delete from sPara " + separator +
           " insert into sPara(PF1,PF2,PF3,PF4,PF5,PF7,PF8,PF9,PF10,PF6)" + " values(" + db::quote(row.PF1) +
           ",'N',''," + db::quote(row.PF4) + ",''," + db::quote(row.PF7) + "," + db::quote(row.PF8) + "," +
           db::quote(row.PF9) + "," + db::quote(row.PF10) + "," + db::quote(row.PF6) + ") " + separator;
}

QString BuildPassOldRowsSql(bool inbound, bool outbound) {
    QString sql;
    // Each flag adds one update, so both true gives two statements, and neither gives empty text.
    if (inbound)
        sql += "update aAuditor set Audit_State='V' " + TSQLLang.StmtSeparator;
    if (outbound)
        sql += "update aOutMemo set Audit_State='V' " + TSQLLang.StmtSeparator;
    return sql;
}

QString BuildSaveParasSql(const QString& passOldRows, const QList<QPair<QString, QString>>& extValues,
                          const ParaRowValues& row) {
    QString sql = passOldRows;
    // The keys are written in list order, so a key listed twice has its later value written last.
    for (const auto& [key, value] : extValues)
        sql += TDBVar::BuildExtParamWriteSql(key, value);
    return sql + BuildParaRowSql(row);
}

QString BuildFourDirGoodsCountSql() {
    // Counts the goods whose Material_ID does not start with "FW"; the substring arguments (start
    // 1, length 2) come from TDBVar in the dialect's form.
    return "select count(*) from aMaterial where substring(" +
           TDBVar::BuildSubstringArgs("Material_ID", 1, 2) + ")<>'FW' ";
}

QString BuildNegativeStockCountSql() {
    return "select count(*) from aAuditor where In_Num<Out_Num and Out_Num>0";
}

QString BuildStoredPermitOutSql() {
    return "select Para_Name from sPaEx where Para_ID='PermitOut'";
}

bool ScoreRateAccepted(const QString& text) {
    // The limit is strict: "0.00001" is refused and "0.00002" is accepted.
    return TMVars::TextToFloat(text) > 0.00001;
}

QString AutoBackupFileText(const QString& folder, const QString& databaseName,
                           const QString& backupExtension) {
    return shell::AutoBackupTarget(folder, databaseName, backupExtension);
}

} // namespace spara
