#include "platform/pos/PortWriter.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace pos {

namespace {

QString systemReason(int error) {
    QString reason = QString::fromLocal8Bit(std::strerror(error));
    if (error == EACCES || error == EPERM)
        reason += QLatin1Char('\n') + permissionHint();
    return reason;
}

WriteResult failed(const QString& reason) {
    return {false, reason};
}

WriteResult failedWith(int error) {
    return failed(systemReason(error));
}

// A reader that went away must give EPIPE, not end the program through
// SIGPIPE: the signal is blocked for this thread while writing and a pending
// one is taken back before the mask is restored.
class SigpipeBlock {
  public:
    SigpipeBlock() {
        sigemptyset(&pipeOnly_);
        sigaddset(&pipeOnly_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeOnly_, &old_);
    }
    ~SigpipeBlock() {
        if (!wasPending_) {
            const timespec none{0, 0};
            while (sigtimedwait(&pipeOnly_, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    SigpipeBlock(const SigpipeBlock&) = delete;
    SigpipeBlock& operator=(const SigpipeBlock&) = delete;

  private:
    sigset_t pipeOnly_;
    sigset_t old_;
    bool wasPending_ = false;
};

std::optional<speed_t> lineSpeed(int baud) {
    switch (baud) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return std::nullopt;
    }
}

// Raw 8N1 without flow control: a receipt printer or display that is off must
// not hold the line's output queue waiting for a handshake.
int setSerialLine(int fd, int baud) {
    const std::optional<speed_t> speed = lineSpeed(baud);
    if (!speed)
        return EINVAL;
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return errno;
    cfmakeraw(&tio);
    tio.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    cfsetispeed(&tio, *speed);
    cfsetospeed(&tio, *speed);
    if (tcsetattr(fd, TCSANOW, &tio) != 0)
        return errno;
    return 0;
}

// Writes everything to a non-blocking descriptor, waiting under poll while it
// is full; 0 or the error (ETIMEDOUT once the deadline passed).
int writeAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written >= 0) {
            done += written;
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return errno;
        pollfd ready{fd, POLLOUT, 0};
        const int waited = ::poll(&ready, 1, int(deadline.remainingTime()));
        if (waited == 0)
            return ETIMEDOUT;
        if (waited < 0 && errno != EINTR)
            return errno;
    }
    return 0;
}

WriteResult writeDevice(const PortTarget& target, const QByteArray& bytes, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray path = QFile::encodeName(target.path);
    struct stat info {};
    const bool exists = ::stat(path.constData(), &info) == 0;
    const bool stream = exists && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode));
    // A missing device must not turn into a plain file of its name.
    const bool deviceFolder = target.path.startsWith(QLatin1String("/dev/"));
    if (!exists && deviceFolder)
        return failedWith(ENOENT);
    const int flags =
        stream ? (O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC) : (O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    const int fd = ::open(path.constData(), flags, 0666);
    if (fd < 0)
        return failedWith(errno);
    int error = 0;
    if (target.serial && stream)
        error = setSerialLine(fd, target.baud);
    if (error == 0) {
        const SigpipeBlock block;
        error = writeAll(fd, bytes, deadline);
    }
    // Unsent bytes would hold close() on a serial line until they drain.
    if (error != 0 && target.serial)
        tcflush(fd, TCOFLUSH);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error == 0 ? WriteResult{true, {}} : failedWith(error);
}

// Runs `lp` with the arguments, feeding it the bytes, within the bound.
WriteResult runLp(const QStringList& arguments, const QByteArray& input, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QProcess lp;
    lp.setProcessChannelMode(QProcess::MergedChannels);
    lp.start(QStringLiteral("lp"), arguments);
    if (!lp.waitForStarted(int(deadline.remainingTime())))
        return failed(QStringLiteral("lp: ") + lp.errorString());
    if (!input.isEmpty())
        lp.write(input);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(int(deadline.remainingTime()))) {
        lp.kill();
        lp.waitForFinished(1000);
        return failed(QStringLiteral("lp: ") + QString::fromLocal8Bit(std::strerror(ETIMEDOUT)));
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        // lp names itself in its messages already.
        const QString said = QString::fromLocal8Bit(lp.readAll()).trimmed();
        if (said.startsWith(QLatin1String("lp:")))
            return failed(said);
        return failed(QStringLiteral("lp: ") + (said.isEmpty() ? lp.errorString() : said));
    }
    return {true, {}};
}

} // namespace

QString permissionHint() {
    return QStringLiteral("请将本用户加入 lp 组，或改用 cups:队列名");
}

WriteResult writeToPort(const PortTarget& target, const QByteArray& bytes, int timeoutMs) {
    switch (target.kind) {
    case PortTarget::Kind::None:
        return failed(QString::fromLocal8Bit(std::strerror(ENOENT)));
    case PortTarget::Kind::Cups:
        return runLp({QStringLiteral("-d"), target.queue, QStringLiteral("-o"), QStringLiteral("raw")}, bytes,
                     timeoutMs);
    case PortTarget::Kind::Device:
        break;
    }
    return writeDevice(target, bytes, timeoutMs);
}

WriteResult printTextFile(const QString& path, int timeoutMs) {
    return runLp({QStringLiteral("--"), path}, {}, timeoutMs);
}

} // namespace pos
