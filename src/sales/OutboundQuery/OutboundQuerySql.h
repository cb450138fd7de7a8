#pragma once

#include <QChar>
#include <QString>

// What the outbound line and bill queries add alike to their statements.
namespace sales {

// The bill type of an outbound kind letter (TDBVar::openKinds().OutKind):
// 'N' sales out, 'K' warehouse transfers, 'B' loss reports, 'Y' sales
// returns, 'D' branch distributions; empty for 'A' and any other letter.
QString BuildOutboundKindFilter(QChar outKind);

// The operator's own-data limits: "VT" only the rows he entered, "XF" only
// the rows he sold as salesman.
QString BuildOutboundOwnDataLimits(bool ownRowsOnly, bool ownSalesOnly, const QString& operatorName);

} // namespace sales
