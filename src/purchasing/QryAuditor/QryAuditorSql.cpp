/*
 * Builds the SQL fragments of the stock-in line query over V_aAuditor: the base select, a filter
 * chosen by one inbound kind letter, the form's own filters, the operator's own-rows limit and the
 * store lookup of one row. Every fragment after the base begins with " and ", so callers can
 * append them in any order after a base that ends in "where 1=1". IsServiceRow applies in code the
 * same "FW" prefix test that the SQL applies to Material_ID.
 */
#include "purchasing/QryAuditor/QryAuditorSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

namespace purchasing {

namespace {

// The supplier every opening-stock bill is booked to.
const QString openingStockSupplier = QStringLiteral("qch001");

} // namespace

// The "where 1=1" lets every later fragment begin with " and " without checking whether it is the
// first condition.
QString AuditorBaseSql() {
    return QStringLiteral(" select * from V_aAuditor where 1=1 ");
}

// Example: 'Y' yields " and iBillType_ID=2 ". 'N' excludes bill types 2, 8 and 3 and also the
// opening-stock supplier. Any letter not listed, 'A' included, yields an empty string, which
// appends nothing.
QString BuildInboundKindFilter(QChar inKind) {
    switch (inKind.unicode()) {
    case 'N':
        return QStringLiteral(
                   " and iBillType_ID<>2 and iBillType_ID<>8 and iBillType_ID<>3 and Supplier_Com<>'") +
               openingStockSupplier + QStringLiteral("' ");
    case 'I':
        return QStringLiteral(" and Supplier_Com='") + openingStockSupplier + QStringLiteral("' ");
    case 'Y':
        return QStringLiteral(" and iBillType_ID=2 ");
    case 'T':
        return QStringLiteral(" and iBillType_ID=8 ");
    case '3':
        return QStringLiteral(" and iBillType_ID=3 ");
    default:
        return {};
    }
}

// The order is the preset first, then the kind filter. The kind filter is added only when
// kindFiltered is set and the letter is not 'A'. With 'A' the tail that excludes type 7 and empty
// bill numbers is dropped as well.
QString BuildAuditorFormFilters(const AuditorFilters& filters) {
    QString sql = filters.fixedWhere;
    if (filters.kindFiltered && filters.inKind != QLatin1Char('A'))
        sql += BuildInboundKindFilter(filters.inKind) +
               QStringLiteral(" and ((iBillType_ID<>7) or (iBillType_ID is NULL)) and InWare_No<>''  ");
    // BuildSubstringArgs supplies the argument list for the substring call. With "Material_ID", 1,
    // 2 the test compares the first two characters of the goods id with 'FW'.
    if (!filters.showServices)
        sql += QStringLiteral(" and substring(") +
               TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) + QStringLiteral(")<>'FW' ");
    return sql;
}

QString BuildOwnRowsLimit(bool ownRowsOnly, const QString& operatorName) {
    // Returns empty when the limit is off, so callers can append the result unconditionally.
    if (!ownRowsOnly)
        return {};
    return QStringLiteral(" and Input_Man=") + db::quote(operatorName) + QStringLiteral(" ");
}

QString BuildRowStoreSql(const QString& listNo, const QString& billNo, const QString& unit) {
    return QStringLiteral("select StorePos_ID from aAuditor where List_No=") + db::quote(listNo) +
           QStringLiteral(" and InWare_No=") + db::quote(billNo) + QStringLiteral(" and ComUnit_ID=") +
           db::quote(unit) + QStringLiteral(" ");
}

bool IsServiceRow(const QString& goodsId) {
    // The id is trimmed and upper-cased first, so " fw01" counts as a service row.
    return goodsId.trimmed().toUpper().startsWith(QLatin1String("FW"));
}

} // namespace purchasing
