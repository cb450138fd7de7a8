/*
 * Builds one multi-statement text that renumbers a card within one unit. The same set and where
 * clause updates aOutMemo, aCardInAmt and aClient, and also bSettle when productKind is '4'.
 */
#include "partners/CardChange/CardChangeSql.h"

#include "platform/db/SqlText.h"

namespace partners {

QString BuildCardChangeSql(const QString& unitId, const QString& oldCard, const QString& newCard,
                           QChar productKind) {
    // All three values are quoted. The where clause matches unit and old card together, so the
    // same number in another unit is left alone.
    const QString renumber = " set Leaguer_Card=" + db::quote(newCard) +
                             " where ComUnit_ID=" + db::quote(unitId) +
                             "  and Leaguer_Card=" + db::quote(oldCard);
    QString batch = "  update aOutMemo" + renumber + ";  update aCardInAmt" + renumber + ";  update aClient" +
                    renumber + "; ";
    if (productKind == QLatin1Char('4'))
        batch += " update bSettle" + renumber + "; ";
    return batch;
}

} // namespace partners
