/*
 * Builds the SQL text of the paid-commission query: the base select, a Give_Date filter against
 * the dialect's empty date, and a Material_ID condition. Goods ids starting "FW" map to kind 'F'
 * and all others to 'M'.
 */
#include "partners/SalePrizeQry/SalePrizeQrySql.h"

#include "platform/db/SqlText.h"

namespace partners {

QString SalePrizeBaseSql() {
    return QStringLiteral("select * from V_rSalePrize where 1=1");
}

QString PaidCommissionFilter(const TSQLLangRecord& lang) {
    return " and Give_Date<>" + db::quote(lang.EmptyDate) + " ";
}

QChar GoodsDictionaryKind(const QString& goodsId) {
    return goodsId.startsWith(QLatin1String("FW")) ? QLatin1Char('F') : QLatin1Char('M');
}

QString BuildGoodsRecordWhere(const QString& goodsId) {
    return " and Material_ID=" + db::quote(goodsId) + " ";
}

} // namespace partners
