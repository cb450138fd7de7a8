/*
 * Tests sys::IniFile on files in a temporary folder: loading GBK files and case-insensitive
 * lookups, edits written back in place, values whose line breaks are flattened, and saves that
 * fail part way. Failing saves are forced either by a low RLIMIT_FSIZE or by a small tmpfs that is
 * then filled, which needs root. In both cases the old file's bytes and the folder's file list
 * must be unchanged afterwards.
 */
#include "platform/sys/IniFile.h"
#include "platform/text/Gbk.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Returns empty when the file cannot be opened, which looks the same as an empty file.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A save that cannot write all its bytes must fail and leave the old file
// (and no temporary file) behind.
void expectSaveFailsAndKeepsTheOldFile(const QString& folder) {
    // The 8192-character value is far beyond the 64-byte file size limit, and also beyond what the
    // filled tmpfs can take. The folder listing is compared before and after so that a temporary
    // file left behind would be caught.
    const QString path = folder + "/APara.ini";
    const QByteArray old = readAll(path);
    const QStringList before = QDir(folder).entryList(QDir::Files);
    sys::IniFile ini(path);
    ASSERT_TRUE(ini.load());
    ini.setValue("Hold", "Hd7", QString(8192, 'x'));
    EXPECT_FALSE(ini.save());
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
}

// Writes past the given size fail (EFBIG) as they would on a full disk; no
// privilege needed.
class FileSizeLimit {
  public:
    // Going past RLIMIT_FSIZE sends SIGXFSZ, which ends the process by default. Ignoring it first
    // makes the write fail with EFBIG instead. Only the soft limit is lowered, and the hard limit
    // kept in saved_ is left alone.
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The size limit is raised again before the old handler returns, so no oversized write can
    // meet the default action.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};

// Each test gets a fresh temporary folder, which is removed with the fixture.
class IniFileTest : public testing::Test {
  protected:
    QString path() const { return dir.path() + "/APara.ini"; }
    void write(const QByteArray& bytes) const {
        QFile f(path());
        // The ASSERT returns only from this helper, not from the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(IniFileTest, FindsSectionsAndKeysInAnyLetterCase) {
    // CRLF line endings and the blanks around a key and its value are dropped, so " 拼音 " is read
    // as 拼音. value returns the given default for a missing key, and no value at all for a missing
    // section when no default is given.
    write("[Hold]\r\nHd5=FB\r\n[para]\r\nimename = 拼音 \r\n");
    sys::IniFile ini(path());
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("HOLD", "hd5", "x"), "FB");
    EXPECT_EQ(ini.value("Para", "ImeName", "x"), QStringLiteral("拼音"));
    EXPECT_EQ(ini.value("Hold", "Missing", "dflt"), "dflt");
    EXPECT_FALSE(ini.value("Nope", "Hd5").has_value());
}

TEST_F(IniFileTest, ReadsGbkFiles) {
    write(text::toGbk(QStringLiteral("[LocalPara]\nAppTitle=康源大药房\n")));
    sys::IniFile ini(path());
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("LocalPara", "AppTitle", ""), QStringLiteral("康源大药房"));
}

TEST_F(IniFileTest, WritesInPlaceKeepingOrderAndComments) {
    write("; workstation\n[Hold]\nHd1=1\nHd4=/backup\n\n[Pos]\nPopCashPos=Y\n");
    sys::IniFile ini(path());
    ASSERT_TRUE(ini.load());
    ini.setValue("hold", "HD1", "3");          // replaced in place, spelling kept
    ini.setValue("Hold", "Hd7", "a,b;c");      // added at the end of its section
    ini.setValue("Prn", "OpenCashOnCS", "名"); // new section at the end
    ASSERT_TRUE(ini.save());
    // The comment and the blank line stay where they were. A new key goes after the last key of
    // its section, ahead of the blank line, and a new section goes at the end of the file. The
    // result is read back as UTF-8.
    EXPECT_EQ(QString::fromUtf8(read()),
              QStringLiteral("; workstation\n[Hold]\nHd1=3\nHd4=/backup\nHd7=a,b;c\n\n"
                             "[Pos]\nPopCashPos=Y\n[Prn]\nOpenCashOnCS=名\n"));
    sys::IniFile again(path());
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.value("Hold", "Hd7", ""), "a,b;c");
}

TEST_F(IniFileTest, MissingFileLoadsEmptyAndIsCreatedOnSave) {
    sys::IniFile ini(path());
    // load returns false for a missing file, but the object stays usable, and save creates the
    // file with LF line endings.
    EXPECT_FALSE(ini.exists());
    EXPECT_FALSE(ini.load());
    ini.setValue("Connect", "DS", "127.0.0.1");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(read(), "[Connect]\nDS=127.0.0.1\n");
}

TEST_F(IniFileTest, LineBreaksInAValueCannotStartLinesOfTheirOwn) {
    write("[Connect]\nDS=127.0.0.1\nDN=kestrix\n");
    sys::IniFile ini(path());
    ASSERT_TRUE(ini.load());
    // CR and LF are each replaced by a space, so the CRLF gives two spaces. The injected
    // "[Connect]" and "DS=" stay inside DN's value, and DS keeps its old value on reload.
    ini.setValue("Connect", "DN", "x\r\n[Connect]\nDS=evil");
    ini.setValue("Other", "Note", "a\nb");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(read(), "[Connect]\nDS=127.0.0.1\nDN=x  [Connect] DS=evil\n[Other]\nNote=a b\n");
    sys::IniFile again(path());
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.value("Connect", "DS", ""), "127.0.0.1");
}

TEST_F(IniFileTest, AFailedWriteKeepsTheOldFile) {
    write("[Hold]\nHd5=FB\n");
    // The 15-byte file was written before the limit and fits under it, and the limit lasts until
    // the end of the test.
    FileSizeLimit limit(64);
    expectSaveFailsAndKeepsTheOldFile(dir.path());
}

TEST(IniFileOnAFullDisk, SaveFailsAndKeepsTheOldFile) {
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    // A 64 KiB tmpfs is mounted over the temporary folder. A refusal skips the test rather than
    // failing it.
    if (mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a tmpfs was refused: " << std::strerror(errno);
    // The guard is declared after dir, so it runs first: the tmpfs is detached before
    // QTemporaryDir removes the folder, even when an assertion returns early.
    const auto unmount = qScopeGuard([&] { umount2(mountPoint.constData(), MNT_DETACH); });

    QFile old(dir.path() + "/APara.ini");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[Hold]\nHd5=FB\n");
    old.close();
    QFile filler(dir.path() + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    // Up to 1000 blocks of 4 KiB, about 4 MB, are written, far more than 64 KiB. The loop stops at
    // the first short write or failed flush, which leaves the disk full.
    for (int i = 0; i < 1000 && filler.write(block) == block.size() && filler.flush(); ++i) {
    }
    filler.close();

    expectSaveFailsAndKeepsTheOldFile(dir.path());
}
