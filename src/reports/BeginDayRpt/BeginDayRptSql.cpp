/*
 * Builds the SELECT of the operators' daily sales report from a SellerDayRange. The audit, service
 * and zero-quantity filters are added only when their switches are on.
 */
#include "reports/BeginDayRpt/BeginDayRptSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"
#include "reports/BeginRpt/BeginRptSql.h"

namespace reports {

namespace sellerday {

QString dayText(const QDate& day) {
    // Quoted yyyy-MM-dd text, the form that the Input_Date comparisons use.
    return db::quote(day.toString(QStringLiteral("yyyy-MM-dd")));
}

// The lines' amounts, summed as decimals.
QString decimalAmount(const QString& price) {
    return DecimalProductSum(QStringLiteral("a.PerOut_Num"), "a." + price);
}

} // namespace sellerday

QString BuildSellerDayReportSql(const SellerDayRange& range) {
    using sellerday::dayText;
    using sellerday::decimalAmount;
    const QString start = dayText(range.start);
    // With start day D1 hour 12 and end day D3 hour 8, the filter takes every line dated after D1
    // and before D3, the lines of D1 entered at 12 or later, and the lines of D3 entered before 8.
    const QString end = dayText(range.end);
    // Input_Time holds the entry hour as a number: compared unquoted, 9
    // comes before 10. Lines of every unit count.
    QString sql = "select a.ComUnit_ID,c.MaterialBigType_Name,b.Material_Name,a.Input_Man,a.Input_Time,"
                  "a.Input_Date,sum(a.PerOut_Num) as PerOut_Num," +
                  decimalAmount("Unit_Price") + " as CurIn_Amt," + decimalAmount("Out_UnitPrice") +
                  " as CurOut_Amt from aOutMemo a left join aMaterial b on a.Material_ID=b.Material_ID"
                  " left join cMaterialBigType c on b.Material_BigType=c.MaterialBigType_ID"
                  " where (a.Input_Date>" +
                  start + " and a.Input_Date<" + end + " or (a.Input_Date=" + start +
                  " and a.Input_Time>=" + QString::number(range.startHour) + ") or (a.Input_Date=" + end +
                  " and a.Input_Time<" + QString::number(range.endHour) + "))";
    if (range.auditedOnly)
        sql += " and a.Audit_State='V'";
    if (range.withoutServices)
        sql += " and substring(" + TDBVar::BuildSubstringArgs("a.Material_ID", 1, 2) + ")<>'FW'";
    sql +=
        " group by a.ComUnit_ID,a.Input_Man,a.Input_Date,a.Input_Time,c.MaterialBigType_Name,b.Material_Name";
    // The HAVING runs on the grouped sums; the cast makes the comparison with 0 numeric.
    if (range.omitZeroQuantity)
        sql += " having " + TDBVar::CastToQuantityNumeric("sum(a.PerOut_Num)") + "<>0";
    return sql;
}

} // namespace reports
