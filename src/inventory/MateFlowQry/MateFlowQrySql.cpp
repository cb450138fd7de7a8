/*
 * Builds the goods flow query's base statement, the month date and the question for a month
 * delete, and the delete request that removes every row of one unit's month.
 */
#include "inventory/MateFlowQry/MateFlowQrySql.h"

#include "platform/db/SqlText.h"
#include "sales/MateFlow/MateFlowSql.h"

namespace inventory {

QString MateFlowBaseSql() {
    return QStringLiteral("select * from V_aMateFlow where 1=1");
}

QString FlowMonthDate(const QString& year, const QString& month) {
    bool yearRead = false;
    bool monthRead = false;
    const int y = year.trimmed().toInt(&yearRead);
    const int m = month.trimmed().toInt(&monthRead);
    // Both parts must read as whole numbers after trimming, with the year from 1 to 9999 and the
    // month from 1 to 12. For example, "2024" and " 3" pass on to FlowDateText, while "13" or ""
    // as the month gives empty.
    if (!yearRead || !monthRead || y < 1 || y > 9999 || m < 1 || m > 12)
        return {};
    return mateflow::FlowDateText(y, m);
}

QString FlowDeleteQuestion(const QString& year, const QString& month) {
    return "确实要删除流向单吗？\r\n年月为 " + year.trimmed() + "-" + month.trimmed() + " 的记录都将被删除";
}

QString BuildFlowMonthDeleteSql(const QString& monthDate, const QString& unit) {
    return "delete from aMateFlow where Flow_Date=" + db::quote(monthDate) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

TDBVar::BillSaveRequest BuildFlowMonthDeleteRequest(const QString& monthDate, const QString& unit) {
    TDBVar::BillSaveRequest request;
    request.unitId = unit;
    // Nothing is numbered: the statement names the month itself (SQL Server
    // builds a modify's statements with an empty number).
    request.modifyNumber = monthDate;
    // The number the save passes in is ignored; the statement uses only the captured date and
    // unit.
    request.statements = [monthDate, unit](const QString&) {
        return QStringList{BuildFlowMonthDeleteSql(monthDate, unit)};
    };
    return request;
}

} // namespace inventory
