#pragma once

#include <QString>
#include <QStringList>

namespace sys {

// What the program asks of the desktop: opening documents and links, starting
// other programs, copying files. Tests install a recording stand-in.
class Shell {
  public:
    virtual ~Shell() = default;
    // Opens a web address, mail link or file with the desktop's default program.
    virtual bool openUrl(const QString& target) = 0;
    // Starts a program detached from this one.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    // Copies a file, replacing an existing target once the copy is complete; a
    // target folder receives the file under its own name.
    virtual bool copyFile(const QString& source, const QString& target) = 0;
};

// Makes the files this program has open now ones that the programs it starts
// do not inherit: one that kept the embedded database engine's file would keep
// the database locked after this program has ended.
void keepOpenFilesFromChildren();

// The shell in use: the desktop's unless another was installed.
Shell& shell();
// Installs a shell (not owned); nullptr restores the desktop's.
void setShell(Shell* replacement);

} // namespace sys
