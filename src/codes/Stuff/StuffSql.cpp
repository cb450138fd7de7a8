/*
 * Builds the SQL text of the employee form. Every value and id passes through db::quote. It also
 * decides which characters the name field refuses.
 */
#include "codes/Stuff/StuffSql.h"

#include "platform/db/SqlText.h"

#include <QStringList>

QString BuildStuffInsertSql(SqlDialect dialect, const StuffValues& v) {
    const QStringList quoted = {db::quote(v.name), db::quote(v.abbr), db::quote(v.number), db::quote(v.duty),
                                db::quote(v.tel),  db::quote(v.addr), db::quote(v.remark)};
    // Firebird passes the seven quoted values to P_ASTUFF in StuffValues order.
    if (dialect == SqlDialect::Firebird)
        return "EXECUTE PROCEDURE P_ASTUFF(" + quoted.join(',') + ")";
    // SQL Server numbers the new row as max(Stuff_ID)+1. On an empty table the max is null, so the
    // number becomes 1; with ids 1, 2 and 5 the new one is 6.
    return "declare @List_No int select @List_No=max(Stuff_ID)+1 from aStuff  if (@List_No is NULL) select "
           "@List_No=1  insert into "
           "aStuff(Stuff_ID,Stuff_Name,Stuff_Abbr,Stuff_No,Duty,Tel,Stuff_Addr,Remark)  "
           "values(@List_No," +
           quoted.join(',') + ")";
}

QString BuildStuffUpdateSql(const StuffValues& v, const QString& stuffId) {
    return " update aStuff set Stuff_Name=" + db::quote(v.name) + ",Stuff_Abbr = " + db::quote(v.abbr) +
           ",Stuff_No = " + db::quote(v.number) + " ,Duty = " + db::quote(v.duty) +
           " ,Tel = " + db::quote(v.tel) + " ,Stuff_Addr = " + db::quote(v.addr) +
           " ,Remark = " + db::quote(v.remark) + "  where Stuff_ID =" + db::quote(stuffId) + " ";
}

QString BuildStuffDeleteSql(const QString& stuffId) {
    return " delete from aStuff  where Stuff_ID =" + db::quote(stuffId) + " ";
}

QString BuildStuffRecordSql(const QString& stuffId) {
    return " select * from aStuff where Stuff_ID=" + db::quote(stuffId) + " ";
}

bool IsStuffNameBlank(QChar c) {
    // Only the ASCII blank and U+3000 are refused; a tab or any other whitespace passes.
    return c == QLatin1Char(0x20) || c == QChar(0x3000);
}
