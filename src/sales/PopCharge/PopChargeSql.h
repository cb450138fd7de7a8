#pragma once

#include <QString>

#include <optional>

// The payment popup's statement and its sums: the change, the voice texts
// and the hint that tells whether the voice files are there.
namespace popcharge {

// The payment modes in the order the popup lists them.
QString BuildAmtModeListSql();

// Cash less total as money text; empty while the cash is blank. Nothing
// when either is no number, so a half-typed "-" leaves the change as it was.
// A blank total counts as 0.
std::optional<QString> ChangeText(const QString& cash, const QString& total);

// What the popup speaks when it opens: "总计 " and the total in capitals.
QString SpokenTotal(const QString& total);
// What the change display speaks: the cash taken, then the change, each
// only when above 0; empty when there is nothing to say.
QString SpokenPayment(const QString& cash, const QString& change);
// The popup's hint after the total was handed to the voice player.
QString VoiceHint(bool playerAnswered);

} // namespace popcharge
