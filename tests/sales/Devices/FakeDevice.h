#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

// A device that takes bytes as a printer port does: a FIFO this test keeps
// open for reading, so every opening by the program streams into it and
// take() returns all of it in order.
class FakeDevice {
  public:
    explicit FakeDevice(const QString& path) : path_(path) {
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        EXPECT_GE(fd_, 0);
    }
    ~FakeDevice() { ::close(fd_); }
    FakeDevice(const FakeDevice&) = delete;
    FakeDevice& operator=(const FakeDevice&) = delete;
    QByteArray take() {
        QByteArray bytes;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd_, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, n);
        return bytes;
    }
    const QString& path() const { return path_; }

  private:
    QString path_;
    int fd_ = -1;
};
