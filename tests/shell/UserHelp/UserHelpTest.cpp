/*
 * Tests the user help viewer that shell::OpenUserHelp opens from the help file named after the
 * product code in the workstation directory. A missing file gives one message and no child window.
 * A present file opens a single viewer, even when asked twice, with the caption at the end of its
 * title. The back and forward buttons follow the viewer's navigation history, and exit removes it
 * from the child forms. FakeMainWindow provides the child area the viewer lands in.
 */
#include "shell/UserHelp/UserHelp.h"

#include "core/dialogs/ChildForm.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "support/FakeMainWindow.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QPushButton>
#include <QTextBrowser>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class UserHelpTest : public testing::Test {
  protected:
    UserHelpTest() { TrSetup.ProductCode = "kestrix"; }
    // Resets TMVars state so a viewer or other child form does not carry into the next test.
    ~UserHelpTest() override { TMVars::resetState(); }

    TempWorkstation ws;
    ScriptedMessagesScope messages;
    FakeMainWindow main;
};

TEST_F(UserHelpTest, AMissingManualIsReportedAndOpensNoWindow) {
    messages.port.answer(ui::AnswerOk);
    shell::OpenUserHelp("操作手册");
    // The message begins with the full path of the missing help file.
    EXPECT_EQ(messages.port.shown.value(0).text,
              ws.path("kestrixHelp.htm") + "文件不存在，请从安装盘中复制此文件到可执行程序的目录下！");
    EXPECT_TRUE(main.childArea.subWindowList().isEmpty());
    EXPECT_EQ(TMVars::FindChildForm("UserHelp_F"), nullptr);
}

TEST_F(UserHelpTest, BackAndForwardFollowTheHistoryOfTwoPages) {
    ws.write("kestrixHelp.htm", "<html><body><a href=\"second.htm\">第二页</a></body></html>");
    ws.write("second.htm", "<html><body>第二页</body></html>");
    shell::OpenUserHelp("操作手册");
    // The second call must reuse the open viewer instead of adding a window.
    shell::OpenUserHelp("操作手册");
    ASSERT_EQ(main.childArea.subWindowList().size(), 1) << "the viewer opens once";
    auto* viewer = qobject_cast<TUserHelp_F*>(TMVars::FindChildForm("UserHelp_F"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->windowTitle().endsWith("操作手册"));

    const auto buttons = [&] {
        return std::pair{viewer->btnBack->isEnabled(), viewer->btnForward->isEnabled()};
    };
    // A fresh viewer has no history, so both buttons start disabled.
    EXPECT_EQ(buttons(), std::pair(false, false));
    viewer->Navigate(QUrl::fromLocalFile(ws.path("second.htm")));
    EXPECT_EQ(buttons(), std::pair(true, false));
    // Going back to the first page makes forward available and back unavailable; going forward
    // reverses that.
    viewer->btnBack->click();
    EXPECT_EQ(viewer->WebBrowser1->source().fileName(), "kestrixHelp.htm");
    EXPECT_EQ(buttons(), std::pair(false, true));
    viewer->btnForward->click();
    EXPECT_EQ(viewer->WebBrowser1->source().fileName(), "second.htm");
    EXPECT_EQ(buttons(), std::pair(true, false));

    viewer->btnExit->click();
    EXPECT_EQ(TMVars::FindChildForm("UserHelp_F"), nullptr);
}

} // namespace
