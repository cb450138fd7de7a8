/*
 * Builds the statements behind the member-card top-up and runs its save. The count and name
 * statements take the unit and the card, both quoted, and CardHolderName runs the name statement
 * and reads the first value of the shared row state. SaveCardTopUp trims the card, normalises the
 * amount and discount, and stops on an empty card or an amount over the number limit. It then runs
 * the P_aCardInAmt call and shows either the refusal text the call hands back or a general failure
 * message.
 */
#include "partners/CardInAmt/CardInAmtSql.h"

#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "platform/text/Trim.h"
#include "platform/ui/Abort.h"

namespace partners {

using db::quote;

QString BuildCardHolderCountSql(const QString& unitId, const QString& card) {
    return "select count(*) from aClient where ComUnit_ID=" + quote(unitId) +
           "  and Leaguer_Card=" + quote(card) + " ";
}

QString BuildUsableCardCountSql(const QString& unitId, const QString& card) {
    return "select count(*) from aClient where ComUnit_ID=" + quote(unitId) +
           "  and Leaguer_Card=" + quote(card) + " and Card_Status='Y' ";
}

QString BuildCardHolderNameSql(const QString& unitId, const QString& card) {
    return "select Client_Name from aClient where ComUnit_ID=" + quote(unitId) +
           "  and Leaguer_Card=" + quote(card) + " ";
}

QString CardHolderName(const QString& unitId, const QString& card) {
    // QueryRowToList leaves its result in TMVars::state().RowValues, so the row is read from that
    // shared state right after the call; with no holder the list is empty and an empty name comes
    // back.
    TMVars::QueryRowToList(BuildCardHolderNameSql(unitId, card));
    const QStringList& row = TMVars::state().RowValues;
    return row.isEmpty() ? QString() : row.first();
}

QString TopUpAmountText(const QString& amount) {
    return TMVars::NormalizeNumberText(amount);
}

QString TopUpDiscountText(const QString& discount) {
    return TMVars::FormatQuantityKeepZero(TMVars::TextToFloat(discount));
}

QString BuildCardTopUpCall(const TSQLLangRecord& lang, const CardTopUp& topUp) {
    // The leading 0 goes to the procedure as given, and lang supplies the execute word and the
    // argument brackets of the database in use; every other value is quoted as text.
    return lang.ExecWord + " P_aCardInAmt " + lang.ArgsOpen + "0," + quote(topUp.unitId) + "," +
           quote(topUp.card) + "," + quote(topUp.amount) + "," + quote(topUp.discount) + "," +
           quote(topUp.inputDate) + "," + quote(topUp.inputMan) + "," + quote(topUp.remark) + " " +
           lang.ArgsClose + " ; ";
}

bool SaveCardTopUp(const CardTopUp& topUp) {
    const QString card = text::trim(topUp.card);
    if (card.isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("会员卡号不能为空！"));
        return false;
    }
    // The call works on a copy, so the caller's record keeps the values as typed.
    CardTopUp call = topUp;
    call.card = card;
    // Per the header, "1,200" becomes "1200" and an empty amount becomes "0" before the limit
    // check sees it.
    call.amount = TopUpAmountText(topUp.amount);
    // Past the columns' 13 digits an amount would be stored as another one.
    try {
        // The limit check reports an excess by throwing ui::Abort; catching it here turns that
        // into a false return instead of unwinding into the dialog.
        TMVars::CheckNumberLimit(call.amount);
    } catch (const ui::Abort&) {
        return false;
    }
    // A discount such as "" or "abc" reads as 0 and is still written out in the quantity format
    // rather than left empty.
    call.discount = TopUpDiscountText(topUp.discount);
    // The procedure checks the card under its own lock and refuses with the
    // texts a check beforehand would show.
    QString refusal;
    // On success nothing is shown here; on failure refusal holds one of CardTopUpRefusals' texts
    // or stays empty.
    if (TMVars::ExecSQLOrRefusal(BuildCardTopUpCall(TSQLLang, call), CardTopUpRefusals(), refusal))
        return true;
    // An empty refusal means the call failed for another reason, so the general retry message is
    // shown instead of a card warning.
    if (!refusal.isEmpty())
        TMVars::ShowWarning(refusal);
    else
        TMVars::ShowError(QStringLiteral("充值失败，请重试！"));
    return false;
}

const QStringList& CardTopUpRefusals() {
    static const QStringList refusals = {QStringLiteral("会员卡号不正确！"),
                                         QStringLiteral("此会员卡已禁用！"),
                                         QStringLiteral("会员卡号重复，不能充值！")};
    return refusals;
}

} // namespace partners
