/*
 * Builds the delete of one client of a company unit and the count of that client's rows whose card
 * still holds money. Both share one where-clause and one balance test: the delete keeps the test,
 * and the count negates it.
 */
#include "codes/ClientDelete/ClientDelete.h"

#include "core/ports/Messages.h"
#include "core/sql/SqlExec.h"
#include "platform/db/SqlText.h"

using db::quote;

namespace {

// A balance within a millionth of 0 counts as empty (the amounts are floating).
const QString cardEmpty = QStringLiteral(
    " (CardRemain_Amt is null or (CardRemain_Amt > -0.000001 and CardRemain_Amt < 0.000001)) ");

const QString cardMoneyWarning = QStringLiteral("此卡已充值，且卡內余额不为0，不能删除！");

// The leading and trailing blanks let the pieces be joined directly; callers append "and" or "and
// not" before the balance test.
QString clientOfUnit(const QString& clientId, const QString& unitId) {
    return " where Client_ID =" + quote(clientId) + " and ComUnit_ID=" + quote(unitId) + " ";
}

} // namespace

namespace codes {

QString ClientDeleteSql(const QString& clientId, const QString& unitId) {
    return " delete from aClient " + clientOfUnit(clientId, unitId) + "and" + cardEmpty;
}

QString ClientCardMoneyCountSql(const QString& clientId, const QString& unitId) {
    return "select count(*) from aClient " + clientOfUnit(clientId, unitId) + "and not" + cardEmpty;
}

} // namespace codes

namespace TDBVar {

// Only a count reading exactly "0" allows the delete; any other text, an unreadable result
// included, shows the warning.
bool CanDeleteClientCard(const QString& clientId, const QString& unitId) {
    if (TMVars::QueryScalarText(codes::ClientCardMoneyCountSql(clientId, unitId)) == QLatin1String("0"))
        return true;
    TMVars::ShowWarning(cardMoneyWarning);
    return false;
}

// The delete statement skips a client whose card holds money, so the count afterwards tells
// whether the row was kept: "0" means it is gone or was never there.
bool DeleteClient(const QString& clientId, const QString& unitId) {
    if (!TMVars::ExecSQL(codes::ClientDeleteSql(clientId, unitId)))
        return false;
    if (TMVars::QueryScalarText(codes::ClientCardMoneyCountSql(clientId, unitId)) == QLatin1String("0"))
        return true;
    TMVars::ShowWarning(cardMoneyWarning);
    return false;
}

} // namespace TDBVar
