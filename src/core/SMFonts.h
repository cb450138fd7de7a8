#pragma once

#include <QFont>

// The font of the own controls: "宋体" in the point sizes the forms give.
namespace SMFonts {

QFont song(int points, bool bold = false);

} // namespace SMFonts
