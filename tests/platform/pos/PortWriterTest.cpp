/*
 * Exercises writeToPort and printTextFile against plain files, FIFOs standing in for printer
 * devices, and a fake lp script. The device tests check four things: a plain file is replaced,
 * successive writes reach one reader as a single stream, a missing, stalled or vanished reader
 * each give their own strerror text, and none of this ends the process. FakeLp builds on the
 * temporary-directory fixture by putting that folder first on PATH. The writer's lp call then runs
 * a script the test wrote, and the script records its arguments and input beside it.
 */
#include "platform/pos/PortWriter.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Expected error texts come from strerror, so they match whatever wording the C library gives for
// that errno.
QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Only kind and path are set; every other field keeps the default of a freshly built PortTarget.
pos::PortTarget device(const QString& path) {
    pos::PortTarget target;
    target.kind = pos::PortTarget::Kind::Device;
    target.path = path;
    return target;
}

// An unopenable file yields a marker rather than an empty array, so a missing file fails a
// comparison instead of matching empty content.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every test gets a fresh temporary directory, and SetUp stops the test if it could not be
// created.
class PortWriter : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(temp_.isValid()); }

    // A FIFO standing in for a printer device.
    QString fifo() {
        const QString path = temp_.filePath("lp0");
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void; the path is returned even if mkfifo failed.
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }

    QTemporaryDir temp_;
};

TEST_F(PortWriter, ReplacesAPlainFile) {
    // The old content is longer than the new, so an exact match shows the file is truncated and
    // not just overwritten from its start.
    const QString path = temp_.filePath("receipt.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and longer receipt\r\n");
    old.close();

    const pos::WriteResult result = pos::writeToPort(device(path), "new\r\n", 1000);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(readFile(path), QByteArray("new\r\n"));
}

TEST_F(PortWriter, ADeviceReceivesAReceiptAndThenADrawerCommandAsOneStream) {
    const QString path = fifo();
    const QByteArray name = QFile::encodeName(path);
    // Opened non-blocking because opening a FIFO for reading blocks until a writer exists; the
    // following fcntl clears O_NONBLOCK so reads wait for data.
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ::fcntl(reader, F_SETFL, 0);
    // Held open until both writes are done, so the reader sees the end of the
    // stream only then.
    const int holder = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    QByteArray received;
    // Draining on another thread lets writeToPort on this thread continue once the pipe buffer is
    // full. read returns 0 only after every write end, holder included, is closed.
    std::thread collect([&] {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(reader, buffer, sizeof buffer)) > 0)
            received.append(buffer, n);
    });
    // Larger than the pipe holds, so the writer has to wait for the reader.
    QByteArray receipt;
    // Each line is 30 justified bytes plus CR LF, so 5000 lines make 160000 bytes.
    for (int i = 0; i < 5000; ++i)
        receipt += QByteArray::number(i).rightJustified(30, '.') + "\r\n";
    // The length is passed because the data holds a zero byte, which would end construction from a
    // plain C string early.
    const QByteArray drawer("\x1B\x70\x00\x12\x16\r\n", 7);

    const pos::WriteResult first = pos::writeToPort(device(path), receipt, 10000);
    const pos::WriteResult second = pos::writeToPort(device(path), drawer, 10000);
    ::close(holder);
    // The collector's loop ends only once no write end remains, which is why holder is closed
    // before joining.
    collect.join();
    ::close(reader);
    EXPECT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_TRUE(second.ok) << second.error.toStdString();
    // EXPECT_TRUE instead of EXPECT_EQ, so a failure prints the received size rather than 160 KB
    // of data.
    EXPECT_TRUE(received == receipt + drawer) << received.size() << " bytes received";
}

TEST_F(PortWriter, ADeviceNobodyListensToFailsAtOnce) {
    // A long bound: the failure must not come from waiting it out.
    const pos::WriteResult result = pos::writeToPort(device(fifo()), "x", 600000);
    // A non-blocking open of a FIFO for writing fails with ENXIO when no reader has it open, which
    // lets the writer fail without using up the 600000 bound.
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, reason(ENXIO));
}

TEST_F(PortWriter, ADeviceThatStopsTakingBytesFailsAfterTheWait) {
    const QByteArray name = QFile::encodeName(fifo());
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    const int filler = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_GE(filler, 0);
    const char block[4096] = {};
    // The filler writes non-blocking 4096-byte blocks until the pipe is full. The reader never
    // reads, so the writer's byte can never be taken.
    while (::write(filler, block, sizeof block) > 0) {
    }
    // Confirms the loop stopped because the pipe was full and not because of some other error.
    ASSERT_EQ(errno, EAGAIN);

    // The pipe has a reader, so the open succeeds; with no room to write, the bound of 50 runs out
    // and ETIMEDOUT is expected.
    const pos::WriteResult result = pos::writeToPort(device(QFile::decodeName(name)), "x", 50);
    ::close(filler);
    ::close(reader);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, reason(ETIMEDOUT));
}

// How many descriptors of this process are open on the path.
int openings(const QString& path) {
    int count = 0;
    // Each entry in /proc/self/fd is a symbolic link to what that descriptor has open, so this
    // counts by target path (Linux only).
    for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        count += fd.symLinkTarget() == path ? 1 : 0;
    return count;
}

TEST_F(PortWriter, ADeviceThatGoesAwayMidWriteFailsWithoutEndingTheProgram) {
    const QString path = fifo();
    const QByteArray name = QFile::encodeName(path);
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    const int filler = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_GE(filler, 0);
    const char block[4096] = {};
    while (::write(filler, block, sizeof block) > 0) {
    }
    ::close(filler);
    // With the filler closed, the pipe stays full and only the reader holds it. The writer thread
    // can therefore open it but must wait to write.
    pos::WriteResult result;
    // The very long bound means the thread can only finish because the reader goes away.
    std::thread writer([&] { result = pos::writeToPort(device(path), "x", 600000); });
    // Waiting here makes the reader close after the writer's open; closing before it would make
    // the open fail with ENXIO instead.
    while (openings(path) < 2) // the reader and the writer's
        std::this_thread::yield();
    ::close(reader);
    writer.join();
    EXPECT_FALSE(result.ok);
    // Closing the last reader makes the pending write fail with EPIPE. The process is also sent
    // SIGPIPE, whose default action ends it, so reaching these checks at all is part of the test.
    EXPECT_EQ(result.error, reason(EPIPE));
}

TEST_F(PortWriter, ARefusedPermissionSaysHowToGetIt) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write a file of mode 0400";
    const QString path = temp_.filePath("lp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Mode 0400 makes the file read-only for its owner, so opening it for writing fails with
    // EACCES.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0400), 0);

    const pos::WriteResult result = pos::writeToPort(device(path), "x", 1000);
    EXPECT_FALSE(result.ok);
    // The system's text comes first, then the hint on its own line.
    EXPECT_EQ(result.error, reason(EACCES) + "\n" + pos::permissionHint());
    EXPECT_EQ(pos::permissionHint(), QString::fromUtf8("请将本用户加入 lp 组，或改用 cups:队列名"));
}

// A fake `lp` first on PATH records its arguments and what it was fed.
class FakeLp : public PortWriter {
  protected:
    // The test folder goes ahead of the old PATH, so a script named lp there is found before any
    // installed lp.
    void SetUp() override {
        PortWriter::SetUp();
        oldPath_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(temp_.path()) + ":" + oldPath_);
    }
    // Restores PATH so later tests search the original directories.
    void TearDown() override { qputenv("PATH", oldPath_); }

    // Writes an owner-executable lp script that begins by setting out to the test folder, so body
    // can leave files there for the test to read.
    void script(const QByteArray& body) {
        const QString path = temp_.filePath("lp");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nout='" + QFile::encodeName(temp_.path()) + "'\n" + body);
        file.close();
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QByteArray oldPath_;
};

TEST_F(FakeLp, SendsRawBytesToTheQueueAndTextFilesToTheDefaultPrinter) {
    // The script writes its arguments, each followed by a space, to args, and copies standard
    // input to bytes.
    script("printf '%s ' \"$@\" > \"$out/args\"\ncat > \"$out/bytes\"\n");
    const QByteArray bytes("\x1B\x70\x00\x12\x16\r\n\xD6\xD0", 9);
    pos::PortTarget queue;
    queue.kind = pos::PortTarget::Kind::Cups;
    queue.queue = "POS58";

    // A Cups target is expected to call lp with -d and the queue name plus -o raw, passing the
    // bytes, zero and high bytes included, unchanged on standard input.
    const pos::WriteResult raw = pos::writeToPort(queue, bytes, 10000);
    EXPECT_TRUE(raw.ok) << raw.error.toStdString();
    EXPECT_EQ(readFile(temp_.filePath("args")), QByteArray("-d POS58 -o raw "));
    EXPECT_TRUE(readFile(temp_.filePath("bytes")) == bytes);

    // A text file goes to lp with no -d, so the default printer is used, and its path comes after
    // "--" so lp does not read it as an option.
    const pos::WriteResult text = pos::printTextFile("/tmp/小票.txt", 10000);
    EXPECT_TRUE(text.ok) << text.error.toStdString();
    EXPECT_EQ(QString::fromUtf8(readFile(temp_.filePath("args"))), QString::fromUtf8("-- /tmp/小票.txt "));
}

TEST_F(FakeLp, ReportsWhatLpSaysOrThatItDidNotFinish) {
    // This script prints a message on standard error and exits 1; that message, without a prefix,
    // is expected as the error.
    script("echo 'lp: The printer or class does not exist.' >&2\nexit 1\n");
    pos::PortTarget queue;
    queue.kind = pos::PortTarget::Kind::Cups;
    queue.queue = "NONE";
    EXPECT_EQ(pos::writeToPort(queue, "x", 10000).error, "lp: The printer or class does not exist.");

    // The replacement script never ends, so the bound of 100 runs out and the error is ETIMEDOUT's
    // text after "lp: ".
    script("exec tail -f /dev/null\n");
    const pos::WriteResult hung = pos::writeToPort(queue, "x", 100);
    EXPECT_FALSE(hung.ok);
    EXPECT_EQ(hung.error, "lp: " + reason(ETIMEDOUT));
}

} // namespace
