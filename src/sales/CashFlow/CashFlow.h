#pragma once

#include <QString>

// The till's cash book (aCashFlow): every row is written through the unit's
// bill save, so its list number and running balance are taken under the
// unit's lock and two tills never share one or miss each other's amount.
namespace TZwVar {

struct CashFlowBooking {
    // The row's business type (aCashFlow.Biz_Type), e.g. "交班".
    QString businessType;
    // The added and removed amounts as exact decimal texts; blank is 0.
    QString added;
    QString removed;
    QString operatorName;
    QString remark;
};

// Books one row on the current unit; true once it is committed. A failure has
// been reported to the user and leaves nothing.
bool BookCashFlow(const CashFlowBooking& booking);

} // namespace TZwVar
