/*
 * Reads the goods item's validity in months from aMaterial and turns a production date into its
 * valid-until text.
 */
#include "core/services/ValidDates.h"

#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"

namespace TDBVar {

void ComputeValidDate(const QString& productionDate, const QString& goodsId, QString& validDate) {
    // Without a goods item there is nothing to query, and validDate is left untouched.
    if (goodsId.isEmpty())
        return;
    const int months = TMVars::TextToInt(TMVars::QueryScalarText(
        "select Valid_Year from aMaterial where Material_ID=" + db::quote(goodsId) + " "));
    // Zero or negative months mean no validity is kept, and the value stays as it was.
    if (months <= 0)
        return;
    // For example, production 20240115 and 12 months gives 20250115, minus one day, which is
    // 20250114.
    const QDate valid = TMVars::TextToDate(productionDate).addMonths(months).addDays(-1);
    validDate = valid.toString(TSysPara.AutoValidToMonth == "Y" ? QStringLiteral("yyyyMM")
                                                                : QStringLiteral("yyyyMMdd"));
}

} // namespace TDBVar
