#pragma once

#include "purchasing/QryBillIn/QryBillInSql.h"

#include <QList>
#include <QString>

struct TSysParaRecord;

// The statements and rules of the supplier receipt line query, built from
// values.
namespace inventory {

// Every line of every receipt of the view.
QString ReceiptMemoBaseSql();
// The service lines (goods "FW…") are left out of a search.
QString ReceiptMemoServiceFilter();

// A receipt line shows the columns of a purchase order line, and the
// parameters and the cost-price right hide them alike.
QList<purchasing::BillInColumnRule> ReceiptMemoColumnRules(const TSysParaRecord& para,
                                                           const purchasing::PriceRights& rights);
// The fields the parameters hide, with their conditions.
QList<purchasing::BillInColumnRule> ReceiptMemoFieldRules(const TSysParaRecord& para);

} // namespace inventory
