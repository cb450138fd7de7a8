/*
 * A right is checked by the bound check when one exists, otherwise by the fixed list of
 * restriction codes.
 */
#include "core/ports/Rights.h"

#include "core/ports/Bindings.h"

#include <QStringList>

namespace TDBVar {

bool IsRestrictionCode(const QString& code) {
    static const QStringList codes = {"VT", "XF", "VI", "W8", "W9", "WB", "WM", "WO", "WN",
                                      "WK", "WA", "WV", "XO", "X3", "X4", "XB", "XC", "XD",
                                      "XE", "XG", "XU", "XV", "XW", "XX", "XY", "XZ", "Y0"};
    return codes.contains(code);
}

bool CheckRight(const QString& code) {
    const auto& check = bindings().rightCheck;
    // Without a bound check, restriction codes answer false (not forbidden) and every other code
    // true, as for the super administrator.
    return check ? check(code) : !IsRestrictionCode(code);
}

} // namespace TDBVar
