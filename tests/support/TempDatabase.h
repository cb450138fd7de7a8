#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A fresh embedded Firebird database for one test, with one open connection
// of its own. Further connections to the same file can be opened by name.
class TempDatabase {
  public:
    TempDatabase();
    ~TempDatabase();

    QString file() const { return temp_.path() + "/test.fdb"; }
    QString backupFile() const { return temp_.path() + "/test.fbk"; }
    QSqlDatabase connection() const { return QSqlDatabase::database(name_, false); }
    // Another connection to the same database, opened; closed with the fixture.
    QSqlDatabase openSecond();

    // Runs a statement on the fixture's connection; fails the test on error.
    void exec(const QString& sql) const;
    // The first field of the first row read through a connection of its own,
    // so it sees only committed data.
    QVariant committedValue(const QString& sql);

    static inline const QString user = QStringLiteral("SYSDBA");
    static inline const QString password = QStringLiteral("masterkey");

  private:
    QTemporaryDir temp_;
    QString name_;
    QStringList others_;
};
