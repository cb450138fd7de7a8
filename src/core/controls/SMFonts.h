#pragma once

#include <QFont>

// The font of the own controls: "宋体" in the point sizes the forms give.
namespace SMFonts {

QFont song(int points, bool bold = false);
// "宋体" by its height in pixels, as the message boxes give it.
QFont songPixels(int pixels);

} // namespace SMFonts
