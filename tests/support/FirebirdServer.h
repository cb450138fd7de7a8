#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private Firebird server for one test: its own configuration, security
// database, lock and temporary folders in a temporary folder, listening on a
// port of 127.0.0.1 chosen free when it starts, with the SYSDBA password the
// test gives. The server runs in the foreground of a child process in a
// process group of its own; the group is killed when the fixture ends, and
// the kernel kills the server should this process die first.
class FirebirdServer {
  public:
    // Starts the server with one database alias, `alias` = folder() + alias +
    // ".fdb" (the file may be put there later); error() tells a failure.
    FirebirdServer(const QString& alias, const QString& password);
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    QString error() const { return error_; }
    // Where the server's databases are, with a trailing "/".
    QString folder() const { return temp_.path() + "/data/"; }
    QString databaseFile() const { return folder() + alias_ + ".fdb"; }
    QString alias() const { return alias_; }
    int port() const { return port_; }
    // The server as a client names it: "127.0.0.1/<port>".
    QString host() const { return "127.0.0.1/" + QString::number(port_); }
    qint64 processId() const { return process_.processId(); }
    bool running() const { return process_.state() != QProcess::NotRunning; }

    // Kills the server's process group and waits for its end.
    void stop();
    // Starts the server again on the same port; false (with error()) when it
    // does not come up.
    bool restart();

    static const QString user;

  private:
    bool prepare(const QString& password);
    bool writeConfiguration();
    bool start();

    QTemporaryDir temp_;
    QString alias_;
    QString error_;
    int port_ = 0;
    QProcess process_;
};
