#include "platform/ui/Form.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// Dialogs without a window manager of their own placing them open in the
// middle of the screen's free area, not in its corner.
TEST(FormPlacement, AWindowIsCentredOnItsScreen) {
    ui::Form about;
    about.setFixedSize(400, 250);
    ui::centreOnScreen(&about);
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(about.geometry().center(), free.center());
}

} // namespace
