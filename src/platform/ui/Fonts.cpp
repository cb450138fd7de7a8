/*
 * Builds a font sized in pixels, whatever the screen's DPI.
 */
#include "platform/ui/Fonts.h"

namespace ui {

QFont pixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

} // namespace ui
