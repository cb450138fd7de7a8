/*
 * Checks that registerMaint makes the account-set and clearing windows creatable by class name
 * through the bindings form registry. It also checks that running the NClearDB menu command, with
 * TrSetup.Server set to a remote name, shows exactly one message box, the refusal to clear from a
 * client.
 */
#include "maint/Register.h"

#include "core/ports/Bindings.h"
#include "core/records/TrSetup.h"
#include "platform/ui/Form.h"
#include "shell/Main/Main.h"
#include "shell/Main/MenuCommands.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// The menu reaches the maintenance windows through the registry and the
// clearing hook.
TEST(MaintRegistration, TheMenuFindsTheAccountSetsAndTheClearing) {
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    registerMaint();
    for (const char* name : {"TZTao_F", "TClearDB_F"}) {
        std::unique_ptr<ui::Form> form = bindings().forms.create(name);
        EXPECT_NE(form, nullptr) << name;
    }
    TrSetup.Server = "far-away";
    TMain_F main;
    messages.port.answer(ui::AnswerOk);
    shell::RunMenuCommand(main, "NClearDB");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text,
              "对不起，基于安全的考虑，客户端不能执行此操作，请在服务器上执行！");
}
