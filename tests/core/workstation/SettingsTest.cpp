/*
 * Drives start-up and shut-down settings handling in a temporary workstation folder.
 * ReadSettingsFiles reads the workstation file APara.ini and the product connection file into
 * TDBVar state and TrSetup, and WriteAParaSettings writes the workstation values back. The
 * AParaAccessors read or write single keys. Message boxes go to a scripted port whose answers a
 * test queues before the call that shows them, and which records each box's kind and text.
 */
#include "core/workstation/Settings.h"
#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QDir>

#include "support/FixedClock.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class ReadSettingsFiles : public testing::Test {
  protected:
    // Writes the product connection file with its server and database keys; the default database
    // name is the one the defaults test expects back.
    void productIni(const QByteArray& server, const QByteArray& database = "kestrix") {
        ws.write("kestrix.ini", "[Connect]\nDS=" + server + "\nDN=" + database + "\n");
    }
    QString storedServer() const {
        const QString content = QString::fromUtf8(ws.read("kestrix.ini"));
        const qsizetype at = content.indexOf("DS=");
        // The slice starts just past the three characters of DS= and stops before the newline,
        // giving the value as stored in the file rather than as held in TrSetup.
        return content.mid(at + 3, content.indexOf('\n', at) - at - 3);
    }
    TempWorkstation ws;
    // Declared after ws, so it is destroyed first, while the folder still exists.
    ScriptedMessagesScope messages;
};

} // namespace

// With only the FB kind given, the unit defaults to 1, a user folder under home is created and the
// backup folder follows it, and nothing asks the program to end.
TEST_F(ReadSettingsFiles, FillsDefaultsFromAnAlmostEmptyWorkstationFile) {
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    productIni("127.0.0.1");
    TDBVar::ReadSettingsFiles();

    EXPECT_EQ(TDBVar::state().CurComUnit_ID, "1");
    EXPECT_EQ(TrSetup.DBKind, "FB");
    EXPECT_EQ(TrSetup.UserFolder, QDir::homePath() + "/1-zuq");
    EXPECT_EQ(TrSetup.AutoBakFolder, TrSetup.UserFolder);
    EXPECT_TRUE(QDir(TrSetup.UserFolder).exists());
    EXPECT_EQ(TrSetup.BackPicture, "");
    EXPECT_EQ(TrSetup.FbEmbedded, QChar('Y'));
    EXPECT_EQ(TrSetup.Server, "127.0.0.1");
    EXPECT_EQ(TrSetup.Database, "kestrix");
    EXPECT_EQ(TrSetup.DBUser, "");
    EXPECT_FALSE(ui::terminationRequested());
}

// Every key is set here: Hd4 names the user folder, which the read creates, and the star in Hd6
// becomes back.jpg in the workstation folder because the kind is FB.
TEST_F(ReadSettingsFiles, ReadsEveryWorkstationValue) {
    ws.write("APara.ini", "[Para]\nImeName=五笔\n[Hold]\nHd1=3\nHd4=" + ws.path("bak").toUtf8() +
                              "\nHd5=FB\nHd6=*\nBackBmpLink=http://x\nHd7=/auto\nFbEmbedded=N\n");
    productIni("srv");
    TDBVar::ReadSettingsFiles();

    EXPECT_EQ(PreferredImeName, QStringLiteral("五笔"));
    EXPECT_EQ(TDBVar::state().CurComUnit_ID, "3");
    EXPECT_EQ(TrSetup.UserFolder, ws.path("bak"));
    EXPECT_TRUE(QDir(ws.path("bak")).exists());
    EXPECT_EQ(TrSetup.BackPicture, ws.path("back.jpg"));
    EXPECT_EQ(TrSetup.HomePageLink, "http://x");
    EXPECT_EQ(TrSetup.AutoBakFolder, "/auto");
    EXPECT_EQ(TrSetup.FbEmbedded, QChar('N'));
}

// With no kind the local server is spelled (local), and under FB it is 127.0.0.1. The normalised
// name is also written back to the product file, and other hosts pass through unchanged.
TEST_F(ReadSettingsFiles, NormalisesTheLocalServerPerDatabaseKindAndWritesItBack) {
    struct Case {
        QByteArray kind, stored, expected;
    } cases[] = {
        {"", "127.0.0.1", "(local)"},
        {"", "(local)", "(local)"},
        {"FB", "(local)", "127.0.0.1"},
        {"FB", "dbhost", "dbhost"},
    };
    // One fixture serves all four cases, so each iteration rewrites both files before reading
    // them.
    for (const Case& c : cases) {
        ws.write("APara.ini", "[Hold]\nHd5=" + c.kind + "\n");
        productIni(c.stored);
        TDBVar::ReadSettingsFiles();
        EXPECT_EQ(TrSetup.Server, c.expected) << c.kind.constData() << " " << c.stored.constData();
        EXPECT_EQ(storedServer(), c.expected);
    }
}

// A blank server warns once and runs against this computer, but the file keeps the blank and is
// not given the fallback.
TEST_F(ReadSettingsFiles, BlankServerFallsBackToThisComputerButTheFileKeepsTheBlank) {
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    productIni("  ");
    messages.port.answer(ui::AnswerOk);
    TDBVar::ReadSettingsFiles();

    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Warning");
    EXPECT_EQ(messages.port.shown[0].text, QStringLiteral("配置文件的服务器名称为空，默认以本机运行！"));
    EXPECT_EQ(TrSetup.Server, "127.0.0.1");
    EXPECT_EQ(storedServer(), "");
}

// A blank Hd1 reads as unit 1. The shut-down write then stores that 1, keeps the kind and writes
// an empty input method in the Para section.
TEST_F(ReadSettingsFiles, BlankUnitGivesOneWhichIsWrittenBackAtShutDown) {
    ws.write("APara.ini", "[Hold]\nHd1=   \nHd5=FB\n");
    productIni("127.0.0.1");
    TDBVar::ReadSettingsFiles();
    EXPECT_EQ(TDBVar::state().CurComUnit_ID, "1");

    TDBVar::WriteAParaSettings();
    const QString written = QString::fromUtf8(ws.read("APara.ini"));
    EXPECT_TRUE(written.contains("Hd1=1\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("Hd5=FB\n"));
    EXPECT_TRUE(written.contains("[Para]\nImeName=\n"));
}

// Without the FB kind the star is kept as given, and the database user defaults to sa.
TEST_F(ReadSettingsFiles, StarPictureMeansBackJpgOnlyOnFirebird) {
    ws.write("APara.ini", "[Hold]\nHd6=*\n");
    productIni("(local)");
    TDBVar::ReadSettingsFiles();
    EXPECT_EQ(TrSetup.BackPicture, "*");
    EXPECT_EQ(TrSetup.DBUser, "sa");
}

// A missing workstation file gives exactly one information box, and start-up goes on with the
// stored server and an empty kind.
TEST_F(ReadSettingsFiles, MissingWorkstationFileIsReportedOnceAndStartUpGoesOn) {
    productIni("(local)");
    messages.port.answer(ui::AnswerOk);
    TDBVar::ReadSettingsFiles();

    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Info");
    EXPECT_EQ(messages.port.shown[0].text, "初始化文件" + ws.path("APara.ini") + "不存在");
    EXPECT_FALSE(ui::terminationRequested());
    EXPECT_EQ(TrSetup.Server, "(local)");
    EXPECT_EQ(TrSetup.DBKind, "");
}

// At shut-down the missing file is neither created nor reported a second time.
TEST_F(ReadSettingsFiles, MissingWorkstationFileIsNotReportedAgainAtShutDown) {
    productIni("(local)");
    messages.port.answer(ui::AnswerOk);
    TDBVar::ReadSettingsFiles();
    TDBVar::WriteAParaSettings();
    EXPECT_EQ(messages.port.shown.size(), 1);
    EXPECT_FALSE(QFile::exists(ws.path("APara.ini")));
}

// A failed write shows one error box and appends the same text, stamped with the fixed time, to
// error.log. The log's mode must be 0600.
TEST_F(ReadSettingsFiles, AFailedWriteAtShutDownIsShownAndLogged) {
    FixedClock clock(QDateTime(QDate(2006, 1, 20), QTime(18, 5, 9)));
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    productIni("127.0.0.1");
    TDBVar::ReadSettingsFiles();
    // The file is read; a directory in its place makes writing it back fail.
    ASSERT_TRUE(QFile::remove(ws.path("APara.ini")));
    ASSERT_TRUE(QDir().mkdir(ws.path("APara.ini")));

    messages.port.answer(ui::AnswerOk);
    TDBVar::WriteAParaSettings();
    const QString what = "写入文件" + ws.path("APara.ini") + "失败";
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
    EXPECT_EQ(messages.port.shown[0].text, what);
    EXPECT_EQ(QString::fromUtf8(ws.read("error.log")), "2006-01-20 18:05:09 " + what + "\n");
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(ws.path("error.log")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
}

// Without the product file the read names where the program should run, requests termination and
// leaves the server empty.
TEST_F(ReadSettingsFiles, MissingProductFileEndsTheProgramWithItsMessage) {
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    messages.port.answer(ui::AnswerOk);
    TDBVar::ReadSettingsFiles();

    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Info");
    EXPECT_EQ(messages.port.shown[0].text, "配置文件" + ws.path("kestrix.ini") +
                                               "不存在，请检查程序运行位置是否正确？\r\n正确位置应该在 " +
                                               ws.folder() + "下\r\n如不正确，请将kestrix复制到正确位置下");
    EXPECT_TRUE(ui::terminationRequested());
    EXPECT_EQ(TrSetup.Server, "");
}

// A backup folder whose parent is missing is not created; a folder one level under an existing one
// is.
TEST_F(ReadSettingsFiles, BackupFolderIsCreatedOneLevelOnly) {
    ws.write("APara.ini", "[Hold]\nHd4=" + ws.path("no/such").toUtf8() + "\nHd5=FB\n");
    productIni("127.0.0.1");
    TDBVar::ReadSettingsFiles();
    EXPECT_FALSE(QDir(ws.path("no")).exists());

    ws.write("APara.ini", "[Hold]\nHd4=" + ws.path("one").toUtf8() + "\nHd5=FB\n");
    TDBVar::ReadSettingsFiles();
    EXPECT_TRUE(QDir(ws.path("one")).exists());
}

// Without APara.ini the readers leave the value untouched, and the writers return false and create
// no file.
TEST(AParaAccessors, AreSilentWithoutTheFile) {
    TempWorkstation ws;
    ScriptedMessagesScope messages; // any box would fail the test
    QString value = "kept";
    TDBVar::ReadAParaHoldValue("Hd5", "dflt", value);
    TDBVar::ReadAParaValue("Pos", "PopCashPos", "Y", value);
    EXPECT_EQ(value, "kept");
    EXPECT_FALSE(TDBVar::WriteAParaHoldValue("Hd5", "FB"));
    EXPECT_FALSE(TDBVar::WriteAParaValue("Prn", "OpenCashOnCS", "Y"));
    EXPECT_FALSE(QFile::exists(ws.path("APara.ini")));
}

// Section and key names match in any case, a GBK file is decoded, and a missing key gives the
// default.
TEST(AParaAccessors, FindKeysInAnyCaseReadGbkAndWrite) {
    TempWorkstation ws;
    ws.write("APara.ini",
             text::toGbk(QStringLiteral("[HOLD]\nsoftskinstyle=1\n[LocalPara]\nAppTitle=康源药房\n")));
    QString value;
    TDBVar::ReadAParaHoldValue("SoftSkinStyle", "0", value);
    EXPECT_EQ(value, "1");
    TDBVar::ReadAParaValue("localpara", "apptitle", "", value);
    EXPECT_EQ(value, QStringLiteral("康源药房"));
    TDBVar::ReadAParaValue("Pos", "PosCursorIndex", "0", value);
    EXPECT_EQ(value, "0");

    // The Pos section does not exist yet, so this write adds it, and the read that follows finds
    // it under a differently cased name.
    TDBVar::WriteAParaValue("Pos", "HidePosSeller", "Y");
    TDBVar::ReadAParaValue("POS", "hidePosSeller", "N", value);
    EXPECT_EQ(value, "Y");
    TDBVar::ReadAParaValue("LocalPara", "AppTitle", "", value);
    EXPECT_EQ(value, QStringLiteral("康源药房")) << "the GBK file is rewritten as UTF-8";
}

// The file is read once and kept in memory. Deleting it does not change later reads, and a write
// saves the kept content plus the new key.
TEST(AParaAccessors, ReadTheFileOnceAndWriteThroughTheKeptCopy) {
    TempWorkstation ws;
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    QString value;
    TDBVar::ReadAParaHoldValue("Hd5", "", value);
    QFile::remove(ws.path("APara.ini"));
    TDBVar::ReadAParaHoldValue("Hd5", "", value);
    EXPECT_EQ(value, "FB") << "the second read uses the kept file";

    ASSERT_TRUE(TDBVar::WriteAParaHoldValue("Hd7", "/auto"));
    EXPECT_EQ(ws.read("APara.ini"), "[Hold]\nHd5=FB\nHd7=/auto\n");
}

// Writing the server back needs the product file; without it the call returns false after one box
// naming the file.
TEST(WriteServerToConnectIni, ReportsAMissingProductFile) {
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::WriteServerToConnectIni());
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "初始化文件" + ws.path("kestrix.ini") + "不存在");
}
