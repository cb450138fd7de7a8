#pragma once

#include <QChar>
#include <QString>

namespace partners {

// The card's new number on the client rows, the outbound rows and the
// top-ups of the unit (and its repair settlements for the repair shops),
// as one batch.
QString BuildCardChangeSql(const QString& unitId, const QString& oldCard, const QString& newCard,
                           QChar productKind);

} // namespace partners
