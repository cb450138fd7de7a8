#pragma once

#include <QColor>

// The colours both grids paint their fixed cells and lines in, so a data grid
// and a string grid side by side look alike.
namespace grid {

inline const QColor fixedColour(240, 240, 240);
inline const QColor lineColour(192, 192, 192);

} // namespace grid
