#pragma once

#include "documents/BillSave.h"
#include "support/FirebirdServer.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// A copy of the general template database on a private Firebird server,
// with a connection of the test's own through the server, and the program's
// workstations as child processes (each a run of this test executable's
// child case with a workstation folder of its own).
class SharedDatabase {
  public:
    SharedDatabase();
    ~SharedDatabase();

    FirebirdServer server;
    // Empty when the database is open through the server.
    QString error;

    // Runs a statement on the test's connection; fails the test on error.
    void exec(const QString& sql);
    QString scalar(const QString& sql);
    QSqlDatabase connection() const;
    // A connection of its own through the server, as another workstation
    // has; the caller closes it and removes it by name.
    QSqlDatabase openConnection(const QString& name) const;
    // A bill save on a connection of its own, made and closed on the
    // calling thread.
    TDBVar::BillSaveResult saveOnOwnConnection(const QString& name,
                                               const TDBVar::BillSaveRequest& request) const;
    // The same with the request built on the save's runner, so that what it
    // reads goes through the save's own connection.
    TDBVar::BillSaveResult
    saveOnOwnConnection(const QString& name,
                        const std::function<TDBVar::BillSaveRequest(TDBVar::BillSaveRunner&)>& build) const;
    // Waits (patiently) until another attachment runs a statement containing
    // the text: a save waiting for a lock shows so.
    bool othersRun(const QString& text);
    // Closes the test's own connection, so that it counts as no workstation.
    void detach();

    // A workstation folder of a server installation, as its installer sets
    // it up: FbEmbedded=N, the server and the database alias.
    QString newWorkstation();

  private:
    std::vector<std::unique_ptr<QTemporaryDir>> workstations_;
    QString connectionName_;
};

// Two saves of one unit started at once on connections of their own: the
// first holds its transaction open after its writes and its own check,
// until the second is seen waiting for the unit's lock.
struct SavedAtOnce {
    TDBVar::BillSaveResult results[2];
    bool held = false;
    bool waited = false;
};
// The program's state of a save by unit "U1" on the shared Firebird
// database, reset when the scope ends.
struct UnitU1Scope {
    UnitU1Scope();
    ~UnitU1Scope();
};
using SaveBuilder = std::function<TDBVar::BillSaveRequest(TDBVar::BillSaveRunner&)>;
SavedAtOnce saveTwoAtOnce(SharedDatabase& db, const SaveBuilder& first, const SaveBuilder& second);
SavedAtOnce saveTwoAtOnce(SharedDatabase& db, const TDBVar::BillSaveRequest& first,
                          const TDBVar::BillSaveRequest& second);

// A workstation program run as a child process: it reports what it does on
// its output, one line at a time, and waits for the test's word on its input
// where its case says so.
class Workstation {
  public:
    // mode: what the child does (see the child case); arguments follow it.
    Workstation(const QString& folder, const QString& mode, const QStringList& arguments = {});
    ~Workstation();

    // Waits until the child says a line that starts with the text (lines
    // already waited for do not count again); the rest of that line goes to
    // rest. False when the child ended first.
    bool waitFor(const QString& start, QString* rest = nullptr);
    void tell(const QString& line);
    // Waits for the end; its exit code (-1 when it crashed).
    int finish();
    bool finished() const { return process_.state() == QProcess::NotRunning; }
    // Everything the child said.
    QString output() const { return QString::fromUtf8(output_); }
    qint64 processId() const { return process_.processId(); }

  private:
    QProcess process_;
    QByteArray output_ = "\n";
    qsizetype seen_ = 0;
};
