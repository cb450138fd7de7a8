#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh workstation folder for one test: TrSetup and the helper state start
// empty, the program folder is a temporary folder, HOME points into it, and no
// termination is pending. Everything is restored afterwards. Writing a file
// makes the next settings access read APara.ini again.
class TempWorkstation {
  public:
    explicit TempWorkstation(const QString& productCode = "kestrix");
    ~TempWorkstation();

    // "<folder>/" as TrSetup holds it.
    QString folder() const;
    QString path(const QString& name) const { return folder() + name; }
    QString home() const { return temp_.path() + "/home"; }

    void write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;

  private:
    QTemporaryDir temp_;
    QByteArray savedHome_;
};
