#pragma once

#include "platform/rpt/Items.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace rpt {

// Formatting the engine cannot own. The printing subsystem installs the
// program's one routine for amounts in Chinese capitals (it rounds to cents
// and gives an empty text for zero); it takes the amount as TMVars's
// routine does.
struct Formatters {
    static inline std::function<QString(const QVariant& amount)> capitals;
};

// The text of a sum value: a "中文" result in Chinese capitals, a number
// through the item's mask (text::formatFloat; an empty mask gives the
// shortest form). Without an installed capitals routine the amount prints as
// a number and the gap is logged once.
QString sumText(const Expr& item, double sum);

} // namespace rpt
