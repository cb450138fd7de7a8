#pragma once

#include "core/sql/SqlLang.h"

#include <QString>
#include <QStringList>

// The member card's top-up: the checks' statements, the procedure call and
// the save the dialog runs.
namespace partners {

// How many clients of the unit hold the card, and how many of them with a
// usable card.
QString BuildCardHolderCountSql(const QString& unitId, const QString& card);
QString BuildUsableCardCountSql(const QString& unitId, const QString& card);
// The names of the card's holders in the unit.
QString BuildCardHolderNameSql(const QString& unitId, const QString& card);
// The first holder's name as the card dialogs show it; empty for none.
QString CardHolderName(const QString& unitId, const QString& card);

// One top-up as the dialog holds it; amount and discount as typed.
struct CardTopUp {
    QString unitId;
    QString card;
    QString amount;
    QString discount;
    QString remark;
    QString inputDate; // "YYYY-MM-DD"
    QString inputMan;
};

// The amount as stored: "0" when empty, without thousands commas.
QString TopUpAmountText(const QString& amount);
// The discount read as a number (0 when empty or no number) in the quantity
// format.
QString TopUpDiscountText(const QString& discount);
// The procedure call; amount and discount are passed as given.
QString BuildCardTopUpCall(const TSQLLangRecord& lang, const CardTopUp& topUp);

// The call as one transaction; the procedure checks the card. An empty card
// and an amount past 13 digits before the point are refused before the call.
// True when the top-up was stored; false after the refusal's box or the
// database's error box and "充值失败，请重试！".
bool SaveCardTopUp(const CardTopUp& topUp);
// The texts the procedure refuses a card with.
const QStringList& CardTopUpRefusals();

} // namespace partners
