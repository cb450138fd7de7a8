#pragma once

#include <QList>
#include <QString>

struct QueryField;

// The member window's statements.
namespace partners {

QString MemberListBaseSql();
// The fields of the member list in grid order, with their labels and kinds.
const QList<QueryField>& MemberListFields();

// Blocks or frees the card of one client of the unit: a client without a
// card number never changes the state of other clients.
QString BuildCardStateSql(const QString& clientId, const QString& unitId, const QString& state);

} // namespace partners
