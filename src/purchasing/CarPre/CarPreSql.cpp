/*
 * Builds the vehicle purchase order's statements and its two figures from plain values, with no
 * database or widget access. The save call passes every order field, quoted, as positional
 * arguments to P_bCarPre. The load and pick conditions always pair the order number with the unit.
 * The total and the ID-number check work only on the edits' texts.
 */
#include "purchasing/CarPre/CarPreSql.h"

#include "core/records/TrSetup.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "core/text/PinyinInitials.h"
#include "platform/db/SqlText.h"

#include <QStringList>

namespace carpre {

QString BuildCarPreSaveSql(const CarPreOrder& o) {
    // The list's order is the procedure's argument order, so inserting a value shifts every later
    // argument. The buyer's abbreviation is derived here at save time and goes right after the
    // buyer.
    const QStringList values = {QString(o.mode),
                                o.unitId,
                                o.number,
                                o.date,
                                o.clientId,
                                o.buyer,
                                TMVars::MakeAbbreviation(o.buyer),
                                o.deposit,
                                o.quantity,
                                o.unitPrice,
                                o.carType,
                                o.colour,
                                o.plate,
                                o.plateFee,
                                o.total,
                                o.tel,
                                o.idNo,
                                o.pickDate,
                                o.address,
                                o.content,
                                o.statement,
                                o.buyerSign,
                                o.buyerSignDate,
                                o.firmName,
                                o.firmSignDate,
                                o.inputMan,
                                o.inputDate};
    QStringList quoted;
    for (const QString& value : values)
        quoted << db::quote(value);
    // The space on each side lets the same list join either server's call text.
    const QString list = " " + quoted.join(',') + " ";
    if (IsFirebird())
        return "select * from P_bCarPre(" + list + ") into RltNo;";
    return "exec P_bCarPre " + list;
}

QString BuildCarPrePickFilter(const QString& unitId) {
    return " and ComUnit_ID=" + db::quote(unitId) + " ";
}

QString BuildCarPreLoadSql(const QString& number, const QString& unitId) {
    return " select * from V_bCarPre where CarPre_No=" + db::quote(number) +
           " and ComUnit_ID=" + db::quote(unitId) + " ";
}

QString CarPreTotal(const QString& quantity, const QString& unitPrice, const QString& plateFee) {
    // Example: quantity "2", unit price "100000" and plate fee "500" give 2 × 100000 + 500 =
    // 200500, which FormatAmount then writes in the money format.
    return TMVars::FormatAmount(TMVars::TextToFloat(quantity) * TMVars::TextToFloat(unitPrice) +
                                TMVars::TextToFloat(plateFee));
}

bool IdNumberLengthAllowed(const QString& idNo) {
    // The length is taken before trimming. A blank of spaces passes through the trimmed check, but
    // an 18-character number with a trailing space has 19 characters and is refused.
    const qsizetype length = idNo.size();
    return idNo.trimmed().isEmpty() || length == 15 || length == 18;
}

} // namespace carpre
