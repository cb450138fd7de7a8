#pragma once

#include "core/sql/SqlLang.h"

#include <QChar>
#include <QString>
#include <QStringList>

// The statements of the paid-commission query.
namespace partners {

QString SalePrizeBaseSql();
// The paid rows only: a commission without payment date is not paid.
QString PaidCommissionFilter(const TSQLLangRecord& lang);
// Service items ("FW…") live in their own dictionary.
QChar GoodsDictionaryKind(const QString& goodsId);
QString BuildGoodsRecordWhere(const QString& goodsId);

} // namespace partners
