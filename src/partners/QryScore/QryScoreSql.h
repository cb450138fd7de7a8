#pragma once

#include <QString>

// The statements of the client points query.
namespace partners {

QString PointsQueryBaseSql();
// The bills of one client of the unit that earned points, as the window
// opens for that client.
QString BuildClientPointsSql(const QString& clientId, const QString& unitId);

} // namespace partners
