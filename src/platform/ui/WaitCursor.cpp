/*
 * A file-wide flag means the wait cursor is pushed at most once, so any number of shows needs one
 * restore, and a restore with nothing shown does nothing.
 */
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace ui {

namespace {
bool shown = false;
} // namespace

void showWaitCursor() {
    if (shown)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    shown = true;
}

void restoreCursor() {
    if (!shown)
        return;
    QApplication::restoreOverrideCursor();
    shown = false;
}

bool waitCursorShown() {
    return shown;
}

} // namespace ui
