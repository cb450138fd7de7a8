#pragma once

#include <QFont>
#include <QString>

namespace ui {

// A font by family and height in pixels, the way forms give their fonts.
QFont pixelFont(const QString& family, int pixels);

} // namespace ui
