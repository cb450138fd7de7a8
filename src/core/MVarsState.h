#pragma once

#include <QDate>
#include <QString>

// Fields of the general helpers, shared program-wide.
namespace TMVars {

struct State {
    // Display formats; TDBVar::ApplyNumberFormats sets them from the system parameters.
    QString AmountGroupedFormat = QStringLiteral("###,##0.00");
    QString AmountFormat = QStringLiteral("#####0.00");
    QString QuantityFormat = QStringLiteral("0.##");
    // The working date (today at start, the login form's choice later); set
    // both through SetLoginDate so that they agree.
    QDate LoginDate;
    QString LoginDateText; // "YYYY-MM-DD"
};

State& state();
// Back to the state of a fresh start (tests).
void resetState();

void SetLoginDate(const QDate& date);

} // namespace TMVars
