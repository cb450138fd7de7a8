/*
 * Builds the "宋体" font for the own controls through the platform layout helpers, by point size or
 * by pixel height.
 */
#include "core/controls/SMFonts.h"

#include "platform/ui/Layout.h"

namespace SMFonts {

QFont song(int points, bool bold) {
    return ui::pointFont(QStringLiteral("宋体"), points, bold);
}

QFont songPixels(int pixels) {
    return ui::pixelFont(QStringLiteral("宋体"), pixels);
}

} // namespace SMFonts
