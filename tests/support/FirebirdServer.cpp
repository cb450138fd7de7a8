#include "support/FirebirdServer.h"

#include "support/Waits.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSet>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

const QString FirebirdServer::user = QStringLiteral("SYSDBA");

namespace {

const QString installedRoot = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");
const QString serverProgram = QStringLiteral("/usr/sbin/firebird");
const QString isqlProgram = QStringLiteral("/usr/bin/isql-fb");

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port of 127.0.0.1 that nothing listens on now.
int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

enum class Listener { None, Process, Other };

// Who listens on the port: a server that finds the port taken keeps running
// without listening, and another test's server may be the one that answers
// there.
Listener listenerOf(int port, qint64 pid) {
    QSet<QByteArray> sockets;
    const QString fds = "/proc/" + QString::number(pid) + "/fd";
    for (const QString& fd : QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const ssize_t length =
            ::readlink(QFile::encodeName(fds + '/' + fd).constData(), target, sizeof target - 1);
        const QByteArray link(target, length > 0 ? length : 0);
        if (link.startsWith("socket:["))
            sockets.insert(link.mid(8, link.size() - 9));
    }
    QFile table("/proc/net/tcp");
    if (!table.open(QIODevice::ReadOnly))
        return Listener::None;
    const QByteArray local = QByteArray::number(port, 16).toUpper().rightJustified(4, '0').prepend(':');
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 9 && fields[1].endsWith(local) && fields[3] == "0A")
            return sockets.contains(fields[9]) ? Listener::Process : Listener::Other;
    }
    return Listener::None;
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The child runs in a process group of its own, and dies with the thread
// that started it.
void ownGroup(QProcess& process) {
    process.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
}

QProcessEnvironment serverEnvironment(const QString& root) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FIREBIRD", root);
    environment.insert("FIREBIRD_LOCK", root + "/lock");
    environment.insert("FIREBIRD_TMP", root + "/tmp");
    return environment;
}

} // namespace

FirebirdServer::FirebirdServer(const QString& alias, const QString& password) : alias_(alias) {
    if (!temp_.isValid())
        error_ = "no temporary folder";
    else if (prepare(password))
        start();
}

FirebirdServer::~FirebirdServer() {
    stop();
}

// The server's root: its own configuration beside links to the installed
// plugins, character sets and messages; a security database whose SYSDBA
// password is set through the embedded engine before the server starts.
bool FirebirdServer::prepare(const QString& password) {
    const QString root = temp_.path();
    for (const char* folder : {"lock", "tmp", "data"})
        QDir(root).mkdir(folder);
    for (const char* name : {"plugins", "intl", "firebird.msg"})
        QFile::link(installedRoot + '/' + name, root + '/' + name);
    if (!writeConfiguration() || !QFile::copy(installedRoot + "/plugins.conf", root + "/plugins.conf") ||
        !writeFile(root + "/databases.conf",
                   ("security.db = " + root + "/security3.fdb\n" + alias_ + " = " + databaseFile() + "\n")
                       .toUtf8())) {
        error_ = "cannot write the server's configuration in " + root;
        return false;
    }
    QProcess isql;
    isql.setProcessEnvironment(serverEnvironment(root));
    isql.setProcessChannelMode(QProcess::MergedChannels);
    ownGroup(isql);
    isql.start(isqlProgram, {"-q"});
    QString quoted = password;
    quoted.replace('\'', "''");
    isql.write(("create database '" + root + "/security3.fdb' user SYSDBA;\n" +
                "create or alter user SYSDBA password '" + quoted + "' using plugin Srp;\ncommit;\n")
                   .toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(patientWaitMs) || isql.exitCode() != 0) {
        error_ = "cannot make the security database: " + QString::fromLocal8Bit(isql.readAll());
        isql.kill();
        isql.waitForFinished(patientWaitMs);
        return false;
    }
    return true;
}

// Binding the chosen port can lose against another process that took it in
// the meantime: then a new port is tried. A restart keeps the port its
// clients know, and tries it again.
bool FirebirdServer::start() {
    const bool samePort = port_ != 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!samePort)
            port_ = freePort();
        if (!writeConfiguration()) {
            error_ = "cannot write firebird.conf";
            return false;
        }
        process_.setProcessEnvironment(serverEnvironment(temp_.path()));
        process_.setProcessChannelMode(QProcess::MergedChannels);
        ownGroup(process_);
        process_.start(serverProgram, {});
        if (!process_.waitForStarted(patientWaitMs)) {
            error_ = serverProgram + ": " + process_.errorString();
            return false;
        }
        QDeadlineTimer deadline(patientWaitMs);
        Listener listener = Listener::None;
        while (running() && (listener = listenerOf(port_, processId())) == Listener::None &&
               !deadline.hasExpired())
            process_.waitForFinished(50);
        if (running() && listener == Listener::Process) {
            error_.clear();
            return true;
        }
        error_ = "the server did not listen on port " + QString::number(port_) + ": " +
                 QString::fromLocal8Bit(process_.readAll());
        stop();
    }
    return false;
}

// The security database is named here too: a database of this server (and
// the new security database itself) must not be checked against the
// installation's, which another engine may hold.
bool FirebirdServer::writeConfiguration() {
    const QString root = temp_.path();
    return writeFile(root + "/firebird.conf",
                     QString("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                             "ServerMode = Super\nSecurityDatabase = %2\n")
                         .arg(port_)
                         .arg(root + "/security3.fdb")
                         .toUtf8());
}

void FirebirdServer::stop() {
    if (process_.state() == QProcess::NotRunning)
        return;
    ::kill(-pid_t(process_.processId()), SIGKILL);
    process_.waitForFinished(patientWaitMs);
}

bool FirebirdServer::restart() {
    stop();
    return start();
}
