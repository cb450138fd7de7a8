/*
 * Tests startup helpers for folders, the setup record, file copying and shell requests, and the
 * key filters used on date and number input. InitSetupRecord runs with the home variable pointed
 * at a scratch folder and derives the program, parent and system folders from it. Copies must fail
 * without harming the target. RecordingShell captures what would be handed to the desktop.
 */
#include "core/startup/StartupQueries.h"
#include "core/records/TrSetup.h"
#include "core/text/KeyFilters.h"
#include "core/workstation/Folders.h"
#include "support/RecordingShell.h"
#include "support/TempWorkstation.h"

#include <QDir>

#include <csignal>

#include <sys/resource.h>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// The cut falls after the last slash, ignoring a trailing one. "/a/b" gives "/a/", "/" gives an
// empty text, and text without a slash comes back whole.
TEST(StartupQueries, ParentFolderKeepsTheTextUpToTheLastSlash) {
    struct Case {
        const char* folder;
        const char* parent;
    } cases[] = {
        {"/home/u/.local/share/zuqsoft/kestrix/", "/home/u/.local/share/zuqsoft/"},
        {"/a/b", "/a/"},
        {"/", ""},
        {"plain", "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMVars::GetParentFolder(c.folder), c.parent) << c.folder;
}

// The product code is the last part of the executable path. The variable is restored at once,
// because the checks that follow compare against the scratch folder directly.
TEST(StartupQueries, SetupRecordFollowsTheNameTheProgramWasStartedBy) {
    TempWorkstation ws;
    const QByteArray saved = qgetenv("ZUQSOFT_HOME");
    qputenv("ZUQSOFT_HOME", ws.folder().toLocal8Bit());
    TMVars::InitSetupRecord("/opt/zuqsoft/bin/pavlune");
    qputenv("ZUQSOFT_HOME", saved);

    EXPECT_EQ(TrSetup.ProductCode, "pavlune");
    EXPECT_EQ(TrSetup.ProgramFolder, ws.folder());
    EXPECT_EQ(TrSetup.ParentFolder, TMVars::GetParentFolder(ws.folder()));
    EXPECT_EQ(TrSetup.SystemFolder, ws.path("sys"));
    // The sys folder is created, not only named.
    EXPECT_TRUE(QDir(ws.path("sys")).exists());
    EXPECT_EQ(TrSetup.WinFamily, QChar('N'));
    EXPECT_FALSE(TrSetup.LocalIP.isEmpty());
    // The Windows folder and the system folder queries give the same folder.
    EXPECT_EQ(TMVars::GetWindowsFolder(), TMVars::GetSystemFolder());
    EXPECT_FALSE(GetComputerNameText().isEmpty());
}

// All three calls reach the shell port: the copy's request comes first, then the link, then a
// mailto address. The copy still writes b.txt.
TEST(Folders, ShellRequestsGoThroughTheShellPort) {
    TempWorkstation ws;
    RecordingShell shell;
    ws.write("a.txt", "A");
    EXPECT_TRUE(TMVars::CopyFiles(ws.path("a.txt"), ws.path("b.txt")));
    EXPECT_EQ(ws.read("b.txt"), "A");
    TMVars::OpenInShell("http://example.invalid/");
    TMVars::OpenSupportMail();
    ASSERT_EQ(shell.requests.size(), 3);
    EXPECT_EQ(shell.requests[1], "open http://example.invalid/");
    EXPECT_TRUE(shell.requests[2].startsWith("open mailto:"));
}

// A small file-size limit makes the copy fail part-way. The old target must survive, and no other
// "b.txt*" file may be left behind.
TEST(Folders, AFailedCopyKeepsTheOldTarget) {
    TempWorkstation ws;
    ws.write("b.txt", "old");
    ws.write("big.txt", QByteArray(64 * 1024, 'x'));
    // A file size limit fails the copy's writes as a full disk would.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // The limit is 1024 bytes against a 64 KiB source.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool copied = TMVars::CopyFiles(ws.path("big.txt"), ws.path("b.txt"));
    // The limit and the handler are restored before any check runs.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_FALSE(copied);
    EXPECT_EQ(ws.read("b.txt"), "old");
    EXPECT_EQ(QDir(ws.folder()).entryList({"b.txt*"}), QStringList({"b.txt"}));
}

TEST(KeyFilters, DateKeysPassDigitsSBackspaceAndEnterOnly) {
    // Digits, 'S' in either case, backspace (8) and Enter (13) pass. Separators, letters, a blank
    // and a non-ASCII digit are rejected.
    const std::pair<QChar, bool> cases[] = {
        {'0', false}, {'9', false}, {'S', false}, {'s', false}, {QChar(8), false}, {QChar(13), false},
        {'-', true},  {'.', true},  {'/', true},  {'a', true},  {' ', true},       {QChar(0x0663), true},
    };
    for (const auto& [key, rejected] : cases)
        EXPECT_EQ(TMVars::RejectDateKey(key), rejected) << int(key.unicode());
}

TEST(KeyFilters, NumberKeysPassDigitsOneDotBackspaceAndEnter) {
    struct Case {
        QChar key;
        const char* text;
        bool rejectUnsigned;
        bool rejectSigned;
    } cases[] = {
        {'7', "", false, false},       {'.', "12", false, false}, {'.', "1.2", true, true},
        {'-', "", true, false},        {'-', "-1", true, true},   {QChar(8), "1.", false, false},
        {QChar(13), "", false, false}, {'a', "", true, true},     {' ', "", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TMVars::RejectNumberKey(c.key, c.text), c.rejectUnsigned) << int(c.key.unicode()) << c.text;
        EXPECT_EQ(TMVars::RejectSignedNumberKey(c.key, c.text), c.rejectSigned)
            << int(c.key.unicode()) << c.text;
    }
}
