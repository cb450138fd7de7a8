#pragma once

#include "platform/db/SqlText.h"

#include <QDate>
#include <QString>
#include <QStringList>

// How the report centre filled the daily money figures on Firebird before
// the window read the ledgers itself: r_ShouldGet emptied, one row per day
// that occurs in either ledger of the unit within the range (the day as text
// in Get_ComName, compared on the first ten characters of the date), then
// each figure set by a statement of its own and missing sums set to 0. The
// rows are read through V_r_ShouldGet. With upTo given, the figures are set
// only for the days up to it (a timing sample).
namespace daily_scratch {

inline QString dayOf(const QString& column) {
    return "substring(cast(" + column + " as varchar(24)) from 1 for 10)";
}

inline QStringList FillSql(const QString& unit, const QDate& from, const QDate& to,
                           const QString& upTo = {}) {
    const QString u = db::quote(unit);
    const QString range =
        " between " + db::quote(from.toString("yyyy-MM-dd")) + " and " + db::quote(to.toString("yyyy-MM-dd"));
    const QString get =
        " from aShouldGet where ComUnit_ID=" + u + " and " + dayOf("sGet_Date") + "=r_ShouldGet.Get_ComName";
    const QString pay = " from aSupplierPay where ComUnit_ID=" + u + " and " + dayOf("sPay_Date") +
                        "=r_ShouldGet.Get_ComName";
    const QString sample = upTo.isEmpty() ? QString() : " where Get_ComName<=" + db::quote(upTo);
    return {
        "delete from r_ShouldGet",
        "insert into r_ShouldGet(Get_ComName,sShouldGet_Amt,sGet_Amt,sSurplusGet_Amt) select " +
            dayOf("sGet_Date") + ",0,0,0 from aShouldGet where ComUnit_ID=" + u + " and " +
            dayOf("sGet_Date") + range + " union select " + dayOf("sPay_Date") +
            ",0,0,0 from aSupplierPay where ComUnit_ID=" + u + " and " + dayOf("sPay_Date") + range,
        "update r_ShouldGet set sShouldGet_Amt=(select sum(sReal_Amt)" + get + " and RidMark<>'Y')" + sample,
        "update r_ShouldGet set sGet_Amt=(select sum(pReal_Amt)" + pay + ")" + sample,
        "update r_ShouldGet set sSurplusGet_Amt=(select count(*)" + get +
            " and RidMark<>'Y' and sReal_Amt<>0)+(select count(*)" + pay + " and pReal_Amt<>0)" + sample,
        "update r_ShouldGet set sShouldGet_Amt=0 where sShouldGet_Amt is null",
        "update r_ShouldGet set sGet_Amt=0 where sGet_Amt is null",
    };
}

} // namespace daily_scratch
