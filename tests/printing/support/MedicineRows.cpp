/*
 * Makes sample prescription medicine lines and turns a list of them into one Firebird select of
 * literal rows. Each row is a select from rdb$database, and the rows are joined with union all.
 */
#include "printing/support/MedicineRows.h"

#include "platform/db/SqlText.h"

#include <QStringList>

namespace medicinerows {

// Places 1 to 3 are Chinese-medicine lines and later places are Western, named by place ("西药4" for
// the fourth). A count of 0 or less gives an empty list.
std::vector<MedicineRow> sampleRows(int count) {
    std::vector<MedicineRow> rows;
    for (int i = 1; i <= count; ++i) {
        if (i <= 3)
            rows.push_back({QStringLiteral("中药%1").arg(i), QStringLiteral("饮片"), QStringLiteral("克"), 10,
                            10, QStringLiteral("克"), 0.35, 3.5, QStringLiteral("水煎服")});
        else
            rows.push_back({QStringLiteral("西药%1").arg(i), QStringLiteral("0.25g×24粒"),
                            QStringLiteral("盒"), 0.5, 2, QStringLiteral("g"), 12.5, 25,
                            QStringLiteral("口服，一日三次")});
    }
    return rows;
}

QString rowsSql(const std::vector<MedicineRow>& rows) {
    // Casting every text to varchar(60) and every number to double precision gives each column one
    // type across all union branches.
    const auto text = [](const QString& value) { return "cast(" + db::quote(value) + " as varchar(60))"; };
    const auto number = [](double value) {
        return "cast(" + QString::number(value) + " as double precision)";
    };
    QStringList selects;
    // RowNo counts from 1, and the outer "order by RowNo" returns the rows in list order.
    int place = 0;
    for (const MedicineRow& row : rows)
        selects << "select " + QString::number(++place) + " as RowNo," + text(row.name) +
                       " as Material_Name," + text(row.pattern) + " as Material_Pattern," + text(row.unit) +
                       " as MaterialUnit_Name," + number(row.quantity) + " as Do_Num," + number(row.total) +
                       " as Sum_Num," + text(row.doseUnit) + " as DoNum_Unit," + number(row.unitPrice) +
                       " as Unit_Price," + number(row.amount) + " as Do_Amt," + text(row.usage) +
                       " as Usage from rdb$database";
    // For an empty list, one default row is built and filtered out with "where 1=0", so the select
    // keeps its columns but returns no row.
    if (selects.isEmpty())
        return "select * from (" + rowsSql({MedicineRow{}}) + ") where 1=0";
    return "select * from (" + selects.join(" union all ") + ") order by RowNo";
}

} // namespace medicinerows
