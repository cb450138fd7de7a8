/*
 * Runs handlers through ui::guarded with scripted message boxes. An Abort shows nothing. A
 * runtime_error becomes a single error box carrying its message. A handler that returns normally
 * just runs.
 */
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Abort.h"
#include "support/ScriptedMessages.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(HandlerGuard, AbortIsSilentAndOtherFailuresShowTheErrorBox) {
    ScriptedMessagesScope scope;
    bool after = false;
    ui::guarded([] { throw ui::Abort(); });
    EXPECT_TRUE(scope.port.shown.isEmpty());

    scope.port.answer(ui::AnswerOk);
    ui::guarded([] { throw std::runtime_error("磁盘已满"); });
    ASSERT_EQ(scope.port.shown.size(), 1);
    EXPECT_EQ(scope.port.shown[0].kind, "Error");
    EXPECT_EQ(scope.port.shown[0].caption, QStringLiteral("出错"));
    EXPECT_EQ(scope.port.shown[0].text, QStringLiteral("磁盘已满"));

    ui::guarded([&] { after = true; });
    EXPECT_TRUE(after);
}
