/*
 * Builds the SQL texts of the client visits: the save call to P_aClientVisit in the current
 * dialect, the delete and single-record reads for one unit, the client-name lookup, the chooser
 * and query bases, and the reminder over the car and next-visit dates. All text values go through
 * db::quote; the numbers are written bare.
 */
#include "partners/ClientVisit/ClientVisitSql.h"

#include "core/text/DateHelpers.h"
#include "platform/db/SqlText.h"

#include <QStringList>

namespace partners {

QString BuildClientVisitCall(const TSQLLangRecord& lang, QChar mode, const QString& unitId, int listNo,
                             const ClientVisitValues& v, const QString& inputMan, const QString& inputDate) {
    // The 20 arguments are positional, so their order has to stay the same as the procedure's
    // parameters; only listNo is written unquoted.
    const QStringList args = {db::quote(QString(mode)), db::quote(unitId),         QString::number(listNo),
                              db::quote(v.clientId),    db::quote(v.visitMode),    db::quote(v.driveCardDate),
                              db::quote(v.yearChkDate), db::quote(v.roadFeeDate),  db::quote(v.secondFixDate),
                              db::quote(v.insureDate),  db::quote(v.maintainDate), db::quote(v.clientSatis),
                              db::quote(v.visitMan),    db::quote(v.matterAdvice), db::quote(v.reVisitDate),
                              db::quote(v.isReVisit),   db::quote(v.remark),       db::quote(v.visitDate),
                              db::quote(inputMan),      db::quote(inputDate)};
    // The dialect supplies the execute word, the argument brackets and the statement separator, so
    // the one argument list serves every dialect.
    return lang.ExecWord + " P_aClientVisit " + lang.ArgsOpen + args.join(QLatin1Char(',')) + " " +
           lang.ArgsClose + lang.StmtSeparator;
}

QString BuildClientVisitDeleteSql(int listNo, const QString& unitId) {
    return "delete from aClientVisit where List_No=" + QString::number(listNo) +
           " and ComUnit_ID=" + db::quote(unitId) + " ";
}

QString BuildClientVisitRecordSql(int listNo, const QString& unitId) {
    return " select * from V_aClientVisit where List_No=" + QString::number(listNo) +
           " and ComUnit_ID=" + db::quote(unitId) + " ";
}

QString ClientVisitChooserWhere(const QString& unitId) {
    // It begins with "and" because it is appended to the chooser's own condition.
    return "  and ComUnit_ID=" + db::quote(unitId) + " ";
}

QString BuildVisitClientNameSql(const QString& clientId, const QString& unitId) {
    return " select Client_Name from aClient where Client_ID=" + db::quote(clientId) +
           " and ComUnit_ID=" + db::quote(unitId) + " ";
}

QString ClientVisitQueryBaseSql() {
    // The "1=1" lets query conditions be appended, each starting with "and".
    return QStringLiteral("select * from V_aClientVisit where 1=1");
}

QString BuildVisitWarningSql(const QDate& first, const QDate& last) {
    // The range also carries the closing bracket of its comparison, so each date gives "(Column
    // between 'first' and 'last')".
    const QString range = " between " + db::quote(TMVars::DateToText(first)) + " and " +
                          db::quote(TMVars::DateToText(last)) + ")";
    // The seven comparisons are joined by "or" inside one outer bracket, closed on the return
    // line. There is no unit condition, so matches come from every unit.
    QString sql = " select * from V_aClientVisit where 1=1 and ((DriveCard_Date" + range;
    for (const char* column :
         {"YearChk_Date", "RoadFee_Date", "SecondFix_Date", "Insure_Date", "Maintain_Date", "ReVisit_Date"})
        sql += " or (" + QLatin1String(column) + range;
    return sql + " )";
}

} // namespace partners
