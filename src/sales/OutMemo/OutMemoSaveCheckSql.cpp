/*
 * Builds the read-only statements the save check runs inside the save's transaction. The stock and
 * held quantities come from the shared stock builders. The card's status and balance come from one
 * aClient select, filtered by client, card and the current unit.
 */
#include "sales/OutMemo/OutMemoSaveCheckSql.h"

#include "documents/Lookups.h"
#include "platform/db/SqlText.h"

namespace outmemo {

QString BuildSavedStockSql(const QString& goods, const QString& store, const QString& batch) {
    return TDBVar::BuildStockSql(QStringLiteral("sum(In_Num-Out_Num)"), goods, store, batch, {});
}

QString BuildSavedHeldSql(const QString& goods, const QString& store, const QString& paperNo,
                          const QString& paperCaption) {
    return TDBVar::BuildHeldNumSql(goods, store, paperNo, paperCaption);
}

namespace {
// column is spliced in as text, and only the two wrappers below call this, each with a fixed name.
// Client and card go through db::quote, and UnitFilter appends the current unit's condition.
QString savedCardSql(const QString& column, const QString& clientId, const QString& card) {
    return "select " + column + " from aClient where Client_ID=" + db::quote(clientId) +
           " and Leaguer_Card=" + db::quote(card) + TDBVar::UnitFilter();
}
} // namespace

QString BuildSavedCardStatusSql(const QString& clientId, const QString& card) {
    return savedCardSql(QStringLiteral("Card_Status"), clientId, card);
}

QString BuildSavedCardBalanceSql(const QString& clientId, const QString& card) {
    return savedCardSql(QStringLiteral("CardRemain_Amt"), clientId, card);
}

} // namespace outmemo
