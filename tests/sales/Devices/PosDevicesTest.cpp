// The till's cash drawer and customer display as the desk and the parameter
// form drive them: the bytes each device receives, the password in front of
// the drawer, and a display that fails without holding up the till.

#include "sales/Devices/PosDevices.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/dialogs/InputPwd.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "platform/ui/MessagePort.h"
#include "sales/Register.h"
#include "shell/sPara/ParaFixture.h"
#include "support/RecordingShell.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include "FakeDevice.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The size is passed explicitly because the bytes contain a zero byte, at which a plain C string
// would end; every drawer output expected in these tests starts with these bytes.
const QByteArray pulseLine = QByteArray("\x1b\x70\x00\x12\x16\r\n", 7);

// Acts on the drawer password prompt once its modal run has started.
void whenPrompted(std::function<void(TInputPwd_F*)> act) {
    // Runs once the prompt's modal loop is processing events; the assertion fails the test when no
    // password prompt is the active modal widget.
    QTimer::singleShot(0, [act] {
        auto* prompt = qobject_cast<TInputPwd_F*>(QApplication::activeModalWidget());
        ASSERT_NE(prompt, nullptr);
        act(prompt);
    });
}

class PosDevicesTest : public testing::Test {
  protected:
    PosDevicesTest() {
        // The display failure warning is given only once per run, so it is reset for each test,
        // and the device wait is shortened here and restored to 5000 ms in the destructor.
        sales::forgetDisplayWarning();
        sales::setDeviceWaitMs(1000);
        TSysPara.CashBoxPort = drawer.path();
        TSysPara.ClientScreenPort = display.path();
        // The drawer password the prompt accepts.
        TSysPara.PosB_DWP = "8888";
    }
    ~PosDevicesTest() override {
        TSysPara = TSysParaRecord();
        sales::setDeviceWaitMs(5000);
    }

    TempWorkstation ws;
    ScriptedMessagesScope messages;
    FakeDevice drawer{ws.path("drawer")};
    FakeDevice display{ws.path("display")};
};

struct DrawerCase {
    const char* name;
    const char* npForBox;
    const char* typed; // nullptr: Cancel; "1234": wrong, then Cancel
    const char* command;
    const char* notNullLine;
    QByteArray expected;
};

TEST_F(PosDevicesTest, TheDrawerGetsThePulseAndItsCommandLineOnlyAfterTheRightPassword) {
    // The bytes that the offered chr() command expands to, with the line end already included.
    const QByteArray kick("\x1b\x70\x00\x30\r\n", 6);
    // With no command, CashBoxNotNullLine "N" adds an empty line and "Y" leaves it out; a chr()
    // expression is sent as its bytes, any other text as it stands followed by a line end; with
    // the password on, only 8888 lets anything reach the drawer.
    const DrawerCase cases[] = {
        {"no password, no command: an empty second line", "N", "", "", "N", pulseLine + "\r\n"},
        {"no password, no command, no empty line", "N", "", "", "Y", pulseLine},
        {"a blank command counts as none", "N", "", "  ", "Y", pulseLine},
        {"an offered command is sent as its bytes", "N", "", "chr(27)+chr(112)+chr(0)+chr(48)", "Y",
         pulseLine + kick},
        {"any other text goes out as it stands", "N", "", "abc", "N", pulseLine + "abc\r\n"},
        {"the right password", "Y", "8888", "chr(27)+chr(112)+chr(0)+chr(48)", "N", pulseLine + kick},
        {"the right password, no command", "Y", "8888", "", "N", pulseLine + "\r\n"},
        {"a wrong password, then Cancel", "Y", "1234", "chr(27)+chr(112)+chr(0)+chr(48)", "N", {}},
        {"Cancel", "Y", nullptr, "", "Y", {}},
    };
    for (const DrawerCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.NPForBox = c.npForBox;
        TSysPara.CashBoxCMD = c.command;
        TSysPara.CashBoxNotNullLine = c.notNullLine;
        const QString typed = c.typed ? QString::fromLatin1(c.typed) : QString();
        // A wrong password shows one message, answered Ok, and leaves the prompt open.
        const bool wrong = typed == "1234";
        if (wrong)
            messages.port.answer(ui::AnswerOk);
        const bool prompted = TSysPara.NPForBox == "Y";
        bool stayedOpen = false;
        if (prompted)
            whenPrompted([&](TInputPwd_F* prompt) {
                EXPECT_EQ(prompt->windowTitle(), QStringLiteral("钱箱密码"));
                EXPECT_EQ(prompt->lPrompt->text(), QStringLiteral("请输入开钱箱密码"));
                if (c.typed) {
                    QTest::keyClicks(prompt->EInPwd, typed);
                    QTest::keyClick(prompt->EInPwd, Qt::Key_Return);
                }
                // The prompt is still visible after Cancel-by-default or a wrong password; Escape
                // then cancels it so that openCashBox returns.
                stayedOpen = prompt->isVisible();
                if (prompt->isVisible())
                    QTest::keyClick(prompt->EInPwd, Qt::Key_Escape);
            });
        messages.port.shown.clear();
        sales::openCashBox();
        // The bytes are compared as hex so that a mismatch prints readably.
        EXPECT_EQ(drawer.take().toHex(' '), c.expected.toHex(' '));
        EXPECT_EQ(stayedOpen, prompted && (c.typed == nullptr || wrong));
        EXPECT_EQ(messages.port.shown.size(), wrong ? 1 : 0);
    }
}

TEST_F(PosDevicesTest, ABlankDrawerPortWarnsAndWritesNothing) {
    // A port that is blank after trimming is treated as unset: a warning is shown and nothing is
    // written.
    TSysPara.CashBoxPort = "   ";
    messages.port.answer(ui::AnswerOk);
    sales::openCashBox();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Warning");
    EXPECT_EQ(messages.port.shown[0].text, QStringLiteral("请在参数设置->本机中设置开钱箱端口"));
    EXPECT_TRUE(drawer.take().isEmpty());
}

TEST_F(PosDevicesTest, AnUnwritableDrawerPortNamesThePortAndTheReason) {
    TSysPara.CashBoxPort = ws.path("missing/drawer");
    messages.port.answer(ui::AnswerOk);
    sales::openCashBox();
    ASSERT_EQ(messages.port.shown.size(), 1);
    // The message starts with the port, followed by a line and a reason that is not empty.
    EXPECT_TRUE(messages.port.shown[0].text.startsWith("filehandle " + TSysPara.CashBoxPort + "\n"));
    EXPECT_GT(messages.port.shown[0].text.size(), ("filehandle " + TSysPara.CashBoxPort + "\n").size());
}

struct DisplayCase {
    const char* name;
    const char* useClientScreen;
    const char* openCashOnCS;
    const char* command;
    const char* amount;
    QByteArray drawerBytes;
    QByteArray displayBytes;
};

TEST_F(PosDevicesTest, TheDisplayShowsOnlyWhenInUseOrTestedAndCashOpensTheDrawerFirst) {
    // Set to "Y" so that the drawer pulse in these cases carries no empty second line.
    TSysPara.CashBoxNotNullLine = "Y";
    // With the display off only the CS test writes, and cash then opens no drawer either; the
    // amount goes out with two decimals and without its grouping comma, for example "1,234.5" as
    // "1234.50"; a cash sale kicks the drawer only when OpenCashOnCS is "Y".
    const DisplayCase cases[] = {
        {"display off", "N", "Y", "ZJ", "12.5", {}, {}},
        {"cash while off opens nothing", "N", "Y", "SX", "12.5", {}, {}},
        {"the test while off", "N", "N", "CS", "123.00", {}, "\x1bs2\x1bQA123.00\r"},
        {"the total", "Y", "Y", "ZJ", "1,234.5", {}, "\x1bs2\x1bQA1234.50\r"},
        {"cash without the drawer", "Y", "N", "SX", "20", {}, "\x1bs3\x1bQA20.00\r"},
        {"cash with the drawer", "Y", "Y", "SX", "20", pulseLine, "\x1bs3\x1bQA20.00\r"},
        {"clear", "Y", "Y", "QL", "0", {}, "\x1bs0\x0c"},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.UseClientScreen = c.useClientScreen;
        TSysPara.OpenCashOnCS = c.openCashOnCS;
        // Every case reports 1, even when nothing is written.
        EXPECT_EQ(sales::showOnClientScreen(c.command, c.amount), 1);
        EXPECT_EQ(drawer.take().toHex(' '), c.drawerBytes.toHex(' '));
        EXPECT_EQ(display.take().toHex(' '), c.displayBytes.toHex(' '));
        EXPECT_TRUE(messages.port.shown.isEmpty());
    }
    // Drawer and display on one line: the drawer is kicked before the cash shows.
    TSysPara.CashBoxPort = display.path();
    EXPECT_EQ(sales::showOnClientScreen("SX", "20"), 1);
    EXPECT_EQ(display.take().toHex(' '), (pulseLine + "\x1bs3\x1bQA20.00\r").toHex(' '));
}

TEST_F(PosDevicesTest, AnUnwritableDisplayWarnsOncePerRunButItsTestEveryTime) {
    TSysPara.UseClientScreen = "Y";
    TSysPara.ClientScreenPort = ws.path("missing/display");
    // Three Oks are queued, enough for the one warning from the normal commands and the two from
    // the tests.
    for (int i = 0; i < 3; ++i)
        messages.port.answer(ui::AnswerOk);
    // A failed write returns 0; the second failure shows no further warning.
    EXPECT_EQ(sales::showOnClientScreen("ZJ", "12.5"), 0);
    EXPECT_EQ(sales::showOnClientScreen("ZL", "1"), 0);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Warning");
    EXPECT_TRUE(messages.port.shown[0].text.contains(TSysPara.ClientScreenPort));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(sales::showOnClientScreen("CS", "1"), 0);
    // Each CS test warns again despite the once-per-run warning: 1 + 2 = 3 messages.
    EXPECT_EQ(messages.port.shown.size(), 3);
}

TEST_F(PosDevicesTest, AnInstalledDisplayProgramIsStartedWithModeAndAmountInsteadOfThePort) {
    RecordingShell shell;
    // An executable doscreen in the workstation folder takes the place of the display port.
    ws.write("doscreen", "#!/bin/sh\n");
    QFile::setPermissions(ws.path("doscreen"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TSysPara.UseClientScreen = "Y";
    EXPECT_EQ(sales::showOnClientScreen("ZJ", "12.5"), 1);
    // The program gets the same mode digit the port would get for ZJ and the amount with two
    // decimals; the port itself stays untouched.
    EXPECT_EQ(shell.requests, QStringList{"start " + ws.path("doscreen") + " 2 12.50"});
    EXPECT_TRUE(display.take().isEmpty());
}

// The parameter form's two device tests reach the devices through the hooks
// registerSales() binds.
class ParaDeviceHooksTest : public ParaFixture {
  protected:
    ParaDeviceHooksTest() {
        registerSales();
        // Every right is granted and the drawer password is off, so both tests go straight through
        // to the devices.
        bindings().rightCheck = [](const QString&) { return true; };
        sales::forgetDisplayWarning();
        TSysPara.CashBoxPort = drawer.path();
        TSysPara.ClientScreenPort = display.path();
        TSysPara.NPForBox = "N";
    }
    FakeDevice drawer{ws.path("drawer")};
    FakeDevice display{ws.path("display")};
};

TEST_F(ParaDeviceHooksTest, TheFormsDrawerAndDisplayTestsReachTheDevices) {
    const auto form = open();
    // A quoted character inside the chr() expression is sent as its byte.
    pick(*form, "eCashBoxCMD", "chr(27)+'p'+chr(07)");
    check(*form, "cbCashBoxNotNullLine", true);
    form->button("btnOpenCashBox")->click();
    EXPECT_EQ(drawer.take().toHex(' '), (pulseLine + QByteArray("\x1bp\x07\r\n")).toHex(' '));

    // The display test's amount is supplied as the text of the scripted answer.
    messages.port.answer(1, "45.60");
    form->button("BitBtn1")->click();
    EXPECT_EQ(display.take(), QByteArray("\x1bs2\x1bQA45.60\r"));
}

} // namespace
