/*
 * Builds the receipt line query's base statement. Its service filter and its column and field
 * hiding rules are forwarded from the purchase order line query, so both queries filter and hide
 * alike.
 */
#include "inventory/ReceiptMemoQry/ReceiptMemoQrySql.h"

#include "purchasing/InDentMemoQry/InDentMemoQrySql.h"

namespace inventory {

QString ReceiptMemoBaseSql() {
    return QStringLiteral("select * from V_aReceipt where 1=1");
}

QString ReceiptMemoServiceFilter() {
    return purchasing::InDentMemoServiceFilter();
}

QList<purchasing::BillInColumnRule> ReceiptMemoColumnRules(const TSysParaRecord& para,
                                                           const purchasing::PriceRights& rights) {
    return purchasing::InDentMemoGridColumnRules(para, rights);
}

QList<purchasing::BillInColumnRule> ReceiptMemoFieldRules(const TSysParaRecord& para) {
    return purchasing::InDentMemoFieldRules(para);
}

} // namespace inventory
