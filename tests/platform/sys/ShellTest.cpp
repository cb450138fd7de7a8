/*
 * Exercises the shell helpers against the real file system and the process table. The copy test
 * covers overwriting a file, copying into a folder and a missing source. The start test has a
 * detached shell list its open descriptors into a named pipe, which this process reads back to see
 * what the child inherited. The system-info test checks only the shape of the address and that a
 * host name exists.
 */
#include "platform/sys/Shell.h"
#include "platform/sys/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(DesktopShell, CopyReplacesTargetsAndFillsFolders) {
    QTemporaryDir temp;
    const QString source = temp.path() + "/a.txt";
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("new");
    f.close();
    const QString target = temp.path() + "/b.txt";
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    // The target already holds "old", so success alone proves little; its bytes are read back to
    // show they were replaced.
    EXPECT_TRUE(sys::shell().copyFile(source, target));
    QFile check(target);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "new");

    QDir().mkpath(temp.path() + "/sub");
    // With a folder as target, the file lands under the source's own name, hence sub/a.txt.
    EXPECT_TRUE(sys::shell().copyFile(source, temp.path() + "/sub"));
    EXPECT_TRUE(QFile::exists(temp.path() + "/sub/a.txt"));
    EXPECT_FALSE(sys::shell().copyFile(temp.path() + "/missing", target));
}

// A program started from here inherits none of this program's open files,
// such as the database file the embedded engine opens and locks.
TEST(DesktopShell, AStartedProgramInheritsNoOpenFile) {
    QTemporaryDir temp;
    const int held = ::open(QFile::encodeName(temp.path() + "/held.fdb").constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    const QString fifo = temp.path() + "/open-files";
    // A FIFO, not a file: readAll blocks until the shell has written and closed it, so the listing
    // is complete before it is checked.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(sys::shell().startDetached(
        "/bin/sh", {"-c", "for f in /proc/$$/fd/*; do readlink \"$f\"; done > \"$0\"", fifo}));
    QFile listing(fifo);
    ASSERT_TRUE(listing.open(QIODevice::ReadOnly));
    const QByteArray open = listing.readAll();
    ::close(held);
    // The pipe itself must be in the listing, which shows the listing really ran.
    EXPECT_TRUE(open.contains("open-files")) << open.toStdString();
    EXPECT_FALSE(open.contains("held.fdb")) << open.toStdString();
}

TEST(SystemInfo, AddressIsDottedIPv4) {
    const QString address = sys::firstIPv4Address();
    EXPECT_TRUE(QRegularExpression(R"(^\d{1,3}(\.\d{1,3}){3}$)").match(address).hasMatch())
        << address.toStdString();
    EXPECT_FALSE(sys::hostName().isEmpty());
}
