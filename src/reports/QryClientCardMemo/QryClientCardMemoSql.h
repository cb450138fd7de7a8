#pragma once

#include "core/text/Money.h"

#include <QDate>
#include <QList>
#include <QString>

// The statements of the member card statement, built from values, and the
// card balance worked back from the card's current balance.
namespace reports {

// One client's purchase lines of the unit over the period, one row per day,
// salesman, goods and remark with its amount, in date order; rows netting to
// 0 are left out.
QString CardMemoRowsSql(const QString& unit, const QDate& start, const QDate& end, const QString& client);
// The code and name of the unit's client holding the card.
QString CardMemoClientByCardSql(const QString& unit, const QString& card);
// The name of the unit's client with the code.
QString CardMemoClientNameSql(const QString& unit, const QString& client);
// How many times the card was topped up.
QString CardMemoTopUpCountSql(const QString& unit, const QString& card);
// The client's current card balance.
QString CardMemoCardBalanceSql(const QString& unit, const QString& client);
// The client's purchases after the period.
QString CardMemoLaterPurchasesSql(const QString& unit, const QString& client, const QDate& end);

// The card balance just after each purchase line, for lines in date order:
// the last is the current balance with the purchases after the period added
// back, and each line above it adds back the amount of the line below. It
// takes every purchase as paid from the card and no top-up after it.
QList<TMVars::Money> CardMemoBalances(const QList<TMVars::Money>& amounts, TMVars::Money current,
                                      TMVars::Money later);

// The line under the title: client, card and period.
QString CardMemoSubTitle(const QString& clientName, const QString& card, const QDate& start,
                         const QDate& end);
// The line under the grid: the card's current balance and the unit.
QString CardMemoFooter(TMVars::Money balance, const QString& unitName);

} // namespace reports
