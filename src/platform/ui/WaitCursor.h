#pragma once

// The hourglass cursor of long operations. Showing it twice needs one restore:
// progress runs show it at every step and hide it once at the end.
namespace ui {

void showWaitCursor();
void restoreCursor();
bool waitCursorShown();

} // namespace ui
