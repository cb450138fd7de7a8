/*
 * Disables a window's updates for the guard's life, and turns them back on only if they were on
 * before and the window still exists.
 */
#include "platform/ui/RedrawLock.h"

namespace ui {

RedrawLock::RedrawLock(QWidget* window) : window_(window) {
    if (!window_)
        return;
    wasEnabled_ = window_->updatesEnabled();
    window_->setUpdatesEnabled(false);
}

RedrawLock::~RedrawLock() {
    if (window_ && wasEnabled_)
        window_->setUpdatesEnabled(true);
}

} // namespace ui
