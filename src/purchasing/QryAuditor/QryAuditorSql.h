#pragma once

#include <QChar>
#include <QString>

// The statements of the stock-in line query, built from values.
namespace purchasing {

// The designed statement every search of the line query starts from.
QString AuditorBaseSql();

// The filter of an inbound kind letter (TDBVar::openKinds().InKind): 'N'
// ordinary stock-in bills, 'I' opening stock, 'Y' purchase returns, 'T'
// stocktaking adjustments, '3' transfer-in bills; empty for 'A' and any
// other letter. Shared by the stock-in bill and line queries.
QString BuildInboundKindFilter(QChar inKind);

// What narrows the line query besides the user's conditions.
struct AuditorFilters {
    QChar inKind;
    // The kind filter is lifted by 显示所有单据 and in the linked-rows
    // windows, which list whatever rows the caller names.
    bool kindFiltered = true;
    bool showServices = true;
    // The caller's preset fragments (FixedWhere).
    QString fixedWhere;
};

// The form's own filters after the conditions: the caller's preset, then
// the kind filter with the tail that drops zero lots and rows without a bill
// number, then the service rows left out unless they are shown.
QString BuildAuditorFormFilters(const AuditorFilters& filters);

// The "VT" restriction: only the rows the operator entered.
QString BuildOwnRowsLimit(bool ownRowsOnly, const QString& operatorName);

// The store of one stock-in row, which its history popups keep to.
QString BuildRowStoreSql(const QString& listNo, const QString& billNo, const QString& unit);

// A service row: its goods id begins with "FW", in any letter case.
bool IsServiceRow(const QString& goodsId);

} // namespace purchasing
