/*
 * Builds the money lists' SQL by joining strings. Each fragment starts with " and ", so pieces
 * chain after a base that ends in "where 1=1". Values go through db::quote, while table and field
 * names come from the side tables as they are. Head and ledger lists share one helper for the
 * operator's own-data conditions.
 */
#include "finance/MoneyQuery/MoneyQuerySql.h"

#include "platform/db/SqlText.h"

namespace finance {

QString BuildHeadBaseSql(const HeadQuerySide& side) {
    return QStringLiteral(" select * from ") + side.view + QStringLiteral(" where 1=1");
}

QString BuildHeadSearchSql(const HeadQuerySide& side, const QString& baseSql, const QString& unit,
                           const QString& typeWord, const QStringList& conditions, const QString& ownLimits) {
    // The conditions are joined with no separator, so each must bring its own leading " and ".
    // With unit "01", the text gains " and ComUnit_ID='01' and Come_Type=" followed by the quoted
    // type word.
    return baseSql + QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QStringLiteral(" and ") +
           side.typeField + QLatin1Char('=') + db::quote(typeWord) + QLatin1Char(' ') +
           conditions.join(QString()) + ownLimits;
}

namespace {

// His own entries under VT, his clients' rows under XF where the list has a
// salesman column.
QString ownDataLimits(const QString& sellerField, bool ownEntriesOnly, bool ownClientsOnly,
                      const QString& operatorName) {
    QString limits;
    // With both flags set, two conditions are added. The XF flag adds nothing when the side has no
    // salesman field.
    if (ownEntriesOnly)
        limits += QStringLiteral(" and Input_Man=") + db::quote(operatorName) + QLatin1Char(' ');
    if (ownClientsOnly && !sellerField.isEmpty())
        limits += QStringLiteral(" and ") + sellerField + QLatin1Char('=') + db::quote(operatorName) +
                  QLatin1Char(' ');
    return limits;
}

} // namespace

QString BuildHeadOwnLimits(const HeadQuerySide& side, bool ownEntriesOnly, bool ownClientsOnly,
                           const QString& operatorName) {
    return ownDataLimits(side.sellerField, ownEntriesOnly, ownClientsOnly, operatorName);
}

QString BuildHeadLinkFragment(const HeadQuerySide& side, const QString& number) {
    // Number "7" on the receipt side gives " and ComeNo='7'".
    return QStringLiteral(" and ") + side.numberField + QLatin1Char('=') + db::quote(number);
}

QString BuildLedgerBaseSql(const LedgerQuerySide& side) {
    return QStringLiteral("select * from ") + side.view + QStringLiteral(" where 1=1");
}

QString BuildLedgerModeWhere(const LedgerQuerySide& side, QChar mode) {
    // Mode 'A' keeps type 1 rows with a nonzero paid amount. 'B', ' ' or any other mode gives "
    // and EarnType_ID<>1 " on the receivables side.
    if (mode == QLatin1Char('A'))
        return QStringLiteral(" and ") + side.typeField + QStringLiteral("=1 and ") + side.paidField +
               QStringLiteral("<>0 ");
    return QStringLiteral(" and ") + side.typeField + QStringLiteral("<>1 ");
}

QString BuildLedgerOwnLimits(const LedgerQuerySide& side, bool ownEntriesOnly, bool ownClientsOnly,
                             const QString& operatorName) {
    return ownDataLimits(side.sellerField, ownEntriesOnly, ownClientsOnly, operatorName);
}

QString BuildLedgerSearchSql(const QString& statement, const QStringList& conditions,
                             const QString& ownLimits, const QString& modeWhere, const QString& unit) {
    // The unit comes last, after the mode filter.
    return statement + conditions.join(QString()) + ownLimits + modeWhere +
           QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QLatin1Char(' ');
}

QString BuildFillMissingOffsetsSql(const QString& unit) {
    // The update names aSupplierPay directly, whatever the side. It touches only the unit's rows
    // whose Rid_Amt2 is NULL.
    return QStringLiteral(" update aSupplierPay set Rid_Amt2=0 where Rid_Amt2 is NULL and ComUnit_ID=") +
           db::quote(unit) + QLatin1Char(' ');
}

QString BuildBillOfUnitSql(const QString& view, const QString& numberField, const QString& billNo,
                           const QString& unit) {
    return QStringLiteral("select * from ") + view + QStringLiteral(" where ") + numberField +
           QLatin1Char('=') + db::quote(billNo) + QStringLiteral(" and ComUnit_ID=") + db::quote(unit) +
           QLatin1Char(' ');
}

QString BuildLedgerBillSql(const LedgerQuerySide& side, const QString& billNo, const QString& unit) {
    return BuildBillOfUnitSql(side.billView, side.billNumberField, billNo, unit);
}

QString LedgerInstanceOfCaption(const LedgerQuerySide& side, const QString& caption) {
    // The first instance whose caption matches is used.
    for (const LedgerInstance& instance : side.instances) {
        if (instance.caption == caption)
            return instance.name;
    }
    return {};
}

} // namespace finance
