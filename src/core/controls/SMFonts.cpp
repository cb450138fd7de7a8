#include "core/controls/SMFonts.h"

#include "platform/ui/Fonts.h"

#include <cmath>

namespace SMFonts {

// Forms give sizes in points at 96 dots per inch; pixel sizes keep the look
// independent of the desktop's DPI setting.
QFont song(int points, bool bold) {
    QFont font = ui::pixelFont(QStringLiteral("宋体"), int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

QFont songPixels(int pixels) { return ui::pixelFont(QStringLiteral("宋体"), pixels); }

} // namespace SMFonts
