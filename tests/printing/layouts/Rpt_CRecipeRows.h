#pragma once

// Medicine rows shaped as the prescription query gives them, made up line by
// line for the prescription layouts' tests and golden proofs.

#include "platform/db/SqlText.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace rpt_creciperows {

struct Line {
    QString name;
    double quantity = 1;
    double price = 0;
    double amount = 0;
    QString unit = "盒";
    QString pattern = "0.5g";
    QString usage = "口服";
};

// Lines named "药1" … with the quantity 1, the price 1.25 and the amount 1.25.
inline std::vector<Line> plainLines(int count) {
    std::vector<Line> made;
    for (int n = 1; n <= count; ++n)
        made.push_back({"药" + QString::number(n), 1, 1.25, 1.25});
    return made;
}

// The rows as one statement, in the given order; every text through the
// quoting.
inline QString linesSql(const std::vector<Line>& rows) {
    const auto text = [](const QString& value) { return "cast(" + db::quote(value) + " as varchar(60))"; };
    const auto real = [](double value) {
        return "cast(" + QString::number(value, 'g', 12) + " as double precision)";
    };
    QStringList selects;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Line& line = rows[i];
        selects << "select " + QString::number(i + 1) + " as RowNo, " + text(line.name) +
                       " as Material_Name, " + real(line.quantity) + " as Do_Num, " + real(line.price) +
                       " as Unit_Price, " + real(line.amount) + " as Do_Amt, " + text(line.unit) +
                       " as MaterialUnit_Name, " + text(line.pattern) + " as Material_Pattern, " +
                       text(line.usage) + " as Usage from rdb$database";
    }
    if (selects.isEmpty())
        return "select 0 as RowNo, " + text({}) + " as Material_Name, " + real(0) + " as Do_Num, " + real(0) +
               " as Unit_Price, " + real(0) + " as Do_Amt, " + text({}) + " as MaterialUnit_Name, " +
               text({}) + " as Material_Pattern, " + text({}) + " as Usage from rdb$database where 1=0";
    return selects.join(" union all ") + " order by 1";
}

} // namespace rpt_creciperows
