#pragma once

#include <QDate>
#include <QString>

namespace TDBVar {

// The valid-until date of a lot produced on the date: the production date plus
// the goods' validity in months, minus one day, as "YYYYMMDD" ("YYYYMM" when
// the parameters keep months only). The value is left as it was for goods
// without a validity. Throws std::invalid_argument for a production date that
// is no date.
void ComputeValidDate(const QString& productionDate, const QString& goodsId, QString& validDate);

} // namespace TDBVar
