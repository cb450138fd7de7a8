#pragma once

class QWidget;

namespace TDBVar {

// Lets a condition panel cover the grid below it and fold back: at its normal
// height it grows to the expanded height - 5 at the top and comes to the
// front, its label turning red; otherwise it returns to its normal height and
// top, the label black.
void ToggleControlExpanded(QWidget* control, QWidget* label, int normalHeight, int expandedHeight,
                           int normalTop);

} // namespace TDBVar
